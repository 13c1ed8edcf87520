// Every field of every game data reader, each from a file whose keys all hold values of their own:
// the battle model's reader of design files, Preferences, Nations.dat, the basic data and the
// weapon tables. A reader that takes a field from another key's line, or another section, reads
// a wrong value here.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/BasicData.h"
#include "battle/BattleEnvironment.h"
#include "battle/FightShip.h"
#include "battle/GameDataTestSupport.h"
#include "battle/Nations.h"
#include "battle/Preferences.h"
#include "battle/WeaponTables.h"
#include "globe/MapObjects.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "support/DistinctDesignFile.h"
#include "support/TempFolder.h"

namespace {

using namespace distinct_design;

// Turns the type text of a design file into its enum value by an exact match on the table. Text
// outside the table records a test failure and still returns BB, so the calling check runs on and
// may report a second mismatch.
TShipType TypeCode(const std::string& text) {
  // Written out here rather than taken from the code under test.
  const std::pair<const char*, TShipType> codes[] = {{"BB", TShipType::BB}, {"BC", TShipType::BC},
                                                     {"B", TShipType::B},   {"CA", TShipType::CA},
                                                     {"CL", TShipType::CL}, {"AMC", TShipType::AMC},
                                                     {"DD", TShipType::DD}};
  for (const auto& [t, code] : codes)
    if (text == t) return code;
  ADD_FAILURE() << text;
  return TShipType::BB;
}

// GoogleTest builds a new fixture for each test, so the message log and the temporary folder start
// fresh per test. Within one test they persist, which is why the loops clear the log before each
// load.
class BattleReaderFields : public testing::Test {
 protected:
  ScopedMessageRecorder messages;
  TGlobeObjectSource source;
  TempFolder folder;
};

TEST_F(BattleReaderFields, EveryKeyReachesItsOwnField) {
  // Yes/no keys can't differ from one another in a single file, so several variants are loaded.
  // The variant number goes into the file name as well, so the expected class name changes with
  // each pass.
  for (int v = 0; v < Variants; ++v) {
    SCOPED_TRACE(v);
    const Values d = MakeValues(v);
    const std::string name = "Distinct " + std::to_string(v);
    folder.Write(name + ".sdf", FileText(d, false));
    TFightingShip ship(source);
    messages.Clear();
    // An assertion that ends the test, because the field checks below mean nothing on a ship that
    // failed to load.
    ASSERT_TRUE(ship.LoadFromDesignFile(folder.Path() + name + ".sdf"));
    // The streamed text is evaluated only when the check fails, that is when the log has an entry,
    // so front() is not called on an empty list.
    EXPECT_TRUE(messages.Log.empty()) << messages.Texts().front();

    EXPECT_EQ(ship.ShipClassName, name);
    EXPECT_EQ(ship.ShipType, TypeCode(d.shipType));
    EXPECT_EQ(ship.Displacement, d.displacement);
    EXPECT_EQ(ship.Dynamos, d.dynamos);
    EXPECT_EQ(ship.FireControl, d.fireControl);
    EXPECT_EQ(ship.EnemyClassName, d.enemyClass);
    EXPECT_EQ(ship.MisidentifiedClassName, d.misidentifiedClass);
    EXPECT_EQ(ship.PictureName, d.pictureName);
    EXPECT_EQ(ship.Nation, d.nation);
    EXPECT_EQ(ship.MineCapacity, d.mines);
    EXPECT_EQ(ship.ObsoleteDate, d.obsolete);
    EXPECT_EQ(ship.FuelType, d.Is(FuelType) ? 1 : 0);
    EXPECT_EQ(ship.HSC, d.Is(HSC));
    EXPECT_EQ(ship.TPS, d.tps);
    // Structure has no value of its own in the expectations: it is derived as half the
    // displacement, and a newly loaded ship has its full structure left.
    EXPECT_EQ(ship.Structure, d.displacement / 2);
    EXPECT_EQ(ship.StructureLeft, d.displacement / 2);
    // Compares two fields of the same ship, so this shows that flotation starts undamaged but not
    // what its figure is.
    EXPECT_EQ(ship.FlotationLeft, ship.Flotation);
    EXPECT_EQ(ship.LowFreeboard, d.Is(Freeboard));
    EXPECT_EQ(ship.Speed, d.speed);
    // The order here must match ArmorKeys and d.armor, since one index serves all three. Swapping
    // two entries would compare the wrong pairs and label them wrongly.
    const float armor[] = {ship.B, ship.BE, ship.D, ship.DE, ship.CT, ship.T, ship.TT, ship.SEC};
    // The reader stores half the figure in the file with the fraction dropped: the Armor case
    // further down has 99 giving 49.0, not 49.5.
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(armor[i], static_cast<float>(d.armor[static_cast<size_t>(i)] / 2)) << ArmorKeys[i];
    // Index 1 is the main battery, 2 the secondary and 3 the tertiary. GunQuality below uses the
    // same numbering.
    EXPECT_EQ(ship.Calibre[1], d.mainCal);
    EXPECT_EQ(ship.Calibre[2], d.secCal);
    EXPECT_EQ(ship.Calibre[3], d.terCal);
    EXPECT_EQ(ship.TorpedoCalibre, d.torpedoCalibre);
    EXPECT_EQ(ship.TorpedoDesignation, d.designation);
    EXPECT_EQ(ship.GunQuality[1], d.mq);
    EXPECT_EQ(ship.GunQuality[2], d.sq);
    EXPECT_EQ(ship.GunQuality[3], d.tq);
    // The ship counts funnels from 1 and the expected values from 0, so f = 0 checks Funnels[1]
    // against funnelPos[0] and flag Oval1. The cast needs the four Oval flags to be consecutive in
    // the enum.
    for (int f = 0; f < 4; ++f) {
      EXPECT_EQ(ship.Funnels[static_cast<size_t>(f + 1)].Pos, d.funnelPos[static_cast<size_t>(f)]) << f;
      EXPECT_EQ(ship.Funnels[static_cast<size_t>(f + 1)].Oval, d.Is(static_cast<Flag>(Oval1 + f))) << f;
    }
    // Four outlines of 21 points each, with the angle first and the distance second in the
    // expected pair. As with the funnels, the IsLine flags must follow one another from IsLine0.
    for (size_t k = 0; k < 4; ++k) {
      for (size_t p = 0; p < 21; ++p) {
        EXPECT_EQ(ship.Superstructure[k][p].Angle, d.outline[k][p].first) << k << " " << p;
        EXPECT_EQ(ship.Superstructure[k][p].Distance, d.outline[k][p].second) << k << " " << p;
      }
      EXPECT_EQ(ship.IsLine[k], d.Is(static_cast<Flag>(IsLine0 + static_cast<int>(k)))) << k;
    }
    EXPECT_EQ(ship.ShowSec, d.Is(ShowSec));
    EXPECT_EQ(ship.SecNo, d.secNo);
    EXPECT_EQ(ship.TerNo, d.terNo);
    EXPECT_EQ(ship.TerTF, d.terTF);
    EXPECT_EQ(ship.SecTF, d.secTF);
    // The file gives one total for both sides. Half goes to port and half to starboard, and the
    // guns left start equal to the guns fitted; the tertiary battery follows the same rule.
    EXPECT_EQ(ship.SecGunsPort, d.secNo / 2);
    EXPECT_EQ(ship.SecGunsStbd, d.secNo / 2);
    EXPECT_EQ(ship.SecGunsPortLeft, d.secNo / 2);
    EXPECT_EQ(ship.SecGunsStbdLeft, d.secNo / 2);
    EXPECT_EQ(ship.TerGunsPort, d.terNo / 2);
    EXPECT_EQ(ship.TerGunsStbd, d.terNo / 2);
    EXPECT_EQ(ship.TerGunsPortLeft, d.terNo / 2);
    EXPECT_EQ(ship.TerGunsStbdLeft, d.terNo / 2);
    EXPECT_EQ(ship.CDF, d.Is(CDF));
    // Turret sections 0 to 25, mount sections 0 to 15.
    ASSERT_EQ(ship.Turrets.size(), 4u);
    // Turrets are compared by position in the list, so the loader must keep them in the order of
    // the expected values. The size check above keeps the indexing within bounds.
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(ship.Turrets[i]->Guns, d.turrets[i].count) << i;
      EXPECT_EQ(ship.Turrets[i]->Pos, d.turrets[i].pos) << i;
    }
    ASSERT_EQ(ship.TorpedoMounts.size(), 2u);
    const int reloads[] = {2, 0};  // G is a submerged position, K is not
    for (size_t i = 0; i < 2; ++i) {
      // The list holds mounts through a more general pointer; this gives the battle type or null,
      // and the null check must come before the fields are read.
      const auto* m = AsFightingTorpedoMount(ship.TorpedoMounts[i].get());
      ASSERT_NE(m, nullptr);
      EXPECT_EQ(m->Pos, d.mounts[i].pos) << i;
      EXPECT_EQ(m->TubesFitted, d.mounts[i].count) << i;
      // Loading a design leaves the tubes full: the one count from the file sets both the fitted
      // and the loaded number.
      EXPECT_EQ(m->TubesLoaded, d.mounts[i].count) << i;
      EXPECT_EQ(m->Reloads, reloads[i]) << i;
    }
    // Keys of the designer's only.
    EXPECT_EQ(ship.RangeIndex, 0);
    EXPECT_FALSE(ship.NarrowBelt);
    EXPECT_FALSE(ship.Cramped);
  }
}

