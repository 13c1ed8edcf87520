/*
 * Paints the control from back to front and passes the host's events on. Only during OnRender, the
 * last stage, does Canvas() hand out the real canvas. A projection change travels through Changed
 * to RedrawLayers and on to OnRedrawRequest. The list owns its layers through pointers, so
 * references to them survive additions and moves.
 */
#include "globe/Globe.h"

#include "globe/Graticule.h"
#include "platform/Conversions.h"

TGlobeLayer::TGlobeLayer(TGlobe4& globe) : globe_(globe), objects_(this) {}

void TGlobeLayer::Render(TGlobeCanvas& canvas) const {
  const int count = objects_.Count();
  for (int i = 0; i < count; ++i) {
    const TGlobeObject* object = objects_[i];
    if (!object || object->IsHidden()) continue;
    if (const TGlobePresenter* presenter = presenters_.ByID(object->PresenterID))
      presenter->Render(*object, canvas);
  }
}

TGlobeLayer* TGlobeLayers::operator[](int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<std::size_t>(index)].get();
}

TGlobeLayer& TGlobeLayers::Add(std::string_view name) {
  auto layer = std::make_unique<TGlobeLayer>(globe_);
  layer->Name = std::string(name);
  items_.push_back(std::move(layer));
  return *items_.back();
}

TGlobeLayer* TGlobeLayers::Find(std::string_view name) const {
  const int index = IndexOf(name);
  return index < 0 ? nullptr : items_[static_cast<std::size_t>(index)].get();
}

int TGlobeLayers::IndexOf(std::string_view name) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(items_[static_cast<std::size_t>(i)]->Name, name)) return i;
  return -1;
}

// The target is the index in the finished list: with A, B, C, moving 0 to 2 leaves B, C after the
// erase and gives B, C, A.
void TGlobeLayers::Move(int from, int to) {
  if (from < 0 || from >= Count() || to < 0 || to >= Count() || from == to) return;
  auto layer = std::move(items_[static_cast<std::size_t>(from)]);
  items_.erase(items_.begin() + from);
  items_.insert(items_.begin() + to, std::move(layer));
  globe_.RedrawLayers();
}

TGlobe4::TGlobe4() : layers_(*this) {
  projection_.Changed = [this] { RedrawLayers(); };
}

TGlobe4::~TGlobe4() { projection_.Changed = nullptr; }

void TGlobe4::CenterOn(int32_t longitude, int32_t latitude) {
  // The redraw comes through the projection's Changed callback, not from a call here.
  projection_.SetCenter(longitude, latitude);
}

namespace {
// Clears the render canvas however the render event ends.
struct RenderScope {
  TGlobeCanvas*& slot;
  RenderScope(TGlobeCanvas*& s, TGlobeCanvas& canvas) : slot(s) { slot = &canvas; }
  ~RenderScope() { slot = nullptr; }
};
}  // namespace

void TGlobe4::Render(TGlobeCanvas& canvas, int width, int height) {
  {
    // The size a host paints at is the size its mouse positions refer to; no redraw for that.
    auto changed = std::move(projection_.Changed);
    projection_.SetWindowSize(width, height);
    projection_.Changed = std::move(changed);
  }
  canvas.BeginRender(projection_);
  canvas.RenderSurface(SurfaceColor, BackgroundColor);
  if (ShowGraticule) RenderGraticule(canvas);
  for (int i = 0; i < layers_.Count(); ++i)
    if (const TGlobeLayer* layer = layers_[i]) layer->Render(canvas);
  // Presenters draw on this same canvas and may leave its pen and brush changed.
  canvas.ResetState();
  // Set only now, so a presenter that calls Canvas() gets the null canvas; it has to draw on the
  // one passed to it.
  RenderScope scope(renderCanvas_, canvas);
  if (OnRender) OnRender(*this);
}

void TGlobe4::RenderGraticule(TGlobeCanvas& canvas) const {
  // Render does not reset this pen before the layers, so a presenter has to set its own rather
  // than count on the default.
  canvas.Pen = TCanvasPen{GraticuleColor, psSolid, 1};
  RenderGraticuleLines(canvas, projection_, GraticuleSpacing);
}

TGlobeCanvas& TGlobe4::Canvas() { return renderCanvas_ ? *renderCanvas_ : nullCanvas_; }

void TGlobe4::RedrawLayers() {
  if (OnRedrawRequest) OnRedrawRequest();
}

void TGlobe4::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(*this, shift, x, y);
}

void TGlobe4::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(*this, button, shift, x, y);
}

// Asking for Ships and then for SHIPS returns the same layer, which keeps the name Ships.
TGlobeLayer& GetLayer(std::string_view name, TGlobe4& globe) {
  if (TGlobeLayer* layer = globe.Layers().Find(name)) return *layer;
  return globe.Layers().Add(name);
}
