#pragma once
// The program folder and file lookup. Paths inside the program are Windows-1252 texts with "/"
// separators; a doubled separator counts as one. Names are matched without regard to case.
#include <optional>
#include <string>
#include <string_view>

// The program's folder with a trailing separator, the root of every path.
extern std::string ProgramFolder;
// The folder of the running executable, with a trailing "/".
std::string ExecutableFolder();

// The path on disk (UTF-8) that names the same file or folder, each component matched exactly
// first, else without regard to case (first in byte order when several match); nullopt when
// some component is missing.
std::optional<std::string> ResolvePath(std::string_view path);
// The path on disk for writing: an existing file of any case keeps its name, else the folder is
// resolved and the last component is taken as given. nullopt when the folder is missing.
std::optional<std::string> ResolvePathForWrite(std::string_view path);

// True for an existing regular file (a folder is no file).
bool FileExists(std::string_view path);
bool DirectoryExists(std::string_view path);
// The text after the last "/".
std::string ExtractFileName(std::string_view path);
// The text up to and including the last "/".
std::string ExtractFilePath(std::string_view path);

// Whole file contents; throws EFOpenError with the path as given.
std::string ReadFileBytes(std::string_view path);
// Writes the bytes to a temporary file beside the target, flushes and syncs it, then renames it
// over the target, so a failure never leaves a half-written file in its place. Throws
// EFCreateError with the path as given.
void WriteFileBytesSafely(std::string_view path, std::string_view bytes);
