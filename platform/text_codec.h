#pragma once
// Conversion between the program's UTF-8 strings and Windows-1252 bytes on disk.

#include <string>
#include <string_view>

namespace platform {

/// Windows-1252 bytes to UTF-8. Bytes undefined in Windows-1252 map to U+FFFD.
std::string cp1252ToUtf8(std::string_view bytes);
/// UTF-8 to Windows-1252 bytes; characters it cannot hold become '?'.
/// Invalid UTF-8 sequences are taken as Windows-1252 bytes as they are.
std::string utf8ToCp1252(std::string_view text);
/// True when the bytes form valid UTF-8 that holds at least one multi-byte character.
bool looksLikeUtf8(std::string_view bytes);

}  // namespace platform
