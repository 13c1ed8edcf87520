#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "model/Ship.h"
#include "model/Tables.h"
#include "platform/Exceptions.h"
#include "platform/Messages.h"
#include "platform/StringList.h"
#include "support/TempFolder.h"

namespace {

// Sets no weight. A turret pushed straight into ship.Turrets gets one only when the armament is
// calculated, whereas AddTurret weighs it at once.
std::unique_ptr<TTurret> Turret(int guns, char pos) {
  auto t = std::make_unique<TTurret>();
  t->Guns = guns;
  t->Pos = pos;
  return t;
}

std::unique_ptr<TTorpedomount> Mount(int tubes, char pos) {
  auto m = std::make_unique<TTorpedomount>();
  m->Tubes = tubes;
  m->Pos = pos;
  return m;
}

// Round-number tables: every horsepower cell 30 (thousand) except row 3 at 5; gun weight and
// armour factor chosen per test.
class DesignModel : public testing::Test {
 protected:
  void SetUp() override {
    ResetDesignTables();
    for (int r = TSpeedHPTable::FirstRow; r <= TSpeedHPTable::LastRow; ++r)
      for (int s = TSpeedHPTable::FirstSpeed; s <= TSpeedHPTable::LastSpeed; ++s) SpeedHPTable.At(r, s) = 30;
    // Row 3 stands for 3000 tons and also serves lighter ships, so its different value shows when
    // a displacement below 3000 has used it.
    for (int s = TSpeedHPTable::FirstSpeed; s <= TSpeedHPTable::LastSpeed; ++s) SpeedHPTable.At(3, s) = 5;
    ship.ClearSpecials();
  }
  void TearDown() override { ResetDesignTables(); }

  // The speed is set anew on every call because CalcHorsepower overwrites ship.Speed with -1 when
  // it refuses the value.
  int Horsepower(int displacement, int speed = 20) {
    ship.SetDisplacementAndSpeed(displacement, speed);
    ship.CalcHorsepower();
    return ship.Horsepower;
  }

  // Members are destroyed in reverse order, so the recorder, declared first, is in place for the
  // ship's whole life.
  ScopedMessageRecorder messages;
  THullplan ship;
};

TEST_F(DesignModel, NewDesignIsEmptyWithFreeSpecialSlots) {
  EXPECT_EQ(ship.Weights.TotalWeight, 0);
  EXPECT_EQ(ship.Crew, 0);
  EXPECT_TRUE(ship.Turrets.empty());
  EXPECT_TRUE(ship.TorpedoMounts.empty());
  // Slots are numbered from 1 to 10, and an Id of -1 marks a free one.
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(ship.Specials[i].Id, -1);
  ship.SetDisplacementAndSpeed(10000, 20);
  ship.Calculate();
  EXPECT_EQ(ship.Weights.TotalCost, 0);
}

TEST_F(DesignModel, TurretLookupAndLayoutFlags) {
  EXPECT_FALSE(ship.HasTurretAt('B'));
  struct Case { const char* letters; bool noSuperfiring, noMidships, atW; };
  const Case cases[] = {{"ABY", false, true, false}, {"AWY", true, false, true}, {"", true, true, false}};
  for (const auto& c : cases) {
    ship.ClearTurrets();
    for (const char* p = c.letters; *p; ++p) ship.Turrets.push_back(Turret(2, *p));
    ship.SetTurretLayoutFlags();
    EXPECT_EQ(ship.NoSuperfiringTurret, c.noSuperfiring) << c.letters;
    EXPECT_EQ(ship.NoMidshipsTurret, c.noMidships) << c.letters;
    EXPECT_EQ(ship.TurretAtW, c.atW) << c.letters;
  }
  // One turret at each letter in turn: superfiring at B, V and X; midships at C, D, P, R, V, W.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    ship.ClearTurrets();
    ship.Turrets.push_back(Turret(2, letter));
    ship.SetTurretLayoutFlags();
    EXPECT_EQ(ship.NoSuperfiringTurret, std::string_view("BVX").find(letter) == std::string_view::npos) << letter;
    EXPECT_EQ(ship.NoMidshipsTurret, std::string_view("CDPRVW").find(letter) == std::string_view::npos) << letter;
    EXPECT_EQ(ship.TurretAtW, letter == 'W') << letter;
  }
  ship.ClearTurrets();
  ship.Turrets.push_back(Turret(2, 'A'));
  ship.Turrets.push_back(Turret(2, 'B'));
  EXPECT_TRUE(ship.HasTurretAt('B'));
  EXPECT_FALSE(ship.HasTurretAt('b'));
  EXPECT_FALSE(ship.HasTurretAt('X'));
  ship.ClearTurrets();
  ship.ClearTurrets();
  EXPECT_TRUE(ship.Turrets.empty());
  EXPECT_TRUE(messages.Log.empty());
}