// A file with only a valid nation: every other key takes this reader's own default.
TEST_F(BattleReaderFields, EachMissingKeyGivesItsDefault) {
  // The ship type and the three calibres are given here too, so this test says nothing about their
  // defaults.
  folder.Write("Bare.sdf", "[Data]\r\nNation=5\r\nShipType=CA\r\n[Guns]\r\nMain=9\r\nSecondary=5\r\nTertiary=4\r\n");
  TFightingShip ship(source);
  ASSERT_TRUE(ship.LoadFromDesignFile(folder.Path() + "Bare.sdf"));
  EXPECT_TRUE(messages.Log.empty()) << messages.Texts().front();
  EXPECT_EQ(ship.Displacement, 10000);
  EXPECT_EQ(ship.Dynamos, 1);
  EXPECT_EQ(ship.FireControl, 0);
  // Both names fall back to the class's own name, which comes from the file name without its
  // extension.
  EXPECT_EQ(ship.EnemyClassName, "Bare");
  EXPECT_EQ(ship.MisidentifiedClassName, "Bare");
  EXPECT_EQ(ship.PictureName, "");
  EXPECT_EQ(ship.MineCapacity, 0);
  EXPECT_EQ(ship.ObsoleteDate, 10000);
  EXPECT_EQ(ship.FuelType, 0);
  EXPECT_FALSE(ship.HSC);
  EXPECT_EQ(ship.TPS, 0);
  // A missing Freeboard key counts as low, although a written 0 does not (see the hand-edited
  // cases below). The default is therefore not the same as zero.
  EXPECT_TRUE(ship.LowFreeboard);
  EXPECT_EQ(ship.Speed, 18);
  for (float a : {ship.B, ship.BE, ship.D, ship.DE, ship.CT, ship.T, ship.TT, ship.SEC}) EXPECT_EQ(a, 0.0f);
  EXPECT_EQ(ship.TorpedoCalibre, 0);
  EXPECT_EQ(ship.TorpedoDesignation, "X");
  for (int b = 1; b <= 3; ++b) EXPECT_EQ(ship.GunQuality[static_cast<size_t>(b)], 0) << b;
  for (int f = 1; f <= 4; ++f) {
    EXPECT_EQ(ship.Funnels[static_cast<size_t>(f)].Pos, 0) << f;
    EXPECT_FALSE(ship.Funnels[static_cast<size_t>(f)].Oval) << f;
  }
  for (size_t k = 0; k < 4; ++k) {
    for (const TOutlinePoint& p : ship.Superstructure[k]) {
      EXPECT_EQ(p.Angle, 0);
      EXPECT_EQ(p.Distance, 0);
    }
    EXPECT_FALSE(ship.IsLine[k]) << k;
  }
  EXPECT_FALSE(ship.ShowSec);
  EXPECT_EQ(ship.SecNo, 0);
  EXPECT_EQ(ship.TerNo, 0);
  EXPECT_EQ(ship.TerTF, 0);
  EXPECT_EQ(ship.SecTF, 0);
  EXPECT_FALSE(ship.CDF);
  EXPECT_TRUE(ship.Turrets.empty());
  EXPECT_TRUE(ship.TorpedoMounts.empty());
}

