// The map's memos give what a fresh working-out gives after any one of their inputs changes
// alone: the projected window points, the destinations, the measures of a title and the size the
// view and the widget paint at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <thread>
#include <vector>

#include "globe/Geodesy.h"
#include "globe/Globe.h"
#include "globe/Projection.h"
#include "globe/qt/GlobeWidget.h"
#include "globe/qt/QtCanvas.h"

namespace {
// The window point of a map point worked out without the projection's memo, by the projection's
// own formula for the present view.
bool Unkept(const TGlobeProjection& p, const TMapPoint& point, TWindowPoint& at) {
  const long double lat = point.Latitude * RadiansPerGlobeUnit;
  const long double dlon = point.Longitude * RadiansPerGlobeUnit - p.CenterLongitudeRadians();
  return p.Project(sinl(lat), cosl(lat), sinl(dlon), cosl(dlon), at) >= 0.0L;
}

// More points than the memo has room for, sharing their longitude or their latitude, so that
// points kept earlier differ from the one asked for in one part only.
std::vector<TMapPoint> SharedParts(const TMapPoint& centre) {
  std::vector<TMapPoint> points;
  for (int k = -3000; k < 3000; ++k) points.push_back({centre.Longitude, centre.Latitude + k * 997, 0});
  for (int k = -3000; k < 3000; ++k) points.push_back({centre.Longitude + k * 1009, centre.Latitude, 0});
  return points;
}

void ExpectUnkeptPoints(const TGlobeProjection& p, const std::vector<TMapPoint>& points) {
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t n = 0; n < points.size(); ++n) {
      const TMapPoint& point = points[pass == 0 ? n : points.size() - 1 - n];
      TWindowPoint kept, fresh;
      const bool keptNear = p.MapToWindow(point, kept), freshNear = Unkept(p, point, fresh);
      ASSERT_EQ(keptNear, freshNear);
      ASSERT_TRUE(kept.X == fresh.X && kept.Y == fresh.Y)
          << point.Longitude << ", " << point.Latitude << " in pass " << pass;
    }
}

// The view's centre point shows in the middle of the window, and a point due north straight
// above it.
void ExpectCentredOn(const TGlobeProjection& p, int32_t longitude, int32_t latitude) {
  TWindowPoint at;
  ASSERT_TRUE(p.MapToWindow({longitude, latitude, 0}, at));
  EXPECT_NEAR(static_cast<double>(at.X), p.Width() / 2.0, 1e-6);
  EXPECT_NEAR(static_cast<double>(at.Y), p.Height() / 2.0, 1e-6);
  ASSERT_TRUE(p.MapToWindow({longitude, latitude + 27000000, 0}, at));  // 5 degrees
  EXPECT_NEAR(static_cast<double>(at.X), p.Width() / 2.0, 1e-6);
  EXPECT_LT(static_cast<double>(at.Y), p.Height() / 2.0 - 1.0);
}
}  // namespace

TEST(MemoKeys, WindowPointsFollowEachPartOfTheViewAndOfThePoint) {
  TGlobeProjection p;
  p.SetWindowSize(400, 300);
  p.SetAltitude(33);
  int32_t longitude = 5400000, latitude = -2700000;
  p.SetCenter(longitude, latitude);
  const struct {
    const char* change;
    int32_t longitude, latitude, altitude;
    int width, height;
  } views[] = {
      {"start", 5400000, -2700000, 33, 400, 300},      {"longitude", 5454000, -2700000, 33, 400, 300},
      {"latitude", 5454000, -2754000, 33, 400, 300},    {"altitude", 5454000, -2754000, 40, 400, 300},
      {"width", 5454000, -2754000, 40, 333, 300},       {"height", 5454000, -2754000, 40, 333, 517},
      {"height again", 5454000, -2754000, 40, 333, 290}, {"fit", 5454000, -2754000, 0, 333, 290},
      {"fit, height", 5454000, -2754000, 0, 333, 200},
  };
  for (const auto& v : views) {
    SCOPED_TRACE(v.change);
    if (v.longitude != longitude || v.latitude != latitude) p.SetCenter(v.longitude, v.latitude);
    longitude = v.longitude;
    latitude = v.latitude;
    if (v.altitude != p.Altitude() && !(v.altitude == 0 && p.Altitude() == 0)) p.SetAltitude(v.altitude);
    p.SetWindowSize(v.width, v.height);
    EXPECT_EQ(p.Width(), v.width);
    EXPECT_EQ(p.Height(), v.height);
    // Fitted, the globe's disc touches the shorter side.
    if (v.altitude == 0) {
      EXPECT_NEAR(static_cast<double>(p.DiscRadius()), std::min(v.width, v.height) / 2.0, 1e-9);
    }
    ExpectCentredOn(p, v.longitude, v.latitude);
    ExpectUnkeptPoints(p, SharedParts({v.longitude, v.latitude, 0}));
  }
}

