#pragma once
// Shared by the fuzz targets: a program folder of the shipped files in a temporary folder, the
// message recorder that answers every box, and the rule that only the program's own reported
// failures may leave a reader.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Messages.h"

// The system's font configuration library keeps a cache it never frees; it is none of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace fuzz {

// A copy of the shipped program folder (SD_DATA_DIR) made once per run, below TMPDIR, else in
// memory-backed storage where there is one; removed when the run ends. Its path ends with "/".
inline const std::string& ProgramCopy() {
  static const std::string folder = [] {
    const char* tmpdir = getenv("TMPDIR");
    std::filesystem::path base = std::filesystem::temp_directory_path();
    if ((!tmpdir || !*tmpdir) && access("/dev/shm", W_OK) == 0) base = "/dev/shm";
    std::string tmpl = (base / "sdfuzz.XXXXXX").string();
    if (!mkdtemp(tmpl.data())) abort();
    std::filesystem::copy(SD_DATA_DIR, tmpl, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(tmpl + "/Custom Files");
    static const std::string removeAtExit = tmpl;
    atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(removeAtExit, ec);
    });
    return tmpl + "/";
  }();
  return folder;
}

// Starts the Qt application (App: QGuiApplication or QApplication) on the offscreen platform, once
// per run.
template <class App>
void StartQt() {
  static App* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    return new App(argc, argv);
  }();
  (void)app;
}

// Replaces a file of the program copy (a path below it) by the input.
inline std::string WriteProgramFile(const std::string& relative, const uint8_t* data, size_t size) {
  const std::string path = ProgramCopy() + relative;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) abort();
  return path;
}

// Every box is recorded and answered OK, so no target waits for a person; the log is emptied per
// input so that it does not grow over a run.
inline TMessageRecorder& Messages() {
  static TMessageRecorder* recorder = [] {
    auto* r = new TMessageRecorder;
    SetMessageService(r);
    return r;
  }();
  return *recorder;
}

// Runs one reader call: a failure the program reports (its own exception family) is an
// expected outcome; anything else leaves the target and counts as a crash.
template <class F>
void Reported(F&& call) {
  try {
    call();
  } catch (const Exception&) {
  }
}

// Stops the run with the reason: the fuzzer reports it as a crash and keeps the input.
[[noreturn]] inline void Fail(const char* reason) {
  fprintf(stderr, "fuzz check failed: %s\n", reason);
  abort();
}

inline std::string_view Bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
