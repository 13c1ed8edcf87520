#include "designer/DesignFileName.h"

#include <string_view>

#include "platform/CodePage.h"
#include "platform/Conversions.h"

namespace {
bool IsReservedDeviceName(std::string name) {
  // Windows takes the part before the first dot, trailing blanks ignored, as the device.
  name = name.substr(0, name.find('.'));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  name = UpperCase(name);
  for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"})
    if (name == device) return true;
  if (name.size() == 4 && (name.compare(0, 3, "COM") == 0 || name.compare(0, 3, "LPT") == 0)) {
    const unsigned char n = static_cast<unsigned char>(name[3]);
    // Digits, and the superscripts one, two and three of Windows-1252.
    if ((n >= '0' && n <= '9') || n == 0xB9 || n == 0xB2 || n == 0xB3) return true;
  }
  return false;
}
}  // namespace

std::string ClassFileNameProblem(const std::string& className) {
  constexpr std::string_view refused = "\\/:*?\"<>|";
  bool bad = false;
  for (const unsigned char c : className)
    if (c < 32 || c == 127 || refused.find(static_cast<char>(c)) != std::string_view::npos) bad = true;
  if (!className.empty() && className.back() == '.') bad = true;
  if (IsReservedDeviceName(className)) bad = true;
  // The file name is "<class name>.sdf" in UTF-8, within the 255 bytes of a name.
  if (TextToFileName(className).size() + 4 > 255) bad = true;
  if (!bad) return {};
  return "Class name cannot be used as a file name: it must not contain \\ / : * ? \" < > | or control characters, "
         "end in a dot, be a reserved device name such as CON, NUL or COM1, or be too long for a file name; "
         "the design was not saved";
}
