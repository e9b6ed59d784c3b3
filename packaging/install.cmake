# Install layout: bin/tarvik, lib/libApp, share/tarvik/jsons (the built data), a desktop entry
# and its icon. The installed executable finds libApp through its RPATH and the data next to
# itself (see the data facade's default folder).
set_target_properties(tarvik PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
install(TARGETS tarvik App
  RUNTIME DESTINATION bin
  LIBRARY DESTINATION lib
  BUNDLE DESTINATION .)
install(DIRECTORY ${TARVIK_ASSETS_DIR}/jsons DESTINATION share/tarvik)

# The desktop entry names the executable by its installed path, whatever the prefix.
set(TARVIK_DESKTOP_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/tarvik.desktop.in)
install(CODE "
  set(TARVIK_INSTALLED_BINARY \"\${CMAKE_INSTALL_PREFIX}/bin/tarvik\")
  configure_file(\"${TARVIK_DESKTOP_TEMPLATE}\"
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/tarvik.desktop\"
    @ONLY)")

# The icon: the Ik Onkar in white on a saffron disc, drawn at build time.
find_program(TARVIK_CONVERT NAMES convert PATHS /usr/bin NO_DEFAULT_PATH)
find_program(TARVIK_CONVERT NAMES convert)
set(TARVIK_ICON_FONT /usr/share/fonts/truetype/noto/NotoSansGurmukhi-Bold.ttf)
if(TARVIK_CONVERT AND EXISTS ${TARVIK_ICON_FONT})
  set(TARVIK_ICON ${CMAKE_BINARY_DIR}/share/tarvik.png)
  add_custom_command(OUTPUT ${TARVIK_ICON}
    COMMAND ${TARVIK_CONVERT} -size 128x128 xc:none -fill "#F07A1A" -draw "circle 64,64 64,3"
      -font ${TARVIK_ICON_FONT} -pointsize 72 -fill white -gravity center -annotate +0+6 "ੴ"
      -strip ${TARVIK_ICON}
    COMMENT "Drawing the application icon"
    VERBATIM)
  add_custom_target(tarvik_icon ALL DEPENDS ${TARVIK_ICON})
  add_dependencies(tarvik tarvik_icon)
  install(FILES ${TARVIK_ICON} DESTINATION share/icons/hicolor/128x128/apps)
else()
  message(WARNING "ImageMagick's convert or the Gurmukhi font is missing: no application icon")
endif()

# Installs into a fresh folder under the build tree and checks the layout.
add_test(NAME install_layout
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
    -DPREFIX=${CMAKE_BINARY_DIR}/install-check -P ${CMAKE_CURRENT_LIST_DIR}/check_install.cmake)
