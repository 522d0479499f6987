// GoogleTest main that applies the locale named by the environment variable TEST_LOCALE before
// any test runs. A C++ program starts in the "C" locale whatever the environment says, so a
// run under a decimal-comma or Turkish locale has to switch both the C locale (strtod, printf,
// tolower) and the global C++ locale (streams, std::locale-based facets) itself.
// Without TEST_LOCALE the tests run in the "C" locale, as any program does.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <locale>

namespace {

// False when the named locale is not installed: a run that asks for a locale must not pass
// silently in the "C" locale.
bool ApplyLocale(const char* name) {
    if (std::setlocale(LC_ALL, name) == nullptr) {
        std::cerr << "TEST_LOCALE: the C library does not know the locale \"" << name << "\"\n";
        return false;
    }
    try {
        std::locale::global(std::locale(name));
    } catch (const std::exception& error) {
        std::cerr << "TEST_LOCALE: std::locale(\"" << name << "\") failed: " << error.what()
                  << '\n';
        return false;
    }
    const std::lconv* conventions = std::localeconv();
    std::cerr << "Running in locale " << std::setlocale(LC_ALL, nullptr) << " (decimal point \""
              << conventions->decimal_point << "\")\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* name = std::getenv("TEST_LOCALE"); name != nullptr && *name != '\0') {
        if (!ApplyLocale(name))
            return 2;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