// Each destination, worked out on a thread of its own (whose memo is empty), is what the memo of
// this thread gives after destinations that differ from it in one input only.
TEST(MemoKeys, DestinationsFollowEachInputAlone) {
  struct Ask {
    TMapPoint from;
    int32_t angle, distance;
  };
  const Ask base{{123456789, -23456789, 0}, 100000000, 444079};
  std::vector<Ask> asks = {base};
  for (int k = 1; k <= 40; ++k) {
    asks.push_back({{base.from.Longitude + k, base.from.Latitude, 0}, base.angle, base.distance});
    asks.push_back({{base.from.Longitude, base.from.Latitude + k, 0}, base.angle, base.distance});
    asks.push_back({base.from, base.angle + k, base.distance});
    asks.push_back({base.from, base.angle, base.distance + k * 1000});
    asks.push_back(base);
  }
  std::vector<TMapPoint> fresh(asks.size());
  for (std::size_t i = 0; i < asks.size(); ++i)
    std::thread([&, i] { fresh[i] = DestinationPoint(asks[i].from, asks[i].angle, asks[i].distance); }).join();
  for (std::size_t i = 0; i < asks.size(); ++i)
    EXPECT_EQ(DestinationPoint(asks[i].from, asks[i].angle, asks[i].distance), fresh[i]) << i;
  // One start towards many angles and distances, as a shape takes its corners.
  TDestinationsFrom corners(base.from);
  for (std::size_t i = 0; i < asks.size(); ++i)
    if (asks[i].from == base.from) {
      EXPECT_EQ(corners.At(asks[i].angle, asks[i].distance), fresh[i]) << i;
    }
}

namespace {
const QRgb White = qRgb(255, 255, 255);

// The pixels a title centred on a window pixel covers, as the smallest rectangle around them.
QRect TitleInk(const std::string& text, const std::string& family, int pixels, QSize window = {600, 200},
               QPoint anchor = {300, 100}) {
  QImage image(window, QImage::Format_RGB32);
  image.fill(White);
  TGlobeProjection projection;
  projection.SetWindowSize(window.width(), window.height());
  projection.SetAltitude(33);
  TMapPoint at;
  EXPECT_TRUE(projection.WindowToMap(anchor.x(), anchor.y(), at));
  {
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    canvas.BeginRender(projection);
    TCanvasFont font;
    font.Name = family;
    font.PixelSize = pixels;
    canvas.RenderText(at, text, font, taCenter, 0);
  }
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != White) ink |= QRect(x, y, 1, 1);
  return ink;
}
}  // namespace

// A title is centred on its anchor by its own measures: after the same text in another size or
// family, or another text in the same font.
TEST(MemoKeys, TitlesAreMeasuredByTextFamilyAndSize) {
  ASSERT_GT(QFontMetricsF(QFont("DejaVu Sans Mono")).horizontalAdvance("iiiiiiii"),
            1.5 * QFontMetricsF(QFont("DejaVu Sans")).horizontalAdvance("iiiiiiii"));
  const struct {
    const char* text;
    const char* family;
    int pixels;
  } titles[] = {
      {"iiiiiiii", "DejaVu Sans", 12}, {"iiiiiiii", "DejaVu Sans", 40}, {"iiiiiiii", "DejaVu Sans Mono", 40},
      {"iiiiiiii", "DejaVu Sans", 40}, {"iiiiiiii", "DejaVu Sans", 12}, {"iiiiiiiiWWWW", "DejaVu Sans", 12},
      {"iiii", "DejaVu Sans", 12},
  };
  for (const auto& t : titles) {
    const QRect ink = TitleInk(t.text, t.family, t.pixels);
    ASSERT_FALSE(ink.isEmpty()) << t.text;
    EXPECT_NEAR((ink.left() + ink.right()) / 2.0, 300.0, 3.0) << t.text << " in " << t.family << " at " << t.pixels;
  }
  // Near the bottom of a window taller than wide, and near the right of one wider than tall.
  const QRect low = TitleInk("iiii", "DejaVu Sans", 20, {200, 600}, {100, 580});
  EXPECT_NEAR((low.top() + low.bottom()) / 2.0, 580.5, 4.0);
  const QRect right = TitleInk("iiii", "DejaVu Sans", 20, {600, 200}, {580, 100});
  EXPECT_NEAR((right.left() + right.right()) / 2.0, 580.5, 4.0);
}

// The widget paints at its own size and takes mouse positions at it, a resize of either side
// alone included, before and after a paint.
TEST(MemoKeys, TheWidgetFollowsAResizeOfEitherSide) {
  GlobeWidget widget;
  widget.Globe().CenterOn(0, 0);
  widget.Globe().Projection().SetAltitude(33);
  TMapPoint under{1, 1, 0};
  widget.Globe().OnMouseMove = [&](TGlobe4& globe, TShiftState, int x, int y) {
    globe.Projection().WindowToMap(x, y, under);
  };
  const QSize sizes[] = {{300, 200}, {300, 400}, {301, 400}, {301, 399}, {500, 399}};
  for (const QSize& size : sizes) {
    for (const bool paintFirst : {false, true}) {
      widget.resize(size);
      SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height() << (paintFirst ? " painted" : ""));
      if (paintFirst) {
        EXPECT_EQ(widget.RenderImage().size(), size);
      }
      // The middle of the window is the centre of the view.
      const QPointF middle(size.width() / 2, size.height() / 2);
      QMouseEvent move(QEvent::MouseMove, middle, middle, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(&widget, &move);
      EXPECT_LT(std::abs(under.Longitude), 40);
      EXPECT_LT(std::abs(under.Latitude), 40);
    }
  }
  EXPECT_EQ(widget.RenderImage().size(), QSize(500, 399));
}
