#pragma once
// Files that the player keeps in "Custom Files" in place of stock files, and the ship
// photographs carried inside the program.
#include <memory>
#include <string>

class TJPEGImage;

// The file of the same name in the program folder's "Custom Files" when one exists there (a
// regular file; names without regard to case), else Path unchanged.
std::string GetCustomFileName(const std::string& Path);

// A new picture holding the stored photograph of that name (without regard to case), or nullptr.
// The caller owns it; it is decoded only when drawn.
std::unique_ptr<TJPEGImage> LoadJPEGResource(const std::string& Name);

// Whether a picture or flag name from a data or design file names a file in its own folder:
// not empty, no path separator, not "." or "..". Any other name counts as a missing file, so a
// shared design cannot make the program open files elsewhere.
bool IsPlainFileName(const std::string& Name);
