// The Windows-1252 table and the case folding of names, entry by entry, against tables that
// Python's codec and Unicode data wrote (tests/fixtures/platform/make_tables.py), not the program.
#include <gtest/gtest.h>

#include <QString>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Conversions.h"

namespace {
// The lines of a fixture table that are not comments, as their two fields.
std::vector<std::pair<std::string, std::string>> Table(const std::string& name) {
  std::ifstream in(std::string(SD_FIXTURES) + "/platform/" + name);
  EXPECT_TRUE(in) << name;
  std::vector<std::pair<std::string, std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string a, b;
    fields >> a >> b;
    rows.emplace_back(a, b);
  }
  return rows;
}

char32_t Hex(const std::string& text) { return static_cast<char32_t>(std::stoul(text, nullptr, 16)); }

// UTF-8 by Qt's encoder.
std::string Utf8(char32_t cp) { return QString::fromUcs4(&cp, 1).toStdString(); }

// Byte to code point from the fixture; the bytes it marks "-" are missing.
std::map<int, char32_t> Cp1252() {
  std::map<int, char32_t> table;
  for (const auto& [byte, cp] : Table("cp1252.txt"))
    if (cp != "-") table[static_cast<int>(Hex(byte))] = Hex(cp);
  return table;
}
}  // namespace

TEST(CodePageTables, EveryByteOfWindows1252IsItsCharacter) {
  const auto table = Cp1252();
  ASSERT_EQ(table.size(), 251u);
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(testing::Message() << "byte " << std::hex << b);
    const std::string byte(1, static_cast<char>(b));
    const auto entry = table.find(b);
    // The five bytes the code page leaves out stand for the control characters of their number.
    const char32_t cp = entry == table.end() ? static_cast<char32_t>(b) : entry->second;
    EXPECT_EQ(Cp1252ToUtf8(byte), Utf8(cp));
    EXPECT_EQ(DisplayTextToUtf8(byte), b < 0x80 ? byte : Utf8(cp));
    bool lossless = false;
    EXPECT_EQ(Utf8ToCp1252(Utf8(cp), &lossless), byte);
    EXPECT_TRUE(lossless);
    EXPECT_EQ(FileNameToText(Utf8(cp)), byte);
  }
  // Characters beside the table's own have no byte.
  for (const char32_t cp : {0x2031u, 0x203Bu, 0x0179u, 0x0193u, 0x2017u, 0x02C7u}) {
    bool lossless = true;
    EXPECT_EQ(Utf8ToCp1252(Utf8(cp), &lossless), "?");
    EXPECT_FALSE(lossless) << std::hex << static_cast<uint32_t>(cp);
  }
}

TEST(CodePageTables, NamesFoldAsTheUnicodeLowerCase) {
  std::vector<std::pair<char32_t, char32_t>> folds;
  for (const auto& [cp, lower] : Table("casefold.txt")) folds.emplace_back(Hex(cp), Hex(lower));
  ASSERT_EQ(folds.size(), 651u);
  // Two names of one character are the same name exactly when their lower cases are one.
  int mismatches = 0;
  for (const auto& [a, lowerA] : folds)
    for (const auto& [b, lowerB] : folds)
      if (SameFileName(Utf8(a), Utf8(b)) != (lowerA == lowerB) && ++mismatches <= 20)
        ADD_FAILURE() << std::hex << "U+" << static_cast<uint32_t>(a) << " / U+" << static_cast<uint32_t>(b);
  EXPECT_EQ(mismatches, 0);

  // The program's own texts fold the same way, byte by byte.
  const auto table = Cp1252();
  std::map<char32_t, int> byteOf;
  for (const auto& [byte, cp] : table) byteOf[cp] = byte;
  std::map<char32_t, char32_t> lowerOf(folds.begin(), folds.end());
  for (const auto& [byte, cp] : table) {
    const auto lower = byteOf.find(lowerOf.at(cp));
    const int expected = lower == byteOf.end() ? byte : lower->second;
    EXPECT_EQ(FoldCase(static_cast<unsigned char>(byte)), expected) << std::hex << byte;
    for (const auto& [other, otherCp] : table)
      EXPECT_EQ(SameText(std::string(1, static_cast<char>(byte)), std::string(1, static_cast<char>(other))),
                lowerOf.at(cp) == lowerOf.at(otherCp))
          << std::hex << byte << " / " << other;
  }
}

// File names in the file system's bytes: only a well-formed UTF-8 sequence (shortest form, no
// surrogate, at most U+10FFFF) is one character; every other byte is its Windows-1252 character.
TEST(CodePageTables, OnlyWellFormedUtf8IsOneCharacterOfAName) {
  const struct {
    std::string name, text;
  } cases[] = {
      {"\xC3\xA9", "\xE9"},                        // é
      {"\xE2\x80\xB0", "\x89"},                    // ‰, three bytes
      {"\xF0\x9F\x9A\xA2", "?"},                   // a ship, four bytes: no such character
      {"\xF4\x8F\xBF\xBF", "?"},                   // U+10FFFF, the last character
      {"\xC1\xBF", "\xC1\xBF"},                    // two-byte overlong form
      {"\xE0\x80\xAE", "\xE0\x80\xAE"},            // three-byte overlong "."
      {"\xE0\x83\xA9", "\xE0\x83\xA9"},            // three-byte overlong é
      {"\xF0\x80\x80\xAE", "\xF0\x80\x80\xAE"},    // four-byte overlong "."
      {"\xF0\x82\x80\xB0", "\xF0\x82\x80\xB0"},    // four-byte overlong ‰
      {"\xED\xA0\x80", "\xED\xA0\x80"},            // a surrogate
      {"\xED\xBF\xBF", "\xED\xBF\xBF"},            // the last surrogate
      {"\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},    // past U+10FFFF
      {"\xE2\x82", "\xE2\x82"},                    // cut short
      {"\xF8\x88\x80\x80\x80", "\xF8\x88\x80\x80\x80"},  // five bytes is no form
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileNameToText(c.name), c.text) << testing::PrintToString(c.name);
    // Shown as they are when well-formed, else byte by byte as Windows-1252 characters.
    const std::string shown = c.text == "?" || c.name.size() != c.text.size() ? c.name : Cp1252ToUtf8(c.name);
    EXPECT_EQ(DisplayTextToUtf8(c.name), shown) << testing::PrintToString(c.name);
  }
}
