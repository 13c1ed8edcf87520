/*
 * Computes the shapes that stand for a ship on the map: the hull polygon, the wake polygon behind
 * it and the ring of points round a burning ship. A refresh starts in UpdateShipMapObjects, which
 * settles what is visible, has UpdateShipOutline rebuild the point chains and then redraws them.
 * The rebuild turns type and displacement into a length class, scales a table of radii by it and
 * places points by bearing and distance from the ship's position. Results are left in the ship's
 * own Location, NewWake, Wake and FireRing, so those objects must exist beforehand.
 */
#include "drawing/HullOutline.h"

#include <array>
#include <exception>

#include "battle/BattleEnvironment.h"
#include "battle/FightShip.h"
#include "battle/ShipTypes.h"
#include "globe/Angles.h"
#include "globe/Geodesy.h"
#include "globe/GlobeUnits.h"

namespace {

// r0..r5 in yards at 0, 5, 10, 18, 30 and 90 degrees from the bow, for length class 20.
using Radii = std::array<int32_t, 6>;

// Distances from the ship's centre, so the first is half the length and the last half the beam.
// One set serves all four quarters of the hull, which is therefore symmetrical but for the factors
// at bow and stern.
Radii HullRadii(TShipType type) {
  switch (type) {
    case TShipType::BB: return {230, 201, 166, 120, 80, 42};
    case TShipType::BC: return {230, 196, 160, 117, 80, 42};
    case TShipType::B:
    case TShipType::TR: return {230, 202, 170, 129, 90, 46};
    case TShipType::CL:
    case TShipType::DD: return {242, 205, 164, 113, 72, 37};
    default: return {238, 200, 164, 115, 74, 39};
  }
}

// The point at a compass bearing and a distance in yards (a real, rounded to globe units).
TMapPoint PointAt(const TMapPoint& from, int32_t bearing, long double yards) {
  return DestinationPoint(from, BearingToMapAngle(static_cast<float>(bearing)),
                          FromUnits(TGlobeUnitTypes::Yard, yards));
}

// The type of yards picks the overload: whole yards come here, a long double goes to the one
// above. A plain double would be ambiguous.
TMapPoint PointAt(const TMapPoint& from, int32_t bearing, int32_t yards) {
  TMapPoint point;
  GetPointAtBearing(from, bearing, yards, point);
  return point;
}

void BuildWakeOutline(TFightingShip& ship, const TMapPoint& c, int32_t length, int32_t s) {
  TPointChain& outline = ship.NewWake->Chains(0);
  outline.Clear();
  // An enemy below sighting level 2 must not give itself away by its wake, so the recorded track
  // is emptied along with the outline. The player's own ships lose theirs only when sunk.
  if (ship.Sunk || (ship.SightingLevel < 2 && ship.Side != PlayerSide)) {
    ship.Wake->Chains(0).Clear();
    ship.Wake->Chains(1).Clear();
    return;
  }
  outline.Add(PointAt(c, AddAngles(ship.Course, 155), 3 * s));
  const TPointChain& track = ship.Wake->Chains(1);
  // With more than three points, Count() / 4 is at least 1, so the first point is never the one
  // aimed at: 8 points give track[2]. The far point lies 20 yards off per unit of length, 300 for
  // length 15.
  if (track.Count() > 3) {
    const int32_t angle = BearingBetween(c, track[track.Count() / 4]);
    outline.Add(DestinationPoint(c, angle, FromUnits(TGlobeUnitTypes::Yard, 20 * length)));
  } else if (track.Count() == 2) {
    outline.Add(PointAt(c, AddAngles(ship.Course, 180), 500));
  }
  outline.Add(PointAt(c, AddAngles(ship.Course, 205), 3 * s));
}

// Replaces the hull chain with one of several shapes. The points go round in order because they
// are joined as a closed line; adding them out of turn would make the outline cross itself.
void BuildHull(TFightingShip& ship, const TMapPoint& c, const Radii& r) {
  TPointChain& hull = ship.Location->Chains(0);
  hull.Clear();
  const int32_t course = ship.Course;
  auto turned = [&](int32_t offset, int32_t yards) { hull.Add(PointAt(c, AddAngles(course, offset), yards)); };

  if (ship.ShipType == TShipType::LT) {
    if (ship.Sunk) {
      // A wreck outline that ignores the course, each step from the point before.
      static constexpr std::array<std::array<int32_t, 2>, 10> steps{
          {{270, 100}, {330, 200}, {130, 100}, {10, 120}, {150, 90}, {30, 80}, {150, 60}, {40, 90}, {160, 90}, {40, 60}}};
      const TMapPoint first = PointAt(c, 180, int32_t{50});
      TMapPoint p = first;
      hull.Add(p);
      for (const auto& step : steps) {
        p = PointAt(p, step[0], step[1]);
        hull.Add(p);
      }
      hull.Add(PointAt(PointAt(c, 180, int32_t{50}), 90, int32_t{100}));
    } else if (ship.Turrets.empty() || (ship.SightingLevel <= 1 && ship.Side != PlayerSide)) {
      // A square on fixed compass bearings, which shows nothing of the course.
      for (int32_t bearing : {45, 135, 225, 315}) hull.Add(PointAt(c, bearing, int32_t{200}));
    } else {
      // A rectangle along the course: 190 yards at 15 degrees is about 184 ahead and 49 to the
      // side, so roughly 367 by 98 yards.
      for (int32_t offset : {15, 165, 195, 345}) turned(offset, 190);
    }
    return;
  }

  // A sunken ship becomes a triangle on fixed bearings, whatever its course was.
  if (ship.Sunk) {
    hull.Add(PointAt(c, 270, r[2]));
    hull.Add(PointAt(c, 45, r[0]));
    hull.Add(PointAt(c, 90, r[3]));
    return;
  }

  // The bow lies on the course itself; the bow and stern distances are reals.
  hull.Add(PointAt(c, course, static_cast<long double>(r[0]) * 1.02L));
  turned(5, r[1]);
  turned(10, r[2]);
  turned(18, r[3]);
  turned(30, r[4]);
  turned(90, r[5]);
  turned(150, r[4]);
  turned(162, r[3]);
  turned(170, r[2]);
  turned(175, r[1]);
  // These types get a blunter stern. A TR of length 15 has r[0] = 172, which puts its stern at
  // about 158 yards and its bow at about 175.
  if (ship.ShipType == TShipType::AMC || ship.ShipType == TShipType::TR || ship.ShipType == TShipType::AV)
    hull.Add(PointAt(c, AddAngles(course, 180), static_cast<long double>(r[0]) * 0.92L));
  else
    turned(180, r[0]);
  // The other side mirrors the first, each offset being 360 less its partner. The closed chain
  // joins 355 back to the bow.
  turned(185, r[1]);
  turned(190, r[2]);
  turned(198, r[3]);
  turned(210, r[4]);
  turned(270, r[5]);
  turned(330, r[4]);
  turned(342, r[3]);
  turned(350, r[2]);
  turned(355, r[1]);
}

// Hidden when H, except that a well-identified enemy's is shown.
void SetWakeVisibility(TGeoDataObject& object, const TFightingShip& ship, bool hide) {
  if (hide)
    object.Hide();
  else
    object.Show();
  // UpdateShipMapObjects passes hide as true for every enemy, so this line alone makes an enemy's
  // wake visible.
  if (ship.Side != PlayerSide && ship.SightingLevel > 2) object.Show();
}

// Bearing offset from the course and yards of the 20 points round a burning ship.
constexpr std::array<std::array<int32_t, 2>, 20> FireRingTable{{{0, 20},    {20, 16},  {40, 8},   {60, 14},
                                                                 {80, 8},    {100, 12}, {120, 8},  {140, 12},
                                                                 {160, 8},   {180, 14}, {180, 20}, {200, 16},
                                                                 {220, 8},   {240, 14}, {260, 8},  {280, 12},
                                                                 {300, 8},   {320, 12}, {340, 8},  {180, 5}}};

}  // namespace

