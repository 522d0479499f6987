# Toolchain file: Windows executables built with MinGW-w64 on Linux, for the cross builds of Qt
# (scripts/windows-qt) and of this project (scripts/build-windows, scripts/test-windows).
# MINGW_TRIPLE picks the target: x86_64-w64-mingw32 (the default, 64-bit) or i686-w64-mingw32
# (32-bit, the legacy Qt 5 build). The -posix compilers: their std::thread uses winpthreads,
# and Qt and the programs must share one thread model, or their libstdc++-6.dll would not match.
# The run-time libraries of the compiler are DLLs that go beside the programs; a build that wants
# them linked in passes -DCMAKE_EXE_LINKER_FLAGS=-static. When Wine is installed, it is the
# emulator that ctest and GoogleTest's test discovery run the 64-bit .exe files with.

set(CMAKE_SYSTEM_NAME Windows)

set(MINGW_TRIPLE x86_64-w64-mingw32 CACHE STRING
    "The MinGW-w64 target: x86_64-w64-mingw32 or i686-w64-mingw32")
# try_compile projects read this file again: they get the same triple.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MINGW_TRIPLE)
if(MINGW_TRIPLE MATCHES "^i686-")
    set(CMAKE_SYSTEM_PROCESSOR x86)
else()
    set(CMAKE_SYSTEM_PROCESSOR x86_64)
endif()

find_program(CMAKE_C_COMPILER REQUIRED NAMES ${MINGW_TRIPLE}-gcc-posix)
find_program(CMAKE_CXX_COMPILER REQUIRED NAMES ${MINGW_TRIPLE}-g++-posix)
find_program(CMAKE_RC_COMPILER NAMES ${MINGW_TRIPLE}-windres)

# Libraries and headers of the target only (the toolchain's own and those of the prefixes
# given, such as the Windows Qt); programs of the build machine.
get_filename_component(MINGW_BIN_DIR "${CMAKE_CXX_COMPILER}" DIRECTORY)
get_filename_component(MINGW_SYSROOT "${MINGW_BIN_DIR}/../${MINGW_TRIPLE}" ABSOLUTE)
set(CMAKE_FIND_ROOT_PATH "${MINGW_SYSROOT}" ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# 32-bit programs need a 32-bit Wine, which a 64-bit-only machine lacks: they are built only.
find_program(WINE_PROGRAM NAMES wine64 wine)
if(WINE_PROGRAM AND CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    set(CMAKE_CROSSCOMPILING_EMULATOR "${WINE_PROGRAM}")
endif()