// Values the designer's lists cannot hold, edited into the file by hand: the battle reader takes
// them as they stand, except that only a freeboard of exactly 1 is low and a fuel type must fit
// its byte.
TEST_F(BattleReaderFields, HandEditedListIndexesAreTakenAsTheyStand) {
  // Each row puts one key into an otherwise plain file and gives a predicate for the loaded ship.
  // BeltCoverage, Range and Accomodation leave their fields at the default whatever the value,
  // since the battle reader does not use them.
  const struct {
    const char* section;
    const char* key;
    const char* value;
    std::function<bool(const TFightingShip&)> holds;
  } cases[] = {
      {"Data", "Freeboard", "2", [](const TFightingShip& s) { return !s.LowFreeboard; }},
      {"Data", "Freeboard", "-1", [](const TFightingShip& s) { return !s.LowFreeboard; }},
      {"Data", "Freeboard", "0", [](const TFightingShip& s) { return !s.LowFreeboard; }},
      {"Data", "Fire control", "7", [](const TFightingShip& s) { return s.FireControl == 7; }},
      {"Data", "Fire control", "-1", [](const TFightingShip& s) { return s.FireControl == -1; }},
      {"Data", "Torpedo defense", "9", [](const TFightingShip& s) { return s.TPS == 9; }},
      {"Data", "Fuel type", "255", [](const TFightingShip& s) { return s.FuelType == 255; }},
      {"Data", "Fuel type", "256", [](const TFightingShip& s) { return s.FuelType == 0; }},
      {"Data", "Fuel type", "-1", [](const TFightingShip& s) { return s.FuelType == 0; }},
      {"Data", "BeltCoverage", "2", [](const TFightingShip& s) { return !s.NarrowBelt; }},
      {"Data", "Range", "9", [](const TFightingShip& s) { return s.RangeIndex == 0; }},
      {"Data", "Accomodation", "5", [](const TFightingShip& s) { return !s.Cramped; }},
      {"Guns", "SecTF", "9", [](const TFightingShip& s) { return s.SecTF == 9; }},
      {"Guns", "TerTF", "-3", [](const TFightingShip& s) { return s.TerTF == -3; }},
      {"Armor", "B", "99", [](const TFightingShip& s) { return s.B == 49.0f; }},
  };
  // The predicates yield a bare true or false, so a failure would not show which row it came from
  // without this trace of key and value.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    // One section of each name: the first of two would hide the second.
    const std::string section = c.section;
    // The tested key comes first, straight after its header. What is appended next without a
    // header of its own therefore falls into the same section.
    std::string text = "[" + section + "]\r\n" + c.key + "=" + c.value + "\r\n";
    const std::string data = "Nation=2\r\nShipType=CA\r\n", guns = "Main=9\r\nSecondary=5\r\nTertiary=4\r\n";
    // For a Data row the nation and type lines join the open [Data] section and [Guns] follows. A
    // Guns row does the reverse, and an Armor row needs both headers added.
    if (section == "Data") text += data + "[Guns]\r\n" + guns;
    if (section == "Guns") text += guns + "[Data]\r\n" + data;
    if (section == "Armor") text += "[Data]\r\n" + data + "[Guns]\r\n" + guns;
    // The same file name is used for each row, so the load must read the file as it now stands on
    // disk.
    folder.Write("Edited.sdf", text);
    TFightingShip ship(source);
    messages.Clear();
    ASSERT_TRUE(ship.LoadFromDesignFile(folder.Path() + "Edited.sdf"));
    EXPECT_TRUE(messages.Log.empty()) << messages.Texts().front();
    EXPECT_TRUE(c.holds(ship));
  }
}

