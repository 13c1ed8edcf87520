#pragma once
// The program folder and file lookup. Paths are kept in the file system's own bytes, with "/"
// separators; a doubled separator counts as one. Names are matched without regard to case. A
// Windows-1252 text of the program becomes part of a path through TextToFileName (CodePage.h).
#include <optional>
#include <string>
#include <string_view>

#include "platform/Exceptions.h"

// The program's folder with a trailing separator, the root of every path.
extern std::string ProgramFolder;
// The folder of the running executable, with a trailing "/", in the file system's bytes.
std::string ExecutableFolder();

// The path on disk that names the same file or folder, each component matched exactly
// first, else without regard to case (first in byte order when several match); nullopt when
// some component is missing.
std::optional<std::string> ResolvePath(std::string_view path);
// The path on disk for writing: an existing file of any case keeps its name, else the folder is
// resolved and the last component is taken as given. nullopt when the folder is missing.
std::optional<std::string> ResolvePathForWrite(std::string_view path);

// True for an existing regular file (a folder is no file).
bool FileExists(std::string_view path);
// True when anything is there: a file of any kind or a folder (a link that leads nowhere is
// nothing).
bool PathExists(std::string_view path);
bool DirectoryExists(std::string_view path);
// The text after the last "/".
std::string ExtractFileName(std::string_view path);
// The text up to and including the last "/".
std::string ExtractFilePath(std::string_view path);

// A file far larger than any the program reads: the text of EFOpenError. Unlike a missing file,
// which the initialisation-file reader takes as all defaults, this failure reaches the caller.
class EFileTooLarge : public EFOpenError {
 public:
  using EFOpenError::EFOpenError;
};

// Largest files read (bytes): far more than any design, table, text or picture file needs.
inline constexpr size_t MaxTextFileBytes = 16u << 20;
inline constexpr size_t MaxPictureFileBytes = 64u << 20;

// Whole contents of a regular file; throws EFOpenError with the path as given, and
// EFileTooLarge when the file holds more than maxBytes (a link to a file that never ends, too).
std::string ReadFileBytes(std::string_view path, size_t maxBytes = MaxTextFileBytes);
// Writes the bytes to a temporary file beside the target, flushes and syncs it, then renames it
// over the target and syncs the folder, so a failure never leaves a half-written file in its
// place. A replaced file keeps its mode; a new one gets 0666 less the umask. A target that is
// read-only by its mode is refused, whoever runs the program, as the platform's own write
// refuses it. Throws EFCreateError with the path as given.
void WriteFileBytesSafely(std::string_view path, std::string_view bytes);
