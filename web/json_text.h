/*
 * Builds JSON by appending to a string; text() adds the outer brackets to a copy, so an inner
 * object or array is completed first and then passed on as text.
 */
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Just enough JSON for the page: objects and arrays of strings, numbers and flags, built as text.
inline std::string JsonText(std::string_view s) {
    std::string out = "\"";
    for (const char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\u%04x", c);
                out += hex;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

class JsonObject {
  public:
    void field(const char* key, const std::string& value) { raw(key, JsonText(value)); }
    // Without this overload a string literal would convert to bool and be written as true.
    void field(const char* key, const char* value) { raw(key, JsonText(value)); }
    void field(const char* key, int value) { raw(key, std::to_string(value)); }
    void field(const char* key, bool value) { raw(key, value ? "true" : "false"); }
    // The value goes in unescaped and must already be valid JSON; a repeated key is not noticed.
    void raw(const char* key, const std::string& json) {
        text_ += (text_.empty() ? "" : ",") + JsonText(key) + ":" + json;
    }
    std::string text() const { return "{" + text_ + "}"; }

  private:
    std::string text_;
};

class JsonArray {
  public:
    void add(const JsonObject& o) { add(o.text()); }
    void add(const std::string& json) { text_ += (text_.empty() ? "" : ",") + json; }
    std::string text() const { return "[" + text_ + "]"; }

  private:
    std::string text_;
};
