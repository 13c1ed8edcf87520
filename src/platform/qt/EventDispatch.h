#pragma once
// Every event handler runs through RunHandler: a failure that leaves the handler is shown in the
// application's error box and never crosses into Qt.
#include <exception>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/Messages.h"

template <class F>
void RunHandler(F&& handler) noexcept {
  try {
    std::forward<F>(handler)();
  } catch (const Exception& e) {
    ShowErrorBox(e.Message);
  } catch (const std::exception& e) {
    ShowErrorBox(e.what());
  } catch (...) {
    ShowErrorBox("Unknown failure");
  }
}
