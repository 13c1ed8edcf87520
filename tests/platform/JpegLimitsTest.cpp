// The JPEG decoder's bounds at their edges, for pictures that are not square, and the colour
// models it turns into red, green and blue.
#include <gtest/gtest.h>

#include <jerror.h>

#include <string>

#include "platform/Jpeg.h"
#include "platform/JpegDecoder.h"
#include "support/JpegPictures.h"

using namespace jpegpictures;

namespace {
// The code of the failure, or -1 when the picture decodes.
int FailureCode(const std::string& jpeg) {
  try {
    DecodeJPEG(jpeg);
    return -1;
  } catch (const EJPEGError& e) {
    const std::string prefix = "JPEG error #";
    EXPECT_EQ(e.Message.substr(0, prefix.size()), prefix);
    return std::stoi(e.Message.substr(prefix.size()));
  }
}
}  // namespace

// Sides up to 16,384 pixels and areas up to 40 million pixels are read; one more is too big.
// A size that is accepted gets as far as the picture's data, which these files lack.
TEST(JpegLimits, SidesAndAreaAtTheirLimitsAndOnePast) {
  const std::string small = Encode(8, 8, {});
  ASSERT_EQ(FailureCode(small), -1);
  const struct {
    int width, height;
    bool accepted;
  } sizes[] = {
      {16384, 1, true},     {16385, 1, false},   {1, 16384, true},     {1, 16385, false},
      {16384, 16384, false}, {16000, 2500, true}, {16000, 2501, false}, {2500, 16000, true},
      {2501, 16000, false}, {16001, 2500, false}, {16384, 2441, true}, {2442, 16384, false},
  };
  for (const auto& s : sizes) {
    const int code = FailureCode(ClaimingSize(small, s.width, s.height));
    if (s.accepted)
      EXPECT_EQ(code, JWRN_JPEG_EOF) << s.width << " x " << s.height;
    else
      EXPECT_EQ(code, JERR_IMAGE_TOO_BIG) << s.width << " x " << s.height;
  }
}

// At most 300 scans, and scans x pixels at most 25 x 40 million: 3,125 x 1,250 pixels may have 256.
TEST(JpegLimits, ScansAtTheirLimitsAndOnePast) {
  const std::string picture = Encode(64, 48, {.progressive = true});
  EXPECT_EQ(FailureCode(WithScans(picture, 300)), -1);
  EXPECT_EQ(FailureCode(WithScans(picture, 301)), JERR_BAD_PROGRESSION);
  // The work counts the area, whichever side is the longer.
  for (const auto& [width, height] : {std::pair{3125, 1250}, std::pair{1250, 3125}}) {
    const std::string large = Encode(width, height, {.progressive = true, .quality = 50});
    const TBitmap bitmap = DecodeJPEG(WithScans(large, 256));
    EXPECT_EQ(bitmap.Width, width);
    EXPECT_EQ(bitmap.Height, height);
    if (width > height) {
      EXPECT_EQ(FailureCode(WithScans(large, 257)), JERR_BAD_PROGRESSION);
    }
  }
}

// One colour of inks, 0 for none: red, green and blue are what the paper keeps of the light,
// (255 - cyan) x (255 - black) / 255 and so on, rounded down. Adobe's files store the inks inverted.
TEST(JpegLimits, CmykWithAndWithoutTheAdobeMarker) {
  const int cyan = 0, magenta = 128, yellow = 100, black = 64;
  const int rgb[3] = {(255 - cyan) * (255 - black) / 255, (255 - magenta) * (255 - black) / 255,
                      (255 - yellow) * (255 - black) / 255};
  ASSERT_EQ(rgb[2], 116);  // 116.09: one less when divided by 256
  for (const Model model : {Model::Cmyk, Model::CmykWithoutAdobeMarker}) {
    const bool inverted = model == Model::Cmyk;
    const std::string jpeg = Encode(16, 8, {.model = model, .quality = 100}, [&](int, int, JSAMPLE* out) {
      const int inks[4] = {cyan, magenta, yellow, black};
      for (int c = 0; c < 4; ++c) out[c] = static_cast<JSAMPLE>(inverted ? 255 - inks[c] : inks[c]);
    });
    ASSERT_EQ(jpeg.find("Adobe") != std::string::npos, inverted);
    const TBitmap bitmap = DecodeJPEG(jpeg);
    ASSERT_EQ(bitmap.Width, 16);
    ASSERT_EQ(bitmap.Height, 8);
    for (size_t i = 0; i < bitmap.Pixels.size(); ++i)
      ASSERT_EQ(bitmap.Pixels[i], rgb[i % 3]) << "byte " << i << (inverted ? " with" : " without") << " the marker";
  }
  // YCCK (Adobe's transformed CMYK) comes out as the same colour, to the rounding of its transform.
  const std::string ycck = Encode(16, 8, {.model = Model::Ycck, .quality = 100}, [&](int, int, JSAMPLE* out) {
    const int inks[4] = {cyan, magenta, yellow, black};
    for (int c = 0; c < 4; ++c) out[c] = static_cast<JSAMPLE>(255 - inks[c]);
  });
  const TBitmap bitmap = DecodeJPEG(ycck);
  ASSERT_EQ(bitmap.Pixels.size(), 16u * 8u * 3u);
  for (size_t i = 0; i < bitmap.Pixels.size(); ++i) ASSERT_NEAR(bitmap.Pixels[i], rgb[i % 3], 2) << "byte " << i;
}

// Greyscale pictures and pictures with restart markers decode to every pixel of their size.
TEST(JpegLimits, GreyscaleAndRestartMarkers) {
  const std::string grey = Encode(24, 9, {.model = Model::Grey, .quality = 100}, [](int x, int, JSAMPLE* out) {
    out[0] = static_cast<JSAMPLE>(x < 8 ? 40 : 200);
  });
  const TBitmap g = DecodeJPEG(grey);
  ASSERT_EQ(g.Width, 24);
  ASSERT_EQ(g.Height, 9);
  for (int x : {0, 4, 16, 23})
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(g.Pixels[static_cast<size_t>(x) * 3 + c], x < 8 ? 40 : 200, 3) << x;
  const std::string restarts = Encode(40, 33, {.restartRows = 1});
  ASSERT_NE(restarts.find("\xFF\xD0"), std::string::npos);
  EXPECT_EQ(DecodeJPEG(restarts).Pixels.size(), 40u * 33u * 3u);
}
