/*
 * Reads a picture file whole, picks the decoder by the file's extension and returns the pixels as
 * a QImage. JPEG bytes go through DecodeJPEG and BitmapToImage, bitmap bytes through Qt's own BMP
 * reader.
 */
#include "status/PictureFiles.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/JpegDecoder.h"

namespace {

// Only the file name is searched, so a dot in a folder name does not count; "a.b.jpg" gives
// ".jpg", and a name without a dot gives an empty string.
std::string Extension(const std::string& path) {
  const std::string name = ExtractFileName(path);
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

QImage LoadBitmap(const std::string& bytes) {
  // fromRawData shares the bytes without copying them, so the string must outlive the reader.
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "BMP");
  // The header's size is checked before any pixel memory is taken.
  const QSize size = reader.size();
  if (!size.isValid() || size.width() > MaxJPEGSide || size.height() > MaxJPEGSide ||
      static_cast<int64_t>(size.width()) * size.height() > MaxJPEGPixels)
    throw Exception("Bitmap image is not valid");
  QImage image = reader.read();
  if (image.isNull()) throw Exception("Bitmap image is not valid");
  return image;
}

}  // namespace

QImage BitmapToImage(const TBitmap& bitmap) {
  if (bitmap.Empty()) return QImage();
  QImage image(bitmap.Width, bitmap.Height, QImage::Format_RGB888);
  const size_t rowBytes = static_cast<size_t>(bitmap.Width) * 3;
  // Rows are copied singly because QImage pads each to a multiple of 4 bytes: at width 5 the
  // source row has 15 bytes, the image row 16.
  for (int y = 0; y < bitmap.Height; ++y)
    std::copy_n(bitmap.Pixels.data() + static_cast<size_t>(y) * rowBytes, rowBytes, image.scanLine(y));
  return image;
}

QImage LoadPictureFile(const std::string& path) {
  const std::string ext = Extension(path);
  if (SameText(ext, ".jpg") || SameText(ext, ".jpeg"))
    return BitmapToImage(DecodeJPEG(ReadFileBytes(path, MaxPictureFileBytes)));
  if (SameText(ext, ".bmp")) return LoadBitmap(ReadFileBytes(path, MaxPictureFileBytes));
  throw Exception("Unknown picture file extension (" + ext + ")");
}
