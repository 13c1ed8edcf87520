// One of the weapon or basic data files (SD_FUZZ_FILE, below Data), the others as shipped, read
// as the program reads them at start-up.
#include "FuzzSupport.h"
#include "battle/BasicData.h"
#include "battle/WeaponTables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Messages().Clear();
  ResetBasicData();
  ResetWeaponTables();
  ProgramFolder = fuzz::ProgramCopy();
  fuzz::WriteProgramFile("Data/" SD_FUZZ_FILE, data, size);
  fuzz::Reported([] { LoadWeaponTables(ProgramFolder); });
  return 0;
}
