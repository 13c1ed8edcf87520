#pragma once
// A canvas that draws nothing and keeps every call with its points, pen and brush, so tests can
// check exactly what a render drew.
#include <string>
#include <vector>

#include "globe/Canvas.h"

enum class TCanvasCallKind { Surface, Polygon, Polyline, Line, Text };

struct TCanvasCall {
  TCanvasCallKind Kind = TCanvasCallKind::Polygon;
  std::vector<TMapPoint> Points;  // Line: its stepped points, a first and b last
  int Steps = 0;                  // Line only, as passed
  TCanvasPen Pen;
  TCanvasBrush Brush;
  TColor Surface = 0, Background = 0;  // Surface only
  std::string Text;                    // Text only
  TCanvasFont Font;
  TTitleAlignment Alignment = taCenter;
  long double Offset = 0.0L;
};

class TRecordingCanvas : public TGlobeCanvas {
 public:
  std::vector<TCanvasCall> Calls;

  void RenderSurface(TColor surface, TColor background) override;
  void RenderPolygon(const TMapPoint* points, int count) override;
  void RenderPolyline(const TMapPoint* points, int count) override;
  void RenderLine(const TMapPoint& a, const TMapPoint& b, int steps) override;
  void RenderText(const TMapPoint& anchor, const std::string& text, const TCanvasFont& font,
                  TTitleAlignment alignment, long double offset) override;

  // The calls of one kind, in order.
  std::vector<TCanvasCall> CallsOf(TCanvasCallKind kind) const;

 private:
  TCanvasCall& Record(TCanvasCallKind kind, const TMapPoint* points, int count);
};
