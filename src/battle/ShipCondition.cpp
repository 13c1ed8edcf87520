/*
 * Turns a battle ship's stored damage, rounds, fuel and gun state into percentages, counts and
 * value points. Structure and flotation losses share one percentage helper; the overall damage
 * figure combines both with the gun counts, and the remaining value combines that figure with the
 * value points. Large sums and products are formed in wider types and saturate, so that extreme
 * figures from a file do not wrap around. Apart from the reset of turret angles nothing here
 * changes the ship, but several methods show a message box when a divisor is zero.
 */
#include "battle/ShipCondition.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "battle/BattleEnvironment.h"
#include "battle/FightShip.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Messages.h"
#include "platform/Rounding.h"

namespace {

// Failures of a real division by a zero field carry the texts the platform gives them: 0/0 is an
// invalid operation, x/0 a division by zero.
std::string DivisionFailureText(long double numerator) {
  return numerator == 0 ? EInvalidOp().Message : EZeroDivide().Message;
}

// Round((whole - left) / whole x 100), or the failure text when whole is 0.
std::optional<int64_t> DamagePercent(int32_t whole, int32_t left, std::string* failure) {
  const long double lost = static_cast<long double>(whole) - static_cast<long double>(left);
  // The empty result leaves the choice to the caller: the plain damage getters turn it into 0,
  // others report the failure text.
  if (whole == 0) {
    if (failure != nullptr) *failure = DivisionFailureText(lost);
    return std::nullopt;
  }
  return Round(lost / static_cast<long double>(whole) * 100.0L);
}

int64_t SaturatingMul(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_mul_overflow(a, b, &r)) return ((a < 0) != (b < 0)) ? INT64_MIN : INT64_MAX;
  return r;
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t r;
  // An addition overflows only when both operands have the same sign, so the sign of a alone picks
  // the limit.
  if (__builtin_add_overflow(a, b, &r)) return a < 0 ? INT64_MIN : INT64_MAX;
  return r;
}

int64_t Cube(int64_t x) { return SaturatingMul(SaturatingMul(x, x), x); }

// Rounds a finite real into 32 bits, saturating instead of failing.
int32_t RoundSaturated(long double x) {
  if (x >= 2147483647.0L) return INT32_MAX;
  if (x <= -2147483648.0L) return INT32_MIN;
  return static_cast<int32_t>(Round(x));
}

}  // namespace

int32_t FuelTableFigure(int32_t speed, bool hsc) {
  // Speeds 0..32 one by one; 33..100 share the last figure.
  static constexpr int16_t WithHsc[] = {1,   14,  14,  14,  14,  14,  15,  15,  15,  15,  16,  18,
                                        22,  26,  32,  38,  45,  57,  66,  77,  94,  111, 128, 145,
                                        162, 179, 196, 213, 230, 330, 430, 530, 630};
  static constexpr int16_t WithoutHsc[] = {1,   14,  14,  14,  14,  14,  15,  15,  15,  15,  16,  18,
                                           22,  26,  32,  38,  46,  58,  68,  80,  100, 127, 142, 170,
                                           220, 290, 370, 450, 540, 640, 740, 840, 940};
  // This test must come before the next one and the table access: 101 knots gives 1000 rather than
  // the shared last figure, and a negative speed never becomes an index.
  if (speed < 0 || speed > 100) return 1000;
  if (speed >= 33) return hsc ? 730 : 1040;
  return hsc ? WithHsc[speed] : WithoutHsc[speed];
}

int32_t BeltArmorTerm(float belt) {
  const long double twice = 2.0L * static_cast<long double>(belt);
  // A thickness no design can hold (or NaN) counts like the thickest belts.
  if (!(twice > -1e12L && twice < 1e12L)) return 0;
  // Rounds to the nearest half inch, then drops the half. A belt of 8.8 gives 18 / 2 = 9 and the
  // term -1; 8.7 gives 17 / 2 = 8 and -2.
  const int64_t k = Round(twice) / 2;
  if (k < 0) return 0;
  if (k <= 8) return -2;
  switch (k) {
    case 9: return -1;
    case 10: return 0;
    case 11: return 1;
    case 12: return 2;
    case 13: return 3;
    default: return 0;
  }
}

