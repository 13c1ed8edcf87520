// The class-name check, member by member: each reserved device name, each refused character,
// each control character, and the names next to them that the check lets through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/DesignFileName.h"

namespace {

std::vector<std::string> ReservedDevices() {
  std::vector<std::string> names = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  // COM and LPT with a digit, or with the superscripts one, two and three (Windows-1252).
  for (const char* port : {"COM", "LPT"}) {
    for (char digit = '0'; digit <= '9'; ++digit) names.push_back(std::string(port) + digit);
    for (const char* superscript : {"\xB9", "\xB2", "\xB3"}) names.push_back(std::string(port) + superscript);
  }
  return names;
}

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

TEST(ReservedNames, EveryDeviceNameIsRefusedInEveryForm) {
  for (const std::string& device : ReservedDevices()) {
    // The device is the part before the first dot, trailing blanks ignored, in any case.
    for (const std::string& name : {device, Lower(device), device + ".sdf", device + " ", device + "  .old.x",
                                    Lower(device) + ".txt"}) {
      EXPECT_NE(ClassFileNameProblem(name), "") << name;
    }
  }
}

TEST(ReservedNames, NamesNextToTheDevicesAreAccepted) {
  for (const char* name : {"CO", "CONS", "CONSOLE", "XCON", " CON", "PR", "PRNT", "AUXILIARY", "NULL",
                                  "CONIN", "CONOUT", "CONIN$1", "COM", "LPT", "COM10", "LPT10", "COMA", "LPTX",
                                  "COM\xBC", "LPT\xBD", "COM-1", "LPT 1", "CON_", "A.CON"}) {
    EXPECT_EQ(ClassFileNameProblem(name), "") << name;
  }
}

TEST(ReservedNames, EveryRefusedCharacterIsRefusedAnywhereInTheName) {
  std::vector<char> refused = {'\\', '/', ':', '*', '?', '"', '<', '>', '|', '\x7f'};
  for (int c = 1; c < 32; ++c) refused.push_back(static_cast<char>(c));
  for (char c : refused) {
    for (const std::string& name : {std::string(1, c) + "Iron Duke", "Iron" + std::string(1, c) + "Duke",
                                    "Iron Duke" + std::string(1, c)}) {
      EXPECT_NE(ClassFileNameProblem(name), "") << static_cast<int>(static_cast<unsigned char>(c));
    }
  }
  // A trailing dot, however many.
  for (const char* name : {"Dot.", "Dots..", ".", ".."}) EXPECT_NE(ClassFileNameProblem(name), "") << name;
  // The printable characters next to them, and letters of the code page's upper half.
  for (const char* name : {"a;b", "a'b", "a,b", "a.b", ".a", "a b", "a~b", "a!b", "a#b", "a$b", "a%b", "a&b",
                           "a(b)", "a[b]", "a{b}", "a=b", "a+b", "a@b", "a^b", "a`b", "\xC4gir", "Ni\xF1" "a"}) {
    EXPECT_EQ(ClassFileNameProblem(name), "") << name;
  }
}

}  // namespace
