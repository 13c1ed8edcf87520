// The Preferences file of the program folder.
#include "FuzzSupport.h"
#include "battle/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Messages().Clear();
  ResetSettings();
  ProgramFolder = fuzz::ProgramCopy();
  fuzz::WriteProgramFile("Preferences", data, size);
  fuzz::Reported([] { LoadPreferences(); });
  return 0;
}
