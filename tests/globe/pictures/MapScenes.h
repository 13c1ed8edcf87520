#pragma once
// The maps as a player sees them, built through the windows' own handlers: the designer's map with
// Iron Duke from the stock designs in the middle of an edit, and the status card's map showing it.
#include <QToolButton>

#include <cmath>
#include <string>

#include "battle/FightShip.h"
#include "designer/DesignMain.h"
#include "globe/Angles.h"
#include "globe/Geodesy.h"
#include "globe/Globe.h"
#include "globe/GlobeUnits.h"

namespace map_scenes {

// The point at a compass bearing and a distance in yards from the drawn ship at the origin.
inline TMapPoint FromShip(int bearing, int yards) {
  TMapPoint point;
  GetPointAtBearing(TMapPoint{}, bearing, yards, point);
  return point;
}

// The whole pixel of the designer's map that shows a map point.
inline void PixelOf(const TfrmDesignMain& w, const TMapPoint& point, int& x, int& y) {
  TWindowPoint at;
  w.Globe->Projection().MapToWindow(point, at);
  x = static_cast<int>(std::floor(static_cast<double>(at.X)));
  y = static_cast<int>(std::floor(static_cast<double>(at.Y)));
}

inline void MoveMouse(TfrmDesignMain& w, int bearing, int yards) {
  int x = 0, y = 0;
  PixelOf(w, FromShip(bearing, yards), x, y);
  w.Globe41MouseMove(*w.Globe, 0, x, y);
}

inline void Release(TfrmDesignMain& w, TMouseButton button, int bearing, int yards) {
  MoveMouse(w, bearing, yards);
  int x = 0, y = 0;
  PixelOf(w, FromShip(bearing, yards), x, y);
  w.Globe41MouseUp(*w.Globe, button, 0, x, y);
}

// Iron Duke loaded from the program folder's designs, a third funnel placed aft, the first
// superstructure outline clicked and completed, and the second being drawn: one point accepted
// and the mouse elsewhere, so the rubber band runs between them. At the start view.
inline void IronDukeMidEdit(TfrmDesignMain& w, const std::string& programFolder) {
  w.LoadDesign(programFolder + "Designs/Iron Duke.sdf");
  w.Button5->click();
  Release(w, mbLeft, 180, 55);
  w.Button7->click();
  const int outline[][2] = {{350, 150}, {300, 25}, {240, 30}, {200, 140}};
  for (const auto& p : outline) Release(w, mbLeft, p[0], p[1]);
  Release(w, mbRight, 270, 10);
  w.Button8->click();
  Release(w, mbLeft, 330, 60);
  MoveMouse(w, 260, 90);
}

}  // namespace map_scenes