int32_t TypeBaseWeight(TShipType shipType, int32_t year) {
  const bool early = year < 1906;
  switch (shipType) {
    case TShipType::BB:
    case TShipType::BC: return 2000;
    case TShipType::B:
    case TShipType::CA: return early ? 600 : 200;
    case TShipType::CL: return early ? 500 : 600;
    case TShipType::DD: return early ? 40 : 60;
    default: return 0;
  }
}

// ---- Counts ----

int32_t TFightingShip::GetGunCount(bool operationalOnly) const {
  int64_t sum = 0;
  for (const auto& turret : Turrets) {
    const TFightingTurret* fighting = AsFightingTurret(turret.get());
    // A turret that is not a fighting turret has no operational state to ask for, so it is counted
    // in both modes.
    if (operationalOnly && fighting != nullptr && !fighting->IsOperational()) continue;
    // A turret entered with 0 guns counts as one gun.
    sum = SaturatingAdd(sum, turret->Guns == 0 ? 1 : turret->Guns);
  }
  return SaturateInt(sum);
}

std::string TFightingShip::GetGunsText() const {
  return IntToStr(GetGunCount(true)) + "(" + IntToStr(GetGunCount(false)) + ")";
}

int32_t TFightingShip::GetTorpedoTubeCount() const {
  int64_t sum = 0;
  for (const auto& mount : TorpedoMounts)
    if (const TFightingTorpedoMount* m = AsFightingTorpedoMount(mount.get())) sum = SaturatingAdd(sum, m->TubesFitted);
  return SaturateInt(sum);
}

// The sign carries a second fact: the count is negative when at least one mount is submerged.
// Callers that want the number alone must take the absolute value, as GetValuePoints does. With no
// tube loaded the result is 0 either way.
int32_t TFightingShip::GetLoadedTubeCount() const {
  int64_t sum = 0;
  bool submerged = false;
  for (const auto& mount : TorpedoMounts) {
    if (const TFightingTorpedoMount* m = AsFightingTorpedoMount(mount.get())) {
      sum = SaturatingAdd(sum, m->TubesLoaded);
      if (m->IsSubmerged()) submerged = true;
    }
  }
  return SaturateInt(submerged ? -sum : sum);
}

void TFightingShip::ResetTurretAngles() {
  for (auto& turret : Turrets) {
    TFightingTurret* fighting = AsFightingTurret(turret.get());
    // Turrets out of action keep their present angle.
    if (fighting != nullptr && fighting->IsOperational()) fighting->TrainingAngle = fighting->GetRestAngle();
  }
}

// Relies on the order of the type codes: BB, BC, B and CA lie below CL. A new code placed before
// CL would count as a capital ship too.
bool TFightingShip::IsCapitalShip() const { return ShipType < TShipType::CL; }
bool TFightingShip::IsDestroyer() const { return ShipType == TShipType::DD; }

// ---- Damage ----

int32_t TFightingShip::GetFlotationDamage() const {
  // A ship without flotation has nothing to lose: 0 instead of a division by zero.
  return SaturateInt(DamagePercent(Flotation, FlotationLeft, nullptr).value_or(0));
}

int32_t TFightingShip::GetStructureDamage() const {
  return SaturateInt(DamagePercent(Structure, StructureLeft, nullptr).value_or(0));
}

int32_t TFightingShip::GetFlooding() const {
  return SaturateInt(static_cast<int64_t>(Flooding1) + Flooding2);
}