// Gives a length class, not yards; 20 is the size the radii table is drawn for. Results run from 5
// for a small MS to 22 for the heaviest BB or BC.
int32_t GetShipLength(const TFightingShip& Ship) {
  const int32_t d = Ship.Displacement;
  switch (Ship.ShipType) {
    case TShipType::BB:
    case TShipType::BC: {
      int32_t adjust = 0;
      if (d >= 1 && d <= 16999)
        adjust = -2;
      else if (d >= 19000 && d <= 20000)
        adjust = -1;
      else if (d >= 25000 && d <= 29999)
        adjust = 1;
      else if (d >= 30000 && d <= 100000000)
        adjust = 2;
      // A displacement outside the bands above keeps 20: 22000 gives 20, 27000 gives 21 and 35000
      // gives 22.
      return 20 + adjust;
    }
    case TShipType::B: return d < 14000 ? 14 : 16;
    case TShipType::CA: return d < 10000 ? 14 : d > 14000 ? 16 : 15;
    case TShipType::CL: return d < 3000 ? 12 : d > 4500 ? 14 : 13;
    case TShipType::AMC:
    case TShipType::TR:
    case TShipType::AV: return d < 4000 ? 14 : d > 5500 ? 16 : 15;
    case TShipType::DD:
      if (d < 500) return 9;
      if (d >= 1001 && d <= 1400) return 11;
      if (d > 1400) return 12;
      // Reached from 500 to 1000.
      return 10;
    case TShipType::MS: return d < 400 ? 5 : 6;
    default: return 15;
  }
}

