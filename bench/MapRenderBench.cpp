// One full paint of the designer's map control at its real size (217 x 529 pixels), offscreen:
// the empty globe at the start view, and Iron Duke from the stock designs with a funnel placed
// and a superstructure outline being drawn, whose rubber band makes the map repaint at every
// mouse move. Reported in microseconds per paint.
#include <QImage>
#include <benchmark/benchmark.h>

#include <memory>

#include "designer/DesignMain.h"
#include "globe/MapControl.h"
#include "globe/pictures/MapScenes.h"
#include "globe/qt/GlobeWidget.h"
#include "QtBenchmarkMain.h"
#include "platform/Messages.h"

namespace {
void RenderDesignerMap(benchmark::State& state, bool withShip) {
  ScopedMessageRecorder messages;
  TfrmDesignMain window(SD_PROGRAM_DIR);
  window.show();
  if (withShip) map_scenes::IronDukeMidEdit(window, SD_PROGRAM_DIR);
  if (window.Globe41->size() != QSize(217, 529)) state.SkipWithError("the map is not at its real size");
  if (withShip && !window.ShipGraphic) state.SkipWithError("Iron Duke was not drawn");
  for (auto _ : state) {
    QImage picture = window.Globe41->RenderImage();
    benchmark::DoNotOptimize(picture.constBits());
  }
  if (!messages.Log.empty()) state.SkipWithError(("the map raised a message: " + messages.Log[0].text).c_str());
  MapControl = nullptr;
}

void BM_EmptyGlobeAtTheStartView(benchmark::State& state) { RenderDesignerMap(state, false); }
void BM_IronDukeWithRubberBand(benchmark::State& state) { RenderDesignerMap(state, true); }
BENCHMARK(BM_EmptyGlobeAtTheStartView)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IronDukeWithRubberBand)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
