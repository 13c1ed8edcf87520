/*
 * Works out bearings and ranges between ships, and what the other side takes a ship to be. A
 * description first fills an empty reported type and class through random identification, then
 * chooses its text by sighting level. The reports are stored in the ship, so a wrong one lasts
 * until a later identification replaces it. Identifying a type passes through stages that either
 * end with the present report or hand it on to the next, so their order sets the odds. Positions
 * come from the ship's location, which must be present.
 */
#include "battle/ShipInfo.h"

#include "battle/BattleEnvironment.h"
#include "battle/Divisions.h"
#include "battle/FightShip.h"
#include "battle/ShipTypes.h"
#include "globe/Angles.h"
#include "globe/Geodesy.h"
#include "globe/GlobeUnits.h"
#include "platform/Messages.h"
#include "platform/Random.h"
#include "platform/Rounding.h"

// ---- Bearings and ranges ----

TMapPoint TFightingShip::Position() const { return Location->Centroid(); }

int32_t TFightingShip::GetTrueBearingToShip(const TFightingShip* ship) const {
  if (ship == nullptr) {
    ShowMessage("Warning! Cannot get bearing to nil ship!" + Name);
    return 0;
  }
  return MapAngleToBearing(BearingBetween(Position(), ship->Position()));
}

int32_t TFightingShip::GetBearingToShip(const TFightingShip* ship) const {
  if (ship == nullptr) {
    ShowMessage("Warning! GetBearingToShip " + Name + " to nil ship!");
    return 0;
  }
  // The course is kept unreduced; the one course whose negation overflows is passed as a
  // positive value of the same remainder, which AddAngles treats alike.
  const int32_t negatedCourse = Course == INT32_MIN ? 128 : -Course;
  // Adding the negated course turns the true bearing into one relative to the bow: a ship at 90
  // seen from a course of 30 bears 60. The 128 above is the remainder of 2,147,483,648 divided by
  // 360.
  return AddAngles(MapAngleToBearing(BearingBetween(Position(), ship->Position())), negatedCourse);
}

int32_t TFightingShip::GetRangeToShip(const TFightingShip* ship) const {
  // Unlike the bearings, a missing ship gives 0 without a message, which a caller cannot tell from
  // a ship at the same spot.
  if (ship == nullptr) return 0;
  return RoundInt(ToUnits(DistanceBetween(Position(), ship->Position()), TGlobeUnitTypes::Yard));
}

int32_t TFightingShip::GetRoundedRangeToShip(const TFightingShip* ship, bool withError) const {
  if (ship == nullptr) {
    ShowMessage("Error in GetRoundedRangeToShip procedure for " + ShipNameText() + "! Ship = nil!");
    return 0;
  }
  int32_t x = GetRangeToShip(ship);
  if (withError) {
    // The error runs from about a tenth below to a tenth above: at 10,000 the draw is 0 to 1,999,
    // taken from 11,000.
    const int32_t e = Random(x / 5);
    x = x + x / 10 - e;
  }
  // Cuts down to full hundreds, so anything under 100 becomes 0.
  return (x / 100) * 100;
}

// ---- Names ----

void TFightingShip::GetShipName(std::string& text) const {
  if (ShipType == TShipType::LT)
    text = Name;
  else
    text = ShipTypeText(ShipType) + " " + Name;
}

std::string TFightingShip::ShipNameText() const {
  std::string text;
  GetShipName(text);
  return text;
}

// ---- Description and identification ----

void GetTargetDescription(TFightingShip& ship, std::string& text) {
  // This type returns before any identification, so describing it draws no random number and
  // stores no report. A sighting level without a case leaves the caller's text as it was, here and
  // below.
  if (ship.ShipType == TShipType::LT) {
    switch (ship.SightingLevel) {
      case 0: text = "UNSIGHTED!"; break;
      case 1: text = "Unidentified land feature"; break;
      case 2:
      case 3: text = ship.EnemyClassName; break;
      default: break;
    }
    return;
  }
  // The fixed range gives a threshold of 20 - 15 = 5 for the long-range confusion in IdentifyType.
  if (ship.ReportedType.empty()) IdentifyType(ship, 20000);
  if (ship.ReportedClass.empty()) IdentifyClass(ship);
  switch (ship.SightingLevel) {
    case 0: text = "UNSIGHTED!"; break;
    case 1: text = "Unidentified ship"; break;
    case 2: text = ship.ReportedType; break;
    // From this level the type shown is the true one, but the class is the reported one and may
    // still be wrong.
    case 3:
      if (ship.Side == 3)
        text = "Neutral steamer";
      else
        text = ShipTypeText(ship.ShipType) + " " + ship.ReportedClass + "-class";
      break;
    default: break;
  }
}

void IdentifyClass(TFightingShip& ship) {
  // A class already reported correctly stays correct. An empty or wrong one becomes the
  // misidentified name in 25 of 100 cases and the right name otherwise.
  if (Random(100) < 25 && ship.ReportedClass != ship.EnemyClassName)
    ship.ReportedClass = ship.MisidentifiedClassName;
  else
    ship.ReportedClass = ship.EnemyClassName;
}

