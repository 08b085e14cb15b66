/*
 * Cleans, completes and checks file names as plain text, without touching the disk. Both '/' and
 * '\' end a folder part, and the extension is looked for only behind the last of them.
 */
#include "core/file_names.h"

namespace {

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

std::string lowerAscii(std::string s) {
    for (char& c : s) c = asciiLower(c);
    return s;
}

}  // namespace

// "SB 12/4.5" becomes "SB12-45". Meant for a bare name, not a path: folder separators and the dot
// of an extension are lost.
std::string CleanFileName(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case ':': case '"': case ',': case ';': case '?': case '*': case '&':
        case ' ': case '.': case '+': case '\\':
            break;
        case '/':
            out += '-';
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string CleanNameOrDefault(const std::string& text, const std::string& defaultText) {
    const std::string cleaned = CleanFileName(text);
    return cleaned.empty() ? defaultText : cleaned;
}

std::string fileNamePart(const std::string& path) {
    const std::size_t sep = path.find_last_of("/\\");
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::string FileExtensionLower(const std::string& path) {
    const std::string name = fileNamePart(path);
    // Searching the name part alone keeps a dot in a folder from counting: "a.b/box" has no
    // extension.
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : lowerAscii(name.substr(dot + 1));
}

std::string EnsureExtension(const std::string& fileName, const std::string& ext) {
    // With ext "kvl", "box.KVL" stays as it is and "box.txt" becomes "box.txt.kvl".
    if (FileExtensionLower(fileName) == lowerAscii(ext)) return fileName;
    return fileName + "." + ext;
}

bool IsValidFileName(const std::string& text) {
    if (text.empty()) return false;
    const std::size_t colon = text.find(':');
    // Positions count from 0: the colon of "C:\box" is at 1 and passes, that of "ab:c" at 2 fails.
    if (colon != std::string::npos && colon >= 2) return false;
    if (text.find_first_of("?*&\"") != std::string::npos) return false;
    return !fileNamePart(text).empty();
}
