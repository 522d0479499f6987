# Windows: puts the Qt libraries, plugins and translations that the two programs load beside
# them in the install tree, so that the ZIP runs on a machine without Qt. The two programs share
# one bin folder. The one-file build needs none of that.

# Everything installed without its symbols, which cross-built binaries carry.
function(strip_installed_binaries folder)
    if(CMAKE_STRIP)
        install(CODE "
            file(GLOB_RECURSE binaries
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${folder}/*.dll\"
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${folder}/*.exe\")
            foreach(binary IN LISTS binaries)
                execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${binary}\")
            endforeach()")
    endif()
endfunction()

# The one-file programs (cmake/WindowsPortable.cmake) need no Qt beside them. Static Qt is
# under the LGPL: the licence texts, the notices of the libraries Qt carries inside and how to
# relink go with them.
if(WINDOWS_PORTABLE)
    install(FILES
        windows-portable/LGPL-3.0.txt
        windows-portable/GPL-3.0.txt
        windows-portable/THIRD-PARTY-NOTICES.txt
        windows-portable/MINGW-W64-NOTICES.txt
        windows-portable/README.txt
        DESTINATION .)
    strip_installed_binaries(.)
    return()
endif()

if(NOT CMAKE_CROSSCOMPILING AND QT_VERSION_MAJOR EQUAL 6)
    # A Qt kit on Windows: Qt's deployment support runs windeployqt on each installed
    # executable at install time (cmake --install, or cpack -G ZIP); the second run only adds
    # what the first left out.
    foreach(program Flonix Tarvox)
        if(Qt6_VERSION VERSION_GREATER_EQUAL 6.5)
            qt_generate_deploy_app_script(TARGET ${program} OUTPUT_SCRIPT deploy_script)
        else()
            # Qt 6.3 and 6.4 name the output variable differently.
            qt_generate_deploy_app_script(TARGET ${program} FILENAME_VARIABLE deploy_script)
        endif()
        install(SCRIPT ${deploy_script})
    endforeach()
    if(MSVC)
        # The MSVC redistributables; windeployqt copies MinGW's run-time libraries itself.
        set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION ${CMAKE_INSTALL_BINDIR})
        include(InstallRequiredSystemLibraries)
    endif()
    return()
endif()

# A cross build (MinGW-w64 on Linux), where windeployqt cannot run: the same set by hand.
# (Qt 5 on Windows itself takes this way too: run its windeployqt by hand.)
set(qt Qt${QT_VERSION_MAJOR})
install(FILES $<TARGET_FILE:${qt}::Core> $<TARGET_FILE:${qt}::Gui> $<TARGET_FILE:${qt}::Widgets>
    DESTINATION ${CMAKE_INSTALL_BINDIR})
# Plugins in the folders Qt looks for them beside the executable: the platform and the native
# widget style. No image reader: the programs' pictures are BMP and PNG, which Qt reads itself,
# and Tarvox's background is stored as decoded pixels.
install(FILES $<TARGET_FILE:${qt}::QWindowsIntegrationPlugin>
    DESTINATION ${CMAKE_INSTALL_BINDIR}/platforms)
install(FILES $<TARGET_FILE:${QT_WINDOWS_STYLE_PLUGIN}>
    DESTINATION ${CMAKE_INSTALL_BINDIR}/styles)

# The compiler's run-time libraries, as the compiler itself finds them; 32-bit GCC unwinds
# with DWARF-2 tables, 64-bit with SEH.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(gcc_runtime libgcc_s_dw2-1.dll)
else()
    set(gcc_runtime libgcc_s_seh-1.dll)
endif()
foreach(runtime libstdc++-6.dll ${gcc_runtime} libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
        OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime_path}" OR NOT EXISTS "${runtime_path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${runtime} is")
    endif()
    install(FILES "${runtime_path}" DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

# Qt's own texts (edit menus, standard buttons) in Chinese. The catalogues are the same on
# every platform: scripts/windows-qt puts Debian's (qt6-translations-l10n or
# qttranslations5-l10n) into the Windows Qt's own translations folder. For another Qt, those
# of the build machine's Qt 6; never through a qtpaths or qmake of the Windows Qt's folder,
# which a cross-built Qt 5 has for the build machine and which knows no catalogues.
file(GLOB qt_chinese_catalogues "${QT_PREFIX}/translations/qtbase_zh_*.qm")
if(NOT qt_chinese_catalogues AND QT_VERSION_MAJOR EQUAL 6)
    find_program(HOST_QTPATHS NAMES qtpaths6 qtpaths HINTS "${QT_HOST_PATH}/bin"
        NO_CMAKE_PATH NO_CMAKE_ENVIRONMENT_PATH)
    if(HOST_QTPATHS)
        execute_process(COMMAND ${HOST_QTPATHS} --query QT_INSTALL_TRANSLATIONS
            OUTPUT_VARIABLE host_translations OUTPUT_STRIP_TRAILING_WHITESPACE)
        file(GLOB qt_chinese_catalogues "${host_translations}/qtbase_zh_*.qm")
    endif()
endif()
if(qt_chinese_catalogues)
    install(FILES ${qt_chinese_catalogues} DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
else()
    message(FATAL_ERROR "No qtbase_zh_*.qm in ${QT_PREFIX}/translations: the package's Qt "
        "texts would stay English (scripts/windows-qt puts them there)")
endif()

# Tells Qt that its plugins and translations live beside the executables.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/qt.conf DESTINATION ${CMAKE_INSTALL_BINDIR})

# Everything in bin without its symbols, which the cross-built DLLs carry: a third of the size.
strip_installed_binaries(${CMAKE_INSTALL_BINDIR})
