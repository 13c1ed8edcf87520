#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>
#include <memory>
#include <vector>

#include "globe/Geodesy.h"
#include "globe/Globe.h"
#include "globe/qt/GlobeWidget.h"
#include "globe/qt/QtCanvas.h"
#include "platform/Exceptions.h"
#include "platform/Messages.h"

namespace {

const QRgb Aqua = qRgb(0, 255, 255);
const QRgb Silver = qRgb(192, 192, 192);
const QRgb Black = qRgb(0, 0, 0);

// The designer's map: 217 x 529 pixels, centred on (0, 0), altitude 33.
struct DesignerMap {
  GlobeWidget widget;
  DesignerMap(int w = 217, int h = 529, int altitude = 33) {
    widget.resize(w, h);
    widget.Globe().CenterOn(0, 0);
    widget.Globe().Projection().SetAltitude(altitude);
  }
  TGlobe4& Globe() { return widget.Globe(); }
};

// Where a map point should show, worked out here from the orthographic view itself (centre of the
// window = the map's centre (0, 0); scale 1 / (tan 50 degrees x altitude) pixels per globe unit)
// rather than through the map control's own code.
QPoint ExpectedPixel(const TMapPoint& p, int w, int h, int altitude) {
  const double radiansPerUnit = M_PI / 972000000.0;
  const double scale = 1.0 / (std::tan(50.0 * M_PI / 180.0) * altitude);
  const double lat = p.Latitude * radiansPerUnit, lon = p.Longitude * radiansPerUnit;
  const double x = w / 2.0 + 309397230.0 * std::cos(lat) * std::sin(lon) * scale;
  const double y = h / 2.0 - 309397230.0 * std::sin(lat) * scale;
  return QPoint(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

TGeoDataObject& AddShape(TGlobeLayer& layer, std::vector<std::unique_ptr<TGeoDataObject>>& keep,
                         const std::vector<TMapPoint>& points, int32_t presenterID) {
  auto object = std::make_unique<TGeoDataObject>(layer.Objects());
  for (const TMapPoint& p : points) object->Chains(0).Add(p);
  object->PresenterID = presenterID;
  keep.push_back(std::move(object));
  return *keep.back();
}

TMapPoint At(int bearing, int yards) {
  TMapPoint p;
  GetPointAtBearing(TMapPoint{}, bearing, yards, p);
  return p;
}

TEST(GlobeWidget, KnownMapPointsLandOnTheirPixelsAtAltitude33) {
  DesignerMap map;
  TGlobeLayer& layer = GetLayer("ShipLayer", map.Globe());
  auto pen = std::make_unique<TPolyPresenter>();
  pen->PolyPen.PenColor = clRed;
  const int32_t id = layer.Presenters().Add(std::move(pen));
  std::vector<std::unique_ptr<TGeoDataObject>> keep;
  // A short line starting at each point and running 20 pixels to the east.
  const std::vector<TMapPoint> targets = {{0, 0, 0}, {2000, 3000, 0}, {-1500, -7000, 0}, {3100, 9100, 0}};
  for (const TMapPoint& p : targets) AddShape(layer, keep, {p, TMapPoint{p.Longitude + 800, p.Latitude, 0}}, id);
  const QImage image = map.widget.RenderImage();
  ASSERT_EQ(image.size(), QSize(217, 529));
  for (const TMapPoint& p : targets) {
    const QPoint pixel = ExpectedPixel(p, 217, 529, 33);
    SCOPED_TRACE(testing::Message() << p.Longitude << "," << p.Latitude << " -> " << pixel.x() << "," << pixel.y());
    EXPECT_EQ(image.pixel(pixel), qRgb(255, 0, 0));
    EXPECT_NE(image.pixel(pixel.x() - 1, pixel.y()), qRgb(255, 0, 0));  // the line starts there
    EXPECT_NE(image.pixel(pixel.x(), pixel.y() - 1), qRgb(255, 0, 0));
  }
  EXPECT_EQ(ExpectedPixel(targets[0], 217, 529, 33), QPoint(108, 264));
  EXPECT_EQ(ExpectedPixel(targets[1], 217, 529, 33), QPoint(159, 188));
}

TEST(GlobeWidget, SurfaceAndGraticuleAroundTheFilledHull) {
  DesignerMap map;
  TGlobeLayer& layer = GetLayer("ShipLayer", map.Globe());
  auto hull = std::make_unique<TPolygonPresenter>();
  hull->PolyBrush.BrushColor = 0x0000FF;  // red in the low byte
  const int32_t id = layer.Presenters().Add(std::move(hull));
  std::vector<std::unique_ptr<TGeoDataObject>> keep;
  // A diamond hull: bow 230 yards north, beam 42 yards, stern 230 yards south.
  AddShape(layer, keep, {At(0, 230), At(90, 42), At(180, 230), At(270, 42)}, id);
  const QImage image = map.widget.RenderImage();
  auto pixel = [&](int bearing, int yards) { return image.pixel(ExpectedPixel(At(bearing, yards), 217, 529, 33)); };
  EXPECT_EQ(pixel(0, 100), qRgb(255, 0, 0));    // inside: the brush, over the graticule
  EXPECT_EQ(pixel(180, 100), qRgb(255, 0, 0));
  EXPECT_EQ(pixel(0, 230), Black);              // the bow corner: the outline
  EXPECT_EQ(pixel(90, 42), Black);
  EXPECT_EQ(pixel(90, 80), Silver);             // the equator beside the hull
  EXPECT_EQ(pixel(45, 120), Aqua);              // open water
  EXPECT_EQ(image.pixel(5, 5), Aqua);
  EXPECT_EQ(image.pixel(216, 528), Aqua);       // the disc covers the whole window

  // Zoomed right out the whole disc shows, on the background outside it.
  map.Globe().Projection().SetAltitude(0);
  const QImage whole = map.widget.RenderImage();
  EXPECT_EQ(whole.pixel(2, 2), qRgb(255, 255, 255));
  EXPECT_EQ(whole.pixel(60, 230), Aqua);
  EXPECT_EQ(whole.pixel(108, 200), Silver);  // the meridian 0
}

TEST(QtCanvas, PixelFloorIsTheFloor) {
  const long double below5 = nextafterl(5.0L, 0.0L), belowMinus4 = nextafterl(-4.0L, -5.0L);
  const struct { long double value; int pixel; } table[] = {
      {0.0L, 0},       {-0.0L, 0},      {4.0L, 4},       {4.5L, 4},         {below5, 4},  // rounds to 5.0 as a double
      {-0.5L, -1},     {-4.0L, -4},     {belowMinus4, -5}, {nextafterl(-4.0L, 0.0L), -4},
      {108.5L, 108},   {-17.25L, -18},  {1e9L + 0.75L, 1000000000},
  };
  for (const auto& row : table) EXPECT_EQ(PixelFloor(row.value), row.pixel) << static_cast<double>(row.value);
}

// The Qt canvas as it was before it named its drawing area: every graticule line reaches it whole.
class WholeLinesCanvas : public TQtCanvas {
 public:
  using TQtCanvas::TQtCanvas;
  bool DrawingArea(TWindowRect&) const override { return false; }
};

bool HasColour(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == colour) return true;
  return false;
}

template <class Canvas>
QImage RenderGlobe(TGlobe4& globe, int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  QPainter painter(&image);
  Canvas canvas(painter);
  globe.Render(canvas, w, h);
  return image;
}

TEST(GlobeWidget, GraticuleCutToTheWindowDrawsWhatTheWholeLinesDraw) {
  struct View {
    double longitude, latitude;  // degrees
    int32_t altitude;
    int w, h;
  };
  std::vector<View> views = {
      {0, 0, 33, 217, 529},       {10, 20, 33, 217, 529},      {10, 20, 1, 217, 529},
      {0, 90, 33, 217, 529},      {0, -90, 4, 217, 529},       {179.9999, 0.5, 2000, 217, 529},
      {-180, -30, 300000, 217, 529}, {25, 60, 0, 217, 529},   {-120.5, -71.75, 400000, 217, 529},
      {3.5, 80, 1500000, 633, 129}, {0, 0, 40, 633, 129},     {45, 45, 3000000, 633, 129},
      {0.0001, 9.9999, 33, 217, 529},
  };
  const std::size_t chosen = views.size();
  // And views picked at random over the globe and the zoom range.
  uint32_t seed = 12345;
  auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) / 4294967296.0; };
  for (int i = 0; i < 40; ++i)
    views.push_back({next() * 360 - 180, next() * 180 - 90, static_cast<int32_t>(std::pow(10.0, next() * 7)), 217, 529});
  for (std::size_t i = 0; i < views.size(); ++i) {
    const View& v = views[i];
    SCOPED_TRACE(testing::Message() << v.longitude << ", " << v.latitude << " at altitude " << v.altitude);
    TGlobe4 globe;
    globe.SurfaceColor = clAqua;
    globe.ShowGraticule = true;
    globe.CenterOn(static_cast<int32_t>(std::lround(v.longitude * 5400000)), static_cast<int32_t>(std::lround(v.latitude * 5400000)));
    globe.Projection().SetAltitude(v.altitude);
    const QImage cut = RenderGlobe<TQtCanvas>(globe, v.w, v.h);
    const QImage whole = RenderGlobe<WholeLinesCanvas>(globe, v.w, v.h);
    EXPECT_TRUE(cut == whole);
    // Each chosen view has lines in sight.
    if (i < chosen) {
      EXPECT_TRUE(HasColour(cut, Silver));
    }
  }
}

