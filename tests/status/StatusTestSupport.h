#pragma once
// A program folder for the status card: the stock game tables, the fixture designs, an empty
// "Custom Files" and "Flags", and every table and global the card reads reset around each test.
#include <QApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

#include "battle/BasicData.h"
#include "battle/BattleEnvironment.h"
#include "battle/FightShip.h"
#include "battle/ListReader.h"
#include "battle/Nations.h"
#include "battle/Preferences.h"
#include "battle/ShipTypes.h"
#include "battle/WeaponTables.h"
#include "globe/Geodesy.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "support/TempFolder.h"

inline const std::string kStatusFixtures = SD_FIXTURES "/status/";

inline std::string FixtureBytes(const std::string& relative) { return ReadFileBytes(kStatusFixtures + relative); }

inline void ResetStatusTables() {
  ResetNations();
  ResetWeaponTables();
  ResetSettings();
  ResetBasicData();
  ResetListCache();
  ResetBattleEnvironment();
  SetResourceTable({});
}

// Gunnery conditions whose hit chances and rates of fire are easily worked by hand: a night of
// the battle's start (at the origin) with 20,000 yards of night sighting, clear weather (neither
// mist, rain nor glare), the nation 0 one point accurate and no night-fighting figure, and gun
// data of 18,000 yards and 1.5 rounds for 9 inches, 11,000 and 2.0 for 7 inches, 6,000 and 3.0 for
// 3 inches. The sea state is the caller's.
inline void SetClearNightGunnery() {
  Weather = 4;
  NightSightingRange = 20000;
  Nations[0].Accuracy = 1;
  Nations[0].NightFighting = 0;
  for (const auto& [calibre, maxRange, rate] : {std::tuple{9, 18, 1.5f}, {7, 11, 2.0f}, {3, 6, 3.0f}}) {
    GunTable[calibre].MaxRange = maxRange;  // thousands of yards
    GunTable[calibre].RateOfFire = rate;
  }
}

// A target of side 1 identified by its class (reported already, so that describing it draws no
// random number), at a true bearing and range in yards from the shooter.
inline void PlaceTarget(const TFightingShip& shooter, TFightingShip& target, TShipType type, int32_t tons,
                        int32_t knots, const char* className, int32_t bearing, int32_t yards) {
  target.ShipType = type;
  target.Displacement = tons;
  target.CurrentSpeed = knots;
  target.Side = 1;
  target.SightingLevel = 3;
  target.ReportedType = ShipTypeText(type);
  target.ReportedClass = className;
  target.Location->Ship = &target;
  TMapPoint at;
  GetPointAtBearing(shooter.Position(), bearing, yards, at);
  target.Location->MoveTo(at);
  ASSERT_EQ(shooter.GetRangeToShip(&target), yards);
}

class StatusProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    // Tests open and close dialogs in one process; by default Qt would quit the application when
    // the last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    ResetStatusTables();
    std::filesystem::copy(SD_SOURCE_DIR "/data/Data", tmp.Path() + "Data", std::filesystem::copy_options::recursive);
    std::filesystem::copy(kStatusFixtures + "Designs", tmp.Path() + "Designs", std::filesystem::copy_options::recursive);
    tmp.MakeFolder("Custom Files");
    tmp.MakeFolder("Flags");
    // Must come before the loaders below, which build their paths from it.
    ProgramFolder = tmp.Path();
    LoadPreferences();
    LoadNationData(ProgramFolder + "Data/");
    LoadWeaponTables(ProgramFolder);
  }
  void TearDown() override { ResetStatusTables(); }

  void CopyPicture(const std::string& fixture, const std::string& relative) const {
    tmp.Write(relative, FixtureBytes("pictures/" + fixture));
  }

  TempFolder tmp;
  ScopedMessageRecorder messages;
};
