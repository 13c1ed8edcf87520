/*
 * Checks where a gun mount stands on a ship, in two stages. GetMountOffset turns a position
 * letter, a gun count and a battery number into a distance and a bearing from the bow.
 * GetTurretLocation scales that distance by the ship's length class, adds the course to the
 * bearing and gives a point on the globe. Both tables hold fixed numbers, so a change to an offset
 * has to be carried into each of them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/FightShip.h"
#include "drawing/HullOutline.h"
#include "drawing/MountPositions.h"
#include "globe/Geodesy.h"
#include "globe/MapObjects.h"
#include "platform/Messages.h"

namespace {

constexpr TShipType BB = TShipType::BB, BC = TShipType::BC, B = TShipType::B, CA = TShipType::CA, CL = TShipType::CL,
                    DD = TShipType::DD;

enum Flags : unsigned {
  None = 0,
  NoSuper = 1u << 0,  // no superfiring turret
  NoMid = 1u << 1,    // no midships turret
  AtW = 1u << 2,      // a turret at W
  CDF = 1u << 3,      // cross-deck fire
};

struct ShipOnMap {
  // Each flag bit fills one layout field, so NoSuper | AtW sets two of them. The default 18000
  // tons gives a battleship length class 20, at which a table distance holds unscaled: 150 x 20
  // div 20 = 150.
  explicit ShipOnMap(TShipType type, unsigned flags = None, int32_t tons = 18000) : ship(source) {
    ship.ShipType = type;
    ship.Displacement = tons;
    ship.NoSuperfiringTurret = flags & NoSuper;
    ship.NoMidshipsTurret = flags & NoMid;
    ship.TurretAtW = flags & AtW;
    ship.CDF = flags & CDF;
  }
  // Declared before the ship, because members are built in this order: the ship is constructed on
  // the source and is destroyed before it.
  TGlobeObjectSource source;
  TFightingShip ship;
};

// The layout rules work in whole numbers. A battleship's A turret stands at 150; NoSuper or NoMid
// alone brings it to nine tenths, 135, and both together to 135 x 9 div 10 = 121. NoMid leaves the
// cruiser rows unchanged. AtW moves X and Y out by a tenth (X from 120 to 132), but not on a
// battleship that NoMid already shortens, where X stands at 108.
TEST(MountOffset, ByLetterKindAndLayout) {
  struct Case {
    TShipType type;
    unsigned flags;
    char letter;
    int32_t guns;
    int32_t battery;
    // Matters for a main battery with a gun count of 0: at 7 inches letter D takes the turret
    // column (97, 345), at 6 inches the casemate column (102, 341). A secondary mount with 0 guns
    // is a casemate even at 12 inches.
    int32_t calibre;  // of that battery
    int32_t distance, bearing;
  } cases[] = {
      // Bow and stern turrets with the layout rules, the two steps combining.
      {BB, None, 'A', 2, 1, 12, 150, 0},
      {BB, NoSuper, 'A', 2, 1, 12, 135, 0},
      {BB, NoMid, 'A', 2, 1, 12, 135, 0},
      {BB, NoSuper | NoMid, 'A', 2, 1, 12, 121, 0},
      {CA, NoMid, 'A', 2, 1, 8, 150, 0},
      {BC, NoMid | AtW, 'A', 2, 1, 12, 135, 0},
      {BB, None, 'Y', 2, 1, 12, 150, 180},
      {CA, AtW, 'Y', 2, 1, 8, 165, 180},
      {CA, NoSuper | AtW, 'Y', 2, 1, 8, 148, 180},
      {BB, NoMid | AtW, 'Y', 2, 1, 12, 135, 180},
      {BB, NoSuper | NoMid, 'Y', 2, 1, 12, 121, 180},
      {BB, None, 'B', 2, 1, 12, 120, 0},
      {BC, NoMid, 'B', 2, 1, 12, 108, 0},
      {CL, NoMid, 'B', 2, 1, 6, 120, 0},
      {BB, None, 'X', 2, 1, 12, 120, 180},
      {BB, NoMid | AtW, 'X', 2, 1, 12, 108, 180},
      {BB, AtW, 'X', 2, 1, 12, 132, 180},
      {DD, AtW, 'X', 1, 1, 4, 132, 180},
      {CA, None, 'W', 2, 1, 8, 100, 180},
      {CA, NoSuper, 'W', 2, 1, 8, 80, 180},
      {BB, None, 'C', 2, 1, 12, 100, 0},
      {BB, None, 'L', 2, 1, 12, 44, 0},
      {CA, None, 'L', 2, 1, 8, 50, 0},
      {BB, None, 'Q', 2, 1, 12, 0, 0},
      {BB, None, 'R', 2, 1, 12, 40, 180},
      {BB, None, 'V', 2, 1, 12, 60, 180},
      {BB, None, '1', 1, 1, 12, 152, 354},
      {BB, None, '2', 1, 1, 12, 152, 6},
      {BB, None, '3', 1, 1, 12, 152, 186},
      {BB, None, '4', 1, 1, 12, 152, 174},
      // The secondary battery's own letters.
      {BB, None, '5', 0, 2, 6, 44, 303},
      {BC, None, '6', 2, 2, 6, 44, 57},
      {BB, None, '7', 0, 2, 6, 44, 237},
      {BB, None, '8', 0, 2, 6, 44, 123},
      {CA, None, '5', 0, 2, 6, 42, 304},
      {CA, None, '6', 0, 2, 6, 42, 56},
      {CA, None, '7', 0, 2, 6, 42, 236},
      {CA, None, '8', 0, 2, 6, 42, 124},
      // Turret column: guns in a turret, or a main battery of 7 inches or more.
      {BB, None, 'D', 2, 1, 12, 97, 345},
      {BB, None, 'E', 2, 2, 6, 97, 15},
      {CA, None, 'F', 1, 2, 4, 55, 331},
      {CA, None, 'G', 2, 1, 8, 55, 29},
      {BB, None, 'H', 2, 2, 6, 30, 270},
      {BB, None, 'I', 2, 2, 6, 30, 90},
      {CA, None, 'J', 2, 1, 8, 55, 209},
      {CA, None, 'K', 2, 1, 8, 55, 151},
      {BB, None, 'S', 2, 1, 12, 97, 195},
      {BB, None, 'T', 2, 1, 12, 97, 165},
      {BB, None, 'D', 0, 1, 7, 97, 345},
      // Casemate column: main casemates of 6 inches or less, every secondary casemate.
      {BB, None, 'D', 0, 1, 6, 102, 341},
      {BB, None, 'E', 0, 2, 6, 102, 19},
      {BB, None, 'D', 0, 2, 12, 102, 341},
      {CA, None, 'D', 0, 2, 8, 105, 343},
      {CA, None, 'E', 0, 2, 6, 105, 17},
      {BC, None, 'F', 0, 2, 6, 67, 329},
      {BC, CDF, 'F', 0, 2, 6, 61, 322},
      {CA, CDF, 'F', 0, 2, 6, 66, 330},
      {BB, None, 'G', 0, 2, 6, 67, 31},
      {BB, CDF, 'G', 0, 2, 6, 61, 38},
      {CL, None, 'G', 0, 1, 6, 66, 30},
      {BB, None, 'H', 0, 2, 6, 36, 270},
      {CA, None, 'H', 0, 2, 6, 36, 270},
      {BB, None, 'I', 0, 2, 6, 36, 90},
      {CA, None, 'I', 0, 2, 6, 36, 90},
      {BB, None, 'J', 0, 2, 6, 67, 211},
      {BB, CDF, 'J', 0, 2, 6, 61, 218},
      {CA, None, 'J', 0, 2, 6, 66, 210},
      {BB, None, 'K', 0, 2, 6, 67, 149},
      {BB, CDF, 'K', 0, 2, 6, 61, 142},
      {CA, None, 'K', 0, 2, 6, 66, 150},
      {BB, None, 'S', 0, 2, 6, 102, 199},
      {CA, None, 'S', 0, 2, 6, 105, 197},
      {BB, None, 'T', 0, 2, 6, 102, 161},
      {CA, None, 'T', 0, 2, 6, 105, 163},
      // Letters with no place on the hull stand at the ship's position.
      {BB, None, 'Z', 2, 1, 12, 0, 0},
      {BB, None, 'M', 2, 1, 12, 0, 0},
      {CA, None, 'P', 0, 2, 6, 0, 0},
      {CA, None, 'U', 1, 1, 8, 0, 0},
      {CA, None, '\0', 1, 1, 8, 0, 0},
  };
  for (const Case& c : cases) {
    ShipOnMap s(c.type, c.flags);
    s.ship.Calibre[static_cast<std::size_t>(c.battery)] = c.calibre;
    const TMountOffset offset = GetMountOffset(s.ship, c.letter, c.guns, c.battery);
    EXPECT_EQ(offset.Distance, c.distance) << "type " << int(c.type) << " flags " << c.flags << " '" << c.letter
                                           << "' guns " << c.guns << " battery " << c.battery;
    EXPECT_EQ(offset.Bearing, c.bearing) << "type " << int(c.type) << " flags " << c.flags << " '" << c.letter
                                         << "' guns " << c.guns << " battery " << c.battery;
  }
}

// Yards as globe units near the equator, worked out here.
int32_t Yards(long double yards) { return static_cast<int32_t>(std::llround(yards * 44.40789479527355L)); }

// The scaled distance is cut to whole yards and the bearing wraps at 360. For the cruiser at F, 66
// x 15 div 20 gives 49, not 49.5, and 330 + 45 = 375 becomes 15.
TEST(MountLocation, ScalesByLengthClassAndTurnsWithTheCourse) {
  struct Case {
    TShipType type;
    int32_t tons;
    unsigned flags;
    int32_t course;
    char letter;
    int32_t guns;
    int32_t yards;
    int32_t bearing;  // true bearing from the ship
  } cases[] = {
      {BB, 18000, None, 0, 'A', 2, 150, 0},      // class 20
      {BB, 18000, None, 90, 'A', 2, 150, 90},    // 150 yards east
      {BB, 18000, NoMid, 0, 'A', 2, 135, 0},     // no turret at R
      {DD, 1000, None, 0, 'X', 1, 60, 180},      // class 10: 120 x 10 div 20
      {DD, 1000, AtW, 0, 'X', 1, 66, 180},       // 132 x 10 div 20
      {CA, 12000, None, 45, 'F', 0, 49, 15},     // class 15: 66 x 15 div 20, 330 + 45
      {BC, 26000, None, 300, 'H', 0, 37, 210},   // class 21: 36 x 21 div 20
      {BC, 26000, None, 300, 'H', 2, 31, 210},   // 30 x 21 div 20
      {CL, 2000, None, 180, 'S', 0, 63, 17},     // class 12: 105 x 12 div 20, 197 + 180
  };
  for (const Case& c : cases) {
    ShipOnMap s(c.type, c.flags, c.tons);
    // Every row asks for battery 2, so a gun count of 0 selects the casemate distances. That is
    // why H gives 37 yards with 0 guns and 31 with 2.
    s.ship.Calibre[2] = 6;
    s.ship.Course = c.course;
    // Away from the origin, so that a result not measured from the ship's own position fails.
    s.ship.Location->MoveTo(TMapPoint{2700000, -1350000, 0});
    TMapPoint centre;
    GetTurretLocation(s.ship, c.letter, c.guns, 2, centre);
    TMapPoint expected;
    // The expected point uses the library's own geodesy, so these rows test scaling and turning
    // only. The check at the origin below tests the distance in globe units without it.
    GetPointAtBearing(s.ship.Position(), c.bearing, c.yards, expected);
    EXPECT_EQ(centre, expected) << "type " << int(c.type) << " '" << c.letter << "' course " << c.course;
  }

  // At the origin, a point due east is that many globe units of longitude.
  ShipOnMap bb(BB);
  bb.ship.Course = 90;
  TMapPoint centre;
  GetTurretLocation(bb.ship, 'A', 2, 1, centre);
  // 150 yards x 44.4079 is 6661.2, rounded to 6661 units of longitude. The latitude must stay
  // exactly 0.
  EXPECT_EQ(centre, (TMapPoint{Yards(150), 0, 0}));
}

TEST(MountLocation, QAndUnknownLettersStandExactlyAtTheShipsPositionWithoutAMessage) {
  ScopedMessageRecorder messages;
  for (const char letter : {'Q', 'Z', 'M', 'P', 'U'}) {
    ShipOnMap s(BB);
    s.ship.Course = 123;
    s.ship.Location->MoveTo(TMapPoint{-5400000, 2700000, 0});
    TMapPoint centre;
    GetTurretLocation(s.ship, letter, 2, 1, centre);
    // Compared exactly: a distance of 0 must give back the position itself, with no rounding from
    // a trip through the bearing calculation, whatever the course.
    EXPECT_EQ(centre, s.ship.Position()) << letter;
  }
  EXPECT_TRUE(messages.Log.empty());
}

}  // namespace
