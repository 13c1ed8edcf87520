#pragma once
// JPEG pictures made by libjpeg's own encoder for the tests and the fuzz seeds: any size, colour
// model, progression and restart interval, and headers edited to claim another size.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace jpegpictures {

enum class Model { Rgb, Grey, Cmyk, CmykWithoutAdobeMarker, Ycck };

struct Options {
  Model model = Model::Rgb;
  bool progressive = false;
  int restartRows = 0;  // a restart marker after every this many rows of blocks; 0 for none
  int quality = 90;
};

// The samples of pixel (x, y): 1, 3 or 4 of them by the model, as libjpeg takes them.
using Samples = std::function<void(int x, int y, JSAMPLE* out)>;

inline void Gradient(int x, int y, JSAMPLE* out, int components) {
  for (int c = 0; c < components; ++c) out[c] = static_cast<JSAMPLE>(x * 7 + y * 5 + c * 60);
}

inline std::string Encode(int width, int height, const Options& options, const Samples& samples = {}) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &out, &size);
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  const bool cmyk = options.model != Model::Rgb && options.model != Model::Grey;
  cinfo.input_components = options.model == Model::Grey ? 1 : cmyk ? 4 : 3;
  cinfo.in_color_space = options.model == Model::Grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, options.quality, TRUE);
  if (options.model == Model::Ycck) jpeg_set_colorspace(&cinfo, JCS_YCCK);
  if (options.model == Model::CmykWithoutAdobeMarker) cinfo.write_Adobe_marker = FALSE;
  if (options.progressive) jpeg_simple_progression(&cinfo);
  cinfo.restart_in_rows = options.restartRows;
  jpeg_start_compress(&cinfo, TRUE);
  const int components = cinfo.input_components;
  std::vector<JSAMPLE> row(static_cast<size_t>(width) * static_cast<size_t>(components));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      JSAMPLE* at = row.data() + static_cast<size_t>(x) * static_cast<size_t>(components);
      if (samples)
        samples(x, y, at);
      else
        Gradient(x, y, at, components);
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

// The picture's frame header edited to claim another size, and cut after its scan header: a
// decoder that accepts the size runs out of data at the first row it reads.
inline std::string ClaimingSize(const std::string& jpeg, int width, int height) {
  std::string out = jpeg;
  size_t sof = out.find("\xFF\xC0");
  if (sof == std::string::npos) sof = out.find("\xFF\xC2");
  out[sof + 5] = static_cast<char>(height >> 8);
  out[sof + 6] = static_cast<char>(height & 0xFF);
  out[sof + 7] = static_cast<char>(width >> 8);
  out[sof + 8] = static_cast<char>(width & 0xFF);
  const size_t sos = out.find("\xFF\xDA");
  const size_t length = (static_cast<unsigned char>(out[sos + 2]) << 8) | static_cast<unsigned char>(out[sos + 3]);
  return out.substr(0, sos + 2 + length);
}

// The start-of-scan markers in the file.
inline size_t CountScans(const std::string& jpeg) {
  size_t n = 0;
  for (size_t at = jpeg.find("\xFF\xDA"); at != std::string::npos; at = jpeg.find("\xFF\xDA", at + 2)) ++n;
  return n;
}

// The picture with its last scan repeated until it has `scans` scans, as a crafted file does:
// libjpeg only warns of such a progression.
inline std::string WithScans(const std::string& jpeg, size_t scans) {
  const size_t last = jpeg.rfind("\xFF\xDA");
  const size_t end = jpeg.rfind("\xFF\xD9");
  const std::string scan = jpeg.substr(last, end - last);
  std::string out = jpeg.substr(0, end);
  for (size_t n = CountScans(jpeg); n < scans; ++n) out += scan;
  return out + "\xFF\xD9";
}

}  // namespace jpegpictures
