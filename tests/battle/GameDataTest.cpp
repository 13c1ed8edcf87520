/*
 * Checks the loading of game data: preferences, nations by year, weapon tables and ship type
 * texts, together with the key=value list reader. The loaders write their results into globals and
 * report problems as messages, so most tests point them at a folder, load, then compare both the
 * globals and the recorded messages. Some use a fixed set of fixture files, others write or delete
 * files in a temporary folder. The last tests run the same loaders on the program's own folder and
 * check the raw bytes of its text and bitmap files.
 */
#include <gtest/gtest.h>

#include <concepts>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/BasicData.h"
#include "battle/BattleEnvironment.h"
#include "battle/ListReader.h"
#include "battle/Nations.h"
#include "battle/Preferences.h"
#include "battle/ShipTypes.h"
#include "battle/WeaponTables.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/StringList.h"
#include "battle/GameDataTestSupport.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const std::string Fixtures = std::string(SD_FIXTURES) + "/gamedata/";

// Ends each line, the last one included, with CR LF, the line ending that the shipped text files
// are also held to.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  return text;
}

TStringList ListOf(const std::vector<std::string>& lines) {
  TStringList list;
  for (const auto& l : lines) list.Add(l);
  return list;
}

// A nations file with the given year sections, nation 0 named after the year.
std::string NationsWithYears(const std::vector<int>& years) {
  std::vector<std::string> lines;
  for (int y : years) {
    lines.push_back("[" + std::to_string(y) + "]");
    lines.push_back("Nation0Name=Year" + std::to_string(y));
    // The accuracy differs by year too: 1915 gives 5 and 1918 gives 8.
    lines.push_back("Nation0Accuracy=" + std::to_string(y - 1910));
  }
  return Lines(lines);
}

// Keeps the loaders' globals from leaking between tests. The program folder is saved and put back,
// the game data is reset before a test, and the battle state, with its year, is reset afterwards.
class GameData : public testing::Test {
 protected:
  void SetUp() override {
    savedFolder_ = ProgramFolder;
    ResetGameData();
  }
  void TearDown() override {
    ProgramFolder = savedFolder_;
    ResetBattleEnvironment();
  }
  // A copy of the complete fixture folder that a test may change.
  void UseCompleteCopy() {
    // Copying lets a test delete or overwrite one file while the others stay complete, without
    // touching the fixtures that other tests read.
    fs::copy(Fixtures + "complete", folder.Path(), fs::copy_options::recursive);
    ProgramFolder = folder.Path();
  }

  TempFolder folder;
  ScopedMessageRecorder messages;

