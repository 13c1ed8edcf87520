#pragma once
// Texts of the designer map's position read-out.
#include <string>

// Trims Text, then puts "0" in front of its number part (all but the last character, the
// hemisphere letter) until that has 4 characters (6 when Wide); a number part reading 1 stays.
std::string PadLatitudeText(const std::string& Text, bool Wide);
// The same without the trimming, to 5 characters (7 when Wide).
std::string PadLongitudeText(const std::string& Text, bool Wide);
