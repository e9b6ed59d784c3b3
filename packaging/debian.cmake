# The Debian package: tarvik_<version>_amd64.deb, made by `cpack` from this build (see
# scripts/package.sh). Its library dependencies are computed from the binaries; the Gurmukhi font
# and the QML modules the app loads at run time are named here, as no binary links them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvik)
set(CPACK_PACKAGE_VENDOR "Tarvik developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reader and presenter of Gurbani")
# The long description; CPack puts the summary above it as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tarvik finds a line of Gurbani by the first letters of its words, by full
words, by its English translation or by ang number, opens its shabad or one of
the compositions of its catalogue, and shows the line on a second screen for
the congregation: Gurmukhi with a translation, the Punjabi teeka and the
transliteration, over a background.

The package holds the app, the tarvik-query command line tool and the
scripture data built from the Shabad OS database.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TARVIK_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, \
qml6-module-qtqml-workerscript, qml6-module-qtquick, qml6-module-qtquick-controls, \
qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-window, \
qml6-module-qtquick-dialogs, qml6-module-qt-labs-folderlistmodel")
# Control files with the modes Debian expects (0644, scripts 0755).
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
