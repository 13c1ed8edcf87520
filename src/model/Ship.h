#pragma once
// The class data of one warship design: the common base `Tship`, its gun and torpedo mounts, and
// the designer's design object `THullplan` with its weight summary.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/ShipTypeCode.h"

// One gun mount: 0 guns = casemate, 1 to 4 = single to quadruple turret.
class TTurret {
 public:
  virtual ~TTurret() = default;
  // Sets and returns `Weight` (see DesignWeights.cpp).
  int32_t CalcWeight(int32_t calibre, bool crossDeckFire, float turretArmor, float turretTopArmor);

  int32_t Guns = 0;
  char Pos = 0;
  int32_t Weight = 0;
};

class TTorpedomount {
 public:
  virtual ~TTorpedomount() = default;
  int32_t CalcWeight(int32_t torpedoCalibre);
  // The name of the mount's position letter.
  std::string GetPositionName() const;

  int32_t Tubes = 0;
  char Pos = 0;
  int32_t Weight = 0;
};

struct TFunnel {
  int32_t Pos = 0;  // yards from the ship's centre, negative forward; 0 = no funnel
  bool Oval = false;
};

struct TOutlinePoint {
  int32_t Angle = 0;     // map angle relative to the bow, globe units
  int32_t Distance = 0;  // globe units from the centre; 0 or less = empty point
};

struct TSpecial {
  std::string Name;
  int32_t Percent = 0;
  int32_t Weight = 0;
  int32_t Id = 0;  // -1 = free slot
};

struct TDesignWeights {
  int32_t BeltWeight = 0;
  int32_t DeckWeight = 0;
  int32_t BeltEndsWeight = 0;
  int32_t DeckEndsWeight = 0;
  int32_t CTWeight = 0;
  int32_t ArmorWeight = 0;
  int32_t ArmorCost = 0;
  int32_t MachineryWeight = 0;
  int32_t HullWeight = 0;
  int32_t HullCost = 0;
  int32_t TotalWeight = 0;
  int32_t TotalCost = 0;  // no rule computes it; it stays 0
  int32_t SecondaryWeight = 0;
  int32_t TertiaryWeight = 0;
  int32_t ArmamentWeight = 0;
  int32_t AccommodationWeight = 0;
  int32_t SpecialsWeight = 0;
  int32_t TPSWeight = 0;
  int32_t FireControlWeight = 0;
};

enum class TArmorArea { B, D, BE, DE, CT };

constexpr int SuperstructureCount = 4;
constexpr int OutlinePointCount = 21;

class Tship {
 public:
  Tship() = default;
  virtual ~Tship();
  Tship(const Tship&) = delete;
  Tship& operator=(const Tship&) = delete;

  void ClearTurrets();
  void ClearTorpedomount();
  // The ship owns the mount from then on; its weight is computed first.
  void AddTurret(std::unique_ptr<TTurret> turret);
  void AddTorpedomount(std::unique_ptr<TTorpedomount> mount);
  bool HasTurretAt(char letter) const;
  bool HasTorpedomountAt(char letter) const;
  void SetTurretLayoutFlags();

  void SetDisplacementAndSpeed(int32_t displacement, int32_t speed);
  void SetArmor(float b, float d, float be, float de, float ct, float sec, float t, float tt);
  void SetDesignOptions(int32_t freeboard, int32_t range, int32_t accommodation, int32_t beltCoverage,
                        bool crossDeckFire);
  void SetSecondaryArmament(int32_t secNo, int32_t terNo, int32_t secTF, int32_t terTF);
  void SetFireControl(int32_t level);
  void SetTPS(int32_t level);

  void CalcHorsepower();
  void CheckCrossDeckFire() const;
  int32_t GetArmorAreaWeight(int32_t displacement, TArmorArea area, float thickness) const;

  std::string Name;
  int32_t Displacement = 0;
  int32_t Speed = 0;
  int32_t Horsepower = 0;
  float B = 0, D = 0, BE = 0, DE = 0, CT = 0, SEC = 0, T = 0, TT = 0;
  int32_t TorpedoCalibre = 0;
  std::string TorpedoDesignation;
  std::array<int32_t, 4> Calibre{};     // 1 main, 2 secondary, 3 tertiary
  std::array<int32_t, 4> GunQuality{};  // same batteries, -5 to 5
  std::vector<std::unique_ptr<TTurret>> Turrets;
  std::vector<std::unique_ptr<TTorpedomount>> TorpedoMounts;
  int32_t SecNo = 0;
  int32_t TerNo = 0;
  int32_t SecTF = 0;
  int32_t TerTF = 0;
  int32_t FireControl = 0;
  int32_t TPS = 0;
  bool NoSuperfiringTurret = false;
  bool NoMidshipsTurret = false;
  bool TurretAtW = false;
  std::array<TFunnel, 5> Funnels{};  // 1 to 4
  std::array<std::array<TOutlinePoint, OutlinePointCount>, SuperstructureCount> Superstructure{};
  std::array<bool, SuperstructureCount> IsLine{};
  bool Cramped = false;
  bool LowFreeboard = false;
  bool CDF = false;
  bool NarrowBelt = false;
  uint8_t RangeIndex = 0;
  int32_t Dynamos = 0;
  int32_t MineCapacity = 0;
  TShipType ShipType = TShipType::BB;
  uint8_t FuelType = 0;
};

class THullplan : public Tship {
 public:
  void ClearSpecials();

  void Calculate();
  void GetWeights(TDesignWeights& weights) const { weights = Weights; }

  void CalcHullWeight();
  void CalcMachineryWeight();
  void GetArmorWeights();
  void GetArmamentWeights();
  void GetSecondaryWeights();
  void GetSpecialWeights();
  void GetFireControlWeight();
  void GetTPSWeight();
  void GetCrew();
  void GetTotalWeight();

  TDesignWeights Weights;
  int32_t Crew = 0;
  std::array<TSpecial, 11> Specials{};  // 1 to 10
};

// Crew of one gun of the calibre.
int32_t GetCrewPerGun(int32_t calibre);
// Mount armour factor by guns per mount (0 casemate to 4); ERangeError outside.
int32_t TurretArmorFactor(int32_t guns);
