/*
 * Exercises TFightingShip together with its turrets and torpedo mounts: the objects a ship puts on
 * a globe layer, its course, flotation and calibre setters, and the questions asked of its mounts.
 * Ships are built on a TGlobeObjectSource that holds pointers to objects the ship owns, so
 * construction fills the layer and destruction empties it. A ScopedMessageRecorder collects
 * warnings wherever a test must prove that one was, or was not, given.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/FightShip.h"
#include "globe/Angles.h"
#include "globe/MapObjects.h"
#include "platform/Messages.h"

namespace {

TEST(FightingShipModel, ConstructionPutsItsObjectsOnTheLayerInOrder) {
  TGlobeObjectSource source;
  {
    TFightingShip ship(source);
    // ASSERT stops the test here on a wrong count, since the indexing below needs all four
    // entries.
    ASSERT_EQ(source.Count(), 4);
    EXPECT_EQ(source[0], ship.Smoke.get());
    EXPECT_EQ(source[1], ship.NewWake.get());
    EXPECT_EQ(source[2], ship.Wake.get());
    EXPECT_EQ(source[3], ship.Location.get());
    EXPECT_FALSE(ship.Smoke->IsHidden());
    EXPECT_TRUE(ship.Wake->IsHidden());
    EXPECT_TRUE(ship.NewWake->IsHidden());
    EXPECT_EQ(ship.Location->Centroid(), (TMapPoint{0, 0, 0}));
    EXPECT_EQ(ship.Location->Ship, nullptr);
    EXPECT_EQ(ship.SpeedFactor, 100);
    EXPECT_EQ(ship.TorpedoType.Name, "");
    EXPECT_EQ(ship.TorpedoType.Speed1, 37);
    EXPECT_EQ(ship.TorpedoType.Speed2, 27);
    EXPECT_EQ(ship.TorpedoType.Range1, 4300);
    EXPECT_EQ(ship.TorpedoType.Range2, 10100);
    EXPECT_EQ(ship.TorpedoType.Column3, 1000);
    EXPECT_EQ(ship.Course, 0);
    EXPECT_EQ(ship.OrderedCourse, 0);
    EXPECT_EQ(ship.Flotation, 0);
    EXPECT_EQ(ship.Division, nullptr);
    EXPECT_EQ(ship.MainTarget, nullptr);
    EXPECT_TRUE(ship.SightedShips.empty());
    EXPECT_EQ(ship.LogEntries.Count(), 0);
    EXPECT_EQ(ship.SightingLevel, 0);
    EXPECT_EQ(ship.FireRing[20], (TMapPoint{0, 0, 0}));
    EXPECT_TRUE(ship.Turrets.empty());

    // The second ship adds its own four objects. Both ships die at the closing brace, so the count
    // must fall from 8 to 0.
    TFightingShip second(source);
    EXPECT_EQ(source.Count(), 8);
  }
  // Freed ships leave the layer.
  EXPECT_EQ(source.Count(), 0);
}

TEST(FightingShipModel, ShipOutlivesItsLayer) {
  auto source = std::make_unique<TGlobeObjectSource>();
  TFightingShip ship(*source);
  // Destroying the layer first must clear the back pointer in the ship's objects; the ship's own
  // destructor runs later, with no layer left to leave.
  source.reset();
  EXPECT_EQ(ship.Location->Source(), nullptr);
}

TEST(FightingShipModel, SetCourse) {
  TGlobeObjectSource source;
  TFightingShip ship(source);
  ship.SetCourse(0);
  EXPECT_EQ(ship.Course, 0);
  EXPECT_EQ(ship.CourseAngle, BearingToMapAngle(0));
  EXPECT_EQ(ship.CourseAngle, 1944000000);
  EXPECT_EQ(ship.CourseMilli, 0);
  ship.SetCourse(90);
  // Map angles run against the bearing at 5400000 units a degree: bearing 0 gives 360 x 5400000,
  // and bearing 90 gives 270 x 5400000 = 1458000000.
  EXPECT_EQ(ship.CourseAngle, 1458000000);
  EXPECT_EQ(ship.CourseMilli, 90000);
  // Not reduced to 0..359.
  ship.SetCourse(400);
  EXPECT_EQ(ship.Course, 400);
  EXPECT_EQ(ship.CourseMilli, 400000);
  EXPECT_EQ(ship.CourseAngle, BearingToMapAngle(400));

  TFightingShip land(source);
  land.ShipType = TShipType::LT;
  // Three distinct marker values show that SetCourse leaves every course field of an LT untouched.
  land.Course = 5;
  land.CourseAngle = 6;
  land.CourseMilli = 7;
  land.SetCourse(0);
  EXPECT_EQ(land.Course, 5);
  EXPECT_EQ(land.CourseAngle, 6);
  EXPECT_EQ(land.CourseMilli, 7);
}

TEST(FightingShipModel, Flotation) {
  // Values sit on both sides of band edges, where the formula changes. From 50001 up the factor is
  // 0.725 (60000 gives 43500), but 50000 gives 36177, not the 36250 that factor would yield.
  const struct {
    int32_t displacement;
    int32_t flotation;
  } cases[] = {
      {0, 0},          {1000, 1220},    {1499, 1829},    {1500, 1836},         {9999, 9210},
      {10000, 9211},   {20000, 16603},  {50000, 36177},  {50001, 36251},       {60000, 43500},
      {10000000, 7250000},
  };
  TGlobeObjectSource source;
  for (const auto& c : cases) {
    TFightingShip ship(source);
    ship.Displacement = c.displacement;
    ship.InitFlotation();
    EXPECT_EQ(ship.Flotation, c.flotation) << c.displacement;
  }
  // Outside every band the flotation stays as it was.
  for (int32_t d : {-1, -50000, 10000001, INT32_MAX, INT32_MIN}) {
    TFightingShip ship(source);
    ship.Flotation = 77;
    ship.Displacement = d;
    ship.InitFlotation();
    EXPECT_EQ(ship.Flotation, 77) << d;
  }
}

TEST(FightingShipModel, SetCalibreWarnsAndClamps) {
  TGlobeObjectSource source;
  TFightingShip ship(source);
  ship.ShipClassName = "Alpha";
  ScopedMessageRecorder messages;
  // The arguments are calibre, then battery. Values are held to 2..18, and both ends are legal, so
  // 18 and 2 further down add no warning.
  ship.SetCalibre(20, 2);
  EXPECT_EQ(ship.Calibre[2], 18);
  ship.SetCalibre(12, 1);
  EXPECT_EQ(ship.Calibre[1], 12);
  ship.SetCalibre(INT32_MIN, 3);
  EXPECT_EQ(ship.Calibre[3], 2);
  ship.SetCalibre(18, 3);
  ship.SetCalibre(2, 3);
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Warning! Illegal calibre value for ship class: Alpha 20 2",
                                                        "Warning! Illegal calibre value for ship class: Alpha -2147483648 3"}));
  messages.Clear();
  // An LT is clamped in the same way, 1 to 2, but silently.
  ship.ShipType = TShipType::LT;
  ship.SetCalibre(1, 1);
  EXPECT_EQ(ship.Calibre[1], 2);
  EXPECT_TRUE(messages.Log.empty());
  // A battery without a slot stores nothing.
  const auto before = ship.Calibre;
  ship.SetCalibre(5, 4);
  ship.SetCalibre(5, -1);
  EXPECT_EQ(ship.Calibre, before);
}

TEST(FightingShipModel, SubmergedTorpedoPositions) {
  // Covers printable ASCII. Stopping below 127 keeps the counter within a signed char.
  for (char c = ' '; c < 127; ++c) {
    TFightingTorpedoMount mount;
    mount.Pos = c;
    const bool expected = c == 'A' || c == 'F' || c == 'G' || c == 'L' || c == 'M' || c == 'Y';
    EXPECT_EQ(mount.IsSubmerged(), expected) << c;
  }
}

TEST(FightingShipModel, TurretQuestions) {
  ScopedMessageRecorder messages;
  TFightingTurret t;
  t.Pos = 'H';
  // Zero guns counts as one gun in GetGuns, yet the rest angle still follows the stored zero: 350
  // here against 0 with four guns.
  t.Guns = 0;
  EXPECT_EQ(t.GetGuns(), 1);
  EXPECT_EQ(t.GetRestAngle(), 350);
  t.Guns = 4;
  EXPECT_EQ(t.GetGuns(), 4);
  EXPECT_EQ(t.GetRestAngle(), 0);
  EXPECT_TRUE(t.CanBear(300, false));
  // H has no cross-deck arc, so allowing cross-deck fire does not help it at 90.
  EXPECT_FALSE(t.CanBear(90, true));
  EXPECT_TRUE(t.IsOperational());
  t.Disabled = 3;
  EXPECT_FALSE(t.IsOperational());
  t.Disabled = 0;
  t.Destroyed = true;
  EXPECT_FALSE(t.IsOperational());
  EXPECT_TRUE(messages.Log.empty());
}

}  // namespace
