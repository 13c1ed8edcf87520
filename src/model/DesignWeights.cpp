// The design weight calculation. Every real intermediate is long double (x87 extended
// precision); every real-to-integer step goes through the checked RoundInt. Table lookups are
// bounds-checked, so an input outside a table raises instead of reading past it.
#include <cstdint>

#include "model/Ship.h"
#include "model/Tables.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Messages.h"
#include "platform/Rounding.h"

// The index is the gun count itself, so a casemate (0) takes 75 and a twin mount 165. The check
// comes before the array access, which has no check of its own.
int32_t TurretArmorFactor(int32_t guns) {
  // Four guns per mount continue the shrinking steps of one to three.
  static constexpr int32_t factors[] = {75, 100, 165, 220, 265};
  if (guns < 0 || guns > 4) throw ERangeError();
  return factors[guns];
}

// Never raises: a calibre of 0 or less also takes the 3-inch crew, so a battery without guns has
// to be cancelled by its gun count of 0 in GetCrew.
int32_t GetCrewPerGun(int32_t calibre) {
  // Calibres below 3 inches take the 3-inch crew; 12 inches and above take 50.
  static constexpr int32_t crew[] = {7, 11, 12, 14, 18, 24, 32, 38, 45};  // 3 to 11 inches
  if (calibre <= 3) return crew[0];
  if (calibre <= 11) return crew[calibre - 3];
  return 50;
}

// Twice the gun weight plus armour, with the top armour counted at half its thickness. Two guns of
// 50 tons, armour factor 100, armour 10 and top 4 give s = 165 and 200 + 12 * 165 = 2180.
int32_t TTurret::CalcWeight(int32_t calibre, bool crossDeckFire, float turretArmor, float turretTopArmor) {
  const TOrdnanceRecord& gun = OrdnanceTable.ForCalibre(calibre);
  const int64_t factorProduct = int64_t{TurretArmorFactor(Guns)} * gun.ArmorFactor;
  // Narrowed to single precision before it is multiplied; keeping more digits here could shift the
  // rounded weight.
  const float s = static_cast<float>(factorProduct / 100.0L);
  int32_t w = RoundInt(Guns * static_cast<long double>(gun.GunWeight) * 2 +
                       (static_cast<long double>(turretTopArmor) / 2 + turretArmor) * s);
  // The position factor works on the weight already rounded. A mount of 2180 becomes 2398 at B and
  // 2289 at X; at D, E, R or S it becomes 1962, or 2289 with cross deck fire. Other letters leave
  // it alone.
  switch (Pos) {
    case 'B': w = RoundInt(w * 1.1L); break;
    case 'X': w = RoundInt(w * 1.05L); break;
    case 'D': case 'E': case 'R': case 'S': w = RoundInt(w * (crossDeckFire ? 1.05L : 0.9L)); break;
    default: break;
  }
  Weight = w;
  return Weight;
}

int32_t TTorpedomount::CalcWeight(int32_t torpedoCalibre) {
  Weight = SaturateInt(int64_t{torpedoCalibre} * Tubes);
  return Weight;
}

// The order matters in two places: GetCrew reads the machinery weight, and GetTotalWeight adds up
// what the other steps stored, so it has to stay last.
void THullplan::Calculate() {
  // Each run starts from an empty summary: a step that fails part way (the armament) leaves the
  // figures it never reached at 0, never at those of the run before, which may have been another
  // design's.
  Weights = TDesignWeights{};
  CalcHullWeight();
  CalcMachineryWeight();
  GetArmorWeights();
  GetArmamentWeights();
  GetSpecialWeights();
  GetFireControlWeight();
  GetTPSWeight();
  GetCrew();
  GetTotalWeight();
}

