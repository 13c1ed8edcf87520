/*
 * Checks how StringToColor turns text into a TColor: names in any case, hexadecimal and decimal
 * numbers, and a conversion error for the rest.
 */
#include <gtest/gtest.h>

#include "platform/Colors.h"
#include "platform/Exceptions.h"

TEST(Colors, NamesAndNumbers) {
  struct Case { const char* text; TColor expected; };
  // The lowest byte is red and the third is blue, so clNavy is 0x800000 and clAqua, green with
  // blue, is 0xFFFF00.
  const Case cases[] = {
      {"clRed", 255},
      {"CLRED", 255},
      {"clblack", 0},
      {"clWhite", 0xFFFFFF},
      {"clGray", 0x808080},
      {"clSilver", 0xC0C0C0},
      {"clAqua", 0xFFFF00},
      {"clNavy", 0x800000},
      {"clMoneyGreen", 0xC0DCC0},
      {"clSkyBlue", 0xF0CAA6},
      {"clCream", 0xF0FBFF},
      {"clMedGray", 0xA4A0A0},
      {"clNone", 0x1FFFFFFF},
      {"clDefault", 0x20000000},
      {"clScrollBar", static_cast<TColor>(0x80000000u)},
      {"clBtnFace", static_cast<TColor>(0x8000000Fu)},
      {"clInfoBk", static_cast<TColor>(0x80000018u)},
      {"$000000FF", 255},
      {"$00FFFF80", 0xFFFF80},
      {"$FF000000", static_cast<TColor>(0xFF000000u)},
      {"255", 255},
      {"-1", -1},
      {"0x10", 16},
  };
  for (const auto& c : cases) EXPECT_EQ(StringToColor(c.text), c.expected) << c.text;
}

TEST(Colors, AnythingElseIsAConversionError) {
  // Names need their prefix and allow no trailing blank; $1FFFFFFFF needs 33 bits and so does not
  // fit.
  for (const char* text : {"", "XXX", "red", "clRed ", "$1FFFFFFFF", "99999999999", "12px"}) {
    try {
      StringToColor(text);
      ADD_FAILURE() << "no error for \"" << text << '"';
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message, std::string("'") + text + "' is not a valid integer value");
    }
  }
}
