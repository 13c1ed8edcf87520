#pragma once
// A battle ship on a map control: its map objects live on the control's layer "ShipLayer", each
// drawn by a presenter of that layer found by name or created the first time a ship needs it.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Colors.h"

class TFightingShip;
class TGeoDataObject;
class TGlobe4;

// Creates a ship on the map's ship layer from a design file (a full path), names it and places it
// at longitude 0, latitude 0; the caller owns the result and sets its side, position and course,
// then updates its map objects. nullptr, after a message, when the file cannot be used or there
// is no map control.
std::unique_ptr<TFightingShip> LoadShipToMap(const std::string& FileName, const std::string& ShipName, TGlobe4* Globe);

// Title, back pointer and presenters of a freshly read ship; its turrets to their rest angles.
void SetupShipPresenters(TFightingShip& Ship, TGlobe4& Globe);

// The identifier of the dotted line presenter of that name, created with the pen colour when the
// ship layer has none of that name yet.
int32_t GetLinePresenter(TColor Colour, const std::string& Name, TGlobe4& Globe);

// Gives the ship's location object its presenter by nation and size class (or the grey one of an
// unidentified ship, unless ViewerSide is the ship's side or 2 and above).
void SetShipPresenter(TFightingShip& Ship, TGlobe4& Globe, int32_t ViewerSide);

// Gives a wake outline the presenter "NewWake".
void SetNewWakePresenter(TGeoDataObject& MapObject, TGlobe4& Globe);