TEST_F(DesignModel, TorpedoPositionNames) {
  // Every letter; the ones no mount uses get the illegal-designation text.
  const std::pair<std::string_view, const char*> names[] = {
      {"A", "Forward (sub)"},
      {"B", "Forward"},
      {"FL", "Port broadside (sub)"},
      {"GM", "Starboard broadside (sub)"},
      {"HJ", "Port broadside swivel mount"},
      {"IK", "Starboard broadside swivel mount"},
      {"PQRUV", "Midships swivel mount"},
      {"Y", "Aft (sub)"},
  };
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string expected = std::string("Illegal mount designation: ") + letter;
    for (const auto& [letters, name] : names)
      if (letters.find(letter) != std::string_view::npos) expected = name;
    EXPECT_EQ(Mount(1, letter)->GetPositionName(), expected) << letter;
  }
  EXPECT_EQ(Mount(1, 'a')->GetPositionName(), "Illegal mount designation: a");
}

TEST_F(DesignModel, ArmourIsNeverNegative) {
  ship.SetArmor(-1, 2, 0, -0.5f, 3, 4, 5, 6);
  EXPECT_EQ(ship.B, 0);
  EXPECT_EQ(ship.D, 2);
  EXPECT_EQ(ship.DE, 0);
  EXPECT_EQ(ship.TT, 6);
}

TEST_F(DesignModel, HullWeight) {
  ship.SetDisplacementAndSpeed(10000, 20);
  ship.CalcHullWeight();
  // Whole-number division drops the fractions: 10000 / 34 = 294, 10000 / 4 = 2500, plus 100 gives
  // 2894. The cost is 20 per ton.
  EXPECT_EQ(ship.Weights.HullWeight, 2894);
  EXPECT_EQ(ship.Weights.HullCost, 57880);
  ship.SetDesignOptions(1, 0, 0, 0, false);
  ship.CalcHullWeight();
  // The first option set to 1 takes the hull to 0.8 of its weight: 2894 x 0.8 = 2315.2.
  EXPECT_EQ(ship.Weights.HullWeight, 2315);
}

TEST_F(DesignModel, ArmourZoneWeights) {
  struct Case { int displacement; TArmorArea area; float inches; bool narrow; int expected; };
  const Case cases[] = {
      {10000, TArmorArea::B, 10, false, 2646},  {10000, TArmorArea::B, 10, true, 2079},
      {20000, TArmorArea::D, 2, false, 1596},   {30000, TArmorArea::B, 12, false, 5240},
      {10000, TArmorArea::CT, 10, false, 189},  {18000, TArmorArea::DE, 1.5f, false, 284},
      {25000, TArmorArea::BE, 0, false, 0},
      // Every zone's factor with and without a narrow belt, at 20000 t where the size leaves the
      // weight as it is: Round(10 x f x 20000) x 1.05.
      {20000, TArmorArea::B, 10, false, 2940},  {20000, TArmorArea::B, 10, true, 2310},
      {20000, TArmorArea::BE, 10, false, 1680}, {20000, TArmorArea::BE, 10, true, 1260},
      {20000, TArmorArea::D, 10, false, 7980},  {20000, TArmorArea::D, 10, true, 7980},
      {20000, TArmorArea::DE, 10, false, 2100}, {20000, TArmorArea::DE, 10, true, 2100},
      {20000, TArmorArea::CT, 10, false, 210},  {20000, TArmorArea::CT, 10, true, 210},
      // Both sides of the size bounds: 2500 stays at 25000 t, x 0.99 = 2475 above; 13679 at
      // 17999 t takes x 1.0001 = 13680 (x 1.05 = 14364, not 14363), 12920 at 17000 t x 1.1.
      {25000, TArmorArea::DE, 10, false, 2625}, {25001, TArmorArea::DE, 10, false, 2599},
      {18000, TArmorArea::D, 20, false, 14364}, {17999, TArmorArea::D, 20, false, 14364},
      {17000, TArmorArea::D, 20, false, 14923},
  };
  for (const auto& c : cases) {
    ship.NarrowBelt = c.narrow;
    EXPECT_EQ(ship.GetArmorAreaWeight(c.displacement, c.area, c.inches), c.expected) << c.displacement;
  }
}

TEST_F(DesignModel, HorsepowerByRowAndBand) {
  // Above 3000 tons the part over the full thousand is added in proportion: 10500 tons gives 30000
  // + 30000 / 10 x 500 / 1000 = 31500, and x 0.8 makes 25200. Below it, row 3 is scaled down: 5000
  // x 2500 / 3000 = 4167, and x 1.1 makes 4584.
  const std::pair<int, int> cases[] = {
      {10000, 27000}, {10500, 25200}, {2500, 4584}, {700, 2334},
      {1350, 3375},    // 1301-1400 t joins the 1.5 band: 5000 x 1350 / 3000 = 2250, x 1.5
      {51500, 21630},  // past the last row: 30000 + Round(30000 / 50 x 1500 / 1000), x 0.7
  };
  for (const auto& [d, hp] : cases) EXPECT_EQ(Horsepower(d), hp) << d;
  ship.SetDisplacementAndSpeed(10000, 20);
  // The last case left 21630 horsepower in the ship. The result is 27000 / 20 = 1350, so the
  // machinery weight works out the horsepower afresh instead of using the stored figure.
  ship.CalcMachineryWeight();
  EXPECT_EQ(ship.Weights.MachineryWeight, 1350);
  EXPECT_TRUE(messages.Log.empty());
}

