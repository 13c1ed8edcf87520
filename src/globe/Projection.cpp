/*
 * Converts between map points and window pixels for a globe under an orthographic view, and holds
 * the scale, centre and window size that define that view. A setter that accepts a change ends in
 * NotifyChanged, which numbers the new view and then calls Changed. MapToWindow applies the
 * forward formulas of Project, and WindowPointToMap applies their inverse; both rely on the
 * centre's sine and cosine that SetCenter works out beforehand.
 */
#include "globe/Projection.h"

#include <algorithm>
#include <cmath>

#include "globe/Geodesy.h"
#include "platform/Rounding.h"

namespace {
// A function, so a map control built during static initialisation finds it ready.
long double Tan50() {
  static const long double value = tanl(50.0L * Pi / 180.0L);
  return value;
}
constexpr long double MaxScale = 3.0L;  // pixels per globe unit

long double DegreesToRadians(long double degrees) {
  return degrees * GlobeUnitsPerDegree * RadiansPerGlobeUnit;
}
}  // namespace

TGlobeProjection::TGlobeProjection() { FitGlobe(); }

void TGlobeProjection::SetAltitude(int32_t altitude) {
  if (altitude < 0) return;
  if (altitude == 0) {
    fitGlobe_ = true;
    FitGlobe();
  } else {
    fitGlobe_ = false;
    // Doubling the altitude halves the scale: tan 50 degrees is about 1.19, so altitude 1,000,000
    // puts about 1.19 million globe units, or 0.22 degree, in one pixel.
    scale_ = std::min(1.0L / (Tan50() * altitude), MaxScale);
    altitude_ = SaturateInt(Round(1.0L / (scale_ * Tan50())));
  }
  NotifyChanged();
}

void TGlobeProjection::FitGlobe() {
  // At least 1, so an empty window still gets a scale above zero; the conversions divide by it.
  const int side = std::max(1, std::min(width_, height_));
  scale_ = std::min(static_cast<long double>(side) / (2.0L * EarthRadius), MaxScale);
  altitude_ = SaturateInt(Round(1.0L / (scale_ * Tan50())));
}

void TGlobeProjection::SetCenter(int32_t longitude, int32_t latitude) {
  centerLongitude_ = static_cast<long double>(WrapLongitude(longitude)) / GlobeUnitsPerDegree;
  centerLatitude_ = static_cast<long double>(latitude) / GlobeUnitsPerDegree;
  lon0_ = DegreesToRadians(centerLongitude_);
  lat0_ = DegreesToRadians(centerLatitude_);
  sinLat0_ = sinl(lat0_);
  cosLat0_ = cosl(lat0_);
  NotifyChanged();
}

void TGlobeProjection::SetWindowSize(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  // The widget passes its size on at every mouse move; without this return each move would outdate
  // the kept points and call Changed.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  if (fitGlobe_) FitGlobe();
  NotifyChanged();
}

void TGlobeProjection::NotifyChanged() {
  // Raised before Changed runs, so a handler that projects points at once can't be given results
  // of the old view.
  ++view_;
  if (Changed) Changed();
}

TWindowPoint TGlobeProjection::DiscCenter() const {
  return TWindowPoint{width_ / 2.0L, height_ / 2.0L};
}

long double TGlobeProjection::DiscRadius() const { return EarthRadius * scale_; }

bool TGlobeProjection::WindowToMap(int x, int y, TMapPoint& point) const {
  return WindowPointToMap(TWindowPoint{x + 0.5L, y + 0.5L}, point);
}

bool TGlobeProjection::WindowPointToMap(const TWindowPoint& window, TMapPoint& point) const {
  // Plane coordinates in globe units, y north.
  const long double x = (window.X - width_ / 2.0L) / scale_;
  const long double y = (height_ / 2.0L - window.Y) / scale_;
  const long double rho = sqrtl(x * x + y * y);
  // Written as a negation so that a NaN distance also counts as off the globe.
  if (!(rho <= EarthRadius)) {
    point = OffGlobePoint;
    return false;
  }
  const long double c = ArcSin(rho / EarthRadius);
  long double lat = lat0_;
  long double lon = lon0_;
  // At the exact centre the latitude formula would divide zero by zero, so the centre itself is
  // the answer.
  if (rho > 0.0L) {
    lat = ArcSin(cosl(c) * sinLat0_ + y * sinl(c) * cosLat0_ / rho);
    lon = lon0_ + atan2l(x * sinl(c), rho * cosl(c) * cosLat0_ - y * sinl(c) * sinLat0_);
  }
  // The sum can pass half a turn: centre 170 degrees plus 30 gives 200, which MakePoint wraps to
  // -160.
  point = MakePoint(Round(lon * GlobeUnitsPerRadian), Round(lat * GlobeUnitsPerRadian));
  return true;
}

bool TGlobeProjection::MapToWindow(const TMapPoint& point, TWindowPoint& window) const {
  const uint32_t h = MapPointHash(point);
  if (projected_.empty()) projected_.resize(ProjectedSlots);
  Projected& kept = projected_[(h ^ (h >> 15)) & (ProjectedSlots - 1)];
  // Points that share a slot overwrite each other, so the full coordinates are compared; a new
  // slot holds view 0 and never matches, as view_ starts at 1.
  if (kept.view == view_ && kept.longitude == point.Longitude && kept.latitude == point.Latitude) {
    window = kept.window;
    return kept.nearSide;
  }
  const long double lat = static_cast<long double>(point.Latitude) * RadiansPerGlobeUnit;
  // Needs no wrapping, since only its sine and cosine are used.
  const long double dlon = static_cast<long double>(point.Longitude) * RadiansPerGlobeUnit - lon0_;
  const bool nearSide = Project(sinl(lat), cosl(lat), sinl(dlon), cosl(dlon), window) >= 0.0L;
  kept = Projected{view_, point.Longitude, point.Latitude, nearSide, window};
  return nearSide;
}

long double TGlobeProjection::Project(long double sinLatitude, long double cosLatitude,
                                      long double sinDeltaLongitude, long double cosDeltaLongitude,
                                      TWindowPoint& window) const {
  // The sign alone tells the hemispheres apart: with the centre at (0, 0), the point at longitude
  // 180 lands on the disc's centre too, but gives -1 instead of 1.
  const long double cosc = sinLat0_ * sinLatitude + cosLat0_ * cosLatitude * cosDeltaLongitude;
  const long double x = EarthRadius * cosLatitude * sinDeltaLongitude;
  const long double y = EarthRadius * (cosLat0_ * sinLatitude - sinLat0_ * cosLatitude * cosDeltaLongitude);
  window.X = width_ / 2.0L + x * scale_;
  window.Y = height_ / 2.0L - y * scale_;
  return cosc;
}

long double TGlobeProjection::LengthToPixels(long double value, TGlobeUnitTypes unit) const {
  if (unit == TGlobeUnitTypes::Pixel) return value;
  return value * UnitsPer(unit) * scale_;
}
