// Load, save, load the saved file, save again: the second save must give the bytes of the first.
// The map is not painted here (the load target paints it), so that many more files are tried.
#include <QLineEdit>

#include "DesignerWindow.h"
#include "platform/qt/QtText.h"

namespace {

// Whether the design file reader hands the text back as written: it drops blanks (and other
// characters up to 32) around a value and one pair of enclosing quotes, while the writer writes
// texts as they stand. Such a text changes at its first reload; that limit of the format is
// known, so it is not what this target looks for.
bool ReadsBack(const std::string& text) {
  if (text.empty()) return true;
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  if (blank(text.front()) || blank(text.back())) return false;
  return !(text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front());
}

bool EveryTextReadsBack(const TfrmDesignMain& window) {
  for (const QLineEdit* edit : {window.edEnemyClass, window.edMisClass, window.edPicName})
    if (!ReadsBack(FromQString(edit->text()))) return false;
  for (const auto& turret : window.Design->Turrets)
    if (!ReadsBack(std::string(1, turret->Pos))) return false;
  for (const auto& mount : window.Design->TorpedoMounts)
    if (!ReadsBack(std::string(1, mount->Pos))) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::DesignerWindow();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TfrmDesignMain& window = fuzz::DesignerWindow();
  fuzz::LoadIntoWindow(data, size, false);
  if (!EveryTextReadsBack(window)) return 0;
  // The class name is the file's name, the same at every step.
  const std::string saved = fuzz::ProgramCopy() + "Custom Files/Fuzz.sdf";
  bool written = false;
  fuzz::Reported([&] { written = window.SaveDesign(saved); });
  // A design the save refuses (a text the file cannot hold) has nothing to compare.
  if (!written) return 0;
  const std::string first = ReadFileBytes(saved);
  fuzz::Reported([&] { window.LoadDesign(saved); });
  fuzz::Reported([&] { written = window.SaveDesign(saved); });
  if (!written) fuzz::Fail("the design saved first is refused the second time");
  if (ReadFileBytes(saved) != first) fuzz::Fail("the second save differs from the first");
  return 0;
}