// Rows a vertical cut through a horizontal line covers.
int LineThickness(const QImage& image, int x, QRgb colour) {
  int rows = 0;
  for (int y = 0; y < image.height(); ++y) rows += image.pixel(x, y) == colour;
  return rows;
}

// The smallest rectangle around every pixel that is not open water.
QRect InkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != Aqua) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(GlobeWidget, MapUnitPenWidthsAndTitlesGrowWithTheZoom) {
  DesignerMap map(217, 300);
  map.Globe().ShowGraticule = false;
  TGlobeLayer& layer = GetLayer("ShipLayer", map.Globe());
  auto wide = std::make_unique<TPolyPresenter>();
  wide->PolyPen = TGlobePen{clBlack, psSolid, 6, TGlobeUnitTypes::Meter};
  const int32_t id = layer.Presenters().Add(std::move(wide));
  std::vector<std::unique_ptr<TGeoDataObject>> keep;
  AddShape(layer, keep, {At(270, 400), At(90, 400)}, id);
  // 6 m = 291.6 globe units: 7.4 pixels at altitude 33, 24.5 at altitude 10.
  const int at33 = LineThickness(map.widget.RenderImage(), 108, Black);
  map.Globe().Projection().SetAltitude(10);
  const int at10 = LineThickness(map.widget.RenderImage(), 108, Black);
  EXPECT_NEAR(at33, 7, 1);
  EXPECT_NEAR(at10, 24, 1);

  // A title in map units: its letters grow with the zoom as well.
  keep.clear();
  auto titled = std::make_unique<TPolygonPresenter>();
  titled->TitleFont.FontUnit = TGlobeUnitTypes::Meter;
  titled->TitleFont.FontSize = 40;
  titled->TitleAlignment = taRight;
  titled->TitleOffset = 20;
  const int32_t titleID = layer.Presenters().Add(std::move(titled));
  AddShape(layer, keep, {}, titleID).Title = "BB Alpha";
  auto inkBox = [&](int altitude) {
    map.Globe().Projection().SetAltitude(altitude);
    return InkBox(map.widget.RenderImage());
  };
  const QRect small = inkBox(33), large = inkBox(16);
  ASSERT_FALSE(small.isEmpty());
  // Right of the anchor after the offset (20 m = 24.7 pixels at 33), centred on its row.
  EXPECT_GE(small.left(), 108 + 24);
  EXPECT_LE(small.left(), 108 + 24 + 8);
  EXPECT_LE(small.top(), 150);
  EXPECT_GE(small.bottom(), 150);
  EXPECT_GT(large.height(), small.height() * 17 / 10);
  EXPECT_GE(large.left(), 108 + 50);
}

