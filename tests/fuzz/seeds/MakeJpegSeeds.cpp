// Writes the JPEG seeds of the fuzz targets with libjpeg's own encoder, once:
//   c++ -std=c++20 -Itests tests/fuzz/seeds/MakeJpegSeeds.cpp -ljpeg -o /tmp/make-jpeg-seeds
//   /tmp/make-jpeg-seeds tests/fuzz/seeds/jpeg/
// The status card seeds are a picture name and a flag name, each on a line, before a picture. The
// build makes one of every JPEG seed (HEADED_SEEDS in tests/fuzz/CMakeLists.txt); the bitmap's was
// made so:
//   printf 'photo.bmp\nFLAG.Bmp\n' | cat - data/Flags/Brazil.bmp > tests/fuzz/seeds/status/bmp.seed
#include <fstream>

#include "support/JpegPictures.h"

using namespace jpegpictures;

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::string folder = argv[1];
  const struct {
    const char* name;
    int width, height;
    Options options;
  } seeds[] = {
      {"baseline.jpg", 16, 16, {.quality = 50}},
      {"baseline-odd-size.jpg", 37, 9, {.quality = 50}},
      {"progressive.jpg", 24, 16, {.progressive = true, .quality = 50}},
      {"greyscale.jpg", 16, 24, {.model = Model::Grey, .quality = 50}},
      {"greyscale-progressive.jpg", 17, 8, {.model = Model::Grey, .progressive = true, .quality = 50}},
      {"cmyk-adobe.jpg", 16, 16, {.model = Model::Cmyk, .quality = 50}},
      {"cmyk-without-adobe.jpg", 16, 16, {.model = Model::CmykWithoutAdobeMarker, .quality = 50}},
      {"ycck.jpg", 16, 16, {.model = Model::Ycck, .quality = 50}},
      {"cmyk-progressive.jpg", 8, 16, {.model = Model::Cmyk, .progressive = true, .quality = 50}},
      {"restart-markers.jpg", 32, 24, {.restartRows = 1, .quality = 50}},
      {"restart-markers-progressive.jpg", 32, 24, {.progressive = true, .restartRows = 1, .quality = 50}},
  };
  for (const auto& seed : seeds) {
    const std::string bytes = Encode(seed.width, seed.height, seed.options);
    std::ofstream(folder + seed.name, std::ios::binary) << bytes;
  }
  return 0;
}
