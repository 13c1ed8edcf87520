/*
 * Builds a gun mount's outline from fixed tables of 20 polar corners. GetTurretShape picks a table
 * by gun count, and for some counts also by ship type, nation, calibre or armour, then sizes it
 * with a unit derived from the calibre. Each corner is turned by the facing and projected from the
 * mount's centre into the caller's buffer, which is filled completely or, for an illegal gun
 * count, not at all.
 */
#include "drawing/TurretShapes.h"

#include <string>

#include "battle/FightShip.h"
#include "battle/ShipTypes.h"
#include "globe/Angles.h"
#include "globe/Geodesy.h"
#include "platform/Conversions.h"
#include "platform/Messages.h"
#include "platform/Rounding.h"

namespace {

// One corner: a compass angle from the facing in degrees and a radius in tenths of the shape unit.
struct TShapeCorner {
  int16_t Angle;
  // In tenths so that corners can be fractions of the unit: 10 is one unit, 25 is two and a half.
  int16_t Radius;
};
using TShape = std::array<TShapeCorner, TurretShapePoints>;

constexpr TShape TwinB{{{270, 10}, {290, 10}, {310, 10}, {327, 10}, {349, 22}, {351, 22}, {338, 10},
                        {22, 10},  {9, 22},   {11, 22},  {33, 10},  {50, 10},  {70, 10},  {90, 10},
                        {120, 10}, {150, 10}, {170, 10}, {190, 10}, {210, 10}, {240, 10}}};
// Repeated corners here and in other tables pad the shape to 20 points, since callers draw the
// whole buffer. They add no visible edge, but removing one would leave a zero corner at the end.
constexpr TShape TwinHeavyNation0{{{280, 9}, {280, 9}, {310, 11}, {329, 10}, {350, 26}, {352, 26}, {338, 10},
                                   {338, 10}, {22, 10}, {8, 26},  {10, 26},  {31, 10},  {50, 11},  {80, 9},
                                   {80, 9},   {146, 15}, {164, 15}, {164, 15}, {196, 15}, {214, 15}}};
constexpr TShape TwinNation0{{{280, 10}, {290, 10}, {310, 10}, {327, 10}, {349, 25}, {351, 25}, {335, 10},
                              {0, 10},   {25, 10},  {9, 25},   {11, 25},  {33, 10},  {50, 10},  {70, 10},
                              {80, 10},  {139, 15}, {160, 14}, {180, 14}, {200, 14}, {221, 15}}};
constexpr TShape Twin{{{270, 10}, {290, 10}, {310, 10}, {325, 10}, {348, 25}, {350, 25}, {333, 10},
                       {27, 10},  {10, 25},  {12, 25},  {35, 10},  {50, 10},  {70, 10},  {90, 10},
                       {150, 15}, {170, 14}, {175, 14}, {185, 14}, {190, 14}, {210, 15}}};
constexpr TShape Triple{{{270, 11}, {290, 11}, {310, 11}, {322, 11}, {346, 25}, {348, 25}, {330, 10},
                         {356, 9},  {359, 24}, {1, 24},   {4, 9},    {30, 10},  {12, 25},  {14, 25},
                         {38, 11},  {50, 11},  {70, 11},  {90, 11},  {150, 15}, {210, 15}}};
constexpr TShape Quadruple{{{222, 14}, {280, 11}, {316, 11}, {343, 25}, {344, 25}, {317, 11}, {344, 10},
                            {353, 24}, {354, 24}, {347, 10}, {13, 10},  {6, 24},   {7, 24},   {16, 10},
                            {43, 11},  {16, 25},  {17, 25},  {44, 11},  {80, 11},  {138, 14}}};
// Points 18 and 19 follow the calibre (below 7 inches here).
constexpr TShape ArmouredSingle{{{270, 8}, {290, 8}, {310, 8}, {322, 8}, {322, 8}, {322, 8}, {330, 8},
                                 {356, 8}, {359, 24}, {1, 24}, {4, 8},   {30, 8},  {38, 8},  {38, 8},
                                 {38, 8},  {50, 8},  {70, 8},  {90, 8},  {140, 12}, {220, 12}}};
constexpr TShape LightSingle{{{187, 4}, {220, 4}, {240, 4}, {270, 4}, {290, 4}, {320, 4}, {350, 4},
                              {354, 4}, {359, 20}, {1, 20}, {6, 4},   {30, 4},  {50, 4},  {70, 4},
                              {90, 4},  {120, 4}, {150, 4}, {173, 4}, {176, 8}, {184, 8}}};
// Only a narrow front with one barrel: the padding corners at 330 and 30 degrees close the figure
// without a rear body.
constexpr TShape Casemate{{{330, 4}, {330, 4}, {330, 4}, {330, 4}, {330, 4}, {330, 4}, {330, 4},
                           {355, 4}, {359, 24}, {1, 24}, {5, 4},   {30, 4},  {30, 4},  {30, 4},
                           {30, 4},  {30, 4},  {30, 4},  {30, 4},  {30, 4},  {30, 4}}};


}  // namespace

bool GetTurretShape(const TFightingShip& Ship, int32_t Guns, int32_t Facing, int32_t Calibre, const TMapPoint& Centre,
                    bool Armoured, TTurretShapePoints& Points) {
  // Widened: a calibre read from a file cannot overflow the unit or the radii.
  const int64_t calibre = Calibre;
  // Integer steps give the unit in yards: calibre 6 gives 4 + 1 + 0 = 5, and calibre 12 gives 8 +
  // 1 + 1 = 10, so a radius of 25 then reaches 25 yards.
  const int64_t unit = (2 * (calibre + 1)) / 3 + 1 + calibre / 10;

  TShape shape;
  switch (Guns) {
    case 2:
      // Ship type is tested before nation, so a B of nation 0 gets TwinB even at 14 inches. A B of
      // nation 3 or 8 falls through to Twin.
      if (Ship.ShipType == TShipType::B && Ship.Nation != 3 && Ship.Nation != 8)
        shape = TwinB;
      else if (Ship.Nation == 0)
        shape = Calibre >= 14 ? TwinHeavyNation0 : TwinNation0;
      else
        shape = Twin;
      break;
    case 3: shape = Triple; break;
    case 4: shape = Quadruple; break;
    case 1:
      // Armour matters for single mounts only; the other gun counts ignore it.
      if (Armoured) {
        shape = ArmouredSingle;
        // From 7 inches the two rear corners move closer together behind the mount. The change is
        // made on the local copy, so the shared table keeps its 140 and 220.
        if (Calibre >= 7) {
          shape[18].Angle = 150;
          shape[19].Angle = 210;
        }
      } else {
        shape = LightSingle;
      }
      break;
    case 0: shape = Casemate; break;
    default:
      ShowMessage("Warning! " + IntToStr(Guns) + " guns not legal!");
      return false;
  }

  TDestinationsFrom centre(Centre);
  for (int j = 0; j < TurretShapePoints; ++j) {
    const TShapeCorner& corner = shape[static_cast<std::size_t>(j)];
    // The product is divided last and truncated: unit 5 with radius 24 gives 12 yards, with radius
    // 9 only 4.
    const int32_t yards = SaturateInt(unit * corner.Radius / 10);
    // Adding the angles wraps past north, so facing 350 with a corner at 30 lands on bearing 20.
    Points[static_cast<std::size_t>(j)] = centre.AtBearing(AddAngles(Facing, corner.Angle), yards);
  }
  return true;
}