TEST_F(DesignModel, EveryDisplacementBandOnBothSidesOfItsEdges) {
  // The 25-knot column holds 100 + row (thousand hp) from row 4 on, so a wrong row shows as well
  // as a wrong band factor; row 3 keeps 5. Figures worked by hand from the rules: below 3000 t
  // Round(5000 x D / 3000), else the row's power plus its share of the tons above the row.
  for (int r = 4; r <= TSpeedHPTable::LastRow; ++r) SpeedHPTable.At(r, 25) = 100 + r;
  const std::pair<int, int> cases[] = {
      {800, 2666},     {802, 2540},     // 1333 x 2; 1337 x 1.9
      {801, 2536},                      // 1335 x 1.9 = 2536.5, to the even 2536
      {900, 2850},     {901, 2704},     // 1500 x 1.9; 1502 x 1.8
      {1000, 3001},    {1001, 2836},    // 1667 x 1.8; 1668 x 1.7
      {1100, 3116},    {1101, 2936},    // 1833 x 1.7; 1835 x 1.6
      {1200, 3200},    {1201, 3003},    // 2000 x 1.6; 2002 x 1.5
      {1300, 3250},    {1301, 3252},    // 2167 x 1.5 = 3250.5, to the even 3250; 2168 x 1.5
      {1400, 3500},    {1401, 3269},    // 2333 x 1.5 = 3499.5, to the even 3500; 2335 x 1.4
      {1600, 3734},    {1601, 3468},    // 2667 x 1.4; 2668 x 1.3
      {1800, 3900},    {1801, 3602},    // 3000 x 1.3; 3002 x 1.2
      {2000, 4000},    {2002, 3671},    // 3333 x 1.2; 3337 x 1.1
      {2001, 3668},                     // 3335 x 1.1 = 3668.5, to the even 3668
      {2999, 5498},    {3000, 5500},    // 4998 x 1.1; row 3 itself, 5000 x 1.1
      {4000, 114400},  {4001, 109227},  // 104000 x 1.1; 104000 + 26 = 104026 x 1.05
      {6000, 111300},  {6001, 106018},  // 106000 x 1.05; 106000 + 18 x 1
      {8000, 108000},  {8002, 97224},   // 108000 x 1; 108000 + 27 = 108027 x 0.9
      {8001, 97213},                    // 108000 + 13.5 (to the even 14) = 108014 x 0.9 = 97212.6
      {10000, 99000},  {10001, 88009},  // 110000 x 0.9; 110000 + 11 x 0.8
      {15000, 92000},  {15001, 80506},  // 115000 x 0.8; 115000 + 8 x 0.7
      {51999, 109198}, {52000, 109200},  // past the last row: 150000 + 150000 / 50 x 1999 (2000) / 1000, x 0.7
  };
  for (const auto& [d, hp] : cases) EXPECT_EQ(Horsepower(d, 25), hp) << d;
  EXPECT_TRUE(messages.Log.empty());
}

TEST_F(DesignModel, SpeedColumnsSixteenToThirtyFiveKnots) {
  SpeedHPTable.At(10, 16) = 40;
  SpeedHPTable.At(10, 35) = 50;
  EXPECT_EQ(Horsepower(10000, 16), 36000);
  EXPECT_EQ(Horsepower(10000, 35), 45000);
  EXPECT_TRUE(messages.Log.empty());
  EXPECT_EQ(Horsepower(10000, 15), 0);
  EXPECT_EQ(ship.Speed, -1);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Illegal Speed value: 15"});
}

TEST_F(DesignModel, IllegalDisplacementAndSpeed) {
  EXPECT_EQ(Horsepower(52001), 0);
  // Typing "25" passes through "2": no table column, no power, and the speed is marked -1.
  EXPECT_EQ(Horsepower(10000, 2), 0);
  EXPECT_EQ(ship.Speed, -1);
  // Calculating again without setting a speed reports the -1 left by the failed call, not the 2
  // that was typed.
  ship.CalcHorsepower();
  EXPECT_EQ(Horsepower(10000, 36), 0);
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Illegal displacement", "Illegal Speed value: 2",
                                                         "Illegal Speed value: -1", "Illegal Speed value: 36"}));
}

TEST_F(DesignModel, IllegalDisplacementStillComputesTheRest) {
  ship.SetDisplacementAndSpeed(52001, 20);
  ship.Calculate();
  EXPECT_EQ(ship.Horsepower, 0);
  EXPECT_EQ(ship.Weights.MachineryWeight, 0);
  // A refused displacement stops only the horsepower and what depends on it; the hull formula has
  // no upper limit.
  EXPECT_EQ(ship.Weights.HullWeight, 52001 / 34 + 52001 / 4 + 100);
}

