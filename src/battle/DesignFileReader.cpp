/*
 * Fills a battle ship from the sections of a design file. Typed readers on top of the ini file
 * replace an unusable entry with the caller's default, so a bad number does not stop the load; a
 * missing file or a nation out of range does. The order of the steps counts: class name, ship type
 * and displacement come first because later defaults, the flotation and the calibre warning use
 * them. Mounts are appended to the ship's lists, so the load expects a ship that has none yet.
 */
#include "battle/DesignFileReader.h"

#include <algorithm>

#include "battle/FightShip.h"
#include "battle/Nations.h"
#include "battle/ShipTypes.h"
#include "platform/CodePage.h"
#include "platform/Conversions.h"
#include "platform/Files.h"
#include "platform/Messages.h"

// On failure value keeps what it held, which lets a caller put its default there first. "+12"
// gives 12; "1.5" and "$1F" fail at the digit test; "3000000000" passes it and fails in the
// conversion.
bool TryDecimalToInt(std::string_view text, int32_t& value) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  // An empty text or a sign alone has no digit, and the loop below would find nothing to reject in
  // it.
  if (i >= text.size()) return false;
  for (size_t k = i; k < text.size(); ++k)
    if (text[k] < '0' || text[k] > '9') return false;
  // Digits only from here, so the platform's conversion sees no hexadecimal; it rejects values
  // beyond 32 bits.
  const std::optional<int32_t> parsed = TryStrToInt(text);
  if (!parsed) return false;
  value = *parsed;
  return true;
}

std::string TDesignFileReader::ReadString(std::string_view section, std::string_view key,
                                          std::string_view def) const {
  return ini_.ReadString(section, key, def);
}

int32_t TDesignFileReader::ReadInteger(std::string_view section, std::string_view key, int32_t def) const {
  // A missing key and an empty value are both no number.
  int32_t value = def;
  if (!TryDecimalToInt(ini_.ReadString(section, key, ""), value)) return def;
  return value;
}

