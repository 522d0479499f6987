# Windows resources of a program: its icon and its version record, generated from an .rc.in
# template with the project's version and the program's own build number. The template uses
# @ICON_FILE@, @VERSION_COMMAS@ (for FILEVERSION, "1,0,0,1") and @VERSION_TEXT@ (for the string
# table, "1, 0, 0, 1").
#
#   add_windows_resources(<target> <template.rc.in> <icon.ico> <build number>)

function(add_windows_resources target template icon build_number)
    # Windows resources require four numeric version components; the fourth is the build.
    set(VERSION_COMMAS
        "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},${build_number}")
    set(VERSION_TEXT
        "${PROJECT_VERSION_MAJOR}, ${PROJECT_VERSION_MINOR}, ${PROJECT_VERSION_PATCH}, ${build_number}")
    set(ICON_FILE "${icon}")
    configure_file("${template}" "${CMAKE_CURRENT_BINARY_DIR}/${target}.rc" @ONLY)
    target_sources(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/${target}.rc")
endfunction()
