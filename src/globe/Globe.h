#pragma once
// The map control: its view, its named layers of objects and presenters, painting through a
// canvas, and the events a host window forwards (paint, mouse). A host (the Qt widget) sets the
// window size, calls Render from its paint event, forwards mouse moves and releases, and repaints
// when OnRedrawRequest fires.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "globe/Canvas.h"
#include "globe/MapObjects.h"
#include "globe/Presenters.h"
#include "globe/Projection.h"

class TGlobe4;

class TGlobeLayer {
 public:
  explicit TGlobeLayer(TGlobe4& globe);
  TGlobeLayer(const TGlobeLayer&) = delete;
  TGlobeLayer& operator=(const TGlobeLayer&) = delete;

  std::string Name;
  TGlobeObjectSource& Objects() { return objects_; }
  const TGlobeObjectSource& Objects() const { return objects_; }
  TGlobePresenters& Presenters() { return presenters_; }
  const TGlobePresenters& Presenters() const { return presenters_; }
  TGlobe4& Globe() const { return globe_; }

  // Draws every object that is not hidden with the presenter its identifier names (an object
  // whose identifier names none is not drawn).
  void Render(TGlobeCanvas& canvas) const;

 private:
  TGlobe4& globe_;
  TGlobePresenters presenters_;
  TGlobeObjectSource objects_;
};

// The control's layers in drawing order. Names are compared without regard to case.
class TGlobeLayers {
 public:
  explicit TGlobeLayers(TGlobe4& globe) : globe_(globe) {}
  int Count() const { return static_cast<int>(items_.size()); }
  // nullptr for an index outside 0..Count-1.
  TGlobeLayer* operator[](int index) const;
  // A new layer of that name at the end.
  TGlobeLayer& Add(std::string_view name);
  TGlobeLayer* Find(std::string_view name) const;
  int IndexOf(std::string_view name) const;  // -1 when absent
  // Moves the layer at index from to index to; nothing when either lies outside 0..Count-1.
  void Move(int from, int to);

 private:
  TGlobe4& globe_;
  std::vector<std::unique_ptr<TGlobeLayer>> items_;
};

enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TShiftState = uint32_t;
inline constexpr TShiftState ssShift = 1u << 0;
inline constexpr TShiftState ssAlt = 1u << 1;
inline constexpr TShiftState ssCtrl = 1u << 2;
inline constexpr TShiftState ssLeft = 1u << 3;
inline constexpr TShiftState ssRight = 1u << 4;
inline constexpr TShiftState ssMiddle = 1u << 5;
inline constexpr TShiftState ssDouble = 1u << 6;

class TGlobe4 {
 public:
  TGlobe4();
  ~TGlobe4();
  TGlobe4(const TGlobe4&) = delete;
  TGlobe4& operator=(const TGlobe4&) = delete;

  TGlobeProjection& Projection() { return projection_; }
  const TGlobeProjection& Projection() const { return projection_; }
  TGlobeLayers& Layers() { return layers_; }
  const TGlobeLayers& Layers() const { return layers_; }

  // The view's centre; longitude wrapped. Redraws.
  void CenterOn(int32_t longitude, int32_t latitude);

  // View settings, painted before the layers.
  TColor SurfaceColor = clWhite;
  TColor BackgroundColor = clWhite;  // outside the globe's disc
  bool ShowGraticule = false;
  TColor GraticuleColor = clSilver;
  static constexpr int GraticuleSpacing = 10;  // degrees

  // Paints the whole control into a window of that size: surface, graticule, the layers in list
  // order, then OnRender. The canvas starts every render, and the render event, with a black,
  // solid, 1-pixel pen and a white, solid brush.
  void Render(TGlobeCanvas& canvas, int width, int height);
  // The canvas being painted while OnRender runs; a canvas that draws nothing at any other time.
  TGlobeCanvas& Canvas();
  bool Rendering() const { return renderCanvas_ != nullptr; }

  // Asks the host for a repaint.
  void RedrawLayers();

  // Called by the host with integer pixel positions of the control.
  void MouseMove(TShiftState shift, int x, int y);
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y);

  std::function<void(TGlobe4& sender)> OnRender;
  std::function<void(TGlobe4& sender, TShiftState shift, int x, int y)> OnMouseMove;
  std::function<void(TGlobe4& sender, TMouseButton button, TShiftState shift, int x, int y)>
      OnMouseUp;
  std::function<void()> OnRedrawRequest;

 private:
  void RenderGraticule(TGlobeCanvas& canvas) const;

  TGlobeProjection projection_;
  TGlobeLayers layers_;
  TGlobeCanvas* renderCanvas_ = nullptr;
  TNullCanvas nullCanvas_;
};

// The first layer whose name equals Name without regard to case; a new layer of that name at the
// end of the control's layers when there is none.
TGlobeLayer& GetLayer(std::string_view name, TGlobe4& globe);
