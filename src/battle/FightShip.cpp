/*
 * Creates and frees the battle ship with its map objects, and holds the setters that keep derived
 * values in step with course, displacement and calibre. The mounts answer questions of angle from
 * their position letter through the shared turret rules. InitFlotation works from Displacement,
 * and SetCalibre consults ShipType and ShipClassName, so those fields have to be filled before the
 * calls.
 */
#include "battle/FightShip.h"

#include <algorithm>

#include "battle/TurretPositions.h"
#include "globe/Angles.h"
#include "platform/Conversions.h"
#include "platform/Messages.h"
#include "platform/Rounding.h"

// ---- Mounts ----

int32_t TFightingTurret::GetRestAngle() const { return TurretRestAngle(Pos, Guns); }

bool TFightingTurret::CanBear(int32_t bearing, bool crossDeck) const {
  return TurretCanBear(Pos, bearing, crossDeck);
}

int32_t TFightingTurret::GetGuns() const { return Guns == 0 ? 1 : Guns; }

bool IsSubmergedTorpedoPosition(char letter) {
  switch (letter) {
    case 'A':
    case 'F':
    case 'G':
    case 'L':
    case 'M':
    case 'Y': return true;
    default: return false;
  }
}

bool TFightingTorpedoMount::IsSubmerged() const { return IsSubmergedTorpedoPosition(Pos); }

const TFightingTurret* AsFightingTurret(const TTurret* turret) {
  return dynamic_cast<const TFightingTurret*>(turret);
}
TFightingTurret* AsFightingTurret(TTurret* turret) { return dynamic_cast<TFightingTurret*>(turret); }
const TFightingTorpedoMount* AsFightingTorpedoMount(const TTorpedomount* mount) {
  return dynamic_cast<const TFightingTorpedoMount*>(mount);
}

// ---- The ship ----

TFightingShip::TFightingShip(TGlobeObjectSource& objectSource) {
  // The map objects join the layer in this order: smoke, wake outline, wake, location.
  Smoke = std::make_unique<TGeoDataObject>(objectSource);
  NewWake = std::make_unique<TGeoDataObject>(objectSource);
  Wake = std::make_unique<TGeoDataObject>(objectSource);
  Wake->Hide();
  NewWake->Hide();
  Location = std::make_unique<TShipLocation>(objectSource);
  SpeedFactor = 100;
  TorpedoType.Name.clear();
  TorpedoType.Speed1 = 37;
  TorpedoType.Speed2 = 27;
  TorpedoType.Range1 = 4300;
  TorpedoType.Range2 = 10100;
  TorpedoType.Column3 = 1000;
  // Location's centre is what the ship reports as its position, so a new ship stands at the
  // origin.
  Location->MoveTo(TMapPoint{0, 0, 0});
}

TFightingShip::~TFightingShip() {
  // Released by hand in this order; left to themselves, the members would go in reverse order of
  // declaration.
  Smoke.reset();
  Wake.reset();
  NewWake.reset();
  LogEntries.Clear();
  Location.reset();
  SightedShips.clear();
  // Tship's destructor then frees the turrets and mounts.
}

void TFightingShip::SetCourse(int32_t course) {
  // A ship of type LT keeps all three course fields as they were.
  if (ShipType == TShipType::LT) return;
  Course = course;
  CourseAngle = BearingToMapAngle(static_cast<float>(course));
  // Kept as given, not reduced to 0..359; saturated so that no course overflows.
  CourseMilli = SaturateInt(static_cast<int64_t>(course) * 1000);
}

// Each band has its own formula: 1000 gives 1220, 10000 gives 9211 and 100000 gives 72500. A
// displacement outside the bands, such as a negative one, leaves Flotation unchanged.
void TFightingShip::InitFlotation() {
  const int32_t d = Displacement;
  if (d >= 0 && d <= 1499)
    Flotation = RoundInt(static_cast<long double>(d) * 1.22L);
  else if (d >= 1500 && d <= 50000)
    Flotation = RoundInt(Power(static_cast<long double>(d), 0.85L) * 3.667L);
  else if (d >= 50001 && d <= 10000000)
    Flotation = RoundInt(static_cast<long double>(d) * 0.725L);
}

void TFightingShip::SetCalibre(int32_t calibre, int32_t battery) {
  // The warning does not stop the call. Type LT is spared the message but not the clamping below.
  if ((calibre < 2 || calibre > 18) && ShipType != TShipType::LT)
    ShowMessage("Warning! Illegal calibre value for ship class: " + ShipClassName + " " + IntToStr(calibre) + " " +
                IntToStr(battery));
  // Only the three batteries have a slot.
  if (battery < 1 || battery > 3) return;
  // The stored calibre is within 2 to 18 whatever was passed: 0 becomes 2 and 20 becomes 18.
  Calibre[battery] = std::clamp(calibre, 2, 18);
}
