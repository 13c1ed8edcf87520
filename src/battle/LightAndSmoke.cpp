/*
 * Derives light, visibility and obstruction for gunnery from the battle's shared clock, weather,
 * sea state and map layers. A date becomes a sun vector, and its dot product with a point on the
 * globe tells day, dusk or night; visibility and glare build on that. The line-of-fire functions
 * walk the map's objects and test ships or smoke points against the segment from shooter to
 * target. GetVisibilityRange also stores the light in the ship, and both ScaleVisibilityByType and
 * the hit chance read it from there.
 */
#include "battle/LightAndSmoke.h"

#include <cmath>
#include <string>
#include <string_view>

#include "battle/BattleEnvironment.h"
#include "battle/FightShip.h"
#include "globe/Angles.h"
#include "globe/Geodesy.h"
#include "globe/Globe.h"
#include "globe/GlobeUnits.h"
#include "globe/MapControl.h"
#include "platform/Conversions.h"
#include "platform/Messages.h"
#include "platform/Random.h"
#include "platform/Rounding.h"

namespace {

// ---- Calendar ----

// Days of the proleptic Gregorian calendar counted from 30 December 1899.
int64_t DayNumber(int64_t year, int month, int day) {
  // January and February count as the last months of the year before, so the leap day falls at the
  // year's end and the month formula needs no leap case.
  year -= month <= 2 ? 1 : 0;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  // Days since 1 March: 21 December has month index 9, so (153 x 9 + 2) / 5 = 275, and 20 more
  // make 295.
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468 + 25569;  // 719,468 days to 1970, 25,569 more from 1899
}

int64_t YearOfDay(int64_t dayNumber) {
  const int64_t z = dayNumber - 25569 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t dayOfEra = z - era * 146097;
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t mp = (5 * dayOfYear + 2) / 153;
  const int64_t month = mp < 10 ? mp + 3 : mp - 9;
  // Undoes the March-based year by adding one back for January and February. Day 0 yields era 4,
  // year 299 within it and month 12, hence 1899.
  return yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

// ---- Map layers ----

// A layer of the designer's map control by name; nullptr when there is no map control or no such
// layer (the lookup never creates one).
const TGlobeLayer* FindMapLayer(std::string_view name) {
  return MapControl != nullptr ? MapControl->Layers().Find(name) : nullptr;
}

int32_t Yards(int32_t yards) { return FromUnits(TGlobeUnitTypes::Yard, yards); }

// The line of fire from one position to another, in longitude and latitude as plane coordinates.
struct TLineOfFire {
  TMapPoint from, to;
  bool Near(const TMapPoint& p, int32_t tolerance) const {
    return PointNearSegment(p.Longitude, p.Latitude, from.Longitude, from.Latitude, to.Longitude, to.Latitude,
                            tolerance);
  }
};

// The weight is added once per smoke point near the line, so the length of a trail matters as well
// as the type. Types not listed, such as AMC and LT, add nothing.
int32_t SmokeWeight(TShipType shipType) {
  switch (shipType) {
    case TShipType::BB:
    case TShipType::BC:
    case TShipType::B:
    case TShipType::CA: return 4;
    case TShipType::CL: return 3;
    case TShipType::DD:
    case TShipType::MS:
    case TShipType::TR:
    case TShipType::AV: return 2;
    default: return 0;
  }
}

}  // namespace

// ---- Light ----

TSunVector GetSunVector(double DateTime) {
  const int64_t days = Trunc(DateTime);
  const int64_t year = YearOfDay(days);
  // Counted from 21 December of the year before, so 1 January gives 11. Late December runs past
  // 365, which is harmless because the cosine is periodic.
  const int64_t d = days - DayNumber(year - 1, 12, 21);
  const long double declination =
      atanl(0.4333823L * cosl(2.0L * Pi * static_cast<long double>(d) / 365.24225L)) * 180.0L / Pi;
  const int64_t seconds = Round(Frac(DateTime) * 86400.0L);
  // A quarter of the seconds is the turn in arc minutes, 21,600 to the circle; the remainder folds
  // a time rounded up to 86,400 seconds back to 0. Noon gives 10,800 - 10,800 = 0, the sun over
  // longitude 0, so DateTime is the time of that meridian.
  const int64_t hourAngle = Round(static_cast<long double>(seconds) * 0.25L) % 21600 - 10800;
  // An arc minute is 90,000 map units, a degree 5,400,000. The declination comes out positive in
  // December, and the negation then puts the sun at a negative latitude.
  const TMapPoint subSolar = MakePoint(-hourAngle * 90000, -Round(declination * 5400000.0L));
  const TPoint3D s = Position3D(subSolar.Longitude, subSolar.Latitude, 0);
  const long double scale = 2.0L / 309397230.0L;
  return TSunVector{s.x * scale, s.y * scale, s.z * scale};
}

int32_t GetLightAtPoint(const TMapPoint& Point, const TSunVector& Sun) {
  const TPoint3D p = Position3D(Point.Longitude, Point.Latitude, 0);
  const long double v = p.x * Sun.x + p.y * Sun.y + p.z * Sun.z;
  if (v > 0) return LightDay;
  // The product follows the sine of the sun's height: -64,800,000 / 618,794,460 is about -0.105,
  // the sine of -6 degrees. A product of exactly 0 also ends up here.
  if (v >= -64800000.0L) return LightDusk;
  return LightNight;
}

int32_t GetLightLevel(const TMapPoint& Point, double DateTime) {
  // The sun is rebuilt on each call. For many points at one moment, one GetSunVector with
  // GetLightAtPoint per point gives the same answers.
  return GetLightAtPoint(Point, GetSunVector(DateTime));
}

// ---- Visibility ----

int32_t GetVisibilityRange(TFightingShip* Ship, bool WithRandom) {
  if (Ship == nullptr) return 0;
  const int32_t light = GetLightLevel(Ship->Position(), BattleDateTime);
  // Has to be stored before ScaleVisibilityByType runs, which reads it for an LT.
  Ship->Light = light;
  int64_t r = DaySightingRange;
  if (light == LightNight || light == LightDusk) {
    r = light == LightNight ? NightSightingRange : DuskSightingRange;
    // Speed makes a ship easier to see only at night and in dusk, and the two additions stack: 20
    // gains 300, 25 gains 600.
    if (Ship->CurrentSpeed > 18) r += 300;
    if (Ship->CurrentSpeed > 23) r += 300;
  }
  if (WithRandom && IsMistOrRain()) r = r - 500 + 500 * static_cast<int64_t>(Random(3));
  const int32_t range = SaturateInt(r);
  if (!Ship->FullyVisible) return ScaleVisibilityByType(*Ship, range);
  if (Ship->ShipType == TShipType::LT && Ship->Speed == 1) return range / 2;
  return range;
}

int32_t ScaleVisibilityByType(const TFightingShip& Ship, int32_t Range) {
  int64_t f = 10;
  switch (Ship.ShipType) {
    case TShipType::CL: f = 9; break;
    case TShipType::DD:
    case TShipType::MS: f = 8; break;
    case TShipType::LT:
      if (Ship.Speed == 1)
        f = 3;
      else
        f = Ship.Light == LightNight ? 12 : 8;
      break;
    default: break;
  }
  // The factor counts tenths, so a DD turns 10,000 into 8,000. The product is formed in 64 bits
  // before it is narrowed.
  return SaturateInt(static_cast<int64_t>(Range) * f / 10);
}

void TFightingShip::GetPointFromShip(int32_t Bearing, int32_t Yards, TMapPoint& Point) const {
  GetPointAtBearing(Position(), Bearing, Yards, Point);
}

bool IsGlare(const TFightingShip& Ship) {
  for (const int32_t bearing : {90, 270}) {
    TMapPoint p;
    // 800,000 yards are about 6.6 degrees of arc, so dusk there with day here means the sun stands
    // only a few degrees above the ship's horizon. Both directions are tried because morning and
    // evening put the dusk on opposite sides.
    Ship.GetPointFromShip(bearing, 800000, p);
    if (GetLightLevel(p, BattleDateTime) == LightDusk && GetLightLevel(Ship.Position(), BattleDateTime) == LightDay &&
        (Weather == 2 || Weather == 3))
      return true;
  }
  return false;
}

bool IsMistOrRain() { return Weather < 2 || Weather == 6 || Weather == 7; }

// ---- Line of fire ----

int32_t CountShipsInBetween(const TFightingShip& Shooter, const TFightingShip& Target, bool AllSides) {
  const TGlobeLayer* layer = FindMapLayer("ShipLayer");
  if (layer == nullptr) {
    ShowMessage("Warning! No shiplayer in CountShipsInBetween procedure!");
    return 0;
  }
  const TLineOfFire line{Shooter.Position(), Target.Position()};
  const int32_t tolerance = Yards(300);
  const TGlobeObjectSource& objects = layer->Objects();
  const int count = objects.Count();
  int32_t n = 0;
  for (int i = 0; i < count; ++i) {
    const auto* location = dynamic_cast<const TShipLocation*>(objects[i]);
    if (location == nullptr || location->Ship == nullptr) continue;
    const TFightingShip& s = *location->Ship;
    if (s.Sunk) continue;
    if (!AllSides && s.Side != Shooter.Side) continue;
    if (&s == &Shooter || &s == &Target) continue;
    // Keeps out ships beside or behind the shooter that are near the line merely because it starts
    // there.
    if (AngleDifference(Shooter.GetBearingToShip(&Target), Shooter.GetBearingToShip(&s)) >= 70) continue;
    if (line.Near(s.Position(), tolerance)) ++n;
  }
  return n;
}

int32_t GetSmokeInterference(const TFightingShip& Shooter, const TFightingShip& Target, bool Report) {
  const TGlobeLayer* shipLayer = FindMapLayer("ShipLayer");
  if (shipLayer == nullptr) {
    ShowMessage("Warning! No shiplayer in GetSmokeInterference procedure!");
    return 0;
  }
  const std::string lineName = Shooter.ShipNameText() + " LOS to " + Target.ShipNameText();
  std::string text;
  if (Report) text = lineName;
  const TLineOfFire line{Shooter.Position(), Target.Position()};
  const int32_t targetRange = Shooter.GetRangeToShip(&Target);
  const int32_t targetBearing = Shooter.GetTrueBearingToShip(&Target);
  int64_t sum = 0;

  // Smoke of the ships, the shooter's own trail included.
  const TGlobeObjectSource& ships = shipLayer->Objects();
  const int shipCount = ships.Count();
  for (int i = 0; i < shipCount; ++i) {
    const auto* location = dynamic_cast<const TShipLocation*>(ships[i]);
    if (location == nullptr || location->Ship == nullptr) continue;
    const TFightingShip& s = *location->Ship;
    const bool isShooter = &s == &Shooter;
    const int32_t w = SmokeWeight(s.ShipType);
    const int32_t d = Shooter.GetRangeToShip(&s);
    // A ship slightly beyond the target still counts, up to just under 500 yards. The 64-bit sum
    // cannot overflow.
    if (static_cast<int64_t>(d) >= static_cast<int64_t>(targetRange) + 500) continue;
    // The nearer the ship, the wider the arc in which its smoke counts: under 30 degrees at 1,500
    // yards, under 15 at 6,000. The shooter skips this bearing test but gets the tighter
    // tolerance.
    const int32_t window = d <= 1000 ? 50 : d <= 2000 ? 30 : d <= 5000 ? 20 : 15;
    const int32_t tolerance = Yards(isShooter ? 100 : 150);
    if (!isShooter && AngleDifference(targetBearing, Shooter.GetTrueBearingToShip(&s)) >= window) continue;
    const auto addPoints = [&](const TPointChain* chain, int last, int32_t tol) {
      for (int k = 0; chain != nullptr && k < last; ++k) {
        if (!line.Near((*chain)[k], tol)) continue;
        sum += w;
        if (Report) text += "\r" + lineName + " blocked by smoke from " + s.ShipNameText() + " " + IntToStr(w);
      }
    };
    if (s.Smoke) {
      // The target's first trail does not count against it, but its second chain below does.
      if (&s != &Target) {
        const TPointChain* trail = s.Smoke->ChainOrNull(0);
        // The newest point of the shooter's own trail lies at its funnel, not on the line.
        if (trail != nullptr) addPoints(trail, isShooter ? trail->Count() - 1 : trail->Count(), tolerance);
      }
      const TPointChain* second = s.Smoke->ChainOrNull(1);
      if (second != nullptr) addPoints(second, second->Count(), Yards(180));
    }
  }

  // Smoke floats.
  if (const TGlobeLayer* floatLayer = FindMapLayer("SmokeLayer")) {
    const TGlobeObjectSource& floats = floatLayer->Objects();
    const int floatCount = floats.Count();
    const int32_t tolerance = Yards(200);
    for (int i = 0; i < floatCount; ++i) {
      const auto* smokeFloat = dynamic_cast<const TSmokeFloat*>(floats[i]);
      if (smokeFloat == nullptr) continue;
      if (AngleDifference(GetBearingToPoint(Shooter.Position(), smokeFloat->Centroid()), targetBearing) >= 70) continue;
      const TPointChain* points = smokeFloat->ChainOrNull(0);
      if (points == nullptr || points->Count() < 2) continue;
      // Point 0 is left out, which is why a chain with fewer than two points is skipped above.
      for (int k = 1; k < points->Count(); ++k) {
        if (!line.Near((*points)[k], tolerance)) continue;
        sum += 4;
        if (Report) text += "\r" + lineName + " blocked by smoke from smokefloat" + IntToStr(i) + "  4";
      }
    }
  }

  // The sea spreads the smoke; the report's effect figure is the calm-sea one.
  if (Report) text += "\rTotal: " + IntToStr(sum) + " Effect: " + IntToStr(sum / 3);
  // Integer division drops thin smoke: a sum of 2 vanishes, while 12 leaves 4, 3 or 2 as the sea
  // rises. GetHitChance subtracts the result as modifier steps.
  if (SeaState >= 0 && SeaState <= 5)
    sum /= 3;
  else if (SeaState >= 6 && SeaState <= 9)
    sum /= 4;
  else if (SeaState >= 10 && SeaState <= 17)
    sum /= 5;
  if (Report && !text.empty()) ShowMessage(text);
  return SaturateInt(sum);
}