void THullplan::CalcHullWeight() {
  // Each division drops its fraction separately: 1000 t gives 29 + 250 + 100 = 379, and low
  // freeboard lowers that to 303. The cost is taken from the lowered weight.
  Weights.HullWeight = SaturateInt(int64_t{Displacement / 34} + Displacement / 4 + 100);
  if (LowFreeboard) Weights.HullWeight = RoundInt(Weights.HullWeight * 0.8L);
  Weights.HullCost = SaturateInt(int64_t{Weights.HullWeight} * 20);
}

void THullplan::CalcMachineryWeight() {
  // Only a warning; the calculation goes on with the same speed and freeboard.
  if (Speed > 21 && LowFreeboard)
    MessageDlg("High speed ships need normal freeboard!", TMsgDlgType::mtWarning, mbOK);
  // Has to run first, because it sets the Horsepower read below. That is 0 after an illegal
  // displacement or speed, and the machinery then weighs 0.
  CalcHorsepower();
  Weights.MachineryWeight = RoundInt(int64_t{Horsepower} * 50 / 1000.0L);
}

namespace {
// The first limit that fits decides, so the tests must stay in ascending order. Limits are
// inclusive: 800 t gives 2, 801 t gives 1.9.
long double BandFactor(int32_t d) {
  if (d <= 800) return 2;
  if (d <= 900) return 1.9L;
  if (d <= 1000) return 1.8L;
  if (d <= 1100) return 1.7L;
  if (d <= 1200) return 1.6L;
  if (d <= 1400) return 1.5L;  // the 1301-1400 t gap joins the band below
  if (d <= 1600) return 1.4L;
  if (d <= 1800) return 1.3L;
  if (d <= 2000) return 1.2L;
  if (d <= 4000) return 1.1L;
  if (d <= 6000) return 1.05L;
  if (d <= 8000) return 1;
  if (d <= 10000) return 0.9L;
  if (d <= 15000) return 0.8L;
  return 0.7L;
}
}  // namespace

// Looks up the row of whole thousands of tons, adds a share for the tons above it and applies
// BandFactor. With a table value of 40, 10500 t gives 40000 + 40000 / 10 * 500 / 1000 = 42000,
// times 0.8 = 33600.
void Tship::CalcHorsepower() {
  const int32_t d = Displacement;
  if (d > 52000) {
    ShowMessage("Illegal displacement");
    Horsepower = 0;
    return;
  }
  int32_t row = d < 3000 ? 3 : d / 1000;
  // Tested before the lookup, since At raises for a speed outside its columns. The speed is
  // overwritten with -1, so later runs report that value until a new speed is set.
  if (Speed < 16 || Speed > 35) {
    ShowMessage("Illegal Speed value: " + IntToStr(Speed));
    Speed = -1;
    // The table has no column for this speed: no power, as for an illegal displacement.
    Horsepower = 0;
    return;
  }
  int32_t remainder = d % 1000;
  if (row > TSpeedHPTable::LastRow) {
    // 51000 to 52000 t: the last row plus the proportional part of the tons above it.
    remainder = d - TSpeedHPTable::LastRow * 1000;
    row = TSpeedHPTable::LastRow;
  }
  int64_t hp = int64_t{SpeedHPTable.At(row, Speed)} * 1000;
  // Below the first row the 3000 t figure is scaled down in proportion: a value of 20 at 1500 t
  // gives 10000, and the band factor 1.4 makes it 14000.
  if (d < 3000) {
    hp = RoundInt(hp * d / 3000.0L);
  } else if (remainder != 0) {
    hp = hp + RoundInt(static_cast<long double>(hp) / row * remainder / 1000);
  }
  Horsepower = RoundInt(hp * BandFactor(d));
}

