#pragma once
// Ship type codes and their texts, fire control names and armour thickness texts.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/ShipTypeCode.h"

// Codes 0 to 10: BB, BC, B, CA, CL, AMC, DD, MS, TR, AV, LT.
constexpr int MaxShipType = ShipTypeNumber(TShipType::LT);

// The code of a type text (exact, with case); any other text warns and gives BB.
TShipType ShipTypeFromText(std::string_view Text);
// The text of a code; any other code warns and gives "XX".
std::string ShipTypeText(TShipType Code);
// The long name from the basic data; empty for a code outside the table.
std::string ShipTypeLongName(TShipType Code);
std::string GetFireControlName(int32_t Level);
// Whole inches, followed by the one-half sign (byte 189) when the fraction is exactly 0.5.
std::string FormatHalf(float X);