TEST(GlobeWidget, TitlesAreLaidOutByTheirOwnTextAndDrawnWhereverTheyReachTheWindow) {
  DesignerMap map(217, 300);
  map.Globe().ShowGraticule = false;
  TGlobeLayer& layer = GetLayer("ShipLayer", map.Globe());
  auto titled = std::make_unique<TPolygonPresenter>();
  titled->TitleFont.FontSize = 30;  // pixels
  titled->TitleAlignment = taCenter;
  TGlobePresenter& presenter = *titled;
  const int32_t id = layer.Presenters().Add(std::move(titled));
  std::vector<std::unique_ptr<TGeoDataObject>> keep;
  TGeoDataObject& object = AddShape(layer, keep, {}, id);  // at (0, 0): the window's middle, x 108.5
  auto inkBox = [&] { return InkBox(map.widget.RenderImage()); };
  object.Title = "W";
  const QRect one = inkBox();
  object.Title = "WWWWWW";  // the same font: laid out anew, still centred on its anchor
  const QRect six = inkBox();
  ASSERT_FALSE(one.isEmpty());
  EXPECT_GT(six.width(), one.width() * 5);
  EXPECT_NEAR((six.left() + six.right()) / 2.0, 108.5, 3.0);

  // Starting 4 pixels before the right edge, its first letter shows there.
  presenter.TitleAlignment = taRight;
  presenter.TitleOffset = 213 - 108.5;
  const QRect edge = inkBox();
  ASSERT_FALSE(edge.isEmpty());
  EXPECT_EQ(edge.right(), 216);
  EXPECT_GE(edge.left(), 213);
}

