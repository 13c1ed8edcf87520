#include "globe/qt/QtCanvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <deque>

#include "globe/Projection.h"
#include "platform/qt/QtText.h"

// The nearest double is within one of the value and passes an integer only when the value lies
// within a rounding step of it, which the comparison in full precision puts right.
int PixelFloor(long double value) {
  int pixel = static_cast<int>(static_cast<double>(value));  // towards zero
  if (static_cast<long double>(pixel) > value) --pixel;
  return pixel;
}

QColor ToQColor(TColor color) {
  // Tested before the range check, which could otherwise turn clNone into opaque black.
  if (color == clNone) return QColor(Qt::transparent);
  if (color < 0 || color > 0xFFFFFF) return QColor(0, 0, 0);
  // For example 0xFF8000 gives red 0, green 128, blue 255.
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

namespace {

using Points = std::vector<TWindowPoint>;

// The pixel a window point lies in (pixel X covers [X, X + 1)).
QPoint PixelOf(const TWindowPoint& p) { return QPoint(PixelFloor(p.X), PixelFloor(p.Y)); }

void ToPolygon(const Points& points, QPolygon& polygon) {
  polygon.clear();
  polygon.reserve(static_cast<int>(points.size()));
  for (const TWindowPoint& p : points) polygon << PixelOf(p);
}

QPolygon ToPolygon(const Points& points) {
  QPolygon polygon;
  ToPolygon(points, polygon);
  return polygon;
}

// The clipping rectangle; all four sides count as inside, so a point that a cut places exactly on
// a side is kept by later tests.
struct Bounds {
  long double left, top, right, bottom;
  bool Inside(const TWindowPoint& p) const {
    return p.X >= left && p.X <= right && p.Y >= top && p.Y <= bottom;
  }
};

// One edge of the bounds as a half-plane for polygon clipping.
enum class Edge { Left, Right, Top, Bottom };

bool InsideEdge(const TWindowPoint& p, Edge edge, const Bounds& b) {
  switch (edge) {
    case Edge::Left: return p.X >= b.left;
    case Edge::Right: return p.X <= b.right;
    case Edge::Top: return p.Y >= b.top;
    case Edge::Bottom: return p.Y <= b.bottom;
  }
  return true;
}

// Where a-c meets the edge's line. Callers pass one end inside and one outside, so the divisor is
// never zero. With a (-37, 0), c (63, 50) and a left bound of -17, t is 20/100 = 0.2 and the
// result (-17, 10). The limit itself is returned, not recomputed, so rounding cannot push the
// point back outside.
TWindowPoint CrossEdge(const TWindowPoint& a, const TWindowPoint& c, Edge edge, const Bounds& b) {
  const bool vertical = edge == Edge::Left || edge == Edge::Right;
  const long double limit = edge == Edge::Left ? b.left : edge == Edge::Right ? b.right
                            : edge == Edge::Top ? b.top : b.bottom;
  if (vertical) {
    const long double t = (limit - a.X) / (c.X - a.X);
    return TWindowPoint{limit, a.Y + t * (c.Y - a.Y)};
  }
  const long double t = (limit - a.Y) / (c.Y - a.Y);
  return TWindowPoint{a.X + t * (c.X - a.X), limit};
}

// Sutherland-Hodgman against the rectangle, in place (scratch holds the points between edges).
// The edges it adds run along the bounds, outside the window, and the odd-even coverage inside the
// bounds stays as it was.
void ClipPolygon(Points& out, Points& scratch, const Bounds& bounds) {
  for (Edge edge : {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom}) {
    if (out.empty()) break;
    Points& in = scratch;
    in.swap(out);
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
      const TWindowPoint& current = in[i];
      const TWindowPoint& previous = in[(i + in.size() - 1) % in.size()];
      const bool curIn = InsideEdge(current, edge, bounds);
      const bool prevIn = InsideEdge(previous, edge, bounds);
      if (curIn) {
        if (!prevIn) out.push_back(CrossEdge(previous, current, edge, bounds));
        out.push_back(current);
      } else if (prevIn) {
        out.push_back(CrossEdge(previous, current, edge, bounds));
      }
    }
  }
}

// Liang-Barsky: the part of segment a-b inside the bounds, as fractions t0..t1 of its length.
bool ClipSegment(const TWindowPoint& a, const TWindowPoint& b, const Bounds& bounds, long double& t0,
                 long double& t1) {
  t0 = 0.0L;
  t1 = 1.0L;
  const long double dx = b.X - a.X, dy = b.Y - a.Y;
  // For each side, p is the speed towards it and q the distance left to it. Negative p means the
  // segment is entering and can raise t0, positive p that it is leaving and can lower t1. With x
  // from -37 to 63 and bounds -17 to 43, left gives -20/-100 = 0.2 and right 80/100 = 0.8.
  const long double p[4] = {-dx, dx, -dy, dy};
  const long double q[4] = {a.X - bounds.left, bounds.right - a.X, a.Y - bounds.top, bounds.bottom - a.Y};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this side: outside it the whole segment is lost, otherwise the side sets no
    // limit. Testing here also avoids a division by zero.
    if (p[i] == 0.0L) {
      if (q[i] < 0.0L) return false;
      continue;
    }
    const long double r = q[i] / p[i];
    if (p[i] < 0.0L) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
  }
  return true;
}