 private:
  std::string savedFolder_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Preferences

TEST_F(GameData, NoPreferencesFileGivesEveryDefaultQuietly) {
  // The temporary folder is still empty, so there is no preferences file, and that alone must not
  // produce a message.
  ProgramFolder = folder.Path();
  LoadPreferences();
  EXPECT_TRUE(messages.Texts().empty());
  const TSettings& s = Settings;
  EXPECT_TRUE(s.BreakOnSubsighting);
  EXPECT_EQ(s.BreakOnHit, 1);
  EXPECT_EQ(s.BreakOnId, 1);
  EXPECT_EQ(s.BreakOnSighting, 1);
  EXPECT_EQ(s.OpenFireMsg, 5);
  EXPECT_TRUE(s.BreakOnTorpedoHit && s.BreakOnNewSighting && s.BreakOnSinking && s.BreakOnSunk);
  EXPECT_EQ(s.FloatWarning, 2);
  EXPECT_EQ(s.FOW, 1);
  EXPECT_EQ(s.AIControl, 2);
  EXPECT_FALSE(s.CourseIndicator || s.Scale || s.DamageMeter || s.ShipFlags || s.Compass || s.CourseClick);
  EXPECT_TRUE(s.BaseFlags && s.LOScalc);
  EXPECT_EQ(s.Autosave, 60);
  EXPECT_EQ(s.RealismSetting, 1);
  EXPECT_FALSE(s.HistoricalForces);
  EXPECT_EQ(s.SoundOption, 1);
  EXPECT_FALSE(s.FFRLow);
  EXPECT_EQ(s.MainFormWidth, 1000);
  EXPECT_EQ(s.MainFormHeight, 719);
  EXPECT_EQ(s.MainFormState, 0);
  EXPECT_EQ(s.WaterColor, 0xFFFF80);
  EXPECT_EQ(s.LandColor, 0x9DF7F4);
  EXPECT_EQ(s.FogColor, 0xEFEFEF);
  EXPECT_EQ(s.RainColor, 0xAFBF3E);
  // 8421504 is 0x808080, the same grey that a nation without a key gets when a file is present.
  for (TColor c : s.NationColor) EXPECT_EQ(c, 8421504);
  EXPECT_FALSE(s.ApplyToDD);
  EXPECT_TRUE(s.SubWarning && s.ObjWarning && s.MineWarning && s.PreemptWarning);
}

TEST_F(GameData, PreferencesAreReadByIniRules) {
  ProgramFolder = Fixtures + "complete/";
  LoadPreferences();
  EXPECT_TRUE(messages.Texts().empty());
  const TSettings& s = Settings;
  EXPECT_EQ(s.BreakOnHit, 3);      // section and key in another case, blanks around "="
  EXPECT_FALSE(s.BreakOnSunk);
  EXPECT_EQ(s.OpenFireMsg, 16);    // "$10"
  EXPECT_EQ(s.Autosave, 90);       // quoted, and the first of two [Settings] sections wins
  EXPECT_EQ(s.RealismSetting, 2);
  EXPECT_EQ(s.FOW, 1);             // "yes" is no number
  EXPECT_TRUE(s.Scale);            // any number but 0
  EXPECT_EQ(s.MainFormWidth, 800);
  EXPECT_EQ(s.MainFormHeight, 719);
  EXPECT_EQ(s.WaterColor, 0xFFFF00);
  EXPECT_EQ(s.LandColor, 255);
  EXPECT_EQ(s.NationColor[0], 255);         // clRed
  EXPECT_EQ(s.NationColor[1], 0x808080);    // XXX
  EXPECT_EQ(s.NationColor[2], 0xFF0000);
  EXPECT_EQ(s.NationColor[3], 255);
  EXPECT_EQ(s.NationColor[10], 0x808080);   // no key
  EXPECT_TRUE(s.ApplyToDD);
  EXPECT_FALSE(s.SubWarning);
  EXPECT_TRUE(s.ObjWarning);
}

TEST_F(GameData, BadColourEndsThePreferencesAndKeepsLaterStartValues) {
  // Keys are taken in the loader's order, not the file's. MainFormState stands last here but is
  // read before the colours and survives, while SubWarning=1 and the two valid colours come after
  // the bad one in reading order and stay at zero or false. These are the values after a reset,
  // not the defaults: a missing file would give WaterColor 0xFFFF80.
  folder.Write("Preferences", Lines({"[Settings]", "WaterColor=seablue", "LandColor=clRed", "NationColor0=clRed",
                                     "SubWarning=1", "[MainForm]", "MainFormState=2"}));
  ProgramFolder = folder.Path();
  LoadPreferences();
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error loading preferences"});
  EXPECT_EQ(Settings.MainFormState, 2);  // read before the colours
  EXPECT_EQ(Settings.AIControl, 2);
  EXPECT_EQ(Settings.WaterColor, 0);
  EXPECT_EQ(Settings.LandColor, 0);
  for (TColor c : Settings.NationColor) EXPECT_EQ(c, 0);
  EXPECT_FALSE(Settings.SubWarning || Settings.ObjWarning || Settings.MineWarning || Settings.PreemptWarning);
}

// ---------------------------------------------------------------------------------------------
// Nations

TEST_F(GameData, MissingNationsFileIsReportedWithItsPath) {
  LoadNationData(folder.Path() + "Data/");
  // The doubled slash belongs to the expected text: the folder passed in already ends in a slash
  // and the loader adds another before the file name.
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Cannot find nations file!\r" + folder.Path() + "Data//Nations.dat"});
  for (const TNation& n : Nations) EXPECT_TRUE(n.Name.empty() && n.Accuracy == 0);
}

TEST_F(GameData, NationsAreReadForTheBattleYear) {
  // Years outside the war are moved to its nearest end: 0 and 1913 read the 1914 section, 1925
  // reads 1918. The accuracy in these files is the section's year minus 1914, so 1916 gives 2.
  struct Case { int32_t year; std::string name; int32_t accuracy; };
  const Case cases[] = {{0, "N0-1914", 0}, {1913, "N0-1914", 0}, {1916, "N0-1916", 2},
                        {1918, "N0-1918", 4}, {1925, "N0-1918", 4}};
  for (const auto& c : cases) {
    CurrentYear = c.year;
    // Clears the previous year's values, so that each check sees only what this load has written.
    ResetNations();
    LoadNationData(Fixtures + "complete/Data/");
    EXPECT_EQ(Nations[0].Name, c.name) << c.year;
    EXPECT_EQ(Nations[10].Accuracy, c.accuracy) << c.year;
  }
  EXPECT_TRUE(messages.Texts().empty());
  // Still holds the values of the last case, which read the 1918 section.
  const TNation& n = Nations[7];
  EXPECT_EQ(n.Name2, "Adj7");
  EXPECT_EQ(n.FlagFileName, "f7.bmp");
  EXPECT_EQ(n.FlashFires, 7);
  EXPECT_EQ(n.DamageControl, -7);
  EXPECT_EQ(n.APShellQuality, 1);
  EXPECT_EQ(n.DudRate, 17);
  EXPECT_EQ(n.NightFighting, 2);
  EXPECT_TRUE(n.SmokeFloats);
  EXPECT_FALSE(Nations[8].SmokeFloats);
}

TEST_F(GameData, MissingYearSectionsAreReported) {
  const std::string prefix = "Problem loading nation data! Cannot find year ";
  struct Case {
    std::vector<int> sections;
    int32_t year;
    std::vector<std::string> messages;
    std::string name;  // nation 0 afterwards
  };
  // A missing war year falls back to the nearest earlier section, and failing that to 1914. With
  // only 1917 present, 1916 finds nothing earlier, then 1914 is missing as well, which makes two
  // messages and no data. A later section is not used instead. A year outside the war is first
  // moved to 1914 or 1918, so 1930 reports 1918 and does not go back to 1915.
  const Case cases[] = {
      // A year of the war without its section: the nearest earlier year is read.
      {{1914, 1915, 1917, 1918}, 1916, {prefix + "1916"}, "Year1915"},
      {{1915, 1917}, 1916, {prefix + "1916"}, "Year1915"},
      // Nothing earlier: the first year, reported too when it is missing as well.
      {{1915, 1917}, 1914, {prefix + "1914"}, ""},
      {{1917}, 1916, {prefix + "1916", prefix + "1914"}, ""},
      // Fallback years that have no section are reported rather than loading empty nations.
      {{1915, 1916, 1917, 1918}, 0, {prefix + "1914"}, ""},
      {{1914, 1915}, 1930, {prefix + "1918"}, ""},
  };
  for (const auto& c : cases) {
    folder.Write("Data/Nations.dat", NationsWithYears(c.sections));
    CurrentYear = c.year;
    ResetNations();
    messages.Clear();
    LoadNationData(folder.Path() + "Data/");
    EXPECT_EQ(messages.Texts(), c.messages) << c.year;
    EXPECT_EQ(Nations[0].Name, c.name) << c.year;
  }
}

TEST_F(GameData, NationKeysArePrefixTestsOnUntrimmedLines) {
  // A key has to match from the line's first character up to and including "=". "Nation1Name2="
  // therefore isn't "Nation1Name=", and a blank before "=" or a lower-case "n" hides the key. The
  // value is everything after that "=", so trailing blanks and a second "=" are kept.
  folder.Write("Data/Nations.dat",
               Lines({"[1914]", "Nation1Name2=Adjective", "Nation10Name=Ten", "Nation1Name=One ",
                      "Nation1Accuracy=", "Nation1SmokeFloats=yes", "Nation2Name =Blank", "Nation2SmokeFloats=1",
                      "nation3Name=lower", "Nation4Name=Four=Equal", "[1915]", "Nation5Name=Later"}));
  LoadNationData(folder.Path() + "Data/");
  EXPECT_TRUE(messages.Texts().empty());
  EXPECT_EQ(Nations[1].Name, "One ");  // neither Name2 nor Nation10Name matched
  EXPECT_EQ(Nations[1].Name2, "Adjective");
  EXPECT_EQ(Nations[10].Name, "Ten");
  EXPECT_EQ(Nations[1].Accuracy, 0);
  EXPECT_FALSE(Nations[1].SmokeFloats);
  EXPECT_EQ(Nations[2].Name, "");
  EXPECT_TRUE(Nations[2].SmokeFloats);
  EXPECT_EQ(Nations[3].Name, "");
  EXPECT_EQ(Nations[4].Name, "Four=Equal");
  EXPECT_EQ(Nations[5].Name, "");  // the scan stops at the next section
}

// ---------------------------------------------------------------------------------------------
// Key=value list reader

TEST_F(GameData, ListReaderCacheFollowsTheFileOrder) {
  // Line numbers in the cache count from 0, so "[Sec]" is 1 and "A=1" is 2. The reader remembers
  // the section's header and the last matching line, and tries the following line first, which
  // makes reading in file order quick.
  const TStringList list = ListOf({"junk", "[Sec]", "A=1", "B=2", "C=", "[Next]", "A=9", "D=4"});
  EXPECT_EQ(ReadListString(list, "Sec", "A", "d"), "1");
  EXPECT_EQ(ListCacheSection, "Sec");
  EXPECT_EQ(ListCacheSectionLine, 1);
  EXPECT_EQ(ListCacheLine, 2);
  EXPECT_EQ(ReadListInteger(list, "Sec", "B", 0), 2);  // the line after the last match
  EXPECT_EQ(ListCacheLine, 3);
  EXPECT_EQ(ReadListString(list, "Sec", "C", "empty"), "empty");
  // An empty value returns the default but still counts as a match, so the cache moves on to that
  // line.
  EXPECT_EQ(ListCacheLine, 4);
  EXPECT_EQ(ReadListString(list, "Sec", "A", "d"), "1");  // out of order: scanned again
  EXPECT_EQ(ListCacheLine, 2);
  EXPECT_EQ(ReadListString(list, "Sec", "D", "none"), "none");  // not in this section
  // A failed lookup leaves the last match where it was, here on "A=1".
  EXPECT_EQ(ListCacheLine, 2);
  EXPECT_EQ(ReadListString(list, "NEXT", "D", "d"), "4");  // header found without regard to case
  EXPECT_EQ(ListCacheSectionLine, 5);
  EXPECT_EQ(ReadListString(list, "Missing", "junk", "d"), "d");  // no such key line before the first "["
  EXPECT_EQ(ListCacheSectionLine, -1);
  EXPECT_EQ(ReadListString(list, "Missing", "A", "d"), "d");
}

// Any line that begins with "[" ends the section, closed or not; and only a whole header line
// "[" + name + "]" names one.
TEST_F(GameData, ListReaderStopsAtABracketLineWithoutItsClose) {
  const TStringList list = ListOf({"[Sec]", "A=1", "[Open", "B=2", "[Next]", "C=3"});
  EXPECT_EQ(ReadListString(list, "Sec", "A", "d"), "1");
  EXPECT_EQ(ReadListString(list, "Sec", "B", "d"), "d");  // B stands after "[Open"
  ResetListCache();
  EXPECT_EQ(ReadListString(list, "Sec", "B", "d"), "d");  // and so with the section found afresh
  EXPECT_EQ(ReadListString(list, "Open", "B", "d"), "d");  // no header "[Open]": the scan stops at "[Sec]"
  EXPECT_EQ(ListCacheSectionLine, -1);
  EXPECT_EQ(ReadListString(list, "Next", "C", "d"), "3");
}

TEST_F(GameData, ListReaderValueConversions) {
  // "$" marks a hexadecimal number, so $20 is 32. A leading blank is accepted but a trailing
  // letter is not, and -2147483649 is one below the smallest 32-bit value; both of the latter
  // return the default. For a bool, "yes" gives back the default passed in.
  const TStringList list = ListOf({"[S]", "I=$20", "J=12x", "K= 7", "L=-2147483649", "T=1", "F=0", "Y=yes",
                                   "E=", "W= 1"});
  EXPECT_EQ(ReadListInteger(list, "S", "I", -1), 32);
  EXPECT_EQ(ReadListInteger(list, "S", "J", -1), -1);
  EXPECT_EQ(ReadListInteger(list, "S", "K", -1), 7);
  EXPECT_EQ(ReadListInteger(list, "S", "L", -1), -1);  // beyond 32 bits
  EXPECT_TRUE(ReadListBool(list, "S", "T", false));
  EXPECT_FALSE(ReadListBool(list, "S", "F", true));
  EXPECT_TRUE(ReadListBool(list, "S", "Y", true));
  EXPECT_FALSE(ReadListBool(list, "S", "E", false));
  EXPECT_FALSE(ReadListBool(list, "S", "W", false));  // " 1" is not "1"
  EXPECT_EQ(ReadListString(list, "s", "i", "d"), "d");  // keys are case-sensitive
}

TEST_F(GameData, ListReaderCacheDoesNotLeakAcrossSectionsOrLists) {
  // The line after the last match lies in another section: the section is scanned instead.
  const TStringList list = ListOf({"[A]", "k1=a1", "k2=a2", "[B]", "k1=b1", "k2=b2"});
  EXPECT_EQ(ReadListString(list, "B", "k1", ""), "b1");
  EXPECT_EQ(ReadListString(list, "A", "k2", ""), "a2");
  // A second list with a section of the same name at another line.
  const TStringList other = ListOf({"x", "y", "z", "[A]", "k1=o1", "k2=o2"});
  EXPECT_EQ(ReadListString(other, "A", "k1", ""), "o1");
  EXPECT_EQ(ListCacheSectionLine, 3);
  // And back: the first list's own header is used again.
  EXPECT_EQ(ReadListString(list, "A", "k2", ""), "a2");
  EXPECT_EQ(ListCacheSectionLine, 0);
}

TEST_F(GameData, ListReaderFastPathStaysInsideTheSectionOfANewList) {
  // A list made where a freed one stood, of the same length and with the header at the same
  // line, but whose section ends sooner: the line after the last match belongs to another section.
  std::optional<TStringList> list;
  list.emplace(ListOf({"[S]", "a=1", "b=2", "c=3", "d=4"}));
  EXPECT_EQ(ReadListString(*list, "S", "c", ""), "3");
  list.reset();
  list.emplace(ListOf({"[S]", "a=9", "[T]", "x=0", "d=7"}));
  EXPECT_EQ(ReadListString(*list, "S", "d", "none"), "none");
  EXPECT_EQ(ReadListString(*list, "T", "d", "none"), "7");
}

TEST_F(GameData, ListReaderFastPathStaysInsideTheSectionOfAChangedList) {
  // The same list, changed between two lookups so that the line after the last match now stands
  // in a later section; the list keeps its length and its header line.
  const std::vector<std::string> after{"[S]", "a=1", "[T]", "c=3"};
  struct Case {
    const char* name;
    // A plain function pointer takes only lambdas without captures, which is why the wanted lines
    // are passed in as a parameter.
    void (*change)(TStringList& list, const std::vector<std::string>& after);
  };
  const Case cases[] = {
      {"put", [](TStringList& l, const std::vector<std::string>&) { l.Put(2, "[T]"); }},
      {"insert and delete",
       [](TStringList& l, const std::vector<std::string>&) {
         l.Insert(2, "[T]");
         l.Delete(3);
       }},
      {"set text", [](TStringList& l, const std::vector<std::string>& a) { l.SetText(Lines(a)); }},
      {"clear and add",
       [](TStringList& l, const std::vector<std::string>& a) {
         l.Clear();
         for (const auto& line : a) l.Add(line);
       }},
      {"assign", [](TStringList& l, const std::vector<std::string>& a) { l.Assign(ListOf(a)); }},
      {"copy", [](TStringList& l, const std::vector<std::string>& a) {
         const TStringList other = ListOf(a);
         l = other;
       }},
      {"move", [](TStringList& l, const std::vector<std::string>& a) { l = ListOf(a); }},
  };
  for (const Case& c : cases) {
    // Each way of changing the list starts from an empty cache, so a case can't pass or fail
    // because of the one before it.
    ResetListCache();
    TStringList list = ListOf({"[S]", "a=1", "b=2", "c=3"});
    EXPECT_EQ(ReadListString(list, "S", "b", ""), "2") << c.name;
    c.change(list, after);
    // If a change ended in other lines, the two lookups below would prove nothing, so the test
    // stops here.
    ASSERT_EQ(list.Lines(), after) << c.name;
    EXPECT_EQ(ReadListString(list, "S", "c", "none"), "none") << c.name;
    EXPECT_EQ(ReadListString(list, "T", "c", "none"), "3") << c.name;
  }
}

// ---------------------------------------------------------------------------------------------
// Weapon tables and basic data

TEST_F(GameData, WeaponTablesFromTheCompleteFixture) {
  ProgramFolder = Fixtures + "complete/";
  LoadWeaponTables(ProgramFolder);
  EXPECT_TRUE(messages.Texts().empty());
  EXPECT_EQ(PenetrationFactor, 7);
  EXPECT_EQ(GunRangeFactor, 12);
  EXPECT_EQ(ShipTypeLongName(TShipType::BB), "Type 0");  // header "[BASICDATA]" found for "BasicData"
  EXPECT_EQ(ShipTypeLongName(TShipType::LT), "Type 10");
  EXPECT_EQ(GunTable[12].MaxRange, 25);      // 21 x 12 div 10
  EXPECT_EQ(GunTable[11].MaxRange, 13);      // 11 x 12 div 10
  // The fixture numbers its entries: vertical values are calibre x 100 + index, horizontal ones
  // calibre x 1000 + index. 1830 is therefore calibre 18 at index 30, and a row or column shifted
  // by one shows up in the number.
  EXPECT_EQ(GunTable[2].VPen[1], 201);
  EXPECT_EQ(GunTable[18].VPen[30], 1830);
  EXPECT_EQ(GunTable[18].HPen[30], 18030);
  EXPECT_EQ(GunTable[2].HPen[1], 2001);
  EXPECT_FLOAT_EQ(GunTable[2].RateOfFire, 1.5f);
  EXPECT_EQ(GunTable[3].RateOfFire, 0.0f);   // empty field
  EXPECT_FLOAT_EQ(GunTable[18].RateOfFire, 1.8f);
  EXPECT_EQ(GunTable[18].GunRange, 19);
  for (int j = 1; j <= 9; ++j) {
    const TTorpedoType& t = TorpedoTypes[static_cast<size_t>(j)];
    EXPECT_EQ(t.Name, "T" + std::to_string(j) + " name ");
    EXPECT_EQ(t.Column3, 1000 + j);
    EXPECT_EQ(t.Range1, 4300);
    EXPECT_EQ(t.Speed1, 37 + j);
    EXPECT_EQ(t.Range2, 10100);
    EXPECT_EQ(t.Speed2, 27);
  }
  EXPECT_TRUE(TorpedoTypes[0].Name.empty());
  EXPECT_TRUE(TorpedoTypes[10].Name.empty());  // lines after the ninth are not read
  // The table is indexed by calibre, from 2 to 18. The calibres just outside it raise a range
  // error instead of reading a neighbouring entry.
  EXPECT_THROW(GunTable[1], ERangeError);
  EXPECT_THROW(GunTable[19], ERangeError);
}

TEST_F(GameData, GunRangeFactorScalesMaximumRanges) {
  UseCompleteCopy();
  // The range on file for calibre 12 is 21, scaled by factor / 10 in whole numbers: 21 x 15 = 315
  // gives 31. Factor 10 leaves it at 21, and so does any case where the factor can't be read from
  // a file that exists.
  struct Case { std::vector<std::string> basicData; int32_t range12; };
  const Case cases[] = {
      {{"[BasicData]", "GunRangeFactor=10"}, 21},
      {{"[BasicData]", "PenetrationFactor=3"}, 21},   // no key: factor 10
      {{"[BasicData]", "GunRangeFactor=abc"}, 21},
      {{"[Other]", "GunRangeFactor=20"}, 21},         // no section: the scan finds no key
      {{"[BasicData]", "GunRangeFactor=15"}, 31},
  };
  for (const auto& c : cases) {
    folder.Write("Data/BasicData.dat", Lines(c.basicData));
    LoadWeaponTables(ProgramFolder);
    EXPECT_EQ(GunTable[12].MaxRange, c.range12) << c.basicData.back();
  }
  EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(GameData, MissingBasicDataZeroesEveryMaximumRange) {
  UseCompleteCopy();
  fs::remove(folder.Path() + "Data/BasicData.dat");
  LoadWeaponTables(ProgramFolder);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Warning! Cannot find file BasicData.dat!"});
  // A missing file is not the same as a missing key: the factor becomes 0 and not 10, so 21 x 0
  // div 10 gives a range of 0. Loading still goes on, and the penetration and torpedo tables are
  // filled.
  EXPECT_EQ(GunRangeFactor, 0);
  EXPECT_EQ(GunTable[12].MaxRange, 0);
  EXPECT_EQ(GunTable[12].VPen[1], 1201);
  EXPECT_EQ(TorpedoTypes[9].Range2, 10100);
  EXPECT_EQ(ShipTypeLongName(TShipType::BB), "");
}

TEST_F(GameData, MissingWeaponFilesStopTheLoading) {
  // The flags follow the loading order VPen, HPen, Gundata, Torpedodata. A missing file ends the
  // load, leaving the earlier tables filled and the later ones empty. The torpedo message holds
  // the full path, which is known only once the folder exists, so its entry is null and the text
  // is built below.
  struct Case { const char* file; const char* message; bool vpen, hpen, gundata; };
  const Case cases[] = {
      {"VPen.dat", "Error: Cannot find file VPen.dat", false, false, false},
      {"HPen.dat", "Error: Cannot find file HPen.dat", true, false, false},
      {"Gundata.dat", "Error: Cannot find file Gundata.dat", true, true, false},
      {"Torpedodata.dat", nullptr, true, true, true},
  };
  for (const auto& c : cases) {
    TempFolder copy;
    fs::copy(Fixtures + "complete", copy.Path(), fs::copy_options::recursive);
    fs::remove(copy.Path() + "Data/" + c.file);
    ProgramFolder = copy.Path();
    // The tables are global. Without this reset, values from the previous case would make a table
    // look loaded when its file was missing.
    ResetWeaponTables();
    messages.Clear();
    LoadWeaponTables(copy.Path());
    const std::string expected =
        c.message ? c.message : "Error: Cannot find file " + copy.Path() + "/Data/Torpedodata.dat";
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{expected});
    EXPECT_EQ(GunTable[5].VPen[2] != 0, c.vpen) << c.file;
    EXPECT_EQ(GunTable[5].HPen[2] != 0, c.hpen) << c.file;
    EXPECT_EQ(GunTable[5].GunRange != 0, c.gundata) << c.file;
    EXPECT_TRUE(TorpedoTypes[1].Name.empty());
  }
}

TEST_F(GameData, ShortGunFileFillsWhatItHasAndStops) {
  ProgramFolder = Fixtures + "short_gun/";
  LoadWeaponTables(ProgramFolder);
  // The HPen file (a header only) would fail as well, so one message shows it was not read.
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error loading weapon tables!"});
  // Rows read before the failure are kept, not rolled back: calibres 2 to 11 hold their ranges and
  // the table stays zero from 12 on.
  for (int c = 2; c <= 11; ++c) EXPECT_EQ(GunTable[c].MaxRange, c) << c;
  for (int c = 12; c <= 18; ++c) EXPECT_EQ(GunTable[c].MaxRange, 0) << c;
}

TEST_F(GameData, ShortLinesRepeatTheirLastField) {
  UseCompleteCopy();
  // The line ends at field 20, with fields 4 to 20 holding 40 to 200. Entry i comes from field i +
  // 3, so entry 1 is 40 and entry 17 is 200. Entries 18 to 30 would need fields 21 to 33 and get
  // field 20 again.
  std::string line = "12\tgun\t21";
  for (int f = 4; f <= 20; ++f) line += "\t" + std::to_string(f * 10);
  std::vector<std::string> lines{"header"};
  for (int c = 2; c <= 18; ++c) lines.push_back(line);
  lines.back() += "\t";  // a trailing tab changes nothing
  folder.Write("Data/VPen.dat", Lines(lines));
  LoadWeaponTables(ProgramFolder);
  EXPECT_TRUE(messages.Texts().empty());
  // Calibre 2 has the plain line and calibre 18 the one with the trailing tab, so both forms are
  // compared.
  for (int c : {2, 18}) {
    for (int i = 1; i <= 17; ++i) EXPECT_EQ(GunTable[c].VPen[static_cast<size_t>(i)], (i + 3) * 10);
    for (int i = 18; i <= 30; ++i) EXPECT_EQ(GunTable[c].VPen[static_cast<size_t>(i)], 200);
  }
}

TEST(GameDataTexts, GetTabField) {
  // Fields count from 1, and a number past the end returns the last field. An empty field between
  // two tabs is kept, but a tab at the very end opens no new one: field 3 of "a\tb\t" is "b".
  // Blanks around a field are not trimmed.
  struct Case { const char* line; int n; const char* expected; };
  const Case cases[] = {
      {"a\tb\tc", 1, "a"}, {"a\tb\tc", 2, "b"}, {"a\tb\tc", 3, "c"}, {"a\tb\tc", 5, "c"},
      {"a\t\tc", 2, ""},   {"a\t\tc", 3, "c"},  {"a\tb\t", 3, "b"},  {"a\tb\t", 2, "b"},
      {"", 1, ""},         {"", 4, ""},         {"\t", 2, ""},       {"solo", 9, "solo"},
      {" x \t y ", 2, " y "},
  };
  for (const auto& c : cases) EXPECT_EQ(GetTabField(c.line, c.n), c.expected) << c.line << " / " << c.n;
}

// A type code is a type of its own: no number, and no armour thickness such as the belt B of a
// ship, compares with it or passes for it.
static_assert(!std::equality_comparable_with<TShipType, float>);
static_assert(!std::equality_comparable_with<TShipType, int>);
// With no implicit conversion either way, the tests below have to cast between codes and types
// explicitly.
static_assert(!std::convertible_to<int, TShipType> && !std::convertible_to<TShipType, int>);

TEST(GameDataTexts, ShipTypesFireControlAndHalves) {
  ScopedMessageRecorder messages;
  // The order is that of the type codes, since the index is cast straight to a type: "B" is code
  // 2, after "BC".
  const char* texts[] = {"BB", "BC", "B", "CA", "CL", "AMC", "DD", "MS", "TR", "AV", "LT"};
  for (int code = 0; code <= MaxShipType; ++code) {
    EXPECT_EQ(ShipTypeFromText(texts[code]), static_cast<TShipType>(code));
    EXPECT_EQ(ShipTypeText(static_cast<TShipType>(code)), texts[code]);
  }
  EXPECT_TRUE(messages.Texts().empty());
  // The match is case-sensitive. Text that matches nothing falls back to BB with a warning, so the
  // returned type alone can't tell an illegal text from a real "BB".
  EXPECT_EQ(ShipTypeFromText("bb"), TShipType::BB);
  EXPECT_EQ(ShipTypeFromText("XX"), TShipType::BB);
  EXPECT_EQ(ShipTypeText(static_cast<TShipType>(11)), "XX");
  EXPECT_EQ(ShipTypeText(static_cast<TShipType>(255)), "XX");
  // The parentheses around the vector are needed because the preprocessor would take the commas
  // inside the braces as separators between macro arguments.
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Warning! Illegal ship type in ship file: bb",
                                                        "Warning! Illegal ship type in ship file: XX",
                                                        "Debug Warning, illegal ship type! 11",
                                                        "Debug Warning, illegal ship type! 255"}));
  EXPECT_EQ(ShipTypeLongName(static_cast<TShipType>(11)), "");

  const char* names[] = {"Local only", "Central rangefinder", "Central firing", "Director", "Improved director"};
  for (int level = 0; level <= 4; ++level) EXPECT_EQ(GetFireControlName(level), names[level]);
  EXPECT_EQ(GetFireControlName(-1), "Unknown -1");
  EXPECT_EQ(GetFireControlName(5), "Unknown 5");

  struct Half { float x; const char* text; };
  // "\xBD" is the one-byte half sign of the Latin-1 code page. Numbers are cut towards zero, so
  // 12.75 gives "12". A fraction of exactly one half adds the sign for positive numbers only: 5.5
  // gives it, -2.5 is just "-2" and -0.5 is "0".
  const Half halves[] = {{5.5f, "5\xBD"}, {5.0f, "5"}, {5.25f, "5"}, {-2.5f, "-2"},
                         {0.5f, "0\xBD"}, {0.0f, "0"}, {12.75f, "12"}, {-0.5f, "0"}};
  for (const auto& h : halves) EXPECT_EQ(FormatHalf(h.x), h.text) << h.x;
}

