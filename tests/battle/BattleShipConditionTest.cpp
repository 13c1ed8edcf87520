/*
 * Checks the condition figures a fighting ship derives from its raw fields: gun and tube counts,
 * damage, value, ammunition, fuel and range. A test fills the fixture's ship directly, calls a
 * getter and compares the result with a hand-worked number. The getters report bad input as
 * recorded messages while still returning a figure, so many tests also compare the message log,
 * and an empty log proves that no error branch ran. The battle environment, which supplies the
 * year, is shared global state and is reset around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleEnvironment.h"
#include "battle/FightShip.h"
#include "battle/ShipCondition.h"
#include "globe/MapObjects.h"
#include "platform/Messages.h"
#include "platform/Rounding.h"

namespace {

// The ship is built on a reference to source, so source has to stay declared before ship: members
// are constructed in declaration order and destroyed in reverse.
class ShipCondition : public ::testing::Test {
 protected:
  void SetUp() override { ResetBattleEnvironment(); }
  void TearDown() override { ResetBattleEnvironment(); }

  // The turret is heap-allocated and owned by ship.Turrets, so the returned reference survives
  // later additions to the vector but dangles once Turrets is cleared.
  TFightingTurret& AddTurret(int guns, char pos) {
    auto t = std::make_unique<TFightingTurret>();
    t->Guns = guns;
    t->Pos = pos;
    TFightingTurret& ref = *t;
    ship.Turrets.push_back(std::move(t));
    return ref;
  }
  TFightingTorpedoMount& AddMount(int tubes, char pos) {
    auto m = std::make_unique<TFightingTorpedoMount>();
    m->TubesFitted = tubes;
    m->TubesLoaded = tubes;
    m->Pos = pos;
    TFightingTorpedoMount& ref = *m;
    ship.TorpedoMounts.push_back(std::move(m));
    return ref;
  }
  // Eight guns in four twin turrets, the last `out` turrets disabled.
  void FourTwins(int out) {
    const char letters[] = {'A', 'B', 'X', 'Y'};
    // With out = 1 the limit is 3, so just Y is disabled and 6 of 8 guns remain; with out = 4 the
    // limit is 0 and no gun is left.
    for (int i = 0; i < 4; ++i) AddTurret(2, letters[i]).Disabled = i >= 4 - out ? 1 : 0;
  }

  ScopedMessageRecorder messages;
  TGlobeObjectSource source;
  TFightingShip ship{source};
};

// The turret with Guns = 0 still counts as one gun: 1 + 3 + 2 + 1 = 7. The working count drops the
// destroyed Y and the disabled X, leaving 1 + 3 = 4, and the text shows working guns before the
// total.
TEST_F(ShipCondition, GunAndTubeCounts) {
  EXPECT_EQ(ship.GetGunsText(), "0(0)");
  AddTurret(0, 'H');
  AddTurret(3, 'A');
  AddTurret(2, 'Y').Destroyed = true;
  AddTurret(1, 'X').Disabled = 2;
  EXPECT_EQ(ship.GetGunCount(false), 7);
  EXPECT_EQ(ship.GetGunCount(true), 4);
  EXPECT_EQ(ship.GetGunsText(), "4(7)");

  AddMount(2, 'B');
  EXPECT_EQ(ship.GetLoadedTubeCount(), 2);
  AddMount(1, 'Y');
  EXPECT_EQ(ship.GetTorpedoTubeCount(), 3);
  // A mount at Y, and below at A, marks the tubes as submerged, which flips the sign of the whole
  // sum, here -(2 + 1). Callers that need a quantity must take the magnitude.
  EXPECT_EQ(ship.GetLoadedTubeCount(), -3);
  ship.TorpedoMounts[1]->Pos = 'A';
  static_cast<TFightingTorpedoMount&>(*ship.TorpedoMounts[1]).TubesLoaded = 0;
  EXPECT_EQ(ship.GetLoadedTubeCount(), -2);  // a submerged mount makes it negative, loaded or not
}

// Working turrets return to a rest angle that depends on position, 0 for A and 10 for I. The
// destroyed X and the disabled Y stay at 45, where they were when hit.
TEST_F(ShipCondition, ResetTurretAnglesLeavesDamagedTurrets) {
  AddTurret(2, 'A').TrainingAngle = 45;
  AddTurret(2, 'X').TrainingAngle = 45;
  AddTurret(0, 'I').TrainingAngle = 45;
  AddTurret(2, 'Y').TrainingAngle = 45;
  static_cast<TFightingTurret&>(*ship.Turrets[1]).Destroyed = true;
  static_cast<TFightingTurret&>(*ship.Turrets[3]).Disabled = 1;
  ship.ResetTurretAngles();
  std::vector<int> angles;
  for (const auto& t : ship.Turrets) angles.push_back(static_cast<TFightingTurret&>(*t).TrainingAngle);
  EXPECT_EQ(angles, (std::vector<int>{0, 45, 10, 45}));
  EXPECT_TRUE(messages.Log.empty());
}

TEST_F(ShipCondition, TypePredicates) {
  const bool capital[] = {true, true, true, true, false, false, false, false, false, false, false};
  for (uint8_t type = 0; type <= 10; ++type) {
    ship.ShipType = static_cast<TShipType>(type);
    EXPECT_EQ(ship.IsCapitalShip(), capital[type]) << int(type);
    EXPECT_EQ(ship.IsDestroyer(), type == 6) << int(type);
  }
}

// Half of the undamaged percentage, h, counts in full and a second h is scaled by the working
// guns: with h = 32 and no guns left the damage is 100 - 32 = 68. Lost speed is added afterwards:
// a factor of 50 adds 20 to the 44 of the first row, a factor of 40 adds 30.
TEST_F(ShipCondition, DamagePercentage) {
  const struct {
    int flotationLeft, structureLeft, turretsOut, speedFactor, speed, damage;
  } cases[] = {
      // 6 of 8 guns: 30 and 20 give 30 + 20 div 4 = 35, h = 32, 100 - (32 + 24).
      {700, 4000, 1, 100, 21, 44},
      {700, 4000, 4, 100, 21, 68},
      {700, 4000, 1, 50, 21, 64},
      {700, 4000, 1, 40, 21, 74},
      {700, 4000, 1, 40, 0, 44},     // a ship without design speed loses nothing more
      {1000, 5000, 0, 100, 21, 0},
      {800, 2000, 0, 100, 21, 40},   // structure 60 over flotation 20: (60 + 20) div 2
      {800, 4000, 0, 100, 21, 26},   // both 20: 20 + 20 div 4 = 25 (not the mean 20), h = 37, 100 - 74
      {1000, 5000, 0, 60, 21, 20},   // 60 per cent of the speed left costs 20
      {1000, 5000, 0, 61, 21, 0},
      {0, 0, 4, 30, 21, 100},        // clamped
      {1500, 5000, 0, 100, 21, 0},   // more flotation left than built: clamped at 0
  };
  for (const auto& c : cases) {
    // FourTwins appends, so without this the turrets of earlier rows would stay in the gun ratio.
    ship.Turrets.clear();
    FourTwins(c.turretsOut);
    ship.Flotation = 1000;
    ship.FlotationLeft = c.flotationLeft;
    ship.Structure = 5000;
    ship.StructureLeft = c.structureLeft;
    ship.SpeedFactor = c.speedFactor;
    ship.Speed = c.speed;
    EXPECT_EQ(ship.GetDamagePercentage(), c.damage) << c.flotationLeft << " " << c.structureLeft << " " << c.turretsOut;
  }
  ship.Flotation = 1000;
  ship.FlotationLeft = 700;
  ship.Structure = 5000;
  ship.StructureLeft = 4000;
  EXPECT_EQ(ship.GetFlotationDamage(), 30);
  EXPECT_EQ(ship.GetStructureDamage(), 20);
  EXPECT_TRUE(messages.Log.empty());
}

// Flotation 0 with 0 left is 0 / 0, an invalid operation; later StructureLeft = -5 over a
// Structure of 0 is 5 / 0, a division by zero. Both GetDamagePercentage calls log and return 0,
// while the two single-damage getters return 0 silently, hence two messages for five calls.
TEST_F(ShipCondition, NoFlotationOrStructureFailsCleanly) {
  ship.ShipType = TShipType::CL;
  ship.Name = "Gamma";
  ship.Speed = 20;
  ship.SpeedFactor = 10;
  EXPECT_EQ(ship.GetDamagePercentage(), 0);  // the speed steps are skipped too
  EXPECT_EQ(ship.GetFlotationDamage(), 0);
  EXPECT_EQ(ship.GetStructureDamage(), 0);
  ship.Flotation = 100;
  ship.FlotationLeft = 100;
  ship.StructureLeft = -5;
  EXPECT_EQ(ship.GetDamagePercentage(), 0);
  EXPECT_EQ(ship.GetStructureDamage(), 0);
  EXPECT_EQ(messages.Texts(),
            (std::vector<std::string>{
                "Debug: Error in GetDamagePercentage procedure!\rCL Gamma\r\rInvalid floating point operation",
                "Debug: Error in GetDamagePercentage procedure!\rCL Gamma\r\rFloating point division by zero"}));
}

// The value adds a hull part and an armament part: (20000 + 2000) / 2 = 11000 with the type's base
// weight, times 1.03 for TPS 2 plus a belt term of 1, gives 11330, and 6956 for guns and tubes
// makes 18286.
TEST_F(ShipCondition, ValuePoints) {
  // A BB of 20000 t, 21 knots, TPS 2, an 11-inch belt, ten 12-inch guns, twelve 6-inch
  // secondaries and four loaded tubes above water.
  ship.ShipType = TShipType::BB;
  ship.Displacement = 20000;
  ship.Speed = 21;
  ship.TPS = 2;
  ship.B = 11;
  ship.Calibre[1] = 12;
  ship.Calibre[2] = 6;
  ship.SecNo = 12;
  for (char c : {'A', 'B', 'Q', 'X', 'Y'}) AddTurret(2, c);
  AddMount(2, 'H');
  AddMount(2, 'I');
  EXPECT_EQ(ship.GetValuePoints(), 18286);
  EXPECT_EQ(4 * ship.GetValuePoints(), 73144);
  // At 24 knots step 3 adds 4 x 220 before the armour factor: Round(11880 x 1.03) + 6956.
  ship.Speed = 24;
  EXPECT_EQ(ship.GetValuePoints(), 12236 + 6956);
  ship.Speed = 40;  // capped at 28
  // The speed bonus is counted from 20 knots, so the cap of 28 allows at most 8 steps of 220.
  EXPECT_EQ(ship.GetValuePoints(), Round(static_cast<long double>(11000 + 8 * 220) * 103 / 100) + 6956);
  ship.Speed = 21;
  // Submerged tubes count by magnitude.
  ship.TorpedoMounts[0]->Pos = 'Y';
  EXPECT_EQ(ship.GetValuePoints(), 18286);
  // A land target of 1200 t: 600 div 6 = 100, raised to its floor of 120.
  TFightingShip land(source);
  land.ShipType = TShipType::LT;
  land.Displacement = 1200;
  land.Calibre = {0, 2, 2, 2};
  EXPECT_EQ(land.GetValuePoints(), 120);
  EXPECT_TRUE(messages.Log.empty());
}

// The rows agree with half of displacement plus type base weight, reduced further for some types.
// Type 4 gives (10000 + 500) / 2 = 5250, x 0.98 = 5145; type 2 gives 5300 x 0.7 = 3710, x 0.98 =
// 3636. The land target would reach 816 and is raised to 1000, a tenth of its displacement.
TEST_F(ShipCondition, ValuePointsByTypeAndCeiling) {
  const struct {
    uint8_t type;
    int32_t value;
  } cases[] = {
      // 10000 t, 18 knots, no armament, TPS 0, belt 0 (term -2): Round(v x 0.98).
      {0, 5880}, {1, 5880}, {2, 3636}, {3, 3636}, {4, 5145}, {5, 1633},
      {6, 4920}, {7, 4900}, {8, 2025}, {9, 3430}, {10, 1000},
  };
  for (const auto& c : cases) {
    TFightingShip s(source);
    s.ShipType = static_cast<TShipType>(c.type);
    s.Displacement = 10000;
    s.Speed = 18;
    s.Calibre = {0, 2, 2, 2};
    EXPECT_EQ(s.GetValuePoints(), c.value) << int(c.type);
  }
  // Loaded tubes: 50 points each for a capital ship, 100 for any other, a sixth of it counted.
  const struct {
    TShipType type;
    int32_t value;
  } tubes[] = {{TShipType::BB, 5880 + 50}, {TShipType::CL, 5145 + 100}};
  for (const auto& c : tubes) {
    TFightingShip s(source);
    s.ShipType = c.type;
    s.Displacement = 10000;
    s.Speed = 18;
    s.Calibre = {0, 2, 2, 2};
    auto mount = std::make_unique<TFightingTorpedoMount>();
    mount->TubesLoaded = 6;
    mount->Pos = 'H';
    s.TorpedoMounts.push_back(std::move(mount));
    // Six tubes make the sixth easy to follow: 6 x 50 div 6 = 50 for the BB and 6 x 100 div 6 =
    // 100 for the CL.
    EXPECT_EQ(s.GetValuePoints(), c.value) << int(c.type);
  }
  // A land target above its floor: 12000 t gives 6000 div 6 = 1000, x 0.98 = 980, and four
  // 12-inch guns 4 x 4 x 1000 div 6 = 2666.
  TFightingShip land(source);
  land.ShipType = TShipType::LT;
  land.Displacement = 12000;
  land.Calibre = {0, 12, 2, 2};
  for (int i = 0; i < 4; ++i) {
    auto turret = std::make_unique<TFightingTurret>();
    turret->Guns = 1;
    turret->Pos = 'A';
    land.Turrets.push_back(std::move(turret));
  }
  EXPECT_EQ(land.GetValuePoints(), 980 + 2666);
  // Heavy armament is capped at twice the displacement.
  TFightingShip s(source);
  // There are no turrets here, so the 40 secondaries of 18 inches alone push the value past the
  // cap of 2 x 1000.
  s.Displacement = 1000;
  s.Calibre = {0, 18, 18, 2};
  s.SecNo = 40;
  EXPECT_EQ(s.GetValuePoints(), 2000);
  // Figures no design holds stay within 32 bits.
  s.Displacement = INT32_MAX;
  s.SecNo = INT32_MAX;
  s.TPS = INT32_MAX;
  EXPECT_EQ(s.GetValuePoints(), INT32_MAX);
  s.Displacement = INT32_MIN;
  s.SecNo = 0;
  s.TPS = 0;
  EXPECT_EQ(s.GetValuePoints(), INT32_MIN);  // capped at twice the displacement, saturated
}

// The term is a percentage in the armour factor of GetValuePoints. It climbs from -2 to 3 and
// drops back to 0 from 14 inches up and at -1. Converting 1e30 to an integer is undefined in C++,
// so that row requires the range to be settled before any conversion.
TEST_F(ShipCondition, BeltTerm) {
  const struct {
    float belt;
    int term;
  } cases[] = {{0, -2},  {8.5f, -2}, {8.75f, -1}, {9, -1}, {9.75f, 0}, {10, 0}, {11, 1},  {12, 2},
               {13, 3},  {13.5f, 3}, {14, 0},     {30, 0}, {-1, 0},    {-0.25f, -2}, {1e30f, 0}};
  for (const auto& c : cases) EXPECT_EQ(BeltArmorTerm(c.belt), c.term) << c.belt;
}

// The weights switch between 1905 and 1906, and 1906 already belongs to the later set.
TEST_F(ShipCondition, TypeBaseWeightByYear) {
  const int before[] = {2000, 2000, 600, 600, 500, 0, 40, 0, 0, 0, 0};
  const int after[] = {2000, 2000, 200, 200, 600, 0, 60, 0, 0, 0, 0};
  for (uint8_t type = 0; type <= 10; ++type) {
    EXPECT_EQ(TypeBaseWeight(static_cast<TShipType>(type), 1905), before[type]);
    EXPECT_EQ(TypeBaseWeight(static_cast<TShipType>(type), 1906), after[type]);
  }
  ship.ShipType = TShipType::B;
  EXPECT_EQ(ship.GetTypeBaseWeight(), 600);  // the battle year is 0
}

TEST_F(ShipCondition, RemainingValue) {
  ship.ShipType = TShipType::LT;
  ship.Displacement = 1200;
  ship.Flotation = 1000;
  ship.FlotationLeft = 500;
  ship.Structure = 600;
  ship.StructureLeft = 600;
  ship.Calibre = {0, 2, 2, 2};
  // Damage 50 of value 120.
  EXPECT_EQ(ship.GetRemainingValue(), 60);
}

TEST_F(ShipCondition, Ammunition) {
  // A ship that carried no rounds at all reports 1, not 0.
  EXPECT_EQ(ship.GetAmmoPercentage(1), 1);
  ship.MainRounds = 800;
  EXPECT_EQ(ship.GetAmmoPercentage(1), 0);  // no turrets
  ship.MainRoundsFired = 200;
  for (char c : {'A', 'B', 'X', 'Y'}) AddTurret(2, c);
  // The rounds left are measured against the share of the turrets not destroyed: 600 of 800 is 75.
  // With one turret of four destroyed the share is 600, giving 100; with two it is 400, giving
  // 150. Results above 100 are therefore normal.
  EXPECT_EQ(ship.GetAmmoPercentage(1), 75);
  static_cast<TFightingTurret&>(*ship.Turrets[0]).Destroyed = true;
  EXPECT_EQ(ship.GetAmmoPercentage(1), 100);
  static_cast<TFightingTurret&>(*ship.Turrets[1]).Destroyed = true;
  static_cast<TFightingTurret&>(*ship.Turrets[2]).Disabled = 1;  // still counts as present
  EXPECT_EQ(ship.GetAmmoPercentage(2), 150);
  EXPECT_EQ(ship.GetAmmoPercentage(3), 150);
  static_cast<TFightingTurret&>(*ship.Turrets[2]).Destroyed = true;
  static_cast<TFightingTurret&>(*ship.Turrets[3]).Destroyed = true;
  EXPECT_EQ(ship.GetAmmoPercentage(1), 0);
}

TEST_F(ShipCondition, FuelConsumption) {
  const struct {
    int speed;
    int withHsc, without;
  } table[] = {
      {-1, 1000, 1000}, {0, 1, 1},       {1, 14, 14},       {5, 14, 14},       {6, 15, 15},
      {9, 15, 15},      {10, 16, 16},    {11, 18, 18},      {12, 22, 22},      {13, 26, 26},
      {14, 32, 32},     {15, 38, 38},    {16, 45, 46},      {17, 57, 58},      {18, 66, 68},
      {19, 77, 80},     {20, 94, 100},   {21, 111, 127},    {22, 128, 142},    {23, 145, 170},
      {24, 162, 220},   {25, 179, 290},  {26, 196, 370},    {27, 213, 450},    {28, 230, 540},
      {29, 330, 640},   {30, 430, 740},  {31, 530, 840},    {32, 630, 940},    {33, 730, 1040},
      {100, 730, 1040}, {101, 1000, 1000}, {INT32_MIN, 1000, 1000}, {INT32_MAX, 1000, 1000}};
  // Both columns agree up to 15 knots and part from 16 on. Speeds below 0 or above 100 give 1000,
  // while 33 and 100 share one figure, so the curve is flat at its upper end.
  for (const auto& row : table) {
    EXPECT_EQ(FuelTableFigure(row.speed, true), row.withHsc) << row.speed;
    EXPECT_EQ(FuelTableFigure(row.speed, false), row.without) << row.speed;
  }
  ship.Structure = 1000;
  ship.StructureLeft = 1000;
  ship.HSC = true;
  EXPECT_EQ(ship.GetFuelConsumptionFactor(16), 450);
  EXPECT_EQ(ship.GetFuelConsumptionFactor(120), 10000);
  EXPECT_EQ(ship.GetFuelConsumptionFactor(-1), 10000);
  ship.HSC = false;
  EXPECT_EQ(ship.GetFuelConsumptionFactor(16), 460);
  const struct {
    int left, hsc, without;
  } damage[] = {{300, 540, 552}, {510, 450, 460}, {500, 495, 506}, {350, 495, 506},
                {340, 540, 552}, {200, 540, 552}, {190, 585, 598}, {100, 585, 598},
                {90, 630, 644},  {0, 630, 644},   {-10, 450, 460}};
  // The base is ten times the table figure, 450 or 460 at 16 knots. Structure left of 50 per cent
  // or less adds 10 per cent, 34 or less 20, 19 or less 30 and 9 or less 40: at 340 of 1000, 450 x
  // 1.2 = 540. A negative remainder falls outside the bands and adds nothing.
  for (const auto& d : damage) {
    ship.StructureLeft = d.left;
    ship.HSC = true;
    EXPECT_EQ(ship.GetFuelConsumptionFactor(16), d.hsc) << d.left;
    ship.HSC = false;
    EXPECT_EQ(ship.GetFuelConsumptionFactor(16), d.without) << d.left;
  }
  EXPECT_TRUE(messages.Log.empty());
  // 0 / 0 makes the structure percentage invalid; the call logs it and returns the undamaged 460.
  ship.Structure = 0;
  ship.StructureLeft = 0;
  EXPECT_EQ(ship.GetFuelConsumptionFactor(16), 460);
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Debug: Error in GetFuelConsumptionFactor procedure!\rSpeed: "
                                                        "16\r\rInvalid floating point operation"}));
}

TEST_F(ShipCondition, EnduranceAndRange) {
  ship.Name = "Delta";
  ship.ShipType = TShipType::DD;
  ship.Structure = 1000;
  ship.StructureLeft = 1000;
  ship.HSC = true;
  EXPECT_EQ(ship.GetRemainingRange(16), 0);  // no endurance
  ship.Endurance = 9000;
  // Range is endurance x speed / fuel factor: 9000 x 16 / 450 = 320. A speed of 0 or below is
  // multiplied as 5, yet the fuel factor is still looked up for the real speed, so standing still
  // gives 9000 x 5 / 10 = 4500.
  EXPECT_EQ(ship.GetRemainingRange(16), 320);
  EXPECT_EQ(ship.GetRemainingRange(0), 4500);
  EXPECT_EQ(ship.GetRemainingRange(-3), Round(9000.0L * 5 / 10000));
  ship.Sinking = 1;
  EXPECT_EQ(ship.GetRemainingRange(16), 0);
  ship.Sinking = 0;
  ship.Sunk = true;
  EXPECT_EQ(ship.GetRemainingRange(16), 0);
  ship.Sunk = false;
  EXPECT_TRUE(messages.Log.empty());

  // Below 0 the range follows the formula; at 0 it is 0 without asking for the fuel figure, which
  // a ship without structure could not give (its message would show).
  ship.Endurance = -900;
  EXPECT_EQ(ship.GetRemainingRange(16), -32);  // -900 x 16 / 450
  EXPECT_EQ(ship.GetRemainingRange(0), -450);  // -900 x 5 / 10
  ship.Structure = 0;
  ship.StructureLeft = 0;
  ship.Endurance = 0;
  EXPECT_EQ(ship.GetRemainingRange(16), 0);
  EXPECT_TRUE(messages.Log.empty());
  ship.Structure = 1000;
  ship.StructureLeft = 1000;

  ship.Endurance = INT32_MAX;
  // The factor is 10000 at this speed, and the quotient of about 4.6 x 10^14 exceeds 32 bits,
  // which is logged and answered with 0.
  EXPECT_EQ(ship.GetRemainingRange(INT32_MAX), 0);
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Debug: Error in Ship GetRemainingRange procedure!\rDivision: "
                                                        "Delta\r\rInvalid floating point operation"}));
  messages.Clear();

  EXPECT_EQ(ship.GetEndurancePercentage(), 0);
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Warning! Ship: DD Delta has zero original endurance!"}));
  ship.OriginalEndurance = 1000;
  ship.Endurance = 625;
  EXPECT_EQ(ship.GetEndurancePercentage(), 62);  // 62.5 to the even neighbour
  ship.Endurance = 635;
  EXPECT_EQ(ship.GetEndurancePercentage(), 64);
}

TEST_F(ShipCondition, Flooding) {
  ship.Flooding1 = 3;
  ship.Flooding2 = 4;
  EXPECT_EQ(ship.GetFlooding(), 7);
  // The sum saturates; a plain 32-bit addition of 4 would overflow.
  ship.Flooding1 = INT32_MAX;
  EXPECT_EQ(ship.GetFlooding(), INT32_MAX);
}

}  // namespace