void UpdateShipOutline(TFightingShip& Ship) {
  try {
    Ship.Location->Closed = true;
    Ship.NewWake->Closed = true;
    const TMapPoint c = Ship.Position();
    // A ship sighted but not identified shows a middling length, whatever it is.
    const int32_t length = (Ship.SightingLevel == 1 && !Ship.LengthKnown) ? 15 : GetShipLength(Ship);
    Radii r = HullRadii(Ship.ShipType);
    // Multiplying first matters in whole numbers: 42 * 15 / 20 is 31, while 15 / 20 taken first
    // would be 0 and flatten the hull to a point.
    for (int32_t& radius : r) radius = radius * length / 20;
    const int32_t s = 15 * length / 10;
    if (Ship.ShipType != TShipType::LT) BuildWakeOutline(Ship, c, length, s);
    BuildHull(Ship, c, r);
  } catch (...) {
    // The outline stays as far as it was built; the map shows what there is.
  }
}

void UpdateShipMapObjects(TFightingShip& Ship) {
  try {
    Ship.Smoke->Hide();
    if (Ship.ShipType != TShipType::LT) Ship.Wake->Chains(0).Clear();
    // A hidden ship skips the rebuild and the redraw, but its fire ring below is still kept up to
    // date.
    if (!Ship.Location->IsHidden()) {
      const bool hide = Ship.Sinking > 0 || Ship.Sunk || Ship.Side != PlayerSide || !Ship.LengthKnown;
      SetWakeVisibility(*Ship.NewWake, Ship, hide);
      SetWakeVisibility(*Ship.Wake, Ship, hide);
      UpdateShipOutline(Ship);
      // Redrawn only after the rebuild, so that the new points are the ones shown.
      Ship.NewWake->Redraw();
      Ship.Wake->Redraw();
      Ship.Location->Redraw();
    }
    if (Ship.FireState > 1) {
      const TMapPoint p = Ship.Position();
      for (std::size_t i = 0; i < FireRingTable.size(); ++i) {
        const int32_t offset = FireRingTable[i][0];
        const int32_t bearing = i == 0 ? Ship.Course : AddAngles(Ship.Course, offset);
        // The yards are not scaled by length, so the ring is the same size on every ship. On
        // course 90, the entry {60, 14} lies 14 yards off on bearing 150.
        GetPointAtBearing(p, bearing, FireRingTable[i][1], Ship.FireRing[i]);
      }
      // The centre follows the 20 table points, so FireRing needs at least 21 places.
      Ship.FireRing[20] = p;
    }
  } catch (...) {
    // A refresh that fails leaves the map as it was; nothing is reported.
  }
}

void GetPointFromShip(const TFightingShip& Ship, int32_t Bearing, int32_t Yards, TMapPoint& Point) {
  Ship.GetPointFromShip(Bearing, Yards, Point);
}
