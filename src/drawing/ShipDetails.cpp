/*
 * Draws deck fittings by working out map points around the ship and handing them to the globe's
 * canvas as polygons or lines. Gun mounts take their centre from GetTurretLocation and their
 * outline from GetTurretShape, while funnels and superstructure are projected here from the ship's
 * own position. Secondary mounts are not read from a list: their letters follow from the gun
 * count, and one temporary mount object is moved from letter to letter. Pen and brush settings
 * persist on the canvas between calls.
 */
#include "drawing/ShipDetails.h"

#include <array>
#include <cstdlib>

#include "battle/FightShip.h"
#include "battle/ShipTypes.h"
#include "drawing/HullOutline.h"
#include "drawing/MountPositions.h"
#include "globe/Angles.h"
#include "globe/Geodesy.h"
#include "globe/Globe.h"
#include "globe/GlobeUnits.h"
#include "platform/Rounding.h"

namespace {

// Secondary mount letters by mounts per side (1 to 7; 7 serves up to 30).
struct TSideLetters {
  const char* Port;
  const char* Starboard;
};
// The row index is the number of mounts per side, and each row from 1 on holds that many letters
// for either side, so LettersFor can index it directly.
constexpr TSideLetters SecondaryLetters[] = {
    {"", ""},     {"H", "I"},         {"FJ", "GK"},       {"FHJ", "GIK"},
    {"DFJS", "EGKT"}, {"DFHJS", "EGIKT"}, {"DF57JS", "EG68KT"}, {"DF5H7JS", "EG6I8KT"},
};
constexpr int MaxMountsPerSide = 30;

// Counts of 0 or less and above 30 fall back to row 0. Counts from 8 to 30 share row 7, so 12
// mounts a side are drawn as seven.
TSideLetters LettersFor(int32_t mountsPerSide) {
  if (mountsPerSide <= 0 || mountsPerSide > MaxMountsPerSide) return SecondaryLetters[0];
  return SecondaryLetters[mountsPerSide < 7 ? mountsPerSide : 7];
}

void DrawSide(TFightingTurret& mount, const char* letters, const TFightingShip* target, TTurretShapePoints& points,
              const TFightingShip& ship, TGlobe4& globe) {
  // -1 marks a side without a target; DrawSecondaryMount then ignores the relative bearing and
  // keeps the mount at rest.
  int32_t trueBearing = -1;
  int32_t relBearing = 0;
  if (target != nullptr) {
    trueBearing = ship.GetTrueBearingToShip(target);
    relBearing = ship.GetBearingToShip(target);
  }
  for (const char* letter = letters; *letter != '\0'; ++letter)
    DrawSecondaryMount(mount, *letter, points, trueBearing, relBearing, ship, globe);
}

// The funnel's oval: degrees from the bow and radius factor of each of its 12 corners.
struct TOvalCorner {
  int32_t Angle;
  long double Factor;
};
// The oval is longest along the keel, 1.4 times the radius at bow and stern against 1.0 on the
// beams. DrawFunnels also takes its corner count for round funnels from this array's size.
constexpr std::array<TOvalCorner, 12> OvalCorners{{{0, 1.4L},
                                                    {28, 1.28L},
                                                    {60, 1.14L},
                                                    {90, 1.0L},
                                                    {120, 1.14L},
                                                    {152, 1.28L},
                                                    {180, 1.4L},
                                                    {208, 1.28L},
                                                    {240, 1.14L},
                                                    {270, 1.0L},
                                                    {300, 1.14L},
                                                    {332, 1.28L}}};

}  // namespace

void DrawMainTurrets(const TFightingShip& Ship, TGlobe4& Globe) {
  TGlobeCanvas& canvas = Globe.Canvas();
  canvas.Pen.Style = psSolid;
  canvas.Pen.Width = 1;
  TTurretShapePoints points{};
  for (const auto& turret : Ship.Turrets) {
    if (!turret) continue;
    // A turret that is not a fighting turret gives null here and is drawn silver, trained on the
    // bow.
    const TFightingTurret* fighting = AsFightingTurret(turret.get());
    TMapPoint centre;
    GetTurretLocation(Ship, turret->Pos, turret->Guns, 1, centre);
    canvas.Pen.Color = clBlack;
    if (fighting == nullptr || fighting->IsOperational())
      canvas.Brush.Color = clSilver;
    else
      canvas.Brush.Color = fighting->Destroyed ? clBlack : clGray;
    // The training angle is relative to the bow, so the course is added below to get the compass
    // facing that GetTurretShape expects.
    const int32_t training = fighting ? fighting->TrainingAngle : 0;
    // A mount whose gun count has no shape is left out rather than drawn from a stale buffer.
    if (GetTurretShape(Ship, turret->Guns, AddAngles(training, Ship.Course), Ship.Calibre[1], centre, Ship.T > 0,
                       points))
      canvas.RenderPolygon(points.data(), TurretShapePoints);
  }
}

void DrawSecondaryBattery(const TFightingShip& Ship, TGlobe4& Globe) {
  // The early return comes before any canvas setting is touched, so pen and brush stay as the
  // previous drawing left them.
  if (Ship.Calibre[2] <= 4 && (Ship.ShipType == TShipType::BB || Ship.ShipType == TShipType::BC) && !Ship.ShowSec)
    return;
  TFightingTurret mount;
  mount.Guns = Ship.SecTF;
  // SecNo counts guns, SecTF guns per mount, with casemates (0) counted singly. 12 guns in twins
  // make 6 mounts, 3 a side; an odd mount is dropped, so 7 single guns also give 3 a side.
  const int32_t mountsPerSide = (Ship.SecNo / (Ship.SecTF > 1 ? Ship.SecTF : 1)) / 2;
  TGlobeCanvas& canvas = Globe.Canvas();
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clBlack;
  canvas.Brush.Color = clSilver;
  const TSideLetters letters = LettersFor(mountsPerSide);
  TTurretShapePoints points{};
  DrawSide(mount, letters.Port, Ship.SecTargetPort, points, Ship, Globe);
  DrawSide(mount, letters.Starboard, Ship.SecTargetStbd, points, Ship, Globe);
}