TEST_F(DesignModel, HighSpeedWithLowFreeboardWarnsAndGoesOn) {
  ship.SetDesignOptions(1, 0, 0, 0, false);
  ship.SetDisplacementAndSpeed(10000, 21);
  ship.CalcMachineryWeight();
  EXPECT_TRUE(messages.Log.empty());
  ship.SetDisplacementAndSpeed(10000, 22);
  ship.CalcMachineryWeight();
  ASSERT_EQ(messages.Log.size(), 1u);
  EXPECT_EQ(messages.Log[0].text, "High speed ships need normal freeboard!");
  EXPECT_EQ(messages.Log[0].type, TMsgDlgType::mtWarning);
  EXPECT_EQ(ship.Weights.MachineryWeight, 1350);
}

TEST_F(DesignModel, TurretPositionFactorsRoundHalvesToEven) {
  // 2 guns x 48.75 t x 2 = 195 t before the position factor, with no armour.
  OrdnanceTable.Entry(12).GunWeight = 48.75f;
  OrdnanceTable.Entry(12).ArmorFactor = 100;
  const std::pair<char, int> cases[] = {{'A', 195}, {'B', 214}, {'X', 205}, {'D', 176}, {'S', 176}};
  for (const auto& [pos, weight] : cases) EXPECT_EQ(Turret(2, pos)->CalcWeight(12, false, 0, 0), weight) << pos;
  // Every position with and without cross-deck fire: only D, E, R and S depend on it.
  const struct { char pos; int without, with; } byFire[] = {
      {'A', 195, 195}, {'B', 214, 214}, {'X', 205, 205}, {'D', 176, 205}, {'E', 176, 205},
      {'R', 176, 205}, {'S', 176, 205}, {'C', 195, 195}, {'W', 195, 195}, {'Y', 195, 195},
  };
  for (const auto& c : byFire) {
    EXPECT_EQ(Turret(2, c.pos)->CalcWeight(12, false, 0, 0), c.without) << c.pos;
    EXPECT_EQ(Turret(2, c.pos)->CalcWeight(12, true, 0, 0), c.with) << c.pos;
  }
  EXPECT_EQ(Turret(0, 'A')->CalcWeight(12, false, 0, 0), 0);
  // Armour share: s = 165 x 100 / 100; (4 / 2 + 10) x 165 = 1980.
  EXPECT_EQ(Turret(2, 'A')->CalcWeight(12, false, 10, 4), 195 + 1980);
  // The mount armour factor by guns per mount: with no gun weight and 1 inch of turret armour
  // the weight is the factor itself (four guns: 265, continuing the steps of one to three).
  OrdnanceTable.Entry(10).ArmorFactor = 100;
  const std::pair<int, int> mounts[] = {{0, 75}, {1, 100}, {2, 165}, {3, 220}, {4, 265}};
  for (const auto& [guns, weight] : mounts) EXPECT_EQ(Turret(guns, 'A')->CalcWeight(10, false, 1, 0), weight) << guns;
  // Calibres past the table use the largest entry.
  OrdnanceTable.Entry(18).GunWeight = 1;
  EXPECT_EQ(Turret(1, 'A')->CalcWeight(25, false, 0, 0), 2);
}

TEST_F(DesignModel, CrossDeckFireWarnsButWeighsTheSame) {
  OrdnanceTable.Entry(12).GunWeight = 48.75f;
  ship.Calibre[1] = 12;
  ship.SetDisplacementAndSpeed(10000, 20);
  ship.Turrets.push_back(Turret(2, 'D'));
  ship.Turrets.push_back(Turret(2, 'E'));
  ship.SetDesignOptions(0, 0, 0, 0, true);
  ship.GetArmamentWeights();
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Cross deck fire impossible with current turret configuration!"});
  // The warning does not cancel the option: both turrets are still weighed with the 1.05 factor,
  // giving 205 each instead of 176.
  EXPECT_EQ(ship.Weights.ArmamentWeight, 2 * 205);
  messages.Clear();
  ship.SetDesignOptions(0, 0, 0, 0, false);
  ship.GetArmamentWeights();
  EXPECT_TRUE(messages.Log.empty());
  EXPECT_EQ(ship.Weights.ArmamentWeight, 2 * 176);
}

