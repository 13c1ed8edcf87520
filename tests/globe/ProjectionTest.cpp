/*
 * Checks how TGlobeProjection converts between map points in globe units and window positions in
 * pixels. One projection object is altered step by step within a test, since each answer must fit
 * the present centre, altitude and window size, whatever was asked before. Positions after a
 * change of view are compared with ExpectedWindowPoint, a separate working-out that calls nothing
 * of the projection. The last test goes through TGlobe4 and counts redraw requests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "globe/Geodesy.h"
#include "globe/Globe.h"
#include "globe/Projection.h"

namespace {

// The designer's map: 217 x 529 pixels at altitude 33, centred on (0, 0).
TGlobeProjection DesignerView() {
  TGlobeProjection p;
  p.SetWindowSize(217, 529);
  p.SetCenter(0, 0);
  p.SetAltitude(33);
  return p;
}

TEST(Projection, AltitudeSetsTheScale) {
  TGlobeProjection p = DesignerView();
  EXPECT_EQ(p.Altitude(), 33);
  EXPECT_NEAR(static_cast<double>(p.Scale()), 0.0254272615508267, 1e-15);
  EXPECT_NEAR(static_cast<double>(p.LengthToPixels(1, TGlobeUnitTypes::Yard)), 1.1291711558810, 1e-12);
  EXPECT_EQ(p.LengthToPixels(3, TGlobeUnitTypes::Pixel), 3.0L);
  // 2147483647 is the largest int32_t, so the altitude must come back exact over the whole
  // positive range.
  for (int32_t a : {1, 4, 40, 1000000, 2147483647}) {
    p.SetAltitude(a);
    EXPECT_EQ(p.Altitude(), a);
  }
  p.SetAltitude(40);
  p.SetAltitude(-5);  // means nothing
  EXPECT_EQ(p.Altitude(), 40);
  EXPECT_NEAR(static_cast<double>(p.Scale()), 0.0209774907794320, 1e-15);
}

// Altitude 0 stays in force as a mode: the radius is half the shorter side, 217 / 2 = 108.5, and a
// resize alone makes it 100 / 2 = 50.
TEST(Projection, AltitudeZeroFitsTheGlobeAndFollowsTheWindow) {
  TGlobeProjection p;
  p.SetWindowSize(217, 529);
  p.SetAltitude(0);
  EXPECT_NEAR(static_cast<double>(p.DiscRadius()), 108.5, 1e-9);
  p.SetWindowSize(400, 100);
  EXPECT_NEAR(static_cast<double>(p.DiscRadius()), 50.0, 1e-9);
  p.SetAltitude(33);
  p.SetWindowSize(800, 800);  // a set altitude keeps its scale
  EXPECT_EQ(p.Altitude(), 33);
}

// Where a map point shows, by the orthographic view worked out here in doubles: the centre point
// in the window's middle, R = 309,397,230, scale 1 / (tan 50 degrees x altitude).
TWindowPoint ExpectedWindowPoint(const TMapPoint& p, double lon0, double lat0, int altitude, int w, int h) {
  // Half a turn is 972,000,000 units, so a degree is 5,400,000. The point comes in units but lon0
  // and lat0 in degrees. Nothing here tells the far side from the near one, so pass only points in
  // sight.
  const double perUnit = M_PI / 972000000.0, perDegree = M_PI / 180.0;
  const double scale = 1.0 / (std::tan(50.0 * perDegree) * altitude);
  const double lat = p.Latitude * perUnit, dlon = p.Longitude * perUnit - lon0 * perDegree;
  const double x = 309397230.0 * std::cos(lat) * std::sin(dlon);
  const double y = 309397230.0 * (std::cos(lat0 * perDegree) * std::sin(lat) -
                                  std::sin(lat0 * perDegree) * std::cos(lat) * std::cos(dlon));
  // Window rows grow downwards while y grows northwards, hence the minus.
  return TWindowPoint{w / 2.0 + x * scale, h / 2.0 - y * scale};
}

TEST(Projection, MapToWindowFollowsEveryChangeOfTheView) {
  TGlobeProjection p = DesignerView();
  const TMapPoint north{0, 44408, 0}, east{44408, 0, 0};  // 1,000 yards from the centre
  auto expect = [&](double lon0, double lat0, int altitude, int w, int h) {
    // North is asked again after east, so a repeated point must also fit the present view.
    for (const TMapPoint& point : {north, east, north}) {
      TWindowPoint at;
      EXPECT_TRUE(p.MapToWindow(point, at));
      const TWindowPoint want = ExpectedWindowPoint(point, lon0, lat0, altitude, w, h);
      EXPECT_NEAR(static_cast<double>(at.X), static_cast<double>(want.X), 1e-6) << altitude << " " << w;
      EXPECT_NEAR(static_cast<double>(at.Y), static_cast<double>(want.Y), 1e-6) << altitude << " " << w;
    }
  };
  // The north point lies about 1129 pixels up, near y = -865: true means the near side of the
  // globe, not inside the window.
  expect(0, 0, 33, 217, 529);
  p.SetWindowSize(633, 129);
  expect(0, 0, 33, 633, 129);
  p.SetAltitude(40);
  expect(0, 0, 40, 633, 129);
  p.SetCenter(27000, -13500);  // 0.005 degrees east, 0.0025 south
  expect(0.005, -0.0025, 40, 633, 129);
}

TEST(Projection, WindowPointToMapPoint) {
  const TGlobeProjection p = DesignerView();
  // A pixel stands for its middle, and one pixel is 1 / 0.025427 = 39.33 units: column 0 is 108
  // pixels left of the centre, 108 x 39.33 = 4247.
  const struct { int x, y; TMapPoint point; } table[] = {
      {108, 264, {0, 0}},  // the middle pixel is the centre point
      {107, 264, {-39, 0}},
      {0, 0, {-4247, 10383}},
      {216, 528, {4247, -10383}},
      {150, 100, {1652, 6450}},
  };
  for (const auto& row : table) {
    TMapPoint m{1, 1, 1};
    ASSERT_TRUE(p.WindowToMap(row.x, row.y, m));
    EXPECT_EQ(m, row.point) << row.x << "," << row.y;
  }
  TGlobeProjection moved = DesignerView();
  // This is 100 degrees west, 50 north, where meridians draw together: 98 pixels left is 3854
  // units, divided by cos 50 degrees gives 5996 of longitude.
  moved.SetCenter(-540000000, 270000000);
  TMapPoint m;
  ASSERT_TRUE(moved.WindowToMap(10, 20, m));
  EXPECT_EQ(m, (TMapPoint{-540005996, 270009596, 0}));
}

TEST(Projection, OffTheDiscGivesFalseAndTheOffGlobePoint) {
  TGlobeProjection p;
  p.SetWindowSize(217, 529);
  p.SetAltitude(0);
  TMapPoint m{1, 2, 3};
  EXPECT_FALSE(p.WindowToMap(0, 0, m));
  // A miss overwrites the point passed in.
  EXPECT_EQ(m, OffGlobePoint);
  EXPECT_FALSE(p.WindowToMap(108, 0, m));
  EXPECT_TRUE(p.WindowToMap(108, 264, m));
  EXPECT_TRUE(p.WindowToMap(0, 264, m));  // 108 pixels out: still on the 108.5-pixel disc
}

TEST(Projection, WindowAndMapRoundTrips) {
  for (const TMapPoint center : {TMapPoint{0, 0}, TMapPoint{-540000000, 270000000}}) {
    TGlobeProjection p = DesignerView();
    p.SetCenter(center.Longitude, center.Latitude);
    for (int x = 0; x < 217; x += 27)
      for (int y = 0; y < 529; y += 41) {
        TMapPoint m;
        ASSERT_TRUE(p.WindowToMap(x, y, m));
        TWindowPoint w;
        ASSERT_TRUE(p.MapToWindow(m, w));
        // Back onto the middle of the clicked pixel, within the rounding to whole globe units.
        EXPECT_NEAR(static_cast<double>(w.X), x + 0.5, 0.03);
        // Half a unit of rounding is about 0.013 pixels here, inside the 0.03 allowed.
        EXPECT_NEAR(static_cast<double>(w.Y), y + 0.5, 0.03);
        TMapPoint again;
        // Takes the fractional position as it is, without moving it to a pixel's middle.
        ASSERT_TRUE(p.WindowPointToMap(w, again));
        EXPECT_LE(std::abs(again.Longitude - m.Longitude), 1);
        EXPECT_LE(std::abs(again.Latitude - m.Latitude), 1);
      }
  }
}

TEST(Projection, FarHemisphereAndCentre) {
  TGlobeProjection p = DesignerView();
  TWindowPoint w;
  // 90 degrees from the centre still counts as in sight.
  EXPECT_TRUE(p.MapToWindow({486000000, 0}, w));  // on the rim
  EXPECT_FALSE(p.MapToWindow({972000000, 0}, w));
  p.SetCenter(1000000000, 27000000);  // wrapped to -944,000,000
  EXPECT_NEAR(static_cast<double>(p.CenterLongitude()), -944000000.0 / 5400000.0, 1e-12);
  EXPECT_EQ(p.CenterLatitude(), 5.0L);
}

TEST(Projection, CentreAndAltitudeOfTheMapControlRedraw) {
  TGlobe4 globe;
  int redraws = 0;
  globe.OnRedrawRequest = [&] { ++redraws; };
  globe.CenterOn(0, 0);
  globe.Projection().SetAltitude(33);
  globe.CenterOn(0, 0);
  // The second CenterOn repeats the present centre and still asks for a redraw.
  EXPECT_EQ(redraws, 3);
  EXPECT_EQ(globe.Projection().Altitude(), 33);
}

}  // namespace
