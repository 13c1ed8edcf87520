// The rounded figures of a ship's condition where the exact value has a fraction: just below and
// just above a half, and exact halves (to the even neighbour) where the division is exact in
// binary. Expected figures are worked by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/BattleEnvironment.h"
#include "battle/FightShip.h"
#include "battle/HitChance.h"
#include "globe/MapObjects.h"
#include "platform/Messages.h"

namespace {

class ConditionRounding : public testing::Test {
 protected:
  void SetUp() override { ResetBattleEnvironment(); }
  void TearDown() override { ResetBattleEnvironment(); }
  // n single-gun turrets, the last `out` of them out of action.
  void SingleTurrets(int n, int out, bool destroyed = false) {
    ship.Turrets.clear();
    for (int i = 0; i < n; ++i) {
      auto t = std::make_unique<TFightingTurret>();
      t->Guns = 1;
      t->Pos = 'A';
      if (i >= n - out) {
        t->Disabled = destroyed ? 0 : 1;
        t->Destroyed = destroyed;
      }
      ship.Turrets.push_back(std::move(t));
    }
  }
  ScopedMessageRecorder messages;
  TGlobeObjectSource source;
  TFightingShip ship{source};
};

TEST_F(ConditionRounding, FlotationAndStructureDamage) {
  const struct {
    int whole, left, percent;
  } cases[] = {
      {1000, 996, 0},  // 0.4
      {1000, 994, 1},  // 0.6
      {1000, 6, 99},   // 99.4
      {1000, 4, 100},  // 99.6
      {8, 7, 12},      // 12.5, to the even 12
      {8, 5, 38},      // 37.5, to the even 38
      {16, 15, 6},     // 6.25
      {16, 13, 19},    // 18.75
      {3, 2, 33},      // 33.3
      {3, 1, 67},      // 66.7
  };
  for (const auto& c : cases) {
    ship.Flotation = c.whole;
    ship.FlotationLeft = c.left;
    ship.Structure = c.whole;
    ship.StructureLeft = c.left;
    EXPECT_EQ(ship.GetFlotationDamage(), c.percent) << c.whole << " " << c.left;
    EXPECT_EQ(ship.GetStructureDamage(), c.percent) << c.whole << " " << c.left;
    // With no guns and the speed left, the damage percentage is the flotation damage plus a
    // quarter of the structure damage, both rounded first.
    ship.Structure = 100;
    ship.StructureLeft = 100;
    ship.SpeedFactor = 100;
    EXPECT_EQ(ship.GetDamagePercentage(), c.percent) << c.whole << " " << c.left;
  }
  EXPECT_TRUE(messages.Log.empty());
}

TEST_F(ConditionRounding, TheShareOfGunsStillInAction) {
  // Eight single guns; r before the guns is 0 (h = 50) or 92 (h = 4).
  const struct {
    int flotationLeft, operational, damage;
  } cases[] = {
      {100, 1, 44},  // h = 50: 50 x 1/8 = 6.25 -> 6, 100 - 56
      {100, 3, 31},  // 18.75 -> 19
      {100, 5, 19},  // 31.25 -> 31
      {100, 7, 6},   // 43.75 -> 44
      {8, 1, 96},    // h = 4: 4 x 1/8 = 0.5 -> 0, 100 - 4
      {8, 3, 94},    // 1.5 -> 2
      {8, 5, 94},    // 2.5 -> 2
      {8, 7, 92},    // 3.5 -> 4
  };
  for (const auto& c : cases) {
    SingleTurrets(8, 8 - c.operational);
    ship.Flotation = 100;
    ship.FlotationLeft = c.flotationLeft;
    ship.Structure = 100;
    ship.StructureLeft = 100;
    ship.Speed = 20;
    ship.SpeedFactor = 100;
    EXPECT_EQ(ship.GetDamagePercentage(), c.damage) << c.flotationLeft << " " << c.operational;
  }
}

TEST_F(ConditionRounding, AmmunitionPercentage) {
  const struct {
    int rounds, fired, turrets, destroyed, percent;
  } cases[] = {
      {8, 7, 4, 0, 12},   // 12.5, to the even 12
      {8, 5, 4, 0, 38},   // 37.5, to the even 38
      {8, 3, 4, 0, 62},   // 62.5
      {8, 1, 4, 0, 88},   // 87.5
      {3, 2, 4, 0, 33},   // 33.3
      {3, 1, 4, 0, 67},   // 66.7
      {8, 7, 3, 1, 19},   // 12.5 x 3 / 2 = 18.75
      {6, 5, 4, 1, 22},   // 16.7 x 4 / 3 = 22.2
      {6, 1, 4, 1, 111},  // 83.3 x 4 / 3 = 111.1
      {3, 2, 3, 1, 50},   // 33.3 x 3 / 2 = 50
      {16, 15, 2, 1, 12}, // 6.25 x 2 = 12.5, to the even 12
      {16, 13, 2, 1, 38}, // 18.75 x 2 = 37.5, to the even 38
  };
  for (const auto& c : cases) {
    SingleTurrets(c.turrets, c.destroyed, true);
    ship.MainRounds = c.rounds;
    ship.MainRoundsFired = c.fired;
    for (int battery = 1; battery <= 3; ++battery)
      EXPECT_EQ(ship.GetAmmoPercentage(battery), c.percent) << c.rounds << " " << c.fired << " " << c.destroyed;
  }
}

TEST_F(ConditionRounding, ValuePointsAndRemainingValue) {
  // A minesweeper: no type base, no rule of its own; no guns, no armour (term -2), no torpedo
  // protection: v = Round(tons div 2 x 98 / 100). Speed 0, so damage takes nothing for speed.
  const struct {
    int tons, value;
  } values[] = {
      {2050, 1004},  // 1004.5, to the even 1004
      {2150, 1054},  // 1053.5, to the even 1054
      {2060, 1009},  // 1009.4
      {2040, 1000},  // 999.6
  };
  ship.ShipType = TShipType::MS;
  ship.Speed = 0;
  for (const auto& c : values) {
    ship.Displacement = c.tons;
    EXPECT_EQ(ship.GetValuePoints(), c.value) << c.tons;
  }
  // Remaining value: Round((100 - damage) x value / 100), damage from the flotation alone.
  const struct {
    int tons, flotationLeft, remaining;
  } remaining[] = {
      {2050, 70, 703},  // 70 x 1004 / 100 = 702.8
      {2060, 70, 706},  // 706.3
      {2060, 50, 504},  // 504.5, to the even 504
      {2006, 50, 492},  // 983 / 2 = 491.5, to the even 492
  };
  ship.Structure = 100;
  ship.StructureLeft = 100;
  ship.Flotation = 100;
  for (const auto& c : remaining) {
    ship.Displacement = c.tons;
    ship.FlotationLeft = c.flotationLeft;
    EXPECT_EQ(ship.GetRemainingValue(), c.remaining) << c.tons << " " << c.flotationLeft;
  }
  EXPECT_TRUE(messages.Log.empty());
}

TEST_F(ConditionRounding, EnduranceAndRange) {
  const struct {
    int endurance, original, percent;
  } endurance[] = {{1, 8, 12}, {3, 8, 38}, {1, 3, 33}, {2, 3, 67}, {7, 16, 44}, {9, 16, 56}};
  for (const auto& c : endurance) {
    ship.Endurance = c.endurance;
    ship.OriginalEndurance = c.original;
    EXPECT_EQ(ship.GetEndurancePercentage(), c.percent) << c.endurance << "/" << c.original;
  }
  // Range: Round(endurance x knots / consumption); with HSC and undamaged the consumption is 450
  // at 16 knots, 940 at 20 and 160 at 10. No consumption is a power of two, so no range is an
  // exact half.
  ship.Structure = 1000;
  ship.StructureLeft = 1000;
  ship.HSC = true;
  const struct {
    int endurance, knots, range;
  } ranges[] = {
      {990, 16, 35},    // 35.2
      {1000, 16, 36},   // 35.6
      {1000, 20, 21},   // 21.3
      {1030, 20, 22},   // 21.9
      {1009, 10, 63},   // 63.06
      {1007, 10, 63},   // 62.9
  };
  for (const auto& c : ranges) {
    ship.Endurance = c.endurance;
    EXPECT_EQ(ship.GetRemainingRange(c.knots), c.range) << c.endurance << " at " << c.knots;
  }
}

// The fuel factor: a figure of the table times ten, then times 1.3 for a structure damage of 81
// to 90 per cent. The products are whole numbers, which the real factor reaches only to within
// its last bit: rounding, not cutting off, gives the whole number.
TEST_F(ConditionRounding, FuelFactorOfADamagedShipIsTheWholeProduct) {
  ship.Structure = 100;
  ship.StructureLeft = 15;  // 85 per cent lost
  const struct {
    int knots;
    bool hsc;
    int factor;
  } cases[] = {{11, true, 234}, {15, true, 494}, {18, true, 858}, {19, true, 1001},
               {18, false, 884}, {29, true, 4290}, {25, false, 3770}, {33, false, 13520}};
  for (const auto& c : cases) {
    ship.HSC = c.hsc;
    EXPECT_EQ(ship.GetFuelConsumptionFactor(c.knots), c.factor) << c.knots << (c.hsc ? " with HSC" : "");
  }
}

// The structure a firing ship has lost, in per cent: 100 - Round(left / built x 100).
TEST_F(ConditionRounding, StructureLostByTheFiringShip) {
  const struct {
    int built, left, lost;
  } cases[] = {
      {1000, 996, 0},  // 99.6 left
      {1000, 994, 1},  // 99.4 left
      {8, 1, 88},      // 12.5 left, to the even 12
      {8, 3, 62},      // 37.5 left, to the even 38
      {3, 1, 67},      // 33.3 left
      {3, 2, 33},      // 66.7 left
  };
  for (const auto& c : cases) {
    ship.Structure = c.built;
    ship.StructureLeft = c.left;
    EXPECT_EQ(StructureLostShare(ship), c.lost) << c.built << " " << c.left;
  }
}

}  // namespace
