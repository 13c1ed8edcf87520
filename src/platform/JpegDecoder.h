#pragma once
// Decoding JPEG pictures over libjpeg. A damaged or oversized picture raises EJPEGError instead
// of ending the program, as libjpeg's own error handler would.
#include <string_view>

#include "platform/Jpeg.h"

// Decodes a complete JPEG file (greyscale, colour or CMYK, baseline or progressive). A file that
// ends early counts as damaged.
TBitmap DecodeJPEG(std::string_view bytes);
inline TBitmap DecodeJPEG(const TJPEGImage& picture) { return DecodeJPEG(picture.Data()); }
