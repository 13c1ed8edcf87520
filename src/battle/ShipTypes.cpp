/*
 * Converts ship type codes to text and back, and builds display texts for fire control levels and
 * armour thicknesses. One array ordered by code serves both directions of the short texts, so the
 * two conversions agree. Bad input there is reported in a message and replaced by a fallback,
 * while the long name and fire control lookups answer without a message.
 */
#include "battle/ShipTypes.h"

#include <array>

#include "battle/BasicData.h"
#include "platform/Conversions.h"
#include "platform/Messages.h"
#include "platform/Rounding.h"

namespace {

// The position in the array is the type code, so the order must match the enum in ShipTypeCodes.
constexpr std::array<std::string_view, MaxShipType + 1> TypeTexts{"BB", "BC", "B",  "CA", "CL", "AMC",
                                                                  "DD", "MS", "TR", "AV", "LT"};

}  // namespace

uint8_t ShipTypeFromText(std::string_view Text) {
  for (size_t code = 0; code < TypeTexts.size(); ++code)
    if (TypeTexts[code] == Text) return static_cast<uint8_t>(code);
  ShowMessage("Warning! Illegal ship type in ship file: " + std::string(Text));
  return 0;
}

std::string ShipTypeText(uint8_t Code) {
  if (Code <= MaxShipType) return std::string(TypeTexts[Code]);
  ShowMessage("Debug Warning, illegal ship type! " + IntToStr(Code));
  return "XX";
}

std::string ShipTypeLongName(uint8_t Code) {
  return Code < ShipTypeNames.size() ? ShipTypeNames[Code] : std::string();
}

std::string GetFireControlName(int32_t Level) {
  switch (Level) {
    case 0: return "Local only";
    case 1: return "Central rangefinder";
    case 2: return "Central firing";
    case 3: return "Director";
    case 4: return "Improved director";
    default: return "Unknown " + IntToStr(Level);
  }
}

std::string FormatHalf(float X) {
  const long double x = X;
  // Armour thicknesses are small; anything no integer holds keeps the platform's failure.
  std::string text = IntToStr(Trunc(x));
  // 12.5 gives "12" and the half sign, while 12.25 gives plain "12". A float holds 0.5 exactly, so
  // the equality test is reliable.
  if (Frac(x) == 0.5L) text += '\xBD';
  return text;
}