TWindowPoint Along(const TWindowPoint& a, const TWindowPoint& b, long double t) {
  return TWindowPoint{a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)};
}

// The visible pieces of an open line.
std::vector<Points> ClipPolyline(const Points& line, const Bounds& bounds) {
  std::vector<Points> pieces;
  // A single point has no segments, so the loop below would drop it.
  if (line.size() == 1) {
    if (bounds.Inside(line[0])) pieces.push_back(line);
    return pieces;
  }
  bool open = false;  // the last piece ends where the next segment starts
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    long double t0 = 0.0L, t1 = 1.0L;
    if (!ClipSegment(line[i], line[i + 1], bounds, t0, t1)) {
      open = false;
      continue;
    }
    // A new piece starts after a gap or when the segment enters part way; otherwise the segment
    // extends the current piece and shares its corner. If only the middle one of three points is
    // outside, the result is two pieces.
    if (!open || t0 > 0.0L) pieces.push_back(Points{Along(line[i], line[i + 1], t0)});
    pieces.back().push_back(Along(line[i], line[i + 1], t1));
    // An uncut end keeps t1 at exactly 1, so this comparison needs no tolerance.
    open = t1 >= 1.0L;
  }
  return pieces;
}

Qt::PenStyle ToQtPenStyle(TPenStyle style) {
  switch (style) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psSolid: break;
  }
  return Qt::SolidLine;
}

// The measures of a text in a font, kept by font and text: the map's titles are the same at
// every paint, and laying them out is the dearest part of drawing them.
struct TextMeasure {
  QString family;
  int pixelSize;
  QString text;
  qreal advance, ascent, descent;
  QRectF ink;  // the glyphs' bounding rectangle, from the start of the baseline
};

const TextMeasure& Measure(const QFont& font, const QString& text) {
  static std::deque<TextMeasure> kept;
  for (const TextMeasure& m : kept)
    if (m.pixelSize == font.pixelSize() && m.text == text && m.family == font.family()) return m;
  constexpr std::size_t MaxKept = 32;
  if (kept.size() == MaxKept) kept.pop_back();
  const QFontMetricsF metrics(font);
  kept.push_front(TextMeasure{font.family(), font.pixelSize(), text, metrics.horizontalAdvance(text), metrics.ascent(),
                              metrics.descent(), metrics.boundingRect(text)});
  return kept.front();
}

}  // namespace

TQtCanvas::TQtCanvas(QPainter& painter) : painter_(painter) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

void TQtCanvas::ClipBounds(long double& left, long double& top, long double& right,
                           long double& bottom) const {
  // A cut polygon is also outlined along the cut, so the cut must lie far enough out for that
  // stroke to stay invisible. Pen width 3 on an 800 by 600 window gives -19 to 819 and -19 to 619.
  const long double margin = 16.0L + std::max(1, Pen.Width);
  const TGlobeProjection* projection = Projection();
  const long double width = projection ? projection->Width() : painter_.device()->width();
  const long double height = projection ? projection->Height() : painter_.device()->height();
  left = -margin;
  top = -margin;
  right = width + margin;
  bottom = height + margin;
}

bool TQtCanvas::DrawingArea(TWindowRect& area) const {
  ClipBounds(area.Left, area.Top, area.Right, area.Bottom);
  return true;
}

// Carries Pen and Brush over to the painter. It must run before each shape, because RenderText
// leaves its own pen behind.
void TQtCanvas::ApplyPenAndBrush() {
  const QColor penColor = ToQColor(Pen.Color);
  if (penColor.alpha() == 0) {
    painter_.setPen(Qt::NoPen);
  } else {
    QPen pen(penColor);
    pen.setStyle(ToQtPenStyle(Pen.Style));
    // Widths of zero or less also draw one pixel wide; a cosmetic pen keeps that width under any
    // painter transform.
    if (Pen.Width <= 1) {
      pen.setWidth(1);
      pen.setCosmetic(true);
    } else {
      // Wide pens end and join round, as the desktop canvas draws them.
      pen.setWidth(Pen.Width);
      pen.setCapStyle(Qt::RoundCap);
      pen.setJoinStyle(Qt::RoundJoin);
    }
    painter_.setPen(pen);
  }
  const QColor brushColor = ToQColor(Brush.Color);
  if (Brush.Style == bsClear || brushColor.alpha() == 0)
    painter_.setBrush(Qt::NoBrush);
  else
    painter_.setBrush(QBrush(brushColor, Qt::SolidPattern));
}

