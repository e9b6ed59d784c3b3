# The one version of the programs and the package is the project's. TarvikVersion.h carries it
# to the code, with the pinned data package and its version read from data/source.env.
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/data/source.env TARVIK_DATA_SOURCE
  REGEX "^DATA_(PACKAGE|VERSION)=")
foreach(line IN LISTS TARVIK_DATA_SOURCE)
  string(REGEX REPLACE "^DATA_(PACKAGE|VERSION)=(.*)$" "\\1;\\2" pair "${line}")
  list(GET pair 0 key)
  list(GET pair 1 value)
  set(TARVIK_DATA_${key} "${value}")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/TarvikVersion.h.in
  ${CMAKE_BINARY_DIR}/generated/TarvikVersion.h @ONLY)
include_directories(${CMAKE_BINARY_DIR}/generated)

# This version's release, for the AppStream metainfo and the package's changelog, the
# application's AppStream id and the package's maintainer.
set(TARVIK_RELEASE_DATE 2026-12-18)
set(TARVIK_APP_ID io.github.tarvik.Tarvik)
set(TARVIK_MAINTAINER "Tarvik developers <maintainers@tarvik.invalid>")

# The package's changelog, also built into the app for its "What's new".
execute_process(COMMAND date -u -R -d ${TARVIK_RELEASE_DATE}
  OUTPUT_VARIABLE TARVIK_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${CMAKE_BINARY_DIR}/share/changelog @ONLY)
