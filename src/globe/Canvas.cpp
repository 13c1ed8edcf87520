/*
 * Turns map points into window points for the canvases and drops those on the far hemisphere.
 * BeginRender has to come first: it stores the projection that MapToWindow reads, and without one
 * the point and run helpers find nothing visible.
 */
#include "globe/Canvas.h"

#include <algorithm>

#include "globe/Projection.h"
#include "platform/Rounding.h"

void TGlobeCanvas::BeginRender(const TGlobeProjection& projection) {
  // Only the address is kept, so the projection has to outlive its use here.
  projection_ = &projection;
  ResetState();
}

void TGlobeCanvas::ResetState() {
  Pen = TCanvasPen{};
  Brush = TCanvasBrush{};
}

bool TGlobeCanvas::DrawingArea(TWindowRect&) const { return false; }

bool TGlobeCanvas::MapToWindow(const TMapPoint& point, TWindowPoint& window) const {
  if (!projection_) return false;
  return projection_->MapToWindow(point, window);
}

std::vector<TWindowPoint> TGlobeCanvas::VisiblePoints(const TMapPoint* points, int count) const {
  std::vector<TWindowPoint> out;
  VisiblePoints(points, count, out);
  return out;
}

void TGlobeCanvas::VisiblePoints(const TMapPoint* points, int count, std::vector<TWindowPoint>& out) const {
  out.clear();
  for (int i = 0; points && i < count; ++i) {
    TWindowPoint w;
    if (MapToWindow(points[i], w)) out.push_back(w);
  }
}

// A run opens at the first visible point after a hidden one: near, near, far, near gives a run of
// two points and a run of one. No run is empty.
std::vector<std::vector<TWindowPoint>> TGlobeCanvas::VisibleRuns(const TMapPoint* points,
                                                                 int count) const {
  std::vector<std::vector<TWindowPoint>> runs;
  bool inRun = false;
  for (int i = 0; points && i < count; ++i) {
    TWindowPoint w;
    if (MapToWindow(points[i], w)) {
      if (!inRun) runs.emplace_back();
      runs.back().push_back(w);
      inRun = true;
    } else {
      inRun = false;
    }
  }
  return runs;
}

void TGlobeCanvas::RenderLine(const TMapPoint& a, const TMapPoint& b, int steps) {
  const std::vector<TMapPoint> points = SteppedLinePoints(a, b, steps);
  RenderPolyline(points.data(), static_cast<int>(points.size()));
}

// Every point is worked out from a, not from the point before it, so rounding errors do not add
// up. Longitudes 0 to 100 in 4 steps give 0, 25, 50, 75, 100.
std::vector<TMapPoint> SteppedLinePoints(const TMapPoint& a, const TMapPoint& b, int steps) {
  steps = std::max(steps, 1);
  std::vector<TMapPoint> points;
  points.reserve(static_cast<std::size_t>(steps) + 1);
  const long double dLon = static_cast<long double>(b.Longitude) - a.Longitude;
  const long double dLat = static_cast<long double>(b.Latitude) - a.Latitude;
  for (int i = 0; i <= steps; ++i) {
    const long double f = static_cast<long double>(i) / steps;
    points.push_back(TMapPoint{static_cast<int32_t>(a.Longitude + Round(dLon * f)),
                               static_cast<int32_t>(a.Latitude + Round(dLat * f)), 0});
  }
  return points;
}
