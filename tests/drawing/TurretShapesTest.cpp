/*
 * Checks the twenty-point turret outlines of GetTurretShape against a text table and against
 * points typed in by hand. Corners parses one column of the table for a calibre, and Expected
 * turns it into map points by adding the facing and scaling by ShapeUnit, so one comparison covers
 * a whole outline. Expected positions come from GetPointAtBearing, whose results are taken as
 * given here.
 */
#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "battle/FightShip.h"
#include "drawing/TurretShapes.h"
#include "globe/Geodesy.h"
#include "globe/MapObjects.h"
#include "platform/Messages.h"

namespace {

// The nine outlines as their table reads, one row per point: angle from the facing / radius in
// tenths of the shape unit; the armoured single's last two points by calibre.
constexpr const char* ShapeTable = R"(
| 0 | 270 / 10 | 280 / 9 | 280 / 10 | 270 / 10 | 270 / 11 | 222 / 14 | 270 / 8 | 187 / 4 | 330 / 4 |
| 1 | 290 / 10 | 280 / 9 | 290 / 10 | 290 / 10 | 290 / 11 | 280 / 11 | 290 / 8 | 220 / 4 | 330 / 4 |
| 2 | 310 / 10 | 310 / 11 | 310 / 10 | 310 / 10 | 310 / 11 | 316 / 11 | 310 / 8 | 240 / 4 | 330 / 4 |
| 3 | 327 / 10 | 329 / 10 | 327 / 10 | 325 / 10 | 322 / 11 | 343 / 25 | 322 / 8 | 270 / 4 | 330 / 4 |
| 4 | 349 / 22 | 350 / 26 | 349 / 25 | 348 / 25 | 346 / 25 | 344 / 25 | 322 / 8 | 290 / 4 | 330 / 4 |
| 5 | 351 / 22 | 352 / 26 | 351 / 25 | 350 / 25 | 348 / 25 | 317 / 11 | 322 / 8 | 320 / 4 | 330 / 4 |
| 6 | 338 / 10 | 338 / 10 | 335 / 10 | 333 / 10 | 330 / 10 | 344 / 10 | 330 / 8 | 350 / 4 | 330 / 4 |
| 7 | 22 / 10 | 338 / 10 | 0 / 10 | 27 / 10 | 356 / 9 | 353 / 24 | 356 / 8 | 354 / 4 | 355 / 4 |
| 8 | 9 / 22 | 22 / 10 | 25 / 10 | 10 / 25 | 359 / 24 | 354 / 24 | 359 / 24 | 359 / 20 | 359 / 24 |
| 9 | 11 / 22 | 8 / 26 | 9 / 25 | 12 / 25 | 1 / 24 | 347 / 10 | 1 / 24 | 1 / 20 | 1 / 24 |
| 10 | 33 / 10 | 10 / 26 | 11 / 25 | 35 / 10 | 4 / 9 | 13 / 10 | 4 / 8 | 6 / 4 | 5 / 4 |
| 11 | 50 / 10 | 31 / 10 | 33 / 10 | 50 / 10 | 30 / 10 | 6 / 24 | 30 / 8 | 30 / 4 | 30 / 4 |
| 12 | 70 / 10 | 50 / 11 | 50 / 10 | 70 / 10 | 12 / 25 | 7 / 24 | 38 / 8 | 50 / 4 | 30 / 4 |
| 13 | 90 / 10 | 80 / 9 | 70 / 10 | 90 / 10 | 14 / 25 | 16 / 10 | 38 / 8 | 70 / 4 | 30 / 4 |
| 14 | 120 / 10 | 80 / 9 | 80 / 10 | 150 / 15 | 38 / 11 | 43 / 11 | 38 / 8 | 90 / 4 | 30 / 4 |
| 15 | 150 / 10 | 146 / 15 | 139 / 15 | 170 / 14 | 50 / 11 | 16 / 25 | 50 / 8 | 120 / 4 | 30 / 4 |
| 16 | 170 / 10 | 164 / 15 | 160 / 14 | 175 / 14 | 70 / 11 | 17 / 25 | 70 / 8 | 150 / 4 | 30 / 4 |
| 17 | 190 / 10 | 164 / 15 | 180 / 14 | 185 / 14 | 90 / 11 | 44 / 11 | 90 / 8 | 173 / 4 | 30 / 4 |
| 18 | 210 / 10 | 196 / 15 | 200 / 14 | 190 / 14 | 150 / 15 | 80 / 11 | 140 / 12 (Calibre below 7) or 150 / 12 (7 and more) | 176 / 8 | 30 / 4 |
| 19 | 240 / 10 | 214 / 15 | 221 / 15 | 210 / 15 | 210 / 15 | 138 / 14 | 220 / 12 (Calibre below 7) or 210 / 12 (7 and more) | 184 / 8 | 30 / 4 |
)";

