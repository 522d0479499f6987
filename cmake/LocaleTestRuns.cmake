# Runs a test executable linked with test_support once more under each locale below, applied
# inside the process: German writes numbers with a decimal comma, and Turkish lower-cases "I"
# to a dotless "ı". Results must be the same as in the "C" locale. scripts/setup generates the
# locales. Not for cross builds: the runtime there has its own locale support.
#
#   add_locale_test_runs(<target> [GTEST_FILTER <filter>] [LABELS <label>...])
#
# adds the tests <target>_de_DE and <target>_tr_TR, each running the whole executable (or the
# tests the GoogleTest filter selects) with the labels given and the label "locale".

set(LOCALE_TEST_RUN_LOCALES de_DE.UTF-8 tr_TR.UTF-8)

function(add_locale_test_runs target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "GTEST_FILTER" "LABELS")
    if(CMAKE_CROSSCOMPILING)
        return()
    endif()
    set(filter_argument "")
    if(arg_GTEST_FILTER)
        set(filter_argument "--gtest_filter=${arg_GTEST_FILTER}")
    endif()
    foreach(locale IN LISTS LOCALE_TEST_RUN_LOCALES)
        string(REGEX REPLACE "\\..*$" "" suffix "${locale}")
        set(test_name ${target}_${suffix})
        add_test(NAME ${test_name} COMMAND ${target} ${filter_argument})
        set_tests_properties(${test_name} PROPERTIES
            ENVIRONMENT "TEST_LOCALE=${locale}"
            LABELS "${arg_LABELS};locale")
    endforeach()
endfunction()
