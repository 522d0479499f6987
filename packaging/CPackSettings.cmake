# What cpack builds from the install tree: one package holding both programs.
set(CPACK_PACKAGE_NAME flonix-tarvox)
set(CPACK_PACKAGE_VENDOR "The Flonix and Tarvox authors")
set(CPACK_PACKAGE_CONTACT "The Flonix and Tarvox authors <flonix-tarvox@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/flonixtarvox/flonix-tarvox")
# Package versions are major.minor: flonix-tarvox_1.0_amd64.deb.
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Float/hex converter and check-code generator for telecontrol engineers")
# Line breaks are kept: the Debian control file wants its description wrapped.
set(CPACK_PACKAGE_DESCRIPTION [[
Flonix converts a 32-bit IEEE 754 single-precision value to the hexadecimal
text of its bit pattern and back. Tarvox computes the ModBus CRC-16, ModBus
LRC, CDT CRC-8 or DNP3.0 CRC-16 of a frame typed as hex bytes. Both are small
Qt desktop programs with a Simplified-Chinese interface.]])
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_VERBATIM_VARIABLES ON)

if(WIN32)
    set(CPACK_GENERATOR ZIP)
elseif(UNIX AND NOT APPLE)
    set(CPACK_GENERATOR DEB)
    # The programs without their symbols and debug information, as Debian packages ship them
    # (the Windows ZIP strips its files itself).
    set(CPACK_STRIP_FILES ON)
endif()

# Debian package
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# Run-time dependencies from the binaries' libraries (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The interfaces are Chinese: without a CJK font their texts show as boxes. Qt's own texts
# (the fields' context menus) follow the desktop's language with Qt's catalogues.
# Qt's own catalogues: Debian names Qt 5's package differently.
if(QT_VERSION_MAJOR EQUAL 5)
    set(qt_catalogues qttranslations5-l10n)
else()
    set(qt_catalogues qt6-translations-l10n)
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk | fonts-arphic-uming, ${qt_catalogues}")

# Source packages (make package_source) take the tracked tree only.
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build/")