namespace {

struct TMisreportBand {
  int32_t Last;  // the band covers the draws up to and including this one
  const char* Type;  // nullptr: the report stays as it is
};

// Misreports by true type code, bands in ascending order; draws past the last band change nothing.
const TMisreportBand* MisreportBands(TShipType type) {
  // Draws 0 to 20 report BC, 21 to 25 CA and 26 to 30 B; the other 69 of 100 leave the report
  // alone. The entry with -1 ends the row and must stay last, since ApplyBands has no other bound.
  static constexpr TMisreportBand BB[] = {{20, "BC"}, {25, "CA"}, {30, "B"}, {-1, nullptr}};
  static constexpr TMisreportBand BC[] = {{20, "BB"}, {25, "CA"}, {30, "B"}, {-1, nullptr}};
  static constexpr TMisreportBand B[] = {{10, "BB"}, {20, "CA"}, {30, "BC"}, {-1, nullptr}};
  static constexpr TMisreportBand CA[] = {{20, "B"}, {25, "BC"}, {30, "BB"}, {-1, nullptr}};
  static constexpr TMisreportBand CL[] = {{14, "CA"}, {28, "DD"}, {29, "B"}, {30, "BB"}, {-1, nullptr}};
  static constexpr TMisreportBand AMC[] = {{26, "TR"}, {30, "AV"}, {-1, nullptr}};
  static constexpr TMisreportBand DD[] = {{24, "CL"}, {26, "CA"}, {30, "MS"}, {-1, nullptr}};
  static constexpr TMisreportBand MS[] = {{30, "DD"}, {-1, nullptr}};
  static constexpr TMisreportBand TR[] = {{20, "AMC"}, {30, "AV"}, {-1, nullptr}};
  // The band without a type keeps draws 16 to 25 from falling into the AMC band behind it.
  static constexpr TMisreportBand AV[] = {{15, "TR"}, {25, nullptr}, {30, "AMC"}, {-1, nullptr}};
  static constexpr TMisreportBand None[] = {{-1, nullptr}};
  switch (type) {
    case TShipType::BB: return BB;
    case TShipType::BC: return BC;
    case TShipType::B: return B;
    case TShipType::CA: return CA;
    case TShipType::CL: return CL;
    case TShipType::AMC: return AMC;
    case TShipType::DD: return DD;
    case TShipType::MS: return MS;
    case TShipType::TR: return TR;
    case TShipType::AV: return AV;
    default: return None;
  }
}

void ApplyBands(const TMisreportBand* bands, int32_t r, std::string& reported) {
  for (; bands->Last >= 0; ++bands) {
    if (r <= bands->Last) {
      if (bands->Type != nullptr) reported = bands->Type;
      return;
    }
  }
}

}  // namespace

void IdentifyType(TFightingShip& ship, int32_t range) {
  const std::string trueType = ShipTypeText(ship.ShipType);
  std::string& reported = ship.ReportedType;

  if (!reported.empty() && Random(100) < 90) return;
  // A wrong report is reconsidered in only 10 percent x 15 percent = 1.5 percent of calls.
  if (!reported.empty() && reported != trueType && Random(100) < 85) return;
  if (ship.Division != nullptr && Random(100) < 50 && !ship.Division->Ships.empty()) {
    const TFightingShip* leader = GetDivisionLeader(ship.Division);
    if (leader != nullptr && !leader->ReportedType.empty()) {
      // The ship takes over its leader's report, right or wrong, and the later stages are skipped.
      reported = leader->ReportedType;
      return;
    }
  }
  // Stands after the division stage, so a correct report can still be replaced by the leader's.
  if (reported == trueType && Random(100) < 90) return;

  if (ship.ShipType != TShipType::LT) {
    const int32_t r = Random(100);
    ApplyBands(MisreportBands(ship.ShipType), r, reported);
    if (ship.ShipType == TShipType::MS && ship.Displacement > 800 && Random(100) < 30) reported = "CL";
  }

  if (CurrentYear < 1907 && reported == "BC") reported = Random(100) < 50 ? "B" : "CA";

  // 64-bit: the threshold of a huge range must not overflow.
  const int64_t threshold = static_cast<int64_t>(range) / 1000 - 15;
  // Up to 15,999 the threshold is 0 or less and this never happens; at 40,000 it is 25 in 100. The
  // result overrides what the earlier stages reported.
  if (Random(100) < threshold) {
    static constexpr TMisreportBand Far[] = {{10, "CL"}, {20, "AMC"}, {30, "CA"}, {40, "B"},
                                             {50, "BC"}, {60, "BB"},  {70, "DD"}, {-1, nullptr}};
    ApplyBands(Far, Random(100), reported);
  }

  // On a first identification an empty report means that no band applied, so the true type is
  // reported. A report kept from before is not touched.
  if (reported.empty()) reported = trueType;
}