TEST(GameDataEnvironment, StartValuesAndReset) {
  auto expectStart = [] {
    EXPECT_EQ(CurrentYear, 0);
    EXPECT_EQ(SeaState, 0);
    EXPECT_EQ(Weather, 0);
    EXPECT_EQ(PlayerSide, 0);
    EXPECT_EQ(BattleDateTime, 0.0);
    for (const TSide& s : Sides) EXPECT_TRUE(s.Accuracy == 0 && s.NationName.empty());
    EXPECT_EQ(DaySightingRange + NightSightingRange + DuskSightingRange, 0);
    EXPECT_EQ(LightReferencePoint, TMapPoint{});
    EXPECT_EQ(DivisionList, nullptr);
  };
  // Run before anything is set here, this also depends on earlier tests in the same process having
  // put the state back.
  expectStart();
  std::vector<TDivision*> divisions;
  CurrentYear = 1916;
  SeaState = 4;
  Weather = 6;
  PlayerSide = 1;
  BattleDateTime = 6000.5;
  Sides[1] = {3, "Dutch"};
  DaySightingRange = NightSightingRange = DuskSightingRange = 9000;
  LightReferencePoint = {1, 2, 3};
  // The global now points at a local vector, so it has to be cleared before this test returns or
  // it would be left dangling.
  DivisionList = &divisions;
  ResetBattleEnvironment();
  expectStart();
}