int32_t TFightingShip::GetDamagePercentage() const {
  std::string failure;
  std::optional<int64_t> d = DamagePercent(Flotation, FlotationLeft, &failure);
  std::optional<int64_t> c;
  // Skipped when the flotation figure failed, so the message carries the text of the first
  // failure.
  if (d) c = DamagePercent(Structure, StructureLeft, &failure);
  if (!d || !c) {
    ShowMessage("Debug: Error in GetDamagePercentage procedure!\r" + ShipNameText() + "\r\r" + failure);
    return 0;
  }
  // Structure loss counts in full only when it is the greater: flotation 30 and structure 50 give
  // 40, while flotation 40 and structure 20 give 40 + 5 = 45.
  int64_t r = *c > *d ? (*c + *d) / 2 : *d + *c / 4;
  const int32_t allGuns = GetGunCount(false);
  if (allGuns > 0) {
    // Half of what remains depends on the guns. With r = 40, h is 30; with half the guns working
    // the result is 100 - (30 + 15) = 55, and with all of them it stays 40.
    const int64_t h = (100 - r) / 2;
    const long double share = static_cast<long double>(GetGunCount(true)) / allGuns;
    r = 100 - (h + Round(share * static_cast<long double>(h)));
  }
  if (Speed > 0 && SpeedFactor <= 60) {
    r += 20;
    if (SpeedFactor <= 40) r += 10;
  }
  // The speed surcharge can push the sum above 100, and more flotation or structure left than the
  // design has can pull it below 0.
  return static_cast<int32_t>(std::clamp<int64_t>(r, 0, 100));
}

// ---- Value ----

int32_t TFightingShip::GetTypeBaseWeight() const { return TypeBaseWeight(ShipType, CurrentYear); }

// Builds the value from type and displacement, scales it for speed and protection, then adds the
// armament. A BB of 20,000 tons starts at (2000 + 20000) / 2 = 11,000.
int32_t TFightingShip::GetValuePoints() const {
  // 64-bit throughout: a file's displacement is taken as it stands.
  int64_t v = (static_cast<int64_t>(GetTypeBaseWeight()) + Displacement) / 2;
  switch (ShipType) {
    case TShipType::AMC: v = v / 3; break;
    case TShipType::B:
    case TShipType::CA: v = v * 7 / 10; break;
    case TShipType::LT: v = v / 6; break;
    case TShipType::TR: v = v / 3 + 400; break;
    case TShipType::AV: v = v / 2 + 1000; break;
    default: break;
  }
  // Each knot above 20 adds a fiftieth, but only from 22 knots on and for at most 8 knots: at 25
  // knots 11,000 gains 5 x 220 = 1,100.
  if (Speed > 21) {
    const int64_t s = std::min<int32_t>(Speed, 28);
    v = v + (s - 20) * (v / 50);
  }
  const int64_t q = 100 + static_cast<int64_t>(TPS) + BeltArmorTerm(B);
  v = Round(static_cast<long double>(v) * static_cast<long double>(q) / 100.0L);
  const int64_t tubeValue = IsCapitalShip() ? 50 : 100;
  const int64_t loaded = std::llabs(static_cast<int64_t>(GetLoadedTubeCount()));
  // Eight guns of calibre 12 give 4 x 8 x 1,000 = 32,000, which the division by 6 below turns into
  // 5,333 points.
  int64_t g = SaturatingMul(SaturatingMul(4, GetGunCount(false)), Cube(static_cast<int64_t>(Calibre[1]) - 2));
  g = SaturatingAdd(g, SaturatingMul(SaturatingMul(2, SecNo), Cube(static_cast<int64_t>(Calibre[2]) - 2)));
  g = SaturatingAdd(g, SaturatingMul(loaded, tubeValue));
  v = SaturatingAdd(v, g / 6);
  const int64_t displacement = Displacement;
  // Keeps the value between a tenth of the displacement and twice it, 2,000 to 40,000 for a ship
  // of 20,000 tons.
  if (v > 2 * displacement)
    v = 2 * displacement;
  else if (v < displacement / 10)
    v = displacement / 10;
  return SaturateInt(v);
}

