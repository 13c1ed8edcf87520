// One full recalculation as the designer window runs it at every keystroke: the calculation, both
// mount lists refilled and every weight text rewritten, on a design with every turret and
// torpedo position taken. Offscreen; the goal is well under one frame (16 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "designer/AddTurret.h"
#include "designer/DesignMain.h"
#include "globe/MapControl.h"
#include "QtBenchmarkMain.h"
#include "platform/Messages.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/SpinEdit.h"

namespace {
// Stands the design up once, outside the timed loop, so the loop measures the recalculation alone.
void BM_UpdateWeights(benchmark::State& state) {
  ScopedMessageRecorder messages;
  TfrmDesignMain window(SD_PROGRAM_DIR);
  window.show();
  const struct {
    TSpinEdit* edit;
    int value;
  } values[] = {{window.seDisplacement, 27500}, {window.seSpeed, 23},      {window.seMainCal, 13},
                {window.seSecCal, 6},           {window.seTerCal, 3},      {window.seSecondaries, 16},
                {window.seTertiaries, 12},      {window.seTorpCal, 21}};
  for (const auto& v : values) {
    // With its signals blocked an edit emits nothing when its value changes, so the window's
    // handlers do not run at each of these steps on a design that is only partly set.
    v.edit->blockSignals(true);
    v.edit->SetValue(v.value);
    v.edit->blockSignals(false);
  }
  const std::pair<TComboBox*, int> lists[] = {{window.cbB, 24},       {window.cbBE, 8},    {window.cbD, 5},
                                              {window.cbDE, 3},       {window.cbCT, 22},   {window.cbT, 22},
                                              {window.cbTT, 8},       {window.cbSEC, 12},  {window.cbFireControl, 3},
                                              {window.cbTPS, 2},      {window.cbSecTF, 2}, {window.cbRange, 2}};
  for (auto [list, index] : lists) list->SetItemIndex(index);
  // The edits were changed silently, so the calibres are handed over by this explicit call.
  window.StoreCalibres();
  const char positions[] = "A12BCDEFGHIJKLQRSTVWX34Y";
  // The array also holds a terminating zero, so the count stops at the 24 letters and digits.
  for (int i = 0; i < 24; ++i) {
    auto t = std::make_unique<TTurret>();
    // Guns run 1, 2, 3, 4 and start again, so each count occurs six times.
    t->Guns = 1 + i % 4;
    t->Pos = positions[i];
    window.Design->AddTurret(std::move(t));
  }
  for (char pos : std::string("ABFGHIJKLMPQRUVY")) {
    auto m = std::make_unique<TTorpedomount>();
    // The character code picks 1 to 4 tubes: A is 65 and gives 2, H is 72 and gives 1.
    m->Tubes = 1 + pos % 4;
    m->Pos = pos;
    window.Design->AddTorpedomount(std::move(m));
  }
  // Messages from the set-up are dropped, so the check after the loop sees those of the
  // recalculation only.
  messages.Clear();
  for (auto _ : state) {
    window.UpdateWeights();
    benchmark::DoNotOptimize(window.Design->Weights.TotalWeight);
  }
  if (!messages.Log.empty()) state.SkipWithError(("the design raised a message: " + messages.Log[0].text).c_str());
  // The window ends with this function, which the library may call again, so the global pointer is
  // cleared first.
  MapControl = nullptr;
}
BENCHMARK(BM_UpdateWeights)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
