#pragma once
// File names as the save and open flows check and complete them. Paths may
// use '/' (this platform) or '\' (paths written by the Windows program) as
// the folder separator.

#include <string>

/// `text` without ':', '"', ',', ';', '?', '*', '&', blanks, '.', '+' and '\',
/// each '/' turned into '-'.
std::string CleanFileName(const std::string& text);
/// `CleanFileName`, or `defaultText` when that leaves nothing.
std::string CleanNameOrDefault(const std::string& text, const std::string& defaultText);
/// The lower-case text after the last '.' of the file-name part; empty when
/// that part has no '.'.
std::string FileExtensionLower(const std::string& path);
/// fileName + "." + ext unless the name's extension already equals ext,
/// ignoring case (a name with another extension keeps it and gets ext behind it).
std::string EnsureExtension(const std::string& fileName, const std::string& ext);
/// Not empty, a ':' only at the first or second position, no '?', '*', '&'
/// or '"', and a file name after the last folder separator. A '/' counts as
/// the folder separator here, not as a character of the name.
bool IsValidFileName(const std::string& text);
/// The file-name part of a path (after the last '/' or '\').
std::string fileNamePart(const std::string& path);
