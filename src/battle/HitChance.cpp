/*
 * Turns a gun, a target and the conditions of the moment into a hit chance, and works out a
 * battery's effective range. GetHitChance derives a basic chance from the range and the gun's
 * maximum range, sums signed modifiers in hitMod, turns the sum into a multiplier with
 * GunneryFactor and squeezes the product with CompressHitChance. The table functions work from
 * their arguments alone, while the TFightingShip methods also read shared battle data such as the
 * year. GetHitChance is const for the firing ship, yet its visibility query writes the target's
 * Light, which a later step reads.
 */
#include "battle/HitChance.h"

#include <algorithm>
#include <string>

#include "battle/BasicData.h"
#include "battle/BattleEnvironment.h"
#include "battle/FightShip.h"
#include "battle/LightAndSmoke.h"
#include "battle/Nations.h"
#include "battle/ShipInfo.h"
#include "battle/ShipTypes.h"
#include "globe/Angles.h"
#include "globe/Geodesy.h"
#include "platform/Conversions.h"
#include "platform/FloatFormat.h"
#include "platform/Messages.h"
#include "platform/Rounding.h"
#include "platform/StringList.h"

namespace {

// Modifiers are counted in steps, and the report shows them times ten: -2 reads as -20.
std::string Tenths(int64_t modifier) { return IntToStr(modifier * 10); }

// Widening before the negation matters for the lowest int32_t value, whose positive counterpart
// does not fit in 32 bits.
int64_t Abs64(int32_t x) { return x < 0 ? -static_cast<int64_t>(x) : x; }

// The sea state's cost by the firing ship's type.
int32_t SeaStateHitModifier(TShipType ownType, int32_t seaState) {
  static constexpr int32_t Small[] = {1, 2, 4, 4, 6, 7, 9, 12, 12, 12};
  static constexpr int32_t Light[] = {0, 1, 3, 3, 4, 6, 7, 10, 10, 10};
  static constexpr int32_t Other[] = {0, 1, 2, 2, 3, 4, 6, 9, 10, 0};
  if (seaState < 4 || seaState > 2000) return 0;
  // The cap keeps the index inside the ten entries. Sea state 7 reads entry 3: a cost of 4 for a
  // DD, 3 for a CL and 2 for the rest.
  const int index = std::min(seaState, 13) - 4;
  if (ownType == TShipType::DD || ownType == TShipType::MS) return Small[index];
  if (ownType == TShipType::CL || ownType == TShipType::AMC) return Light[index];
  return Other[index];
}

}  // namespace

int64_t StructureLostShare(const TFightingShip& Ship) {
  // A ship of a ton or two has no structure to lose.
  if (Ship.Structure == 0) return 0;
  // With Structure 300 and StructureLeft 120 the remaining share is 40, so 60 is returned.
  return 100 - Round(static_cast<long double>(Ship.StructureLeft) / static_cast<long double>(Ship.Structure) * 100.0L);
}

long double GunneryFactor(int64_t n) {
  // Beyond a few hundred thousand steps the factor is infinite or zero in any case.
  const int exponent = static_cast<int>(std::clamp<int64_t>(n, -1000000, 1000000));
  // Steps compound: n = 3 gives 1.331 and n = -3 gives 0.729. A sum of 0 takes the second branch
  // and yields 1, leaving the basic chance as it is. The clamp above also keeps the cast and the
  // negation within int.
  return exponent > 0 ? IntPower(1.1L, exponent) : IntPower(0.9L, -exponent);
}

int32_t GetTargetSizeModifier(const TFightingShip& Target, int32_t Range) {
  // Integer division gives whole thousands, so 6,999 still counts as 6.
  const int32_t k = Target.Displacement / 1000;
  int32_t m = 0;
  if (Range <= 5000) {
    if (k >= 0 && k <= 2) m = -2;
    else if (k >= 3 && k <= 6) m = -1;
    else if (k >= 29 && k <= 100) m = 1;
  } else if (Range <= 8000) {
    if (k >= 0 && k <= 2) m = -3;
    else if (k >= 3 && k <= 6) m = -1;
    else if (k >= 29 && k <= 100) m = 1;
  } else {
    if (k >= 0 && k <= 2) m = -4;
    else if (k >= 3 && k <= 6) m = -2;
    else if (k >= 7 && k <= 9) m = -1;
  }
  // The type bonus comes on top of the size band: a transport of 5,000 at 9,000 yards gets -2 + 4
  // = 2.
  if (Target.ShipType == TShipType::TR) m += 4;
  if (Target.ShipType == TShipType::AMC) m += 2;
  return m;
}

