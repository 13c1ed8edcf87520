// Real warships of 1905 to 1920, entered with their documented particulars, balance against the
// shipped reference tables: the total weight the calculation gives lies within 10 per cent of the
// displacement, and no warning is shown. The ships and their sources are in
// tools/reftables/ships.py, whose generator prints these rows (generate.py --cpp); the test prints
// each ship's displacement and total.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "model/Ship.h"
#include "model/Tables.h"
#include "platform/Messages.h"

namespace {

struct Mount {
  int32_t count;  // guns of a turret (0 casemate) or tubes of a torpedo mount
  char pos;
};

struct HistoricalShip {
  const char* name;
  const char* navy;
  int year;
  uint8_t type;  // 0 BB, 1 BC, 3 CA, 4 CL, 6 DD
  int32_t displacement;
  int32_t speed;
  float armour[8];  // belt, deck, belt ends, deck ends, conning tower, secondary, turret, turret top
  int32_t mainCalibre;
  std::vector<Mount> turrets;
  int32_t secCalibre, secNo, secTF;
  int32_t terCalibre, terNo;
  int32_t torpedoCalibre;
  std::vector<Mount> torpedoMounts;
  int32_t fireControl, tps;
  bool cramped, crossDeckFire;
};

// clang-format off
const HistoricalShip kShips[] = {
    {"Dreadnought", "GB", 1906, 0, 18110, 21, {11, 2, 6, 1.5, 11, 0, 11, 3}, 12, {{2, 'A'}, {2, 'F'}, {2, 'G'}, {2, 'W'}, {2, 'Y'}}, 3, 27, 0, 0, 0, 18, {{2, 'F'}, {2, 'G'}, {1, 'Y'}}, 1, 1, false, false},
    {"Invincible", "GB", 1908, 1, 17250, 25, {6, 1.5, 4, 1.5, 10, 0, 7, 2}, 12, {{2, 'A'}, {2, 'F'}, {2, 'K'}, {2, 'Y'}}, 4, 16, 0, 0, 0, 18, {{2, 'F'}, {2, 'G'}, {1, 'Y'}}, 1, 1, false, false},
    {"Minotaur", "GB", 1908, 3, 14600, 23, {6, 1.5, 4, 1.5, 10, 7, 8, 2}, 9, {{2, 'A'}, {2, 'Y'}}, 7, 10, 1, 3, 16, 18, {{2, 'F'}, {2, 'G'}, {1, 'Y'}}, 1, 0, false, false},
    {"Lion", "GB", 1912, 1, 26270, 28, {9, 1.5, 4, 1, 10, 0, 9, 3}, 13, {{2, 'A'}, {2, 'B'}, {2, 'Q'}, {2, 'Y'}}, 4, 16, 0, 0, 0, 21, {{1, 'F'}, {1, 'G'}}, 2, 1, false, false},
    {"Iron Duke", "GB", 1914, 0, 25000, 21, {12, 1.5, 6, 1, 11, 6, 11, 4}, 13, {{2, 'A'}, {2, 'B'}, {2, 'Q'}, {2, 'X'}, {2, 'Y'}}, 6, 12, 0, 3, 2, 21, {{2, 'F'}, {2, 'G'}}, 3, 1, false, false},
    {"Queen Elizabeth", "GB", 1915, 0, 27500, 24, {13, 1.5, 6, 1, 11, 6, 13, 4}, 15, {{2, 'A'}, {2, 'B'}, {2, 'X'}, {2, 'Y'}}, 6, 14, 0, 3, 2, 21, {{2, 'F'}, {2, 'G'}}, 3, 2, false, false},
    {"Chatham", "GB", 1912, 4, 5400, 25, {3, 1.5, 2, 0, 4, 0, 1, 0}, 6, {{1, 'A'}, {1, 'D'}, {1, 'E'}, {1, 'H'}, {1, 'I'}, {1, 'S'}, {1, 'T'}, {1, 'Y'}}, 0, 0, 0, 2, 4, 21, {{1, 'F'}, {1, 'G'}}, 1, 0, false, false},
    {"Arethusa", "GB", 1914, 4, 3512, 28, {3, 1, 2, 0, 0, 0, 1, 0}, 6, {{1, 'A'}, {1, 'Y'}}, 4, 6, 0, 3, 1, 21, {{2, 'H'}, {2, 'I'}, {2, 'J'}, {2, 'K'}}, 1, 0, false, false},
    {"Milne (M class)", "GB", 1915, 6, 1025, 34, {0, 0, 0, 0, 0, 0, 0, 0}, 4, {{1, 'A'}, {1, 'Q'}, {1, 'Y'}}, 0, 0, 0, 1, 2, 21, {{2, 'P'}, {2, 'R'}}, 0, 0, true, false},
    {"Nassau", "DE", 1909, 0, 18873, 19, {12, 2, 4, 2, 16, 6.5, 11, 3.5}, 11, {{2, 'A'}, {2, 'D'}, {2, 'E'}, {2, 'S'}, {2, 'T'}, {2, 'Y'}}, 6, 12, 0, 3, 16, 18, {{1, 'A'}, {2, 'F'}, {2, 'G'}, {1, 'Y'}}, 1, 2, false, false},
    {"Kaiser", "DE", 1912, 0, 24724, 21, {14, 2.5, 3, 1.5, 16, 6.5, 12, 4}, 12, {{2, 'A'}, {2, 'F'}, {2, 'K'}, {2, 'X'}, {2, 'Y'}}, 6, 14, 0, 3, 8, 20, {{1, 'A'}, {2, 'F'}, {2, 'G'}}, 2, 2, false, false},
    {"Moltke", "DE", 1911, 1, 22979, 25, {10.5, 2, 4, 1, 14, 6, 9, 3.5}, 11, {{2, 'A'}, {2, 'F'}, {2, 'K'}, {2, 'X'}, {2, 'Y'}}, 6, 12, 0, 3, 12, 20, {{1, 'A'}, {1, 'F'}, {1, 'G'}, {1, 'Y'}}, 2, 2, false, false},
    {"Derfflinger", "DE", 1914, 1, 26600, 26, {12, 2, 4, 1.5, 12, 6, 10.5, 4}, 12, {{2, 'A'}, {2, 'B'}, {2, 'X'}, {2, 'Y'}}, 6, 12, 0, 3, 4, 20, {{1, 'A'}, {1, 'F'}, {1, 'G'}, {1, 'Y'}}, 3, 2, false, false},
    {"Scharnhorst", "DE", 1907, 3, 11616, 22, {6, 1.5, 3, 1.5, 8, 6, 6.5, 1}, 8, {{2, 'A'}, {0, 'H'}, {0, 'I'}, {0, 'J'}, {0, 'K'}, {2, 'Y'}}, 6, 6, 0, 3, 18, 18, {{1, 'A'}, {1, 'F'}, {1, 'G'}, {1, 'Y'}}, 1, 0, false, false},
    {"Dresden", "DE", 1908, 4, 3664, 24, {0, 2, 0, 1, 4, 0, 2, 0}, 4, {{1, '1'}, {1, '2'}, {1, 'D'}, {1, 'E'}, {1, 'H'}, {1, 'I'}, {1, 'S'}, {1, 'T'}, {1, '3'}, {1, '4'}}, 0, 0, 0, 2, 8, 18, {{1, 'F'}, {1, 'G'}}, 1, 0, false, false},
    {"V25", "DE", 1914, 6, 812, 33, {0, 0, 0, 0, 0, 0, 0, 0}, 3, {{1, 'A'}, {1, 'W'}, {1, 'Y'}}, 0, 0, 0, 0, 0, 20, {{1, 'H'}, {1, 'I'}, {1, 'P'}, {1, 'Q'}, {1, 'R'}, {1, 'U'}}, 0, 0, true, false},
    {"Wyoming", "US", 1912, 0, 26000, 20, {11, 2, 5, 1, 11.5, 6.5, 12, 3}, 12, {{2, 'A'}, {2, 'B'}, {2, 'V'}, {2, 'W'}, {2, 'X'}, {2, 'Y'}}, 5, 21, 0, 0, 0, 21, {{1, 'F'}, {1, 'G'}}, 2, 2, false, false},
    {"New York", "US", 1914, 0, 27000, 21, {12, 2, 6, 1, 12, 6.5, 14, 4}, 14, {{2, 'A'}, {2, 'B'}, {2, 'Q'}, {2, 'X'}, {2, 'Y'}}, 5, 21, 0, 0, 0, 21, {{2, 'F'}, {2, 'G'}}, 2, 2, false, false},
    {"Pennsylvania", "US", 1916, 0, 31400, 21, {13.5, 3, 0, 0, 16, 0, 18, 5}, 14, {{3, 'A'}, {3, 'B'}, {3, 'X'}, {3, 'Y'}}, 5, 22, 0, 3, 4, 21, {{1, 'F'}, {1, 'G'}}, 3, 3, false, false},
    {"Wickes", "US", 1918, 6, 1154, 35, {0, 0, 0, 0, 0, 0, 0, 0}, 4, {{1, 'A'}, {1, 'H'}, {1, 'I'}, {1, 'Y'}}, 0, 0, 0, 3, 1, 21, {{3, 'H'}, {3, 'I'}, {3, 'J'}, {3, 'K'}}, 1, 0, true, false},
    {"Kongo", "JP", 1913, 1, 27500, 27, {8, 2, 3, 1, 10, 6, 9, 3}, 14, {{2, 'A'}, {2, 'B'}, {2, 'Q'}, {2, 'Y'}}, 6, 16, 0, 3, 16, 21, {{2, 'F'}, {2, 'G'}, {2, 'L'}, {2, 'M'}}, 2, 1, false, false},
    {"Fuso", "JP", 1915, 0, 29326, 22, {12, 2, 4, 1, 14, 6, 12, 4.5}, 14, {{2, 'A'}, {2, 'B'}, {2, 'Q'}, {2, 'W'}, {2, 'X'}, {2, 'Y'}}, 6, 16, 0, 3, 4, 21, {{2, 'F'}, {2, 'G'}, {1, 'L'}, {1, 'M'}}, 2, 2, false, false},
    {"Courbet", "FR", 1913, 0, 23475, 21, {10, 2, 6.5, 1, 12, 6.5, 11.5, 4}, 12, {{2, 'A'}, {2, 'B'}, {2, 'H'}, {2, 'I'}, {2, 'X'}, {2, 'Y'}}, 5, 22, 0, 2, 4, 18, {{1, 'F'}, {1, 'G'}, {1, 'L'}, {1, 'M'}}, 2, 1, false, false},
};
// clang-format on

class HistoricalShipsTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadSpeedHPTable(SD_PROGRAM_DIR "Data/");
    LoadOrdnanceTable(SD_PROGRAM_DIR "Data/");
  }
  void TearDown() override { ResetDesignTables(); }
};