// ---------------------------------------------------------------------------------------------
// The files shipped in the program folder

TEST_F(GameData, ShippedFilesLoadWithoutMessages) {
  ProgramFolder = SD_PROGRAM_DIR;
  LoadPreferences();
  LoadNationData(ProgramFolder + "Data/");
  LoadWeaponTables(ProgramFolder);
  EXPECT_TRUE(messages.Texts().empty());

  // Equal sizes mean that no two nations share a colour. Grey is what a nation without a key gets,
  // so its absence shows that each has a colour of its own.
  std::set<TColor> colours(Settings.NationColor.begin(), Settings.NationColor.end());
  EXPECT_EQ(colours.size(), Settings.NationColor.size());
  EXPECT_EQ(colours.count(0x808080), 0u);

  std::set<std::string> names;
  for (const TNation& n : Nations) {
    names.insert(n.Name);
    EXPECT_FALSE(n.Name2.empty());
    EXPECT_TRUE(FileExists(ProgramFolder + "Flags/" + n.FlagFileName)) << n.FlagFileName;
  }
  EXPECT_EQ(names.size(), Nations.size());

  // Factor 10 leaves the ranges as they stand in the file, so the checks below compare file values
  // directly.
  EXPECT_EQ(GunRangeFactor, 10);
  for (int n = 0; n <= MaxShipType; ++n) EXPECT_FALSE(ShipTypeLongName(static_cast<TShipType>(n)).empty());
  for (int c = TGunTable::FirstCalibre; c <= TGunTable::LastCalibre; ++c) {
    const TGunData& g = GunTable[c];
    EXPECT_GT(g.MaxRange, 0) << c;
    EXPECT_GT(g.GunRange, 0) << c;
    EXPECT_LE(g.GunRange, g.MaxRange) << c;
    EXPECT_GT(g.RateOfFire, 0.0f) << c;
    EXPECT_GT(g.VPen[1], 0) << c;
    // Up to the 15-inch, each class pierces at least as much as the one below; the low-velocity
    // 18-inch does not outdo the 16- and 17-inch at short range.
    if (c > 2 && c <= 15) {
      EXPECT_GE(g.VPen[1], GunTable[c - 1].VPen[1]) << c;
    }
    // Penetration may stay level but must not rise from one range step to the next.
    for (int i = 2; i <= 30; ++i) EXPECT_LE(g.VPen[static_cast<size_t>(i)], g.VPen[static_cast<size_t>(i - 1)]) << c;
  }
  // Collects the first letter of each torpedo name. Nine different letters are expected, so a name
  // can be recognised by its first letter.
  std::set<char> letters;
  for (int j = 1; j <= 9; ++j) {
    const TTorpedoType& t = TorpedoTypes[static_cast<size_t>(j)];
    ASSERT_FALSE(t.Name.empty());
    letters.insert(t.Name[0]);
    // The first setting is the fast one over a short distance, the second the slow one over a
    // longer distance.
    EXPECT_GT(t.Speed1, t.Speed2) << t.Name;
    EXPECT_LT(t.Range1, t.Range2) << t.Name;
  }
  EXPECT_EQ(letters.size(), 9u);
}

