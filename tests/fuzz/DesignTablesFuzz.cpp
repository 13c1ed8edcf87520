// One of the two design tables (SD_FUZZ_FILE, below Data), the other as shipped, followed by the
// weight calculation of designs that reach every cell of both tables.
#include "FuzzSupport.h"
#include "model/Ship.h"
#include "model/Tables.h"

namespace {

void CalculateDesigns() {
  THullplan design;
  design.ClearSpecials();
  // Turrets of every gun count, casemate to quadruple, and two torpedo mounts.
  for (int guns = 0; guns <= 4; ++guns) {
    auto turret = std::make_unique<TTurret>();
    turret->Guns = guns;
    turret->Pos = "ABXYQ"[guns];
    design.Turrets.push_back(std::move(turret));
  }
  for (const char pos : {'F', 'P'}) {
    auto mount = std::make_unique<TTorpedomount>();
    mount->Tubes = 2;
    mount->Pos = pos;
    design.TorpedoMounts.push_back(std::move(mount));
  }
  design.SetArmor(9, 2, 4, 1, 10, 5, 9, 3);
  design.SetDesignOptions(0, 1, 0, 0, false);
  design.SetFireControl(2);
  design.SetTPS(1);
  design.TorpedoCalibre = 21;  // inches
  // Every horsepower row (1000 t steps to 52000 t, in tons) at every speed (knots).
  for (int32_t tons = 1500; tons <= 52000; tons += 1000)
    for (int32_t knots = 16; knots <= 35; ++knots) {
      design.SetDisplacementAndSpeed(tons, knots);
      fuzz::Reported([&] { design.CalcHorsepower(); });
    }
  // Every calibre, in inches, in every battery, with each secondary mount kind.
  design.SetDisplacementAndSpeed(20000, 21);
  for (int32_t inches = 0; inches <= 35; ++inches) {
    design.Calibre = {0, inches, inches, inches};
    design.SetSecondaryArmament(8, 6, inches % 5, 0);
    fuzz::Reported([&] { design.Calculate(); });
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Messages().Clear();
  ResetDesignTables();
  const std::string folder = fuzz::ProgramCopy() + "Data/";
  fuzz::WriteProgramFile("Data/" SD_FUZZ_FILE, data, size);
  fuzz::Reported([&] { LoadSpeedHPTable(folder); });
  fuzz::Reported([&] { LoadOrdnanceTable(folder); });
  CalculateDesigns();
  return 0;
}