// Each torpedo position: the submerged ones (A, F, G, L, M, Y) carry two reloads.
TEST_F(BattleReaderFields, EachSubmergedPositionCarriesTwoReloads) {
  // Sixteen letters, which fill the mount sections 0 to 15 exactly. The second string is the
  // expected submerged set, written out here independently of IsSubmerged.
  const std::string letters = "ABFGHIJKLMPQRUVY", submerged = "AFGLMY";
  std::string text = "[Data]\r\nNation=2\r\n[Guns]\r\nMain=9\r\nSecondary=5\r\nTertiary=4\r\n";
  // The letter's index is also its section number: A goes to TorpedoMount0 and Y to
  // TorpedoMount15. The checks below rely on the loader keeping that order.
  for (size_t n = 0; n < letters.size(); ++n)
    text += "[TorpedoMount" + std::to_string(n) + "]\r\nTubes=1\r\nPos=" + letters[n] + "\r\n";
  folder.Write("Tubes.sdf", text);
  TFightingShip ship(source);
  ASSERT_TRUE(ship.LoadFromDesignFile(folder.Path() + "Tubes.sdf"));
  ASSERT_EQ(ship.TorpedoMounts.size(), letters.size());
  for (size_t n = 0; n < letters.size(); ++n) {
    const auto* m = AsFightingTorpedoMount(ship.TorpedoMounts[n].get());
    ASSERT_NE(m, nullptr);
    const bool sub = submerged.find(letters[n]) != std::string::npos;
    EXPECT_EQ(m->Reloads, sub ? 2 : 0) << letters[n];
    EXPECT_EQ(m->IsSubmerged(), sub) << letters[n];
  }
}

// ---------------------------------------------------------------------------------------------
// Preferences, Nations.dat, BasicData.dat and the weapon files.

class GameDataFields : public testing::Test {
 protected:
  // The readers work on globals, so the old program folder is saved and the game data reset before
  // the folder is pointed at the temporary one.
  void SetUp() override {
    saved_ = ProgramFolder;
    ResetGameData();
    ProgramFolder = folder.Path();
  }
  // Runs before the fixture's members are destroyed, so ProgramFolder no longer names the
  // temporary folder when that goes. The second reset keeps these test values out of later tests.
  void TearDown() override {
    ProgramFolder = saved_;
    ResetGameData();
  }
  TempFolder folder;
  ScopedMessageRecorder messages;

 private:
  std::string saved_;
};