TEST_F(GameData, ShippedNationsHaveEveryYearOfTheWar) {
  ProgramFolder = SD_PROGRAM_DIR;
  std::vector<std::string> britishFlashFires;
  for (int32_t year = 1914; year <= 1918; ++year) {
    CurrentYear = year;
    LoadNationData(ProgramFolder + "Data/");
    // If the same section were read whatever the year, all five entries would be equal. The first
    // and last must differ, which shows that the year has an effect.
    britishFlashFires.push_back(std::to_string(Nations[0].FlashFires));
    for (const TNation& n : Nations) EXPECT_FALSE(n.Name.empty()) << year;
  }
  EXPECT_TRUE(messages.Texts().empty());
  EXPECT_NE(britishFlashFires.front(), britishFlashFires.back());
}

TEST(GameDataShipped, TextFilesEndEveryLineWithCrLf) {
  const std::string dir = SD_PROGRAM_DIR;
  for (const char* name : {"Preferences", "Data/Nations.dat", "Data/BasicData.dat", "Data/VPen.dat", "Data/HPen.dat",
                           "Data/Gundata.dat", "Data/Torpedodata.dat"}) {
    const std::string bytes = ReadFileBytes(dir + name);
    ASSERT_GE(bytes.size(), 2u) << name;
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << name;
    // Both directions are checked: a line feed needs a carriage return before it, and a carriage
    // return needs a line feed after it. The index tests come first so that nothing is read beyond
    // either end.
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') {
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << name << " at " << i;
      }
      if (bytes[i] == '\r') {
        ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << name << " at " << i;
      }
    }
  }
}

