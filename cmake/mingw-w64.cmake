# Toolchain file: 64-bit Windows executables built with MinGW-w64 on Linux, for the cross
# builds of Qt (scripts/windows-qt) and of this project (scripts/build-windows,
# scripts/test-windows). The run-time libraries of the compiler are DLLs that go beside the
# programs; a build that wants them linked in passes -DCMAKE_EXE_LINKER_FLAGS=-static. When
# Wine is installed, it is the emulator that ctest and GoogleTest's test discovery run the
# .exe files with.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLE x86_64-w64-mingw32)
# The -posix variants use winpthreads for std::thread; -win32 is the fallback.
find_program(CMAKE_C_COMPILER REQUIRED
    NAMES ${MINGW_TRIPLE}-gcc-posix ${MINGW_TRIPLE}-gcc-win32 ${MINGW_TRIPLE}-gcc)
find_program(CMAKE_CXX_COMPILER REQUIRED
    NAMES ${MINGW_TRIPLE}-g++-posix ${MINGW_TRIPLE}-g++-win32 ${MINGW_TRIPLE}-g++)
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

find_program(WINE_PROGRAM NAMES wine64 wine)
if(WINE_PROGRAM)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${WINE_PROGRAM}")
endif()