// The Preferences keys. Over five variants each yes/no key has a pattern of its own (the patterns
// 1 to 20) and so differs at least once from every other one and from its default; each number
// and colour differs from every other one.
struct PreferenceKey {
  const char* section;
  const char* key;
  // Decides how a value is made, how it is written to the file and how the field read back is
  // compared.
  enum Kind { Flag, Number, Colour } kind;
};
// The order is a contract with the list of fields in the test below, which is matched by index. A
// new key must be put at the same place in both, and it shifts the values of the keys after it.
const PreferenceKey kPreferenceKeys[] = {
    {"Break", "BreakOnSubsighting", PreferenceKey::Flag},  {"Break", "BreakOnHit", PreferenceKey::Number},
    {"Break", "BreakOnId", PreferenceKey::Number},          {"Break", "BreakOnSighting", PreferenceKey::Number},
    {"Settings", "OpenFireMsg", PreferenceKey::Number},     {"Break", "BreakOnTorpedoHit", PreferenceKey::Flag},
    {"Break", "BreakOnNewSighting", PreferenceKey::Flag},   {"Break", "BreakOnSinking", PreferenceKey::Flag},
    {"Break", "BreakOnSunk", PreferenceKey::Flag},          {"Settings", "FloatWarning", PreferenceKey::Number},
    {"Settings", "FOW", PreferenceKey::Number},             {"Settings", "AIControl", PreferenceKey::Number},
    {"Settings", "CourseIndicator", PreferenceKey::Flag},   {"Settings", "Scale", PreferenceKey::Flag},
    {"Settings", "DamageMeter", PreferenceKey::Flag},       {"Settings", "ShipFlags", PreferenceKey::Flag},
    {"Settings", "Compass", PreferenceKey::Flag},           {"Settings", "BaseFlags", PreferenceKey::Flag},
    {"Settings", "LOScalc", PreferenceKey::Flag},           {"Settings", "CourseClick", PreferenceKey::Flag},
    {"Settings", "Autosave", PreferenceKey::Number},        {"Settings", "RealismSetting", PreferenceKey::Number},
    {"Settings", "HistoricalForces", PreferenceKey::Flag},  {"Settings", "SoundOption", PreferenceKey::Number},
    {"Settings", "FFRLow", PreferenceKey::Flag},            {"MainForm", "MainFormWidth", PreferenceKey::Number},
    {"MainForm", "MainFormHeight", PreferenceKey::Number},  {"MainForm", "MainFormState", PreferenceKey::Number},
    {"Settings", "WaterColor", PreferenceKey::Colour},      {"Settings", "LandColor", PreferenceKey::Colour},
    {"Settings", "FogColor", PreferenceKey::Colour},        {"Settings", "RainColor", PreferenceKey::Colour},
    {"Settings", "NationColor0", PreferenceKey::Colour},    {"Settings", "NationColor1", PreferenceKey::Colour},
    {"Settings", "NationColor2", PreferenceKey::Colour},    {"Settings", "NationColor3", PreferenceKey::Colour},
    {"Settings", "NationColor4", PreferenceKey::Colour},    {"Settings", "NationColor5", PreferenceKey::Colour},
    {"Settings", "NationColor6", PreferenceKey::Colour},    {"Settings", "NationColor7", PreferenceKey::Colour},
    {"Settings", "NationColor8", PreferenceKey::Colour},    {"Settings", "NationColor9", PreferenceKey::Colour},
    {"Settings", "NationColor10", PreferenceKey::Colour},   {"Settings", "ApplyToDD", PreferenceKey::Flag},
    {"Settings", "SubWarning", PreferenceKey::Flag},        {"Settings", "ObjWarning", PreferenceKey::Flag},
    {"Settings", "MineWarning", PreferenceKey::Flag},       {"Settings", "PreemptWarning", PreferenceKey::Flag},
};

// The value of key i in variant v: for a flag 0 or a number that is not 1 (any number but 0 is
// true), for a number 100 + 10 i + v, for a colour the number 0x010203 x (i + 1) + v.
int PreferenceValue(size_t i, int v, int flagIndex) {
  // Flag index 2 has pattern 3, binary 00011, so it is 9 in variants 0 and 1 and 0 in variants 2
  // to 4. The number key at index 1 gives 110 to 114; the step of 10 keeps neighbours apart while
  // v stays below 10.
  switch (kPreferenceKeys[i].kind) {
    case PreferenceKey::Flag: return (((flagIndex + 1) >> v) & 1) != 0 ? 7 + flagIndex : 0;
    case PreferenceKey::Number: return 100 + 10 * static_cast<int>(i) + v;
    case PreferenceKey::Colour: return 0x010203 * static_cast<int>(i + 1) + v;
  }
  return 0;
}

