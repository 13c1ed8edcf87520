/*
 * Gives each test its own temporary program folder and fresh global tables. Set-up clears the
 * tables, copies the data and designs, points ProgramFolder at the copy and then runs the loaders
 * on it. Tear-down clears the tables again, so changes a test makes to nations, settings or battle
 * state do not reach the next one.
 */
#pragma once
// A program folder for the status card: the stock game tables, the fixture designs, an empty
// "Custom Files" and "Flags", and every table and global the card reads reset around each test.
#include <QApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/BasicData.h"
#include "battle/BattleEnvironment.h"
#include "battle/ListReader.h"
#include "battle/Nations.h"
#include "battle/Preferences.h"
#include "battle/WeaponTables.h"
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
