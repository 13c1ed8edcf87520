#pragma once
// The battle model's view of a warship: the design's class data (Tship) together with its map
// objects, course, damage, ammunition, sighting state, torpedo type and log.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/WeaponTables.h"
#include "globe/MapObjects.h"
#include "globe/MapPoint.h"
#include "model/Ship.h"
#include "platform/StringList.h"

class TFightingShip;
class TDivision;

// A gun mount with its battle state.
class TFightingTurret : public TTurret {
 public:
  // Rest angle relative to the bow for the mount's letter (H and I look at the gun count).
  int32_t GetRestAngle() const;
  // Whether the mount trains onto the relative bearing (0..359).
  bool CanBear(int32_t bearing, bool crossDeck) const;
  // Guns of the mount, a casemate counted as one.
  int32_t GetGuns() const;
  bool IsOperational() const { return !Destroyed && Disabled == 0; }

  int32_t Disabled = 0;
  bool Destroyed = false;
  int32_t TrainingAngle = 0;
};

// A torpedo mount with its battle state; the inherited Tubes stays 0, the counts live here.
class TFightingTorpedoMount : public TTorpedomount {
 public:
  bool IsSubmerged() const;

  bool Destroyed = false;
  int32_t TubesFitted = 0;
  int32_t TubesLoaded = 0;
  int32_t ReloadTime = 0;
  int32_t Reloads = 0;
};

// Whether a torpedo-mount letter names a submerged tube.
bool IsSubmergedTorpedoPosition(char letter);

// The map object that stands for a ship on the ship layer.
class TShipLocation : public TGeoDataObject {
 public:
  using TGeoDataObject::TGeoDataObject;
  TFightingShip* Ship = nullptr;  // not owned
};

// A smoke float; chain 0 holds the smoke's points.
class TSmokeFloat : public TGeoDataObject {
 public:
  using TGeoDataObject::TGeoDataObject;
};

constexpr int FireRingPoints = 21;

class TFightingShip : public Tship {
 public:
  // Creates the ship's map objects on the object source of the layer that holds ships.
  explicit TFightingShip(TGlobeObjectSource& objectSource);
  ~TFightingShip() override;

  // Set-up.
  void SetCourse(int32_t course);
  void InitFlotation();
  void SetCalibre(int32_t calibre, int32_t battery);
  bool LoadFromDesignFile(const std::string& path);

  // Counts, damage, value, ammunition and endurance.
  int32_t GetGunCount(bool operationalOnly) const;
  std::string GetGunsText() const;
  int32_t GetTorpedoTubeCount() const;
  int32_t GetLoadedTubeCount() const;
  void ResetTurretAngles();
  bool IsCapitalShip() const;
  bool IsDestroyer() const;
  int32_t GetFlotationDamage() const;
  int32_t GetStructureDamage() const;
  int32_t GetDamagePercentage() const;
  int32_t GetFlooding() const;
  int32_t GetTypeBaseWeight() const;
  int32_t GetValuePoints() const;
  int32_t GetRemainingValue() const;
  int32_t GetAmmoPercentage(int32_t battery) const;
  int32_t GetEndurancePercentage() const;
  int32_t GetRemainingRange(int32_t speed) const;
  int32_t GetFuelConsumptionFactor(int32_t speed) const;

  // Bearings, ranges and names.
  int32_t GetBearingToShip(const TFightingShip* ship) const;
  int32_t GetTrueBearingToShip(const TFightingShip* ship) const;
  int32_t GetRangeToShip(const TFightingShip* ship) const;
  int32_t GetRoundedRangeToShip(const TFightingShip* ship, bool withError) const;
  void GetShipName(std::string& text) const;
  std::string ShipNameText() const;
  // The ship's position: the centre of its location object.
  TMapPoint Position() const;
  // The point at a true compass bearing and a distance in yards from the ship's position.
  void GetPointFromShip(int32_t Bearing, int32_t Yards, TMapPoint& Point) const;