TEST_F(GameDataFields, EveryPreferenceComesFromItsOwnKey) {
  for (int v = 0; v < Variants; ++v) {
    SCOPED_TRACE(v);
    // The keys in a shuffled order of sections, so the reader must look each one up by name.
    std::string text;
    std::vector<int> values(std::size(kPreferenceKeys));
    // The whole table is walked once per section and only the keys of that section are written.
    // The values come out the same on each walk, because the flag count starts again at 0.
    for (const char* section : {"MainForm", "Settings", "Break"}) {
      text += std::string("[") + section + "]\r\n";
      int flag = 0;
      for (size_t i = 0; i < std::size(kPreferenceKeys); ++i) {
        const PreferenceKey& k = kPreferenceKeys[i];
        values[i] = PreferenceValue(i, v, flag);
        // Must come before the section test. Counting only the flags of the current section would
        // give flags in different sections the same index, and so the same pattern.
        if (k.kind == PreferenceKey::Flag) ++flag;
        if (std::string(k.section) != section) continue;
        if (k.kind == PreferenceKey::Colour) {
          char hex[16];
          // Colours are written as a dollar sign and eight hex digits. WaterColor, at index 28, is
          // 0x010203 x 29 in variant 0 and so is written as $001D3A57.
          std::snprintf(hex, sizeof hex, "$%08X", static_cast<unsigned>(values[i]));
          text += std::string(k.key) + "=" + hex + "\r\n";
        } else {
          text += std::string(k.key) + "=" + std::to_string(values[i]) + "\r\n";
        }
      }
    }
    folder.Write("Preferences", text);
    // Clears the fields of the previous variant, so that a key the reader missed can't pass on a
    // value left over from before.
    ResetSettings();
    LoadPreferences();
    EXPECT_TRUE(messages.Log.empty());
    const TSettings& s = Settings;
    // The fields in the order of the key table above.
    const std::vector<long long> read = {
        s.BreakOnSubsighting, s.BreakOnHit,  s.BreakOnId,     s.BreakOnSighting, s.OpenFireMsg, s.BreakOnTorpedoHit,
        s.BreakOnNewSighting, s.BreakOnSinking, s.BreakOnSunk, s.FloatWarning, s.FOW, s.AIControl,
        s.CourseIndicator,    s.Scale,       s.DamageMeter,   s.ShipFlags,       s.Compass,     s.BaseFlags,
        s.LOScalc,            s.CourseClick, s.Autosave,      s.RealismSetting,  s.HistoricalForces, s.SoundOption,
        s.FFRLow,             s.MainFormWidth, s.MainFormHeight, s.MainFormState, s.WaterColor, s.LandColor,
        s.FogColor,           s.RainColor,   s.NationColor[0], s.NationColor[1], s.NationColor[2], s.NationColor[3],
        s.NationColor[4],     s.NationColor[5], s.NationColor[6], s.NationColor[7], s.NationColor[8], s.NationColor[9],
        s.NationColor[10],    s.ApplyToDD,   s.SubWarning,    s.ObjWarning,      s.MineWarning, s.PreemptWarning,
    };
    // Guards the pairing by index: a key added to the table but not to the list stops the test
    // here instead of reading past the end.
    ASSERT_EQ(read.size(), std::size(kPreferenceKeys));
    for (size_t i = 0; i < read.size(); ++i) {
      // Flags are written as numbers such as 7 or 9 and must come back as 1; numbers and colours
      // must come back unchanged.
      const long long expected =
          kPreferenceKeys[i].kind == PreferenceKey::Flag ? (values[i] != 0 ? 1 : 0) : values[i];
      EXPECT_EQ(read[i], expected) << kPreferenceKeys[i].key;
    }
  }
}

// Nations.dat with a section for each year of the war whose every key holds its own value.
std::string NationValue(int year, int nation, const std::string& key) {
  // Gives, for example, Name-3-1916 for nation 3 in 1916, so a mismatch shows from which key,
  // nation and year the text was taken.
  return key + "-" + std::to_string(nation) + "-" + std::to_string(year);
}
// Nation 3, field 4 in 1916 gives 16034. The digits stay apart as long as the field is below 10
// and the nation below 100.
int NationNumber(int year, int nation, int field) { return (year - 1900) * 1000 + nation * 10 + field; }

// Writes the sections in the order of the list passed in, which lets the callers shuffle the years
// or leave one out.
std::string NationsFile(const std::vector<int>& years) {
  std::string t;
  for (int y : years) {
    t += "[" + std::to_string(y) + "]\r\n";
    // Nations in falling order and keys in another order than the loader's, so every lookup
    // scans rather than taking the next line.
    for (int i = MaxNation; i >= 0; --i) {
      const std::string k = "Nation" + std::to_string(i);
      // The value alternates with both nation and year, so taking it from the next nation or the
      // next year gives the opposite answer.
      t += k + "SmokeFloats=" + ((i + y) % 2 ? "1" : "0") + "\r\n";
      // The position in this array is the field number given to NationNumber, and
      // ExpectNationsOfYear uses the same numbers 0 to 5. Reordering it means changing the checks
      // too.
      const char* ints[] = {"FlashFires", "Accuracy", "DamageControl", "APShellQuality", "DudRate", "NightFighting"};
      for (int f = 5; f >= 0; --f) t += k + ints[f] + "=" + std::to_string(NationNumber(y, i, f)) + "\r\n";
      // Name2 stands before Name on purpose of the lookup: one that matched just the start of a
      // key would take the Name2 line for Name.
      for (const char* s : {"FlagFileName", "Name2", "Name"}) t += k + s + "=" + NationValue(y, i, s) + "\r\n";
    }
  }
  return t;
}

