/*
 * Turns an object into canvas calls and keeps the list in which presenters are looked up. Render
 * is the fixed entry: it draws the shape through a virtual method and then the title, so the title
 * lies on top. The line and polygon presenters share RenderChains and differ only in the flag they
 * pass. Sizes and widths pass through ToPixels first, which uses the canvas's projection and so
 * follows the current zoom.
 */
#include "globe/Presenters.h"

#include <algorithm>
#include <cmath>

#include "globe/MapObjects.h"
#include "globe/Projection.h"
#include "platform/Rounding.h"

namespace {
long double ToPixels(const TGlobeCanvas& canvas, long double value, TGlobeUnitTypes unit) {
  const TGlobeProjection* projection = canvas.Projection();
  // Without a projection there is no scale, so the number is taken as pixels whatever its unit.
  return projection ? projection->LengthToPixels(value, unit) : value;
}
}  // namespace

void TGlobePresenter::Render(const TGlobeObject& object, TGlobeCanvas& canvas) const {
  RenderShape(object, canvas);
  RenderTitle(object, canvas);
}

void TGlobePresenter::RenderShape(const TGlobeObject&, TGlobeCanvas&) const {}

void TGlobePresenter::RenderTitle(const TGlobeObject& object, TGlobeCanvas& canvas) const {
  if (object.Title.empty()) return;
  const long double size = ToPixels(canvas, TitleFont.FontSize, TitleFont.FontUnit);
  // A title smaller than a pixel cannot be read (and a zero or broken size cannot be drawn).
  if (!(size >= 1.0L) || !std::isfinite(size)) return;
  const TCanvasFont font{TitleFont.FontName, TitleFont.FontColor, size};
  canvas.RenderText(object.Centroid(), object.Title, font, TitleAlignment,
                    ToPixels(canvas, TitleOffset, TitleFont.FontUnit));
}

void TPolyPresenter::ApplyPenAndBrush(TGlobeCanvas& canvas) const {
  const long double width = ToPixels(canvas, PolyPen.PenWidth, PolyPen.PenUnit);
  // Map-unit widths shrink with the zoom; a pen never gets thinner than one pixel.
  int pixels = 1;
  // Zero, negative, NaN and infinite widths keep the 1 set above. The limit of 1e9 is applied
  // before rounding so that a huge width stays within the integer range; 3.4 gives 3.
  if (std::isfinite(width) && width > 1.0L) pixels = SaturateInt(Round(std::min(width, 1e9L)));
  canvas.Pen.Color = PolyPen.PenColor;
  canvas.Pen.Style = PolyPen.PenStyle;
  canvas.Pen.Width = std::max(1, pixels);
  canvas.Brush.Color = PolyBrush.BrushColor;
  canvas.Brush.Style = PolyBrush.BrushStyle;
}

void TPolyPresenter::RenderChains(const TGlobeObject& object, TGlobeCanvas& canvas,
                                  bool closed) const {
  const auto* geo = dynamic_cast<const TGeoDataObject*>(&object);
  // An object that has no chains gets no shape, but Render still draws its title.
  if (!geo) return;
  // Set once for all the chains, and left on the canvas afterwards.
  ApplyPenAndBrush(canvas);
  for (int i = 0; i < geo->ChainCount(); ++i) {
    const TPointChain* chain = geo->ChainOrNull(i);
    if (!chain || chain->Count() == 0) continue;
    if (closed)
      canvas.RenderPolygon(chain->Data(), chain->Count());
    else
      canvas.RenderPolyline(chain->Data(), chain->Count());
  }
}

// The presenter's type decides between open and closed drawing; the object's Closed flag is not
// consulted.
void TPolyPresenter::RenderShape(const TGlobeObject& object, TGlobeCanvas& canvas) const {
  RenderChains(object, canvas, false);
}

void TPolygonPresenter::RenderShape(const TGlobeObject& object, TGlobeCanvas& canvas) const {
  RenderChains(object, canvas, true);
}

TGlobePresenter* TGlobePresenters::operator[](int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<std::size_t>(index)].get();
}

int32_t TGlobePresenters::Add(std::unique_ptr<TGlobePresenter> presenter) {
  if (!presenter) return 0;
  // With identifiers 4 and 7 in the list the new presenter gets 8. An identifier given by the
  // caller is kept without a check for duplicates, and ByID then finds the one added first.
  if (presenter->PresenterID == 0) {
    int32_t highest = 0;
    for (const auto& item : items_) highest = std::max(highest, item->PresenterID);
    presenter->PresenterID = highest + 1;
  }
  // Read before the move, which leaves the pointer empty.
  const int32_t id = presenter->PresenterID;
  items_.push_back(std::move(presenter));
  return id;
}

TGlobePresenter* TGlobePresenters::ByID(int32_t presenterID) const {
  for (const auto& item : items_)
    if (item->PresenterID == presenterID) return item.get();
  return nullptr;
}

TGlobePresenter* TGlobePresenters::Find(std::string_view name) const {
  for (const auto& item : items_)
    if (item->Name == name) return item.get();
  return nullptr;
}
