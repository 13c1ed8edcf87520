#include "globe/Graticule.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "globe/Canvas.h"
#include "globe/Geodesy.h"
#include "globe/Projection.h"

namespace {
constexpr int MeridianPoints = 181;  // latitudes -90..90
constexpr int ParallelPoints = 361;  // a full turn, the first longitude again at the end

// The sine and cosine of every whole degree, worked out once, at the first graticule drawn: for
// latitudes -90..90 (index + 90) and longitudes -180..179 (index + 180), from the globe units the
// lines' points hold.
struct WholeDegreeTrig {
  long double LatSin[MeridianPoints], LatCos[MeridianPoints];
  long double LonSin[360], LonCos[360];
  WholeDegreeTrig() {
    for (int i = 0; i < MeridianPoints; ++i) {
      const long double lat = static_cast<long double>((i - 90) * GlobeUnitsPerDegree) * RadiansPerGlobeUnit;
      LatSin[i] = sinl(lat);
      LatCos[i] = cosl(lat);
    }
    for (int i = 0; i < 360; ++i) {
      const long double lon = static_cast<long double>((i - 180) * GlobeUnitsPerDegree) * RadiansPerGlobeUnit;
      LonSin[i] = sinl(lon);
      LonCos[i] = cosl(lon);
    }
  }
};
const WholeDegreeTrig& WholeDegrees() {
  static const WholeDegreeTrig trig;
  return trig;
}

TMapPoint AtDegrees(int64_t longitude, int64_t latitude) {
  return MakePoint(longitude * GlobeUnitsPerDegree, latitude * GlobeUnitsPerDegree);
}

// Points 0..count-1 of one line: PointAt(k) gives the map point, Project(k, window) its window
// point and the cosine of its angle from the view's centre point, near enough for the cull (to
// far below a pixel).
template <class PointAt, class Project>
struct Line {
  int count;
  long double arcPerStep;  // radians between neighbouring points
  PointAt pointAt;
  Project project;
};

// Hands a line to the canvas without the stretches that cannot reach its drawing area. The points
// of a stretch, and the straight segments drawn between them, lie within a ball around its middle
// point whose radius is the longest arc from there to its ends; the ball's picture is a disc of
// that radius around the middle point's picture. A stretch whose disc misses the area, or whose
// ball lies wholly on the far hemisphere, draws nothing and is left out; the rest is halved down to
// single segments. The segments kept go to the canvas as runs of consecutive points: what a segment
// left out would have drawn lies outside the area, so the picture stays the same.
class StretchCull {
 public:
  StretchCull(const TGlobeProjection& projection, const TWindowRect& area)
      // A little wider than the arc, for the rounding of the pictures' positions.
      : area_(area), pixelsPerRadian_(EarthRadius * projection.Scale() * (1.0L + 1e-9L)) {}

  template <class L>
  void Render(TGlobeCanvas& canvas, const L& line) {
    runs_.clear();
    Visit(line, 0, line.count - 1);
    for (const Run& run : runs_) {
      points_.clear();
      for (int k = run.first; k <= run.last; ++k) points_.push_back(line.pointAt(k));
      canvas.RenderPolyline(points_.data(), static_cast<int>(points_.size()));
    }
  }

 private:
  struct Run {
    int first, last;  // points
  };

  // Visits the stretch first..last; the segments kept come out in order, joined into runs.
  template <class L>
  void Visit(const L& line, int first, int last) {
    const int middle = (first + last) / 2;
    const long double arc = std::max(middle - first, last - middle) * line.arcPerStep;
    TWindowPoint at;
    const long double cosc = line.project(middle, at);
    if (cosc + arc * (1.0L + 1e-9L) < -1e-12L) return;  // wholly on the far hemisphere
    const long double radius = arc * pixelsPerRadian_ + 1.0L;
    const long double dx = std::max({area_.Left - at.X, 0.0L, at.X - area_.Right});
    const long double dy = std::max({area_.Top - at.Y, 0.0L, at.Y - area_.Bottom});
    if (!(dx * dx + dy * dy <= radius * radius)) return;
    if (last - first > 1) {
      Visit(line, first, middle);
      Visit(line, middle, last);
    } else if (!runs_.empty() && runs_.back().last == first) {
      runs_.back().last = last;
    } else {
      runs_.push_back(Run{first, last});
    }
  }

