#pragma once
// Text inside the program is Windows-1252; these convert at the edges (widgets, file names).
#include <string>
#include <string_view>

// Every byte maps to a character; the five bytes the code page leaves unassigned map to the
// control characters of the same number.
std::string Cp1252ToUtf8(std::string_view text);
// Characters the code page cannot hold become '?', and *lossless (if given) becomes false.
std::string Utf8ToCp1252(std::string_view text, bool* lossless = nullptr);
