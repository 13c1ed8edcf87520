#include "platform/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <new>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>
#include <jerror.h>

namespace {

// libjpeg's default error exit ends the process; ours jumps back to the decoder instead.
struct TErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  int code;
};

[[noreturn]] void ErrorExit(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<TErrorManager*>(cinfo->err);
  err->code = err->pub.msg_code;
  std::longjmp(err->jump, 1);
}

void EmitMessage(j_common_ptr cinfo, int level) {
  auto* err = reinterpret_cast<TErrorManager*>(cinfo->err);
  // A file that ends early would be shown half grey: treat it as damaged.
  if (level < 0 && err->pub.msg_code == JWRN_JPEG_EOF) ErrorExit(cinfo);
  if (level < 0) ++err->pub.num_warnings;
}

void OutputMessage(j_common_ptr) {}  // nothing goes to stderr

// Called while the scans are read: more scans than a real picture has, or more work than the
// largest real picture needs, is a damaged progression.
void CountScans(j_common_ptr common) {
  auto* cinfo = reinterpret_cast<j_decompress_ptr>(common);
  const int64_t pixels = static_cast<int64_t>(cinfo->image_width) * cinfo->image_height;
  if (cinfo->input_scan_number > MaxJPEGScans || cinfo->input_scan_number * pixels > MaxJPEGScanPixels) {
    common->err->msg_code = JERR_BAD_PROGRESSION;
    ErrorExit(common);
  }
}

enum class TResult { Ok, Failed, TooLarge, NoMemory };

// Only plain data lives in this frame, so the jump skips no destructor. `out` belongs to the
// caller and is resized before any row is read.
TResult DecodeInto(const unsigned char* data, unsigned long size, TBitmap& out, int& code) {
  jpeg_decompress_struct cinfo;
  TErrorManager err;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = CountScans;
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = ErrorExit;
  err.pub.emit_message = EmitMessage;
  err.pub.output_message = OutputMessage;
  err.code = 0;
  if (setjmp(err.jump)) {
    code = err.code;
    jpeg_destroy_decompress(&cinfo);
    return TResult::Failed;
  }
  jpeg_create_decompress(&cinfo);
  cinfo.progress = &progress;
  jpeg_mem_src(&cinfo, data, size);
  jpeg_read_header(&cinfo, TRUE);
  if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > MaxJPEGSide ||
      cinfo.image_height > MaxJPEGSide ||
      static_cast<int64_t>(cinfo.image_width) * cinfo.image_height > MaxJPEGPixels) {
    jpeg_destroy_decompress(&cinfo);
    return TResult::TooLarge;
  }
  const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
  cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_start_decompress(&cinfo);
  const int components = cinfo.output_components;
  if ((cmyk && components != 4) || (!cmyk && components != 3)) {
    jpeg_destroy_decompress(&cinfo);
    code = 0;
    return TResult::Failed;
  }
  const size_t width = cinfo.output_width;
  const size_t height = cinfo.output_height;
  // Adobe's CMYK files store the inks inverted.
  const bool inverted = cmyk && cinfo.saw_Adobe_marker;
  JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                               static_cast<JDIMENSION>(width * static_cast<size_t>(components)), 1);
  try {
    out.Pixels.assign(width * height * 3, 0);
  } catch (const std::bad_alloc&) {
    jpeg_destroy_decompress(&cinfo);
    return TResult::NoMemory;
  }
  out.Width = static_cast<int32_t>(width);
  out.Height = static_cast<int32_t>(height);
  while (cinfo.output_scanline < cinfo.output_height) {
    const size_t y = cinfo.output_scanline;
    if (jpeg_read_scanlines(&cinfo, row, 1) != 1) continue;
    uint8_t* dst = out.Pixels.data() + y * width * 3;
    const JSAMPLE* src = row[0];
    if (!cmyk) {
      for (size_t i = 0; i < width * 3; ++i) dst[i] = src[i];
      continue;
    }
    for (size_t x = 0; x < width; ++x) {
      unsigned c = src[4 * x], m = src[4 * x + 1], ye = src[4 * x + 2], k = src[4 * x + 3];
      if (!inverted) {
        c = 255 - c;
        m = 255 - m;
        ye = 255 - ye;
        k = 255 - k;
      }
      dst[3 * x] = static_cast<uint8_t>(c * k / 255);
      dst[3 * x + 1] = static_cast<uint8_t>(m * k / 255);
      dst[3 * x + 2] = static_cast<uint8_t>(ye * k / 255);
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return TResult::Ok;
}

}  // namespace

TBitmap DecodeJPEG(std::string_view bytes) {
  TBitmap bitmap;
  int code = 0;
  // An empty source is refused by libjpeg's memory source; a missing start marker says the same.
  if (bytes.empty()) throw EJPEGError("JPEG error #" + std::to_string(JERR_NO_SOI));
  const TResult result = DecodeInto(reinterpret_cast<const unsigned char*>(bytes.data()),
                                    static_cast<unsigned long>(bytes.size()), bitmap, code);
  switch (result) {
    case TResult::Ok:
      return bitmap;
    case TResult::TooLarge:
      throw EJPEGError("JPEG error #" + std::to_string(JERR_IMAGE_TOO_BIG));
    case TResult::NoMemory:
      throw EJPEGError("JPEG error #" + std::to_string(JERR_OUT_OF_MEMORY));
    case TResult::Failed:
      break;
  }
  throw EJPEGError("JPEG error #" + std::to_string(code));
}
