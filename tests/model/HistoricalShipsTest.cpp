// The shipped reference tables against real warships of 1905 to 1920 and against the shape a
// player relies on. The ships, their documented figures and sources are in
// tools/reftables/ships.py, whose generator prints these rows (generate.py --cpp); the fitted
// ships calibrated the tables, the held-out ones did not, and the lightly armed scouts and the
// leader Swift are a group the calculation cannot balance (tools/reftables/README.md says why).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ShipTypes.h"
#include "model/Ship.h"
#include "model/Tables.h"
#include "platform/Messages.h"

namespace {

// Turrets and torpedo mounts share this type: count goes into Guns for one and into Tubes for the
// other, and pos goes unchanged into Pos. The Scharnhorst row has four entries with count 0, its
// casemate positions H, I, J and K.
struct Mount {
  int32_t count;  // guns of a turret (0 casemate) or tubes of a torpedo mount
  char pos;
};

enum Group { kFitted, kHeldOut, kNotBalanced };

struct HistoricalShip {
  const char* name;
  const char* navy;
  int year;
  Group group;
  TShipType type;
  int32_t displacement;  // tons
  int32_t speed;         // knots, the fraction dropped
  int32_t installedPower;  // hp (shp, ihp or PS) as designed
  float armour[8];  // inches: belt, deck, belt ends, deck ends, conning tower, secondary, turret, turret top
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
    {"Dreadnought", "GB", 1906, kFitted, TShipType::BB, 18110, 21, 23000, {11, 2, 6, 1.5, 11, 0, 11, 3}, 12, {{2, 'A'}, {2, 'F'}, {2, 'G'}, {2, 'W'}, {2, 'Y'}}, 3, 27, 0, 0, 0, 18, {{2, 'F'}, {2, 'G'}, {1, 'Y'}}, 1, 1, false, false},
    {"Invincible", "GB", 1908, kFitted, TShipType::BC, 17250, 25, 41000, {6, 1.5, 4, 1.5, 10, 0, 7, 2}, 12, {{2, 'A'}, {2, 'F'}, {2, 'K'}, {2, 'Y'}}, 4, 16, 0, 0, 0, 18, {{2, 'F'}, {2, 'G'}, {1, 'Y'}}, 1, 1, false, false},
    {"Minotaur", "GB", 1908, kFitted, TShipType::CA, 14600, 23, 27000, {6, 1.5, 4, 1.5, 10, 7, 8, 2}, 9, {{2, 'A'}, {2, 'Y'}}, 7, 10, 1, 3, 16, 18, {{2, 'F'}, {2, 'G'}, {1, 'Y'}}, 1, 0, false, false},
    {"Lion", "GB", 1912, kFitted, TShipType::BC, 26270, 28, 70000, {9, 1.5, 4, 1, 10, 0, 9, 3}, 13, {{2, 'A'}, {2, 'B'}, {2, 'Q'}, {2, 'Y'}}, 4, 16, 0, 0, 0, 21, {{1, 'F'}, {1, 'G'}}, 2, 1, false, false},
    {"Iron Duke", "GB", 1914, kFitted, TShipType::BB, 25000, 21, 29000, {12, 1.5, 6, 1, 11, 6, 11, 4}, 13, {{2, 'A'}, {2, 'B'}, {2, 'Q'}, {2, 'X'}, {2, 'Y'}}, 6, 12, 0, 3, 2, 21, {{2, 'F'}, {2, 'G'}}, 3, 1, false, false},
    {"Queen Elizabeth", "GB", 1915, kFitted, TShipType::BB, 27500, 24, 75000, {13, 1.5, 6, 1, 11, 6, 13, 4}, 15, {{2, 'A'}, {2, 'B'}, {2, 'X'}, {2, 'Y'}}, 6, 14, 0, 3, 2, 21, {{2, 'F'}, {2, 'G'}}, 3, 2, false, false},
    {"Chatham", "GB", 1912, kFitted, TShipType::CL, 5400, 25, 25000, {3, 1.5, 2, 0, 4, 0, 1, 0}, 6, {{1, 'A'}, {1, 'D'}, {1, 'E'}, {1, 'H'}, {1, 'I'}, {1, 'S'}, {1, 'T'}, {1, 'Y'}}, 0, 0, 0, 2, 4, 21, {{1, 'F'}, {1, 'G'}}, 1, 0, false, false},
    {"Arethusa", "GB", 1914, kFitted, TShipType::CL, 3512, 28, 40000, {3, 1, 2, 0, 0, 0, 1, 0}, 6, {{1, 'A'}, {1, 'Y'}}, 4, 6, 0, 3, 1, 21, {{2, 'H'}, {2, 'I'}, {2, 'J'}, {2, 'K'}}, 1, 0, false, false},
    {"Milne (M class)", "GB", 1915, kFitted, TShipType::DD, 1025, 34, 25000, {0, 0, 0, 0, 0, 0, 0, 0}, 4, {{1, 'A'}, {1, 'Q'}, {1, 'Y'}}, 0, 0, 0, 1, 2, 21, {{2, 'P'}, {2, 'R'}}, 0, 0, true, false},
    {"Nassau", "DE", 1909, kFitted, TShipType::BB, 18873, 19, 22000, {12, 2, 4, 2, 16, 6.5, 11, 3.5}, 11, {{2, 'A'}, {2, 'D'}, {2, 'E'}, {2, 'S'}, {2, 'T'}, {2, 'Y'}}, 6, 12, 0, 3, 16, 18, {{1, 'A'}, {2, 'F'}, {2, 'G'}, {1, 'Y'}}, 1, 2, false, false},
    {"Kaiser", "DE", 1912, kFitted, TShipType::BB, 24724, 21, 28000, {14, 2.5, 3, 1.5, 16, 6.5, 12, 4}, 12, {{2, 'A'}, {2, 'F'}, {2, 'K'}, {2, 'X'}, {2, 'Y'}}, 6, 14, 0, 3, 8, 20, {{1, 'A'}, {2, 'F'}, {2, 'G'}}, 2, 2, false, false},
    {"Moltke", "DE", 1911, kFitted, TShipType::BC, 22979, 25, 52000, {10.5, 2, 4, 1, 14, 6, 9, 3.5}, 11, {{2, 'A'}, {2, 'F'}, {2, 'K'}, {2, 'X'}, {2, 'Y'}}, 6, 12, 0, 3, 12, 20, {{1, 'A'}, {1, 'F'}, {1, 'G'}, {1, 'Y'}}, 2, 2, false, false},
    {"Derfflinger", "DE", 1914, kFitted, TShipType::BC, 26600, 26, 63000, {12, 2, 4, 1.5, 12, 6, 10.5, 4}, 12, {{2, 'A'}, {2, 'B'}, {2, 'X'}, {2, 'Y'}}, 6, 12, 0, 3, 4, 20, {{1, 'A'}, {1, 'F'}, {1, 'G'}, {1, 'Y'}}, 3, 2, false, false},
    {"Scharnhorst", "DE", 1907, kFitted, TShipType::CA, 11616, 22, 26000, {6, 1.5, 3, 1.5, 8, 6, 6.5, 1}, 8, {{2, 'A'}, {0, 'H'}, {0, 'I'}, {0, 'J'}, {0, 'K'}, {2, 'Y'}}, 6, 6, 0, 3, 18, 18, {{1, 'A'}, {1, 'F'}, {1, 'G'}, {1, 'Y'}}, 1, 0, false, false},
    {"Dresden", "DE", 1908, kFitted, TShipType::CL, 3664, 24, 15000, {0, 2, 0, 1, 4, 0, 2, 0}, 4, {{1, '1'}, {1, '2'}, {1, 'D'}, {1, 'E'}, {1, 'H'}, {1, 'I'}, {1, 'S'}, {1, 'T'}, {1, '3'}, {1, '4'}}, 0, 0, 0, 2, 8, 18, {{1, 'F'}, {1, 'G'}}, 1, 0, false, false},
    {"V25", "DE", 1914, kHeldOut, TShipType::DD, 812, 33, 23500, {0, 0, 0, 0, 0, 0, 0, 0}, 3, {{1, 'A'}, {1, 'W'}, {1, 'Y'}}, 0, 0, 0, 0, 0, 20, {{1, 'H'}, {1, 'I'}, {1, 'P'}, {1, 'Q'}, {1, 'R'}, {1, 'U'}}, 0, 0, true, false},
    {"Wyoming", "US", 1912, kFitted, TShipType::BB, 26000, 20, 28000, {11, 2, 5, 1, 11.5, 6.5, 12, 3}, 12, {{2, 'A'}, {2, 'B'}, {2, 'V'}, {2, 'W'}, {2, 'X'}, {2, 'Y'}}, 5, 21, 0, 0, 0, 21, {{1, 'F'}, {1, 'G'}}, 2, 2, false, false},
    {"New York", "US", 1914, kFitted, TShipType::BB, 27000, 21, 28100, {12, 2, 6, 1, 12, 6.5, 14, 4}, 14, {{2, 'A'}, {2, 'B'}, {2, 'Q'}, {2, 'X'}, {2, 'Y'}}, 5, 21, 0, 0, 0, 21, {{2, 'F'}, {2, 'G'}}, 2, 2, false, false},
    {"Pennsylvania", "US", 1916, kFitted, TShipType::BB, 31400, 21, 31500, {13.5, 3, 0, 0, 16, 0, 18, 5}, 14, {{3, 'A'}, {3, 'B'}, {3, 'X'}, {3, 'Y'}}, 5, 22, 0, 3, 4, 21, {{1, 'F'}, {1, 'G'}}, 3, 3, false, false},
    {"Wickes", "US", 1918, kHeldOut, TShipType::DD, 1154, 35, 24610, {0, 0, 0, 0, 0, 0, 0, 0}, 4, {{1, 'A'}, {1, 'H'}, {1, 'I'}, {1, 'Y'}}, 0, 0, 0, 3, 1, 21, {{3, 'H'}, {3, 'I'}, {3, 'J'}, {3, 'K'}}, 1, 0, true, false},
    {"Kongo", "JP", 1913, kFitted, TShipType::BC, 27500, 27, 64000, {8, 2, 3, 1, 10, 6, 9, 3}, 14, {{2, 'A'}, {2, 'B'}, {2, 'Q'}, {2, 'Y'}}, 6, 16, 0, 3, 16, 21, {{2, 'F'}, {2, 'G'}, {2, 'L'}, {2, 'M'}}, 2, 1, false, false},
    {"Fuso", "JP", 1915, kFitted, TShipType::BB, 29326, 22, 40000, {12, 2, 4, 1, 14, 6, 12, 4.5}, 14, {{2, 'A'}, {2, 'B'}, {2, 'Q'}, {2, 'W'}, {2, 'X'}, {2, 'Y'}}, 6, 16, 0, 3, 4, 21, {{2, 'F'}, {2, 'G'}, {1, 'L'}, {1, 'M'}}, 2, 2, false, false},
    {"Courbet", "FR", 1913, kFitted, TShipType::BB, 23475, 21, 28000, {10, 2, 6.5, 1, 12, 6.5, 11.5, 4}, 12, {{2, 'A'}, {2, 'B'}, {2, 'H'}, {2, 'I'}, {2, 'X'}, {2, 'Y'}}, 5, 22, 0, 2, 4, 18, {{1, 'F'}, {1, 'G'}, {1, 'L'}, {1, 'M'}}, 2, 1, false, false},
    {"Deutschland", "DE", 1906, kFitted, TShipType::B, 13191, 18, 16000, {9.5, 1.5, 4, 1, 12, 6.5, 11, 2}, 11, {{2, 'A'}, {2, 'Y'}}, 6, 14, 0, 3, 20, 18, {{1, 'A'}, {1, 'F'}, {1, 'G'}, {1, 'L'}, {1, 'M'}, {1, 'Y'}}, 1, 0, false, false},
    {"Lord Nelson", "GB", 1908, kFitted, TShipType::B, 15358, 18, 16750, {12, 1.5, 6, 1, 12, 7, 12, 3}, 12, {{2, 'A'}, {2, 'Y'}}, 9, 10, 2, 3, 24, 18, {{2, 'F'}, {2, 'G'}, {1, 'Y'}}, 1, 1, false, false},
    {"Radetzky", "AH", 1910, kFitted, TShipType::B, 14741, 20, 19800, {9, 2, 4, 1.5, 10, 8, 10, 2}, 12, {{2, 'A'}, {2, 'Y'}}, 9, 8, 2, 3, 20, 18, {{1, 'A'}, {1, 'F'}, {1, 'G'}}, 1, 1, false, false},
    {"Regina Elena", "IT", 1907, kFitted, TShipType::B, 12550, 21, 19000, {10, 1.5, 4, 1, 10, 6, 8, 2}, 12, {{1, 'A'}, {1, 'Y'}}, 8, 12, 2, 3, 12, 18, {{1, 'F'}, {1, 'G'}}, 1, 0, false, false},
    {"Danton", "FR", 1911, kHeldOut, TShipType::B, 18318, 19, 22500, {10, 2, 7, 1.5, 12, 8.5, 12, 3}, 12, {{2, 'A'}, {2, 'Y'}}, 9, 12, 2, 3, 16, 18, {{1, 'F'}, {1, 'G'}}, 1, 1, false, false},
    {"Gangut", "RU", 1914, kFitted, TShipType::BB, 23360, 23, 42000, {9, 2.5, 5, 1, 10, 5, 8, 3}, 12, {{3, 'A'}, {3, 'L'}, {3, 'R'}, {3, 'Y'}}, 4, 16, 0, 0, 0, 18, {{1, 'F'}, {1, 'G'}, {1, 'L'}, {1, 'M'}}, 1, 1, false, false},
    {"Furious", "GB", 1917, kFitted, TShipType::AV, 19513, 31, 90000, {3, 2, 2, 1, 10, 0, 9, 5}, 18, {{1, 'Y'}}, 5, 11, 0, 3, 2, 21, {{1, 'F'}, {1, 'G'}, {3, 'H'}, {3, 'I'}, {3, 'J'}, {3, 'K'}}, 3, 1, false, false},
    {"Warrior", "GB", 1906, kFitted, TShipType::CA, 13550, 23, 23500, {6, 1, 3, 1, 10, 6, 7.5, 2}, 9, {{1, 'A'}, {1, 'D'}, {1, 'E'}, {1, 'S'}, {1, 'T'}, {1, 'Y'}}, 7, 4, 1, 2, 24, 18, {{1, 'F'}, {1, 'G'}, {1, 'Y'}}, 1, 0, false, false},
    {"Bluecher", "DE", 1909, kHeldOut, TShipType::CA, 15842, 24, 32000, {7, 2.5, 3, 1, 10, 5.5, 7, 3}, 8, {{2, 'A'}, {2, 'D'}, {2, 'E'}, {2, 'S'}, {2, 'T'}, {2, 'Y'}}, 6, 8, 0, 3, 16, 18, {{1, 'A'}, {1, 'F'}, {1, 'G'}, {1, 'Y'}}, 1, 1, false, false},
    {"Tennessee", "US", 1906, kHeldOut, TShipType::CA, 14500, 22, 23000, {5, 1.5, 3, 1, 9, 5, 9, 2.5}, 10, {{2, 'A'}, {2, 'Y'}}, 6, 16, 0, 3, 22, 21, {{2, 'F'}, {2, 'G'}}, 1, 0, false, false},
    {"Pisa", "IT", 1909, kHeldOut, TShipType::CA, 9832, 22, 20000, {8, 2, 3, 1, 7, 5.5, 6.5, 2}, 10, {{2, 'A'}, {2, 'Y'}}, 7, 8, 2, 3, 16, 18, {{1, 'F'}, {1, 'G'}, {1, 'Y'}}, 1, 0, false, false},
    {"Rurik", "RU", 1908, kHeldOut, TShipType::CA, 15190, 21, 19700, {6, 1.5, 4, 1, 8, 7, 8, 2}, 10, {{2, 'A'}, {2, 'Y'}}, 8, 8, 2, 4, 20, 18, {{1, 'F'}, {1, 'G'}}, 1, 0, false, false},
    {"Bristol", "GB", 1910, kFitted, TShipType::CL, 4800, 25, 22000, {0, 1.5, 0, 1, 6, 0, 1, 0}, 6, {{1, 'A'}, {1, 'Y'}}, 4, 10, 0, 2, 0, 18, {{1, 'F'}, {1, 'G'}}, 1, 0, false, false},
    {"Danae", "GB", 1918, kHeldOut, TShipType::CL, 4850, 29, 40000, {3, 1, 1.5, 0, 3, 0, 1, 0}, 6, {{1, 'A'}, {1, 'B'}, {1, 'Q'}, {1, 'W'}, {1, 'X'}, {1, 'Y'}}, 4, 0, 0, 3, 2, 21, {{3, 'H'}, {3, 'I'}, {3, 'J'}, {3, 'K'}}, 2, 0, false, false},
    {"Kolberg", "DE", 1910, kHeldOut, TShipType::CL, 4362, 25, 19000, {0, 1.5, 0, 1, 4, 0, 2, 0}, 4, {{1, '1'}, {1, '2'}, {1, 'D'}, {1, 'E'}, {1, 'F'}, {1, 'G'}, {1, 'H'}, {1, 'I'}, {1, 'S'}, {1, 'T'}, {1, '3'}, {1, '4'}}, 3, 0, 0, 2, 0, 18, {{1, 'F'}, {1, 'G'}}, 1, 0, false, false},
    {"Chikuma", "JP", 1912, kHeldOut, TShipType::CL, 4950, 26, 22500, {0, 2, 0, 1, 4, 0, 1, 0}, 6, {{1, 'A'}, {1, 'D'}, {1, 'E'}, {1, 'H'}, {1, 'I'}, {1, 'S'}, {1, 'T'}, {1, 'Y'}}, 4, 0, 0, 3, 4, 18, {{1, 'H'}, {1, 'I'}, {1, 'Y'}}, 1, 0, false, false},
    {"Lightfoot", "GB", 1915, kHeldOut, TShipType::DD, 1440, 34, 36000, {0, 0, 0, 0, 0, 0, 0, 0}, 4, {{1, 'A'}, {1, 'Q'}, {1, 'W'}, {1, 'Y'}}, 0, 0, 0, 1, 2, 21, {{2, 'P'}, {2, 'R'}}, 0, 0, true, false},
    {"Carlo Mirabello", "IT", 1916, kHeldOut, TShipType::DD, 1383, 35, 44000, {0, 0, 0, 0, 0, 0, 0, 0}, 4, {{1, 'A'}, {1, 'D'}, {1, 'E'}, {1, 'H'}, {1, 'I'}, {1, 'S'}, {1, 'T'}, {1, 'Y'}}, 0, 0, 0, 3, 2, 18, {{2, 'P'}, {2, 'R'}}, 0, 0, true, false},
    {"Acasta (K class)", "GB", 1912, kFitted, TShipType::DD, 935, 29, 24500, {0, 0, 0, 0, 0, 0, 0, 0}, 4, {{1, 'A'}, {1, 'Q'}, {1, 'Y'}}, 0, 0, 0, 0, 0, 21, {{1, 'P'}, {1, 'R'}}, 0, 0, true, false},
    {"G101", "DE", 1914, kFitted, TShipType::DD, 1116, 33, 28000, {0, 0, 0, 0, 0, 0, 0, 0}, 3, {{1, 'A'}, {1, 'Q'}, {1, 'W'}, {1, 'Y'}}, 0, 0, 0, 0, 0, 20, {{2, 'P'}, {2, 'R'}, {1, 'H'}, {1, 'I'}}, 0, 0, true, false},
    {"Sampson", "US", 1916, kFitted, TShipType::DD, 1100, 29, 17500, {0, 0, 0, 0, 0, 0, 0, 0}, 4, {{1, 'A'}, {1, 'H'}, {1, 'I'}, {1, 'Y'}}, 0, 0, 0, 1, 2, 21, {{3, 'H'}, {3, 'I'}, {3, 'J'}, {3, 'K'}}, 1, 0, true, false},
    {"Cassin", "US", 1913, kFitted, TShipType::DD, 1010, 29, 16000, {0, 0, 0, 0, 0, 0, 0, 0}, 4, {{1, 'A'}, {1, 'H'}, {1, 'I'}, {1, 'Y'}}, 0, 0, 0, 0, 0, 18, {{2, 'H'}, {2, 'I'}, {2, 'J'}, {2, 'K'}}, 1, 0, true, false},
    {"Paulding", "US", 1910, kHeldOut, TShipType::DD, 742, 29, 12000, {0, 0, 0, 0, 0, 0, 0, 0}, 3, {{1, 'A'}, {1, 'H'}, {1, 'I'}, {1, 'Q'}, {1, 'Y'}}, 0, 0, 0, 0, 0, 18, {{2, 'P'}, {2, 'R'}, {2, 'U'}}, 0, 0, true, false},
    {"Bisson", "FR", 1913, kHeldOut, TShipType::DD, 756, 30, 15000, {0, 0, 0, 0, 0, 0, 0, 0}, 3, {{1, 'A'}, {1, 'Y'}}, 2, 4, 0, 1, 0, 18, {{2, 'P'}, {2, 'R'}}, 0, 0, true, false},
    {"Tatra", "AH", 1913, kFitted, TShipType::DD, 850, 32, 20640, {0, 0, 0, 0, 0, 0, 0, 0}, 3, {{1, 'A'}, {1, 'Y'}}, 2, 6, 0, 1, 0, 18, {{2, 'P'}, {2, 'R'}}, 0, 0, true, false},
    {"Indomito", "IT", 1913, kHeldOut, TShipType::DD, 672, 35, 16000, {0, 0, 0, 0, 0, 0, 0, 0}, 4, {{1, 'A'}}, 3, 4, 0, 2, 0, 18, {{1, 'P'}, {1, 'R'}}, 0, 0, true, false},
    {"Umikaze", "JP", 1911, kHeldOut, TShipType::DD, 1030, 33, 20500, {0, 0, 0, 0, 0, 0, 0, 0}, 4, {{1, 'A'}, {1, 'Y'}}, 3, 5, 0, 2, 0, 18, {{1, 'H'}, {1, 'I'}, {1, 'P'}, {1, 'R'}}, 0, 0, true, false},
    {"Kaba", "JP", 1915, kHeldOut, TShipType::DD, 665, 30, 9500, {0, 0, 0, 0, 0, 0, 0, 0}, 4, {{1, 'A'}}, 3, 4, 0, 2, 0, 18, {{2, 'P'}, {2, 'R'}}, 0, 0, true, false},
    {"Chester", "US", 1908, kNotBalanced, TShipType::CL, 3750, 24, 16000, {2, 1, 0, 0, 1, 0, 0, 0}, 5, {{1, 'A'}, {1, 'Y'}}, 3, 6, 0, 2, 0, 21, {{1, 'H'}, {1, 'I'}}, 1, 0, false, false},
    {"Quarto", "IT", 1913, kNotBalanced, TShipType::CL, 3271, 28, 25000, {0, 1.5, 0, 0, 4, 0, 0, 0}, 4, {{1, 'A'}, {1, 'H'}, {1, 'I'}, {1, 'S'}, {1, 'T'}, {1, 'Y'}}, 3, 6, 0, 2, 0, 18, {{1, 'H'}, {1, 'I'}}, 1, 0, false, false},
    {"Admiral Spaun", "AH", 1910, kNotBalanced, TShipType::CL, 3500, 27, 25000, {2.5, 1, 0, 0, 2, 0, 0, 0}, 3, {{1, 'A'}, {1, 'D'}, {1, 'E'}, {1, 'H'}, {1, 'I'}, {1, 'S'}, {1, 'Y'}}, 2, 1, 0, 1, 0, 18, {{2, 'H'}, {2, 'I'}}, 1, 0, false, false},
    {"Sentinel", "GB", 1905, kNotBalanced, TShipType::CL, 2880, 25, 17000, {0, 1, 0, 0.5, 3, 0, 0, 0}, 3, {{1, 'A'}, {1, '1'}, {1, '2'}, {1, 'D'}, {1, 'E'}, {1, 'H'}, {1, 'I'}, {1, 'S'}, {1, 'T'}, {1, 'Y'}}, 0, 0, 0, 2, 8, 18, {{1, 'H'}, {1, 'I'}}, 1, 0, false, false},
    {"Swift", "GB", 1907, kNotBalanced, TShipType::DD, 2170, 35, 30000, {0, 0, 0, 0, 0, 0, 0, 0}, 4, {{1, 'A'}, {1, 'H'}, {1, 'I'}, {1, 'Y'}}, 0, 0, 0, 0, 0, 18, {{1, 'P'}, {1, 'R'}}, 0, 0, true, false},
};
// clang-format on

struct Result {
  int32_t total;        // tons
  int32_t horsepower;   // hp
  std::string messages;
};

Result Calculate(const HistoricalShip& s) {
  ScopedMessageRecorder messages;
  THullplan ship;
  ship.ClearSpecials();
  ship.ShipType = s.type;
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
  Result r{ship.Weights.TotalWeight, ship.Horsepower, {}};
  for (const std::string& text : messages.Texts()) r.messages += text + "; ";
  return r;
}

// The band factors of the horsepower calculation, written out here from the calculation's rules
// (the 1301 to 1400 t gap joins the band below).
double BandFactor(int32_t d) {
  struct Band {
    int32_t upTo;
    double factor;
  };
  static const Band kBands[] = {{800, 2},     {900, 1.9},   {1000, 1.8},  {1100, 1.7},  {1200, 1.6},
                                {1400, 1.5},  {1600, 1.4},  {1800, 1.3},  {2000, 1.2},  {4000, 1.1},
                                {6000, 1.05}, {8000, 1},    {10000, 0.9}, {15000, 0.8}, {52000, 0.7}};
  for (const Band& b : kBands)
    if (d <= b.upTo) return b.factor;
  return 0;
}

// The calculation's power (hp) at d tons for one thousand hp of its row's value: the value covers
// the row's first ton (3000 t below 3000 t), grows in proportion to the tons and takes the band
// factor. Half of it is what rounding the row's value to whole thousands can take away at d tons.
double PowerOfOneThousand(int32_t d) {
  const int32_t row = std::clamp(d / 1000, 3, 50);
  return 1000.0 * BandFactor(d) * d / (1000.0 * row);
}

int32_t Horsepower(int32_t displacement, int32_t speed) {
  Tship ship;
  ship.SetDisplacementAndSpeed(displacement, speed);
  ship.CalcHorsepower();
  return ship.Horsepower;
}

class ReferenceTablesTest : public testing::Test {
 protected:
  // The calculation works from the reference tables, so both are loaded before a ship is built.
  // SD_PROGRAM_DIR is joined to "Data/" as adjacent string literals, so it has to be a literal
  // that ends with a separator.
  void SetUp() override {
    LoadSpeedHPTable(SD_PROGRAM_DIR "Data/");
    LoadOrdnanceTable(SD_PROGRAM_DIR "Data/");
  }
  // The loaders are free functions, so what they load does not go away with the fixture; the reset
  // keeps it from reaching tests that run later in the same process.
  void TearDown() override { ResetDesignTables(); }
};

// Every real ship is entered without a message. Of the ships that calibrated the tables and those
// held out, at least 40 of the 51 come within 10 per cent of their displacement, every ship of
// 6000 t and more among them but Rurik, and none is off by more than 30 per cent; the group the calculation
// cannot balance stays under its displacement.
TEST_F(ReferenceTablesTest, RealShipsBalance) {
  static const char* const kGroupNames[] = {"fitted", "held out", "not balanced"};
  std::printf("%-16s %-4s %-12s %6s %3s %9s %7s %5s %6s %6s\n", "ship", "navy", "group", "tons", "kn", "installed",
              "hp", "ratio", "total", "%");
  int balanced = 0, withinTen = 0;
  for (const HistoricalShip& s : kShips) {
    SCOPED_TRACE(s.name);
    const Result r = Calculate(s);
    EXPECT_TRUE(r.messages.empty()) << r.messages;
    const double share = double(r.total) / s.displacement;
    std::printf("%-16s %-4s %-12s %6d %3d %9d %7d %5.2f %6d %6.1f\n", s.name, s.navy, kGroupNames[s.group],
                s.displacement, s.speed, s.installedPower, r.horsepower, double(r.horsepower) / s.installedPower,
                r.total, 100 * share);
    if (s.group == kNotBalanced) {
      EXPECT_LE(r.total, s.displacement);
      continue;
    }
    ++balanced;
    if (std::abs(share - 1) <= 0.10) ++withinTen;
    // Rurik needs about two and a half times her power at 21 knots, but Nassau at 19 knots holds
    // a bigger row to far less, a bigger row never needs less power, and from one knot to the
    // next the power may grow only with the sixth power of the speed.
    if (s.displacement >= 6000 && std::string_view(s.name) != "Rurik") {
      EXPECT_LE(std::abs(share - 1), 0.10);
    }
    EXPECT_LE(std::abs(share - 1), 0.30);
  }
  std::printf("%d of %d within 10 per cent\n", withinTen, balanced);
  EXPECT_GE(balanced, 51);
  EXPECT_GE(withinTen, 40);
}

// Power grows at least with the square of the speed in every row, for every pair of speeds, less
// what rounding both powers to whole thousands of hp can take away: for v1 < v2 knots and
// q = (v2 / v1)^2, the row holds at v2 at least q times its value at v1, less (1 + q) / 2.
TEST_F(ReferenceTablesTest, SpeedCostsPowerInEveryRow) {
  for (int row = TSpeedHPTable::FirstRow; row <= TSpeedHPTable::LastRow; ++row)
    for (int v1 = TSpeedHPTable::FirstSpeed; v1 <= TSpeedHPTable::LastSpeed; ++v1)
      for (int v2 = v1 + 1; v2 <= TSpeedHPTable::LastSpeed; ++v2) {
        const double q = double(v2) * v2 / (double(v1) * v1);
        const int32_t slow = SpeedHPTable.At(row, v1), fast = SpeedHPTable.At(row, v2);
        EXPECT_GE(fast, q * slow - 0.5 * (1 + q)) << row * 1000 << " t: " << slow << " at " << v1 << " kn, " << fast
                                                   << " at " << v2 << " kn";
      }
  // And from one knot to the next it grows at most with the sixth power of the speed, plus that
  // rounding: no knot costs a cliff.
  for (int row = TSpeedHPTable::FirstRow; row <= TSpeedHPTable::LastRow; ++row)
    for (int v = TSpeedHPTable::FirstSpeed + 1; v <= TSpeedHPTable::LastSpeed; ++v) {
      const double q = std::pow(double(v) / (v - 1), 6);
      const int32_t slow = SpeedHPTable.At(row, v - 1), fast = SpeedHPTable.At(row, v);
      EXPECT_LE(fast, q * slow + 0.5 * (1 + q)) << row * 1000 << " t: " << slow << " at " << v - 1 << " kn, " << fast
                                                << " at " << v << " kn";
    }
  // The calculation's power follows: at 3510 t, 32 knots take more than 1.4 times the power of 25.
  EXPECT_GT(Horsepower(3510, 32) * 5, Horsepower(3510, 25) * 7);
}

// From one ton to the next the power never rises by more than 15 per cent nor falls by more than 5,
// less what rounding the rows' values to whole thousands of hp can take away, except where the
// band factor steps, and there by no more than its step; at every displacement more speed never
// gives less power.
TEST_F(ReferenceTablesTest, HorsepowerHasNoCliffAndRisesWithSpeed) {
  double largestRise = 0, largestFall = 0;
  for (int32_t speed = 16; speed <= 35; ++speed) {
    int32_t before = Horsepower(100, speed);
    for (int32_t d = 101; d <= 52000; ++d) {
      const int32_t hp = Horsepower(d, speed);
      ASSERT_GT(hp, 0) << d << " t at " << speed << " kn";
      const double step = double(hp) / before - 1;
      const double band = BandFactor(d) / BandFactor(d - 1) - 1;
      if (band == 0) {
        largestRise = std::max(largestRise, step);
        largestFall = std::max(largestFall, -step);
        ASSERT_LE(std::abs(step), 0.15) << d - 1 << " to " << d << " t at " << speed << " kn: " << before << " to "
                                        << hp << " hp";
        const double rounding = 0.5 * (PowerOfOneThousand(d) + 0.95 * PowerOfOneThousand(d - 1));
        ASSERT_GE(hp, 0.95 * before - rounding) << d - 1 << " to " << d << " t at " << speed << " kn: " << before
                                                << " to " << hp << " hp";
      } else {
        // The band step itself, and the ton's own share of the row (one part in a hundred at 100 t).
        ASSERT_LE(std::abs(step), std::abs(band) + 0.01) << d - 1 << " to " << d << " t at " << speed << " kn";
      }
      before = hp;
    }
  }
  std::printf("from one ton to the next: largest rise %.1f, largest fall %.1f per cent\n", 100 * largestRise,
              100 * largestFall);
  for (int32_t d = 100; d <= 52000; d += 50)
    for (int32_t speed = 17; speed <= 35; ++speed)
      ASSERT_GE(Horsepower(d, speed), Horsepower(d, speed - 1)) << d << " t at " << speed << " kn";
}

// A bigger row never needs less power at any speed, and in every row each knot costs at least as
// much as any slower knot of the row, less one thousand hp for the rounding to whole thousands:
// for v1 < v2 knots, row(v2 + 1) - row(v2) >= row(v1 + 1) - row(v1) - 1.
TEST_F(ReferenceTablesTest, BiggerRowsAndFasterKnotsNeverCostLess) {
  for (int row = TSpeedHPTable::FirstRow + 1; row <= TSpeedHPTable::LastRow; ++row)
    for (int v = TSpeedHPTable::FirstSpeed; v <= TSpeedHPTable::LastSpeed; ++v)
      EXPECT_GE(SpeedHPTable.At(row, v), SpeedHPTable.At(row - 1, v))
          << row * 1000 << " t at " << v << " kn: " << SpeedHPTable.At(row - 1, v) << " in the row below";
  for (int row = TSpeedHPTable::FirstRow; row <= TSpeedHPTable::LastRow; ++row) {
    const auto knot = [row](int v) { return SpeedHPTable.At(row, v + 1) - SpeedHPTable.At(row, v); };
    for (int v1 = TSpeedHPTable::FirstSpeed; v1 < TSpeedHPTable::LastSpeed; ++v1)
      for (int v2 = v1 + 1; v2 < TSpeedHPTable::LastSpeed; ++v2)
        EXPECT_GE(knot(v2), knot(v1) - 1) << row * 1000 << " t: the knot from " << v2 << " kn costs " << knot(v2)
                                          << ", the one from " << v1 << " kn " << knot(v1);
  }
}

}  // namespace