// The values are column positions in ShapeTable, left to right, so the two must be changed
// together. Twin is 3, for example, and Corners reads it from cell 5.
enum Column { TwinB, TwinHeavy0, Twin0, Twin, Triple, Quadruple, ArmouredSingle, LightSingle, Casemate };

struct Corner {
  int angle, radius;
};

// Corners of a column; for the armoured single the calibre picks the pair of points 18 and 19.
std::vector<Corner> Corners(Column column, int calibre) {
  std::vector<Corner> corners;
  std::istringstream lines(ShapeTable);
  std::string line;
  const std::regex number(R"(\d+)");
  while (std::getline(lines, line)) {
    // The raw string opens with a line break, so the first line read is empty; at() below would
    // throw on it.
    if (line.empty()) continue;
    std::vector<std::string> cells;
    std::stringstream cellStream(line);
    std::string cell;
    while (std::getline(cellStream, cell, '|')) cells.push_back(cell);
    // cells: "", j, nine shapes, ""
    const std::string& text = cells.at(static_cast<std::size_t>(column) + 2);
    std::vector<int> n;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
      n.push_back(std::stoi(it->str()));
    // Six numbers mark a cell with two alternatives, where n[2] and n[5] are the 7s of its
    // wording. In row 18 calibre 6 takes 140 / 12 and calibre 7 takes 150 / 12.
    if (n.size() == 6)  // "140 / 12 (Calibre below 7) or 150 / 12 (7 and more)"
      corners.push_back(calibre < 7 ? Corner{n[0], n[1]} : Corner{n[3], n[4]});
    else
      corners.push_back(Corner{n.at(0), n.at(1)});
  }
  return corners;
}

// Both divisions drop the remainder: calibre 15 gives 32 / 3 + 1 + 1 = 12. The sum is done in int,
// so a calibre near INT32_MAX must not be passed.
int ShapeUnit(int calibre) { return (2 * (calibre + 1)) / 3 + 1 + calibre / 10; }

// The facing must not be negative, or % could yield a negative bearing; 350 with angle 330 gives
// 680 % 360 = 320. Multiplying before dividing matters: at unit 3 a radius of 4 tenths gives 12 /
// 10 = 1, while 4 / 10 first would give 0.
TTurretShapePoints Expected(Column column, int calibre, int facing, const TMapPoint& centre) {
  const std::vector<Corner> corners = Corners(column, calibre);
  // Not an ASSERT, which cannot be used in a function that returns a value; the loop's two bounds
  // keep a table of the wrong length inside both arrays.
  EXPECT_EQ(corners.size(), 20u);
  TTurretShapePoints points{};
  for (std::size_t j = 0; j < corners.size() && j < points.size(); ++j)
    GetPointAtBearing(centre, (facing + corners[j].angle) % 360, ShapeUnit(calibre) * corners[j].radius / 10, points[j]);
  return points;
}

// The source is declared before the ship because members are built in declaration order and the
// ship's constructor takes it.
struct ShapeShip {
  ShapeShip(TShipType type, int32_t nation) : ship(source) {
    ship.ShipType = type;
    ship.Nation = nation;
  }
  TGlobeObjectSource source;
  TFightingShip ship;
};

constexpr TShipType BB = TShipType::BB, B = TShipType::B, CA = TShipType::CA, CL = TShipType::CL, DD = TShipType::DD;

// The shape unit c of a calibre, seen in a casemate's barrel tip (24 tenths of c) and side
// (4 tenths): calibre 2 gives c = 3, 4 gives 4, 6 gives 5, 8 gives 7, 12 gives 10, 15 gives 12 and
// 18 gives 14.
TEST(TurretShape, SizeFollowsTheShapeUnitOfTheCalibre) {
  const struct {
    int calibre, tipYards, sideYards;
  } cases[] = {{2, 7, 1}, {4, 9, 1}, {6, 12, 2}, {8, 16, 2}, {12, 24, 4}, {15, 28, 4}, {18, 33, 5}};
  const TMapPoint centre{0, 0, 0};
  ShapeShip s(CA, 1);
  // No guns selects the casemate, and facing 0 makes the table's angles the bearings themselves.
  // At c = 7 the tip lies 7 * 24 / 10 = 16 yards out.
  for (const auto& c : cases) {
    TTurretShapePoints points{};
    ASSERT_TRUE(GetTurretShape(s.ship, 0, 0, c.calibre, centre, false, points));
    TMapPoint tip, side;
    GetPointAtBearing(centre, 359, c.tipYards, tip);
    GetPointAtBearing(centre, 330, c.sideYards, side);
    EXPECT_EQ(points[8], tip) << c.calibre;
    EXPECT_EQ(points[0], side) << c.calibre;
  }
}

