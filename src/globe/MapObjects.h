#pragma once
// Map objects and the object source of a layer that holds them. Objects belong to the program
// (a ship owns its objects); the source only knows them. Whichever of the two goes first detaches
// the other, so an object may outlive its map control.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "globe/MapPoint.h"

class TGlobeLayer;
class TGlobeObject;

// The objects of one layer, in creation order.
class TGlobeObjectSource {
 public:
  explicit TGlobeObjectSource(TGlobeLayer* layer = nullptr) : layer_(layer) {}
  ~TGlobeObjectSource();
  TGlobeObjectSource(const TGlobeObjectSource&) = delete;
  TGlobeObjectSource& operator=(const TGlobeObjectSource&) = delete;

  int Count() const { return static_cast<int>(objects_.size()); }
  // nullptr for an index outside 0..Count-1 (an object freed during a walk shortens the list).
  TGlobeObject* operator[](int index) const;
  TGlobeLayer* Layer() const { return layer_; }

 private:
  friend class TGlobeObject;
  void Attach(TGlobeObject* object);
  void Detach(TGlobeObject* object);

  TGlobeLayer* layer_;
  std::vector<TGlobeObject*> objects_;
};

class TGlobeObject {
 public:
  // Joins the source's objects (at the end); a null source leaves the object on no layer.
  explicit TGlobeObject(TGlobeObjectSource* source);
  virtual ~TGlobeObject();
  TGlobeObject(const TGlobeObject&) = delete;
  TGlobeObject& operator=(const TGlobeObject&) = delete;

  std::string Title;
  int32_t PresenterID = 0;  // 0 names no presenter

  bool IsHidden() const { return hidden_; }
  void Hide();
  void Show();

  // The object's position. It is stored and changed only by MoveTo (the program builds every
  // outline around it), never derived from the chains.
  TMapPoint Centroid() const { return centroid_; }
  void MoveTo(const TMapPoint& point);

  // Asks the map control that shows the object for a repaint; nothing when detached.
  void Redraw() const;

  // The source the object belongs to, or nullptr once its layer is gone.
  TGlobeObjectSource* Source() const { return source_; }

 private:
  friend class TGlobeObjectSource;
  TGlobeObjectSource* source_;
  bool hidden_ = false;
  TMapPoint centroid_;
};

// One chain of points of an object.
class TPointChain {
 public:
  int Count() const { return static_cast<int>(points_.size()); }
  void Add(const TMapPoint& point) { points_.push_back(point); }
  // Raises ERangeError for an index outside 0..Count-1.
  TMapPoint& operator[](int index);
  const TMapPoint& operator[](int index) const;
  void Clear() { points_.clear(); }
  const TMapPoint* Data() const { return points_.data(); }

 private:
  std::vector<TMapPoint> points_;
};

// An object made of chains of points: drawn as lines, or as closed polygons.
class TGeoDataObject : public TGlobeObject {
 public:
  explicit TGeoDataObject(TGlobeObjectSource& source) : TGlobeObject(&source) {}
  explicit TGeoDataObject(TGlobeObjectSource* source) : TGlobeObject(source) {}

  // Chain i, created (empty) on first use; raises ERangeError for i outside 0..MaxChains-1.
  TPointChain& Chains(int index);
  const TPointChain* ChainOrNull(int index) const;
  int ChainCount() const { return static_cast<int>(chains_.size()); }
  static constexpr int MaxChains = 256;

  bool Closed = false;  // a closed polygon

 private:
  std::deque<TPointChain> chains_;  // a deque: adding a chain keeps references to the others
};
