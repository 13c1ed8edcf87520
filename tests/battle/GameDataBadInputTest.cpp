/*
 * Feeds damaged, oversized, truncated and out-of-range data files to the start-up loaders for
 * preferences, nations and weapon tables. Most tests go through LoadWith, which replaces one file
 * in a copy of the complete fixture, runs the loaders in start-up order and returns the messages
 * they raised. The loaded values stay in global tables, where the tests then check what survived.
 * Those tables and the program folder are shared state, so the fixture resets and restores them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "battle/GameDataTestSupport.h"
#include "battle/Nations.h"
#include "battle/WeaponTables.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const std::string Complete = std::string(SD_FIXTURES) + "/gamedata/complete";

struct THostileFile {
  const char* what;
  std::string bytes;
};

// The contents are built without true randomness: the noise comes from a fixed seed, so a failing
// case can be repeated exactly. The unsigned arithmetic wraps by definition.
std::vector<THostileFile> HostileFiles() {
  std::vector<THostileFile> files;
  files.push_back({"empty", ""});
  std::string noise;
  uint32_t seed = 12345;
  for (int i = 0; i < 20000; ++i) {
    seed = seed * 1103515245u + 12345u;
    noise += static_cast<char>(1 + (seed >> 16) % 255);  // every byte but NUL
  }
  files.push_back({"binary", noise});
  // The explicit length of 3 is needed because a plain C string would end at the first NUL. The
  // valid year header in front leads the nation loader past its section search and into the noise.
  files.push_back({"binary with NUL", "[1914]\r\n" + std::string("\0\0\xFF", 3) + noise});
  std::string longLine;
  // This makes a line of 2,000,000 characters with a tab after every nine digits, so both line
  // length and field count are extreme.
  for (int i = 0; i < 200000; ++i) longLine += "123456789\t";
  files.push_back({"one very long line", longLine});
  files.push_back({"long lines", "header\r\n" + longLine + "\r\n" + longLine + "\r\n[" + longLine + "\r\n"});
  files.push_back({"header only", "header\r\n"});
  std::string brackets;
  for (int i = 0; i < 40; ++i) brackets += "[\r\n=\r\n]=[\r\n\t\t\t\r\n";
  files.push_back({"brackets and separators", brackets});
  std::string numbers = "header\r\n";
  // Twenty rows are more than the 17 calibres and nine torpedoes need, so the tables are filled
  // from these values and loading does not end early for lack of lines.
  for (int i = 0; i < 20; ++i)
    numbers += "99999999999\t-2147483649\t2147483647\t-2147483648\t$FFFFFFFF\t2147483647\t-2147483648\t1e9\r\n";
  files.push_back({"numbers out of range", numbers});
  return files;
}

class GameDataBadInput : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = ProgramFolder;
    ResetGameData();
  }
  void TearDown() override {
    ProgramFolder = saved_;
    ResetGameData();
  }
  // Every loader of the start-up, in its order, over a copy of the complete fixture in which
  // one file is replaced.
  std::vector<std::string> LoadWith(const std::string& file, const std::string& bytes) {
    // ProgramFolder still names this folder after the return, which is harmless for the callers
    // because they look only at the global tables. The reset before loading keeps values of an
    // earlier call from passing as results of this one.
    TempFolder folder;
    fs::copy(Complete, folder.Path(), fs::copy_options::recursive);
    folder.Write(file, bytes);
    ProgramFolder = folder.Path();
    ResetGameData();
    ScopedMessageRecorder messages;
    LoadPreferences();
    LoadNationData(ProgramFolder + "Data/");
    LoadWeaponTables(ProgramFolder);
    return messages.Texts();
  }

 private:
  std::string saved_;
};

}  // namespace

TEST_F(GameDataBadInput, EveryLoaderSurvivesAnyFile) {
  struct TTarget {
    std::string file;
    std::set<std::string> allowed;  // the messages the loaders may give for it
  };
  const std::vector<TTarget> targets = {
      {"Preferences", {}},
      {"Data/Nations.dat", {"Problem loading nation data! Cannot find year 1914"}},
      {"Data/BasicData.dat", {}},
      {"Data/VPen.dat", {"Error loading weapon tables!"}},
      {"Data/HPen.dat", {"Error loading weapon tables!"}},
      {"Data/Gundata.dat", {"Error loading weapon tables!"}},
      {"Data/Torpedodata.dat", {"Error loading weapon tables!"}},
  };
  for (const auto& target : targets) {
    for (const auto& hostile : HostileFiles()) {
      const auto texts = LoadWith(target.file, hostile.bytes);
      for (const auto& t : texts)
        EXPECT_TRUE(target.allowed.count(t)) << target.file << ", " << hostile.what << ": \"" << t << '"';
      // One damaged file may cost at most one message, so a loader has to stop at its first
      // failure instead of reporting line by line.
      EXPECT_LE(texts.size(), 1u) << target.file << ", " << hostile.what;
      // The files before the damaged one keep what they gave.
      if (target.file != "Data/Nations.dat") {
        // This also covers a damaged Preferences file, which is read earlier and must not keep the
        // nations from loading.
        EXPECT_EQ(Nations[0].Name, "N0-1914") << target.file;
      }
      if (target.file != "Preferences") {
        EXPECT_EQ(Settings.NationColor[0], 255) << target.file;
      }
    }
  }
}

TEST_F(GameDataBadInput, TruncatedFilesKeepWhatWasRead) {
  const std::string nations = ReadFileBytes(Complete + "/Data/Nations.dat");
  // Cut inside the 1914 section: the nations before the cut are read.
  const size_t cut = nations.find("Nation5Name=");
  ASSERT_NE(cut, std::string::npos);
  // The five characters kept after the cut are "Natio", an incomplete key that must match nothing
  // and raise nothing.
  EXPECT_TRUE(LoadWith("Data/Nations.dat", nations.substr(0, cut + 5)).empty());
  EXPECT_EQ(Nations[4].Name, "N4-1914");
  EXPECT_EQ(Nations[5].Name, "");

  const std::string torpedoes = ReadFileBytes(Complete + "/Data/Torpedodata.dat");
  const size_t line5 = torpedoes.find("T5 name");
  // Cutting four characters into the name leaves "T5 n" as the last line. Types 1 to 4 are
  // complete, the cut line is stored as far as it goes, and the lines that are absent after it
  // cause the message.
  EXPECT_EQ(LoadWith("Data/Torpedodata.dat", torpedoes.substr(0, line5 + 4)),
            std::vector<std::string>{"Error loading weapon tables!"});
  EXPECT_EQ(TorpedoTypes[4].Range1, 4300);
  EXPECT_EQ(TorpedoTypes[5].Name, "T5 n");  // the cut line still counts
  EXPECT_EQ(TorpedoTypes[6].Name, "");
}

TEST_F(GameDataBadInput, NumbersBeyondThirtyTwoBitsAreNoNumbersOrSaturate) {
  // Field 3 of the gun files is the maximum range (scaled by the factor 12 of the fixture),
  // fields 4 and 6 of the torpedo file are ranges in hundreds of yards.
  std::string vpen = "header\r\n";
  // Odd calibres get the largest and even ones the smallest 32-bit range, and scaling by 12 / 10
  // must saturate instead of wrapping. Fields 4 and 5 do not fit 32 bits and read as 0, while the
  // hexadecimal field 6 just fits.
  for (int c = 2; c <= 18; ++c)
    vpen += std::string(c % 2 ? "2147483647" : "-2147483648") + "\tgun\t" + (c % 2 ? "2147483647" : "-2147483648") +
            "\t99999999999\t-2147483649\t$7FFFFFFF\r\n";
  EXPECT_TRUE(LoadWith("Data/VPen.dat", vpen).empty());
  EXPECT_EQ(GunTable[3].MaxRange, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(GunTable[2].MaxRange, std::numeric_limits<int32_t>::min());
  EXPECT_EQ(GunTable[3].VPen[1], 0);
  EXPECT_EQ(GunTable[3].VPen[2], 0);
  EXPECT_EQ(GunTable[3].VPen[3], std::numeric_limits<int32_t>::max());

  std::string torpedo = "header\r\n";
  for (int j = 1; j <= 9; ++j) torpedo += "T\t0\t0\t2147483647\t30\t-2147483648\t20\r\n";
  EXPECT_TRUE(LoadWith("Data/Torpedodata.dat", torpedo).empty());
  EXPECT_EQ(TorpedoTypes[1].Range1, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(TorpedoTypes[9].Range2, std::numeric_limits<int32_t>::min());

  EXPECT_TRUE(LoadWith("Data/BasicData.dat", "[BasicData]\r\nGunRangeFactor=2147483647\r\n").empty());
  // The fixture's 12-inch range is 21, so 21 x 2147483647 div 10 is about 4.5 thousand million and
  // must stop at the 32-bit maximum.
  EXPECT_EQ(GunTable[12].MaxRange, std::numeric_limits<int32_t>::max());
}

TEST_F(GameDataBadInput, FoldersInPlaceOfFilesCountAsMissing) {
  TempFolder folder;
  folder.MakeFolder("Preferences");
  folder.MakeFolder("Data/Nations.dat");
  folder.MakeFolder("Data/BasicData.dat");
  folder.MakeFolder("Data/VPen.dat");
  ProgramFolder = folder.Path();
  ScopedMessageRecorder messages;
  LoadPreferences();
  LoadNationData(ProgramFolder + "Data/");
  LoadWeaponTables(ProgramFolder);
  // The preferences fall back to defaults silently. The missing basic data only warns, so loading
  // goes on to VPen.dat and ends there. The doubled slash comes from the caller's trailing slash
  // plus the loader's own.
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Cannot find nations file!\r" + folder.Path() + "Data//Nations.dat",
                                                        "Warning! Cannot find file BasicData.dat!",
                                                        "Error: Cannot find file VPen.dat"}));
  EXPECT_EQ(Settings.MainFormWidth, 1000);
}
