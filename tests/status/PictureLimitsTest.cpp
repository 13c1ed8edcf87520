// The status card's bitmaps at the side limit the pictures share (16,384 pixels), for pictures
// that are not square, and a bitmap file past the text cap. (Qt's reader takes at most 128 MB of
// pixels, less than the 40 million pixels a JPEG may have, and says no with the same words.)
#include <QImage>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "status/PictureFiles.h"
#include "support/TempFolder.h"

namespace {
void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& out, uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

// A Windows bitmap of one bit per pixel, black and white; `rows` of its pixel rows are written.
std::string MonoBitmap(int width, int height, int rows) {
  const uint32_t rowBytes = (static_cast<uint32_t>(width) + 31) / 32 * 4;
  const uint32_t offset = 14 + 40 + 8;
  std::string out = "BM";
  Put32(out, offset + rowBytes * static_cast<uint32_t>(height));
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(width));
  Put32(out, static_cast<uint32_t>(height));
  Put16(out, 1);  // planes
  Put16(out, 1);  // bits per pixel
  Put32(out, 0);  // no compression
  Put32(out, rowBytes * static_cast<uint32_t>(height));
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 2);
  Put32(out, 2);
  Put32(out, 0x000000);
  Put32(out, 0xFFFFFF);
  for (int y = 0; y < rows; ++y)
    for (uint32_t x = 0; x < rowBytes; ++x) out += static_cast<char>(y % 2 ? 0x55 : 0xAA);
  return out;
}
}  // namespace

TEST(PictureLimits, BitmapSidesAtTheirLimitAndOnePast) {
  TempFolder tmp;
  const struct {
    int width, height;
    bool accepted;
  } sizes[] = {{16384, 1, true},     {16385, 1, false},    {1, 16384, true},     {1, 16385, false},
               {16384, 1900, true},  {1900, 16384, true},  {16384, 16384, false}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(testing::Message() << s.width << " x " << s.height);
    const std::string path = tmp.Path() + "flag.bmp";
    tmp.Write("flag.bmp", MonoBitmap(s.width, s.height, s.accepted ? s.height : 2));
    try {
      const QImage image = LoadPictureFile(path);
      EXPECT_TRUE(s.accepted);
      EXPECT_EQ(image.width(), s.width);
      EXPECT_EQ(image.height(), s.height);
    } catch (const Exception& e) {
      EXPECT_FALSE(s.accepted) << e.Message;
      EXPECT_EQ(e.Message, "Bitmap image is not valid");
    }
  }
}

// A bitmap file may be larger than a text file: up to the picture cap of 64 MiB.
TEST(PictureLimits, ABitmapFileLargerThanATextFileIsRead) {
  TempFolder tmp;
  const std::string path = tmp.Path() + "Large.BMP";
  tmp.Write("Large.BMP", MonoBitmap(30, 20, 20));
  ASSERT_EQ(::truncate(path.c_str(), 20 << 20), 0);  // zeros after the picture, 20 MiB in all
  const QImage image = LoadPictureFile(path);
  EXPECT_EQ(image.size(), QSize(30, 20));
  EXPECT_EQ(image.pixel(0, 19), qRgb(255, 255, 255));  // the first row in the file is the bottom one
  EXPECT_EQ(image.pixel(1, 19), qRgb(0, 0, 0));
}

// The JPEG route takes ".jpeg" as well as ".jpg", in any case.
TEST(PictureLimits, JpegFilesByEitherExtension) {
  TempFolder tmp;
  const std::string jpeg = ReadFileBytes(SD_FIXTURES "/status/pictures/red.jpg");
  for (const char* name : {"Photo.jpeg", "Photo.JPEG", "Photo.Jpg"}) {
    tmp.Write(name, jpeg);
    EXPECT_FALSE(LoadPictureFile(tmp.Path() + name).isNull()) << name;
  }
}
