#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Exceptions.h"

std::string ProgramFolder;

std::string ExecutableFolder() {
  std::vector<char> buf(4096);
  const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return "./";
  // Kept in the file system's bytes: a folder named in any script must still be found.
  return ExtractFilePath(std::string_view(buf.data(), static_cast<size_t>(n)));
}

namespace {
std::vector<std::string> Components(std::string_view path) {
  std::vector<std::string> parts;
  size_t i = 0;
  while (i <= path.size()) {
    size_t j = path.find('/', i);
    if (j == std::string_view::npos) j = path.size();
    // Leading, doubled and trailing slashes produce empty pieces, which are dropped: "/a//b/"
    // gives "a" and "b". The caller must therefore check for a leading slash itself.
    if (j > i) parts.emplace_back(path.substr(i, j - i));
    i = j + 1;
  }
  return parts;
}

bool Exists(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0;
}

// Finds `name` inside the disk folder `dir`: the entry of that very name, else the first in byte
// order that matches without regard to case. Every entry counts, whatever bytes name it.
std::optional<std::string> MatchInFolder(const std::string& dir, const std::string& name) {
  if (Exists(dir + name)) return name;
  if (name == "." || name == "..") return std::nullopt;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* e = ::readdir(d)) {
    const std::string_view entry = e->d_name;
    if (entry == "." || entry == "..") continue;
    if (SameFileName(entry, name) && (!found || entry < *found)) found = std::string(entry);
  }
  ::closedir(d);
  return found;
}

std::optional<std::string> ResolveComponents(std::string_view path, size_t count) {
  const auto parts = Components(path);
  // For a relative path this stays empty, which stands for the working folder.
  std::string current = (!path.empty() && path[0] == '/') ? "/" : "";
  for (size_t k = 0; k < std::min(count, parts.size()); ++k) {
    auto found = MatchInFolder(current, parts[k]);
    if (!found) return std::nullopt;
    current += *found;
    // The slash depends on the whole path, not on count. Resolving one component of "docs/new.txt"
    // thus gives "docs/", to which ResolvePathForWrite can append the file name directly.
    if (k + 1 < parts.size()) current += '/';
  }
  return current;
}
}  // namespace

std::optional<std::string> ResolvePath(std::string_view path) {
  if (path.empty()) return std::nullopt;
  // The largest size_t is cut down to the number of components, so it means all of them.
  return ResolveComponents(path, static_cast<size_t>(-1));
}

std::optional<std::string> ResolvePathForWrite(std::string_view path) {
  if (auto existing = ResolvePath(path)) return existing;
  const auto parts = Components(path);
  if (parts.empty()) return std::nullopt;
  std::string folder;
  if (parts.size() == 1) {
    folder = (!path.empty() && path[0] == '/') ? "/" : "";
  } else {
    auto resolved = ResolveComponents(path, parts.size() - 1);
    if (!resolved) return std::nullopt;
    folder = *resolved;
  }
  struct stat st;
  if (!folder.empty() && (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))) return std::nullopt;
  return folder + parts.back();
}

namespace {
// The kind and mode of what the path leads to; nothing for a missing path or a dangling link.
std::optional<mode_t> ModeAt(std::string_view path) {
  auto p = ResolvePath(path);
  struct stat st;
  if (!p || ::stat(p->c_str(), &st) != 0) return std::nullopt;
  return st.st_mode;
}
}  // namespace

bool FileExists(std::string_view path) {
  const auto mode = ModeAt(path);
  return mode && S_ISREG(*mode);
}

bool PathExists(std::string_view path) { return ModeAt(path).has_value(); }

bool DirectoryExists(std::string_view path) {
  const auto mode = ModeAt(path);
  return mode && S_ISDIR(*mode);
}

std::string ExtractFileName(std::string_view path) {
  const size_t i = path.rfind('/');
  return std::string(i == std::string_view::npos ? path : path.substr(i + 1));
}

std::string ExtractFilePath(std::string_view path) {
  const size_t i = path.rfind('/');
  return i == std::string_view::npos ? std::string() : std::string(path.substr(0, i + 1));
}

std::string ReadFileBytes(std::string_view path, size_t maxBytes) {
  auto disk = ResolvePath(path);
  if (!disk) throw EFOpenError(std::string(path));
  // Not blocking: a FIFO would wait for a writer. What was opened is checked, not the name.
  const int fd = ::open(disk->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) throw EFOpenError(std::string(path));
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw EFOpenError(std::string(path));
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    ::close(fd);
    throw EFileTooLarge(std::string(path));
  }
  // The size may grow while reading: no more than maxBytes is ever taken.
  std::string data;
  data.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      throw EFOpenError(std::string(path));
    }
    if (n == 0) break;
    if (data.size() + static_cast<size_t>(n) > maxBytes) {
      ::close(fd);
      throw EFileTooLarge(std::string(path));
    }
    data.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return data;
}

namespace {
// The mode a new file gets: everyone may read and write it, less what the umask takes away.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Makes the folder's new entry last through a power cut, as fsync does for the data. Only a
// failing sync fails the save: a folder that cannot be opened for it (no read permission), or a
// file system that cannot sync folders (EINVAL), leaves the entry as the rename made it.
bool SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return ok;
}
}  // namespace

void WriteFileBytesSafely(std::string_view path, std::string_view bytes) {
  auto target = ResolvePathForWrite(path);
  if (!target) throw EFCreateError(std::string(path));
  struct stat st;
  const bool replacing = ::stat(target->c_str(), &st) == 0;
  if (replacing && !S_ISREG(st.st_mode)) throw EFCreateError(std::string(path));
  // The rename would replace a read-only file, which the folder allows: the file's own mode
  // decides, for root too (the platform's write refuses a read-only file whoever runs it).
  if (replacing && ((st.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0))
    throw EFCreateError(std::string(path));
  const mode_t mode = replacing ? (st.st_mode & 07777) : NewFileMode();
  // A short temporary name in the target's folder, so any name the folder accepts can be saved.
  std::string temp = ExtractFilePath(*target) + ".save-XXXXXX";
  std::vector<char> tmpl(temp.begin(), temp.end());
  tmpl.push_back('\0');
  const int fd = ::mkstemp(tmpl.data());
  if (fd < 0) throw EFCreateError(std::string(path));
  temp.assign(tmpl.data());
  bool ok = true;
  size_t done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else done += static_cast<size_t>(n);
  }
  if (ok && ::fchmod(fd, mode) != 0) ok = false;
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(temp.c_str(), target->c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(temp.c_str());
    throw EFCreateError(std::string(path));
  }
  if (!SyncFolder(ExtractFilePath(*target))) throw EFCreateError(std::string(path));
}
