// Fuzzes the INI reader with arbitrary file bytes: parsing, every lookup and
// an edit may not crash, and a value written reads back as the reader trims it.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/ini_file.h"

namespace {

std::string trimmed(const std::string& s) {
    const std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    platform::IniText text(bytes);
    for (const std::string& section : text.sections()) {
        for (const std::string& key : text.keys(section)) {
            if (!text.value(section, key)) std::abort();
        }
        text.keyValues(section);
    }

    // The first line of the input (plain characters only) becomes a value.
    std::string value = bytes.substr(0, bytes.find_first_of("\r\n"));
    for (char& c : value) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = ' ';
    }
    text.set("Fuzz", "Key", value);
    std::string expected = trimmed(value);
    if (expected.size() >= 2 && (expected.front() == '"' || expected.front() == '\'') && expected.back() == expected.front()) {
        expected = expected.substr(1, expected.size() - 2);
    }
    if (text.value("fuzz", "KEY") != expected) std::abort();

    const platform::IniText reread(text.bytes());
    reread.sections();
    text.deleteKey("Fuzz", "Key");
    text.eraseSection("Fuzz");
    if (text.hasSection("FUZZ")) std::abort();
    return 0;
}
