// The nations file read through the list reader, for every year the file can be read for.
#include "FuzzSupport.h"
#include "battle/BattleEnvironment.h"
#include "battle/ListReader.h"
#include "battle/Nations.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Messages().Clear();
  fuzz::WriteProgramFile("Data/Nations.dat", data, size);
  // The cache lives for the whole program run: it is not reset between the years.
  ResetListCache();
  for (const int32_t year : {0, 1914, 1916, 1918, 1920}) {
    CurrentYear = year;
    ResetNations();
    fuzz::Reported([] { LoadNationData(fuzz::ProgramCopy() + "Data/"); });
  }
  CurrentYear = 0;
  return 0;
}
