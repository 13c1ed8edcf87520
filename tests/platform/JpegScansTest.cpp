// Progressive pictures: the number of scans is bounded, as each costs a pass over the picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/Jpeg.h"
#include "platform/JpegDecoder.h"

namespace {
// A progressive colour picture made by libjpeg's encoder with its usual scan script.
std::string ProgressivePicture(int width, int height) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &out, &size);
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<JSAMPLE> row(static_cast<size_t>(width) * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      row[static_cast<size_t>(x) * 3] = static_cast<JSAMPLE>(x * 7);
      row[static_cast<size_t>(x) * 3 + 1] = static_cast<JSAMPLE>(y * 5);
      row[static_cast<size_t>(x) * 3 + 2] = 128;
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::string bytes(reinterpret_cast<char*>(out), size);
  free(out);
  return bytes;
}

size_t CountScans(const std::string& jpeg) {
  size_t n = 0;
  for (size_t at = jpeg.find("\xFF\xDA"); at != std::string::npos; at = jpeg.find("\xFF\xDA", at + 2)) ++n;
  return n;
}

// The picture with its last scan (a refinement of the luminance) repeated until it has `scans`
// scans, as a crafted file does: libjpeg only warns of such a progression.
std::string WithScans(const std::string& jpeg, size_t scans) {
  const size_t last = jpeg.rfind("\xFF\xDA");
  const size_t end = jpeg.rfind("\xFF\xD9");
  const std::string scan = jpeg.substr(last, end - last);
  std::string out = jpeg.substr(0, end);
  for (size_t n = CountScans(jpeg); n < scans; ++n) out += scan;
  return out + "\xFF\xD9";
}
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
