/*
 * Holds the view's centre, scale and window size, and converts between sphere and window with
 * them. Both directions work in a plane measured in globe units around the view's centre:
 * MapToWindow multiplies by the scale, WindowPointToMap divides by it, so the scale must stay
 * above zero. The constructor therefore fits the globe at once. Setters finish updating the state
 * before they call Changed, so a handler sees the new view.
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
    // An altitude of 1,000,000 gives about 8.39e-7 pixels per unit, so a degree at the centre
    // spans about 4.5 pixels.
    scale_ = std::min(1.0L / (Tan50() * altitude), MaxScale);
    altitude_ = SaturateInt(Round(1.0L / (scale_ * Tan50())));
  }
  NotifyChanged();
}

void TGlobeProjection::FitGlobe() {
  // The globe's diameter fills the shorter side. The minimum of 1 keeps the scale positive for an
  // empty window.
  const int side = std::max(1, std::min(width_, height_));
  scale_ = std::min(static_cast<long double>(side) / (2.0L * EarthRadius), MaxScale);
  altitude_ = SaturateInt(Round(1.0L / (scale_ * Tan50())));
}

void TGlobeProjection::SetCenter(int32_t longitude, int32_t latitude) {
  // Only the longitude is wrapped: 1,000,000,000 becomes -944,000,000, about -174.81 degrees. The
  // latitude is taken as given.
  centerLongitude_ = static_cast<long double>(WrapLongitude(longitude)) / GlobeUnitsPerDegree;
  centerLatitude_ = static_cast<long double>(latitude) / GlobeUnitsPerDegree;
  NotifyChanged();
}

void TGlobeProjection::SetWindowSize(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  // Passing the same size again sends no notification.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  if (fitGlobe_) FitGlobe();
  NotifyChanged();
}

void TGlobeProjection::NotifyChanged() {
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
  const long double lat0 = DegreesToRadians(centerLatitude_);
  const long double lon0 = DegreesToRadians(centerLongitude_);
  // The angle between the view's centre and the point: 0 in the middle, a quarter turn at the
  // disc's edge.
  const long double c = ArcSin(rho / EarthRadius);
  long double lat = lat0;
  long double lon = lon0;
  // At the exact centre the formula would divide zero by zero; the answer there is the centre
  // itself.
  if (rho > 0.0L) {
    lat = ArcSin(cosl(c) * sinl(lat0) + y * sinl(c) * cosl(lat0) / rho);
    lon = lon0 + atan2l(x * sinl(c), rho * cosl(c) * cosl(lat0) - y * sinl(c) * sinl(lat0));
  }
  // The sum can pass the date line: 190 degrees is 1,026,000,000 units, which MakePoint wraps to
  // -918,000,000, or -170 degrees.
  point = MakePoint(Round(lon * GlobeUnitsPerRadian), Round(lat * GlobeUnitsPerRadian));
  return true;
}

bool TGlobeProjection::MapToWindow(const TMapPoint& point, TWindowPoint& window) const {
  const long double lat0 = DegreesToRadians(centerLatitude_);
  const long double lon0 = DegreesToRadians(centerLongitude_);
  const long double lat = static_cast<long double>(point.Latitude) * RadiansPerGlobeUnit;
  const long double dlon = static_cast<long double>(point.Longitude) * RadiansPerGlobeUnit - lon0;
  // The cosine of the angle from the view's centre: negative on the far side, zero on the rim,
  // which still counts as visible.
  const long double cosc = sinl(lat0) * sinl(lat) + cosl(lat0) * cosl(lat) * cosl(dlon);
  const long double x = EarthRadius * cosl(lat) * sinl(dlon);
  const long double y = EarthRadius * (cosl(lat0) * sinl(lat) - sinl(lat0) * cosl(lat) * cosl(dlon));
  window.X = width_ / 2.0L + x * scale_;
  // Subtracted because window Y grows downwards while the plane's y points north.
  window.Y = height_ / 2.0L - y * scale_;
  return cosc >= 0.0L;
}

long double TGlobeProjection::LengthToPixels(long double value, TGlobeUnitTypes unit) const {
  if (unit == TGlobeUnitTypes::Pixel) return value;
  // Ten nautical miles are 900,000 units; at a scale of 0.00001 that makes 9 pixels.
  return value * UnitsPer(unit) * scale_;
}
