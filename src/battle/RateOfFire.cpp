/*
 * Works out a ship's rate of fire, the speed limit set by the sea and the speed a damaged ship can
 * still make. The rate starts from a range band plus the calibre's table rate, is scaled once by a
 * factor of the summed modifiers and is capped last. It draws random numbers, so equal arguments
 * may give different rates. The current speed takes its losses one after another, each on the
 * result of the one before, and does not consult the sea's limit.
 */
#include "battle/RateOfFire.h"

#include <algorithm>

#include "battle/BattleEnvironment.h"
#include "battle/FightShip.h"
#include "battle/HitChance.h"
#include "battle/LightAndSmoke.h"
#include "battle/ShipTypes.h"
#include "platform/Random.h"
#include "platform/Rounding.h"

namespace {

using namespace ShipTypeCodes;

// The sea state's cost to the rate of fire, by the firing ship and its battery.
int32_t SeaStateRofModifier(uint8_t ownType, int32_t battery, int32_t seaState) {
  static constexpr int32_t Small[] = {2, 3, 3, 5, 5, 7, 9, 11};
  static constexpr int32_t Light[] = {0, 0, 2, 2, 4, 4, 6, 8};
  static constexpr int32_t Main[] = {0, 0, 1, 1, 3, 3, 5, 6};
  // Each table has eight entries for sea states 5 to 12, so this test also keeps the index in
  // bounds. State 9 gives index 4: 5 for a DD, 4 for a CL, 3 for the main guns of a BB.
  if (seaState < 5 || seaState > 12) return 0;
  const int index = seaState - 5;
  if (ownType == DD || ownType == MS) return Small[index];
  if (ownType == CL || battery == 2 || battery == 3) return Light[index];
  return Main[index];
}

}  // namespace

float TFightingShip::GetRateOfFire(int32_t calibre, int32_t Range, int32_t Battery, int32_t seaState, bool MistOrRain,
                                   TFightingShip* Target, bool NoRanging) const {
  // Every caller names a target; without one there is nothing to fire at.
  if (Target == nullptr) return 0;

  // 1. and 2.
  const int32_t k = Range / 1000;
  // The range is cut to whole thousands, so 7,999 still falls in the 0.8 band; from 21,000 on the
  // table rate stands alone.
  long double base = 0;
  if (k >= 0 && k <= 5) base = 1.0L;
  else if (k >= 6 && k <= 7) base = 0.8L;
  else if (k >= 8 && k <= 9) base = 0.6L;
  else if (k >= 10 && k <= 13) base = 0.4L;
  else if (k >= 14 && k <= 20) base = 0.2L;
  const bool inTable = calibre >= TGunTable::FirstCalibre && calibre <= TGunTable::LastCalibre;
  const long double tableRate = inTable ? GunTable[calibre].RateOfFire : 0.0f;
  float rof = static_cast<float>(base + tableRate);
  if (rof == 0) rof = 0.5f;

  // 3. and 4. The sum of modifiers, in 64 bits.
  int64_t f = RofState > 0 ? (ShipType == DD ? -8 : -7) : -5;
  if (MistOrRain) f -= Random(3);                                    // a
  const int32_t smoke = GetSmokeInterference(*this, *Target, false);  // b
  if (smoke > 0) f -= smoke;
  if (!NoRanging) f -= Random(2);  // c
  f += CrewQuality;                // d
  const int32_t inBetween = CountShipsInBetween(*this, *Target, true);  // e
  // One ship in the way costs 2, two cost 3.
  if (inBetween > 0) f -= static_cast<int64_t>(inBetween) + 1;
  if (!NoRanging && Battery == 1 && Ranging > 0) f -= 5;  // f
  const int64_t t = TurnAmount < 0 ? -static_cast<int64_t>(TurnAmount) : TurnAmount;  // g
  if (t <= 10) f -= 3;
  else if (t <= 20) f -= 5;
  else if (t >= 31 && t <= 40) f -= 8;  // 21..30 costs nothing
  else if (t >= 41 && t <= 2000) f -= calibre > 6 ? 30 : 12;
  if (ShipsFiringAt > 0 && static_cast<int64_t>(Calibre[1]) - 6 < RofCounter) f -= 1;  // h
  // It gives 1 without main rounds and 0 with every turret destroyed, so both cases take the
  // penalties below.
  const int32_t ammo = GetAmmoPercentage(Battery);  // the main battery's share, whatever Battery is
  if (ammo < 30) f -= 2;  // i
  // The deductions add up: a BB firing calibre 12 at a DD at 12,000 loses 2 + 6 + 4 + 6 = 18 here.
  if (Battery == 1 && ammo < 50) {  // j
    f -= 2;
    if (IsCapitalShip() && calibre > 7 && Target->IsDestroyer()) f -= 6;         // k
    if (IsCapitalShip() && calibre > 7 && !Target->IsCapitalShip()) f -= 4;      // l
    if (!Target->IsCapitalShip() && Range > 10000) f -= 6;                       // m
  }
  if (Battery == 1 && (ShipType == BB || ShipType == BC || ShipType == ShipTypeCodes::B) &&  // n
      (Target->ShipType == CL || Target->ShipType == DD || Target->ShipType == MS) && Range > GetGunRange(1) / 2)
    f -= 4;
  f -= StructureLostShare(*this) / 20;  // o
  if (FireState > 2) f -= static_cast<int64_t>(FireState) - 1;  // p
  const int32_t flooded = GetFlotationDamage();                 // q
  if (flooded > 30) f -= flooded / 30;
  if (RofBonus)  // r
    f += static_cast<int64_t>(CrewQuality) + 2;
  else
    f -= 2;
  // The battery number indexes the array only within 1 to 3; others count as quality 0.
  const int32_t quality = Battery >= 1 && Battery <= 3 ? GunQuality[Battery] : 0;  // s
  if (quality == -2) f -= 2;
  else if (quality <= -3) f -= 4;
  if (CurrentYear < 1906 && calibre > 12) f -= 4;    // t
  f -= SeaStateRofModifier(ShipType, Battery, seaState);  // u

  // 5. and 6.
  if (f != 0) rof = static_cast<float>(rof * GunneryFactor(f));
  if (rof > 4.0f) rof = 4.0f;
  if (f > 30) rof = 0;
  return rof;
}