TEST_F(HistoricalShipsTest, RealShipsBalanceWithinTenPerCent) {
  std::printf("%-16s %-4s %6s %4s %7s %7s %6s\n", "ship", "navy", "tons", "kn", "hp", "total", "%");
  for (const HistoricalShip& s : kShips) {
    SCOPED_TRACE(s.name);
    ScopedMessageRecorder messages;
    THullplan ship;
    ship.ClearSpecials();
    ship.ShipType = static_cast<TShipType>(s.type);
    ship.SetDisplacementAndSpeed(s.displacement, s.speed);
    const float* a = s.armour;
    ship.SetArmor(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    ship.SetDesignOptions(0, 1, s.cramped ? 1 : 0, 0, s.crossDeckFire);
    ship.Calibre[1] = s.mainCalibre;
    ship.Calibre[2] = s.secCalibre;
    ship.Calibre[3] = s.terCalibre;
    ship.TorpedoCalibre = s.torpedoCalibre;
    ship.SetSecondaryArmament(s.secNo, s.terNo, s.secTF, 0);
    ship.SetFireControl(s.fireControl);
    ship.SetTPS(s.tps);
    for (const Mount& m : s.turrets) {
      auto turret = std::make_unique<TTurret>();
      turret->Guns = m.count;
      turret->Pos = m.pos;
      ship.AddTurret(std::move(turret));
    }
    for (const Mount& m : s.torpedoMounts) {
      auto mount = std::make_unique<TTorpedomount>();
      mount->Tubes = m.count;
      mount->Pos = m.pos;
      ship.AddTorpedomount(std::move(mount));
    }

    ship.Calculate();

    std::string shown;
    for (const std::string& text : messages.Texts()) shown += text + "; ";
    EXPECT_TRUE(messages.Log.empty()) << shown;
    const int32_t total = ship.Weights.TotalWeight;
    std::printf("%-16s %-4s %6d %4d %7d %7d %6.1f\n", s.name, s.navy, s.displacement, s.speed, ship.Horsepower,
                total, 100.0 * total / s.displacement);
    EXPECT_GE(total, s.displacement * 0.9);
    EXPECT_LE(total, s.displacement * 1.1);
  }
}

}  // namespace