void ExpectNationsOfYear(int y) {
  for (int i = 0; i <= MaxNation; ++i) {
    SCOPED_TRACE(i);
    const TNation& n = Nations[static_cast<size_t>(i)];
    EXPECT_EQ(n.Name, NationValue(y, i, "Name"));
    EXPECT_EQ(n.Name2, NationValue(y, i, "Name2"));
    EXPECT_EQ(n.FlagFileName, NationValue(y, i, "FlagFileName"));
    EXPECT_EQ(n.FlashFires, NationNumber(y, i, 0));
    EXPECT_EQ(n.Accuracy, NationNumber(y, i, 1));
    EXPECT_EQ(n.DamageControl, NationNumber(y, i, 2));
    EXPECT_EQ(n.APShellQuality, NationNumber(y, i, 3));
    EXPECT_EQ(n.DudRate, NationNumber(y, i, 4));
    EXPECT_EQ(n.NightFighting, NationNumber(y, i, 5));
    EXPECT_EQ(n.SmokeFloats, (i + y) % 2 == 1);
  }
}

TEST_F(GameDataFields, EachYearOfTheWarReadsItsOwnSection) {
  // The years are out of order, so a section has to be found by its name and not by its place in
  // the file.
  folder.Write("Data/Nations.dat", NationsFile({1918, 1916, 1914, 1917, 1915}));
  for (int y = 1914; y <= 1918; ++y) {
    SCOPED_TRACE(y);
    // The loader picks its section by this global, so it must be set before LoadNationData. The
    // two resets keep nations and lists of the previous year from standing in for a fresh read.
    CurrentYear = y;
    ResetNations();
    ResetListCache();
    LoadNationData(folder.Path() + "Data/");
    EXPECT_TRUE(messages.Log.empty());
    ExpectNationsOfYear(y);
  }
}

// Each year of the war without its own section: the message, then the nearest earlier year that
// has one (the first year when none has).
TEST_F(GameDataFields, EachYearOfTheWarWithoutItsSectionIsReported) {
  // The first number is the year left out and asked for, the second the year whose values are
  // expected. 0 means that nothing is read: there is no year before 1914, and the later sections
  // are not used instead.
  const struct {
    int year;
    int read;
  } cases[] = {{1914, 0}, {1915, 1914}, {1916, 1915}, {1917, 1916}, {1918, 1917}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    std::vector<int> years;
    for (int y = 1914; y <= 1918; ++y)
      if (y != c.year) years.push_back(y);
    folder.Write("Data/Nations.dat", NationsFile(years));
    CurrentYear = c.year;
    ResetNations();
    ResetListCache();
    messages.Clear();
    LoadNationData(folder.Path() + "Data/");
    // Compares the whole list, so a second message, or a repeat of the same one, fails as well.
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Problem loading nation data! Cannot find year " + std::to_string(c.year)});
    if (c.read != 0) {
      ExpectNationsOfYear(c.read);
    } else {
      for (const TNation& n : Nations) EXPECT_EQ(n.Name, "");
    }
  }
}

TEST_F(GameDataFields, EveryBasicDataKeyAndDefault) {
  std::string text = "[BasicData]\r\n";
  // Written from 10 down to 0, so ShipType10 comes before ShipType1 and a match on the start of
  // the key alone would give the wrong name.
  for (int n = 10; n >= 0; --n) text += "ShipType" + std::to_string(n) + "=Long name " + std::to_string(n) + "\r\n";
  text += "GunRangeFactor=13\r\nPenetrationFactor=17\r\n";
  folder.Write("Data/BasicData.dat", text);
  LoadBasicData();
  EXPECT_TRUE(messages.Log.empty());
  // 13 and 17 differ from each other and from the default of 10, so swapped keys and ignored keys
  // both show.
  EXPECT_EQ(PenetrationFactor, 17);
  EXPECT_EQ(GunRangeFactor, 13);
  for (size_t n = 0; n < 11; ++n) EXPECT_EQ(ShipTypeNames[n], "Long name " + std::to_string(n)) << n;

  // Each key missing on its own gives its default.
  folder.Write("Data/BasicData.dat", "[BasicData]\r\nPenetrationFactor=17\r\nShipType3=Three\r\n");
  // Without the reset the 13 from the first load could remain in GunRangeFactor and hide what a
  // missing key gives.
  ResetBasicData();
  ResetListCache();
  LoadBasicData();
  EXPECT_EQ(PenetrationFactor, 17);
  EXPECT_EQ(GunRangeFactor, 10);
  folder.Write("Data/BasicData.dat", "[BasicData]\r\nGunRangeFactor=13\r\n");
  ResetBasicData();
  ResetListCache();
  LoadBasicData();
  EXPECT_EQ(PenetrationFactor, 10);
  EXPECT_EQ(GunRangeFactor, 13);
  for (size_t n = 0; n < 11; ++n) EXPECT_EQ(ShipTypeNames[n], "") << n;
}

