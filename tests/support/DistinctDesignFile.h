#pragma once
// A design file in which every key holds a value of its own, for the readers' field-by-field
// tests on the designer's and the battle model's side. It comes in five variants: within one
// variant the numbers and texts all differ; across the variants every two yes/no keys differ at
// least once, every two list indexes differ at least once, and every key differs at least once
// from the default its readers give it. A reader that takes a field from another key, or from
// no key at all, therefore reads a wrong value in at least one variant.
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace distinct_design {

constexpr int Variants = 5;

// The yes/no keys (and the lists of two items). Flag f is true in variant v when bit v of f + 1
// is set: the patterns 1 to 16 over five variants, each its own, none all true or all false.
enum Flag {
  Freeboard, BeltCoverage, Accomodation, FuelType, PC, CDF, ShowSec, HSC,
  Oval1, Oval2, Oval3, Oval4, IsLine0, IsLine1, IsLine2, IsLine3,
};
inline bool FlagOf(Flag f, int v) { return (((static_cast<int>(f) + 1) >> v) & 1) != 0; }

struct Mount {
  int section;  // the number in the section name
  int count;    // guns of a turret, tubes of a torpedo mount
  char pos;
};

struct Values {
  int displacement, range, speed;
  std::string shipType, enemyClass, misidentifiedClass, pictureName;
  int nation, fireControl, tps, mines, obsolete, dynamos;
  std::array<int, 8> armor;  // half inches: B, BE, D, DE, CT, T, TT, SEC
  int mainCal, secCal, terCal, mq, sq, tq, secNo, terNo, terTF, secTF;
  int torpedoCalibre;
  std::string designation;
  std::vector<Mount> turrets, mounts;
  std::array<int, 4> funnelPos;
  std::array<std::array<std::pair<int, int>, 21>, 4> outline;  // angle, distance in globe units
  int variant;
  bool Is(Flag f) const { return FlagOf(f, variant); }
};

inline const char* const ArmorKeys[8] = {"B", "BE", "D", "DE", "CT", "T", "TT", "SEC"};

inline Values MakeValues(int v) {
  Values d{};
  d.variant = v;
  d.displacement = 12345 + 1111 * v;
  d.range = (v + 2) % 4;
  d.speed = 27 - v;
  d.shipType = std::array<const char*, Variants>{"CL", "BC", "DD", "AMC", "CA"}[static_cast<size_t>(v)];
  d.enemyClass = "Enemy class " + std::to_string(v);
  d.misidentifiedClass = "Misidentified " + std::to_string(v);
  d.pictureName = "Picture " + std::to_string(v);
  d.nation = std::array<int, Variants>{9, 4, 7, 1, 10}[static_cast<size_t>(v)];
  d.fireControl = (v + 4) % 5;
  d.tps = (v + 3) % 5;
  d.mines = 130 + 7 * v;
  d.obsolete = 7777 + v;
  d.dynamos = 5 + v;
  for (int i = 0; i < 8; ++i) d.armor[static_cast<size_t>(i)] = 2 * i + 3 + v;
  d.mainCal = 14 - v;
  d.secCal = 8 - v;
  d.terCal = 3;
  d.mq = 3 - v;
  d.sq = -4 + v;
  d.tq = 5 - v;
  d.secNo = 10 + 2 * v;
  d.terNo = 4 + 2 * v;
  d.terTF = v % 5;
  d.secTF = (v + 1) % 5;
  d.torpedoCalibre = 19 + v;
  d.designation = std::array<const char*, Variants>{"W", "L", "T", "M", "K"}[static_cast<size_t>(v)];
  // The designer reads turret sections 0 to 24, the battle model 0 to 25; both read torpedo
  // mount sections 0 to 15.
  d.turrets = {{0, 3, 'A'}, {3, 1, 'Q'}, {24, 0, 'H'}, {25, 4, 'Y'}};
  d.mounts = {{0, 3, 'G'}, {15, 2, 'K'}, {16, 4, 'F'}};
  d.funnelPos = {-41 - v, -12, 23 + v, 57};
  for (int k = 0; k < 4; ++k)
    for (int p = 0; p < 21; ++p)
      d.outline[static_cast<size_t>(k)][static_cast<size_t>(p)] = {100000 * (k + 1) + 1000 * p + v,
                                                                    100 * (k + 1) + p + 1};
  return d;
}

// The file's text. As read: with the keys only the battle model reads ("Dynamos", "HSC",
// "ShowSec") and the mount sections past the readers' ranges. As the designer writes it after
// reading the file: without those, and the mounts it read numbered from 0.
inline std::string FileText(const Values& d, bool asWritten) {
  std::string t;
  auto section = [&](const std::string& name) { t += "[" + name + "]\r\n"; };
  auto line = [&](const std::string& key, const std::string& value) { t += key + "=" + value + "\r\n"; };
  auto number = [&](const std::string& key, int value) { line(key, std::to_string(value)); };
  auto flag = [&](const std::string& key, Flag f) { line(key, d.Is(f) ? "1" : "0"); };

  section("Data");
  number("Displacement", d.displacement);
  number("Range", d.range);
  flag("Freeboard", Freeboard);
  flag("BeltCoverage", BeltCoverage);
  number("Speed", d.speed);
  line("ShipType", d.shipType);
  line("EnemyClassName", d.enemyClass);
  line("MisidentifiedClassName", d.misidentifiedClass);
  line("PictureName", d.pictureName);
  number("Nation", d.nation);
  flag("Accomodation", Accomodation);
  number("Fire control", d.fireControl);
  number("Torpedo defense", d.tps);
  number("Mine capacity", d.mines);
  number("Obsolete date", d.obsolete);
  flag("Fuel type", FuelType);
  if (!asWritten) {
    number("Dynamos", d.dynamos);
    flag("HSC", HSC);
  }
  section("Armor");
  for (int i = 0; i < 8; ++i) number(ArmorKeys[i], d.armor[static_cast<size_t>(i)]);
  flag("PC", PC);
  section("Guns");
  number("Main", d.mainCal);
  number("Secondary", d.secCal);
  number("Tertiary", d.terCal);
  number("MQ", d.mq);
  number("SQ", d.sq);
  number("TQ", d.tq);
  number("SecNo", d.secNo);
  number("TerNo", d.terNo);
  number("TerTF", d.terTF);
  number("SecTF", d.secTF);
  flag("CDF", CDF);
  if (!asWritten) flag("ShowSec", ShowSec);
  section("Torpedoes");
  number("Calibre", d.torpedoCalibre);
  line("Designation", d.designation);
  // The designer reads sections up to `last` and writes the mounts it read from 0 on.
  auto mounts = [&](const std::vector<Mount>& list, const char* name, const char* countKey, int last) {
    int n = 0;
    for (const Mount& m : list) {
      if (asWritten && m.section > last) continue;
      section(name + std::to_string(asWritten ? n++ : m.section));
      number(countKey, m.count);
      line("Pos", std::string(1, m.pos));
    }
  };
  mounts(d.turrets, "Turret", "Guns", 24);
  mounts(d.mounts, "TorpedoMount", "Tubes", 15);
  section("Funnels");
  for (int f = 0; f < 4; ++f) number("Funnel" + std::to_string(f + 1) + "Pos", d.funnelPos[static_cast<size_t>(f)]);
  for (int f = 0; f < 4; ++f) flag("Funnel" + std::to_string(f + 1) + "Oval", static_cast<Flag>(Oval1 + f));
  for (int k = 0; k < 4; ++k) {
    section("Superstructure" + std::to_string(k));
    for (int p = 0; p < 21; ++p) {
      number("Point" + std::to_string(p) + "Angle", d.outline[static_cast<size_t>(k)][static_cast<size_t>(p)].first);
      number("Point" + std::to_string(p) + "Distance", d.outline[static_cast<size_t>(k)][static_cast<size_t>(p)].second);
    }
    flag("IsLine", static_cast<Flag>(IsLine0 + k));
  }
  return t;
}

}  // namespace distinct_design
