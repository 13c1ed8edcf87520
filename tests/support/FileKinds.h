#pragma once
// What a name can lead to besides a file or a folder of its own: a pipe, a link to a device, a
// link to a folder and a link that leads nowhere. The program reads regular files only, so none
// of these may pass for a design, a table or a picture.
#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>
#include <string>

enum class TOtherKind { Fifo, LinkToDevice, LinkToFolder, DanglingLink };

struct TOtherKindCase {
  TOtherKind kind;
  const char* what;
};
inline constexpr TOtherKindCase kOtherKinds[] = {{TOtherKind::Fifo, "a FIFO"},
                                                 {TOtherKind::LinkToDevice, "a link to /dev/null"},
                                                 {TOtherKind::LinkToFolder, "a link to a folder"},
                                                 {TOtherKind::DanglingLink, "a link that leads nowhere"}};

// Makes one at `path`, in a folder that exists. A link to a folder leads to a folder made beside
// it; a dangling link to a name beside it that is not there.
inline void MakeOtherKind(TOtherKind kind, const std::string& path) {
  namespace fs = std::filesystem;
  switch (kind) {
    case TOtherKind::Fifo:
      if (::mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("mkfifo " + path);
      return;
    case TOtherKind::LinkToDevice:
      fs::create_symlink("/dev/null", path);
      return;
    case TOtherKind::LinkToFolder:
      fs::create_directory(path + ".folder");
      fs::create_symlink(path + ".folder", path);
      return;
    case TOtherKind::DanglingLink:
      fs::create_symlink(path + ".missing", path);
      return;
  }
}
