# Installs the build in BUILD_DIR into PREFIX (emptied first) and fails on any missing piece:
# the executable, the App library it resolves through its RPATH in the private lib/tarvik, the
# data, the desktop entry pointing at the installed executable, the icons, the metainfo and the
# manual page.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${installed})")
endif()

set(expected
  bin/tarvik
  lib/tarvik/libApp.so
  share/tarvik/jsons/varsel.json
  share/tarvik/jsons/varsel.image
  share/tarvik/jsons/banis/japji.json
  share/tarvik/jsons/sources/sources.json
  share/tarvik/jsons/sources/dasam.json
  share/tarvik/jsons/sources/dasam.image
  share/applications/tarvik.desktop
  share/icons/hicolor/16x16/apps/tarvik.png
  share/icons/hicolor/256x256/apps/tarvik.png
  share/metainfo/${APP_ID}.metainfo.xml
  share/man/man1/tarvik.1.gz)
foreach(file IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${file})
    message(SEND_ERROR "not installed: ${file}")
  endif()
endforeach()

file(STRINGS ${PREFIX}/share/applications/tarvik.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=${PREFIX}/bin/tarvik")
  message(SEND_ERROR "the desktop entry starts \"${exec}\", not the installed executable")
endif()

execute_process(COMMAND ldd ${PREFIX}/bin/tarvik OUTPUT_VARIABLE libraries)
string(FIND "${libraries}" "libApp.so => ${PREFIX}/bin/../lib/tarvik/libApp.so" found)
if(found EQUAL -1)
  message(SEND_ERROR "the installed tarvik does not load the installed libApp:\n${libraries}")
endif()
