#pragma once

// The contract of the program's command line, checked by tests/fuzz/command_line_fuzzer.cpp and,
// in the normal build, over its seeds and regressions (tests/link_corpus_test.cpp).

#include <string>
#include <string_view>
#include <vector>

// A fuzzer's input as arguments: split at its NUL bytes, as no argument can hold one; an empty
// input is no argument at all, a trailing NUL an empty last argument.
std::vector<std::string> ArgumentsOfInput(std::string_view input);

// The arguments after the program's name read as main reads them: the language first
// (SetUpLanguage), then the rest (ReadCommandLine). The outcome is a refusal (status 2, nothing
// on standard output, one line on standard error that begins with the program's name), help or
// the version (status 0, printed on standard output, nothing on standard error), or a start
// (status 0, nothing printed) with a valid preset that applies to a session as the page's does
// (tests/fuzz/preset_contract.h); Qt reports no warning on the way. Needs a QCoreApplication;
// leaves no translator installed.
struct CommandLineCheck {
    std::string violation; // what was wrong, empty when the contract holds
    bool refused = false;  // the outcome was a refusal
};
CommandLineCheck CheckCommandLine(const std::vector<std::string>& arguments, bool oncePerPreset = false);
