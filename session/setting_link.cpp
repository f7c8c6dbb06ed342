#include "session/setting_link.h"

#include <algorithm>
#include <array>

std::string LinkOfSetting(std::string_view pageAddress, const Setting& setting, bool english) {
    std::string link(pageAddress);
    link += '?';
    link += QueryOfSetting(setting);
    if (english)
        link += "&lang=en";
    return link;
}

namespace {
bool StartsWithLower(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}
} // namespace

std::optional<std::string> PageAddressFromText(std::string_view text) {
    // A scanned link opens in a browser: only the web's own schemes, never one that runs script
    // or reaches the phone's files.
    constexpr std::array<std::string_view, 2> Schemes{"https://", "http://"};
    const auto scheme = std::find_if(Schemes.begin(), Schemes.end(),
                                     [&](std::string_view s) { return StartsWithLower(text, s); });
    if (scheme == Schemes.end())
        return std::nullopt;
    // Printable ASCII only: a space or control character would end the link wherever it is
    // pasted or scanned, and a host in other letters is written in its ASCII form.
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f; }))
        return std::nullopt;
    std::string_view rest = text.substr(scheme->size());
    rest = rest.substr(0, rest.find_first_of("?#"));
    if (rest.empty() || rest.front() == '/')
        return std::nullopt; // no host
    return std::string(*scheme) + std::string(rest);
}
