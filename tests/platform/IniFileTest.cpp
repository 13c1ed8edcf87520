/*
 * Checks which value TIniFile gives back for a given INI text, and when the caller's default comes
 * back instead. Each test makes its own temporary folder, IniOf writes the text there as test.ini
 * and returns a reader on it, and the test compares the reader's answers with the expected ones.
 * Integers and booleans add a conversion to the text lookup, with the default as the answer when
 * the text is no number. The tests share no state.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/IniFile.h"
#include "support/TempFolder.h"

namespace {

// Each call writes the same test.ini, so a test reads what it needs from one reader before it
// calls this again with the same folder. Path() has to end in a separator, as the name is joined
// straight to it.
TIniFile IniOf(const TempFolder& folder, const std::string& text) {
  folder.Write("test.ini", text);
  return TIniFile(folder.Path() + "test.ini");
}

}  // namespace

TEST(IniFile, ValuesFollowTheReadingRules) {
  TempFolder folder;
  // The last three lines end in LF, CR and CR LF in turn, so each kind of line end has to close a
  // line by itself.
  const TIniFile ini = IniOf(folder,
                             "; a comment line\r\n"
                             "orphan=before any section\r\n"
                             "[Data]\r\n"
                             "Plain=text with = inside\r\n"
                             "  Padded   =   spaced value  \r\n"
                             "Double=\"quoted \"\r\n"
                             "Single='x'\r\n"
                             "Unbalanced=\"abc'\r\n"
                             "Lone=\"\r\n"
                             "Empty=\r\n"
                             "  ;Commented=1\r\n"
                             "Dup=first\r\n"
                             "Dup=second\r\n"
                             "no equals sign\r\n"
                             "[ data ]\r\n"
                             "Later=hidden\r\n"
                             "[Other]\n"
                             "Key=lf\r"
                             "Next=cr\r\n");
  struct Case { const char* section; const char* key; const char* expected; };
  // Quotes go only as a matching pair: "quoted " keeps its inner blank, while "abc' and a single
  // quote mark stay whole. An empty value is still a value, so Empty gives "" and not the default.
  // Of two equal keys the first wins.
  const Case cases[] = {
      {"Data", "Plain", "text with = inside"},
      {"DATA", "plain", "text with = inside"},
      {"Data", "Padded", "spaced value"},
      {"Data", "Double", "quoted "},
      {"Data", "Single", "x"},
      {"Data", "Unbalanced", "\"abc'"},
      {"Data", "Lone", "\""},
      {"Data", "Empty", ""},
      {"Data", "Commented", "default"},
      {";Commented", "x", "default"},
      {"Data", "Dup", "first"},
      {"Data", "Later", "default"},  // only the first section of a name is read
      {"Data", "orphan", "default"},
      {"Other", "Key", "lf"},
      {"Other", "Next", "cr"},
      {"Missing", "Key", "default"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ini.ReadString(c.section, c.key, "default"), c.expected) << c.section << "/" << c.key;
  EXPECT_TRUE(ini.SectionExists("other"));
  EXPECT_FALSE(ini.SectionExists("Missing"));
}

// A section line is "[" + name + "]". A "[" line without its "]" starts no section: the keys after
// it stay in the section before, and with an "=" it is a key line of that section itself.
TEST(IniFile, ABracketLineWithoutItsCloseStartsNoSection) {
  TempFolder folder;
  const TIniFile ini = IniOf(folder, "[Data]\r\nA=1\r\n[Open\r\nB=2\r\n[Key=3\r\n[Next]\r\nC=4\r\n");
  struct Case { const char* section; const char* key; const char* expected; };
  // [Key=3 splits at its equals sign like other key lines, so the bracket belongs to the key's
  // name.
  const Case cases[] = {{"Data", "A", "1"},   {"Data", "B", "2"},         {"Open", "B", "default"},
                        {"Data", "[Key", "3"}, {"[Key", "x", "default"}, {"Next", "C", "4"}};
  for (const auto& c : cases)
    EXPECT_EQ(ini.ReadString(c.section, c.key, "default"), c.expected) << c.section << "/" << c.key;
  EXPECT_FALSE(ini.SectionExists("Open"));
}

TEST(IniFile, IntegersAndBooleans) {
  TempFolder folder;
  const TIniFile ini = IniOf(folder,
                             "[N]\r\nDec=42\r\nNeg=-7\r\nHex=$1F\r\nQuoted=\"12\"\r\nBlank= 5 \r\n"
                             "Big=2147483648\r\nWord=true\r\nZero=0\r\nTwo=2\r\nEmpty=\r\nHexBool=$0\r\n");
  struct Case { const char* key; int32_t expected; };
  // The default -1 is no number in the text, so it shows that conversion failed. $1F is 1 x 16 +
  // 15 = 31. Big is one more than int32_t holds and gives the default instead of wrapping round.
  const Case ints[] = {{"Dec", 42},  {"Neg", -7},  {"Hex", 31},   {"Quoted", 12}, {"Blank", 5},
                       {"Big", -1},  {"Word", -1}, {"Empty", -1}, {"Nothing", -1}};
  for (const auto& c : ints) EXPECT_EQ(ini.ReadInteger("N", c.key, -1), c.expected) << c.key;
  // Any number but 0 is true. The default passed here is the opposite of the expected answer, so
  // falling back to it would show.
  EXPECT_FALSE(ini.ReadBool("N", "Zero", true));
  EXPECT_TRUE(ini.ReadBool("N", "Two", false));
  EXPECT_FALSE(ini.ReadBool("N", "HexBool", true));
  EXPECT_TRUE(ini.ReadBool("N", "Word", true));    // no number: the default
  EXPECT_FALSE(ini.ReadBool("N", "Word", false));
  EXPECT_TRUE(ini.ReadBool("N", "Missing", true));
}

TEST(IniFile, MissingOrHostileFilesGiveDefaults) {
  TempFolder folder;
  const TIniFile missing(folder.Path() + "none.ini");
  EXPECT_EQ(missing.ReadString("A", "B", "d"), "d");
  EXPECT_EQ(missing.ReadInteger("A", "B", 3), 3);

  // A folder under the asked name counts as a missing file: no exception, just defaults.
  folder.MakeFolder("a folder");
  EXPECT_EQ(TIniFile(folder.Path() + "a folder").ReadInteger("A", "B", 4), 4);

  // The name is matched without regard to case, and "//" counts as one separator.
  folder.Write("Mixed.INI", "[A]\r\nB=1\r\n");
  EXPECT_EQ(TIniFile(folder.Path() + "/mixed.ini").ReadInteger("a", "b", 0), 1);

  std::string binary;
  // Since 7919 is odd, the low byte runs through all 256 values, 16 times over. The first byte is
  // 0, so the text ends before it has begun.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919) & 0xFF);
  EXPECT_EQ(IniOf(folder, binary).ReadString("A", "B", "d"), "d");

  // Text after a NUL byte is not read.
  EXPECT_EQ(IniOf(folder, std::string("[A]\r\nB=1\r\n\0[A]\r\nC=2\r\n", 22)).ReadString("A", "C", "d"), "d");

  // A value longer than MaxValueLength is cut to that length, not refused. The 50,000 characters
  // after the last bracket have no close and no line end, so the reader must also stop at the end
  // of the text.
  const std::string longValue(100000, 'v');
  const TIniFile longLine = IniOf(folder, "[A]\r\nB=" + longValue + "\r\n[" + std::string(50000, 'x'));
  EXPECT_EQ(longLine.ReadString("A", "B", ""), std::string(TIniFile::MaxValueLength, 'v'));
}