int32_t GetFireControlModifier(int32_t Level, int32_t Range) {
  // Upper ends of the bands for 0, -1, -2, -3 and -4.
  static constexpr int32_t Bands[3][5] = {
      {2000, 4000, 8000, 12000, 1200000},
      {4000, 8000, 12000, 120000, -1},
      {8000, 14000, 18000, 180000, -1},
  };
  switch (Level) {
    case 3: return 0;
    case 4: return 1;
    case 5: return 2;
    case 0:
    case 1:
    case 2:
      if (Range < 0) return -2;
      // The index of the first band that holds the range is the penalty. Level 1 at 9,000 yards
      // passes 4,000 and 8,000 and stops at 12,000, giving -2. The -1 entry ends a short row
      // before it is compared with the range, and a range beyond the last band falls through to
      // -2.
      for (int i = 0; i < 5 && Bands[Level][i] >= 0; ++i)
        if (Range <= Bands[Level][i]) return -i;
      return -2;
    default: return -2;
  }
}

float CompressHitChance(float Chance, const TFightingShip& Target, int32_t Range) {
  // The negated comparison also returns a NaN chance here, before it can reach the rounding.
  // Exactly 10 passes unchanged.
  if (!(Chance > 10.0f)) return Chance;
  // A transport this close keeps its full chance and gains 5: 30 becomes 35, where another target
  // would get 10.
  if (Target.ShipType == TShipType::TR && Range < 1500)
    return static_cast<float>(static_cast<long double>(Chance) - 5.0L + 10.0L);
  // Above 100.5 the rounded chance exceeds 100 and the chance stays; testing that first keeps a
  // huge or infinite chance away from the rounding.
  if (Chance > 100.5f) return Chance;
  const int32_t n = RoundInt(Chance);
  // Here n lies between 10 and 100. Up to 40 everything flattens to 10, then each further 5 points
  // add 1, ending at 17 from 71 on: 43 gives 11 and 68 gives 16.
  if (n <= 40) return 10;
  if (n <= 45) return 11;
  if (n <= 50) return 12;
  if (n <= 55) return 13;
  if (n <= 60) return 14;
  if (n <= 65) return 15;
  if (n <= 70) return 16;
  return 17;
}

int32_t TFightingShip::GetGunRange(int32_t Battery) const {
  const bool known = Battery >= 1 && Battery <= 3;
  const int32_t c = known ? Calibre[Battery] : 0;
  const int32_t q = known ? GunQuality[Battery] : 0;
  const bool inTable = c >= TGunTable::FirstCalibre && c <= TGunTable::LastCalibre;
  const int64_t gunRange = inTable ? GunTable[c].GunRange : 0;
  int64_t r = gunRange * 1000;
  // Quality counts in tenths: q = 2 multiplies by 1.2, q = -1 by 0.9. It is applied before the
  // destroyer deduction, so those 500 are not scaled by it.
  if (q != 0) r = Round(static_cast<long double>(gunRange) * 1000.0L * (q + 10.0L) / 10.0L);
  if (IsDestroyer()) r -= 500;
  // Only the part beyond 7,000 shrinks: 15,000 becomes 8,000 x 0.8 + 7,000 = 13,400.
  if (CurrentYear < 1906 && c > 12 && r > 7000) r = Round(static_cast<long double>(r - 7000) * 0.8L) + 7000;
  return SaturateInt(r * GunRangeFactor / 10);
}

