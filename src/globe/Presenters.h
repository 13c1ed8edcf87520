#pragma once
// Presenters: how a layer draws its objects. An object names its presenter by identifier; the
// presenter holds the pen, brush and title font.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "globe/Canvas.h"
#include "globe/GlobeUnits.h"

class TGlobeObject;
class TGlobeProjection;

using TGlobeBrushStyle = TBrushStyle;

// Widths are in PenUnit; a map unit (Meter and the like) scales with the zoom, Pixel does not.
struct TGlobePen {
  TColor PenColor = clBlack;
  TPenStyle PenStyle = psSolid;
  long double PenWidth = 1.0L;
  TGlobeUnitTypes PenUnit = TGlobeUnitTypes::Pixel;
};

struct TGlobeBrush {
  TColor BrushColor = clWhite;
  TGlobeBrushStyle BrushStyle = bsSolid;
};

struct TGlobeFont {
  std::string FontName = "Arial";
  TColor FontColor = clBlack;
  TGlobeUnitTypes FontUnit = TGlobeUnitTypes::Pixel;
  long double FontSize = 10.0L;
};

class TGlobePresenter {
 public:
  // The identifier 0 asks the layer's presenter list for a fresh one when the presenter is added.
  explicit TGlobePresenter(int32_t presenterID = 0) : PresenterID(presenterID) {}
  virtual ~TGlobePresenter() = default;
  TGlobePresenter(const TGlobePresenter&) = delete;
  TGlobePresenter& operator=(const TGlobePresenter&) = delete;

  std::string Name;
  int32_t PresenterID;
  TGlobeFont TitleFont;
  TTitleAlignment TitleAlignment = taCenter;
  long double TitleOffset = 0.0L;  // in the title font's unit

  // Draws the object (its shape, then its title when it has one).
  void Render(const TGlobeObject& object, TGlobeCanvas& canvas) const;

 protected:
  virtual void RenderShape(const TGlobeObject& object, TGlobeCanvas& canvas) const;
  void RenderTitle(const TGlobeObject& object, TGlobeCanvas& canvas) const;
};

// Draws every chain of an object as an open line with its pen.
class TPolyPresenter : public TGlobePresenter {
 public:
  using TGlobePresenter::TGlobePresenter;
  TGlobePen PolyPen;
  TGlobeBrush PolyBrush;

 protected:
  void RenderShape(const TGlobeObject& object, TGlobeCanvas& canvas) const override;
  // Sets the canvas pen (at least 1 pixel wide) and brush from the presenter's.
  void ApplyPenAndBrush(TGlobeCanvas& canvas) const;
  // Every non-empty chain as a polygon (closed) or a polyline.
  void RenderChains(const TGlobeObject& object, TGlobeCanvas& canvas, bool closed) const;
};

// Draws every chain as a closed shape outlined with the pen and filled with the brush.
class TPolygonPresenter : public TPolyPresenter {
 public:
  using TPolyPresenter::TPolyPresenter;

 protected:
  void RenderShape(const TGlobeObject& object, TGlobeCanvas& canvas) const override;
};

// A layer's presenters, in the order they were added; they live as long as the layer.
class TGlobePresenters {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  // nullptr for an index outside 0..Count-1.
  TGlobePresenter* operator[](int index) const;
  // Takes the presenter; one with identifier 0 gets (highest identifier in the list) + 1, so the
  // first gets 1. Returns the presenter's identifier.
  int32_t Add(std::unique_ptr<TGlobePresenter> presenter);
  // First presenter with that identifier, or nullptr.
  TGlobePresenter* ByID(int32_t presenterID) const;
  // First presenter whose name equals the text exactly (case counts), or nullptr.
  TGlobePresenter* Find(std::string_view name) const;

 private:
  std::vector<std::unique_ptr<TGlobePresenter>> items_;
};
