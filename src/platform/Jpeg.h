#pragma once
// JPEG pictures: the compressed data as the program carries it, and the decoded bitmap; the
// decoder over libjpeg is in platform/JpegDecoder.h.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Exceptions.h"

// A decoded picture: rows of red, green, blue bytes, top row first.
struct TBitmap {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint8_t> Pixels;  // Width x Height x 3
  bool Empty() const { return Width == 0 || Height == 0; }
};

// A picture that cannot be decoded: "JPEG error #<libjpeg's message code>".
class EJPEGError : public Exception {
 public:
  using Exception::Exception;
};

// Largest picture accepted: larger sides or areas are refused before any pixel is allocated.
inline constexpr int32_t MaxJPEGSide = 16384;
inline constexpr int64_t MaxJPEGPixels = 40'000'000;
// Most scans of a progressive picture: real ones have a dozen or so; a crafted file can hold tens
// of thousands, each of which costs a pass over the whole picture. More count as damaged.
inline constexpr int MaxJPEGScans = 300;
// Most work per picture, as its scans times its pixels (a largest picture may have 25 scans, about
// a second and a half of decoding), so a large picture with many scans is refused too.
inline constexpr int64_t MaxJPEGScanPixels = 25 * MaxJPEGPixels;

// The platform's JPEG picture class: holds the compressed data; decoding happens when the
// picture is drawn or assigned to a bitmap.
class TJPEGImage {
 public:
  void LoadFromBytes(std::string_view bytes) { data_.assign(bytes); }
  const std::string& Data() const { return data_; }
  bool Empty() const { return data_.empty(); }

 private:
  std::string data_;
};