int32_t GetSeaStateSpeedLimit(const TFightingShip* /*Ship*/) {
  switch (SeaState) {
    case 6: return 23;
    case 7: return 22;
    case 8: return 20;
    case 9: return 18;
    default: return SeaState >= 10 && SeaState <= 50 ? 15 : 50;
  }
}

int32_t TFightingShip::GetCurrentSpeed() const {
  // 64 bits inside: the design's figures come from a file.
  int64_t s = Round(static_cast<long double>(Speed) * SpeedFactor / 100.0L);
  // Flooding; a ship without flotation has none to lose.
  if (Flotation > FlotationLeft && Flotation != 0) {
    const long double lost = static_cast<long double>(Flotation) - FlotationLeft;
    const int64_t p = Round(lost / Flotation * 100.0L);
    const int64_t h = Round(p / 2.0L);
    // The first few percent are free: 4 percent flooded gives h = 2 and v = 100. At 40 percent v
    // is 82, so 24 knots become 20.
    const int64_t v = std::min<int64_t>(100 - h + 2, 100);
    s = Round(static_cast<long double>(s) * v / 100.0L);
  }
  // Up to 1400 tons engine damage stops the ship; a larger one keeps half its speed, rounded down.
  if (EngineDamaged) s = Displacement <= 1400 ? 0 : s / 2;
  if (EngineDisabled) s = 0;
  if (GrateFouling > 180) s -= 1;
  if (GrateFouling > 400) s -= 1;
  const int32_t structureLost = GetStructureDamage();
  if (FireState > 3 && structureLost > 30) s -= 1;
  // This comes on top of the knot taken above: 30 knots fall to 29, then by 2 + 1 to 26.
  if (FireState > 5 && structureLost > 30) s -= s / 10 + 1;
  if (Endurance <= 0 && s > 5) s = 5;
  return SaturateInt(s);
}
