# Qt 6 is the main line; Qt 5.15 builds the legacy programs for Windows 7 and 32-bit Windows.
# Finds the one asked for (QT_MAJOR, or Qt 6 when there, else Qt 5) and gives both the Qt 6
# functions this project uses: project_add_executable and project_add_resources. Targets are
# named Qt${QT_VERSION_MAJOR}::Module.
set(QT_MAJOR "" CACHE STRING "The Qt to build against: 6 or 5 (empty: Qt 6 when found, else Qt 5)")

set(qt_components Widgets)
if(BUILD_TESTING)
    list(APPEND qt_components Test)
endif()
# The Windows builds name the plugins they deploy or build in, so their targets must exist:
# Debian's Qt 6.8 leaves the plugin packages out of find_package by default (upstream Qt
# includes them), which also holds for a Windows Qt built from Debian's source.
if(WIN32 AND NOT DEFINED QT_SKIP_AUTO_PLUGIN_INCLUSION)
    set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)
endif()
if(QT_MAJOR)
    find_package(QT NAMES Qt${QT_MAJOR} REQUIRED COMPONENTS Widgets)
else()
    find_package(QT NAMES Qt6 Qt5 REQUIRED COMPONENTS Widgets)
endif()
if(QT_VERSION_MAJOR EQUAL 5)
    find_package(Qt5 5.15 REQUIRED COMPONENTS ${qt_components})
    set(CMAKE_AUTOMOC ON)
else()
    find_package(Qt6 6.2 REQUIRED COMPONENTS ${qt_components})
    qt_standard_project_setup()
endif()
# The Qt's own folder (bin, lib, plugins, translations).
get_filename_component(QT_PREFIX "${Qt${QT_VERSION_MAJOR}_DIR}/../../.." ABSOLUTE)
# Windows: the plugin of the native widget style. Qt 6.7 moved the Vista style, with the
# Windows 11 one, into a plugin of its own name.
if(WIN32)
    if(TARGET Qt${QT_VERSION_MAJOR}::QModernWindowsStylePlugin)
        set(QT_WINDOWS_STYLE_PLUGIN Qt${QT_VERSION_MAJOR}::QModernWindowsStylePlugin)
    else()
        set(QT_WINDOWS_STYLE_PLUGIN Qt${QT_VERSION_MAJOR}::QWindowsVistaStylePlugin)
    endif()
endif()

# An executable: Qt 6's own function, which finalizes it; Qt 5 has plain add_executable.
function(project_add_executable name)
    if(QT_VERSION_MAJOR EQUAL 5)
        add_executable(${name} ${ARGN})
    else()
        qt_add_executable(${name} ${ARGN})
    endif()
endfunction()

# Compiled-in files of a target: project_add_resources(target name PREFIX p BASE dir FILES ...
# [OPTIONS rcc options...]).
# Qt 5 takes a .qrc file, made here; its object goes straight into every program that links the
# target, so that a static library's resources are registered without Q_INIT_RESOURCE.
function(project_add_resources target name)
    if(NOT QT_VERSION_MAJOR EQUAL 5)
        qt_add_resources(${target} ${name} ${ARGN})
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "PREFIX;BASE" "FILES;OPTIONS")
    set(qrc "<RCC>\n    <qresource prefix=\"${arg_PREFIX}\">\n")
    foreach(file IN LISTS arg_FILES)
        get_filename_component(path "${file}" ABSOLUTE)
        get_filename_component(base "${arg_BASE}" ABSOLUTE)
        file(RELATIVE_PATH alias "${base}" "${path}")
        string(APPEND qrc "        <file alias=\"${alias}\">${path}</file>\n")
    endforeach()
    string(APPEND qrc "    </qresource>\n</RCC>\n")
    set(qrc_file "${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc")
    file(CONFIGURE OUTPUT "${qrc_file}" CONTENT "${qrc}")
    qt5_add_resources(sources "${qrc_file}" OPTIONS --name ${name} ${arg_OPTIONS})
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE Qt5::Core)
    target_link_libraries(${target} INTERFACE "$<TARGET_OBJECTS:${name}>")
    add_dependencies(${target} ${name})
endfunction()