// Thickness times zone factor times displacement, then a correction for size, then 5 percent more,
// rounded to a whole number after each step. A normal belt of 10 at 10000 t gives 1400, then 2520,
// then 2646.
int32_t Tship::GetArmorAreaWeight(int32_t displacement, TArmorArea area, float thickness) const {
  // The zone factors are held in double precision.
  double f = 0;
  switch (area) {
    case TArmorArea::B: f = NarrowBelt ? 0.011 : 0.014; break;
    case TArmorArea::D: f = 0.038; break;
    case TArmorArea::BE: f = NarrowBelt ? 0.006 : 0.008; break;
    case TArmorArea::DE: f = 0.01; break;
    case TArmorArea::CT: f = 0.001; break;
  }
  int32_t w = RoundInt(static_cast<long double>(thickness) * f * displacement);
  // From 18000 to 25000 t nothing changes. Below that the surcharge grows by 1 percent per 100 t,
  // starting from nothing at 18000 t.
  if (displacement > 25000)
    w = RoundInt(w * 0.99L);
  else if (displacement < 18000)
    w = RoundInt(w * ((18000 - static_cast<int64_t>(displacement)) / 10000.0L + 1));
  return RoundInt(int64_t{w} * 105 / 100.0L);
}

void THullplan::GetArmorWeights() {
  Weights.BeltWeight = GetArmorAreaWeight(Displacement, TArmorArea::B, B);
  Weights.DeckWeight = GetArmorAreaWeight(Displacement, TArmorArea::D, D);
  Weights.BeltEndsWeight = GetArmorAreaWeight(Displacement, TArmorArea::BE, BE);
  Weights.DeckEndsWeight = GetArmorAreaWeight(Displacement, TArmorArea::DE, DE);
  Weights.CTWeight = GetArmorAreaWeight(Displacement, TArmorArea::CT, CT);
  Weights.ArmorWeight = SaturateInt(int64_t{Weights.BeltWeight} + Weights.DeckWeight + Weights.BeltEndsWeight +
                                    Weights.DeckEndsWeight + Weights.CTWeight);
  Weights.ArmorCost = SaturateInt(int64_t{Weights.ArmorWeight} * 15);
}

// Changes nothing: CDF stays set after the warning, and the turrets are still weighed with the
// cross deck factor.
void Tship::CheckCrossDeckFire() const {
  if (!CDF) return;
  if ((HasTurretAt('E') && HasTurretAt('D')) || (HasTurretAt('R') && HasTurretAt('S')))
    MessageDlg("Cross deck fire impossible with current turret configuration!", TMsgDlgType::mtWarning, mbOK);
}

// An Exception in the block is reported and ends only the block: the weights added so far stay in
// the sum, and Calculate carries on with the next step.
void THullplan::GetArmamentWeights() {
  CheckCrossDeckFire();
  Weights.ArmamentWeight = 0;
  auto add = [this](int32_t w) { Weights.ArmamentWeight = SaturateInt(int64_t{Weights.ArmamentWeight} + w); };
  try {
    for (const auto& t : Turrets) add(t->CalcWeight(Calibre[1], CDF, T, TT));
    // Fills the secondary and tertiary weights, so it must come before the two lines that add
    // them.
    GetSecondaryWeights();
    add(Weights.SecondaryWeight);
    add(Weights.TertiaryWeight);
    for (const auto& m : TorpedoMounts) add(m->CalcWeight(TorpedoCalibre));
  } catch (const Exception&) {
    ShowMessage("Error in GetArmamentWeights procedure");
  }
}

// Armour is counted per mount, guns divided by guns per mount, and each gun adds 5 more. Twelve
// 8-ton guns in twin mounts with SEC 2 and armour factor 40 give s = 66 and 96 + 792 + 60 = 948.
// The tertiary guns carry no armour weight.
void THullplan::GetSecondaryWeights() {
  const TOrdnanceRecord& sec = OrdnanceTable.ForCalibre(Calibre[2]);
  const TOrdnanceRecord& ter = OrdnanceTable.ForCalibre(Calibre[3]);
  const float s = static_cast<float>(int64_t{TurretArmorFactor(SecTF)} * sec.ArmorFactor / 100.0L);
  // A casemate has SecTF 0 but holds one gun; dividing by 0 is avoided this way.
  const int32_t k = SecTF == 0 ? 1 : SecTF;
  Weights.SecondaryWeight = SaturateInt(
      RoundInt(SecNo * static_cast<long double>(sec.GunWeight) + SecNo * static_cast<long double>(SEC) * s / k) +
      int64_t{SecNo} * 5);
  Weights.TertiaryWeight =
      SaturateInt(RoundInt(TerNo * static_cast<long double>(ter.GunWeight)) + int64_t{TerNo} * 5);
}

