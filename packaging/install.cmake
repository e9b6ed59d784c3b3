# Install layout: bin/tarvik and bin/tarvik-query, the App library in the private lib/tarvik,
# share/tarvik/jsons (the built data files and their images), a desktop entry, its icon in the
# sizes desktops ask for, the AppStream metainfo, the manual pages and the Debian documents. The
# installed executable finds libApp through its RPATH and the data next to itself (see the data
# facade's default folder).
set(TARVIK_PRIVATE_LIB_DIR lib/tarvik)
set_target_properties(tarvik PROPERTIES INSTALL_RPATH "$ORIGIN/../${TARVIK_PRIVATE_LIB_DIR}")
install(TARGETS tarvik App
  RUNTIME DESTINATION bin
  LIBRARY DESTINATION ${TARVIK_PRIVATE_LIB_DIR}
  BUNDLE DESTINATION .)
if(TARGET tarvik-query)
  install(TARGETS tarvik-query RUNTIME DESTINATION bin)
endif()
# The data files with their images, which keep the files' times: an image opens only for the
# data file it was made from, as it stood then.
install(DIRECTORY ${TARVIK_ASSETS_DIR}/jsons DESTINATION share/tarvik)

# The desktop entry names the executable by its installed path, whatever the prefix.
set(TARVIK_DESKTOP_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/tarvik.desktop.in)
install(CODE "
  set(TARVIK_INSTALLED_BINARY \"\${CMAKE_INSTALL_PREFIX}/bin/tarvik\")
  configure_file(\"${TARVIK_DESKTOP_TEMPLATE}\"
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/tarvik.desktop\"
    @ONLY)")
set(TARVIK_METAINFO ${CMAKE_BINARY_DIR}/share/${TARVIK_APP_ID}.metainfo.xml)
configure_file(${CMAKE_CURRENT_LIST_DIR}/tarvik.metainfo.xml.in ${TARVIK_METAINFO} @ONLY)
install(FILES ${TARVIK_METAINFO} DESTINATION share/metainfo)

# Generated files that go into the package as they are; built with the executable.
add_custom_target(tarvik_install_files ALL)
add_dependencies(tarvik tarvik_install_files)

# The icon: the Ik Onkar in white on a saffron disc, drawn at build time in every size.
find_program(TARVIK_CONVERT NAMES convert PATHS /usr/bin NO_DEFAULT_PATH)
find_program(TARVIK_CONVERT NAMES convert)
set(TARVIK_ICON_FONT /usr/share/fonts/truetype/noto/NotoSansGurmukhi-Bold.ttf)
if(TARVIK_CONVERT AND EXISTS ${TARVIK_ICON_FONT})
  foreach(size 16 32 48 64 128 256)
    set(icon ${CMAKE_BINARY_DIR}/share/icons/${size}/tarvik.png)
    math(EXPR centre "${size} / 2")
    math(EXPR edge "${size} * 3 / 128")
    math(EXPR letter "${size} * 72 / 128")
    math(EXPR lift "${size} * 6 / 128")
    add_custom_command(OUTPUT ${icon}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/share/icons/${size}
      COMMAND ${TARVIK_CONVERT} -size ${size}x${size} xc:none -fill "#F07A1A"
        -draw "circle ${centre},${centre} ${centre},${edge}" -font ${TARVIK_ICON_FONT}
        -pointsize ${letter} -fill white -gravity center -annotate +0+${lift} "ੴ" -strip ${icon}
      COMMENT "Drawing the ${size}px application icon"
      VERBATIM)
    list(APPEND TARVIK_ICONS ${icon})
    install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(tarvik_icon DEPENDS ${TARVIK_ICONS})
  add_dependencies(tarvik_install_files tarvik_icon)
else()
  message(WARNING "ImageMagick's convert or the Gurmukhi font is missing: no application icon")
endif()

# The manual pages and the package's changelog (changelog.gz, as the package is native: its
# version has no Debian revision), compressed as Debian wants them (no name or time
# in the gzip header, so that a rebuild gives the same bytes).
function(tarvik_gzipped source destination)
  get_filename_component(name ${source} NAME)
  set(gzipped ${CMAKE_BINARY_DIR}/share/gz/${name}.gz)
  add_custom_command(OUTPUT ${gzipped}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/share/gz
    COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" gzip ${source} ${gzipped}
    DEPENDS ${source}
    VERBATIM)
  add_custom_target(tarvik_gz_${name} DEPENDS ${gzipped})
  add_dependencies(tarvik_install_files tarvik_gz_${name})
  install(FILES ${gzipped} DESTINATION ${destination})
endfunction()
tarvik_gzipped(${CMAKE_CURRENT_LIST_DIR}/tarvik.1 share/man/man1)
tarvik_gzipped(${CMAKE_CURRENT_LIST_DIR}/tarvik-query.1 share/man/man1)
tarvik_gzipped(${CMAKE_BINARY_DIR}/share/changelog share/doc/tarvik)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION share/doc/tarvik)

# Installs into a fresh folder under the build tree and checks the layout.
add_test(NAME install_layout
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DAPP_ID=${TARVIK_APP_ID}
    -DPREFIX=${CMAKE_BINARY_DIR}/install-check -P ${CMAKE_CURRENT_LIST_DIR}/check_install.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/debian.cmake)
