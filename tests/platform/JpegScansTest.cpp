// Progressive pictures: the number of scans is bounded, as each costs a pass over the picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/Jpeg.h"
#include "platform/JpegDecoder.h"
#include "support/JpegPictures.h"

namespace {
// A progressive colour picture made by libjpeg's encoder with its usual scan script.
std::string ProgressivePicture(int width, int height) {
  return jpegpictures::Encode(width, height, {.progressive = true});
}

using jpegpictures::CountScans;
using jpegpictures::WithScans;
}  // namespace

TEST(JpegScans, PicturesWithMoreScansThanARealOneAreDamaged) {
  const std::string picture = ProgressivePicture(64, 48);
  ASSERT_EQ(CountScans(picture), 10u);
  ASSERT_EQ(CountScans(WithScans(picture, 301)), 301u);
  for (const size_t scans : {size_t{10}, size_t{MaxJPEGScans}}) {
    const TBitmap bitmap = DecodeJPEG(WithScans(picture, scans));
    EXPECT_EQ(bitmap.Width, 64) << scans;
    EXPECT_EQ(bitmap.Height, 48) << scans;
  }
  for (const size_t scans : {size_t{MaxJPEGScans} + 1, size_t{5000}}) {
    try {
      DecodeJPEG(WithScans(picture, scans));
      ADD_FAILURE() << scans << " scans decoded";
    } catch (const EJPEGError& e) {
      EXPECT_EQ(e.Message, "JPEG error #" + std::to_string(JERR_BAD_PROGRESSION)) << scans;
    }
  }
}

TEST(JpegScans, ALargePictureMayHaveFewerScans) {
  // 2000 x 2000 pixels: 4 million, so 250 scans are as much work as 25 of the largest picture.
  const std::string picture = ProgressivePicture(2000, 2000);
  EXPECT_EQ(DecodeJPEG(picture).Width, 2000);
  EXPECT_THROW(DecodeJPEG(WithScans(picture, 260)), EJPEGError);
}
