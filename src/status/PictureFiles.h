#pragma once
// Picture files as the status card loads them: the format follows the file's extension, JPEG
// (over libjpeg) or Windows bitmap.
#include <QImage>
#include <string>

struct TBitmap;

// The picture in the file (a program path, names without regard to case). Throws Exception with
// the platform's text for an extension it does not know, a damaged bitmap or JPEG, or a file that
// cannot be read.
QImage LoadPictureFile(const std::string& path);

// A decoded JPEG as an image.
QImage BitmapToImage(const TBitmap& bitmap);
