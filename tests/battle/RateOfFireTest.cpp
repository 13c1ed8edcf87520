/*
 * Checks GetRateOfFire, GetSeaStateSpeedLimit and GetCurrentSpeed against tables of expected
 * values. The rate tests share a fixture whose Reset builds a position in which the modifiers
 * cancel out; a case then changes a few fields, Fire passes them on, and the result is compared
 * with a base by range times 1.1 or 0.9 per modifier unit. The tests write globals such as
 * MapControl, RandSeed, CurrentYear and SeaState, so the order of reset, set-up and call matters.
 * The two speed tests run without the fixture: one puts the battle environment back itself, the
 * other builds a loose ship for each case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "BattleTestSupport.h"
#include "GameDataTestSupport.h"
#include "HitChanceTestSupport.h"
#include "battle/BasicData.h"
#include "battle/BattleEnvironment.h"
#include "battle/FightShip.h"
#include "battle/HitChance.h"
#include "battle/RateOfFire.h"
#include "battle/WeaponTables.h"
#include "platform/Messages.h"
#include "platform/Random.h"

namespace {

// Expected base rate by range, kept apart from the code under test. Whole thousands decide the
// step, because the division drops the rest: 5,999 yards gives k = 5 and 1.0, 6,000 gives k = 6
// and 0.8.
long double Base(int range) {
  const int k = range / 1000;
  if (k <= 5) return 1.0L;
  if (k <= 7) return 0.8L;
  if (k <= 9) return 0.6L;
  if (k <= 13) return 0.4L;
  if (k <= 20) return 0.2L;
  // From 21,000 yards on the range adds nothing, so only the gun table's rate is left.
  return 0;
}

// Reset is virtual and the base SetUp calls it, so this neutral position stands before each test
// body starts; the table tests call it again between their cases.
class RateOfFire : public TGunneryTest {
 public:
  // A battleship whose modifiers add up to 0 (crew 7 against the start of -5 and the missing
  // bonus of -2, turning 25 degrees), guns of table rate 0, a battleship target 9,000 yards away.
  void Reset() override {
    // Must come first: it destroys the old map with its ships and makes new ones, so own and
    // target point to live ships only after this call.
    TGunneryTest::Reset();
    // Stands for 10,000 yards in the range cases, which puts half the gun range at 5,000: a range
    // of 5,000 is still within it and 5,001 is beyond.
    GunTable[12].GunRange = 10;
    own->CrewQuality = 7;
    own->TurnAmount = 25;
    // With 100 rounds aboard, rounds and per cent are the same number, which Ammo relies on.
    own->MainRounds = 100;
    auto turret = std::make_unique<TFightingTurret>();
    turret->Guns = 2;
    turret->Pos = 'A';
    // The ship takes over the turret here; the local pointer is null afterwards, so the turret has
    // to be set up before this line.
    own->Turrets.push_back(std::move(turret));
    TBattleMap::Place(*target, *own, 90, 9000);
    // The call arguments are put back too, since one fixture object runs through a whole table and
    // a case may have changed them.
    calibre = 12;
    range = 1000;
    battery = 1;
    seaState = 0;
    mist = false;
    noRanging = true;
  }
  // Passes the fixture's fields as they stand, so a case changes a field and calls this. The range
  // argument is independent of where the target was placed: the target stays 9,000 yards off even
  // when range says 1,000.
  float Fire() { return own->GetRateOfFire(calibre, range, battery, seaState, mist, target, noRanging); }
  // Sets the rounds fired so that the given percentage is left: Ammo(40) marks 60 of the 100
  // rounds as fired.
  void Ammo(int percent) { own->MainRoundsFired = 100 - percent; }

  int calibre = 12, range = 1000, battery = 1, seaState = 0;
  bool mist = false, noRanging = true;
};

// With no modifiers the rate is the table rate plus the base by range: 1.5 + 0.8 = 2.3 at 6,000
// yards. When both parts are 0, as at 21,000 yards with table rate 0, the expected rate is 0.5 and
// not 0.
TEST_F(RateOfFire, BaseByRange) {
  const struct {
    int range;
    float tableRate, result;
  } cases[] = {
      {0, 1.5f, 2.5f},     {5999, 1.5f, 2.5f},  {6000, 1.5f, 2.3f},  {7999, 1.5f, 2.3f},  {8000, 1.5f, 2.1f},
      {9999, 1.5f, 2.1f},  {10000, 1.5f, 1.9f}, {13999, 1.5f, 1.9f}, {14000, 1.5f, 1.7f}, {20999, 1.5f, 1.7f},
      {21000, 1.5f, 1.5f}, {21000, 0.0f, 0.5f}, {25000, 0.0f, 0.5f}, {5000, 0.0f, 1.0f},
  };
  for (const auto& c : cases) {
    // Only the 12-inch entry is changed, the calibre that Fire passes here. No Reset is needed
    // between these cases because each one overwrites both values it uses.
    GunTable[12].RateOfFire = c.tableRate;
    range = c.range;
    EXPECT_FLOAT_EQ(Fire(), c.result) << c.range;
  }
  // Without mist and with ranging suppressed, no call may touch the random generator.
  EXPECT_EQ(RandSeed, 0u);
  EXPECT_TRUE(messages.Log.empty());
}

TEST_F(RateOfFire, Modifiers) {
  // Each set-up returns the sum of modifiers it expects; draws are taken from the fixed sequence.
  using Setup = std::function<int(RateOfFire&)>;
  // Works out what the tested call will draw. The generator is reset before, so the numbers match,
  // and again after, so Fire starts from the same seed. The ranges must be listed in the order of
  // the draws: mist's 3 before ranging's 2.
  const auto draws = [](std::initializer_list<int> ns) {
    ResetRandom();
    int sum = 0;
    for (int n : ns) sum += Random(n);
    ResetRandom();
    return sum;
  };
  const struct {
    const char* name;
    Setup setup;
  } cases[] = {
      {"neutral", [](RateOfFire&) { return 0; }},
      {"rate of fire state", [](RateOfFire& t) { return t.own->RofState = 1, -2; }},
      {"minesweeper rate of fire state",
       [](RateOfFire& t) {
         t.own->ShipType = tMS;
         t.own->RofState = 1;
         return -2;
       }},
      {"destroyer rate of fire state",
       [](RateOfFire& t) {
         // The same state costs a destroyer 3, one more than the battleship and the minesweeper.
         t.own->ShipType = tDD;
         t.own->RofState = 1;
         return -3;
       }},
      {"mist", [&](RateOfFire& t) { return t.mist = true, -draws({3}); }},
      {"ranging draw", [&](RateOfFire& t) { return t.noRanging = false, -draws({2}); }},
      {"mist and ranging draws",
       [&](RateOfFire& t) {
         t.mist = true;
         t.noRanging = false;
         return -draws({3, 2});
       }},
      {"smoke",
       [](RateOfFire& t) {
         TFightingShip& cruiser = t.map->AddShip(tCL, "Smoky");
         // The cruiser lies about 870 yards off the line of fire (5,000 x sin 10 degrees), beyond
         // the 300-yard tolerance for ships, so only its smoke costs anything.
         TBattleMap::Place(cruiser, *t.own, 80, 5000);
         // All three points lie on the line and a light cruiser's smoke weighs 3, so the sum is 9;
         // divided by 3 as in a calm sea, that is the expected cost of 3.
         for (int y : {3000, 4000, 5000}) cruiser.Smoke->Chains(0).Add(TBattleMap::PointFrom(*t.own, 90, y));
         return -3;
       }},
      // n ships in the line of fire cost n + 1; none costs nothing (the neutral case).
      {"one ship in the line",
       [](RateOfFire& t) {
         TBattleMap::Place(t.map->AddShip(tDD, "One"), *t.own, 90, 4000);
         return -2;
       }},
      {"two ships in the line",
       [](RateOfFire& t) {
         TBattleMap::Place(t.map->AddShip(tDD, "One"), *t.own, 90, 3000);
         TBattleMap::Place(t.map->AddShip(tDD, "Two"), *t.own, 90, 5000);
         return -3;
       }},
      {"four ships in the line",
       [](RateOfFire& t) {
         for (int yards : {2000, 4000, 6000, 8000}) TBattleMap::Place(t.map->AddShip(tDD, "Ship"), *t.own, 90, yards);
         return -5;
       }},
      {"ranging",
       [&](RateOfFire& t) {
         // Ranging costs the main battery 5 on top of the random draw. The next case shows that
         // the secondary battery pays only the draw, and the one after it that noRanging drops
         // both.
         t.own->Ranging = 1;
         t.noRanging = false;
         return -5 - draws({2});
       }},
      {"ranging, secondary battery",
       [&](RateOfFire& t) {
         t.own->Ranging = 1;
         t.noRanging = false;
         t.battery = 2;
         return -draws({2});
       }},
      {"ranging suppressed", [](RateOfFire& t) { return t.own->Ranging = 1, 0; }},
      {"turning 0", [](RateOfFire& t) { return t.own->TurnAmount = 0, -3; }},
      {"turning 10", [](RateOfFire& t) { return t.own->TurnAmount = -10, -3; }},
      {"turning 11", [](RateOfFire& t) { return t.own->TurnAmount = 11, -5; }},
      {"turning 20", [](RateOfFire& t) { return t.own->TurnAmount = 20, -5; }},
      {"turning 21", [](RateOfFire& t) { return t.own->TurnAmount = 21, 0; }},
      {"turning 30", [](RateOfFire& t) { return t.own->TurnAmount = 30, 0; }},
      {"turning 31", [](RateOfFire& t) { return t.own->TurnAmount = -31, -8; }},
      {"turning 40", [](RateOfFire& t) { return t.own->TurnAmount = 40, -8; }},
      {"turning 41, heavy guns", [](RateOfFire& t) { return t.own->TurnAmount = 41, -30; }},
      {"turning 2000, light guns",
       [](RateOfFire& t) {
         // The heavy turn costs 12 with 6-inch guns but 30 from 7 inches up. The negative turns in
         // this table show that only the size of the turn matters, not its side.
         t.calibre = 6;
         return t.own->TurnAmount = 2000, -12;
       }},
      {"turning 2001", [](RateOfFire& t) { return t.own->TurnAmount = 2001, 0; }},
      {"turning 41, 7-inch guns",
       [](RateOfFire& t) {
         t.calibre = 7;
         return t.own->TurnAmount = -41, -30;
       }},
      {"under fire, counter past calibre",
       [](RateOfFire& t) {
         t.own->ShipsFiringAt = 1;
         // With the 12-inch main calibre a counter of 7 costs 1 and a counter of 6 costs nothing,
         // and only while a ship is firing at this one.
         t.own->RofCounter = 7;
         return -1;
       }},
      {"under fire, counter at calibre",
       [](RateOfFire& t) {
         t.own->ShipsFiringAt = 1;
         t.own->RofCounter = 6;
         return 0;
       }},
      {"counter past calibre, not under fire", [](RateOfFire& t) { return t.own->RofCounter = 7, 0; }},
      {"under fire, the counter goes by the main calibre, not the one fired",
       [](RateOfFire& t) {
         t.own->ShipsFiringAt = 1;
         t.own->RofCounter = 6;
         // If the limit followed the calibre fired, 6-inch guns would lower it and a counter of 6
         // could cost 1; the expected 0 shows that it does not.
         t.calibre = 6;
         return 0;
       }},
      {"ammunition 50 per cent", [](RateOfFire& t) { return t.Ammo(50), 0; }},
      {"ammunition 30 per cent", [](RateOfFire& t) { return t.Ammo(30), -2; }},
      {"ammunition 40 per cent", [](RateOfFire& t) { return t.Ammo(40), -2; }},
      {"ammunition 40 per cent, secondary", [](RateOfFire& t) { return t.Ammo(40), t.battery = 2, 0; }},
      {"ammunition 20 per cent, secondary", [](RateOfFire& t) { return t.Ammo(20), t.battery = 2, -2; }},
      {"ammunition 20 per cent", [](RateOfFire& t) { return t.Ammo(20), -4; }},
      {"low ammunition, heavy guns at a destroyer",
       [](RateOfFire& t) {
         t.Ammo(40);
         t.target->ShipType = tDD;
         // The 2 is the plain cost of 40 per cent ammunition; the 6 and the 4 come on top for
         // heavy guns at a destroyer. The next cases show both vanish with 7-inch guns or when a
         // light cruiser fires.
         return -2 - 6 - 4;
       }},
      {"low ammunition, 7-inch guns at a destroyer",
       [](RateOfFire& t) {
         t.Ammo(40);
         t.target->ShipType = tDD;
         t.calibre = 7;
         return -2;
       }},
      {"low ammunition, cruiser at a destroyer",
       [](RateOfFire& t) {
         t.Ammo(40);
         t.own->ShipType = tCA;
         t.target->ShipType = tDD;
         return -2 - 6 - 4;
       }},
      {"low ammunition, light cruiser at a destroyer",
       [](RateOfFire& t) {
         t.Ammo(40);
         t.own->ShipType = tCL;
         t.target->ShipType = tDD;
         return -2;
       }},
      {"low ammunition, a light cruiser far off",
       [](RateOfFire& t) {
         t.Ammo(40);
         t.target->ShipType = tCL;
         t.range = 10001;
         // Sixteen units in all: 2 for ammunition, 4 for a big ship firing beyond half its gun
         // range, 4 for the small target, and 6 more for passing 10,000 yards. The result is 0.4 x
         // 0.9^16, about 0.074.
         return -2 - 4 - 6 - 4;
       }},
      {"low ammunition, a light cruiser at 10,000 yards",
       [](RateOfFire& t) {
         t.Ammo(40);
         t.target->ShipType = tCL;
         t.range = 10000;
         return -2 - 4 - 4;
       }},
      {"battleship at a destroyer beyond half its gun range",
       [](RateOfFire& t) {
         t.target->ShipType = tDD;
         t.range = 6000;
         // The base at 6,000 yards is 0.8, so four units bring the rate to 0.8 x 0.6561, about
         // 0.525.
         return -4;
       }},
      {"B-type ship at a light cruiser beyond half its gun range",
       [](RateOfFire& t) {
         t.own->ShipType = tB;
         t.target->ShipType = tCL;
         t.range = 6000;
         return -4;
       }},
      {"armoured cruiser of a 3-inch belt at a light cruiser beyond half its gun range",
       [](RateOfFire& t) {
         t.own->ShipType = tCA;
         t.own->B = 3;  // the belt armour, not the type code of the same name
         t.target->ShipType = tCL;
         t.range = 6000;
         return 0;
       }},
      {"battleship at a light cruiser beyond half its gun range",
       [](RateOfFire& t) {
         t.target->ShipType = tCL;
         // One yard past half the gun range is enough for the cost; the next case at exactly 5,000
         // yards pays nothing.
         t.range = 5001;
         return -4;
       }},
      {"battleship at a light cruiser within half its gun range",
       [](RateOfFire& t) {
         t.target->ShipType = tCL;
         t.range = 5000;
         return 0;
       }},
      {"battlecruiser at a minesweeper",
       [](RateOfFire& t) {
         t.own->ShipType = tBC;
         t.target->ShipType = tMS;
         t.range = 6000;
         return -4;
       }},
      {"armoured cruiser at a light cruiser",
       [](RateOfFire& t) {
         t.own->ShipType = tCA;
         t.target->ShipType = tCL;
         t.range = 6000;
         return 0;
       }},
      {"secondary battery at a light cruiser",
       [](RateOfFire& t) {
         t.target->ShipType = tCL;
         t.range = 6000;
         t.battery = 2;
         return 0;
       }},
      {"half the structure lost",
       [](RateOfFire& t) {
         t.own->Structure = 100;
         t.own->StructureLeft = 50;
         // Loss is counted in steps: 21 per cent costs 1 and 50 per cent costs 2. Structure 20 per
         // cent above its design figure gains 1 in the same way.
         return -2;
       }},
      {"21 per cent lost",
       [](RateOfFire& t) {
         t.own->Structure = 100;
         t.own->StructureLeft = 79;
         return -1;
       }},
      {"structure above its design figure",
       [](RateOfFire& t) {
         t.own->Structure = 100;
         t.own->StructureLeft = 120;
         return 1;
       }},
      {"no structure", [](RateOfFire& t) { return t.own->StructureLeft = -50, 0; }},
      {"fire 2", [](RateOfFire& t) { return t.own->FireState = 2, 0; }},
      {"fire 3", [](RateOfFire& t) { return t.own->FireState = 3, -2; }},
      {"fire 5", [](RateOfFire& t) { return t.own->FireState = 5, -4; }},
      {"70 per cent flooded",
       [](RateOfFire& t) {
         t.own->Flotation = 100;
         t.own->FlotationLeft = 30;
         return -2;
       }},
      {"31 per cent flooded",
       [](RateOfFire& t) {
         t.own->Flotation = 100;
         t.own->FlotationLeft = 69;
         return -1;
       }},
      {"30 per cent flooded",
       [](RateOfFire& t) {
         t.own->Flotation = 100;
         t.own->FlotationLeft = 70;
         // Flooding costs nothing up to and including 30 per cent; at 31 per cent it costs 1.
         return 0;
       }},
      {"bonus", [](RateOfFire& t) { return t.own->RofBonus = true, 11; }},
      {"quality -1", [](RateOfFire& t) { return t.own->GunQuality[1] = -1, 0; }},
      {"quality -2", [](RateOfFire& t) { return t.own->GunQuality[1] = -2, -2; }},
      {"quality -3", [](RateOfFire& t) { return t.own->GunQuality[1] = -3, -4; }},
      {"quality -5", [](RateOfFire& t) { return t.own->GunQuality[1] = -5, -4; }},
      {"secondary quality -2",
       [](RateOfFire& t) {
         // GunQuality is indexed by battery number, so the entry and the battery fired must both
         // be 2 for the cost to show.
         t.own->GunQuality[2] = -2;
         t.battery = 2;
         return -2;
       }},
      {"early heavy guns",
       [](RateOfFire& t) {
         // The year is a global; the Reset at the start of the next case puts it back to 1913.
         CurrentYear = 1905;
         t.calibre = 14;
         return -4;
       }},
      {"early 12-inch guns", [](RateOfFire&) { return CurrentYear = 1905, 0; }},
      {"heavy guns of 1906",
       [](RateOfFire& t) {
         CurrentYear = 1906;
         t.calibre = 14;
         return 0;
       }},
      {"sea 5", [](RateOfFire& t) { return t.seaState = 5, 0; }},
      {"sea 7", [](RateOfFire& t) { return t.seaState = 7, -1; }},
      {"sea 9", [](RateOfFire& t) { return t.seaState = 9, -3; }},
      {"sea 11", [](RateOfFire& t) { return t.seaState = 11, -5; }},
      {"sea 12", [](RateOfFire& t) { return t.seaState = 12, -6; }},
      {"sea 13", [](RateOfFire& t) { return t.seaState = 13, 0; }},
      {"sea 12, secondary battery", [](RateOfFire& t) { return t.seaState = 12, t.battery = 2, -8; }},
      {"sea 12, tertiary battery", [](RateOfFire& t) { return t.seaState = 12, t.battery = 3, -8; }},
      {"destroyer in sea 5",
       [](RateOfFire& t) {
         t.own->ShipType = tDD;
         return t.seaState = 5, -2;
       }},
      {"destroyer in sea 12",
       [](RateOfFire& t) {
         t.own->ShipType = tDD;
         return t.seaState = 12, -11;
       }},
      {"minesweeper in sea 8",
       [](RateOfFire& t) {
         t.own->ShipType = tMS;
         return t.seaState = 8, -5;
       }},
      {"light cruiser in sea 7",
       [](RateOfFire& t) {
         t.own->ShipType = tCL;
         return t.seaState = 7, -2;
       }},
      {"armed merchant cruiser in sea 9",
       [](RateOfFire& t) {
         t.own->ShipType = tAMC;
         return t.seaState = 9, -3;
       }},
  };
  for (const auto& c : cases) {
    // Set-ups change ships, globals and call arguments, and some add ships to the map, so without
    // a fresh start one case would leak into the next.
    Reset();
    const int f = c.setup(*this);
    // Read after the set-up because some cases change range. The table rate is 0 here, so the base
    // alone is the starting value.
    const float start = static_cast<float>(Base(range));
    // The comparison below is exact, so rounding matters: the base is narrowed to float first,
    // multiplied in long double, and narrowed once more.
    const float expected = f == 0 ? start : static_cast<float>(start * ModifierFactor(f));
    // Guards the table itself: an expected value at or above the cap of 4 would not show whether
    // the modifiers were right. The largest, 11 for the bonus, gives 1.1^11, about 2.85.
    ASSERT_LT(expected, 4.0f) << c.name;
    EXPECT_EQ(Fire(), expected) << c.name;
    EXPECT_TRUE(messages.Log.empty()) << c.name;
  }
}

TEST_F(RateOfFire, SeaStateByTypeAndBattery) {
  // The sea state's cost, sea states 4 to 13: small ships, light cruisers and secondary fire,
  // and the main battery of every other type.
  constexpr int Small[] = {0, 2, 3, 3, 5, 5, 7, 9, 11, 0};
  // In all three tables index 0 is sea state 4, so index 8 is sea state 12, and the last entry
  // shows the cost falling back to 0 at 13.
  constexpr int Light[] = {0, 0, 0, 2, 2, 4, 4, 6, 8, 0};
  constexpr int Main[] = {0, 0, 0, 1, 1, 3, 3, 5, 6, 0};
  const struct {
    TShipType type;
    int battery;
    const int* costs;
  } cases[] = {
      {tDD, 1, Small},  {tMS, 1, Small}, {tDD, 3, Small},  {tCL, 1, Light},  {tBB, 2, Light},
      {tAMC, 3, Light}, {tBB, 1, Main},  {tAMC, 1, Main},  {tCA, 1, Main},   {tTR, 1, Main},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < 10; ++i) {
      Reset();
      own->ShipType = c.type;
      battery = c.battery;
      seaState = 4 + i;
      // At 1,000 yards the base is 1.0, so the factor alone is the expected rate: a destroyer in
      // sea state 12 gets 0.9^11, about 0.314.
      EXPECT_EQ(Fire(), static_cast<float>(ModifierFactor(-c.costs[i])))
          << int(c.type) << " battery " << c.battery << " sea state " << seaState;
    }
  }
}

TEST_F(RateOfFire, MistAndRangingDrawTheirOwnRanges) {
  // From this seed the generator's next two numbers are 0.846 and 0.757 of its range: random(3)
  // gives 2, then random(2) gives 1.
  RandSeed = 649359;
  mist = true;
  noRanging = false;
  // The sum of 3 tells the two ranges apart: drawing twice from 3 would give 2 + 2 = 4, and twice
  // from 2 would give 1 + 1 = 2.
  EXPECT_EQ(Fire(), static_cast<float>(0.9L * 0.9L * 0.9L));
}

TEST_F(RateOfFire, CapAndCutOff) {
  // Crew quality goes into the sum unit for unit and 7 is the neutral value, so 7 + n makes the
  // sum exactly n.
  own->CrewQuality = 7 + 14;  // f = 14: 1.1^14 = 3.80
  EXPECT_FLOAT_EQ(Fire(), 3.7974983f);
  own->CrewQuality = 7 + 15;  // 4.18, capped
  EXPECT_EQ(Fire(), 4.0f);
  own->CrewQuality = 7 + 30;
  EXPECT_EQ(Fire(), 4.0f);
  own->CrewQuality = 7 + 31;  // above 30 no gun fires, however good the crew
  EXPECT_EQ(Fire(), 0.0f);
  // About a million factors of 0.9 is near 10^-45758, far below the smallest float, so the
  // expected rate is exactly 0.
  own->CrewQuality = -1000000;
  EXPECT_EQ(Fire(), 0.0f);
}

// The seed is not reset between the calls, so the counts add up: none, then 1 for ranging, then 2
// for mist and ranging (3 in all), then 1 for mist alone (4 in all).
TEST_F(RateOfFire, DrawsOnlyForMistAndRanging) {
  Fire();
  EXPECT_EQ(RandSeed, 0u);
  noRanging = false;
  Fire();
  EXPECT_EQ(RandSeed, AdvanceSeed(0, 1));
  mist = true;
  Fire();
  EXPECT_EQ(RandSeed, AdvanceSeed(0, 3));
  noRanging = true;
  Fire();
  EXPECT_EQ(RandSeed, AdvanceSeed(0, 4));
}

TEST_F(RateOfFire, NeedsATarget) {
  // Mist and ranging are both on, which would normally take two draws; the unchanged seed shows
  // that a null target returns 0 before any draw.
  EXPECT_EQ(own->GetRateOfFire(12, 1000, 1, 0, true, nullptr, false), 0.0f);
  EXPECT_EQ(RandSeed, 0u);
  EXPECT_TRUE(messages.Log.empty());
}

TEST_F(RateOfFire, WithoutShipLayerWarns) {
  MapControl = nullptr;
  // A missing ship layer costs nothing: smoke and ships in the line count as 0 and the rate stays
  // at the base of 1.0. The warnings also fix the order, smoke before ships.
  EXPECT_EQ(Fire(), 1.0f);
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Warning! No shiplayer in GetSmokeInterference procedure!",
                                                        "Warning! No shiplayer in CountShipsInBetween procedure!"}));
  // Registers the map again so that TearDown destroys its ships under the same MapControl they
  // were made under.
  MapControl = &map->globe;
}

TEST(SeaStateSpeedLimit, ByTheBattlesSeaState) {
  const struct {
    // The limit holds from sea state 6 to 50; on either side of that, at 5 and below or at 51, the
    // result is 50 again.
    int32_t seaState, knots;
  } cases[] = {{-1, 50}, {0, 50}, {5, 50}, {6, 23}, {7, 22}, {8, 20}, {9, 18}, {10, 15}, {50, 15}, {51, 50}};
  for (const auto& c : cases) {
    SeaState = c.seaState;
    // The limit comes from the global SeaState; a null ship is accepted.
    EXPECT_EQ(GetSeaStateSpeedLimit(nullptr), c.knots) << c.seaState;
  }
  // A plain TEST has no TearDown to do this, and the last SeaState written would otherwise reach
  // later tests.
  ResetBattleEnvironment();
}

TEST(CurrentSpeed, ByDamageAndFuel) {
  struct TCase {
    const char* name;
    // The defaults describe an intact ship, so a case names only what differs. Designated
    // initialisers must follow the order of declaration, so moving a field here can break the
    // table below.
    int speed = 20, factor = 100, flotation = 0, flotationLeft = 0;
    bool damaged = false, disabled = false;
    int grate = 0, fire = 0, structure = 0, structureLeft = 0, endurance = 100, displacement = 5000;
    int result = 0;
  };
  // Halves round to the even number: 50 per cent of 21 is 10.5 and gives 10, of 23 is 11.5 and
  // gives 12. A damaged engine stops a ship of up to 1,400 tons and halves the speed of a heavier
  // one. Without fuel the speed is held to 5 knots, and a slower ship keeps its own.
  const TCase cases[] = {
      {.name = "intact", .result = 20},
      {.name = "half speed", .factor = 50, .result = 10},
      {.name = "half of 21", .speed = 21, .factor = 50, .result = 10},
      {.name = "half of 23", .speed = 23, .factor = 50, .result = 12},
      {.name = "10% flooded", .flotation = 1000, .flotationLeft = 900, .result = 19},
      {.name = "5% flooded", .flotation = 1000, .flotationLeft = 950, .result = 20},
      {.name = "6% flooded", .flotation = 1000, .flotationLeft = 940, .result = 20},
      {.name = "50% flooded", .flotation = 1000, .flotationLeft = 500, .result = 15},
      {.name = "no flotation", .flotation = 0, .flotationLeft = -10, .result = 20},
      {.name = "engine damaged, 1000 t", .damaged = true, .displacement = 1000, .result = 0},
      {.name = "engine damaged, 1400 t", .damaged = true, .displacement = 1400, .result = 0},
      {.name = "engine damaged, 1401 t", .speed = 21, .damaged = true, .displacement = 1401, .result = 10},
      {.name = "engine disabled", .disabled = true, .result = 0},
      {.name = "grates 180", .grate = 180, .result = 20},
      {.name = "grates 181", .grate = 181, .result = 19},
      {.name = "grates 400", .grate = 400, .result = 19},
      {.name = "grates 401", .grate = 401, .result = 18},
      // 7 % lost: half of it rounds to the even 4, so 98 % of 30 knots = 29.4; 6.6 % lost rounds
      // to 7 % first.
      {.name = "7% flooded", .speed = 30, .flotation = 1000, .flotationLeft = 930, .result = 29},
      {.name = "6.6% flooded", .speed = 30, .flotation = 1000, .flotationLeft = 934, .result = 29},
      {.name = "1% flooded", .speed = 30, .flotation = 1000, .flotationLeft = 990, .result = 30},
      // 20 % lost: h = 10, v = 92, 92 % of 30 knots = 27.6.
      {.name = "20% flooded", .speed = 30, .flotation = 1000, .flotationLeft = 800, .result = 28},
      {.name = "fire 5, 31% lost", .fire = 5, .structure = 100, .structureLeft = 69, .result = 19},
      {.name = "fire 6, 30% lost", .fire = 6, .structure = 100, .structureLeft = 70, .result = 20},
      {.name = "fire 4, 31% lost", .fire = 4, .structure = 100, .structureLeft = 69, .result = 19},
      {.name = "fire 4, 30% lost", .fire = 4, .structure = 100, .structureLeft = 70, .result = 20},
      {.name = "fire 3, 31% lost", .fire = 3, .structure = 100, .structureLeft = 69, .result = 20},
      {.name = "fire 6, 31% lost", .fire = 6, .structure = 100, .structureLeft = 69, .result = 17},
      {.name = "no fuel", .speed = 18, .endurance = 0, .result = 5},
      {.name = "no fuel, slow", .speed = 4, .endurance = -1, .result = 4},
      {.name = "engine disabled, grates 401", .disabled = true, .grate = 401, .result = -2},
      {.name = "engine disabled, fire 6", .disabled = true, .fire = 6, .structure = 100, .structureLeft = 69,
       .result = -2},
  };
  // Declared outside the loop so that it outlives the ships built on it; no map or ship layer is
  // needed for the speed.
  TGlobeObjectSource source;
  for (const auto& c : cases) {
    // A new ship for each case, so damage set by one never reaches the next.
    TFightingShip ship(source);
    ship.Speed = c.speed;
    ship.SpeedFactor = c.factor;
    ship.Flotation = c.flotation;
    ship.FlotationLeft = c.flotationLeft;
    ship.EngineDamaged = c.damaged;
    ship.EngineDisabled = c.disabled;
    ship.GrateFouling = c.grate;
    ship.FireState = c.fire;
    ship.Structure = c.structure;
    ship.StructureLeft = c.structureLeft;
    ship.Endurance = c.endurance;
    ship.Displacement = c.displacement;
    // The result may be negative: grate fouling and fire are taken off after the engine has been
    // set to 0, which is how a disabled ship comes to -2.
    EXPECT_EQ(ship.GetCurrentSpeed(), c.result) << c.name;
  }
}

}  // namespace

// The fixture's unnamed namespace is closed, but its names stay visible in the same source, so
// this test still uses the same fixture class, as GoogleTest requires of tests sharing a suite
// name.
TEST_F(RateOfFire, BigShipsAtSmallOnesBeyondHalfTheirGunRange) {
  // The big-ship types lose 4 against a CL, DD or MS beyond half the main guns' 10,000 yards:
  // 1.0 x 0.9^4 = 0.6561 at 5,001 yards. No other type loses anything there, whatever its belt.
  const struct {
    const char* name;
    TShipType own;
    float belt;  // inches
    TShipType target;
    int range;
    float result;
  } cases[] = {
      {"B at a light cruiser", tB, 12, tCL, 5001, 0.6561f},
      {"B at a destroyer", tB, 9, tDD, 5001, 0.6561f},
      {"B at a minesweeper", tB, 8, tMS, 5001, 0.6561f},
      {"B within half its gun range", tB, 12, tCL, 5000, 1.0f},
      {"B at an armoured cruiser", tB, 12, tCA, 5001, 1.0f},
      {"BB with a 9-inch belt", tBB, 9, tDD, 5001, 0.6561f},
      {"CA with a 3-inch belt", tCA, 3, tCL, 5001, 1.0f},
      {"CL with a 4-inch belt", tCL, 4, tDD, 5001, 1.0f},
      {"AMC with a 5-inch belt", tAMC, 5, tMS, 5001, 1.0f},
      {"DD with a 6-inch belt", tDD, 6, tDD, 5001, 1.0f},
  };
  for (const auto& c : cases) {
    // Also restores the target's type and the belt, so a case depends only on its own row.
    Reset();
    own->ShipType = c.own;
    own->B = c.belt;
    target->ShipType = c.target;
    // Changes only the argument; both ranges give a base of 1.0, so any drop in the rate comes
    // from the modifier.
    range = c.range;
    EXPECT_FLOAT_EQ(Fire(), c.result) << c.name;
  }
}