int32_t TFightingShip::GetRemainingValue() const {
  // The damage figure lies within 0 to 100, so the factor is never negative. When that figure
  // cannot be computed it is 0, and the ship keeps its full value.
  const int64_t product = SaturatingMul(100 - static_cast<int64_t>(GetDamagePercentage()), GetValuePoints());
  return SaturateInt(Round(static_cast<long double>(product) / 100.0L));
}

// ---- Ammunition ----

int32_t TFightingShip::GetAmmoPercentage(int32_t /*battery*/) const {
  if (MainRounds == 0) return 1;
  const int64_t n = static_cast<int64_t>(Turrets.size());
  int64_t x = 0;
  for (const auto& turret : Turrets) {
    const TFightingTurret* fighting = AsFightingTurret(turret.get());
    if (fighting != nullptr && fighting->Destroyed) ++x;
  }
  // Also true for a ship without turrets, and it keeps the divisor n - x below from being 0.
  if (x == n) return 0;
  const long double left = static_cast<long double>(MainRounds) - static_cast<long double>(MainRoundsFired);
  // The rounds left are spread over the turrets still standing, so the figure can exceed 100. With
  // 400 rounds, 100 fired and one turret of four destroyed it is 75 x 4 / 3 = 100; with none
  // fired, 133.
  return RoundSaturated(left / MainRounds * 100.0L * static_cast<long double>(n) / static_cast<long double>(n - x));
}

// ---- Endurance and range ----

int32_t TFightingShip::GetEndurancePercentage() const {
  if (OriginalEndurance == 0) {
    ShowMessage("Warning! Ship: " + ShipNameText() + " has zero original endurance!");
    return 0;
  }
  return RoundSaturated(static_cast<long double>(Endurance) / OriginalEndurance * 100.0L);
}

int32_t TFightingShip::GetRemainingRange(int32_t speed) const {
  if (Sunk || Sinking > 0 || Endurance == 0) return 0;
  try {
    const long double f = GetFuelConsumptionFactor(speed);
    if (f == 0) throw EZeroDivide();
    // A ship at rest is reckoned as making 5 knots, since 0 would give no range at all. An
    // undamaged ship with HSC at 16 knots has the factor 450, so an endurance of 9,000 gives 20 x
    // 16 = 320.
    const long double knots = speed > 0 ? static_cast<long double>(speed) : 5.0L;
    return RoundInt((1.0L / f) * static_cast<long double>(Endurance) * knots);
  } catch (const Exception& e) {
    ShowMessage("Debug: Error in Ship GetRemainingRange procedure!\rDivision: " + Name + "\r\r" + e.Message);
    return 0;
  }
}

int32_t TFightingShip::GetFuelConsumptionFactor(int32_t speed) const {
  const int32_t f = FuelTableFigure(speed, HSC) * 10;
  std::string failure;
  const std::optional<int64_t> p = DamagePercent(Structure, StructureLeft, &failure);
  if (!p) {
    ShowMessage("Debug: Error in GetFuelConsumptionFactor procedure!\rSpeed: " + IntToStr(speed) + "\r\r" + failure);
    // Without a structure figure the table's consumption stands, with no surcharge for damage.
    return f;
  }
  // The surcharge starts at 50 percent structure loss: a base figure of 160 becomes 192 at 70
  // percent.
  long double factor = 1.0L;
  if (*p >= 50 && *p <= 65)
    factor = 1.1L;
  else if (*p >= 66 && *p <= 80)
    factor = 1.2L;
  else if (*p >= 81 && *p <= 90)
    factor = 1.3L;
  else if (*p >= 91 && *p <= 100)
    factor = 1.4L;
  else
    return f;
  return static_cast<int32_t>(Round(static_cast<long double>(f) * factor));
}
