# One file per program on Windows (-DWINDOWS_PORTABLE=ON, with a static Qt from
# scripts/windows-qt --static): Qt's libraries, the plugins the programs load and Qt's Chinese
# catalogues are built into each executable, and so is the compiler's run time, so that each
# one runs alone from any folder.
#
#   project_windows_plugins(<target> [<image format plugin>...])
#       the Windows platform plugin and the native style, and only the image format readers
#       named (none by default), built into <target>; does nothing in other builds
option(WINDOWS_PORTABLE "Windows: each program one executable (needs a static Qt)" OFF)

if(WINDOWS_PORTABLE)
    if(NOT WIN32)
        message(FATAL_ERROR "WINDOWS_PORTABLE is for Windows builds")
    endif()
    get_target_property(qt_core_type Qt${QT_VERSION_MAJOR}::Core TYPE)
    if(NOT qt_core_type STREQUAL "STATIC_LIBRARY")
        message(FATAL_ERROR "WINDOWS_PORTABLE needs a static Qt (scripts/windows-qt --static); "
            "${QT_PREFIX} is a shared one")
    endif()
    # libstdc++, libgcc and winpthread inside every executable, the tests' too.
    add_link_options(-static)
endif()

function(project_windows_plugins target)
    if(NOT WINDOWS_PORTABLE)
        return()
    endif()
    set(qt Qt${QT_VERSION_MAJOR})
    # One keyword per type: Qt 5 takes every later name as a plugin of the type before it.
    set(plugins INCLUDE_BY_TYPE platforms ${qt}::QWindowsIntegrationPlugin
        INCLUDE_BY_TYPE styles ${QT_WINDOWS_STYLE_PLUGIN})
    if(ARGN)
        list(APPEND plugins INCLUDE_BY_TYPE imageformats ${ARGN})
    else()
        list(APPEND plugins EXCLUDE_BY_TYPE imageformats)
    endif()
    if(QT_VERSION_MAJOR EQUAL 5)
        qt5_import_plugins(${target} ${plugins})
    else()
        qt_import_plugins(${target} ${plugins})
    endif()
endfunction()
