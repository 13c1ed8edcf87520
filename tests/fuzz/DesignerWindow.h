#pragma once
// The designer window over the program copy, made once per run (offscreen), for the targets that
// load design files into it.
#include <QApplication>

#include "FuzzSupport.h"
#include "designer/DesignMain.h"
#include "globe/qt/GlobeWidget.h"

namespace fuzz {

inline TfrmDesignMain& DesignerWindow() {
  static TfrmDesignMain* window = [] {
    StartQt<QApplication>();
    Messages();
    auto* w = new TfrmDesignMain(ProgramCopy());
    w->show();
    // Fonts and other one-time state are set up by a first load and paint, not by the first input.
    w->LoadDesign(ProgramCopy() + "Designs/Iron Duke.sdf");
    w->Globe41->RenderImage();
    return w;
  }();
  return *window;
}

// The input as a design file in the program's Designs folder, loaded the way the Load button
// loads it; with `paint`, the map is then painted as the window shows it, and the warnings the
// paint queued are shown (to the recorder).
inline void LoadIntoWindow(const uint8_t* data, size_t size, bool paint) {
  TfrmDesignMain& window = DesignerWindow();
  Messages().Clear();
  const std::string path = WriteProgramFile("Designs/Fuzz.sdf", data, size);
  Reported([&] { window.LoadDesign(path); });
  if (!paint) return;
  window.Globe41->RenderImage();
  // Only the queued calls (the warnings), not a second paint of the window.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

}  // namespace fuzz
