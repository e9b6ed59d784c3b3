# App: the shared library holding the state models, the asynchronous data facade, the platform
# services and the root object, plus the QML module with every screen.
find_package(Qt6 6.4 REQUIRED COMPONENTS Quick QuickControls2 Concurrent HttpServer WebSockets)
find_package(PkgConfig REQUIRED)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)

set(QT_QML_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml)

# Every folder of app/ is one capability and adds its sources by being there.
file(GLOB APP_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/app/*/*.h
  ${CMAKE_CURRENT_SOURCE_DIR}/app/*/*.cpp)
file(GLOB APP_FOLDERS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app/*)

# QML files of the module (paths relative to src/): the main window, every screen and control.
file(GLOB TARVIK_QML_FILES CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
  ${CMAKE_CURRENT_SOURCE_DIR}/qml/*.qml)
list(SORT TARVIK_QML_FILES)

# Every QML file is served from the module's root folder, whatever its folder in the tree. The
# C++ that qmlcachegen writes for it shadows names, which our warning flags would reject.
foreach(qml_file IN LISTS TARVIK_QML_FILES)
  get_filename_component(qml_name ${qml_file} NAME)
  # A file that begins with "pragma Singleton" is a singleton of the module.
  file(READ ${qml_file} qml_head LIMIT 64)
  if(qml_head MATCHES "^pragma Singleton")
    set_source_files_properties(${qml_file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
  endif()
  set_source_files_properties(${qml_file} PROPERTIES QT_RESOURCE_ALIAS ${qml_name})
  string(REGEX REPLACE "\\.qml$" "_qml.cpp" qml_cache ${qml_file})
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/.rcc/qmlcache/App_${qml_cache}
    PROPERTIES COMPILE_OPTIONS -Wno-shadow)
endforeach()

qt_add_library(App SHARED)
set_target_properties(App PROPERTIES AUTOMOC ON)
qt_add_qml_module(App
  URI Tarvik
  VERSION 1.0
  RESOURCE_PREFIX /qt/qml
  NO_PLUGIN
  QML_FILES ${TARVIK_QML_FILES}
  SOURCES ${APP_SOURCES})

target_include_directories(App PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}
  # The generated type registrations include the headers by their file names.
  PRIVATE ${APP_FOLDERS})
target_link_libraries(App
  PUBLIC core Qt6::Quick Qt6::QuickControls2 Qt6::Concurrent Qt6::HttpServer Qt6::WebSockets
  PRIVATE PkgConfig::QRENCODE tarvik_warnings)
# The build tree's data serves only a program that runs from the build tree's bin folder.
target_compile_definitions(App PRIVATE TARVIK_ASSETS_DIR="${TARVIK_ASSETS_DIR}"
  TARVIK_BUILD_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")

# Built-in pictures, served as qrc:/tarvik/assets/images/<file>.
file(GLOB TARVIK_IMAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/images/*)
qt_add_resources(App "tarvik_images" PREFIX "/tarvik" BASE ${CMAKE_SOURCE_DIR} FILES ${TARVIK_IMAGES})

# The package's changelog (packaging/version.cmake), served as qrc:/tarvik/changelog.
qt_add_resources(App "tarvik_changelog" PREFIX "/tarvik" BASE ${CMAKE_BINARY_DIR}/share
  FILES ${CMAKE_BINARY_DIR}/share/changelog)

# The browser output's pages and the Gurmukhi font they draw with, served as
# qrc:/tarvik/web/<file>.
set(TARVIK_FONT_DIR /usr/share/fonts/truetype/noto)
set_source_files_properties(${TARVIK_FONT_DIR}/NotoSansGurmukhi-Regular.ttf
  PROPERTIES QT_RESOURCE_ALIAS NotoSansGurmukhi-Regular.ttf)
set_source_files_properties(${TARVIK_FONT_DIR}/NotoSansGurmukhi-Bold.ttf
  PROPERTIES QT_RESOURCE_ALIAS NotoSansGurmukhi-Bold.ttf)
file(GLOB TARVIK_WEB_PAGES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app/web/pages/*)
qt_add_resources(App "tarvik_web" PREFIX "/tarvik/web" BASE ${CMAKE_CURRENT_SOURCE_DIR}/app/web/pages
  FILES ${TARVIK_WEB_PAGES} ${TARVIK_FONT_DIR}/NotoSansGurmukhi-Regular.ttf
  ${TARVIK_FONT_DIR}/NotoSansGurmukhi-Bold.ttf)