TEST(GameDataShipped, FlagsAreUncompressedTwentyFourBitBitmaps) {
  const std::string dir = std::string(SD_PROGRAM_DIR) + "Flags/";
  int count = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".bmp") continue;
    ++count;
    const std::string b = ReadFileBytes(entry.path().string());
    // The header fields are read at fixed offsets below 54, so a shorter file has to stop the test
    // here.
    ASSERT_GE(b.size(), 54u);
    // Builds a little-endian number byte by byte. The cast to unsigned char matters where char is
    // signed: a byte of 0xFF would otherwise widen to 0xFFFFFFFF and overwrite the higher bytes.
    auto u32 = [&](size_t at) {
      return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
             static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
             static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
             static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
    };
    EXPECT_EQ(b.substr(0, 2), "BM");
    EXPECT_EQ(u32(2), b.size());
    EXPECT_EQ(b[28], 24);  // bits per pixel
    EXPECT_EQ(u32(30), 0u);  // no compression
    const uint32_t width = u32(18), height = u32(22);
    // 54 bytes are the two headers, 14 + 40. Each row is padded to a multiple of four bytes: a
    // width of 10 needs 30 bytes, and (30 + 3) / 4 * 4 gives 32.
    EXPECT_EQ(54 + height * ((width * 3 + 3) / 4 * 4), b.size()) << entry.path();
  }
  // Nations count from 0, so one flag for each makes MaxNation + 1 files; a stray bitmap in the
  // folder fails the test too.
  EXPECT_EQ(count, MaxNation + 1);
}