TEST(GlobeWidget, RenderEventDrawsOnTheCanvasWithItsPenAndBrush) {
  DesignerMap map;
  map.Globe().ShowGraticule = false;
  std::vector<std::string> seen;
  map.Globe().OnRender = [&](TGlobe4& sender) {
    TGlobeCanvas& canvas = sender.Canvas();
    // Every render event starts from the same pen and brush.
    seen.push_back(canvas.Pen == TCanvasPen{} && canvas.Brush == TCanvasBrush{} ? "fresh" : "left over");
    canvas.Brush.Color = clSilver;
    const TMapPoint square[] = {At(315, 60), At(45, 60), At(135, 60), At(225, 60)};
    canvas.RenderPolygon(square, 4);
    canvas.Pen.Color = clRed;
    const TMapPoint open[] = {At(200, 150), At(160, 150)};
    canvas.RenderPolyline(open, 2);
    canvas.Pen.Color = clBlue;
    canvas.RenderLine(At(250, 80), At(290, 80), 10);
  };
  const QImage first = map.widget.RenderImage();
  const QImage second = map.widget.RenderImage();
  EXPECT_EQ(seen, (std::vector<std::string>{"fresh", "fresh"}));
  auto pixel = [&](int bearing, int yards) { return second.pixel(ExpectedPixel(At(bearing, yards), 217, 529, 33)); };
  EXPECT_EQ(pixel(0, 20), Silver);
  EXPECT_EQ(pixel(315, 60), Black);
  EXPECT_EQ(pixel(200, 150), qRgb(255, 0, 0));
  EXPECT_EQ(pixel(250, 80), qRgb(0, 0, 255));
  EXPECT_EQ(pixel(0, 150), Aqua);
  EXPECT_EQ(first, second);
  // Outside the render event the canvas draws nothing.
  EXPECT_FALSE(map.Globe().Rendering());
}

