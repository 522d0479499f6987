# Windows: puts the Qt libraries, plugins and translations that the two programs load beside
# them in the install tree, so that the ZIP runs on a machine without Qt. The two programs share
# one bin folder.
if(NOT CMAKE_CROSSCOMPILING)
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
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
    DESTINATION ${CMAKE_INSTALL_BINDIR})
# Plugins in the folders Qt looks for them beside the executable: the platform, the native
# widget style, and the JPEG reader for Tarvox's background picture.
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
    DESTINATION ${CMAKE_INSTALL_BINDIR}/platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>
    DESTINATION ${CMAKE_INSTALL_BINDIR}/styles)
install(FILES $<TARGET_FILE:Qt6::QJpegPlugin>
    DESTINATION ${CMAKE_INSTALL_BINDIR}/imageformats)

# The compiler's run-time libraries, as the compiler itself finds them.
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
        OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime_path}" OR NOT EXISTS "${runtime_path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${runtime} is")
    endif()
    install(FILES "${runtime_path}" DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

# Qt's own texts (edit menus, standard buttons) in Chinese. The catalogues are the same on
# every platform, so they come from the build machine's Qt (Debian's qt6-translations-l10n).
find_program(HOST_QTPATHS NAMES qtpaths6 qtpaths HINTS "${QT_HOST_PATH}/bin")
if(HOST_QTPATHS)
    execute_process(COMMAND ${HOST_QTPATHS} --query QT_INSTALL_TRANSLATIONS
        OUTPUT_VARIABLE host_translations OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(GLOB qt_chinese_catalogues "${host_translations}/qtbase_zh_*.qm")
endif()
if(qt_chinese_catalogues)
    install(FILES ${qt_chinese_catalogues} DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
else()
    message(WARNING "No qtbase_zh_*.qm found through the build machine's qtpaths: "
        "the package's Qt texts stay English (install qt6-translations-l10n)")
endif()

# Tells Qt that its plugins and translations live beside the executables.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/qt.conf DESTINATION ${CMAKE_INSTALL_BINDIR})

# Everything in bin without its symbols, which the cross-built DLLs carry: a third of the size.
if(CMAKE_STRIP)
    install(CODE "
        file(GLOB_RECURSE binaries
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/*.dll\"
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/*.exe\")
        foreach(binary IN LISTS binaries)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${binary}\")
        endforeach()")
endif()
