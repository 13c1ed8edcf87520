/*
 * Turns a colour text into its 32-bit value. The text is compared with a fixed list of names
 * first, and only when none matches is it read as a number, whose conversion error passes to the
 * caller.
 */
#include "platform/Colors.h"

#include <array>

#include "platform/Conversions.h"

namespace {

struct TColorName {
  std::string_view Name;
  TColor Value;
};

// The sum is formed unsigned because the flag is the sign bit: Sys(5) is $80000005, a negative
// TColor.
constexpr TColor Sys(int index) { return static_cast<TColor>(0x80000000u + static_cast<uint32_t>(index)); }

// The size must equal the number of entries. A larger one would add entries with empty names, and
// an empty text would then match them and return 0.
constexpr std::array<TColorName, 47> ColorNames{{
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clMoneyGreen", clMoneyGreen},
    {"clSkyBlue", clSkyBlue},
    {"clCream", clCream},
    {"clMedGray", clMedGray},
    {"clNone", clNone},
    {"clDefault", clDefault},
    {"clScrollBar", Sys(0)},
    {"clBackground", Sys(1)},
    {"clActiveCaption", Sys(2)},
    {"clInactiveCaption", Sys(3)},
    {"clMenu", Sys(4)},
    {"clWindow", Sys(5)},
    {"clWindowFrame", Sys(6)},
    {"clMenuText", Sys(7)},
    {"clWindowText", Sys(8)},
    {"clCaptionText", Sys(9)},
    {"clActiveBorder", Sys(10)},
    {"clInactiveBorder", Sys(11)},
    {"clAppWorkSpace", Sys(12)},
    {"clHighlight", Sys(13)},
    {"clHighlightText", Sys(14)},
    {"clBtnFace", Sys(15)},
    {"clBtnShadow", Sys(16)},
    {"clGrayText", Sys(17)},
    {"clBtnText", Sys(18)},
    {"clInactiveCaptionText", Sys(19)},
    {"clBtnHighlight", Sys(20)},
    {"cl3DDkShadow", Sys(21)},
    {"cl3DLight", Sys(22)},
    {"clInfoText", Sys(23)},
    {"clInfoBk", Sys(24)},
}};

}  // namespace

TColor StringToColor(std::string_view text) {
  for (const TColorName& c : ColorNames)
    if (SameText(c.Name, text)) return c.Value;
  // Hexadecimal may use all 32 bits, so "$80000005" gives the same value as clWindow.
  return StrToInt(text);  // EConvertError for anything that is no number either
}
