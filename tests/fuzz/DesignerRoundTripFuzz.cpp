// Load, save, load the saved file, save again: the second save must give the bytes of the first.
#include "DesignerWindow.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::DesignerWindow();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TfrmDesignMain& window = fuzz::DesignerWindow();
  fuzz::LoadIntoWindow(data, size);
  // The class name is the file's name, the same at every step.
  const std::string saved = fuzz::ProgramCopy() + "Custom Files/Fuzz.sdf";
  bool written = false;
  fuzz::Reported([&] { written = window.SaveDesign(saved); });
  // A design the save refuses (a text the file cannot hold) has nothing to compare.
  if (!written) return 0;
  const std::string first = ReadFileBytes(saved);
  fuzz::Reported([&] { window.LoadDesign(saved); });
  fuzz::Reported([&] { written = window.SaveDesign(saved); });
  if (!written) fuzz::Fail("the design saved first is refused the second time");
  if (ReadFileBytes(saved) != first) fuzz::Fail("the second save differs from the first");
  return 0;
}
