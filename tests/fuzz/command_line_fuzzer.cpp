// libFuzzer target for the program's command line: the input split at its NUL bytes into the
// arguments after the program's name (no input, no arguments), read as main reads them, the
// preset of a start applied to a session. Built with clang, AddressSanitizer and
// UndefinedBehaviorSanitizer by scripts/fuzz-links.sh; a broken contract
// (tests/fuzz/command_line_contract.h), a crash, a leak, a sanitizer report or a timeout stops the
// run with the input saved.

#include "tests/fuzz/command_line_contract.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The application object the texts are translated through, kept for the whole run.
    static QCoreApplication application(*argc, *argv);
    QCoreApplication::setApplicationName(QStringLiteral("gitterbeugung"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CommandLineCheck check =
        CheckCommandLine(ArgumentsOfInput(std::string_view(reinterpret_cast<const char*>(data), size)),
                         /*oncePerPreset=*/true);
    if (!check.violation.empty()) {
        std::fprintf(stderr, "command_line_fuzzer: %s\n", check.violation.c_str());
        std::abort();
    }
    return 0;
}
