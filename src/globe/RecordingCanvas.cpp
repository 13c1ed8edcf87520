/*
 * Appends one entry to Calls for each drawing call, in the order they arrive. The Render methods
 * all go through Record, which stores what the calls have in common, and then fill in the fields
 * of their own kind.
 */
#include "globe/RecordingCanvas.h"

TCanvasCall& TRecordingCanvas::Record(TCanvasCallKind kind, const TMapPoint* points, int count) {
  // The returned reference holds only until the next Record, since growing the vector may move its
  // entries.
  TCanvasCall& call = Calls.emplace_back();
  call.Kind = kind;
  // Pen and brush are copied, so later changes to the canvas leave this entry as it was.
  call.Pen = Pen;
  call.Brush = Brush;
  // Null points or a count of zero still leave an entry, with no points in it.
  if (points && count > 0) call.Points.assign(points, points + count);
  return call;
}

void TRecordingCanvas::RenderSurface(TColor surface, TColor background) {
  TCanvasCall& call = Record(TCanvasCallKind::Surface, nullptr, 0);
  call.Surface = surface;
  call.Background = background;
}

void TRecordingCanvas::RenderPolygon(const TMapPoint* points, int count) {
  Record(TCanvasCallKind::Polygon, points, count);
}

void TRecordingCanvas::RenderPolyline(const TMapPoint* points, int count) {
  Record(TCanvasCallKind::Polyline, points, count);
}

void TRecordingCanvas::RenderLine(const TMapPoint& a, const TMapPoint& b, int steps) {
  const std::vector<TMapPoint> points = SteppedLinePoints(a, b, steps);
  Record(TCanvasCallKind::Line, points.data(), static_cast<int>(points.size())).Steps = steps;
}

void TRecordingCanvas::RenderText(const TMapPoint& anchor, const std::string& text,
                                  const TCanvasFont& font, TTitleAlignment alignment,
                                  long double offset) {
  TCanvasCall& call = Record(TCanvasCallKind::Text, &anchor, 1);
  call.Text = text;
  call.Font = font;
  call.Alignment = alignment;
  call.Offset = offset;
}

// Returns copies; Calls itself stays unchanged.
std::vector<TCanvasCall> TRecordingCanvas::CallsOf(TCanvasCallKind kind) const {
  std::vector<TCanvasCall> out;
  for (const TCanvasCall& call : Calls)
    if (call.Kind == kind) out.push_back(call);
  return out;
}
