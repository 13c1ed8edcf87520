/*
 * Keeps the link between a source and its objects in both directions, and turns changes of an
 * object into repaint requests. An object enters the list in its constructor and leaves it in its
 * destructor; Hide, Show and MoveTo reach the control through source, layer and globe. The chain
 * accessors differ in how they treat a bad index: some raise, one returns null.
 */
#include "globe/MapObjects.h"

#include <algorithm>

#include "globe/Globe.h"
#include "platform/Exceptions.h"

TGlobeObjectSource::~TGlobeObjectSource() {
  // The objects are not deleted, only unlinked, so their own destructors later skip Detach on a
  // source that no longer exists.
  for (TGlobeObject* object : objects_) object->source_ = nullptr;
}

TGlobeObject* TGlobeObjectSource::operator[](int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return objects_[static_cast<std::size_t>(index)];
}

void TGlobeObjectSource::Attach(TGlobeObject* object) { objects_.push_back(object); }

void TGlobeObjectSource::Detach(TGlobeObject* object) {
  objects_.erase(std::remove(objects_.begin(), objects_.end(), object), objects_.end());
}

TGlobeObject::TGlobeObject(TGlobeObjectSource* source) : source_(source) {
  if (source_) source_->Attach(this);
}

TGlobeObject::~TGlobeObject() {
  if (source_) {
    Redraw();  // the object disappears from the picture
    source_->Detach(this);
  }
}

void TGlobeObject::Hide() {
  // A repeated Hide asks for no repaint; MoveTo asks for one even when the point is unchanged.
  if (hidden_) return;
  hidden_ = true;
  Redraw();
}

void TGlobeObject::Show() {
  if (!hidden_) return;
  hidden_ = false;
  Redraw();
}

void TGlobeObject::MoveTo(const TMapPoint& point) {
  centroid_ = point;
  Redraw();
}

void TGlobeObject::Redraw() const {
  // A source may be built without a layer, so both links are tested.
  if (source_ && source_->Layer()) source_->Layer()->Globe().RedrawLayers();
}

TMapPoint& TPointChain::operator[](int index) {
  if (index < 0 || index >= Count()) throw ERangeError();
  return points_[static_cast<std::size_t>(index)];
}

const TMapPoint& TPointChain::operator[](int index) const {
  if (index < 0 || index >= Count()) throw ERangeError();
  return points_[static_cast<std::size_t>(index)];
}

TPointChain& TGeoDataObject::Chains(int index) {
  if (index < 0 || index >= MaxChains) throw ERangeError();
  // Fills the gap as well: index 3 on an object without chains creates chains 0 to 3.
  if (index >= ChainCount()) chains_.resize(static_cast<std::size_t>(index) + 1);
  return chains_[static_cast<std::size_t>(index)];
}

const TPointChain* TGeoDataObject::ChainOrNull(int index) const {
  if (index < 0 || index >= ChainCount()) return nullptr;
  return &chains_[static_cast<std::size_t>(index)];
}
