// libFuzzer target for a page's address: any byte string as the query a link, a QR code or a
// stranger's page hands to SettingFromQuery, and its setting applied to a session as the page
// applies it. Built with clang, AddressSanitizer and UndefinedBehaviorSanitizer by
// scripts/fuzz-links.sh; a broken contract (tests/fuzz/preset_contract.h), a crash, a leak, a
// sanitizer report or a timeout stops the run with the input saved.
//
// The query is the whole input, NUL bytes included (the page passes a C string, so this is more
// than it can send). Each distinct preset is applied to a session once per run: applying one costs
// milliseconds of curves, and the outcome depends on the preset alone.

#include "tests/fuzz/preset_contract.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string wrong =
        AddressViolation(std::string_view(reinterpret_cast<const char*>(data), size), /*oncePerPreset=*/true);
    if (!wrong.empty()) {
        std::fprintf(stderr, "link_fuzzer: %s\n", wrong.c_str());
        std::abort();
    }
    return 0;
}