TEST_F(DesignModel, SecondaryTertiaryAndTorpedoWeights) {
  OrdnanceTable.Entry(6).GunWeight = 7.5f;
  OrdnanceTable.Entry(6).ArmorFactor = 20;
  OrdnanceTable.Entry(3).GunWeight = 1.0f;
  ship.Calibre[2] = 6;
  ship.Calibre[3] = 3;
  ship.SEC = 6;
  ship.TorpedoCalibre = 21;
  ship.SetSecondaryArmament(12, 10, 0, 2);
  // A torpedo mount weighs its tubes times the torpedo calibre, here 2 x 21 = 42.
  ship.TorpedoMounts.push_back(Mount(2, 'F'));
  ship.GetArmamentWeights();
  // s = 75 x 20 / 100 = 15; 12 x 7.5 + 12 x 6 x 15 / 1 = 1170, + 60.
  EXPECT_EQ(ship.Weights.SecondaryWeight, 1230);
  EXPECT_EQ(ship.Weights.TertiaryWeight, 60);
  EXPECT_EQ(ship.Weights.ArmamentWeight, 1230 + 60 + 42);
  // Two guns per mount: s = 165 x 20 / 100 = 33, divided by 2 guns.
  ship.SetSecondaryArmament(12, 10, 2, 2);
  ship.GetArmamentWeights();
  EXPECT_EQ(ship.Weights.SecondaryWeight, 90 + 1188 + 60);
}

TEST_F(DesignModel, ArmamentFailureKeepsThePartialSum) {
  OrdnanceTable.Entry(12).GunWeight = 48.75f;
  ship.Calibre[1] = 12;
  ship.Turrets.push_back(Turret(2, 'A'));
  ship.Turrets.push_back(Turret(7, 'Y'));  // no such mount
  ship.Turrets.push_back(Turret(2, 'X'));
  ship.SetSecondaryArmament(4, 0, -1, 0);
  ship.GetArmamentWeights();
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error in GetArmamentWeights procedure"});
  // The 7-gun turret ends the whole calculation, so the valid turret after it is not added. The
  // 195 of the first one has already been stored and stays.
  EXPECT_EQ(ship.Weights.ArmamentWeight, 195);
  // A secondary mount size no list offers fails the same way instead of flipping signs.
  ship.ClearTurrets();
  messages.Clear();
  ship.GetArmamentWeights();
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error in GetArmamentWeights procedure"});
  EXPECT_EQ(ship.Weights.ArmamentWeight, 0);
}

