/*
 * Finds files whose names may differ in case from those on disk, and reads or writes them whole. A
 * path is split into components, and each is looked up in the folder resolved so far, with names
 * converted between Windows-1252 and UTF-8 one at a time. The existence tests and the reader use
 * ResolvePath, the writer ResolvePathForWrite, before they touch the file itself. Failures to read
 * or write are reported with the caller's path, not the resolved one. ProgramFolder is shared
 * state that starts empty and is not assigned here.
 */
#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"

std::string ProgramFolder;

std::string ExecutableFolder() {
  std::vector<char> buf(4096);
  // readlink adds no terminating null, so the text is built from the returned length.
  const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return "./";
  std::string exe(buf.data(), static_cast<size_t>(n));
  // The program folder is a Windows-1252 text inside the program.
  return Utf8ToCp1252(ExtractFilePath(exe));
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

// Finds `name` (Windows-1252) inside the disk folder `dir`.
std::optional<std::string> MatchInFolder(const std::string& dir, const std::string& name) {
  const std::string diskName = Cp1252ToUtf8(name);
  const std::string exact = dir + diskName;
  // Trying the exact name first avoids a folder scan and lets the exact spelling win over others
  // that differ only in case.
  if (name != "." && name != ".." && Exists(exact)) return diskName;
  // The scan below leaves out "." and "..", so they are settled here.
  if (name == "." || name == "..") return Exists(exact) ? std::optional<std::string>(diskName) : std::nullopt;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return std::nullopt;
  std::vector<std::string> matches;
  while (dirent* e = ::readdir(d)) {
    const std::string entry = e->d_name;
    if (entry == "." || entry == "..") continue;
    bool lossless = true;
    const std::string asText = Utf8ToCp1252(entry, &lossless);
    // A disk name that Windows-1252 cannot hold is passed over; otherwise the '?' put in its place
    // could match a real '?' in the wanted name.
    if (lossless && SameText(asText, name)) matches.push_back(entry);
  }
  ::closedir(d);
  if (matches.empty()) return std::nullopt;
  // readdir returns entries in no fixed order; sorting makes the choice repeatable, so "README"
  // wins over "Readme".
  std::sort(matches.begin(), matches.end());
  return matches.front();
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
  // An empty folder is the working folder and skips the test, since stat fails on an empty path.
  if (!folder.empty() && (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))) return std::nullopt;
  return folder + Cp1252ToUtf8(parts.back());
}

bool FileExists(std::string_view path) {
  auto p = ResolvePath(path);
  struct stat st;
  return p && ::stat(p->c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(std::string_view path) {
  auto p = ResolvePath(path);
  struct stat st;
  return p && ::stat(p->c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string ExtractFileName(std::string_view path) {
  const size_t i = path.rfind('/');
  return std::string(i == std::string_view::npos ? path : path.substr(i + 1));
}

std::string ExtractFilePath(std::string_view path) {
  const size_t i = path.rfind('/');
  return i == std::string_view::npos ? std::string() : std::string(path.substr(0, i + 1));
}

std::string ReadFileBytes(std::string_view path) {
  auto disk = ResolvePath(path);
  struct stat st;
  // Opening a folder for reading can succeed, so anything but a regular file is refused
  // beforehand.
  if (!disk || ::stat(disk->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) throw EFOpenError(std::string(path));
  const int fd = ::open(disk->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw EFOpenError(std::string(path));
  std::string data;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      // A signal interrupted the read before any data arrived, so it is simply repeated.
      if (errno == EINTR) continue;
      ::close(fd);
      throw EFOpenError(std::string(path));
    }
    if (n == 0) break;
    data.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return data;
}

void WriteFileBytesSafely(std::string_view path, std::string_view bytes) {
  auto target = ResolvePathForWrite(path);
  if (!target) throw EFCreateError(std::string(path));
  struct stat st;
  // Renaming over a device or pipe would replace it with a plain file. A target that does not
  // exist yet passes this test.
  if (::stat(target->c_str(), &st) == 0 && !S_ISREG(st.st_mode)) throw EFCreateError(std::string(path));
  // A short temporary name in the target's folder, so any name the folder accepts can be saved.
  std::string temp = ExtractFilePath(*target) + ".save-XXXXXX";
  // mkstemp overwrites the X's in place, so it needs a writable, null-terminated buffer; the name
  // it chose is copied back afterwards for rename and unlink.
  std::vector<char> tmpl(temp.begin(), temp.end());
  tmpl.push_back('\0');
  const int fd = ::mkstemp(tmpl.data());
  if (fd < 0) throw EFCreateError(std::string(path));
  temp.assign(tmpl.data());
  bool ok = true;
  size_t done = 0;
  // write may take fewer bytes than offered, so the loop continues from the count already written.
  while (ok && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else done += static_cast<size_t>(n);
  }
  // The data must reach the disk before the rename, or a crash could leave the final name on
  // incomplete contents.
  if (ok && ::fsync(fd) != 0) ok = false;
  // A file that replaces another keeps its permissions; a new one gets the usual 0644.
  if (ok) ::fchmod(fd, ::stat(target->c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644);
  // close can report a delayed write error, so its result is checked before the target is
  // replaced.
  if (::close(fd) != 0) ok = false;
  // Both names lie in the same folder, so the rename stays on one file system and replaces the
  // target in one step.
  if (ok && ::rename(temp.c_str(), target->c_str()) != 0) ok = false;
  // After any failure the temporary file is removed, and an earlier target keeps its contents.
  if (!ok) {
    ::unlink(temp.c_str());
    throw EFCreateError(std::string(path));
  }
}