void TQtCanvas::RenderSurface(TColor surface, TColor background) {
  const TGlobeProjection* projection = Projection();
  const QRect window(0, 0, projection ? projection->Width() : painter_.device()->width(),
                     projection ? projection->Height() : painter_.device()->height());
  painter_.fillRect(window, ToQColor(background));
  if (!projection) return;
  const TWindowPoint c = projection->DiscCenter();
  const long double r = projection->DiscRadius();
  auto within = [&](long double x, long double y) {
    return (x - c.X) * (x - c.X) + (y - c.Y) * (y - c.Y) <= r * r;
  };
  const long double w = window.width(), h = window.height();
  // A disc is convex, so four corners inside mean the whole window is inside and a plain fill will
  // do.
  if (within(0, 0) && within(w, 0) && within(0, h) && within(w, h)) {
    // At every altitude the program uses the disc is far larger than the window.
    painter_.fillRect(window, ToQColor(surface));
    return;
  }
  // Otherwise the disc is cut to the window, and the background filled above shows around it.
  QPainterPath disc;
  disc.addEllipse(QPointF(static_cast<double>(c.X), static_cast<double>(c.Y)), static_cast<double>(r),
                  static_cast<double>(r));
  QPainterPath area;
  area.addRect(QRectF(window));
  painter_.fillPath(disc.intersected(area), ToQColor(surface));
}

void TQtCanvas::RenderPolygon(const TMapPoint* points, int count) {
  Bounds bounds{};
  ClipBounds(bounds.left, bounds.top, bounds.right, bounds.bottom);
  VisiblePoints(points, count, shape_);
  ClipPolygon(shape_, scratch_, bounds);
  if (shape_.empty()) return;
  ApplyPenAndBrush();
  ToPolygon(shape_, polygon_);
  painter_.drawPolygon(polygon_, Qt::OddEvenFill);
}

void TQtCanvas::RenderPolyline(const TMapPoint* points, int count) {
  Bounds bounds{};
  ClipBounds(bounds.left, bounds.top, bounds.right, bounds.bottom);
  ApplyPenAndBrush();
  // Runs are clipped separately, so no line joins the end of one to the start of the next.
  for (const Points& run : VisibleRuns(points, count))
    for (const Points& piece : ClipPolyline(run, bounds)) {
      const QPolygon line = ToPolygon(piece);
      // A polyline needs two points to draw anything, so a lone one is drawn as a dot.
      if (line.size() == 1)
        painter_.drawPoint(line[0]);
      else
        painter_.drawPolyline(line);
    }
}

void TQtCanvas::RenderText(const TMapPoint& anchor, const std::string& text, const TCanvasFont& font,
                           TTitleAlignment alignment, long double offset) {
  if (text.empty() || !(font.PixelSize >= 1.0L) || font.PixelSize > MaxTextPixels) return;
  TWindowPoint at;
  if (!MapToWindow(anchor, at)) return;
  QFont qfont(ToQString(font.Name));
  qfont.setPixelSize(std::max(1, static_cast<int>(lroundl(font.PixelSize))));
  const QString label = ToQString(text);
  const TextMeasure& measure = Measure(qfont, label);
  const long double width = measure.advance;
  long double left = at.X + offset;  // taRight: starts the offset to the right of the anchor
  if (alignment == taLeft)
    left = at.X - offset - width;
  else if (alignment == taCenter)
    left = at.X - width / 2.0L;
  // Vertically centred on the anchor.
  const long double baseline = at.Y + (measure.ascent - measure.descent) / 2.0L;
  Bounds bounds{};
  ClipBounds(bounds.left, bounds.top, bounds.right, bounds.bottom);
  if (left > bounds.right || left + width < bounds.left || baseline - measure.ascent > bounds.bottom ||
      baseline + measure.descent < bounds.top)
    return;
  // A title that reaches the margin but covers no pixel of the window is not drawn either: its
  // glyphs cover no pixel outside their bounding rectangle. A large title beside the window would
  // otherwise have its glyphs drawn at every paint for nothing.
  const TGlobeProjection* projection = Projection();
  const QRectF window(0.0, 0.0, projection ? projection->Width() : painter_.device()->width(),
                      projection ? projection->Height() : painter_.device()->height());
  const QRectF ink = measure.ink.translated(static_cast<double>(left), static_cast<double>(baseline));
  if (!ink.adjusted(-1.0, -1.0, 1.0, 1.0).intersects(window)) return;
  painter_.setFont(qfont);
  painter_.setPen(ToQColor(font.Color));
  painter_.drawText(QPointF(static_cast<double>(left), static_cast<double>(baseline)), label);
}
