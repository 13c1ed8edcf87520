// Paths in the file system's own bytes, bounded reads and the failures of the safe save.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/StringList.h"
#include "platform/qt/QtFileDialogService.h"
#include "platform/qt/QtText.h"
#include "support/FileKinds.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {
// Cyrillic "Ships" and "Kir", a Latin-1 (not UTF-8) "Gefön", and Chinese "ship", as bytes.
const std::string kShips = "\xD0\x9A\xD0\xBE\xD1\x80\xD0\xB0\xD0\xB1\xD0\xBB\xD0\xB8";  // Корабли
const std::string kShipsUpper = "\xD0\x9A\xD0\x9E\xD0\xA0\xD0\x90\xD0\x91\xD0\x9B\xD0\x98";  // КОРАБЛИ
const std::string kKir = "\xD0\x9A\xD0\xB8\xD1\x80";  // Кир
const std::string kLatin1 = "Gef\xF6n";
const std::string kChinese = "\xE8\x88\xB9";  // 船

std::map<std::string, std::string> Contents(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string bytes = "<folder>";
    if (entry.is_regular_file()) bytes = ReadFileBytes(entry.path().string());
    files[entry.path().filename().string()] = bytes;
  }
  return files;
}
}  // namespace

// Runs a copy of this test program from a folder named in Cyrillic: the copy writes what it
// takes as its folder to the file the variable names.
TEST(ProgramFolder, TheExecutablesFolderKeepsItsOwnBytes) {
  if (const char* out = std::getenv("SD_WRITE_EXECUTABLE_FOLDER")) {
    std::ofstream(out, std::ios::binary) << ExecutableFolder();
    return;
  }
  TempFolder tmp;
  const std::string folder = tmp.Path() + kShips + "/";
  fs::create_directories(folder);
  fs::copy_file("/proc/self/exe", folder + "program");
  const std::string out = tmp.Path() + "folder.txt";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::setenv("SD_WRITE_EXECUTABLE_FOLDER", out.c_str(), 1);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execl((folder + "program").c_str(), "program", "--gtest_filter=ProgramFolder.*", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::ostringstream written;
  written << std::ifstream(out, std::ios::binary).rdbuf();
  EXPECT_EQ(written.str(), folder);
}

TEST(FileNames, NamesInAnyScriptOrBytesAreFoundWithoutRegardToCase) {
  TempFolder tmp;
  tmp.Write(kShips + "/Data/SpeedHPTable.dat", "hp");
  tmp.Write(kShips + "/Custom Files/" + kKir + "3.sdf", "kir");
  tmp.Write(kLatin1 + "/" + kChinese + ".sdf", "latin");
  const std::string root = tmp.Path();
  EXPECT_EQ(ReadFileBytes(root + kShips + "/data/speedhptable.DAT"), "hp");
  EXPECT_EQ(ReadFileBytes(root + kShipsUpper + "/Data/SpeedHPTable.dat"), "hp");
  EXPECT_TRUE(FileExists(root + kShips + "/custom files/" + kKir + "3.SDF"));
  EXPECT_TRUE(DirectoryExists(root + kShips + "/CUSTOM FILES"));
  // A Latin-1 name is found by its bytes, by its letters in UTF-8 and in another case.
  EXPECT_EQ(ReadFileBytes(root + kLatin1 + "/" + kChinese + ".sdf"), "latin");
  EXPECT_TRUE(DirectoryExists(root + "Gef\xC3\xB6n"));
  EXPECT_TRUE(DirectoryExists(root + "GEF\xD6N"));
  EXPECT_FALSE(FileExists(root + kShips + "/Data/" + kKir + ".dat"));

  // A new file is written under the very bytes of its name, next to the found folder.
  WriteFileBytesSafely(root + kShipsUpper + "/custom files/" + kChinese + ".sdf", "new");
  EXPECT_EQ(Contents(root + kShips + "/Custom Files"),
            (std::map<std::string, std::string>{{kKir + "3.sdf", "kir"}, {kChinese + ".sdf", "new"}}));
}

// Only a regular file is a file and only a folder a folder, whatever a link leads to; anything at
// all is a path, but a link that leads nowhere is nothing. Looked up by the name and in another case.
TEST(FileNames, EachKindOfEntryIsAFileAPathOrAFolder) {
  TempFolder tmp;
  tmp.Write("Plain.sdf", "x");
  tmp.MakeFolder("Folder.sdf");
  struct Case {
    std::string what, name;
    bool file, path, folder;
  };
  std::vector<Case> cases = {{"a file", "Plain.sdf", true, true, false},
                             {"a folder", "Folder.sdf", false, true, true}};
  // File, path, folder, in the order of kOtherKinds.
  constexpr bool expected[][3] = {{false, true, false}, {false, true, false}, {false, true, true}, {false, false, false}};
  static_assert(std::size(expected) == std::size(kOtherKinds));
  for (size_t k = 0; k < std::size(kOtherKinds); ++k) {
    const std::string name = "Other" + std::to_string(k) + ".sdf";
    MakeOtherKind(kOtherKinds[k].kind, tmp.Path() + name);
    cases.push_back({kOtherKinds[k].what, name, expected[k][0], expected[k][1], expected[k][2]});
  }
  for (const Case& c : cases) {
    for (const std::string& path : {tmp.Path() + c.name, tmp.Path() + UpperCase(c.name)}) {
      EXPECT_EQ(FileExists(path), c.file) << c.what << ": " << path;
      EXPECT_EQ(PathExists(path), c.path) << c.what << ": " << path;
      EXPECT_EQ(DirectoryExists(path), c.folder) << c.what << ": " << path;
    }
  }
  // A device named by its own path.
  EXPECT_FALSE(FileExists("/dev/null"));
  EXPECT_TRUE(PathExists("/dev/null"));
  EXPECT_FALSE(DirectoryExists("/dev/null"));
}

TEST(FileNames, ConversionsBetweenNamesAndTexts) {
  struct Case {
    std::string name;  // file-system bytes
    std::string text;  // Windows-1252
  };
  const Case toText[] = {
      {"Gef\xC3\xB6n", "Gef\xF6n"},     // UTF-8
      {"Gef\xF6n", "Gef\xF6n"},         // Latin-1 bytes read as the code page
      {kKir + "3", "???3"},             // no such letters in the code page
      {"\xC0\x80", "\xC0\x80"},         // an overlong form is no UTF-8
      {"\xE2\x82\xAC 1", "\x80 1"},     // the euro sign
  };
  for (const auto& c : toText) EXPECT_EQ(FileNameToText(c.name), c.text) << c.name;
  EXPECT_EQ(TextToFileName("W\xFCrttemberg \xBD"), "W\xC3\xBCrttemberg \xC2\xBD");

  // A message: program text (the half sign as byte 189) with a UTF-8 path inside it.
  const std::string message = "Ship design Gefion\xBD saved to file: /home/" + kKir + "/Gefion\xC2\xBD.sdf";
  EXPECT_EQ(ToDisplayText(message), QStringLiteral(u"Ship design Gefion½ saved to file: /home/Кир/Gefion½.sdf"));

  const struct {
    std::string a, b;
    bool same;
  } names[] = {{kShips, kShipsUpper, true},   {"Data", "DATA", true},          {"Gef\xF6n", "GEF\xC3\x96N", true},
               {"\xCE\xB1", "\xCE\x91", true}, {kKir, kKir + "3", false},        {"a", "\xE2\x82\xAC", false},
               {kChinese, "\xE8\x88\xBA", false}};
  for (const auto& n : names) EXPECT_EQ(SameFileName(n.a, n.b), n.same) << n.a << " / " << n.b;
}

TEST(FileNames, TheDialogsNameIsTurnedBackIntoTheBytesOnDisk) {
  const std::string path = "/tmp/" + kShips + "/" + kKir + "3 \xC2\xBD.sdf";
  // What the dialog shows of it, and hands back.
  EXPECT_EQ(PathFromDialogName(QFile::decodeName(QByteArray::fromStdString(path))), path);
}

TEST(BoundedReads, FilesFarLargerThanTheFormatNeedsAreRefused) {
  TempFolder tmp;
  const std::string big = tmp.Path() + "big.sdf";
  MakeSparseFile(tmp.Path() + "limit.dat", static_cast<off_t>(MaxTextFileBytes));
  MakeSparseFile(big, static_cast<off_t>(MaxTextFileBytes) + 1);
  EXPECT_EQ(ReadFileBytes(tmp.Path() + "limit.dat").size(), MaxTextFileBytes);
  EXPECT_EQ(ReadFileBytes(big, MaxPictureFileBytes).size(), MaxTextFileBytes + 1);
  try {
    ReadFileBytes(big);
    FAIL();
  } catch (const EFileTooLarge& e) {
    EXPECT_EQ(e.Message, "Cannot open file " + big);
  }
  // The initialisation-file reader passes the refusal on; a missing file is all defaults.
  EXPECT_THROW(TIniFile{big}, EFOpenError);
  EXPECT_EQ(TIniFile(tmp.Path() + "none.sdf").ReadString("Data", "Nation", "d"), "d");

  // Files that never end: a FIFO without writer (the read must not wait) and a device.
  const std::string fifo = tmp.Path() + "pipe.sdf";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", tmp.Path() + "zero.sdf");
  for (const std::string& path : {fifo, tmp.Path() + "zero.sdf"}) EXPECT_THROW(ReadFileBytes(path), EFOpenError) << path;
  TStringList list;
  list.Add("kept");
  EXPECT_THROW(list.LoadFromFile(big), EFOpenError);
  EXPECT_EQ(list.Count(), 1);
}

// Every way the save can fail leaves the old file whole and no temporary file, for root too.
TEST(SafeSave, AFailedWriteKeepsTheOldFile) {
  TempFolder tmp;
  const std::string folder = tmp.Path() + "Custom Files/";
  tmp.Write("Custom Files/Kept.sdf", "the old design\r\n");
  tmp.Write("Custom Files/ReadOnly.sdf", "read only\r\n");
  ::chmod((folder + "ReadOnly.sdf").c_str(), 0444);
  tmp.MakeFolder("Custom Files/Blocked.sdf");
  const auto before = Contents(folder);
  const std::string bytes(1000, 'x');

  for (const char* name : {"ReadOnly.sdf", "readonly.SDF", "Blocked.sdf"}) {
    try {
      WriteFileBytesSafely(folder + name, bytes);
      ADD_FAILURE() << name << " was written";
    } catch (const EFCreateError& e) {
      EXPECT_EQ(e.Message, "Cannot create file " + folder + name);
    }
    EXPECT_EQ(Contents(folder), before) << name;
  }
  EXPECT_EQ(ModeOf(folder + "ReadOnly.sdf"), 0444u);

  // A file-size limit stops the write half way; in a child, so the limit ends with it.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const struct rlimit small = {200, 200};
    ::setrlimit(RLIMIT_FSIZE, &small);
    try {
      WriteFileBytesSafely(folder + "Kept.sdf", bytes);
    } catch (const EFCreateError&) {
      ::_exit(0);
    }
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write past the limit was not refused";
  EXPECT_EQ(Contents(folder), before);

  // A writable file is replaced as before.
  WriteFileBytesSafely(folder + "Kept.sdf", "new");
  EXPECT_EQ(ReadFileBytes(folder + "Kept.sdf"), "new");
}

TEST(SafeSave, ANewFileFollowsTheUmaskAndAReplacedOneKeepsItsMode) {
  TempFolder tmp;
  const mode_t old = ::umask(022);
  const struct {
    mode_t umask;
    mode_t mode;
  } cases[] = {{022, 0644}, {077, 0600}, {002, 0664}, {0, 0666}};
  for (const auto& c : cases) {
    ::umask(c.umask);
    const std::string path = tmp.Path() + "new" + std::to_string(c.umask) + ".sdf";
    WriteFileBytesSafely(path, "x");
    EXPECT_EQ(ModeOf(path), c.mode) << "umask " << std::oct << c.umask;
  }
  ::umask(022);
  const std::string kept = tmp.Path() + "kept.sdf";
  tmp.Write("kept.sdf", "old");
  ::chmod(kept.c_str(), 0640);
  WriteFileBytesSafely(kept, "new");
  EXPECT_EQ(ModeOf(kept), 0640u);
  ::umask(old);
}
