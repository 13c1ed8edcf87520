/*
 * Converts ship type codes to short texts and back, and supplies long names, fire control names
 * and armour texts. Both conversions of short texts use one table indexed by the code, so its
 * order must match the enumeration; unknown input there shows a message and yields a substitute.
 */
#include "battle/ShipTypes.h"

#include <array>

#include "battle/BasicData.h"
#include "platform/Conversions.h"
#include "platform/Messages.h"
#include "platform/Rounding.h"

namespace {

constexpr std::array<std::string_view, MaxShipType + 1> TypeTexts{"BB", "BC", "B",  "CA", "CL", "AMC",
                                                                  "DD", "MS", "TR", "AV", "LT"};

}  // namespace

TShipType ShipTypeFromText(std::string_view Text) {
  for (size_t code = 0; code < TypeTexts.size(); ++code)
    if (TypeTexts[code] == Text) return static_cast<TShipType>(code);
  ShowMessage("Warning! Illegal ship type in ship file: " + std::string(Text));
  return TShipType::BB;
}

std::string ShipTypeText(TShipType Code) {
  const uint8_t n = ShipTypeNumber(Code);
  if (n <= MaxShipType) return std::string(TypeTexts[n]);
  ShowMessage("Debug Warning, illegal ship type! " + IntToStr(n));
  return "XX";
}

std::string ShipTypeLongName(TShipType Code) {
  const uint8_t n = ShipTypeNumber(Code);
  // A code outside the table gives an empty name without a message, unlike the short text.
  return n < ShipTypeNames.size() ? ShipTypeNames[n] : std::string();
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
  // One half is exact in binary, so the comparison is reliable: 4.5 gets the sign, while 4.25
  // shows as plain 4.
  if (Frac(x) == 0.5L) text += '\xBD';
  return text;
}
