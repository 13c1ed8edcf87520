// The JPEG decoder: a picture it accepts has every pixel its size promises.
#include "FuzzSupport.h"
#include "platform/JpegDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const TBitmap bitmap = DecodeJPEG(fuzz::Bytes(data, size));
    if (bitmap.Width < 0 || bitmap.Height < 0 || bitmap.Width > MaxJPEGSide || bitmap.Height > MaxJPEGSide)
      fuzz::Fail("a side outside the accepted sizes");
    if (bitmap.Pixels.size() != static_cast<size_t>(bitmap.Width) * static_cast<size_t>(bitmap.Height) * 3)
      fuzz::Fail("pixels do not match the size");
  } catch (const EJPEGError&) {
  }
  return 0;
}