bool TDesignFileReader::ReadBool(std::string_view section, std::string_view key, bool def) const {
  // The default travels as 1 or 0, so a word such as "True" is no number and gives the default,
  // while -1 gives true.
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

char TDesignFileReader::ReadPositionLetter(std::string_view section) const {
  const std::string pos = ini_.ReadString(section, "Pos", "Z");
  // front() needs a character, so an empty value is caught first. The letter's case is kept.
  return pos.empty() ? 'Z' : pos.front();
}

std::string ClassNameFromDesignPath(std::string_view path) {
  // The class name is a text of the program; the file's name is the file system's.
  std::string name = FileNameToText(ExtractFileName(path));
  // The length is tested first because size() - 4 would wrap round for a shorter name. "Tiger.SDF"
  // gives "Tiger", and ".sdf" alone gives an empty name.
  if (name.size() >= 4 && SameText(std::string_view(name).substr(name.size() - 4), ".sdf"))
    name.erase(name.size() - 4);
  return name;
}

bool TFightingShip::LoadFromDesignFile(const std::string& path) {
  if (!FileExists(path)) {
    ShowMessage("Cannot find file: " + path);
    return false;
  }
  const TDesignFileReader file(path);
  ShipClassName = ClassNameFromDesignPath(path);

  ShipType = ShipTypeFromText(file.ReadString("Data", "ShipType", "XX"));
  Displacement = file.ReadInteger("Data", "Displacement", 10000);
  Dynamos = file.ReadInteger("Data", "Dynamos", 1);
  FireControl = file.ReadInteger("Data", "Fire control", 0);
  // Both alternative names default to the ship's own class name, which therefore has to be set by
  // now.
  EnemyClassName = file.ReadString("Data", "EnemyClassName", ShipClassName);
  MisidentifiedClassName = file.ReadString("Data", "MisidentifiedClassName", ShipClassName);
  PictureName = file.ReadString("Data", "PictureName", "");
  Nation = file.ReadInteger("Data", "Nation", -1);
  MineCapacity = file.ReadInteger("Data", "Mine capacity", 0);
  ObsoleteDate = file.ReadInteger("Data", "Obsolete date", 10000);
  // The field holds one byte; a number it cannot hold counts as no number.
  const int32_t fuelType = file.ReadInteger("Data", "Fuel type", 0);
  // The range test comes before the cast, which would otherwise turn 300 into 44.
  FuelType = static_cast<uint8_t>(fuelType >= 0 && fuelType <= 255 ? fuelType : 0);

  // A missing nation reads as -1 and ends here too. The fields read so far stay set on the ship
  // when the load fails.
  if (Nation < 0 || Nation > MaxNation) {
    ShowMessage("Illegal nation value! Class: " + ShipClassName);
    return false;
  }

  // Nation and ship type only choose the default; a number in the file overrides it either way.
  HSC = file.ReadBool("Data", "HSC", Nation == 3 || Nation == 7 || ShipType == TShipType::DD);
  TPS = file.ReadInteger("Data", "Torpedo defense", 0);

  Structure = Displacement / 2;
  // Reads Displacement and sets Flotation, so it stands after the one and before the copy to
  // FlotationLeft. What is left starts equal to the full value: the ship is undamaged.
  InitFlotation();
  StructureLeft = Displacement / 2;
  FlotationLeft = Flotation;

  // A missing key counts as low freeboard; a number other than 1 does not.
  LowFreeboard = file.ReadInteger("Data", "Freeboard", 1) == 1;
  Speed = file.ReadInteger("Data", "Speed", 18);

  // The file holds half inches; the battle model works in whole inches.
  auto armor = [&](const char* key) { return static_cast<float>(file.ReadInteger("Armor", key, 0) / 2); };
  // The halving is done in integers before the cast, so an odd half inch is lost: 25 gives 12 and
  // 1 gives 0.
  B = armor("B");
  BE = armor("BE");
  D = armor("D");
  DE = armor("DE");
  CT = armor("CT");
  T = armor("T");
  TT = armor("TT");
  SEC = armor("SEC");

  // A missing calibre arrives as 0, which SetCalibre stores as 2, with a warning unless the ship's
  // type is LT.
  SetCalibre(file.ReadInteger("Guns", "Main", 0), 1);
  SetCalibre(file.ReadInteger("Guns", "Secondary", 0), 2);
  SetCalibre(file.ReadInteger("Guns", "Tertiary", 0), 3);

  TorpedoCalibre = file.ReadInteger("Torpedoes", "Calibre", 0);
  TorpedoDesignation = file.ReadString("Torpedoes", "Designation", "X");

  GunQuality[1] = file.ReadInteger("Guns", "MQ", 0);
  GunQuality[2] = file.ReadInteger("Guns", "SQ", 0);
  GunQuality[3] = file.ReadInteger("Guns", "TQ", 0);

  for (int i = 1; i <= 4; ++i)
    Funnels[i].Pos = file.ReadInteger("Funnels", "Funnel" + IntToStr(i) + "Pos", 0);
  for (int i = 1; i <= 4; ++i)
    Funnels[i].Oval = file.ReadBool("Funnels", "Funnel" + IntToStr(i) + "Oval", false);

  for (int k = 0; k < SuperstructureCount; ++k) {
    const std::string section = "Superstructure" + IntToStr(k);
    for (int p = 0; p < OutlinePointCount; ++p) {
      TOutlinePoint& point = Superstructure[k][p];
      point.Angle = file.ReadInteger(section, "Point" + IntToStr(p) + "Angle", 0);
      point.Distance = file.ReadInteger(section, "Point" + IntToStr(p) + "Distance", 0);
    }
    IsLine[k] = file.ReadBool(section, "IsLine", false);
  }

  ShowSec = file.ReadBool("Guns", "ShowSec", false);
  SecNo = file.ReadInteger("Guns", "SecNo", 0);
  TerNo = file.ReadInteger("Guns", "TerNo", 0);
  TerTF = file.ReadInteger("Guns", "TerTF", 0);
  SecTF = file.ReadInteger("Guns", "SecTF", 0);

  // An odd gun is dropped from the sides but stays in the total: SecNo 7 gives 3 to port and 3 to
  // starboard.
  SecGunsPort = SecNo / 2;
  SecGunsStbd = SecNo / 2;
  TerGunsPort = TerNo / 2;
  TerGunsStbd = TerNo / 2;
  SecGunsPortLeft = SecGunsPort;
  SecGunsStbdLeft = SecGunsStbd;
  TerGunsPortLeft = TerGunsPort;
  TerGunsStbdLeft = TerGunsStbd;

  CDF = file.ReadBool("Guns", "CDF", false);

  for (int n = 0; n <= TDesignFileReader::LastTurretSection; ++n) {
    const std::string section = "Turret" + IntToStr(n);
    const int32_t guns = file.ReadInteger(section, "Guns", -1);
    // The default of -1 marks a missing section, and numbering may have gaps. A turret with 0 guns
    // is kept, because GetGuns counts it as one.
    if (guns < 0) continue;
    auto turret = std::make_unique<TFightingTurret>();
    turret->Guns = guns;
    turret->Pos = file.ReadPositionLetter(section);
    Turrets.push_back(std::move(turret));
  }

  for (int n = 0; n <= TDesignFileReader::LastTorpedoMountSection; ++n) {
    const std::string section = "TorpedoMount" + IntToStr(n);
    const int32_t tubes = file.ReadInteger(section, "Tubes", 0);
    // Unlike a turret, a mount without tubes is left out.
    if (tubes < 1) continue;
    auto mount = std::make_unique<TFightingTorpedoMount>();
    mount->TubesFitted = tubes;
    mount->TubesLoaded = tubes;
    mount->Pos = file.ReadPositionLetter(section);
    // The test looks at the mount's letter, so Pos must be set before it. Other mounts keep 0
    // reloads.
    if (mount->IsSubmerged()) mount->Reloads = 2;
    TorpedoMounts.push_back(std::move(mount));
  }

  SetTurretLayoutFlags();
  return true;
}
