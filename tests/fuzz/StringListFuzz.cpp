// The string list: text split into lines the same way from memory and from a file, and a saved
// list that loads back to the same lines.
#include "FuzzSupport.h"
#include "platform/StringList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TStringList fromText;
  fromText.SetText(fuzz::Bytes(data, size));
  for (const std::string& line : fromText.Lines())
    if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) fuzz::Fail("a line holds a break");

  const std::string path = fuzz::WriteProgramFile("Custom Files/Fuzz.txt", data, size);
  TStringList fromFile;
  fromFile.LoadFromFile(path);
  if (fromFile.Lines() != fromText.Lines()) fuzz::Fail("file and text give different lines");

  fromText.SaveToFile(path);
  TStringList saved;
  saved.LoadFromFile(path);
  if (saved.Lines() != fromText.Lines()) fuzz::Fail("a saved list loads back different");
  if (ReadFileBytes(path) != fromText.Text()) fuzz::Fail("the file differs from the list's text");
  return 0;
}
