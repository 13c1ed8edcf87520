/*
 * Checks what TFightingShip makes of design files, from well-formed fixtures through hand-edited
 * text to random bytes. The test class loads a file by path into one ship and records the messages
 * shown, so a test can compare the returned flag, the messages and the ship's fields. Some files
 * are shared fixtures, others are written to a temporary folder by the test itself. Further loads
 * within a test use another ship where leftovers would matter, because a failed load can leave
 * fields filled. Number parsing and class naming are also tested alone, without a file.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "BattleTestSupport.h"
#include "battle/DesignFileReader.h"
#include "battle/FightShip.h"
#include "globe/MapObjects.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "support/TempFolder.h"

namespace {

struct TurretRow {
  int guns;
  char pos;
};

// Keeps the order of ship.Turrets, so comparing the result checks the sequence as well as the
// contents.
std::vector<TurretRow> TurretsOf(const TFightingShip& ship) {
  std::vector<TurretRow> rows;
  for (const auto& t : ship.Turrets) rows.push_back({t->Guns, t->Pos});
  return rows;
}

// EXPECT_EQ on two vectors of rows needs this; it sits in the namespace of TurretRow so that the
// vector comparison finds it.
bool operator==(const TurretRow& a, const TurretRow& b) { return a.guns == b.guns && a.pos == b.pos; }

// The members are built in this order and destroyed in reverse: ship is given source when it is
// built, so source must stand before it. Each test gets a new set, so nothing carries over between
// tests.
class DesignReader : public ::testing::Test {
 protected:
  bool Load(const std::string& path) { return ship.LoadFromDesignFile(path); }
  ScopedMessageRecorder messages;
  TGlobeObjectSource source;
  TFightingShip ship{source};
};

TEST_F(DesignReader, DesignerFileOfABattleship) {
  ASSERT_TRUE(Load(BattleFixture("Alpha.sdf")));
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(messages.Log.empty()) << messages.Texts().front();
  EXPECT_EQ(ship.ShipClassName, "Alpha");
  EXPECT_EQ(ship.ShipType, TShipType::BB);
  EXPECT_EQ(ship.Displacement, 20000);
  EXPECT_EQ(ship.Dynamos, 1);  // never written by the designer
  EXPECT_EQ(ship.FireControl, 3);
  EXPECT_EQ(ship.EnemyClassName, "Alpha-E");
  EXPECT_EQ(ship.MisidentifiedClassName, "Beta");
  EXPECT_EQ(ship.PictureName, "ALPHA");
  EXPECT_EQ(ship.Nation, 2);
  EXPECT_EQ(ship.ObsoleteDate, 7306);
  EXPECT_EQ(ship.FuelType, 1);
  EXPECT_FALSE(ship.HSC);
  EXPECT_EQ(ship.TPS, 2);
  // Half the displacement: 20000 gives 10000. The amount left starts equal to the full amount, as
  // it does for flotation.
  EXPECT_EQ(ship.Structure, 10000);
  EXPECT_EQ(ship.StructureLeft, 10000);
  EXPECT_EQ(ship.Flotation, 16603);
  EXPECT_EQ(ship.FlotationLeft, 16603);
  EXPECT_FALSE(ship.LowFreeboard);
  EXPECT_EQ(ship.Speed, 21);
  // Half inches in the file, whole inches in the ship.
  EXPECT_EQ(ship.B, 11.0f);
  EXPECT_EQ(ship.BE, 3.0f);
  EXPECT_EQ(ship.D, 2.0f);
  EXPECT_EQ(ship.DE, 0.0f);
  EXPECT_EQ(ship.CT, 10.0f);
  EXPECT_EQ(ship.T, 11.0f);
  EXPECT_EQ(ship.TT, 4.0f);
  EXPECT_EQ(ship.SEC, 6.0f);
  // The gun arrays are read from index 1: main, secondary, tertiary. The calibre warnings end with
  // the same index.
  EXPECT_EQ(ship.Calibre[1], 12);
  EXPECT_EQ(ship.Calibre[2], 6);
  EXPECT_EQ(ship.Calibre[3], 3);
  EXPECT_EQ(ship.TorpedoCalibre, 21);
  EXPECT_EQ(ship.TorpedoDesignation, "H");
  EXPECT_EQ(ship.GunQuality[1], 1);
  EXPECT_EQ(ship.GunQuality[2], -2);
  EXPECT_EQ(ship.GunQuality[3], 0);
  EXPECT_EQ(ship.Funnels[1].Pos, -40);
  EXPECT_TRUE(ship.Funnels[1].Oval);
  EXPECT_EQ(ship.Funnels[2].Pos, 25);
  EXPECT_FALSE(ship.Funnels[2].Oval);
  EXPECT_EQ(ship.Funnels[3].Pos, 0);
  EXPECT_EQ(ship.Superstructure[1][2].Angle, 1020);
  EXPECT_EQ(ship.Superstructure[1][2].Distance, 202);
  EXPECT_EQ(ship.Superstructure[3][0].Distance, 400);
  EXPECT_EQ(ship.Superstructure[3][20].Distance, 0);
  EXPECT_EQ(ship.IsLine, (std::array<bool, 4>{false, false, true, false}));
  EXPECT_FALSE(ship.ShowSec);
  EXPECT_EQ(ship.SecNo, 12);
  EXPECT_EQ(ship.TerNo, 9);
  EXPECT_EQ(ship.SecTF, 2);
  EXPECT_EQ(ship.TerTF, 0);
  // The 12 secondary guns are split evenly, 6 to a side.
  EXPECT_EQ(ship.SecGunsPort, 6);
  EXPECT_EQ(ship.SecGunsStbdLeft, 6);
  EXPECT_EQ(ship.TerGunsPort, 4);  // the odd gun is lost
  EXPECT_EQ(ship.TerGunsStbd, 4);
  EXPECT_EQ(ship.TerGunsPortLeft, 4);
  EXPECT_TRUE(ship.CDF);
  // The list is not sorted by letter, and a turret with 0 guns keeps its place in it.
  EXPECT_EQ(TurretsOf(ship), (std::vector<TurretRow>{{2, 'A'}, {2, 'Y'}, {0, 'H'}, {2, 'X'}, {2, 'B'}}));
  for (const auto& t : ship.Turrets) EXPECT_NE(AsFightingTurret(t.get()), nullptr);
  ASSERT_EQ(ship.TorpedoMounts.size(), 2u);
  const auto* m0 = AsFightingTorpedoMount(ship.TorpedoMounts[0].get());
  // An assertion rather than an expectation, since the pointer is used right below and a null one
  // must end the test here.
  ASSERT_NE(m0, nullptr);
  EXPECT_EQ(m0->Pos, 'B');
  EXPECT_EQ(m0->TubesFitted, 2);
  EXPECT_EQ(m0->TubesLoaded, 2);
  EXPECT_EQ(m0->Tubes, 0);
  EXPECT_EQ(m0->Reloads, 0);
  EXPECT_FALSE(ship.NoSuperfiringTurret);
  EXPECT_TRUE(ship.NoMidshipsTurret);
  EXPECT_FALSE(ship.TurretAtW);
  // Keys this reader leaves alone.
  EXPECT_EQ(ship.RangeIndex, 0);
  EXPECT_FALSE(ship.NarrowBelt);
  EXPECT_FALSE(ship.Cramped);
  for (const auto& t : ship.Turrets) EXPECT_EQ(t->Weight, 0);
}

TEST_F(DesignReader, DestroyerWithSubmergedTubesAndEmptyNames) {
  ASSERT_TRUE(Load(BattleFixture("Destroyer.sdf")));
  EXPECT_TRUE(messages.Log.empty());
  EXPECT_EQ(ship.ShipType, TShipType::DD);
  EXPECT_TRUE(ship.HSC);
  EXPECT_EQ(ship.Flotation, 1829);
  EXPECT_EQ(ship.Structure, 749);
  // A key that is there with an empty value is the empty text, not the default.
  EXPECT_EQ(ship.EnemyClassName, "");
  EXPECT_EQ(ship.TorpedoDesignation, "");
  // A negative value is kept as it is, not raised to 0.
  EXPECT_EQ(ship.FireControl, -1);
  EXPECT_TRUE(ship.LowFreeboard);
  EXPECT_EQ(ship.CT, 1.0f);
  EXPECT_EQ(ship.D, 0.0f);
  ASSERT_EQ(ship.TorpedoMounts.size(), 2u);
  const auto* y = AsFightingTorpedoMount(ship.TorpedoMounts[0].get());
  const auto* b = AsFightingTorpedoMount(ship.TorpedoMounts[1].get());
  EXPECT_EQ(y->Pos, 'Y');
  EXPECT_EQ(y->TubesFitted, 2);
  EXPECT_EQ(y->TubesLoaded, 2);
  // Only a submerged mount gets 2 reloads; the test of sixteen mounts states this rule through
  // IsSubmerged().
  EXPECT_EQ(y->Reloads, 2);
  EXPECT_EQ(b->Reloads, 0);
  EXPECT_EQ(ship.Superstructure[0][0].Distance, 0);  // no outline sections: empty outlines
  EXPECT_FALSE(ship.IsLine[0]);
}

TEST_F(DesignReader, HighSpeedCruisingDefaultByNationAndType) {
  TempFolder folder;
  // The first five cases leave the key out and show the default: nation 2 has it for DD but not
  // for CL, nation 7 for CL too. The last three show that 0 and 1 override the default, and that
  // the unreadable x falls back to it, which is false for BB of nation 0.
  const struct {
    const char* type;
    int nation;
    const char* hscLine;
    bool hsc;
  } cases[] = {
      {"DD", 2, "", true},  {"CL", 2, "", false}, {"CL", 7, "", true},     {"BB", 3, "", true},
      {"BB", 0, "", false}, {"DD", 2, "HSC=0", false}, {"BB", 0, "HSC=1", true}, {"BB", 0, "HSC=x", false},
  };
  for (const auto& c : cases) {
    // The nation has to be a legal one, or the load would return false before the default could be
    // checked. An empty hscLine leaves just a blank line in the section.
    std::string text = std::string("[Data]\r\nShipType=") + c.type + "\r\nNation=" + std::to_string(c.nation) +
                       "\r\n" + c.hscLine + "\r\n[Guns]\r\nMain=4\r\nSecondary=4\r\nTertiary=4\r\n";
    folder.Write("Hsc.sdf", text);
    // The file is overwritten on each turn, but the ship is new, so no HSC value survives from the
    // case before.
    TFightingShip s(source);
    ASSERT_TRUE(s.LoadFromDesignFile(folder.Path() + "Hsc.sdf"));
    EXPECT_EQ(s.HSC, c.hsc) << c.type << " " << c.nation << " " << c.hscLine;
  }
}

TEST_F(DesignReader, MissingSectionsTakeTheReadersDefaults) {
  ASSERT_TRUE(Load(BattleFixture("DataOnly.sdf")));
  // The order counts too: the ship type is reported before the calibres. None of these warnings
  // makes the load fail.
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                  "Warning! Illegal ship type in ship file: XX",
                                  "Warning! Illegal calibre value for ship class: DataOnly 0 1",
                                  "Warning! Illegal calibre value for ship class: DataOnly 0 2",
                                  "Warning! Illegal calibre value for ship class: DataOnly 0 3",
                              }));
  EXPECT_EQ(ship.ShipType, TShipType::BB);
  EXPECT_EQ(ship.Displacement, 10000);
  EXPECT_EQ(ship.Structure, 5000);
  EXPECT_EQ(ship.StructureLeft, 5000);
  EXPECT_EQ(ship.Flotation, 9211);
  EXPECT_EQ(ship.Dynamos, 1);
  EXPECT_EQ(ship.EnemyClassName, "DataOnly");
  EXPECT_EQ(ship.MisidentifiedClassName, "DataOnly");
  EXPECT_EQ(ship.PictureName, "");
  EXPECT_EQ(ship.ObsoleteDate, 10000);
  EXPECT_TRUE(ship.LowFreeboard);
  EXPECT_EQ(ship.Speed, 18);
  // The illegal 0 is raised to 2, the lowest calibre accepted, after the warning has named the
  // value as read.
  EXPECT_EQ(ship.Calibre[1], 2);
  EXPECT_EQ(ship.Calibre[2], 2);
  EXPECT_EQ(ship.Calibre[3], 2);
  EXPECT_EQ(ship.TorpedoCalibre, 0);
  // A missing key gives X, while the destroyer file, with the key present but empty, gives the
  // empty text.
  EXPECT_EQ(ship.TorpedoDesignation, "X");
  EXPECT_TRUE(ship.Turrets.empty());
  EXPECT_TRUE(ship.TorpedoMounts.empty());
  EXPECT_TRUE(ship.NoSuperfiringTurret);
  EXPECT_TRUE(ship.NoMidshipsTurret);
}

TEST_F(DesignReader, NationOutOfRangeStopsAfterTheDataFields) {
  EXPECT_FALSE(Load(BattleFixture("Nation11.sdf")));
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Illegal nation value! Class: Nation11"}));
  EXPECT_EQ(ship.ShipType, TShipType::CL);
  EXPECT_EQ(ship.Displacement, 4000);
  EXPECT_EQ(ship.Dynamos, 3);
  EXPECT_EQ(ship.FireControl, 2);
  EXPECT_EQ(ship.EnemyClassName, "Enemy");
  EXPECT_EQ(ship.MisidentifiedClassName, "Nation11");
  // The illegal number stays in the field, so a caller must go by the returned false and not by
  // the ship's contents.
  EXPECT_EQ(ship.Nation, 11);
  EXPECT_EQ(ship.MineCapacity, 40);
  EXPECT_EQ(ship.ObsoleteDate, 8000);
  EXPECT_EQ(ship.FuelType, 1);
  // Nothing after the nation check.
  EXPECT_EQ(ship.Speed, 0);
  EXPECT_EQ(ship.TPS, 0);
  EXPECT_EQ(ship.Structure, 0);
  EXPECT_EQ(ship.Flotation, 0);
  // Still 0 and not raised to 2, with no calibre warning among the messages: the gun section was
  // not reached.
  EXPECT_EQ(ship.Calibre[1], 0);
  EXPECT_TRUE(ship.Turrets.empty());
}

TEST_F(DesignReader, MissingNationAndMissingFile) {
  TempFolder folder;
  folder.Write("NoNation.sdf", "[Data]\r\nShipType=BB\r\n");
  EXPECT_FALSE(Load(folder.Path() + "NoNation.sdf"));
  // A missing nation is treated like an illegal one, so there is no silent default. The class name
  // in the message comes from the file name.
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Illegal nation value! Class: NoNation"}));
  messages.Clear();

  // A new ship is needed because the failed load above has already set fields of the first; only
  // an untouched one can show that a missing file changes nothing.
  TFightingShip other(source);
  const std::string missing = folder.Path() + "Absent.sdf";
  EXPECT_FALSE(other.LoadFromDesignFile(missing));
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Cannot find file: " + missing}));
  EXPECT_EQ(other.ShipClassName, "");
  EXPECT_EQ(other.Displacement, 0);
  messages.Clear();

  // A folder is no design file.
  folder.MakeFolder("Folder.sdf");
  // The same message as for a missing file, with the path as it was passed in.
  EXPECT_FALSE(other.LoadFromDesignFile(folder.Path() + "Folder.sdf"));
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Cannot find file: " + folder.Path() + "Folder.sdf"}));
}

TEST_F(DesignReader, MountSectionsWithGapsEmptyLettersAndSixteenTorpedoMounts) {
  ASSERT_TRUE(Load(BattleFixture("Mounts.sdf")));
  EXPECT_TRUE(messages.Log.empty());
  // 0, 1, 5, 9 and 25 hold turrets; 7 is absent (-1), 8 has no gun count, 26 is beyond the range.
  // An empty or missing "Pos" gives the letter Z; a longer value gives its first character.
  EXPECT_EQ(TurretsOf(ship), (std::vector<TurretRow>{{2, 'A'}, {0, 'Z'}, {3, 'Y'}, {1, 'Z'}, {4, 'Q'}}));
  const std::string letters = "ABFGHIJKLMPQRUVY";
  ASSERT_EQ(ship.TorpedoMounts.size(), 16u);
  // Tube counts repeat 1, 2, 3, 4 along the list, so mount 5 has 1 + 5 % 4 = 2.
  for (size_t n = 0; n < 16; ++n) {
    const auto* m = AsFightingTorpedoMount(ship.TorpedoMounts[n].get());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Pos, letters[n]) << n;  // the first of two sections of one name wins
    EXPECT_EQ(m->TubesFitted, 1 + static_cast<int>(n % 4)) << n;
    EXPECT_EQ(m->Reloads, m->IsSubmerged() ? 2 : 0) << n;
  }
  // Four rounds of 1 + 2 + 3 + 4 tubes make 40.
  EXPECT_EQ(ship.GetTorpedoTubeCount(), 40);
}

TEST_F(DesignReader, HandEditedValues) {
  ASSERT_TRUE(Load(BattleFixture("OddValues.sdf")));
  // Each message gives the value as read, then the gun index. The calibres end up at the nearest
  // bound: 20 becomes 18, while 1 and -5 become 2.
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                  "Warning! Illegal calibre value for ship class: OddValues 20 1",
                                  "Warning! Illegal calibre value for ship class: OddValues 1 2",
                                  "Warning! Illegal calibre value for ship class: OddValues -5 3",
                              }));
  EXPECT_EQ(ship.Displacement, 12000);    // key and value compared without case and blanks
  EXPECT_EQ(ship.Speed, 24);              // enclosing quotes dropped
  EXPECT_EQ(ship.ShipType, TShipType::CA);  // 'CA'
  EXPECT_EQ(ship.Nation, 3);              // the first of two keys wins
  EXPECT_EQ(ship.Dynamos, 1);             // hexadecimal is no whole decimal number
  EXPECT_EQ(ship.FireControl, 0);         // nor is 0x2
  EXPECT_EQ(ship.MineCapacity, 0);        // beyond 32 bits
  EXPECT_EQ(ship.ObsoleteDate, INT32_MIN);
  EXPECT_EQ(ship.FuelType, 0);            // beyond the byte it is kept in
  EXPECT_EQ(ship.TPS, 2);                 // +2
  EXPECT_TRUE(ship.LowFreeboard);         // "true" is no number: default 1
  EXPECT_FALSE(ship.HSC);                 // the file's 0 over the default of nation 3
  EXPECT_EQ(ship.EnemyClassName, "Spaced");
  EXPECT_EQ(ship.MisidentifiedClassName, "Quoted");
  EXPECT_EQ(ship.PictureName, "'half");
  EXPECT_EQ(ship.B, 3.0f);
  EXPECT_EQ(ship.BE, 0.0f);
  EXPECT_EQ(ship.D, -1.0f);  // -3 div 2
  // A float cannot hold this number exactly. The literal rounds to 1073741824, so the comparison
  // is made on the rounded value.
  EXPECT_EQ(ship.DE, 1073741823.0f);
  EXPECT_EQ(ship.CT, 0.0f);  // 1.5 is no whole number
  EXPECT_EQ(ship.T, 0.0f);   // empty
  EXPECT_EQ(ship.TT, 2.0f);
  EXPECT_EQ(ship.SEC, 1.0f);
  EXPECT_EQ(ship.Calibre[1], 18);  // the first [Guns] section wins over [GUNS]
  EXPECT_EQ(ship.Calibre[2], 2);
  EXPECT_EQ(ship.Calibre[3], 2);
  EXPECT_EQ(ship.SecGunsPort, 2);
  // The total stays 5 although the halving gives 2 a side.
  EXPECT_EQ(ship.SecNo, 5);
  EXPECT_EQ(ship.TerGunsPort, -1);
  EXPECT_FALSE(ship.CDF);
  EXPECT_TRUE(ship.ShowSec);
  // The letter may be any byte: 0xE9 is kept unchanged, and large gun counts are not cut down in
  // the turret itself.
  EXPECT_EQ(TurretsOf(ship), (std::vector<TurretRow>{{99999, 'Z'}, {INT32_MAX, '\xe9'}}));
  EXPECT_EQ(ship.Funnels[1].Pos, INT32_MIN);
  EXPECT_TRUE(ship.Funnels[1].Oval);
  // Gun counts that no design holds still give bounded figures.
  EXPECT_EQ(ship.GetGunCount(false), INT32_MAX);
  EXPECT_EQ(ship.GetValuePoints(), 24000);
}

// Covers both ends of the 32-bit range and the first value beyond each. Leading zeros stay
// decimal, so 007 is 7. Hexadecimal, fractions, exponents and inner blanks are refused outright,
// not read up to the first odd character.
TEST_F(DesignReader, IntegerRules) {
  const struct {
    const char* text;
    bool ok;
    int32_t value;
  } cases[] = {
      {"0", true, 0},           {"-7", true, -7},           {"+7", true, 7},
      {"2147483647", true, INT32_MAX}, {"-2147483648", true, INT32_MIN}, {"2147483648", false, 0},
      {"-2147483649", false, 0}, {"99999999999999999999", false, 0}, {"$1F", false, 0},
      {"0x1F", false, 0},       {"1.0", false, 0},          {"1e3", false, 0},
      {"", false, 0},           {"-", false, 0},            {"1 2", false, 0},
      {"true", false, 0},       {"007", true, 7},
  };
  for (const auto& c : cases) {
    int32_t v = 0;
    EXPECT_EQ(TryDecimalToInt(c.text, v), c.ok) << c.text;
    // The output is compared on success alone; callers should not rely on what it holds after a
    // refusal.
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST(DesignFileNames, ClassNameDropsOnlyTheDesignExtension) {
  EXPECT_EQ(ClassNameFromDesignPath("/a/Custom Files/Iron Duke.sdf"), "Iron Duke");
  EXPECT_EQ(ClassNameFromDesignPath("/a/Gamma.SDF"), "Gamma");
  EXPECT_EQ(ClassNameFromDesignPath("/a/Delta.txt"), "Delta.txt");
  // Shorter than the extension itself, so the length must be checked before the ending is
  // compared.
  EXPECT_EQ(ClassNameFromDesignPath("/a/ab"), "ab");
  EXPECT_EQ(ClassNameFromDesignPath("/a/.sdf"), "");
  EXPECT_EQ(ClassNameFromDesignPath("Plain.sdf"), "Plain");
}

// Files no designer writes: the reader must finish on each with bounded work and no read outside
// its data (the sanitizer builds check the latter).
TEST_F(DesignReader, SurvivesDamagedFiles) {
  TempFolder folder;
  // Nul.sdf is given an explicit length because a plain literal would end at its zero byte.
  std::vector<std::pair<std::string, std::string>> files = {
      {"Empty.sdf", ""},
      {"Blank.sdf", "\r\n\r\n\n\r"},
      {"OnlyBrackets.sdf", "[\r\n]\r\n[]\r\n[[Data]]\r\n=\r\n==\r\n"},
      {"Nul.sdf", std::string("[Data]\r\nNation=1\0\r\n[Turret0]\r\nGuns=1\r\n", 34)},
      {"LongLine.sdf", "[Data]\r\nNation=1\r\nPictureName=" + std::string(1 << 20, 'x') + "\r\n[Turret0]\r\nGuns=1\r\nPos=" +
                           std::string(100000, 'K') + "\r\n"},
      {"LongSection.sdf", "[" + std::string(200000, 'D') + "]\r\nNation=1\r\n"},
      {"NoEquals.sdf", "[Data]\r\nNation\r\nDisplacement 5000\r\n"},
      {"Unterminated.sdf", "[Data\r\nNation=1"},
  };
  std::string binary;
  uint32_t s = 12345;
  for (int i = 0; i < 65536; ++i) {
    // A fixed seed and wrapping unsigned arithmetic give the same bytes on every run, so a failure
    // can be repeated. The top byte is used because the low bits of such a generator repeat
    // quickly.
    s = s * 1103515245u + 12345u;
    binary.push_back(static_cast<char>(s >> 24));
  }
  files.push_back({"Binary.sdf", binary});
  files.push_back({"BinaryAfterData.sdf", "[Data]\r\nNation=4\r\n[Turret0]\r\nGuns=2\r\nPos=" + binary});
  for (const auto& [name, bytes] : files) {
    folder.Write(name, bytes);
    TFightingShip s2(source);
    // The result is ignored on purpose: either answer will do as long as the call returns.
    s2.LoadFromDesignFile(folder.Path() + name);
  }
  // A damaged copy of a good file: lines dropped and bytes changed at fixed places.
  const std::string good = ReadFileBytes(BattleFixture("Alpha.sdf"));
  for (int variant = 0; variant < 200; ++variant) {
    std::string bytes = good;
    // The seed depends on the variant number alone, so a failing variant can be rebuilt by itself.
    s = static_cast<uint32_t>(variant) * 2654435761u + 1u;
    for (int k = 0; k < 8; ++k) {
      s = s * 1103515245u + 12345u;
      // Position and new byte come from one step of the generator. The remainder keeps the
      // position inside the text, which must not be empty.
      bytes[(s >> 8) % bytes.size()] = static_cast<char>(s >> 24);
    }
    // Cuts off less than half: of 1000 bytes at most 999 / 2 = 499 go, so at least 501 remain.
    bytes.resize(bytes.size() - (s % bytes.size()) / 2);
    folder.Write("Damaged.sdf", bytes);
    TFightingShip s3(source);
    // A refused file may leave the ship partly filled, so the bounds below are required only after
    // a successful load.
    if (s3.LoadFromDesignFile(folder.Path() + "Damaged.sdf")) {
      EXPECT_GE(s3.Calibre[1], 2);
      EXPECT_LE(s3.Calibre[1], 18);
      // Turret sections are numbered 0 to 25, which allows 26 at most.
      EXPECT_LE(s3.Turrets.size(), 26u);
      EXPECT_LE(s3.TorpedoMounts.size(), 16u);
      // The figures are not compared; the calls must merely cope with whatever values the damaged
      // file has left in the ship.
      s3.GetValuePoints();
      s3.GetDamagePercentage();
      s3.GetRemainingRange(16);
    }
  }
  EXPECT_EQ(source.Count(), 4);  // every ship made here has left the layer again, but `ship`
}

TEST_F(DesignReader, LongPositionValueGivesItsFirstLetter) {
  TempFolder folder;
  // The turret's value is 5000 letters long and the mount's is a bare pair of quotes, so one file
  // covers both ends of the letter rule.
  folder.Write("Long.sdf", "[Data]\r\nNation=1\r\n[Turret0]\r\nGuns=1\r\nPos=" + std::string(5000, 'K') +
                               "\r\n[TorpedoMount0]\r\nTubes=2\r\nPos=\"\"\r\n");
  ASSERT_TRUE(Load(folder.Path() + "Long.sdf"));
  EXPECT_EQ(TurretsOf(ship), (std::vector<TurretRow>{{1, 'K'}}));
  ASSERT_EQ(ship.TorpedoMounts.size(), 1u);
  EXPECT_EQ(ship.TorpedoMounts[0]->Pos, 'Z');  // "" is an empty value once its quotes are gone
}

}  // namespace