TEST_F(DesignModel, AFailedArmamentKeepsNoFigureOfTheRunBefore) {
  // A run that weighs everything: one two-gun 12-inch turret of 48.75 t guns (195 t), twelve
  // 6-inch casemate guns of 7.5 t (90 + 60) and ten 3-inch guns of 1 t (10 + 50).
  OrdnanceTable.Entry(12).GunWeight = 48.75f;
  OrdnanceTable.Entry(6).GunWeight = 7.5f;
  OrdnanceTable.Entry(3).GunWeight = 1.0f;
  ship.Calibre = {0, 12, 6, 3};
  ship.SetDisplacementAndSpeed(10000, 20);
  ship.SetSecondaryArmament(12, 10, 0, 0);
  ship.Turrets.push_back(Turret(2, 'A'));
  ship.Calculate();
  ASSERT_EQ(ship.Weights.SecondaryWeight, 150);
  ASSERT_EQ(ship.Weights.TertiaryWeight, 60);
  ASSERT_EQ(ship.Weights.ArmamentWeight, 405);

  struct Case {
    const char* what;
    std::function<void(THullplan&)> change;
    int32_t armament;  // the part summed before the failure
    int32_t crew;
  };
  const Case cases[] = {
      // A mount size with no figures before the others: nothing of the armament is weighed.
      // Crew: 7 x 50 + 2 x 50 for the turrets, 12 x 14 + 10 x 7 for the guns, 1350 div 16, 100, 36.
      {"first turret unweighable", [](THullplan& s) { s.Turrets.insert(s.Turrets.begin(), Turret(7, 'B')); }, 0,
       350 + 100 + 168 + 70 + 84 + 100 + 36},
      // No secondary mount size chosen: the turrets are summed, the guns are not.
      {"no secondary mount size", [](THullplan& s) { s.SetSecondaryArmament(12, 10, -1, 0); }, 195,
       100 + 168 + 70 + 84 + 100 + 36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ship.ClearTurrets();
    ship.Turrets.push_back(Turret(2, 'A'));
    ship.SetSecondaryArmament(12, 10, 0, 0);
    ship.Calculate();
    c.change(ship);
    messages.Clear();
    ship.Calculate();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error in GetArmamentWeights procedure"});
    EXPECT_EQ(ship.Weights.SecondaryWeight, 0);
    EXPECT_EQ(ship.Weights.TertiaryWeight, 0);
    EXPECT_EQ(ship.Weights.ArmamentWeight, c.armament);
    // The steps after the armament still run: hull 2894, machinery 30000 x 0.9 x 50 / 1000,
    // fire control 20, and the complement with every gun counted.
    EXPECT_EQ(ship.Weights.HullWeight, 2894);
    EXPECT_EQ(ship.Weights.MachineryWeight, 1350);
    EXPECT_EQ(ship.Weights.FireControlWeight, 20);
    EXPECT_EQ(ship.Crew, c.crew);
    EXPECT_EQ(ship.Weights.TotalWeight, 2894 + 1350 + c.armament + c.crew + 20);
  }
}

TEST_F(DesignModel, FireControlTorpedoProtectionAndSpecials) {
  struct Case { int displacement, level, fireControl, tps; };
  // Levels of 0 and below are treated alike: fire control falls back to a flat 20 tons and torpedo
  // protection weighs nothing.
  const Case cases[] = {{10000, 3, 60, 1200}, {10000, 2, 32, 330}, {25000, 4, 95, 1650},
                        {10000, 0, 20, 0},    {10000, -1, 20, 0},  {10000, 1, 30, 300}};
  for (const auto& c : cases) {
    ship.SetDisplacementAndSpeed(c.displacement, 20);
    ship.SetFireControl(c.level);
    ship.SetTPS(c.level);
    ship.GetFireControlWeight();
    ship.GetTPSWeight();
    EXPECT_EQ(ship.Weights.FireControlWeight, c.fireControl) << c.level;
    EXPECT_EQ(ship.Weights.TPSWeight, c.tps) << c.level;
  }
  ship.SetDisplacementAndSpeed(10000, 20);
  // The 3 is a percentage of displacement, 10000 x 3 / 100 = 300, and the last value is the Id
  // that makes the slot count as taken.
  ship.Specials[2] = {"Mines", 3, 0, 7};
  ship.Specials[5].Weight = 99;  // a free slot keeps its weight and is not added
  ship.GetSpecialWeights();
  EXPECT_EQ(ship.Specials[2].Weight, 300);
  EXPECT_EQ(ship.Specials[5].Weight, 99);
  EXPECT_EQ(ship.Weights.SpecialsWeight, 300);
}

TEST_F(DesignModel, ComplementAndAccommodation) {
  ship.SetDisplacementAndSpeed(10000, 20);
  ship.Weights.MachineryWeight = 1350;
  ship.GetCrew();
  EXPECT_EQ(ship.Crew, 220);
  EXPECT_EQ(ship.Weights.AccommodationWeight, 220);
  ship.Calibre = {0, 12, 6, 2};
  ship.Turrets.push_back(Turret(2, 'A'));
  ship.Turrets.push_back(Turret(0, 'Q'));  // a casemate counts one gun
  ship.SetSecondaryArmament(10, 4, 0, 0);
  ship.TorpedoMounts.push_back(Mount(2, 'F'));
  ship.GetCrew();
  EXPECT_EQ(ship.Crew, 220 + 150 + 140 + 28 + 6);
  ship.SetDisplacementAndSpeed(0, 20);
  ship.ClearTurrets();
  ship.ClearTorpedomount();
  ship.SetSecondaryArmament(0, 0, 0, 0);
  ship.Weights.MachineryWeight = 80;
  ship.Cramped = true;
  ship.GetCrew();
  EXPECT_EQ(ship.Crew, 5);
  EXPECT_EQ(ship.Weights.AccommodationWeight, 4);  // 3.5 rounds to the even 4
  ship.Weights.MachineryWeight = 1350;
  ship.SetDisplacementAndSpeed(10000, 20);
  ship.GetCrew();
  EXPECT_EQ(ship.Weights.AccommodationWeight, 154);  // 220 x 0.7
}

TEST_F(DesignModel, CrewPerGunAndTheSizeSteps) {
  // 2 inches takes the 3-inch crew, everything from 12 inches up 50.
  const std::pair<int, int> perGun[] = {{2, 7},   {3, 7},   {4, 11},  {5, 12},  {6, 14},  {7, 18}, {8, 24},
                                        {9, 32},  {10, 38}, {11, 45}, {12, 50}, {20, 50}, {35, 50}};
  for (const auto& [calibre, crew] : perGun) EXPECT_EQ(GetCrewPerGun(calibre), crew) << calibre;
  // No guns, no machinery: ten men a thousand tons, and 8, 8, 10, 10 more above 1000, 1500,
  // 2000 and 3000 tons.
  const std::pair<int, int> bySize[] = {{999, 0},   {1000, 10}, {1001, 18}, {1500, 18}, {1501, 26},
                                        {2000, 36}, {2001, 46}, {3000, 56}, {3001, 66}};
  for (const auto& [d, crew] : bySize) {
    ship.SetDisplacementAndSpeed(d, 20);
    ship.GetCrew();
    EXPECT_EQ(ship.Crew, crew) << d;
  }
}

TEST_F(DesignModel, TotalOfADesignWithoutArmament) {
  ship.SetDisplacementAndSpeed(10000, 20);
  ship.SetArmor(10, 2, 0, 0, 10, 0, 0, 0);
  ship.SetFireControl(3);
  ship.SetTPS(2);
  ship.Specials[1] = {"Mines", 2, 0, 4};
  ship.Calculate();
  const TDesignWeights& w = ship.Weights;
  EXPECT_EQ(w.ArmamentWeight, 0);
  EXPECT_EQ(w.SpecialsWeight, 200);
  EXPECT_EQ(w.ArmorWeight, 2646 + 1436 + 189);  // deck: 760 x 1.8 = 1368, x 1.05
  EXPECT_EQ(w.ArmorCost, w.ArmorWeight * 15);
  EXPECT_EQ(w.TotalWeight, w.HullWeight + w.MachineryWeight + w.ArmorWeight + w.AccommodationWeight +
                               w.FireControlWeight + w.TPSWeight + w.SpecialsWeight);
  EXPECT_EQ(w.TotalWeight, 2894 + 1350 + w.ArmorWeight + 220 + 60 + 330 + 200);
  TDesignWeights copy;
  ship.GetWeights(copy);
  EXPECT_EQ(copy.TotalWeight, w.TotalWeight);
}

TEST_F(DesignModel, MountsAddedEarlierFollowLaterChanges) {
  OrdnanceTable.Entry(12).GunWeight = 48.75f;
  OrdnanceTable.Entry(10).GunWeight = 30;
  ship.Calibre[1] = 12;
  ship.TorpedoCalibre = 18;
  ship.AddTurret(Turret(2, 'A'));
  ship.AddTorpedomount(Mount(3, 'P'));
  EXPECT_EQ(ship.Turrets[0]->Weight, 195);
  EXPECT_EQ(ship.TorpedoMounts[0]->Weight, 54);
  ship.Calibre[1] = 10;
  ship.TorpedoCalibre = 21;
  // Calculate weighs the stored mounts again with the present calibres: 2 x 30 x 2 = 120 for the
  // turret and 3 x 21 = 63 for the torpedoes. The weights from the time of adding must not be
  // reused.
  ship.Calculate();
  EXPECT_EQ(ship.Turrets[0]->Weight, 120);
  EXPECT_EQ(ship.TorpedoMounts[0]->Weight, 63);
}

// ---- the two tables' files ----

class TableFiles : public testing::Test {
 protected:
  void SetUp() override { ResetDesignTables(); }
  void TearDown() override { ResetDesignTables(); }
  // The closing slash is needed because the loaders put the file name straight after the folder.
  std::string Folder() const { return tmp.Path() + "Data/"; }
  TempFolder tmp;
};

TEST(SplitStringTest, TrimsInnerFieldsAndKeepsTheLastOneAsItIs) {
  struct Case { std::string line; std::vector<std::string> fields; };
  // A field is trimmed only when a tab follows it. The text after the last tab keeps its blanks
  // and is dropped if empty, so a closing tab adds no extra field.
  const Case cases[] = {
      {"a\t\t5", {"a", "", "5"}},   {"a\t5\t", {"a", "5"}},       {" a \t 35 ", {"a", " 35 "}},
      {"", {}},                     {"\t", {""}},                  {"x", {"x"}},
      {"a\t \t", {"a", ""}},
  };
  for (const auto& c : cases) {
    TStringList fields;
    SplitString("\t", c.line, fields);
    EXPECT_EQ(fields.Lines(), c.fields) << c.line;
  }
  TStringList fields;
  fields.Add("kept");
  // The list is not cleared first, so a caller reusing one for several lines must empty it.
  SplitString("\t", "b", fields);
  EXPECT_EQ(fields.Count(), 2);
}

TEST_F(TableFiles, HorsepowerFileFillsRowsByLine) {
  std::string text = "Tons\t16\t17\r\n3000\t10\t11\r\n\r\n5000";
  // The value for speed 35 is written as 0 so that the surplus 99 after it would show up if it
  // landed in the last column.
  for (int s = 16; s <= 35; ++s) text += "\t" + std::to_string(s == 35 ? 0 : s);
  text += "\t99\t35 \r\n";  // a 21st value has no column
  // The name differs in case from the one the loader asks for, and the file must still be found. A
  // lone carriage return ends the last line without becoming part of its field.
  tmp.Write("Data/speedhptable.DAT", text + "6000\t1\t2\t35 \n7000\t1\t2\t3\r");
  LoadSpeedHPTable(Folder());
  EXPECT_EQ(SpeedHPTable.At(3, 16), 10);
  // Rows are counted from the line position, starting at 3 after the header; the tonnage in the
  // first field does not choose the row.
  EXPECT_EQ(SpeedHPTable.At(3, 17), 11);
  EXPECT_EQ(SpeedHPTable.At(3, 18), 0);
  EXPECT_EQ(SpeedHPTable.At(4, 16), 0);  // an empty line uses up its row
  EXPECT_EQ(SpeedHPTable.At(5, 20), 20);
  EXPECT_EQ(SpeedHPTable.At(5, 35), 0);
  EXPECT_EQ(SpeedHPTable.At(6, 18), -1);  // the untrimmed last field "35 " is no number
  EXPECT_EQ(SpeedHPTable.At(7, 18), 3);
  EXPECT_THROW(SpeedHPTable.At(3, 15), ERangeError);
  EXPECT_THROW(SpeedHPTable.At(51, 20), ERangeError);
}

TEST_F(TableFiles, LinesPastTheLastRowAreIgnored) {
  std::string text = "header\n";
  for (int i = 0; i < 60; ++i) text += std::to_string(3000 + i * 1000) + "\t" + std::to_string(i) + "\n";
  tmp.Write("Data/SpeedHPTable.dat", text);
  LoadSpeedHPTable(Folder());
  // Line i goes to row i + 3, so row 50 takes i = 47. If later lines were squeezed into the last
  // row it would hold 59.
  EXPECT_EQ(SpeedHPTable.At(50, 16), 47);
}

TEST_F(TableFiles, OrdnanceLinesInAnyOrderLaterOneWins) {
  tmp.Write("Data/OrdnanceTable.dat",
            "Cal\tC\tW\tW2\tA\tx\ty\tz\n"
            "12\tA\t580\t600\t100\t1\t2\t3\n"
            "6\tB\t75\t80\t20\t1\t2\t3\textra\n"
            "12\tC\t23\t600\t90\t1\t2\t3\n"
            "19\tX\t1\t1\t1\t1\t1\t1\n"
            "abc\tX\t1\t1\t1\t1\t1\t1\n"
            "4\t\t20\t20\t10\t1\t2\t3\n");
  LoadOrdnanceTable(Folder());
  EXPECT_EQ(OrdnanceTable.Entry(12).Code, 'C');
  // Gun weights are stored in the file as tenths: 23 becomes 2.3.
  EXPECT_EQ(OrdnanceTable.Entry(12).GunWeight, 2.3f);
  EXPECT_EQ(OrdnanceTable.Entry(12).ArmorFactor, 90);
  EXPECT_EQ(OrdnanceTable.Entry(6).GunWeight, 7.5f);
  EXPECT_EQ(OrdnanceTable.Entry(4).Code, ' ');
  EXPECT_EQ(OrdnanceTable.Entry(4).ArmorFactor, 10);
  // Calibre 19 is skipped on loading and must not end up in entry 18, although weighing a turret
  // of such a calibre does use that entry.
  EXPECT_EQ(OrdnanceTable.Entry(18).GunWeight, 0);
  EXPECT_EQ(OrdnanceTable.Entry(0).Calibre, 0);
}

TEST_F(TableFiles, FailuresCarryThePlatformTextsAndKeepWhatWasStored) {
  try {
    LoadSpeedHPTable(Folder());
    // Without an exception FAIL ends the test here, so a load that wrongly succeeds cannot pass
    // unnoticed.
    FAIL();
  } catch (const EFOpenError& e) {
    EXPECT_EQ(e.Message, "Cannot open file " + Folder() + "SpeedHPTable.dat");
  }
  // The line for calibre 9 has seven fields, numbered 0 to 6, so asking for field 7 raises the
  // list error. Loading is not undone: entry 8 is complete, entry 9 is partly filled, and the line
  // for calibre 10 is never reached.
  tmp.Write("Data/OrdnanceTable.dat", "h\n8\tA\t100\t110\t30\t1\t2\t3\n9\tA\t150\t160\t40\t1\t2\n10\tA\t1\t1\t1\t1\t1\t1\n");
  try {
    LoadOrdnanceTable(Folder());
    FAIL();
  } catch (const EStringListError& e) {
    EXPECT_EQ(e.Message, "List index out of bounds (7)");
  }
  EXPECT_EQ(OrdnanceTable.Entry(8).ArmorFactor, 30);
  EXPECT_EQ(OrdnanceTable.Entry(9).ArmorFactor, 40);  // the fields before the missing one stay
  EXPECT_EQ(OrdnanceTable.Entry(9).Value6, 2);
  EXPECT_EQ(OrdnanceTable.Entry(10).GunWeight, 0);
}

TEST_F(TableFiles, MalformedFilesNeverReadOutsideTheTables) {
  std::string longLine(200000, '7');
  std::string binary;
  // 37 is odd, so the product runs through all 256 byte values, including zero bytes, tabs and
  // line ends.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 37) & 0xFF);
  const std::string bodies[] = {
      "",
      "header only",
      "h\n" + longLine + "\t" + longLine + "\n",
      "h\n-5\t1\t2\t3\t4\t5\t6\t7\n99999999999\t1\t2\t3\t4\t5\t6\t7\n",
      "h\n" + std::string(100, '\t') + "\n",
      binary,
  };
  for (const auto& body : bodies) {
    tmp.Write("Data/SpeedHPTable.dat", body);
    tmp.Write("Data/OrdnanceTable.dat", body);
    EXPECT_NO_THROW(LoadSpeedHPTable(Folder()));
    try {
      // Only the list error is caught. Any other exception type would leave the loop and fail the
      // test.
      LoadOrdnanceTable(Folder());
    } catch (const EStringListError&) {
      // a line with too few fields stops the load, as it must
    }
  }
  tmp.Write("Data/OrdnanceTable.dat", "header only");
  // Earlier bodies may have stored values, so the tables are emptied before checking that a file
  // with just a header adds nothing.
  ResetDesignTables();
  LoadOrdnanceTable(Folder());
  EXPECT_EQ(OrdnanceTable.Entry(12).ArmorFactor, 0);
}

}  // namespace
