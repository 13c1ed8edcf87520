#pragma once
// Text inside the program is Windows-1252; these convert at the edges (widgets, file names).
// Paths are kept in the file system's own bytes (UTF-8 on a usual system, though any bytes but
// "/" and NUL may name a file); only a text that becomes part of a path, or a name that becomes
// a text, is converted, once, where that happens.
#include <string>
#include <string_view>

// Every byte maps to a character; the five bytes the code page leaves unassigned map to the
// control characters of the same number.
std::string Cp1252ToUtf8(std::string_view text);
// Characters the code page cannot hold become '?', and *lossless (if given) becomes false.
std::string Utf8ToCp1252(std::string_view text, bool* lossless = nullptr);

// The next character of a file-system name at `at`, which moves past it: a well-formed UTF-8
// sequence gives its character; any other byte counts as one Windows-1252 character, so a name
// in Latin-1 bytes still reads as the letters it was meant to have.
char32_t NextFileNameChar(std::string_view name, size_t& at);
// The file-system name (a text of the program, such as a class name) for a Windows-1252 text.
inline std::string TextToFileName(std::string_view text) { return Cp1252ToUtf8(text); }
// The Windows-1252 text for a file-system name, read as NextFileNameChar does; characters the
// code page cannot hold become '?'.
std::string FileNameToText(std::string_view name);
// A message text for display, in UTF-8: the program's Windows-1252 text with paths in the file
// system's bytes inside it, so well-formed UTF-8 sequences are shown as they are and every other
// byte as its Windows-1252 character.
std::string DisplayTextToUtf8(std::string_view text);
// Two file-system names, character by character as NextFileNameChar reads them, without regard
// to case: the Windows-1252 letters fold as in SameText, and so do the Greek and Cyrillic ones.
bool SameFileName(std::string_view a, std::string_view b);