TEST(GlobeWidget, ShapesFarOutsideTheWindowAreCutNotLost) {
  // A polygon with corners millions of pixels away still fills the part in the window.
  DesignerMap map(100, 100);
  map.Globe().ShowGraticule = false;
  map.Globe().OnRender = [](TGlobe4& sender) {
    TGlobeCanvas& canvas = sender.Canvas();
    canvas.Brush.Color = clRed;
    const int32_t far = 60 * GlobeUnitsPerDegree;  // about 8 million pixels at altitude 33
    const TMapPoint big[] = {{-far, -far, 0}, {far, -far, 0}, {far, far, 0}, {-far, far, 0}};
    canvas.RenderPolygon(big, 4);
    canvas.Pen.Color = clBlue;
    const TMapPoint line[] = {{-far, 0, 0}, {far, 0, 0}};
    canvas.RenderPolyline(line, 2);
  };
  const QImage image = map.widget.RenderImage();
  EXPECT_EQ(image.pixel(10, 10), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(90, 90), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(0, 50), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(99, 50), qRgb(0, 0, 255));
}

QMouseEvent MouseEvent(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return QMouseEvent(type, at, at, button, held, modifiers);
}

TEST(GlobeWidget, MouseMovesAndReleasesArriveAsWholePixels) {
  DesignerMap map;
  struct Event {
    char kind;
    int button, x, y;
    TShiftState shift;
  };
  std::vector<Event> events;
  map.Globe().OnMouseMove = [&](TGlobe4&, TShiftState shift, int x, int y) { events.push_back({'m', -1, x, y, shift}); };
  map.Globe().OnMouseUp = [&](TGlobe4&, TMouseButton b, TShiftState shift, int x, int y) {
    events.push_back({'u', static_cast<int>(b), x, y, shift});
  };
  auto send = [&](QMouseEvent e) { QApplication::sendEvent(&map.widget, &e); };
  send(MouseEvent(QEvent::MouseMove, {10.7, 20.2}, Qt::NoButton, Qt::NoButton));
  send(MouseEvent(QEvent::MouseButtonPress, {30, 40}, Qt::LeftButton, Qt::LeftButton));
  send(MouseEvent(QEvent::MouseButtonRelease, {30.9, 40.5}, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier));
  send(MouseEvent(QEvent::MouseButtonRelease, {1, 2}, Qt::RightButton, Qt::NoButton));
  send(MouseEvent(QEvent::MouseButtonRelease, {3, 4}, Qt::MiddleButton, Qt::NoButton));
  send(MouseEvent(QEvent::MouseButtonRelease, {5, 6}, Qt::BackButton, Qt::NoButton));
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].kind, 'm');
  EXPECT_EQ(events[0].x, 10);
  EXPECT_EQ(events[0].y, 20);
  EXPECT_EQ(events[1].kind, 'u');
  EXPECT_EQ(events[1].button, mbLeft);
  EXPECT_EQ(events[1].x, 30);
  EXPECT_EQ(events[1].y, 40);
  EXPECT_EQ(events[1].shift, ssShift);
  EXPECT_EQ(events[2].button, mbRight);
  EXPECT_EQ(events[3].button, mbMiddle);

  // The position of a click turns into the map point under it (the middle of the window is the
  // centre of the view).
  TMapPoint under;
  ASSERT_TRUE(map.Globe().Projection().WindowToMap(108, 264, under));
  EXPECT_LT(std::abs(under.Longitude), 40);
  EXPECT_LT(std::abs(under.Latitude), 40);

  // No zooming or turning of its own.
  QWheelEvent wheel({100, 100}, {100, 100}, {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&map.widget, &wheel);
  send(MouseEvent(QEvent::MouseButtonDblClick, {50, 50}, Qt::LeftButton, Qt::LeftButton));
  EXPECT_EQ(map.Globe().Projection().Altitude(), 33);
  EXPECT_EQ(map.Globe().Projection().CenterLongitude(), 0.0L);
  EXPECT_EQ(map.Globe().Projection().CenterLatitude(), 0.0L);
}