void DrawSecondaryMount(TFightingTurret& Mount, char Letter, TTurretShapePoints& Points, int32_t TrueBearing,
                        int32_t RelBearing, const TFightingShip& Ship, TGlobe4& Globe) {
  // The caller reuses one mount for all letters, so its position must be replaced before the rest
  // angle and the arc are asked of it.
  Mount.Pos = Letter;
  if (Ship.HasTurretAt(Letter) && Mount.Guns != 0) return;
  TMapPoint centre;
  GetTurretLocation(Ship, Letter, Mount.Guns, 2, centre);
  int32_t facing = AddAngles(Mount.GetRestAngle(), Ship.Course);
  // The arc test uses the bearing from the bow, the drawing the true one: on course 90, a target
  // square to starboard is at 90 for CanBear but faced at 180.
  if (TrueBearing != -1 && Mount.CanBear(RelBearing, false)) facing = TrueBearing;
  if (GetTurretShape(Ship, Mount.Guns, facing, Ship.Calibre[2], centre, Ship.SEC > 0, Points))
    Globe.Canvas().RenderPolygon(Points.data(), TurretShapePoints);
}

void DrawFunnels(const TFightingShip& Ship, TGlobe4& Globe) {
  TGlobeCanvas& canvas = Globe.Canvas();
  canvas.Pen.Color = clBlack;
  canvas.Brush.Color = clBlack;
  // Four yards times the length class over 12, so about 6.7 yards at class 20; the multiplication
  // comes first to limit truncation.
  const int32_t radius = FromUnits(TGlobeUnitTypes::Yard, 4) * GetShipLength(Ship) / 12;
  const TMapPoint position = Ship.Position();
  std::array<TMapPoint, OvalCorners.size()> points{};
  // Funnel slots run from 1 to 4; slot 0 is not read.
  for (std::size_t i = 1; i <= 4; ++i) {
    const TFunnel& funnel = Ship.Funnels[i];
    if (funnel.Pos == 0) continue;
    TMapPoint centre;
    // The sign of Pos gives the direction, negative ahead of the ship's position and positive
    // astern, and its size the distance. Widening before llabs keeps the most negative 32-bit
    // value from overflowing.
    GetPointAtBearing(position, AddAngles(funnel.Pos < 0 ? 0 : 180, Ship.Course),
                      SaturateInt(std::llabs(static_cast<long long>(funnel.Pos))), centre);
    TDestinationsFrom around(centre);
    for (std::size_t j = 0; j < points.size(); ++j) {
      if (funnel.Oval) {
        const TOvalCorner& corner = OvalCorners[j];
        const int32_t r = SaturateInt(Round(static_cast<long double>(radius) * corner.Factor));
        points[j] = around.At(BearingToMapAngle(static_cast<float>(AddAngles(Ship.Course, corner.Angle))), r);
      } else {
        // Twelve corners 30 degrees apart, measured from north; the course is left out because
        // turning a round funnel would not visibly change it.
        points[j] = around.At(BearingToMapAngle(static_cast<float>(30 * j)), radius);
      }
    }
    canvas.RenderPolygon(points.data(), static_cast<int>(points.size()));
  }
}

void DrawSuperstructure(const TFightingShip& Ship, TGlobe4& Globe) {
  TGlobeCanvas& canvas = Globe.Canvas();
  canvas.Pen.Style = psSolid;
  canvas.Pen.Color = clBlack;
  canvas.Brush.Color = clSilver;
  canvas.Pen.Width = 1;
  TDestinationsFrom position(Ship.Position());
  const int32_t courseMilli = SaturateInt(static_cast<int64_t>(Ship.Course) * 1000);
  // The buffer is shared by all outlines and not cleared between them. That is harmless only
  // because an outline whose first point has no distance is skipped below; otherwise each of its
  // points is freshly set.
  std::array<TMapPoint, OutlinePointCount> points{};
  for (std::size_t k = 0; k < SuperstructureCount; ++k) {
    const auto& outline = Ship.Superstructure[k];
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const TOutlinePoint& point = outline[i];
      if (point.Distance > 0) {
        const int32_t milli = AddMilliAngles(MapAngleToMilliBearing(point.Angle), courseMilli);
        points[i] = position.At(MilliBearingToMapAngle(milli), point.Distance);
      } else if (i > 0) {
        // An unused point repeats the one before it, so the fixed-size buffer can be drawn whole
        // without stray corners.
        points[i] = points[i - 1];
      }
    }
    if (outline[0].Distance <= 0) continue;
    if (Ship.IsLine[k])
      canvas.RenderPolyline(points.data(), static_cast<int>(points.size()));
    else
      canvas.RenderPolygon(points.data(), static_cast<int>(points.size()));
  }
  if (Ship.ShipType == TShipType::LT) return;
  canvas.Pen.Style = psDot;
  canvas.Pen.Color = clAqua;
  const TPointChain* track = Ship.Wake ? Ship.Wake->ChainOrNull(1) : nullptr;
  // A segment needs two points, so a missing wake object, a missing chain or a single point draws
  // nothing.
  if (track != nullptr && track->Count() >= 2) canvas.RenderLine((*track)[0], (*track)[1], 2);
}