float TFightingShip::GetHitChance(TFightingShip* Target, int32_t calibre, int32_t Battery, int32_t seaState,
                                  uint8_t weather, TStringList* Report, bool NoRanging) const {
  // 1. No range, no chance.
  const int32_t range = GetRangeToShip(Target);
  if (range == 0) return 0;
  TFightingShip& target = *Target;

  // 2. The gun's maximum range; a calibre outside the table has no gun data either.
  const bool inTable = calibre >= TGunTable::FirstCalibre && calibre <= TGunTable::LastCalibre;
  int64_t m = inTable ? static_cast<int64_t>(GunTable[calibre].MaxRange) * 1000 : 0;
  // Step 5 divides by range / m, so a zero m has to leave here, just as a zero range did above.
  if (m == 0) {
    ShowMessage("Error in gun data!\rShip: " + ShipNameText() + "\r" + "Calibre: " + IntToStr(calibre));
    return 0;
  }
  // 3. Early guns carry less far.
  if (CurrentYear < 1909)
    m = Round(static_cast<long double>(m) * 0.8L);
  else if (CurrentYear < 1913)
    m = Round(static_cast<long double>(m) * 0.9L);
  // This cut comes on top of the first one: 20,000 falls to 16,000 and then to 12,800.
  if (CurrentYear < 1906 && calibre > 12) m = Round(static_cast<long double>(m) * 0.8L);
  // 4. Gun quality.
  const int32_t quality = Battery >= 1 && Battery <= 3 ? GunQuality[Battery] : 0;
  // Only the sign of the quality counts here, unlike in GetGunRange, where its size scales the
  // range.
  if (quality > 0) m += 300;
  if (quality < 0) m -= 300;

  // 5. Basic chance.
  float basic = static_cast<float>(4.0L / (static_cast<long double>(range) / static_cast<long double>(m)));
  // The basic chance equals 4 x m / range, so m = 20,000 at 10,000 yards gives 8, cut here to 5.6.
  // The limits are exclusive: exactly 4,000 yards takes no cut.
  if (range > 8000)
    basic = static_cast<float>(basic * 0.7L);
  else if (range > 6000)
    basic = static_cast<float>(basic * 0.8L);
  else if (range > 4000)
    basic = static_cast<float>(basic * 0.9L);

  const auto report = [Report](const std::string& line) {
    if (Report != nullptr) Report->Add(line);
  };
  // 6.
  if (Report != nullptr) {
    std::string description;
    GetTargetDescription(target, description);
    report("Target: " + description);
    report("Range: " + IntToStr(GetRoundedRangeToShip(&target, false)) + " yards");
    report("Basic hit chance: " + FormatFixed(basic, 2));
  }

  // 7. The sum of modifiers, kept in 64 bits: national figures come from a data file.
  int64_t hitMod = CrewQuality;
  report("Crew quality: " + Tenths(CrewQuality));

  // 8. Target size.
  const int32_t size = GetTargetSizeModifier(target, range);
  hitMod += size;
  report("Target size: " + Tenths(size));
  // 9.
  if (target.CurrentSpeed < 6) {
    hitMod += 1;
    report("Target low speed: + 10");
  }
  // 10.
  const int32_t fireControl = GetFireControlModifier(FireControl, range);
  hitMod += fireControl;
  report("Fire control: " + Tenths(fireControl) + " (" + GetFireControlName(FireControl) + ")");
  // 11. Only the two battle sides carry a side accuracy.
  const int64_t nationAccuracy = Nation >= 0 && Nation <= MaxNation ? Nations[Nation].Accuracy : 0;
  const int64_t sideAccuracy = Side >= 0 && Side < static_cast<int32_t>(Sides.size()) ? Sides[Side].Accuracy : 0;
  if (nationAccuracy != 0 || sideAccuracy != 0) {
    hitMod += nationAccuracy + sideAccuracy;
    report("National characteristic: " + Tenths(nationAccuracy + sideAccuracy));
  }
  // 12. and 13. Light: B is the bearing of the light reference point.
  const int32_t lightBearing = GetBearingToPoint(Position(), LightReferencePoint);
  const int32_t targetBearing = GetTrueBearingToShip(&target);
  // The penalty falls on a target lying away from the light. With the light at 270 the opposite
  // bearing is 90, so a target at 100 is 10 degrees off and costs 2.
  if (Light == LightDusk && AngleDifference(AddAngles(lightBearing, 180), targetBearing) < 45) {
    hitMod -= 2;
    report("Target in dusk: -20");
  }
  // IsGlare looks only at the firing ship's surroundings; the bearing test inside decides whether
  // this target stands in front of the light.
  if (IsGlare(*this)) {
    const int32_t d = AngleDifference(lightBearing, targetBearing);
    if (d < 30) {
      hitMod -= 4;
      report("Glare: -40");
    } else if (d < 45) {
      hitMod -= 2;
      report("Glare: -20");
    }
  }
  // 14. Ranging: smaller ships range in sooner.
  if (!NoRanging && Battery == 1 && Ranging > 0) {
    const int32_t nearLimit = ShipType == TShipType::DD || ShipType == TShipType::MS ? 4000 : 5000;
    if (range < nearLimit) {
      hitMod -= 3;
      report("Ranging: -30");
    } else {
      hitMod -= 5;
      report("Ranging: -50");
    }
  }
  // 15. and 16.
  if (Battery == 2) {
    hitMod -= 2;
    report("Secondary battery firing: -20");
  } else if (Battery == 3) {
    hitMod -= 3;
    report("Tertiary battery firing: -30");
  }
  if (Battery == 3 && range > 5000) hitMod -= 1;
  // 17. Also settles the target's light for step 32.
  if (range > 0.9L * GetVisibilityRange(&target, false)) {
    hitMod -= 4;
    report("Near sighting range: -40");
  } else if (range > 0.8L * GetVisibilityRange(&target, false)) {
    // The random part is off in both queries, so they compare against the same figure. For a
    // target visible at 10,000 yards, a range of 8,500 costs 2 and one of 9,500 costs 4.
    hitMod -= 2;
    report("Near sighting range: -20");
  }
  // 18.
  const int32_t inBetween = CountShipsInBetween(*this, target, true);
  if (inBetween > 0) {
    // The first ship in the way costs 2 and each further one 1 more, so three cost 4. Ships of
    // both sides count.
    hitMod -= inBetween + 1;
    report(IntToStr(inBetween) + " ships fouling the range: " + Tenths(-(static_cast<int64_t>(inBetween) + 1)));
  }
  // 19. and 20. Turning.
  const int64_t t = Abs64(TurnAmount);
  int32_t turning = 0;
  // The firing ship's own turn costs far more than the target's below: an amount of 35 costs 6
  // here and 2 there.
  if (t >= 1 && t <= 10) turning = 1;
  else if (t >= 11 && t <= 20) turning = 2;
  else if (t >= 21 && t <= 30) turning = 4;
  else if (t >= 31 && t <= 50) turning = 6;
  else if (t >= 51 && t <= 2000) turning = 8;
  if (turning > 0) {
    hitMod -= turning;
    report("Ship turning: " + Tenths(-turning));
  }
  const int64_t u = Abs64(target.TurnAmount);
  int32_t targetTurning = 0;
  if (u >= 15 && u <= 30) targetTurning = 1;
  else if (u >= 31 && u <= 60) targetTurning = 2;
  else if (u >= 61 && u <= 900) targetTurning = 3;
  if (targetTurning > 0) {
    hitMod -= targetTurning;
    report("Target turning: " + Tenths(-targetTurning));
  }
  // 21. and 22.
  if (target.Evading && target.Speed > 15) {
    // The target's turn has already been charged, so a hard turn lowers the cost of evasion: an
    // amount of 40 gives 2 + 3, and 70 gives 3 + 2, both 5 in all.
    if (u <= 60) {
      hitMod -= 3;
      report("Target evading: -30");
    } else {
      hitMod -= 2;
      report("Target evading: -20");
    }
  }
  if (Evading) {
    hitMod -= 4;
    report("Firing ship evading: -40");
  }
  // 23.
  if (target.ShipsFiringAt > 1) {
    const int32_t k = std::min(target.ShipsFiringAt, 3);
    hitMod -= k;
    report(IntToStr(target.ShipsFiringAt) + " ships firing at same target: -" + IntToStr(k) + "0");
  }
  // 24.
  if (UnderFire > 9 || (UnderFire > 4 && !IsCapitalShip())) {
    // A capital ship pays this from 10 up, others from 5 up, so at 7 a capital ship loses 1 and
    // another ship 2.
    hitMod -= 2;
    report("Under fire: -20");
  } else if (UnderFire > 0) {
    hitMod -= 1;
    report("Under fire: -10");
  }
  // 25. and 26.
  if (target.SightingLevel == 1) {
    hitMod -= 4;
    report("Target sighting level: -40");
  } else if (target.SightingLevel == 2) {
    hitMod -= 2;
    report("Target sighting level: -20");
  }
  if (target.ShipType == TShipType::LT && target.Speed == 1) {
    hitMod -= 4;
    report("Firing at unspotted battery: -40");
  }
  // 27.
  if (target.IsDestroyer() && calibre > 8) {
    if (range < 6000) {
      hitMod -= 4;
      report("Big guns firing at DD: -40");
    } else {
      hitMod -= 2;
      report("Big guns firing at DD: -20");
    }
  } else if (target.IsDestroyer() && calibre > 4 && target.Displacement < 800) {
    hitMod -= 4;
    report("Medium guns firing at small DD: -40");
  }
  // 28.
  const int32_t smoke = GetSmokeInterference(*this, target, false);
  if (smoke > 0) {
    hitMod -= smoke;
    report("Smoke interference: -" + Tenths(smoke));
  }
  // 29.
  const int64_t g = StructureLostShare(*this);
  if (g > 20) {
    // Each full 20 per cent costs one step, though exactly 20 is still free: 39 costs 1, 60 costs
    // 3.
    hitMod -= g / 20;
    report("Firing ship damage: -" + IntToStr(g / 20) + "0");
  }
  // 30. Small ships make poor gun platforms.
  if (ShipType == TShipType::DD || ShipType == TShipType::MS) {
    const int32_t cost = range < 2000 ? 2 : range < 3000 ? 4 : range < 5000 ? 5 : 6;
    hitMod -= cost;
    report("DD firing: " + Tenths(-cost));
  } else if (ShipType == TShipType::CL) {
    hitMod -= 2;
    report("CL firing: -20");
  } else if (ShipType == TShipType::AMC) {
    hitMod -= 3;
    report("AMC firing: -30");
  }
  // 31.
  const int32_t sea = SeaStateHitModifier(ShipType, seaState);
  if (sea > 0) {
    hitMod -= sea;
    report("Sea state: -" + Tenths(sea));
  }
  // 32.
  if (target.Light == LightNight) {
    hitMod -= 1;
    report("Night firing: - 10");
    const int64_t n = Nation >= 0 && Nation <= MaxNation ? Nations[Nation].NightFighting : 0;
    if (n > 0) {
      hitMod += n;
      report("Nightfighting ability: +" + Tenths(n));
    } else if (n < 0) {
      hitMod += n;
      report("Nightfighting ability: " + Tenths(n));
    }
  }
  // 33.
  if (weather < 2) {
    // The weather passed in decides here, while IsGlare reads the shared Weather, so a caller
    // passing a different value mixes the two.
    hitMod -= 3;
    report("Firing in mist: - 30");
  } else if (weather == 6) {
    hitMod -= 2;
    report("Rain: - 20");
  } else if (weather == 7) {
    hitMod -= 3;
    report("Rain: - 30");
  }

  // 34.
  if (hitMod > 50)
    ShowMessage("Warning! HitMod > 50! HitMod: " + IntToStr(hitMod) + "\r" + "Ship: " + ShipNameText() +
                " Target: " + target.ShipNameText());
  // 35.
  float chance = static_cast<float>(basic * GunneryFactor(hitMod));
  // 36.
  chance = CompressHitChance(chance, target, range);
  // 37.
  report("Final hit chance: " + FormatFixed(chance, 2));
  // With a basic chance of 5.6, a sum of -6 gives 5.6 x 0.531 = 2.98; a sum of 7 gives 10.91,
  // which the compression turns into 10.
  return chance;
}
