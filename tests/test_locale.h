#pragma once
// The program's users run German systems, so the tests that start the window run it under
// de_DE.UTF-8, unless GITTER_TEST_LOCALE names another (en_US.UTF-8 for a check in English
// settings). Qt sets the C library's locale from the environment, and a locale that is not
// generated leaves it in "C" without a word: such a run would prove nothing, so it fails.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

inline const char* TestLocaleName() {
    const char* chosen = std::getenv("GITTER_TEST_LOCALE");
    return chosen && *chosen ? chosen : "de_DE.UTF-8";
}

// Puts the test locale into the environment (for Qt and for every program the test starts) and
// into the C library; false, with a message, if this machine has not generated it.
inline bool UseTestLocale() {
    const std::string name = TestLocaleName();
    setenv("LANG", name.c_str(), 1);
    setenv("LC_ALL", name.c_str(), 1);
    if (std::setlocale(LC_ALL, "") == nullptr) {
        std::fprintf(stderr,
                     "The locale %s is not generated on this machine, so the test would run in \"C\" "
                     "instead; scripts/install-deps.sh generates it.\n",
                     name.c_str());
        return false;
    }
    return true;
}
