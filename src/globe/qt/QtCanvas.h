#pragma once
// The map canvas on a QPainter: the map control's shapes in map points, projected as the control
// shows them and drawn the way the desktop's own canvas draws them (no antialiasing, whole pixels,
// odd-even fill, pen widths in pixels).
#include <QColor>
#include <QPolygon>

#include <vector>

#include "globe/Canvas.h"

class QPainter;

// A colour with red in the low byte as a Qt colour; clNone is transparent, and the special values
// (system colours, clDefault) draw black.
QColor ToQColor(TColor color);

// The whole pixel a window coordinate lies in: floorl's answer, without its cost, for coordinates
// well inside the integer range (the canvas cuts every shape to the window first).
int PixelFloor(long double value);

class TQtCanvas : public TGlobeCanvas {
 public:
  // The painter draws on a device of the projection's window size.
  explicit TQtCanvas(QPainter& painter);

  bool DrawingArea(TWindowRect& area) const override;
  void RenderSurface(TColor surface, TColor background) override;
  void RenderPolygon(const TMapPoint* points, int count) override;
  void RenderPolyline(const TMapPoint* points, int count) override;
  void RenderText(const TMapPoint& anchor, const std::string& text, const TCanvasFont& font,
                  TTitleAlignment alignment, long double offset) override;

  // Titles larger than this are not drawn: a glyph of that size is far wider than any window.
  static constexpr long double MaxTextPixels = 16384.0L;

 private:
  void ApplyPenAndBrush();
  // The window area plus a margin wider than any pen, outside which nothing is visible; shapes
  // are cut to it so that no coordinate sent to the painter is millions of pixels out.
  void ClipBounds(long double& left, long double& top, long double& right, long double& bottom) const;

  QPainter& painter_;
  // Kept from one shape to the next, so that drawing one allocates nothing.
  std::vector<TWindowPoint> shape_, scratch_;
  QPolygon polygon_;
};
