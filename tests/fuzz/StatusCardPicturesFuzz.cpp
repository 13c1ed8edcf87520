// The status card's flag and photograph, looked up by the names a design and the nations file
// give and read through the picture loader. The input is the picture's name, a line break, the
// flag's name, a line break and the bytes of a picture file. The bytes are put in the program
// folder under each name that is a plain file name (its letters in lower case, so the lookup must
// match without regard to case) before the card loads its pictures.
#include <QApplication>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "battle/FightShip.h"
#include "battle/Nations.h"
#include "battle/PictureResources.h"
#include "globe/Globe.h"
#include "platform/CodePage.h"
#include "status/ShipStatus.h"

namespace {
TdlgShipStatus* dialog = nullptr;
TGlobe4* globe = nullptr;

std::string Lowered(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::StartQt<QApplication>();
  ProgramFolder = fuzz::ProgramCopy();
  fuzz::Messages();
  dialog = new TdlgShipStatus;
  globe = new TGlobe4;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = fuzz::Bytes(data, size);
  const size_t first = input.find('\n');
  if (first == std::string_view::npos) return 0;
  const size_t second = input.find('\n', first + 1);
  if (second == std::string_view::npos) return 0;
  const std::string picture(input.substr(0, first)), flag(input.substr(first + 1, second - first - 1));
  const std::string_view bytes = input.substr(second + 1);
  std::vector<std::string> written;
  for (const auto& [folder, name] : {std::pair{"Custom Files/", picture}, std::pair{"Flags/", flag}}) {
    if (!IsPlainFileName(name) || name.find('\0') != std::string::npos) continue;
    // A name the file system refuses (too long, say) is a missing file to the card.
    const std::string path = fuzz::ProgramCopy() + folder + Lowered(TextToFileName(name));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (out) written.push_back(path);
  }
  TFightingShip ship(GetLayer("ShipLayer", *globe).Objects());
  ship.PictureName = picture;
  ship.Nation = 0;
  Nations[0].FlagFileName = flag;
  dialog->Ship = &ship;
  dialog->LoadFlag();
  fuzz::Reported([] { dialog->ShowPicture(); });
  dialog->Ship = nullptr;
  fuzz::Messages().Clear();
  for (const std::string& path : written) std::filesystem::remove(path);
  return 0;
}
