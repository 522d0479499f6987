# Registers the cases of a GoogleTest program with ctest.
#
#   add_gtest_cases(<target> [NO_PRETTY_VALUES] LABELS <label>...)
#
# A native build lists the program's cases and makes each a test of its own, so that ctest
# names every case that fails. A cross build's program runs under Wine, where each start of a
# process costs seconds on a small machine: there the whole program is one test, run once, and
# its output names any case that failed.

# Seconds to list a program's cases: no loaded or small machine reaches it, yet a program that
# hangs still ends. A sanitizer build's start on a busy machine can take far longer than
# CMake's default of 5 seconds.
set(GTEST_DISCOVERY_TIMEOUT 300)

function(add_gtest_cases target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "NO_PRETTY_VALUES" "" "LABELS")
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES LABELS "${arg_LABELS}")
        return()
    endif()
    set(pretty_values "")
    if(arg_NO_PRETTY_VALUES)
        set(pretty_values NO_PRETTY_VALUES)
    endif()
    gtest_discover_tests(${target} ${pretty_values}
        DISCOVERY_TIMEOUT ${GTEST_DISCOVERY_TIMEOUT} PROPERTIES LABELS "${arg_LABELS}")
endfunction()
