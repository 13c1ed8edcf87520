/*
 * Pins down the behaviour of the platform layer that other code builds on: number parsing,
 * rounding, line lists, file lookup, code page conversion, random draws and message boxes. Most
 * checks feed literal input to a free function and compare the result, or the exact text of the
 * exception. The file tests work in a temporary folder of their own. The random generator keeps
 * its seed in a global, so its test resets it before relying on the sequence.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/CodePage.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Random.h"
#include "platform/Rounding.h"
#include "platform/StringList.h"
#include "platform/qt/QtMessageService.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

TEST(Conversions, StrToIntDefFollowsThePlatformRules) {
  struct Case { const char* text; int32_t expected; };
  // Leading blanks are skipped, but a trailing blank or a leading tab spoils the number. Hex may
  // fill all 32 bits, so $FFFFFFFF is the pattern of -1, while $100000000 needs a 33rd bit and
  // fails. Decimal has to fit the signed range: 2147483648 is one too many.
  const Case cases[] = {
      {"0", 0},           {"42", 42},          {"  42", 42},        {"-17", -17},
      {"+5", 5},          {"$1F", 31},         {"0x10", 16},        {"$FFFFFFFF", -1},
      {"2147483647", 2147483647},              {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"2147483648", -99}, {"99999999999", -99}, {"$100000000", -99},
      {"", -99},          {" ", -99},          {"35 ", -99},        {"1.5", -99},
      {"abc", -99},       {"-", -99},          {"$", -99},          {"\t5", -99},
  };
  for (const auto& c : cases) EXPECT_EQ(StrToIntDef(c.text, -99), c.expected) << '"' << c.text << '"';
  EXPECT_EQ(CellValue(""), -1);
  EXPECT_THROW(StrToInt("x"), EConvertError);
}

TEST(Conversions, TrimAndCase) {
  // Trim takes control characters off the ends along with blanks, so a text made of nothing else
  // becomes empty.
  EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(Trim("\x01\x02"), "");
  EXPECT_EQ(UpperCase("abc\xe9"), "ABC\xe9");  // only a..z
  EXPECT_TRUE(SameText("BasicData", "BASICDATA"));
  // Unlike UpperCase, SameText also pairs the accented capitals and small letters of the code
  // page, here 0xC9 with 0xE9.
  EXPECT_TRUE(SameText("\xc9t\xe9", "\xe9T\xc9"));
  EXPECT_FALSE(SameText("a", "b"));
}

TEST(Rounding, HalvesGoToTheEvenNeighbourInExtendedPrecision) {
  // volatile keeps the product from being worked out at compile time. In 80-bit precision 195 x
  // 1.1 rounds to exactly 214.5 and goes to the even 214; in double it lands just above 214.5 and
  // would give 215.
  volatile long double k = 195.0L;
  EXPECT_EQ(Round(k * 1.1L), 214);
  EXPECT_EQ(Round(5.0L * 0.7L), 4);
  EXPECT_EQ(Round(5239.5L), 5240);
  EXPECT_EQ(Round(2.5L), 2);
  EXPECT_EQ(Round(-2.5L), -2);
  EXPECT_EQ(Round(-3.5L), -4);
  EXPECT_TRUE(ExtendedPrecisionSelfTest());
}

TEST(Rounding, CheckedConversionRefusesWhatNoIntegerHolds) {
  EXPECT_THROW(RoundInt(std::numeric_limits<long double>::quiet_NaN()), EInvalidOp);
  EXPECT_THROW(RoundInt(std::numeric_limits<long double>::infinity()), EInvalidOp);
  // 3e9 is finite but above 2147483647, so it is refused like the infinity. The lowest int32_t is
  // still accepted.
  EXPECT_THROW(RoundInt(3e9L), EInvalidOp);
  EXPECT_EQ(RoundInt(-2147483648.0L), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(TruncInt(-2.9L), -2);
  // SaturateInt clamps to the nearest limit where RoundInt would throw.
  EXPECT_EQ(SaturateInt(int64_t{1} << 40), std::numeric_limits<int32_t>::max());
  EXPECT_NEAR(static_cast<double>(IntPower(1.1L, 3)), 1.331, 1e-12);
  EXPECT_NEAR(static_cast<double>(IntPower(0.9L, -2)), 1.0 / 0.81, 1e-12);
  EXPECT_NEAR(static_cast<double>(Power(8.0L, 1.0L / 3.0L)), 2.0, 1e-12);
}

TEST(StringList, ReadsEveryLineEndingAndWritesCrLf) {
  struct Case { std::string text; std::vector<std::string> lines; };
  // A line break ends a line and does not open another, so two breaks make two empty lines and a
  // final CR LF adds none. The text with the NUL needs its length of 8 given, or the string would
  // stop at the NUL itself.
  const Case cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"a\n\r b", {"a", "", " b"}},  // LF CR is two breaks
      {"\n\n", {"", ""}},
      {"", {}},
      {std::string("ab\0cd\nef", 8), {"ab"}},  // the text ends at a NUL byte
  };
  for (const auto& c : cases) {
    TStringList l;
    l.SetText(c.text);
    EXPECT_EQ(l.Lines(), c.lines);
  }
  TStringList l;
  l.Add("x");
  l.Add("");
  // Every line gets its CR LF, the last and the empty one too.
  EXPECT_EQ(l.Text(), "x\r\n\r\n");
  EXPECT_EQ(l.IndexOf("X"), 0);
  EXPECT_EQ(l.IndexOf("y"), -1);
  try {
    (void)l.Strings(7);
    FAIL();
  } catch (const EStringListError& e) {
    EXPECT_EQ(e.Message, "List index out of bounds (7)");
  }
}

TEST(Files, NamesAreFoundWithoutRegardToCase) {
  TempFolder tmp;
  tmp.Write("Data/SpeedHPTable.dat", "x");
  tmp.Write("Custom Files/Iron Duke.sdf", "y");
  const std::string root = tmp.Path();
  EXPECT_TRUE(FileExists(root + "data/speedhptable.DAT"));
  EXPECT_TRUE(FileExists(root + "/Data//SpeedHPTable.dat"));  // a doubled separator counts as one
  EXPECT_TRUE(FileExists(root + "custom files/iron duke.sdf"));
  EXPECT_FALSE(FileExists(root + "Data"));  // a folder is no file
  EXPECT_TRUE(DirectoryExists(root + "DATA"));
  EXPECT_FALSE(FileExists(root + "Data/missing.dat"));
  EXPECT_EQ(ReadFileBytes(root + "DATA/speedhptable.dat"), "x");
  try {
    ReadFileBytes(root + "Data/none.dat");
    FAIL();
  } catch (const EFOpenError& e) {
    // The message repeats the path as the caller spelled it, not as it was looked up on disk.
    EXPECT_EQ(e.Message, "Cannot open file " + root + "Data/none.dat");
  }
  // Writing over a file of another case keeps its name.
  WriteFileBytesSafely(root + "Custom Files/IRON DUKE.sdf", "z");
  EXPECT_EQ(ReadFileBytes(root + "Custom Files/Iron Duke.sdf"), "z");
  // One entry means that the write left neither a second file in the other case nor a temporary
  // file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(root + "Custom Files"), fs::directory_iterator()), 1);
  EXPECT_EQ(ExtractFileName("/a/b/c.sdf"), "c.sdf");
  EXPECT_EQ(ExtractFilePath("/a/b/c.sdf"), "/a/b/");
}

TEST(Files, WriteIntoAMissingFolderFails) {
  TempFolder tmp;
  try {
    // The missing folder is not created on the way; the write fails with the full path in its
    // message.
    WriteFileBytesSafely(tmp.Path() + "Custom Files/A.sdf", "x");
    FAIL();
  } catch (const EFCreateError& e) {
    EXPECT_EQ(e.Message, "Cannot create file " + tmp.Path() + "Custom Files/A.sdf");
  }
}

TEST(CodePage, RoundTripsEveryByteAndMarksWhatItCannotHold) {
  std::string all;
  // NUL is left out. The other 255 include five bytes to which code page 1252 assigns no
  // character, such as 0x81, and these must survive the round trip as well.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  bool lossless = false;
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all), &lossless), all);
  EXPECT_TRUE(lossless);
  EXPECT_EQ(Cp1252ToUtf8("\xbd"), "\xc2\xbd");  // the half sign
  EXPECT_EQ(Utf8ToCp1252("\xe2\x82\xac"), "\x80");  // euro
  // A character outside the code page becomes a question mark and clears the flag, which the round
  // trip had set to true.
  EXPECT_EQ(Utf8ToCp1252("\xe4\xb8\xad", &lossless), "?");
  EXPECT_FALSE(lossless);
}

TEST(Random, ReproducesTheUnseededSequence) {
  ResetRandom();
  // seed := seed * $08088405 + 1; the draw is the high half of seed * n.
  EXPECT_EQ(Random(100), 0);  // seed 1
  EXPECT_EQ(RandSeed, 1u);
  EXPECT_EQ(Random(100), 3);  // seed 0x08088406
  EXPECT_EQ(Random(0), 0);
  ResetRandom();
  EXPECT_EQ(Random(100), 0);
}

TEST(Messages, RecorderKeepsTextsAndAnswersFromItsScript) {
  ScopedMessageRecorder rec;
  // One scripted answer serves the first MessageDlg, as ShowMessage uses none up. The second finds
  // the script empty and gets mrOk.
  rec.Answers = {TModalResult::mrCancel};
  ShowMessage("Illegal displacement");
  EXPECT_EQ(MessageDlg("Clear all turrets?", TMsgDlgType::mtConfirmation, mbOK | mbCancel), TModalResult::mrCancel);
  EXPECT_EQ(MessageDlg("a\rb", TMsgDlgType::mtWarning, mbOK), TModalResult::mrOk);
  ASSERT_EQ(rec.Log.size(), 3u);
  EXPECT_EQ(rec.Log[2].text, "a\rb");
  // The error box adds a full stop, but not to a text that already ends in an exclamation mark.
  EXPECT_EQ(TQtMessageService::ErrorBoxText("Cannot open file x.dat"), "Cannot open file x.dat.");
  EXPECT_EQ(TQtMessageService::ErrorBoxText("Done!"), "Done!");
}
