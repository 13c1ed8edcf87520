#pragma once
// The map control's view: the sphere seen from straight above its centre point (orthographic),
// north up, east to the right, at a scale of pixels per globe unit.
//
// Window convention: window coordinates are continuous pixels, pixel X covering [X, X + 1); the
// centre point of the view lies at (Width / 2, Height / 2); an integer mouse position (X, Y)
// stands for the middle of its pixel, (X + 0.5, Y + 0.5). So a map point taken from a click is
// drawn back onto the clicked pixel, and in a window of odd width the centre line runs through
// the middle pixel.
#include <cstdint>
#include <functional>
#include <vector>

#include "globe/GlobeUnits.h"
#include "globe/MapPoint.h"

class TGlobeProjection {
 public:
  TGlobeProjection();

  // Writing A > 0 sets the scale to 1 / (tan 50 degrees x A), at most 3 pixels per globe unit;
  // the altitude then reads back as rounded(1 / (scale x tan 50 degrees)). 0 fits the whole
  // globe into the window (and keeps fitting it when the window changes size). A negative
  // altitude means nothing and changes nothing.
  int32_t Altitude() const { return altitude_; }
  void SetAltitude(int32_t altitude);
  long double Scale() const { return scale_; }  // pixels per globe unit

  // Centre longitude (wrapped) and latitude, in degrees.
  void SetCenter(int32_t longitude, int32_t latitude);
  long double CenterLongitude() const { return centerLongitude_; }
  long double CenterLatitude() const { return centerLatitude_; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetWindowSize(int width, int height);

  // The sphere point under a mouse position: true and that point (longitude wrapped, height 0),
  // or false and OffGlobePoint when the position lies off the globe's disc.
  bool WindowToMap(int x, int y, TMapPoint& point) const;
  bool WindowPointToMap(const TWindowPoint& window, TMapPoint& point) const;
  // Where a map point shows in the window; false when it lies on the far hemisphere (the window
  // point is still filled in). The answers for the present view are kept by map point and given
  // again: the same shapes are drawn at every repaint.
  bool MapToWindow(const TMapPoint& point, TWindowPoint& window) const;
  // The same for a point given by the sine and cosine of its latitude and of its longitude less
  // the centre longitude (radians); gives the cosine of its angle from the centre point, at or
  // above 0 on the near hemisphere.
  long double Project(long double sinLatitude, long double cosLatitude, long double sinDeltaLongitude,
                      long double cosDeltaLongitude, TWindowPoint& window) const;
  // The centre longitude in radians, as the projection subtracts it.
  long double CenterLongitudeRadians() const { return lon0_; }
  // A length in a unit as pixels at the current scale; Pixel lengths are taken as they are.
  long double LengthToPixels(long double value, TGlobeUnitTypes unit) const;
  // The globe's disc in the window: centre and radius in pixels.
  TWindowPoint DiscCenter() const;
  long double DiscRadius() const;

  // Called after every change of the view (the map control redraws on it).
  std::function<void()> Changed;

 private:
  void FitGlobe();
  void NotifyChanged();  // after every change of the view

  struct Projected {
    uint64_t view = 0;  // the view it was worked out for; 0 for none
    int32_t longitude = 0, latitude = 0;
    bool nearSide = false;
    TWindowPoint window;
  };
  static constexpr std::size_t ProjectedSlots = 4096;
  uint64_t view_ = 1;
  mutable std::vector<Projected> projected_;  // made at the first point projected

  int32_t altitude_ = 0;
  bool fitGlobe_ = true;
  long double scale_ = 0.0L;
  long double centerLongitude_ = 0.0L;
  long double centerLatitude_ = 0.0L;
  // The centre in radians with the sine and cosine of its latitude, worked out once per view.
  long double lon0_ = 0.0L;
  long double lat0_ = 0.0L;
  long double sinLat0_ = 0.0L;
  long double cosLat0_ = 1.0L;
  int width_ = 0;
  int height_ = 0;
};
