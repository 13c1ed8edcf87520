// The status card's picture loader on a file of the program folder, by its extension: Windows
// bitmaps (Fuzz.bmp) or JPEG pictures (Fuzz.jpg), as SD_FUZZ_FILE names.
#include <QGuiApplication>

#include "FuzzSupport.h"
#include "status/PictureFiles.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::StartQt<QGuiApplication>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::WriteProgramFile("Custom Files/" SD_FUZZ_FILE, data, size);
  fuzz::Reported([&] {
    const QImage image = LoadPictureFile(path);
    if (image.isNull()) fuzz::Fail("an empty picture instead of a failure");
  });
  return 0;
}
