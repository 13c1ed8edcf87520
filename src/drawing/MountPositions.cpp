/*
 * Turns a mount's position letter into a distance and bearing from the bow, then into a point on
 * the map. GetMountOffset first searches the table of letters whose place depends on the kind of
 * mount, and leaves the rest to a switch in which the ship's layout flags shift some centreline
 * distances. GetTurretLocation scales that offset by the length class and turns it by the course.
 */
#include "drawing/MountPositions.h"

#include "battle/FightShip.h"
#include "drawing/HullOutline.h"
#include "globe/Angles.h"

namespace {

bool IsCapital(const TFightingShip& ship) {
  return ship.ShipType == TShipType::BB || ship.ShipType == TShipType::BC;
}

// A battery index outside the array gives calibre 0, which GetMountOffset reads as below 7 inches.
int32_t BatteryCalibre(const TFightingShip& ship, int32_t battery) {
  return battery >= 0 && battery < static_cast<int32_t>(ship.Calibre.size())
             ? ship.Calibre[static_cast<std::size_t>(battery)]
             : 0;
}

// The letters whose place differs between a turret and a casemate.
struct TVariantEntry {
  char Letter;
  TMountOffset Turret;
  TMountOffset CapitalCasemate;     // BB and BC; for F, G, J and K without cross-deck fire
  TMountOffset CapitalCasemateCDF;  // BB and BC with cross-deck fire
  TMountOffset OtherCasemate;
};

// Letters come in mirrored port and starboard pairs (D and E, F and G, and so on) with equal
// distances and bearings that add up to 360, so a change to one side needs its twin changed too.
constexpr TVariantEntry VariantTable[] = {
    {'D', {97, 345}, {102, 341}, {102, 341}, {105, 343}},
    {'E', {97, 15}, {102, 19}, {102, 19}, {105, 17}},
    {'F', {55, 331}, {67, 329}, {61, 322}, {66, 330}},
    {'G', {55, 29}, {67, 31}, {61, 38}, {66, 30}},
    {'H', {30, 270}, {36, 270}, {36, 270}, {36, 270}},
    {'I', {30, 90}, {36, 90}, {36, 90}, {36, 90}},
    {'J', {55, 209}, {67, 211}, {61, 218}, {66, 210}},
    {'K', {55, 151}, {67, 149}, {61, 142}, {66, 150}},
    {'S', {97, 195}, {102, 199}, {102, 199}, {105, 197}},
    {'T', {97, 165}, {102, 161}, {102, 161}, {105, 163}},
};

// A or Y: 150, or 135 without a superfiring turret; then a capital ship without a midships turret
// takes nine tenths, and otherwise Y gains a tenth with a turret at W.
int32_t EndTurretDistance(const TFightingShip& ship, bool aft) {
  // Divisions truncate: 150 becomes 135 or 165, but 135 becomes 121 or 148. The capital cut is
  // tested first, so it rules out the tenth for W.
  int32_t d = ship.NoSuperfiringTurret ? 135 : 150;
  if (IsCapital(ship) && ship.NoMidshipsTurret)
    d = d * 9 / 10;
  else if (aft && ship.TurretAtW)
    d = d * 11 / 10;
  return d;
}

}  // namespace

TMountOffset GetMountOffset(const TFightingShip& Ship, char Letter, int32_t Guns, int32_t Battery) {
  const bool capital = IsCapital(Ship);
  for (const TVariantEntry& entry : VariantTable) {
    if (entry.Letter != Letter) continue;
    // A gun count of 0 still takes the turret place for a main battery of 7 inches or more;
    // battery 2 with 0 guns stays a casemate at any calibre.
    const bool turret = Guns != 0 || (Battery != 2 && BatteryCalibre(Ship, Battery) >= 7);
    if (turret) return entry.Turret;
    if (!capital) return entry.OtherCasemate;
    return Ship.CDF ? entry.CapitalCasemateCDF : entry.CapitalCasemate;
  }
  const bool capitalCut = capital && Ship.NoMidshipsTurret;
  switch (Letter) {
    case '1': return {152, 354};
    case '2': return {152, 6};
    case '3': return {152, 186};
    case '4': return {152, 174};
    case '5': return capital ? TMountOffset{44, 303} : TMountOffset{42, 304};
    case '6': return capital ? TMountOffset{44, 57} : TMountOffset{42, 56};
    case '7': return capital ? TMountOffset{44, 237} : TMountOffset{42, 236};
    case '8': return capital ? TMountOffset{44, 123} : TMountOffset{42, 124};
    case 'A': return {EndTurretDistance(Ship, false), 0};
    case 'B': return {capitalCut ? 108 : 120, 0};
    case 'C': return {100, 0};
    case 'L': return {capital ? 44 : 50, 0};
    case 'Q': return {0, 0};
    case 'R': return {40, 180};
    case 'V': return {60, 180};
    case 'W': return {Ship.NoSuperfiringTurret ? 80 : 100, 180};
    // The cut for capital ships wins over the turret at W, as in EndTurretDistance.
    case 'X': return {capitalCut ? 108 : (Ship.TurretAtW ? 132 : 120), 180};
    case 'Y': return {EndTurretDistance(Ship, true), 180};
    default: return {0, 0};
  }
}

void GetTurretLocation(const TFightingShip& Ship, char Letter, int32_t Guns, int32_t Battery, TMapPoint& Centre) {
  const TMountOffset offset = GetMountOffset(Ship, Letter, Guns, Battery);
  // Multiplying before dividing keeps the precision: 97 at class 30 gives 145 yards, where 97 / 20
  // first would give only 120.
  const int32_t yards = offset.Distance * GetShipLength(Ship) / 20;
  Ship.GetPointFromShip(AddAngles(offset.Bearing, Ship.Course), yards, Centre);
}
