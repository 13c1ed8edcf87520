#pragma once
// The designer window's map control, shared with the ship drawing and the battle model's map
// queries. Set once by the designer window's creation and only read afterwards.
class TGlobe4;

extern TGlobe4* MapControl;