void THullplan::GetSpecialWeights() {
  Weights.SpecialsWeight = 0;
  // Slot 0 is not used. Each special is rounded on its own before it is added, so the sum matches
  // the weights stored in the slots.
  for (size_t i = 1; i < Specials.size(); ++i) {
    TSpecial& s = Specials[i];
    if (s.Id == -1) continue;
    s.Weight = RoundInt(int64_t{s.Percent} * Displacement / 100.0L);
    Weights.SpecialsWeight = SaturateInt(int64_t{Weights.SpecialsWeight} + s.Weight);
  }
}

void THullplan::GetFireControlWeight() {
  int32_t base = 0;
  switch (FireControl) {
    case 1: base = 10; break;
    case 2: base = 12; break;
    case 3: base = 40; break;
    case 4: base = 45; break;
    default: break;
  }
  // The displacement share applies at every level, even one without a base: 10000 t gives 20, and
  // 60 at level 3.
  Weights.FireControlWeight = SaturateInt(base + int64_t{RoundInt(Displacement * 0.002L)});
}

void THullplan::GetTPSWeight() {
  const long double d = Displacement;
  int64_t w = 0;
  // A fixed part plus a share of the displacement: level 3 at 20000 t gives 400 + 1000 = 1400.
  // Other levels weigh nothing.
  switch (TPS) {
    case 1: w = RoundInt(d * 0.01L) + 200; break;
    case 2: w = RoundInt(d * 0.012L) + 210; break;
    case 3: w = RoundInt(d * 0.02L) + 1000; break;
    case 4: w = RoundInt(d * 0.022L) + 1100; break;
    default: break;
  }
  Weights.TPSWeight = SaturateInt(w);
}

void THullplan::GetCrew() {
  int64_t crew = 0;
  // A casemate has 0 guns in Guns but is manned as one.
  for (const auto& t : Turrets) crew += int64_t{t->Guns > 1 ? t->Guns : 1} * GetCrewPerGun(Calibre[1]);
  crew += int64_t{GetCrewPerGun(Calibre[2])} * SecNo;
  crew += int64_t{GetCrewPerGun(Calibre[3])} * TerNo;
  for (const auto& m : TorpedoMounts) crew += int64_t{m->Tubes} * 3;
  crew += Weights.MachineryWeight / 16;
  crew += int64_t{Displacement / 1000} * 10;
  // These steps add up: 2500 t passes three of them and gets 26, besides the 20 from its two full
  // thousands.
  if (Displacement > 1000) crew += 8;
  if (Displacement > 1500) crew += 8;
  if (Displacement > 2000) crew += 10;
  if (Displacement > 3000) crew += 10;
  Crew = SaturateInt(crew);
  // One ton per head, or 0.7 when cramped; Crew itself is not reduced.
  Weights.AccommodationWeight = Cramped ? RoundInt(Crew * 0.7L) : Crew;
}

void THullplan::GetTotalWeight() {
  const TDesignWeights& w = Weights;
  // The armour and armament weights already contain their parts, so adding the belt or the
  // secondary battery here would count them twice.
  Weights.TotalWeight = SaturateInt(int64_t{w.ArmorWeight} + w.MachineryWeight + w.HullWeight + w.ArmamentWeight +
                                    w.AccommodationWeight + w.SpecialsWeight + w.TPSWeight + w.FireControlWeight);
}