TEST(GlobeWidget, MessagesFromARenderWaitUntilThePaintIsOver) {
  ScopedMessageRecorder recorder;
  DesignerMap map;
  std::vector<std::size_t> boxesDuringRender;
  bool fail = false;
  map.Globe().OnRender = [&](TGlobe4&) {
    ShowMessage("Warning! 5 guns not legal!");
    ShowMessage("Warning! 5 guns not legal!");  // a second mount with the same fault
    boxesDuringRender.push_back(recorder.Log.size());
    if (fail) throw EConvertError("'x' is not a valid integer value");
  };
  map.widget.RenderImage();
  EXPECT_EQ(boxesDuringRender, std::vector<std::size_t>{0});
  EXPECT_TRUE(recorder.Log.empty());
  EXPECT_EQ(map.widget.QueuedMessageCount(), 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(recorder.Texts(), std::vector<std::string>{"Warning! 5 guns not legal!"});

  // Every repaint raises it again; it is not shown again until the owner puts new content on.
  map.widget.RenderImage();
  map.widget.RenderImage();
  QCoreApplication::processEvents();
  EXPECT_EQ(recorder.Log.size(), 1u);
  map.widget.ForgetShownMessages();
  map.widget.RenderImage();
  QCoreApplication::processEvents();
  EXPECT_EQ(recorder.Log.size(), 2u);

  // A failure inside the render event ends in the error box, after the paint.
  fail = true;
  map.widget.RenderImage();
  EXPECT_EQ(recorder.Log.size(), 2u);
  QCoreApplication::processEvents();
  ASSERT_EQ(recorder.Log.size(), 3u);
  EXPECT_EQ(recorder.Log[2].kind, TMessageRecorder::Kind::Error);
  EXPECT_EQ(recorder.Log[2].text, "'x' is not a valid integer value");
  // The message service is the recorder again outside the paint.
  ShowMessage("after");
  EXPECT_EQ(recorder.Log.size(), 4u);
}

TEST(GlobeWidget, HostsAMapControlOfTheCallerAndRepaintsOnRequest) {
  TGlobe4 globe;
  {
    GlobeWidget widget(globe);
    EXPECT_EQ(&widget.Globe(), &globe);
    EXPECT_EQ(globe.SurfaceColor, clAqua);
    EXPECT_TRUE(globe.ShowGraticule);
    EXPECT_EQ(globe.GraticuleColor, clSilver);
    widget.resize(50, 60);
    // Mouse positions refer to the new size at once, before any paint.
    QMouseEvent move(QEvent::MouseMove, QPointF(25, 30), QPointF(25, 30), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
    EXPECT_EQ(globe.Projection().Width(), 50);
    EXPECT_EQ(globe.Projection().Height(), 60);
    EXPECT_TRUE(static_cast<bool>(globe.OnRedrawRequest));
  }
  // The control outlives the widget and no longer calls it.
  EXPECT_FALSE(static_cast<bool>(globe.OnRedrawRequest));
  globe.RedrawLayers();
}

TEST(QtCanvas, ColoursHaveRedInTheLowByte) {
  EXPECT_EQ(ToQColor(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(ToQColor(clAqua), QColor(0, 255, 255));
  EXPECT_EQ(ToQColor(0x123456), QColor(0x56, 0x34, 0x12));
  EXPECT_EQ(ToQColor(clNone).alpha(), 0);
  EXPECT_EQ(ToQColor(clSystemColor | 5), QColor(0, 0, 0));
}

}  // namespace
