#pragma once
// A map control with a ship layer for the gunnery tests, registered as MapControl while it lives,
// and the battle ships on it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameDataTestSupport.h"
#include "battle/BattleEnvironment.h"
#include "battle/FightShip.h"
#include "battle/WeaponTables.h"
#include "globe/Geodesy.h"
#include "globe/Globe.h"
#include "globe/MapControl.h"
#include "platform/Messages.h"
#include "platform/Random.h"

// Day numbers of the dates the light tests use (days since 30 December 1899).
inline constexpr double Day21March1915 = 5559;
inline constexpr double Day1June1915 = 5631;

inline double AtTime(double day, int hours, int minutes) { return day + (hours * 60 + minutes) / 1440.0; }

class TBattleMap {
 public:
  TBattleMap() : previous_(MapControl) { MapControl = &globe; }
  ~TBattleMap() {
    ships.clear();
    MapControl = previous_;
  }
  TBattleMap(const TBattleMap&) = delete;
  TBattleMap& operator=(const TBattleMap&) = delete;

  // A ship of the type on the ship layer at longitude 0, latitude 0.
  TFightingShip& AddShip(TShipType type, const std::string& name) {
    auto ship = std::make_unique<TFightingShip>(layer.Objects());
    ship->Location->Ship = ship.get();
    ship->ShipType = type;
    ship->Name = name;
    ships.push_back(std::move(ship));
    return *ships.back();
  }
  // Puts the ship at a true bearing and range from another.
  static void Place(TFightingShip& ship, const TFightingShip& from, int bearing, int yards) {
    TMapPoint p;
    GetPointAtBearing(from.Position(), bearing, yards, p);
    ship.Location->MoveTo(p);
  }
  static TMapPoint PointFrom(const TFightingShip& from, int bearing, int yards) {
    TMapPoint p;
    GetPointAtBearing(from.Position(), bearing, yards, p);
    return p;
  }

 private:
  TGlobe4* previous_;

 public:
  TGlobe4 globe;
  TGlobeLayer& layer = GetLayer("ShipLayer", globe);
  std::vector<std::unique_ptr<TFightingShip>> ships;
};

// The gunnery factor for a sum of modifiers worked out one unit at a time, apart from the code
// under test: x 1.1 for each unit above 0, x 0.9 for each unit below.
inline long double ModifierFactor(int sum) {
  long double factor = 1;
  for (int i = 0; i < sum; ++i) factor *= 1.1L;
  for (int i = 0; i > sum; --i) factor *= 0.9L;
  return factor;
}

constexpr TShipType tBB = TShipType::BB, tBC = TShipType::BC, tB = TShipType::B, tCA = TShipType::CA,
                    tCL = TShipType::CL, tAMC = TShipType::AMC, tDD = TShipType::DD, tMS = TShipType::MS,
                    tTR = TShipType::TR, tAV = TShipType::AV, tLT = TShipType::LT;

// Two battleships on a fresh map in 1913, game data and generator at their start; the tests'
// case tables reach the fields.
class TGunneryTest : public ::testing::Test {
 public:
  void SetUp() override { Reset(); }
  void TearDown() override {
    map.reset();
    ResetGameData();
    ResetRandom();
  }
  virtual void Reset() {
    map.reset();
    ResetGameData();
    ResetRandom();
    CurrentYear = 1913;
    GunRangeFactor = 10;
    map = std::make_unique<TBattleMap>();
    own = &map->AddShip(tBB, "Alpha");
    own->Calibre = {0, 12, 6, 4};
    target = &map->AddShip(tBB, "Beta");
  }

  ScopedMessageRecorder messages;
  std::unique_ptr<TBattleMap> map;
  TFightingShip* own = nullptr;
  TFightingShip* target = nullptr;
};