// The rows sit on both sides of the choices: nation 0's BB twin changes shape between calibres 13
// and 14, type B has its own twin for nations 0 and 1 but not for 3 and 8, and a single gun's
// outline follows the armour flag. The armoured singles of calibre 7 and 6 take the two
// alternatives of points 18 and 19.
TEST(TurretShape, ShapeByGunsTypeNationCalibreAndArmour) {
  struct Case {
    TShipType type;
    int32_t nation;
    int32_t guns;
    int32_t calibre;
    bool armoured;
    Column column;
  } cases[] = {
      {BB, 1, 2, 12, true, Twin},          {BB, 0, 2, 14, true, TwinHeavy0},  {BB, 0, 2, 13, true, Twin0},
      {B, 0, 2, 14, true, TwinB},          {B, 1, 2, 10, false, TwinB},       {B, 3, 2, 12, true, Twin},
      {B, 8, 2, 12, true, Twin},           {CA, 0, 2, 8, true, Twin0},        {BB, 2, 3, 12, true, Triple},
      {BB, 0, 4, 14, true, Quadruple},     {CA, 5, 1, 7, true, ArmouredSingle}, {CL, 5, 1, 6, true, ArmouredSingle},
      {DD, 1, 1, 4, false, LightSingle},   {CA, 0, 0, 6, true, Casemate},     {BB, 0, 0, 2, false, Casemate},
      {CA, 2, 2, 18, false, Twin},         {BB, 0, 3, 18, true, Triple},      {DD, 2, 1, 2, true, ArmouredSingle},
  };
  const TMapPoint centre{1200000, -800000, 0};
  for (const Case& c : cases) {
    // The facings above 0 carry some corners past 360: 200 + 170 becomes 10.
    for (const int facing : {0, 37, 200, 350}) {
      ShapeShip s(c.type, c.nation);
      TTurretShapePoints points{};
      ASSERT_TRUE(GetTurretShape(s.ship, c.guns, facing, c.calibre, centre, c.armoured, points));
      EXPECT_EQ(points, Expected(c.column, c.calibre, facing, centre))
          << "type " << int(c.type) << " nation " << c.nation << " guns " << c.guns << " calibre " << c.calibre
          << " facing " << facing;
    }
  }
}

// Bearings and distances are typed in rather than read from ShapeTable, so a slip in the table or
// its parsing cannot hide on both sides.
TEST(TurretShape, WorkedPoints) {
  const TMapPoint centre{0, 0, 0};
  auto at = [&](int bearing, int yards) {
    TMapPoint p;
    GetPointAtBearing(centre, bearing, yards, p);
    return p;
  };
  TTurretShapePoints points{};

  // Calibre 12, c = 10: a twin of nation 1, barrels 25 yards out.
  ShapeShip bb(BB, 1);
  ASSERT_TRUE(GetTurretShape(bb.ship, 2, 0, 12, centre, true, points));
  EXPECT_EQ(points[0], at(270, 10));
  EXPECT_EQ(points[4], at(348, 25));
  EXPECT_EQ(points[5], at(350, 25));
  EXPECT_EQ(points[8], at(10, 25));
  EXPECT_EQ(points[9], at(12, 25));

  // Casemate of 6 inches (c = 5) facing 350: points 0..6 at 320 and 11..19 at 20, 2 yards out.
  ASSERT_TRUE(GetTurretShape(bb.ship, 0, 350, 6, centre, false, points));
  for (int j = 0; j <= 6; ++j) EXPECT_EQ(points[static_cast<std::size_t>(j)], at(320, 2)) << j;
  for (int j = 11; j <= 19; ++j) EXPECT_EQ(points[static_cast<std::size_t>(j)], at(20, 2)) << j;

  // Calibre 2, c = 3: 4 tenths are 1 yard, 24 tenths 7 yards.
  ASSERT_TRUE(GetTurretShape(bb.ship, 0, 0, 2, centre, false, points));
  EXPECT_EQ(points[0], at(330, 1));
  EXPECT_EQ(points[8], at(359, 7));
}

TEST(TurretShape, IllegalGunCountWarnsAndLeavesThePointsAsTheyWere) {
  ScopedMessageRecorder messages;
  ShapeShip s(BB, 0);
  TTurretShapePoints points{};
  // A recognisable filler makes even a partly written outline show up in the comparison.
  points.fill(TMapPoint{7, 8, 9});
  const TTurretShapePoints before = points;
  EXPECT_FALSE(GetTurretShape(s.ship, 5, 0, 12, TMapPoint{}, true, points));
  EXPECT_FALSE(GetTurretShape(s.ship, -1, 0, 12, TMapPoint{}, true, points));
  EXPECT_EQ(points, before);
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Warning! 5 guns not legal!", "Warning! -1 guns not legal!"}));
}

// Only the return value is checked; Expected cannot serve here, as calibre + 1 in ShapeUnit
// overflows at INT32_MAX.
TEST(TurretShape, ExtremeCalibresStayDefined) {
  ShapeShip s(BB, 0);
  TTurretShapePoints points{};
  for (const int32_t calibre : {INT32_MIN, -5, 0, INT32_MAX})
    EXPECT_TRUE(GetTurretShape(s.ship, 3, 0, calibre, TMapPoint{}, true, points)) << calibre;
}

}  // namespace