  TWindowRect area_;
  long double pixelsPerRadian_;
  std::vector<Run> runs_;
  std::vector<TMapPoint> points_;
};

template <class PointAt, class Project>
void RenderLine(TGlobeCanvas& canvas, StretchCull* cull, const Line<PointAt, Project>& line) {
  if (cull) {
    cull->Render(canvas, line);
    return;
  }
  std::vector<TMapPoint> points;
  points.reserve(static_cast<std::size_t>(line.count));
  for (int k = 0; k < line.count; ++k) points.push_back(line.pointAt(k));
  canvas.RenderPolyline(points.data(), line.count);
}

template <class PointAt, class Project>
Line<PointAt, Project> MakeLine(int count, long double arcPerStep, PointAt pointAt, Project project) {
  return Line<PointAt, Project>{count, arcPerStep, pointAt, project};
}
}  // namespace

void RenderGraticuleLines(TGlobeCanvas& canvas, const TGlobeProjection& projection, int spacing) {
  if (spacing <= 0) return;
  std::optional<StretchCull> cull;
  if (TWindowRect area; canvas.DrawingArea(area)) cull.emplace(projection, area);
  StretchCull* culling = cull ? &*cull : nullptr;
  const WholeDegreeTrig* trig = culling ? &WholeDegrees() : nullptr;
  const long double radiansPerDegree = Pi / 180.0L;
  // The sine and cosine of a whole-degree longitude less the centre longitude, by the sum formulas:
  // for the cull only, which needs them to far below a pixel.
  long double sinLon0 = 0.0L, cosLon0 = 1.0L;
  if (culling) {
    sinLon0 = sinl(projection.CenterLongitudeRadians());
    cosLon0 = cosl(projection.CenterLongitudeRadians());
  }
  auto lessCentre = [&](int64_t longitude, long double& sinD, long double& cosD) {
    const std::size_t i = static_cast<std::size_t>(longitude + 180);
    sinD = trig->LonSin[i] * cosLon0 - trig->LonCos[i] * sinLon0;
    cosD = trig->LonCos[i] * cosLon0 + trig->LonSin[i] * sinLon0;
  };
  // Meridians from pole to pole.
  for (int lon = -180; lon < 180; lon += spacing) {
    long double sinD = 0.0L, cosD = 1.0L;
    if (culling) lessCentre(lon, sinD, cosD);
    RenderLine(canvas, culling,
               MakeLine(
                   MeridianPoints, radiansPerDegree, [lon](int k) { return AtDegrees(lon, k - 90); },
                   [&](int k, TWindowPoint& at) {
                     return projection.Project(trig->LatSin[k], trig->LatCos[k], sinD, cosD, at);
                   }));
  }
  // Parallels, each begun on the far side of the view so that its visible part is one run.
  const int start = static_cast<int>(std::lround(static_cast<double>(projection.CenterLongitude()))) + 180;
  auto longitudeAt = [start](int k) -> int64_t { return ((start + k) % 360 + 540) % 360 - 180; };
  for (int lat = -90 + spacing; lat < 90; lat += spacing) {
    const long double sinLat = trig ? trig->LatSin[lat + 90] : 0.0L;
    const long double cosLat = trig ? trig->LatCos[lat + 90] : 1.0L;
    RenderLine(canvas, culling,
               MakeLine(
                   ParallelPoints, radiansPerDegree * fabsl(cosLat),
                   [&, lat](int k) { return AtDegrees(longitudeAt(k), lat); },
                   [&](int k, TWindowPoint& at) {
                     long double sinD = 0.0L, cosD = 1.0L;
                     lessCentre(longitudeAt(k), sinD, cosD);
                     return projection.Project(sinLat, cosLat, sinD, cosD, at);
                   }));
  }
}
