// The designer window's load of a design file.
#include "DesignerWindow.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::DesignerWindow();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::LoadIntoWindow(data, size, true);
  return 0;
}
