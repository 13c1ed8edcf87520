#pragma once
// What stands on a ship's deck, drawn straight onto a map control's canvas from its render event:
// main turrets, secondary mounts, funnels, superstructure outlines and the first segment of the
// track. Each procedure sets only some pen and brush settings and leaves the rest as the previous
// one left them, so the order a render handler calls them in matters (funnels after the
// superstructure get a dotted outline).
#include <cstdint>

#include "drawing/TurretShapes.h"

class TFightingShip;
class TFightingTurret;
class TGlobe4;

// Pen solid, width 1; per turret pen black and brush silver (operational), black (destroyed) or
// grey (disabled).
void DrawMainTurrets(const TFightingShip& Ship, TGlobe4& Globe);

// Both sides' secondary mounts (pen width 1 and black, brush silver), each facing its side's
// target when its arc holds it, else its rest angle. Small secondaries of BB and BC only when
// the ship shows them.
void DrawSecondaryBattery(const TFightingShip& Ship, TGlobe4& Globe);

// One secondary mount at Letter; TrueBearing is the side target's compass bearing or -1 for
// none, RelBearing its bearing from the bow. Turret mounts are not drawn where a main turret
// stands; casemates are.
void DrawSecondaryMount(TFightingTurret& Mount, char Letter, TTurretShapePoints& Points, int32_t TrueBearing,
                        int32_t RelBearing, const TFightingShip& Ship, TGlobe4& Globe);

// Up to four funnels, pen and brush black; round ones do not turn with the course.
void DrawFunnels(const TFightingShip& Ship, TGlobe4& Globe);

// The four superstructure outlines (pen solid, black, width 1, brush silver), then for every ship
// but a land target the pen goes dotted aqua for the track's first segment.
void DrawSuperstructure(const TFightingShip& Ship, TGlobe4& Globe);
