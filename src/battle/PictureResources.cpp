/*
 * Chooses between a stock file and the player's replacement for it, and builds pictures from the
 * program's own JPEG resources. The replacement is found by bare file name, so the folder part of
 * the path plays no part in the match.
 */
#include "battle/PictureResources.h"

#include "platform/Files.h"
#include "platform/Jpeg.h"
#include "platform/Resources.h"

std::string GetCustomFileName(const std::string& Path) {
  const std::string name = ExtractFileName(Path);
  if (!IsPlainFileName(name)) return Path;
  const std::string custom = ProgramFolder + "Custom Files/" + name;
  return FileExists(custom) ? custom : Path;
}

std::unique_ptr<TJPEGImage> LoadJPEGResource(const std::string& Name) {
  const TResource* resource = FindResource("JPEG", Name);
  if (resource == nullptr) return nullptr;
  auto picture = std::make_unique<TJPEGImage>();
  picture->LoadFromBytes(resource->Data);
  return picture;
}

bool IsPlainFileName(const std::string& Name) {
  if (Name.empty() || Name == "." || Name == "..") return false;
  // Both separators are refused whatever the platform, so "a/b.jpg" and "a\b.jpg" both fail.
  return Name.find('/') == std::string::npos && Name.find('\\') == std::string::npos;
}
