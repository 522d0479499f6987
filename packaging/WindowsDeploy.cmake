# Windows: puts the Qt libraries and plugins that the two programs load beside them in the
# install tree, so that the ZIP runs on a machine without Qt. Qt's deployment support runs
# windeployqt on each installed executable at install time (cmake --install, or cpack -G ZIP).
# The two programs share one bin folder; the second run only adds what the first left out.
foreach(program Flonix Tarvox)
    if(Qt6_VERSION VERSION_GREATER_EQUAL 6.5)
        qt_generate_deploy_app_script(TARGET ${program} OUTPUT_SCRIPT deploy_script)
    else()
        # Qt 6.3 and 6.4 name the output variable differently.
        qt_generate_deploy_app_script(TARGET ${program} FILENAME_VARIABLE deploy_script)
    endif()
    install(SCRIPT ${deploy_script})
endforeach()

# The compiler's run-time libraries (the MSVC redistributables; windeployqt copies MinGW's).
set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION ${CMAKE_INSTALL_BINDIR})
include(InstallRequiredSystemLibraries)
