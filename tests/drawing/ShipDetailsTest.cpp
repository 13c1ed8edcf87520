/*
 * Renders one ship's main turrets, secondary battery, funnels and superstructure onto a recording
 * canvas and compares the recorded calls with outlines worked out in the tests. The fixture owns
 * the globe, the canvas and the ship; Render installs a drawing callback, runs one render and
 * returns the calls made from that callback on. The drawing procedures share the canvas pen and
 * brush, and some set only part of them, so their order affects the result. Expected mount
 * outlines come from the same position and shape functions the drawing relies on, which leaves
 * letters, facings, colours and order as the things under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleEnvironment.h"
#include "battle/FightShip.h"
#include "battle/TurretPositions.h"
#include "drawing/MountPositions.h"
#include "drawing/ShipDetails.h"
#include "drawing/TurretShapes.h"
#include "globe/Angles.h"
#include "globe/Geodesy.h"
#include "globe/Globe.h"
#include "globe/RecordingCanvas.h"
#include "platform/Messages.h"

namespace {

constexpr TShipType BB = TShipType::BB, BC = TShipType::BC, CA = TShipType::CA, CL = TShipType::CL, LT = TShipType::LT;

// Differs from the drawing procedures' own settings in colour, style and width, so a field that a
// procedure leaves alone shows up in the recorded call as clRed, psDash or 5.
const TCanvasPen SentinelPen{clRed, psDash, 5};
const TCanvasBrush SentinelBrush{clYellow, bsClear};

class Details : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetBattleEnvironment();
    // Distances and radii scale by length class over 20, so class 20 lets the tests use the
    // unscaled numbers.
    ship = NewShip(BB, 18000);  // length class 20
    ship->Calibre[1] = 12;
    ship->Calibre[2] = 6;
    ship->Nation = 1;
    ship->T = 10;
  }

  // The ship registers its map objects on the layer of the fixture's globe but belongs to the
  // caller. Target ships made here must therefore be destroyed before the globe, which holds for
  // locals of a test.
  std::unique_ptr<TFightingShip> NewShip(TShipType type, int32_t tons) {
    auto s = std::make_unique<TFightingShip>(GetLayer("ShipLayer", globe).Objects());
    s->ShipType = type;
    s->Displacement = tons;
    return s;
  }

  // The reference stays valid when more turrets are added, because the vector holds pointers and
  // the turret itself does not move.
  TFightingTurret& AddTurret(char pos, int32_t guns) {
    auto turret = std::make_unique<TFightingTurret>();
    turret->Pos = pos;
    turret->Guns = guns;
    TFightingTurret& ref = *turret;
    ship->Turrets.push_back(std::move(turret));
    return ref;
  }

  // What the drawing calls put on the canvas during one render, starting from the sentinel pen
  // and brush; the canvas keeps the state they leave.
  std::vector<TCanvasCall> Render(const std::function<void(TGlobe4&)>& draw) {
    // Marks where the callback begins, so that whatever the globe itself draws before it is left
    // out of the returned calls.
    std::size_t start = 0;
    globe.OnRender = [&](TGlobe4& g) {
      start = canvas.Calls.size();
      g.Canvas().Pen = SentinelPen;
      g.Canvas().Brush = SentinelBrush;
      draw(g);
    };
    // The canvas collects calls over its whole life; without clearing, a second render in the same
    // test would still hold those of the first.
    canvas.Calls.clear();
    globe.Render(canvas, 300, 300);
    return {canvas.Calls.begin() + static_cast<std::ptrdiff_t>(start), canvas.Calls.end()};
  }
  // Reads the ship member when the callback runs, so a test may replace or change the ship between
  // renders.
  std::vector<TCanvasCall> Render(void (*draw)(const TFightingShip&, TGlobe4&)) {
    return Render([&](TGlobe4& g) { draw(*ship, g); });
  }

  // Lets a test compare the number of shapes, their order and every point in a single assertion.
  static std::vector<std::vector<TMapPoint>> PointsOf(const std::vector<TCanvasCall>& calls) {
    std::vector<std::vector<TMapPoint>> points;
    for (const TCanvasCall& call : calls) points.push_back(call.Points);
    return points;
  }

  // A mount's outline where the battery puts it, facing as given.
  std::vector<TMapPoint> MountOutline(char letter, int32_t guns, int32_t battery, int32_t facing) const {
    TMapPoint centre;
    GetTurretLocation(*ship, letter, guns, battery, centre);
    TTurretShapePoints points{};
    // Battery 1 takes its calibre from Calibre[1] and its last flag from T, the other from
    // Calibre[2] and SEC. A test that changes these fields must do so before it asks for expected
    // outlines.
    const bool ok = battery == 1 ? GetTurretShape(*ship, guns, facing, ship->Calibre[1], centre, ship->T > 0, points)
                                 : GetTurretShape(*ship, guns, facing, ship->Calibre[2], centre, ship->SEC > 0, points);
    // Guards the expectation itself: a gun count without a shape would leave the points zeroed,
    // and the comparison would then mislead.
    EXPECT_TRUE(ok);
    return {points.begin(), points.end()};
  }
  // Keeps the order of the letters, which must be the order of drawing. Rest angles count from the
  // bow, so the course is added: at course 200 a mount resting at 270 faces 110.
  std::vector<std::vector<TMapPoint>> SecondariesAtRest(const std::string& letters) const {
    std::vector<std::vector<TMapPoint>> outlines;
    for (const char letter : letters)
      outlines.push_back(MountOutline(letter, ship->SecTF, 2, AddAngles(TurretRestAngle(letter, ship->SecTF), ship->Course)));
    return outlines;
  }

  ScopedMessageRecorder messages;
  TGlobe4 globe;
  TRecordingCanvas canvas;
  // Declared after the globe and so destroyed first, while the layer its map objects stand on
  // still exists.
  std::unique_ptr<TFightingShip> ship;
};

// Fields that still hold the sentinel's value are those the procedure does not set. Main turrets
// set the whole pen, secondaries its colour and width but not its style, funnels only the colour.
// The brush style stays bsClear in all four, since only the brush colour is set.
TEST_F(Details, EachProcedureSetsOnlyItsOwnPenAndBrushFields) {
  AddTurret('A', 2);
  ship->SecNo = 4;
  ship->SecTF = 2;
  ship->Funnels[1] = {-20, false};
  ship->Superstructure[0][0] = {100, 2000};
  struct Case {
    const char* name;
    void (*draw)(const TFightingShip&, TGlobe4&);
    TCanvasPen drawnPen;
    TCanvasBrush drawnBrush;
    // Differs from drawnPen only for the superstructure, which switches to the track line's pen
    // after the outlines, even when there is no track to draw.
    TCanvasPen leftPen;
  } cases[] = {
      {"main turrets", DrawMainTurrets, {clBlack, psSolid, 1}, {clSilver, bsClear}, {clBlack, psSolid, 1}},
      {"secondaries", DrawSecondaryBattery, {clBlack, psDash, 1}, {clSilver, bsClear}, {clBlack, psDash, 1}},
      {"funnels", DrawFunnels, {clBlack, psDash, 5}, {clBlack, bsClear}, {clBlack, psDash, 5}},
      {"superstructure", DrawSuperstructure, {clBlack, psSolid, 1}, {clSilver, bsClear}, {clAqua, psDot, 1}},
  };
  for (const Case& c : cases) {
    const auto calls = Render(c.draw);
    ASSERT_FALSE(calls.empty()) << c.name;
    for (const TCanvasCall& call : calls) {
      EXPECT_EQ(call.Pen, c.drawnPen) << c.name;
      EXPECT_EQ(call.Brush, c.drawnBrush) << c.name;
    }
    EXPECT_EQ(canvas.Pen, c.leftPen) << c.name;
  }
}

// The superstructure leaves an aqua dotted pen of width 1. The funnel changes its colour to black
// and keeps the dots, the secondaries keep them too, and the main turrets return to a solid line.
TEST_F(Details, OrderOfTheCallsDecidesThePenOfTheNext) {
  AddTurret('A', 2);
  ship->SecNo = 4;
  ship->SecTF = 2;
  ship->Funnels[1] = {-20, true};
  ship->Superstructure[0][0] = {100, 2000};
  const auto calls = Render([&](TGlobe4& g) {
    DrawSuperstructure(*ship, g);
    DrawFunnels(*ship, g);
    DrawSecondaryBattery(*ship, g);
    DrawMainTurrets(*ship, g);
  });
  // One outline, one funnel, two secondary mounts and one turret. The mounts come from 4 guns at 2
  // a mount, which is one a side.
  ASSERT_EQ(calls.size(), 1u + 1u + 2u + 1u);
  EXPECT_EQ(calls[1].Pen, (TCanvasPen{clBlack, psDot, 1}));  // the funnel: dotted black
  EXPECT_EQ(calls[1].Brush.Color, clBlack);
  EXPECT_EQ(calls[2].Pen, (TCanvasPen{clBlack, psDot, 1}));  // secondaries keep the style too
  EXPECT_EQ(calls[4].Pen, (TCanvasPen{clBlack, psSolid, 1}));
}

// A turret faces its training angle plus the course: 10 + 30 = 40 for A and 180 + 30 = 210 for Y.
// The fill is silver when the turret works, gray when disabled, and black when destroyed, even if
// Disabled is set as well.
TEST_F(Details, MainTurretsAreFilledByStateAndFaceTheirTrainingAngleOnTheCourse) {
  ship->Course = 30;
  TFightingTurret& a = AddTurret('A', 2);
  a.TrainingAngle = 10;
  AddTurret('X', 7);  // no shape: left out, never drawn from the buffer of the turret before
  TFightingTurret& y = AddTurret('Y', 3);
  y.Disabled = 1;
  y.TrainingAngle = 180;
  TFightingTurret& b = AddTurret('B', 1);
  b.Disabled = 2;
  b.Destroyed = true;
  AddTurret('Z', 2);  // a reader's letter for a missing position: at the ship's position

  const auto calls = Render(DrawMainTurrets);
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].Brush.Color, clSilver);
  EXPECT_EQ(calls[1].Brush.Color, clGray);
  EXPECT_EQ(calls[2].Brush.Color, clBlack);
  EXPECT_EQ(calls[3].Brush.Color, clSilver);
  // The unknown letter Z is expected at Q's place, because both have an offset of 0 from the
  // ship's position.
  EXPECT_EQ(PointsOf(calls), (std::vector<std::vector<TMapPoint>>{
                                 MountOutline('A', 2, 1, 40), MountOutline('Y', 3, 1, 210),
                                 MountOutline('B', 1, 1, 30), MountOutline('Q', 2, 1, 30)}));
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Warning! 7 guns not legal!"}));
}

// Mounts a side are the guns divided by the guns a mount, then by 2, in whole numbers, with 0 guns
// a mount counting as one. So 24 guns at 3 a mount give 4 a side, D, F, J and S, and 7 guns at 0
// give 3. Ten a side already use all seven letters and 30 draw the same seven, but 31 draw
// nothing, as do zero and negative results.
TEST_F(Details, SecondaryLettersByMountsPerSide) {
  struct Case {
    int32_t secNo, secTF;
    const char* port;
    const char* starboard;
  } cases[] = {
      {12, 2, "FHJ", "GIK"},          {7, 0, "FHJ", "GIK"},           {5, 2, "H", "I"},
      {3, 2, "", ""},                  {8, 2, "FJ", "GK"},             {8, 1, "DFJS", "EGKT"},
      {10, 1, "DFHJS", "EGIKT"},       {12, 1, "DF57JS", "EG68KT"},    {20, 1, "DF5H7JS", "EG6I8KT"},
      {60, 1, "DF5H7JS", "EG6I8KT"},   {62, 1, "", ""},                {0, 0, "", ""},
      {-4, 1, "", ""},                 {24, 3, "DFJS", "EGKT"},        {16, 4, "FJ", "GK"},
  };
  for (const Case& c : cases) {
    ship = NewShip(CA, 12000);
    ship->Calibre[2] = 6;
    ship->SEC = 1;
    ship->Course = 200;
    ship->SecNo = c.secNo;
    ship->SecTF = c.secTF;
    const auto calls = Render(DrawSecondaryBattery);
    // Port mounts are drawn before starboard ones, so the two strings are joined in that order.
    EXPECT_EQ(PointsOf(calls), SecondariesAtRest(std::string(c.port) + c.starboard))
        << c.secNo << " guns, " << c.secTF << " a mount";
  }
  EXPECT_TRUE(messages.Log.empty());
}

// The limit is 4 inches and applies to BB and BC: there 4 is hidden and 5 is drawn, while cruisers
// show even 3 inch guns. Each ship has two mounts a side, hence four calls.
TEST_F(Details, SmallSecondariesOfCapitalShipsOnlyWhenShown) {
  struct Case {
    TShipType type;
    int32_t calibre;
    bool showSec;
    bool drawn;
  } cases[] = {
      {BB, 4, false, false}, {BC, 3, false, false}, {BB, 4, true, true},
      {BB, 5, false, true},  {CL, 3, false, true},  {CA, 4, false, true},
  };
  for (const Case& c : cases) {
    ship = NewShip(c.type, 18000);
    ship->Calibre[2] = c.calibre;
    ship->ShowSec = c.showSec;
    ship->SecNo = 4;
    ship->SecTF = 1;
    const auto calls = Render(DrawSecondaryBattery);
    EXPECT_EQ(calls.size(), c.drawn ? 4u : 0u) << int(c.type) << " " << c.calibre << " " << c.showSec;
    if (!c.drawn) {
      // A hidden battery must return before it touches the pen, or it would change the colour and
      // width the next drawing step inherits.
      EXPECT_EQ(canvas.Pen, SentinelPen);
    }
  }
}

TEST_F(Details, SecondaryTurretsGiveWayToAMainTurretButCasematesAreDrawnOverIt) {
  AddTurret('F', 2);
  ship->SecNo = 12;
  ship->SecTF = 2;  // three twin mounts a side
  EXPECT_EQ(PointsOf(Render(DrawSecondaryBattery)), SecondariesAtRest("HJGIK"));
  ship->SecNo = 6;
  ship->SecTF = 0;  // three casemates a side
  EXPECT_EQ(PointsOf(Render(DrawSecondaryBattery)), SecondariesAtRest("FHJGIK"));
}

TEST_F(Details, MountsFaceTheirOwnSidesTargetOnlyWhenTheirArcHoldsIt) {
  ship = NewShip(CA, 12000);
  ship->Calibre[2] = 6;
  ship->Course = 40;
  ship->SecNo = 10;
  ship->SecTF = 1;  // D, F, H, J, S and E, G, I, K, T
  auto portTarget = NewShip(CA, 12000);
  auto stbdTarget = NewShip(CA, 12000);
  TMapPoint at;
  // On course 40, true bearing 255 lies 215 degrees from the bow, and 190 below lies 150. The arcs
  // are tested with these relative bearings, while the mounts are drawn at the true ones.
  GetPointAtBearing(ship->Position(), 255, 5000, at);  // 215 degrees from the bow
  portTarget->Location->MoveTo(at);
  GetPointAtBearing(ship->Position(), 190, 5000, at);  // 150 degrees from the bow
  stbdTarget->Location->MoveTo(at);

  // Each side's mounts, facing their side's target where their arc holds it, else at rest.
  auto side = [&](const std::string& letters, const TFightingShip* target, std::string& facingTarget) {
    std::vector<std::vector<TMapPoint>> outlines;
    for (const char letter : letters) {
      int32_t facing = AddAngles(TurretRestAngle(letter, 1), ship->Course);
      // Without a target, or with one outside the arc, the mount keeps its rest angle. The letters
      // that do turn are collected, so the fixed lists in the cases also catch a change in the
      // arcs themselves.
      if (target != nullptr && TurretCanBear(letter, ship->GetBearingToShip(target), false)) {
        facing = ship->GetTrueBearingToShip(target);
        facingTarget += letter;
      }
      outlines.push_back(MountOutline(letter, 1, 2, facing));
    }
    return outlines;
  };
  struct Case {
    const char* label;
    TFightingShip* port;
    TFightingShip* stbd;
    const char* portFacing;  // worked from the arcs: 215 lies in F, H, J and S, not D
    const char* stbdFacing;  // 150 lies in K and T only
  } cases[] = {
      {"both sides", portTarget.get(), stbdTarget.get(), "FHJS", "KT"},
      {"port only", portTarget.get(), nullptr, "FHJS", ""},
      {"starboard only", nullptr, stbdTarget.get(), "", "KT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ship->SecTargetPort = c.port;
    ship->SecTargetStbd = c.stbd;
    std::string portFacing, stbdFacing;
    // The order of the letters matches five mounts a side, from 10 guns at 1 a mount.
    auto expected = side("DFHJS", c.port, portFacing);
    for (auto& outline : side("EGIKT", c.stbd, stbdFacing)) expected.push_back(outline);
    EXPECT_EQ(portFacing, c.portFacing);
    EXPECT_EQ(stbdFacing, c.stbdFacing);
    EXPECT_EQ(PointsOf(Render(DrawSecondaryBattery)), expected);
  }
}

// The number of mounts is worked out before the shape is looked up, so each mount warns
// separately: 20 guns at 5 a mount are two a side and four warnings. A negative count is taken as
// one gun for the division, yet the message shows the original -1.
TEST_F(Details, IllegalSecondaryGunCountDrawsNoMountAndWarnsPerMount) {
  ship->SecNo = 20;
  ship->SecTF = 5;  // two a side
  EXPECT_TRUE(Render(DrawSecondaryBattery).empty());
  EXPECT_EQ(messages.Texts(), std::vector<std::string>(4, "Warning! 5 guns not legal!"));
  messages.Clear();
  ship->SecNo = 2;
  ship->SecTF = -1;  // counts as one gun a mount: one a side
  EXPECT_TRUE(Render(DrawSecondaryBattery).empty());
  EXPECT_EQ(messages.Texts(), std::vector<std::string>(2, "Warning! -1 guns not legal!"));
}

// A negative position lies ahead of the ship's centre, a positive one astern, and 0 means no
// funnel, so four entries give three shapes. The flag selects the oval, which turns with the
// course; a round funnel's points keep fixed bearings.
TEST_F(Details, FunnelsAheadOrAsternRoundOnesUnturnedOvalsTurned) {
  ship->Course = 90;
  ship->Funnels[1] = {-40, false};
  ship->Funnels[2] = {25, true};
  ship->Funnels[3] = {0, true};  // no funnel
  ship->Funnels[4] = {-100, true};
  const auto calls = Render(DrawFunnels);
  ASSERT_EQ(calls.size(), 3u);

  TMapPoint ahead, astern, farAhead;
  GetPointAtBearing(ship->Position(), 90, 40, ahead);    // east on course 90
  GetPointAtBearing(ship->Position(), 270, 25, astern);  // west
  GetPointAtBearing(ship->Position(), 90, 100, farAhead);
  // Angles from the ship's heading. The oval is longest at 0 and 180, along the ship, and
  // narrowest at 90 and 270, where its radius equals the round funnel's 296.
  const int ovalAngles[12] = {0, 28, 60, 90, 120, 152, 180, 208, 240, 270, 300, 332};
  const int ovalRadii[12] = {414, 379, 337, 296, 337, 379, 414, 379, 337, 296, 337, 379};  // class 20
  auto round = [](const TMapPoint& c) {
    std::vector<TMapPoint> p;
    for (int j = 0; j < 12; ++j) p.push_back(DestinationPoint(c, BearingToMapAngle(static_cast<float>(30 * j)), 296));
    return p;
  };
  auto oval = [&](const TMapPoint& c) {
    std::vector<TMapPoint> p;
    for (int j = 0; j < 12; ++j)
      p.push_back(DestinationPoint(c, BearingToMapAngle(static_cast<float>((90 + ovalAngles[j]) % 360)), ovalRadii[j]));
    return p;
  };
  EXPECT_EQ(calls[0].Points, round(ahead));
  EXPECT_EQ(calls[1].Points, oval(astern));
  EXPECT_EQ(calls[2].Points, oval(farAhead));
}

// Scaling the whole class 20 radii by 12/20 would give 248.4, 227.4, 202.2 and 177.6, but 249,
// 228, 203 and 178 are expected. They cannot be got by rounding those class 20 values to the
// nearest unit.
TEST_F(Details, FunnelRadiiScaleWithTheLengthClass) {
  ship = NewShip(CL, 2000);  // length class 12
  ship->Funnels[1] = {10, false};
  ship->Funnels[2] = {-10, true};
  const auto calls = Render(DrawFunnels);
  ASSERT_EQ(calls.size(), 2u);
  TMapPoint c1, c2;
  GetPointAtBearing(ship->Position(), 180, 10, c1);
  GetPointAtBearing(ship->Position(), 0, 10, c2);
  // Point 4 of a round funnel lies at 4 x 30 = 120 degrees. The ship is on course 0, so 10 yards
  // astern is bearing 180.
  EXPECT_EQ(calls[0].Points[4], DestinationPoint(c1, BearingToMapAngle(120.0f), 178));
  const int radii[4] = {249, 228, 203, 178};
  const float angles[4] = {0.0f, 28.0f, 60.0f, 90.0f};
  for (int j = 0; j < 4; ++j)
    EXPECT_EQ(calls[1].Points[static_cast<std::size_t>(j)], DestinationPoint(c2, BearingToMapAngle(angles[j]), radii[j])) << j;
}

// An outline always has 21 points. Points 11 to 20 of the first are empty and repeat point 10. The
// second has an empty point 0 and is not drawn at all, though the other 20 are set.
TEST_F(Details, SuperstructureOutlinesEmptyPointsRepeatAndPointZeroDecides) {
  ship->Location->MoveTo(TMapPoint{540000, 270000, 0});
  auto& first = ship->Superstructure[0];
  for (int i = 0; i <= 10; ++i) first[static_cast<std::size_t>(i)] = {i * 97200000, 2000 + 50 * i};
  auto& skipped = ship->Superstructure[1];
  for (int i = 1; i <= 20; ++i) skipped[static_cast<std::size_t>(i)] = {1000, 3000};
  auto& line = ship->Superstructure[2];
  for (int i = 0; i <= 20; ++i) line[static_cast<std::size_t>(i)] = {-i * 10000000, 1500 + i};
  // A distance below zero counts as empty just like 0, so point 5 must repeat point 4 while point
  // 6 is drawn normally.
  line[5].Distance = -1;
  ship->IsLine[2] = true;
  ship->IsLine[3] = true;  // empty: nothing

  auto expectedPoint = [&](const TOutlinePoint& p, int32_t course) {
    // Stored angles are turned in thousandths of a degree, so the course is multiplied by 1000
    // before it is added.
    const int32_t milli = AddMilliAngles(MapAngleToMilliBearing(p.Angle), course * 1000);
    return DestinationPoint(ship->Position(), MilliBearingToMapAngle(milli), p.Distance);
  };
  for (const int32_t course : {0, 90, 271}) {
    ship->Course = course;
    const auto calls = Render(DrawSuperstructure);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Kind, TCanvasCallKind::Polygon);
    ASSERT_EQ(calls[0].Points.size(), 21u);
    for (int i = 0; i <= 20; ++i)
      EXPECT_EQ(calls[0].Points[static_cast<std::size_t>(i)], expectedPoint(first[static_cast<std::size_t>(i < 10 ? i : 10)], course)) << i;
    EXPECT_EQ(calls[1].Kind, TCanvasCallKind::Polyline);
    ASSERT_EQ(calls[1].Points.size(), 21u);
    EXPECT_EQ(calls[1].Points[5], calls[1].Points[4]);
    EXPECT_EQ(calls[1].Points[6], expectedPoint(line[6], course));
  }
}

// Uses plain coordinates instead of the angle helpers, so a wrong direction of turning shared by
// those helpers would show here. 100 yards are 4440.8 globe units, rounded to 4441, and a
// difference of 2 units is allowed for rounding.
TEST_F(Details, SuperstructureTurnsClockwiseWithTheCourse) {
  // A point stored dead ahead, 100 yards out, at the origin.
  ship->Superstructure[0][0] = {0, 4441};
  const int32_t d = 4441;
  struct Case {
    int32_t course;
    TMapPoint near;
  } cases[] = {{0, {0, d, 0}}, {90, {d, 0, 0}}, {180, {0, -d, 0}}, {270, {-d, 0, 0}}};
  for (const Case& c : cases) {
    ship->Course = c.course;
    const auto calls = Render(DrawSuperstructure);
    ASSERT_EQ(calls.size(), 1u);
    const TMapPoint p = calls[0].Points[0];
    EXPECT_NEAR(p.Longitude, c.near.Longitude, 2) << c.course;
    EXPECT_NEAR(p.Latitude, c.near.Latitude, 2) << c.course;
    EXPECT_EQ(calls[0].Points[20], p);  // the empty rest repeats point 0
  }
}

// The line joins only the first two points of the track; the third is ignored. With one point or
// none no line is drawn, but the aqua dotted pen is set all the same.
TEST_F(Details, TrackLineOnlyWithTwoTrackPointsAndNeverForALandTarget) {
  ship->Superstructure[0][0] = {0, 2000};
  EXPECT_EQ(Render(DrawSuperstructure).size(), 1u);
  EXPECT_EQ(canvas.Pen, (TCanvasPen{clAqua, psDot, 1}));

  TPointChain& track = ship->Wake->Chains(1);
  track.Add(TMapPoint{1000, 2000, 0});
  EXPECT_EQ(Render(DrawSuperstructure).size(), 1u);
  track.Add(TMapPoint{5000, -3000, 0});
  track.Add(TMapPoint{9000, -3000, 0});
  auto calls = Render(DrawSuperstructure);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].Kind, TCanvasCallKind::Line);
  EXPECT_EQ(calls[1].Steps, 2);
  EXPECT_EQ(calls[1].Points, SteppedLinePoints(TMapPoint{1000, 2000, 0}, TMapPoint{5000, -3000, 0}, 2));
  EXPECT_EQ(calls[1].Pen, (TCanvasPen{clAqua, psDot, 1}));

  ship->ShipType = LT;
  calls = Render(DrawSuperstructure);
  EXPECT_EQ(calls.size(), 1u);
  // For a land target the pen stays as the outlines left it, although the track still holds three
  // points.
  EXPECT_EQ(canvas.Pen, (TCanvasPen{clBlack, psSolid, 1}));
}

}  // namespace