// The four weapon files with a value of its own in every field, the fields the loader skips
// included.
std::string GunFile(int base) {
  std::string t = "calibre\tname\trange\tfigures\r\n";
  // Row k holds calibre k + 1, so the 17 rows run from 2 to 18.
  for (int k = 1; k <= 17; ++k) {
    t += std::to_string(k + 1) + "\tgun" + std::to_string(k);
    // With base 10000, field 5 of row 2 is 10205. Fields stay below 100 and a file's rows add less
    // than 10000 to the base, so a number names its file, row and column.
    for (int field = 3; field <= 34; ++field) t += "\t" + std::to_string(base + 100 * k + field);
    t += "\r\n";
  }
  // This extra line repeats calibre 18, which row 17 already holds. If the loader went on to read
  // it, the checks on that last entry would fail.
  return t + "18\textra line\t1\t2\t3\r\n";
}

TEST_F(GameDataFields, EveryWeaponTableFieldComesFromItsOwnColumn) {
  // The test makes no LoadBasicData call of its own, yet the expected ranges use this 13.
  // LoadWeaponTables therefore has to bring the factor in itself.
  folder.Write("Data/BasicData.dat", "[BasicData]\r\nGunRangeFactor=13\r\n");
  folder.Write("Data/VPen.dat", GunFile(10000));
  folder.Write("Data/HPen.dat", GunFile(20000));
  folder.Write("Data/Gundata.dat", GunFile(30000));
  std::string torpedoes = "name\tx\tcol3\trange1\tspeed1\trange2\tspeed2\tx\r\n";
  for (int j = 1; j <= 9; ++j) {
    const std::string s = std::to_string(j);
    // Row 4 reads Type 4, 94, 34, 44, 54, 64, 74, 84: the first digit tells the column and the
    // second the row. The second and last columns are those the loader skips.
    torpedoes += "Type " + s + "\t9" + s + "\t3" + s + "\t4" + s + "\t5" + s + "\t6" + s + "\t7" + s + "\t8" + s + "\r\n";
  }
  torpedoes += "Type 10\t1\t2\t3\t4\t5\t6\t7\r\n";
  folder.Write("Data/Torpedodata.dat", torpedoes);
  // Takes the folder above Data, unlike LoadNationData, which is given the Data folder itself.
  LoadWeaponTables(folder.Path());
  EXPECT_TRUE(messages.Log.empty()) << messages.Texts().front();

  for (int k = 1; k <= 17; ++k) {
    SCOPED_TRACE(k);
    // The table is indexed by calibre, not by row. For row 1 the maximum range is 10103 x 13 =
    // 131339, divided by 10 with the remainder dropped: 13133.
    const TGunData& g = GunTable[k + 1];
    // Field 3 of VPen.dat times the range factor, div 10.
    EXPECT_EQ(g.MaxRange, (10000 + 100 * k + 3) * 13 / 10);
    // Penetration step i sits in field 3 + i, so steps 1 to 30 cover fields 4 to 33. Field 34 is
    // filled in the file but belongs to no step.
    for (int i = 1; i <= 30; ++i) {
      EXPECT_EQ(g.VPen[static_cast<size_t>(i)], 10000 + 100 * k + 3 + i) << i;
      EXPECT_EQ(g.HPen[static_cast<size_t>(i)], 20000 + 100 * k + 3 + i) << i;
    }
    // The comparison is exact, so the expected value is divided in long double and then narrowed
    // to float. Row 1 gives 30103 / 10, about 3010.3.
    EXPECT_EQ(g.RateOfFire, static_cast<float>((30000 + 100 * k + 3) / 10.0L));
    EXPECT_EQ(g.GunRange, 30000 + 100 * k + 4);
  }
  for (int j = 1; j <= 9; ++j) {
    SCOPED_TRACE(j);
    const TTorpedoType& t = TorpedoTypes[static_cast<size_t>(j)];
    EXPECT_EQ(t.Name, "Type " + std::to_string(j));
    EXPECT_EQ(t.Column3, 30 + j);
    // Ranges are stored at a hundred times the figure in the file, so 44 in row 4 becomes 4400,
    // while speeds are kept as written.
    EXPECT_EQ(t.Range1, (40 + j) * 100);
    EXPECT_EQ(t.Speed1, 50 + j);
    EXPECT_EQ(t.Range2, (60 + j) * 100);
    EXPECT_EQ(t.Speed2, 70 + j);
  }
  // Types are numbered from 1, so entry 0 stays empty. Entry 10 must stay empty too, although the
  // file has a tenth row, as the loader stops after nine.
  for (size_t j : {0u, 10u, 11u, 12u}) EXPECT_EQ(TorpedoTypes[j].Name, "") << j;
}

}  // namespace
