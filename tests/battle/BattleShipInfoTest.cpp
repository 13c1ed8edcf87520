/*
 * Checks what one ship can tell about another: bearing, range, name, and the type and class it
 * reports after a sighting. Identification depends on random draws, so the tests arrange the
 * generator's next numbers, run one step and compare both the report and the final seed. The seed
 * shows how many numbers were taken, which makes the number and order of draws part of the tested
 * behaviour. The seed, the current year and the environment are global, and the fixture resets
 * them before and after a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleTestSupport.h"
#include "battle/BattleEnvironment.h"
#include "battle/Divisions.h"
#include "battle/FightShip.h"
#include "battle/ShipInfo.h"
#include "globe/Geodesy.h"
#include "globe/MapObjects.h"
#include "platform/Messages.h"
#include "platform/Random.h"

namespace {

class ShipInfo : public ::testing::Test {
 protected:
  // ResetRandom puts the seed at 0, which lets tests prove that nothing was drawn by comparing
  // RandSeed with 0. The reset environment also sets a year before 1907, so the year step of the
  // type identification is active unless a test sets CurrentYear.
  void SetUp() override {
    ResetBattleEnvironment();
    ResetRandom();
    own.Name = "Alpha";
    other.Name = "Beta";
  }
  void TearDown() override {
    ResetBattleEnvironment();
    ResetRandom();
  }
  // The point is computed from own's present position, so own has to be in place before this call.
  void PlaceOther(int bearing, int yards) {
    TMapPoint p;
    GetPointAtBearing(own.Position(), bearing, yards, p);
    other.Location->MoveTo(p);
  }

  // Runs the type identification with the draws arranged, then checks the report and how many
  // numbers it drew.
  void ExpectIdentify(TFightingShip& ship, std::initializer_list<std::pair<int, int>> draws, const char* result,
                      int drawsUsed, int range = 20000, const char* name = "") {
    // A pair gives the lowest and highest value, both included, that the matching draw may take.
    // The seed has to be read after this call, because arranging the draws changes it.
    ArrangeDraws(draws);
    const uint32_t start = RandSeed;
    IdentifyType(ship, range);
    EXPECT_EQ(ship.ReportedType, result) << name;
    EXPECT_EQ(RandSeed, AdvanceSeed(start, drawsUsed)) << name;
  }

  ScopedMessageRecorder messages;
  TGlobeObjectSource source;
  TFightingShip own{source};
  TFightingShip other{source};
};

// The relative bearing is the true bearing minus the course, brought into 0 to 359: on course 180,
// 90 - 180 = -90 becomes 270.
TEST_F(ShipInfo, BearingsByCourse) {
  PlaceOther(90, 1000);
  const struct {
    int course, trueBearing, relative;
  } cases[] = {{90, 90, 0}, {0, 90, 90}, {180, 90, 270}, {270, 90, 180}, {45, 90, 45}};
  for (const auto& c : cases) {
    own.SetCourse(c.course);
    EXPECT_EQ(own.GetTrueBearingToShip(&other), c.trueBearing) << c.course;
    EXPECT_EQ(own.GetBearingToShip(&other), c.relative) << c.course;
  }
  EXPECT_EQ(own.GetRangeToShip(&other), 1000);
  PlaceOther(225, 5000);
  own.SetCourse(0);
  EXPECT_EQ(own.GetTrueBearingToShip(&other), 225);
  EXPECT_EQ(own.GetBearingToShip(&other), 225);
  EXPECT_EQ(own.GetRangeToShip(&other), 5000);
}

TEST_F(ShipInfo, ShipsAtTheSamePosition) {
  EXPECT_EQ(own.GetRangeToShip(&other), 0);
  EXPECT_EQ(own.GetTrueBearingToShip(&other), 0);
  EXPECT_EQ(own.GetBearingToShip(&other), 0);
  own.SetCourse(90);
  EXPECT_EQ(own.GetBearingToShip(&other), 270);
  // The sum is 0 - 1000 = -1000. It is not reduced to 80: a sum this far below zero is answered
  // with 0.
  own.SetCourse(1000);  // kept unreduced: the sum falls below -720
  EXPECT_EQ(own.GetBearingToShip(&other), 0);
  // The field is set directly, and negating this value does not fit 32 bits, so the subtraction
  // has to run in a wider type.
  own.Course = INT32_MIN;  // no overflow on the way: 2^31 mod 360 is 128
  EXPECT_EQ(own.GetBearingToShip(&other), 128);
}

TEST_F(ShipInfo, RoundedRanges) {
  PlaceOther(0, 12345);
  ASSERT_EQ(own.GetRangeToShip(&other), 12345);
  // Rounding cuts down to the hundred below, so 12345 gives 12300 and the 99 yards further down
  // give 0.
  EXPECT_EQ(own.GetRoundedRangeToShip(&other, false), 12300);
  EXPECT_EQ(RandSeed, 0u);  // no draw without the error

  // With the error: e = random(12345 div 5) = random(2469), x = x + x div 10 - e, cut to the
  // hundred below. From this seed the next number is 0.846 of the generator's range: e = 2088,
  // x = 12345 + 1234 - 2088 = 11491.
  RandSeed = 649359;
  // At this range e lies between 0 and 2468, so x runs from 11111 to 13579: the error is roughly a
  // tenth either way.
  EXPECT_EQ(own.GetRoundedRangeToShip(&other, true), 11400);
  EXPECT_EQ(RandSeed, AdvanceSeed(649359, 1));

  PlaceOther(0, 99);
  EXPECT_EQ(own.GetRoundedRangeToShip(&other, false), 0);
  PlaceOther(0, 4);
  ResetRandom();
  EXPECT_EQ(own.GetRoundedRangeToShip(&other, true), 0);
  EXPECT_EQ(RandSeed, AdvanceSeed(0, 1));  // random(0) still draws
  EXPECT_TRUE(messages.Log.empty());
}

// Four calls leave three messages, because GetRangeToShip returns 0 without a word.
// GetRoundedRangeToShip returns before its error draw, so the seed stays at 0.
TEST_F(ShipInfo, NilShip) {
  own.ShipType = TShipType::DD;
  EXPECT_EQ(own.GetBearingToShip(nullptr), 0);
  EXPECT_EQ(own.GetTrueBearingToShip(nullptr), 0);
  EXPECT_EQ(own.GetRangeToShip(nullptr), 0);
  EXPECT_EQ(own.GetRoundedRangeToShip(nullptr, true), 0);
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                  "Warning! GetBearingToShip Alpha to nil ship!",
                                  "Warning! Cannot get bearing to nil ship!Alpha",
                                  "Error in GetRoundedRangeToShip procedure for DD Alpha! Ship = nil!",
                              }));
  EXPECT_EQ(RandSeed, 0u);
}

TEST_F(ShipInfo, ShipNames) {
  std::string text;
  own.ShipType = TShipType::DD;
  own.GetShipName(text);
  EXPECT_EQ(text, "DD Alpha");
  // A land target is named without its type prefix.
  own.ShipType = TShipType::LT;
  own.GetShipName(text);
  EXPECT_EQ(text, "Alpha");
  own.ShipType = TShipType::AMC;
  EXPECT_EQ(own.ShipNameText(), "AMC Alpha");
}

// Levels 2 and 3 both give the class name, and level 4 leaves the caller's text as it was. A land
// target skips identification altogether, so both reports stay empty.
TEST_F(ShipInfo, LandTargetDescriptionDrawsNothing) {
  other.ShipType = TShipType::LT;
  other.EnemyClassName = "Fort";
  const char* expected[] = {"UNSIGHTED!", "Unidentified land feature", "Fort", "Fort", "before"};
  for (int level = 0; level <= 4; ++level) {
    other.SightingLevel = level;
    std::string text = "before";
    GetTargetDescription(other, text);
    EXPECT_EQ(text, expected[level]) << level;
  }
  EXPECT_EQ(RandSeed, 0u);
  EXPECT_EQ(other.ReportedType, "");
  EXPECT_EQ(other.ReportedClass, "");
}

TEST_F(ShipInfo, DescriptionBySightingLevel) {
  other.ShipType = TShipType::CA;
  other.EnemyClassName = "Gamma";
  other.MisidentifiedClassName = "Delta";
  other.SightingLevel = 0;
  std::string text;
  GetTargetDescription(other, text);
  EXPECT_EQ(text, "UNSIGHTED!");
  // Level 0 still identifies.
  EXPECT_FALSE(other.ReportedType.empty());
  EXPECT_FALSE(other.ReportedClass.empty());

  // With both reports filled in, later descriptions have nothing to identify, so the differences
  // between the levels below come from the level alone.
  other.ReportedType = "BC";
  other.ReportedClass = "Delta";
  other.SightingLevel = 1;
  const uint32_t seed = RandSeed;
  GetTargetDescription(other, text);
  EXPECT_EQ(text, "Unidentified ship");
  EXPECT_EQ(RandSeed, seed);  // both reports already set: nothing runs
  other.SightingLevel = 2;
  GetTargetDescription(other, text);
  EXPECT_EQ(text, "BC");
  other.SightingLevel = 3;
  GetTargetDescription(other, text);
  EXPECT_EQ(text, "CA Delta-class");  // the true type before a wrong class
  // At the same level 3, side 3 replaces both type and class with a fixed text.
  other.Side = 3;
  GetTargetDescription(other, text);
  EXPECT_EQ(text, "Neutral steamer");
  other.SightingLevel = 7;
  text = "kept";
  GetTargetDescription(other, text);
  EXPECT_EQ(text, "kept");
}

TEST_F(ShipInfo, DescriptionIdentifiesTypeFirstThenClass) {
  other.ShipType = TShipType::BB;
  other.EnemyClassName = "Gamma";
  other.MisidentifiedClassName = "Delta";
  other.SightingLevel = 3;
  // Type: r = 50 (no misreport), c = 99 (no far misreport); class: 10 (< 25, misidentified).
  ArrangeDraws({{50, 50}, {99, 99}, {10, 10}});
  const uint32_t start = RandSeed;
  std::string text;
  GetTargetDescription(other, text);
  EXPECT_EQ(other.ReportedType, "BB");
  EXPECT_EQ(other.ReportedClass, "Delta");
  EXPECT_EQ(text, "BB Delta-class");
  EXPECT_EQ(RandSeed, AdvanceSeed(start, 3));

  // The description identifies at 20,000 yards: a far check of 5 is no misreport there.
  other.ReportedType.clear();
  other.ReportedClass.clear();
  CurrentYear = 1913;
  ArrangeDraws({{50, 50}, {5, 5}, {0, 0}});
  GetTargetDescription(other, text);
  EXPECT_EQ(other.ReportedType, "BB");
  EXPECT_EQ(other.ReportedClass, "Delta");
}

TEST_F(ShipInfo, IdentifyClass) {
  other.EnemyClassName = "Gamma";
  other.MisidentifiedClassName = "Delta";
  const struct {
    const char* before;
    int draw;
    const char* after;
  } cases[] = {
      {"", 24, "Delta"}, {"", 25, "Gamma"}, {"Delta", 0, "Delta"}, {"Delta", 60, "Gamma"},
      {"Gamma", 0, "Gamma"}, {"Gamma", 99, "Gamma"}, {"gamma", 3, "Delta"},  // exact comparison
  };
  // The correct name stays whatever the number, yet one draw is still consumed. A different or
  // empty report is decided afresh: below 25 gives the misidentified class, so 24 yields Delta and
  // 25 Gamma.
  for (const auto& c : cases) {
    other.ReportedClass = c.before;
    ArrangeDraws({{c.draw, c.draw}});
    const uint32_t start = RandSeed;
    IdentifyClass(other);
    EXPECT_EQ(other.ReportedClass, c.after) << c.before << " " << c.draw;
    EXPECT_EQ(RandSeed, AdvanceSeed(start, 1));
  }
}

// The draws member refers to an array that lives as long as the case it was written in. A copy of
// a case would still point at the original's array and must not outlive it.
struct IdentifyCase {
  const char* name;
  uint8_t type;
  const char* reported;
  std::initializer_list<std::pair<int, int>> draws;
  int range;
  const char* result;
  int drawsUsed;
};

// An existing report is kept on a first draw below 90. After that a right report survives a draw
// below 90 and a wrong one a draw below 85. Only then do the misreport draw and the far check
// follow. A draw past the bands leaves the report alone, so "a wrong report revised" takes four
// draws and still ends as CA.
TEST_F(ShipInfo, IdentifyTypeFollowsItsStepsInOrder) {
  const IdentifyCase cases[] = {
      {"a kept report", 3, "CA", {{0, 89}}, 20000, "CA", 1},
      {"a wrong report kept", 0, "CA", {{90, 99}, {0, 84}}, 20000, "CA", 2},
      {"a wrong report revised", 0, "CA", {{90, 99}, {85, 99}, {31, 99}, {5, 99}}, 20000, "CA", 4},
      {"a right report rechecked", 0, "BB", {{90, 99}, {0, 89}}, 20000, "BB", 2},
      {"a right report misread", 0, "BB", {{90, 99}, {90, 99}, {26, 30}, {5, 99}}, 20000, "B", 4},
      {"first sight, no misreport", 0, "", {{31, 99}, {5, 99}}, 20000, "BB", 2},
      {"BB read as BC, before 1907 B", 0, "", {{0, 20}, {0, 49}, {5, 99}}, 20000, "B", 3},
      {"BB read as BC, before 1907 CA", 0, "", {{0, 20}, {50, 99}, {5, 99}}, 20000, "CA", 3},
      {"BC itself before 1907", 1, "", {{31, 99}, {5, 99}}, 20000, "BC", 2},
      {"far misreport", 0, "", {{31, 99}, {0, 4}, {61, 70}}, 20000, "DD", 3},
      {"far draw without effect", 6, "", {{31, 99}, {0, 4}, {71, 99}}, 20000, "DD", 3},
      {"no far misreport at 15000 yd", 4, "", {{15, 28}, {0, 0}}, 15000, "DD", 2},
      {"CL read as BB", 4, "", {{30, 30}, {5, 99}}, 20000, "BB", 2},
      {"AMC as AV", 5, "", {{27, 30}, {5, 99}}, 20000, "AV", 2},
      {"DD as MS", 6, "", {{27, 30}, {5, 99}}, 20000, "MS", 2},
      {"TR as AMC", 8, "", {{0, 20}, {5, 99}}, 20000, "AMC", 2},
      {"AV gap", 9, "", {{16, 25}, {5, 99}}, 20000, "AV", 2},
      {"AV as AMC", 9, "", {{26, 30}, {5, 99}}, 20000, "AMC", 2},
      {"land target draws no misreport", 10, "", {{0, 4}, {0, 10}}, 20000, "CL", 2},
      // The far misreport comes after the year step, so its BC stays.
      {"huge range", 7, "", {{31, 99}, {0, 99}, {41, 50}}, INT32_MAX, "BC", 3},
  };
  // A new ship for each row keeps one row's report from turning the next into a repeat sighting.
  // The 500 tons stay under the limit above which a minesweeper takes an extra draw.
  for (const IdentifyCase& c : cases) {
    TFightingShip ship(source);
    ship.ShipType = static_cast<TShipType>(c.type);
    ship.Displacement = 500;
    ship.ReportedType = c.reported;
    ExpectIdentify(ship, c.draws, c.result, c.drawsUsed, c.range, c.name);
  }
}

TEST_F(ShipInfo, MisreportTableOnBothSidesOfEveryBand) {
  // First sight in 1913 (no year step): the misreport draw r, then a far-misreport check of 5
  // that does nothing; an r past the bands leaves the report empty, so it becomes the truth.
  CurrentYear = 1913;
  const struct {
    uint8_t type;
    int r;
    const char* result;
  } cases[] = {
      {0, 0, "BC"},  {0, 20, "BC"},  {0, 21, "CA"},  {0, 25, "CA"},  {0, 26, "B"},   {0, 30, "B"},   {0, 31, "BB"},
      {1, 0, "BB"},  {1, 20, "BB"},  {1, 21, "CA"},  {1, 25, "CA"},  {1, 26, "B"},   {1, 30, "B"},   {1, 31, "BC"},
      {2, 0, "BB"},  {2, 10, "BB"},  {2, 11, "CA"},  {2, 20, "CA"},  {2, 21, "BC"},  {2, 30, "BC"},  {2, 31, "B"},
      {3, 0, "B"},   {3, 20, "B"},   {3, 21, "BC"},  {3, 25, "BC"},  {3, 26, "BB"},  {3, 30, "BB"},  {3, 31, "CA"},
      {4, 0, "CA"},  {4, 14, "CA"},  {4, 15, "DD"},  {4, 28, "DD"},  {4, 29, "B"},   {4, 30, "BB"},  {4, 31, "CL"},
      {5, 0, "TR"},  {5, 26, "TR"},  {5, 27, "AV"},  {5, 30, "AV"},  {5, 31, "AMC"},
      {6, 0, "CL"},  {6, 24, "CL"},  {6, 25, "CA"},  {6, 26, "CA"},  {6, 27, "MS"},  {6, 30, "MS"},  {6, 31, "DD"},
      {7, 0, "DD"},  {7, 30, "DD"},  {7, 31, "MS"},
      {8, 0, "AMC"}, {8, 20, "AMC"}, {8, 21, "AV"},  {8, 30, "AV"},  {8, 31, "TR"},
      {9, 0, "TR"},  {9, 15, "TR"},  {9, 16, "AV"},  {9, 25, "AV"},  {9, 26, "AMC"}, {9, 30, "AMC"}, {9, 31, "AV"},
  };
  // A fresh ship has an empty report, so the keep and recheck draws are skipped and r is the first
  // number taken. The temporary string behind c_str() lives until the call has finished.
  for (const auto& c : cases) {
    TFightingShip ship(source);
    ship.ShipType = TShipType(c.type);
    ship.Displacement = 500;
    ExpectIdentify(ship, {{c.r, c.r}, {5, 5}}, c.result, 2, 20000, (std::to_string(c.type) + " " + std::to_string(c.r)).c_str());
  }
}

TEST_F(ShipInfo, FarMisreportOnBothSidesOfEveryBand) {
  // An AV seen first at 20,000 yards: no misreport by type (31), a far check of 4 (below
  // 20 - 15 = 5), then the far draw.
  CurrentYear = 1913;
  const std::pair<int, const char*> cases[] = {
      {0, "CL"},  {10, "CL"}, {11, "AMC"}, {20, "AMC"}, {21, "CA"}, {30, "CA"}, {31, "B"}, {40, "B"},
      {41, "BC"}, {50, "BC"}, {51, "BB"},  {60, "BB"},  {61, "DD"}, {70, "DD"}, {71, "AV"}, {99, "AV"},
  };
  for (const auto& [r, result] : cases) {
    TFightingShip ship(source);
    ship.ShipType = TShipType::AV;
    ExpectIdentify(ship, {{31, 31}, {4, 4}, {r, r}}, result, 3, 20000, std::to_string(r).c_str());
  }
  TFightingShip ship(source);
  ship.ShipType = TShipType::AV;
  ExpectIdentify(ship, {{31, 31}, {5, 5}}, "AV", 2, 20000, "a far check of 5");
  // Without this the AV found above would count as an existing report, and the first number would
  // be spent on deciding whether to keep it.
  ship.ReportedType.clear();
  ExpectIdentify(ship, {{31, 31}, {5, 5}, {0, 0}}, "CL", 3, 21000, "at 21,000 yards the threshold is 6");
}

TEST_F(ShipInfo, IdentifyTypeThresholdsAtTheirEdges) {
  CurrentYear = 1913;
  TFightingShip leader(source);
  leader.ReportedType = "CL";
  // The ship under test points at this division without being listed in it; what counts is that
  // the first entry of Ships is the leader whose report can be copied.
  TDivision division;
  division.Ships = {&leader};
  const struct {
    const char* name;
    uint8_t type;
    const char* reported;
    bool inDivision;
    std::initializer_list<std::pair<int, int>> draws;
    const char* result;
    int drawsUsed;
  } cases[] = {
      {"report kept at 89", 3, "BB", false, {{89, 89}}, "BB", 1},
      {"right report rechecked at 90, kept at 89", 0, "BB", false, {{90, 90}, {89, 89}}, "BB", 2},
      {"right report misread at 90", 0, "BB", false, {{90, 90}, {90, 90}, {26, 26}, {5, 99}}, "B", 4},
      {"wrong report kept at 84", 0, "CA", false, {{90, 90}, {84, 84}}, "CA", 2},
      {"wrong report revised at 85", 0, "CA", false, {{90, 90}, {85, 85}, {0, 0}, {5, 99}}, "BC", 4},
      {"leader's report at 49", 0, "BB", true, {{90, 90}, {49, 49}}, "CL", 2},
      {"no leader's report at 50", 0, "BB", true, {{90, 90}, {50, 50}, {89, 89}}, "BB", 3},
  };
  // The leader's draw sits between the keep check and the recheck and is taken only by a ship in a
  // division. At 49 the CL is copied and the steps end after two draws; at 50 the recheck takes a
  // third.
  for (const auto& c : cases) {
    TFightingShip ship(source);
    ship.ShipType = TShipType(c.type);
    ship.ReportedType = c.reported;
    if (c.inDivision) ship.Division = &division;
    ExpectIdentify(ship, c.draws, c.result, c.drawsUsed, 20000, c.name);
  }
}

TEST_F(ShipInfo, BeforeNineteenSevenABattlecruiserReportIsSplitAtFifty) {
  const struct {
    int32_t year;
    int split;
    const char* result;
    int drawsUsed;
  } cases[] = {{1906, 49, "B", 3}, {1906, 50, "CA", 3}, {1907, 0, "BC", 2}};
  // The split costs a draw of its own, so 1906 uses three numbers and 1907 two. Below 50 the BC
  // becomes B, from 50 on CA.
  for (const auto& c : cases) {
    CurrentYear = c.year;
    TFightingShip ship(source);
    ship.ShipType = TShipType::BB;  // a battleship read as BC at 0
    if (c.drawsUsed == 3)
      ExpectIdentify(ship, {{0, 0}, {c.split, c.split}, {5, 5}}, c.result, 3, 20000, std::to_string(c.split).c_str());
    else
      ExpectIdentify(ship, {{0, 0}, {5, 5}}, c.result, 2, 20000, "1907");
  }
}

TEST_F(ShipInfo, MinesweeperAboveEightHundredTonsMayReadAsCruiser) {
  other.ShipType = TShipType::MS;
  other.Displacement = 801;
  // The second draw overrides the first: 0 to 30 reads as DD, but a following number below 30
  // turns that into CL.
  ExpectIdentify(other, {{0, 30}, {0, 29}, {5, 99}}, "CL", 3);

  other.ReportedType.clear();
  ExpectIdentify(other, {{0, 30}, {30, 99}, {5, 99}}, "DD", 3);

  other.ReportedType.clear();
  ExpectIdentify(other, {{0, 30}, {30, 30}, {5, 99}}, "DD", 3);

  // The second draw is taken whatever the first gave: a first draw past the DD band still
  // lets the second one read the ship as a cruiser.
  other.ReportedType.clear();
  ExpectIdentify(other, {{31, 99}, {5, 29}, {5, 99}}, "CL", 3);
  other.ReportedType.clear();
  ExpectIdentify(other, {{31, 99}, {30, 99}, {5, 99}}, "MS", 3);

  other.ReportedType.clear();
  // The limit is exclusive: at exactly 800 tons the second draw is not taken, and the count falls
  // from three to two.
  other.Displacement = 800;
  ExpectIdentify(other, {{0, 30}, {5, 99}}, "DD", 2);
}

TEST_F(ShipInfo, DivisionLeadersReportIsCopied) {
  TFightingShip leader(source);
  leader.ReportedType = "CL";
  TDivision division;
  division.Ships = {&leader, &other};
  other.Division = &division;
  other.ShipType = TShipType::BB;
  other.ReportedType = "BB";

  // The first number gets past the keep check, and the second, below 50, replaces a correct BB
  // with the leader's CL.
  ExpectIdentify(other, {{90, 99}, {0, 49}}, "CL", 2);

  // The 50 % test failed: on to step 4.
  other.ReportedType = "BB";
  ExpectIdentify(other, {{90, 99}, {50, 99}, {0, 89}}, "BB", 3);

  // A leader without a report is no help, nor is a division without ships.
  leader.ReportedType.clear();
  other.ReportedType = "BB";
  // The 50 per cent draw is spent before the leader's report is looked at, so an empty report or
  // an empty division still costs a number, and the recheck then keeps BB with the third.
  ExpectIdentify(other, {{90, 99}, {0, 49}, {0, 89}}, "BB", 3);

  division.Ships.clear();
  other.ReportedType = "BB";
  ExpectIdentify(other, {{90, 99}, {0, 49}, {0, 89}}, "BB", 3);
}

TEST_F(ShipInfo, FromTheYear1907BattlecruisersAreSeen) {
  // 1907 is the first year in which a BC report stands without being split.
  CurrentYear = 1907;
  other.ShipType = TShipType::BB;
  ExpectIdentify(other, {{0, 20}, {5, 99}}, "BC", 2);
}

TEST(Divisions, LeaderIsTheFirstShip) {
  TGlobeObjectSource source;
  TFightingShip a(source), b(source), c(source);
  TDivision division;
  EXPECT_EQ(GetDivisionLeader(&division), nullptr);
  EXPECT_EQ(GetDivisionLeader(nullptr), nullptr);
  division.Ships = {&a, &b, &c};
  EXPECT_EQ(GetDivisionLeader(&division), &a);
  // Leadership follows position in the list: when the first ship is removed, the next one leads
  // without further bookkeeping. An empty division and a null pointer both have no leader.
  division.Ships.erase(division.Ships.begin());
  EXPECT_EQ(GetDivisionLeader(&division), &b);
}

}  // namespace
