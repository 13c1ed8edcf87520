#pragma once
// Text and number conversions with the platform's rules, independent of the C locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Leading blanks skipped, optional sign, decimal digits or hexadecimal after "$" or "0x";
// nothing may follow. Decimal must fit 32 bits; hexadecimal up to $FFFFFFFF wraps.
std::optional<int32_t> TryStrToInt(std::string_view text);
int32_t StrToIntDef(std::string_view text, int32_t def);
// Throws EConvertError "'<text>' is not a valid integer value".
int32_t StrToInt(std::string_view text);
std::string IntToStr(long long value);

// Removes every character of code 32 or lower from both ends.
std::string Trim(std::string_view text);
// Converts a..z only.
std::string UpperCase(std::string_view text);
// Comparison without regard to case (ASCII and Windows-1252 letters).
bool SameText(std::string_view a, std::string_view b);
unsigned char FoldCase(unsigned char c);

// A cell of a tab-separated data table: its whole-number value, or -1 when it reads as none.
inline int32_t CellValue(std::string_view cell) { return StrToIntDef(cell, -1); }
