// The battle ship's reading of a design file, and the reader's own lookups.
#include "FuzzSupport.h"
#include "battle/DesignFileReader.h"
#include "battle/FightShip.h"
#include "globe/MapObjects.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Messages().Clear();
  const std::string path = fuzz::WriteProgramFile("Designs/Fuzz.sdf", data, size);
  fuzz::Reported([&] {
    TGlobeObjectSource source;
    TFightingShip ship(source);
    ship.LoadFromDesignFile(path);
  });
  // This runs even when the ship refused the file, since the first Reported swallowed that
  // failure. Within this block, the first lookup to throw an Exception ends the loop, so later
  // keys and sections go unread for that input.
  fuzz::Reported([&] {
    const TDesignFileReader file(path);
    for (const char* section : {"Data", "Guns", "Turret0", "TorpedoMount0"}) {
      file.ReadPositionLetter(section);
      file.ReadBool(section, "Guns", false);
      file.ReadInteger(section, "Tubes", 0);
      file.ReadString(section, "Pos", "");
    }
  });
  return 0;
}
