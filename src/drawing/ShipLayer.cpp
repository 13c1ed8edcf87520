#include "drawing/ShipLayer.h"

#include <memory>

#include "battle/FightShip.h"
#include "battle/Preferences.h"
#include "globe/Globe.h"
#include "platform/Conversions.h"
#include "platform/Messages.h"

namespace {

constexpr const char* ShipLayerName = "ShipLayer";
constexpr const char* UnidentifiedPresenter = "MediumShipPresenter9";
constexpr long double TitleOffset = 100.0L;  // in the title font's unit, Meter

// Adds a new presenter to the ship layer (which gives it its identifier) and hands it back.
template <class P>
P& AddPresenter(TGlobe4& globe, const std::string& name) {
  auto owned = std::make_unique<P>(0);
  P& presenter = *owned;
  GetLayer(ShipLayerName, globe).Presenters().Add(std::move(owned));
  presenter.Name = name;
  return presenter;
}

TGlobePresenter* FindPresenter(TGlobe4& globe, const std::string& name) {
  return GetLayer(ShipLayerName, globe).Presenters().Find(name);
}

}  // namespace

std::unique_ptr<TFightingShip> LoadShipToMap(const std::string& FileName, const std::string& ShipName,
                                             TGlobe4* Globe) {
  // Without a map control there is no layer to put the ship on.
  if (Globe == nullptr) {
    ShowMessage("Error loading ship! " + FileName);
    return nullptr;
  }
  TGlobeLayer& layer = GetLayer(ShipLayerName, *Globe);
  auto ship = std::make_unique<TFightingShip>(layer.Objects());
  if (!ship->Location) {
    // Every later step works on the location object.
    ShowMessage("Error loading ship! " + FileName);
    return nullptr;
  }
  if (!ship->LoadFromDesignFile(FileName)) {
    ship.reset();
    ShowMessage("Unable to create ship " + ShipName + " Filename: " + FileName);
    return nullptr;
  }
  ship->Name = ShipName;
  SetupShipPresenters(*ship, *Globe);
  TMapPoint origin = ship->Location->Centroid();
  ClearPoint(origin);
  ship->Location->MoveTo(origin);
  return ship;
}

void SetupShipPresenters(TFightingShip& Ship, TGlobe4& Globe) {
  Ship.Location->Title = Ship.ShipNameText();
  Ship.Location->Ship = &Ship;
  Ship.Smoke->PresenterID = GetLinePresenter(clBlack, "SmokePresenter", Globe);
  Ship.Wake->PresenterID = GetLinePresenter(clWhite, "WakePresenter", Globe);
  SetShipPresenter(Ship, Globe, 4);
  SetNewWakePresenter(*Ship.NewWake, Globe);
  Ship.ResetTurretAngles();
}

int32_t GetLinePresenter(TColor Colour, const std::string& Name, TGlobe4& Globe) {
  if (const TGlobePresenter* found = FindPresenter(Globe, Name)) return found->PresenterID;
  auto& presenter = AddPresenter<TPolyPresenter>(Globe, Name);
  presenter.PolyPen.PenUnit = TGlobeUnitTypes::Meter;
  presenter.PolyPen.PenWidth = 6;
  presenter.PolyPen.PenColor = Colour;
  presenter.PolyPen.PenStyle = psDot;
  return presenter.PresenterID;
}

void SetShipPresenter(TFightingShip& Ship, TGlobe4& Globe, int32_t ViewerSide) {
  std::string name = UnidentifiedPresenter;
  int size = 300;
  if (Ship.SightingLevel >= 2 || Ship.Side == ViewerSide || ViewerSide >= 2) {
    switch (Ship.ShipType) {
      case TShipType::DD:
      case TShipType::MS:
        name = "SmallShipPresenter";
        size = 200;
        break;
      case TShipType::CA:
      case TShipType::CL:
      case TShipType::AMC:
        name = "MediumShipPresenter";
        size = 300;
        break;
      default:  // BB, BC, B, TR, AV, LT and any other code
        name = "LargeShipPresenter";
        size = 400;
        break;
    }
    name += IntToStr(Ship.Nation);
  }

  int32_t id = 0;
  if (const TGlobePresenter* found = FindPresenter(Globe, name)) {
    id = found->PresenterID;
  } else {
    auto& presenter = AddPresenter<TPolygonPresenter>(Globe, name);
    presenter.PolyPen.PenColor = clBlack;
    presenter.PolyPen.PenStyle = psSolid;
    presenter.PolyPen.PenWidth = 1;
    presenter.PolyBrush.BrushStyle = bsSolid;
    presenter.TitleFont.FontUnit = TGlobeUnitTypes::Meter;
    presenter.TitleFont.FontSize = size;
    presenter.TitleAlignment = taRight;
    presenter.TitleOffset = TitleOffset;
    // Destroyers and minesweepers are grey unless the preferences colour them too; an unidentified
    // ship (and so every medium ship of nation 9) is always grey. The reader admits nations 0..10
    // only; any other number has no colour and draws grey.
    const bool inTable = Ship.Nation >= 0 && Ship.Nation <= MaxNation;
    if ((size == 200 && !Settings.ApplyToDD) || name == UnidentifiedPresenter || !inTable)
      presenter.PolyBrush.BrushColor = clGray;
    else
      presenter.PolyBrush.BrushColor = Settings.NationColor[static_cast<std::size_t>(Ship.Nation)];
    id = presenter.PresenterID;
  }
  Ship.Location->PresenterID = id;
  Ship.PresenterID = id;
}

void SetNewWakePresenter(TGeoDataObject& MapObject, TGlobe4& Globe) {
  if (const TGlobePresenter* found = FindPresenter(Globe, "NewWake")) {
    MapObject.PresenterID = found->PresenterID;
    return;
  }
  auto& presenter = AddPresenter<TPolygonPresenter>(Globe, "NewWake");
  presenter.PolyPen.PenColor = clWhite;
  presenter.PolyPen.PenStyle = psDash;
  presenter.PolyPen.PenWidth = 1;
  presenter.PolyBrush.BrushStyle = bsSolid;
  presenter.PolyBrush.BrushColor = clWhite;
  MapObject.PresenterID = presenter.PresenterID;
}
