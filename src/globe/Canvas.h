#pragma once
// What the map control and the program's drawing code draw on during a render: a pen and a brush
// that keep their settings from one drawing call to the next, and shapes given in map points,
// which the canvas projects as the map control shows them.
#include <string>
#include <vector>

#include "globe/MapPoint.h"
#include "platform/Colors.h"

class TGlobeProjection;

enum TPenStyle { psSolid, psDash, psDot };
enum TBrushStyle { bsSolid, bsClear };
// Where a title stands beside its object's position: ending at the offset to the left of it,
// centred on it, or starting at the offset to the right of it.
enum TTitleAlignment { taLeft, taCenter, taRight };

struct TCanvasPen {
  TColor Color = clBlack;
  TPenStyle Style = psSolid;
  int Width = 1;  // pixels
  friend bool operator==(const TCanvasPen&, const TCanvasPen&) = default;
};

struct TCanvasBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
  friend bool operator==(const TCanvasBrush&, const TCanvasBrush&) = default;
};

struct TCanvasFont {
  std::string Name = "Arial";
  TColor Color = clBlack;
  long double PixelSize = 10.0L;
};

// A rectangle of the window in pixels.
struct TWindowRect {
  long double Left = 0.0L, Top = 0.0L, Right = 0.0L, Bottom = 0.0L;
};

class TGlobeCanvas {
 public:
  virtual ~TGlobeCanvas() = default;

  TCanvasPen Pen;
  TCanvasBrush Brush;

  // Called by the map control at the start of every render: the projection to draw with, and
  // the start state (pen black, solid, 1 pixel; brush white, solid).
  void BeginRender(const TGlobeProjection& projection);
  void ResetState();
  const TGlobeProjection* Projection() const { return projection_; }

  // Where a map point lands in the window; false on the far hemisphere or with no projection.
  bool MapToWindow(const TMapPoint& point, TWindowPoint& window) const;
  // The window points of the points on the near hemisphere, in order (for polygons).
  std::vector<TWindowPoint> VisiblePoints(const TMapPoint* points, int count) const;
  void VisiblePoints(const TMapPoint* points, int count, std::vector<TWindowPoint>& out) const;
  // The runs of consecutive points on the near hemisphere (a line breaks where it passes onto the
  // far side).
  std::vector<std::vector<TWindowPoint>> VisibleRuns(const TMapPoint* points, int count) const;

  // The window area outside which this canvas draws nothing with its present pen, so that a
  // shape wholly outside it may be left out; false for a canvas that keeps every shape.
  virtual bool DrawingArea(TWindowRect& area) const;

  // The whole window in the background colour with the globe's disc in the surface colour.
  virtual void RenderSurface(TColor surface, TColor background) = 0;
  // A closed polygon outlined with the pen and filled with the brush, odd-even rule.
  virtual void RenderPolygon(const TMapPoint* points, int count) = 0;
  // An open line through the points with the pen.
  virtual void RenderPolyline(const TMapPoint* points, int count) = 0;
  // A line from a to b in steps (fewer than 1 count as 1), the points between at equal steps of
  // longitude and latitude; drawn as the polyline of those points unless a canvas does better.
  virtual void RenderLine(const TMapPoint& a, const TMapPoint& b, int steps);
  // A text beside a map point; offset in pixels.
  virtual void RenderText(const TMapPoint& anchor, const std::string& text, const TCanvasFont& font,
                          TTitleAlignment alignment, long double offset) = 0;

 private:
  const TGlobeProjection* projection_ = nullptr;
};

// The steps + 1 points of a stepped line from a to b (steps below 1 count as 1), rounded to
// whole globe units.
std::vector<TMapPoint> SteppedLinePoints(const TMapPoint& a, const TMapPoint& b, int steps);

// Draws nothing; what the map control hands out outside a render.
class TNullCanvas : public TGlobeCanvas {
 public:
  void RenderSurface(TColor, TColor) override {}
  void RenderPolygon(const TMapPoint*, int) override {}
  void RenderPolyline(const TMapPoint*, int) override {}
  void RenderLine(const TMapPoint&, const TMapPoint&, int) override {}
  void RenderText(const TMapPoint&, const std::string&, const TCanvasFont&, TTitleAlignment,
                  long double) override {}
};