  // Gunnery and speed. The hit chance in percent of one shell of a battery at the target, with
  // its report lines appended to Report when one is given; the effective range of a battery in
  // yards; rounds per gun; the speed the ship can make now in knots.
  float GetHitChance(TFightingShip* Target, int32_t Calibre, int32_t Battery, int32_t SeaState, uint8_t Weather,
                     TStringList* Report, bool NoRanging) const;
  int32_t GetGunRange(int32_t Battery) const;
  float GetRateOfFire(int32_t Calibre, int32_t Range, int32_t Battery, int32_t SeaState, bool MistOrRain,
                      TFightingShip* Target, bool NoRanging) const;
  int32_t GetCurrentSpeed() const;

  // Owned map objects; they leave their layer when the ship is freed.
  std::unique_ptr<TShipLocation> Location;
  int32_t Course = 0;
  int32_t CourseAngle = 0;
  int32_t CourseMilli = 0;
  int32_t OrderedCourse = 0;
  int32_t CurrentSpeed = 0;
  int32_t Endurance = 0;
  int32_t OriginalEndurance = 0;
  bool HSC = false;
  int32_t Side = 0;
  int32_t TurnAmount = 0;
  bool Evading = false;
  int32_t UnderFire = 0;
  int32_t RoundsFiredAtShip = 0;
  bool FullyVisible = false;
  bool Sunk = false;
  int32_t GrateFouling = 0;
  TFightingShip* MainTarget = nullptr;
  TFightingShip* SecTargetPort = nullptr;
  TFightingShip* SecTargetStbd = nullptr;
  TFightingShip* TerTargetPort = nullptr;
  TFightingShip* TerTargetStbd = nullptr;
  std::vector<TFightingShip*> SightedShips;  // the list is owned, its ships are not
  std::unique_ptr<TGeoDataObject> Smoke;
  std::unique_ptr<TGeoDataObject> Wake;
  std::unique_ptr<TGeoDataObject> NewWake;
  bool ShowSec = false;
  int32_t CrewQuality = 0;
  bool RofBonus = false;
  int32_t Light = 0;
  int32_t Flotation = 0;
  int32_t FlotationLeft = 0;
  int32_t StructureLeft = 0;
  int32_t Structure = 0;
  int32_t RaisingSteam = 0;
  int32_t Nation = 0;
  bool LengthKnown = false;
  TDivision* Division = nullptr;  // not owned
  int32_t SpeedFactor = 100;
  int32_t Rudder = 0;
  bool EngineDamaged = false;
  bool EngineDisabled = false;
  int32_t Sinking = 0;
  int32_t Flooding1 = 0;
  int32_t Flooding2 = 0;
  int32_t LightHits = 0;
  int32_t HeavyHits = 0;
  int32_t MediumHits = 0;
  int32_t TorpedoHits = 0;
  int32_t MainHitsScored = 0;
  int32_t SecHitsScored = 0;
  int32_t TerHitsScored = 0;
  int32_t MainRoundsFired = 0;
  int32_t SecRoundsFired = 0;
  int32_t TerRoundsFired = 0;
  int32_t MainRounds = 0;
  int32_t SecRounds = 0;
  int32_t TerRounds = 0;
  int32_t Ranging = 0;
  int32_t ShipsFiringAt = 0;
  int32_t RofCounter = 0;
  std::array<TMapPoint, FireRingPoints> FireRing{};
  TStringList LogEntries;
  int32_t SightingLevel = 0;
  std::string ShipClassName;
  std::string EnemyClassName;
  std::string MisidentifiedClassName;
  std::string PictureName;
  std::string ReportedClass;
  std::string ReportedType;
  int32_t SecGunsPort = 0;
  int32_t SecGunsStbd = 0;
  int32_t SecGunsPortLeft = 0;
  int32_t SecGunsStbdLeft = 0;
  int32_t TerGunsPort = 0;
  int32_t TerGunsStbd = 0;
  int32_t TerGunsPortLeft = 0;
  int32_t TerGunsStbdLeft = 0;
  TTorpedoType TorpedoType;
  int32_t PresenterID = 0;
  int32_t RofState = 0;
  int32_t FireState = 0;
  int32_t ObsoleteDate = 0;
};

// The battle ship's own mounts, or nullptr for a mount of another kind.
const TFightingTurret* AsFightingTurret(const TTurret* turret);
TFightingTurret* AsFightingTurret(TTurret* turret);
const TFightingTorpedoMount* AsFightingTorpedoMount(const TTorpedomount* mount);
