# Warning and sanitizer flags shared by every target of the project.
if(MSVC)
    add_compile_options(/W4 /utf-8)
    if(WARNINGS_AS_ERRORS)
        add_compile_options(/WX)
    endif()
else()
    add_compile_options(-Wall -Wextra -Wpedantic)
    if(WARNINGS_AS_ERRORS)
        add_compile_options(-Werror)
    endif()
endif()

if(SANITIZE)
    if(MSVC)
        message(FATAL_ERROR "SANITIZE is supported with GCC and Clang only")
    endif()
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# The oldest Windows the programs run on, as a _WIN32_WINNT value (0x0601 for Windows 7, the
# legacy build): the Windows headers then hide every newer function, so that a call of one
# fails to compile instead of failing to load on the older Windows.
set(WINDOWS_TARGET_VERSION "" CACHE STRING "_WIN32_WINNT and WINVER for Windows builds (empty: the toolchain's default)")
if(WIN32 AND WINDOWS_TARGET_VERSION)
    add_compile_definitions(_WIN32_WINNT=${WINDOWS_TARGET_VERSION} WINVER=${WINDOWS_TARGET_VERSION})
endif()
