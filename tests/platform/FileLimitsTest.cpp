// The read caps at their edges, a file that holds more than its size says, and the modes the
// safe save gives and respects: two new files in a row, and a read-only target by each write bit.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "support/TempFolder.h"

namespace {
constexpr size_t MiB = 1u << 20;  // bytes
}  // namespace

// Text files up to 16 MiB, and up to 64 MiB where a picture is read.
TEST(FileLimits, TheCapsAtTheirSizeAndOneBytePast) {
  TempFolder tmp;
  const struct {
    size_t size;     // bytes
    bool picture;    // read with the picture cap
    bool accepted;
  } cases[] = {{16 * MiB, false, true}, {16 * MiB + 1, false, false}, {16 * MiB + 1, true, true},
               {64 * MiB, true, true},  {64 * MiB + 1, true, false}};
  for (const auto& c : cases) {
    const std::string path = tmp.Path() + "file.dat";
    MakeSparseFile(path, static_cast<off_t>(c.size));
    SCOPED_TRACE(testing::Message() << c.size << " bytes" << (c.picture ? " as a picture" : ""));
    try {
      const std::string bytes = c.picture ? ReadFileBytes(path, MaxPictureFileBytes) : ReadFileBytes(path);
      EXPECT_TRUE(c.accepted);
      EXPECT_EQ(bytes.size(), c.size);
    } catch (const EFileTooLarge& e) {
      EXPECT_FALSE(c.accepted);
      EXPECT_EQ(e.Message, "Cannot open file " + path);
    }
  }
}

// A file of the kernel's says it holds nothing and yields its text all the same: the cap counts
// what is read, not the size the file claims.
TEST(FileLimits, AFileLongerThanItsSizeSaysIsCutAtTheCap) {
  const std::string path = "/proc/self/cmdline";
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  ASSERT_EQ(st.st_size, 0);
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  const std::string expected = text.str();
  ASSERT_GT(expected.size(), 4u);
  EXPECT_EQ(ReadFileBytes(path, expected.size()), expected);
  EXPECT_THROW(ReadFileBytes(path, expected.size() - 1), EFileTooLarge);
  EXPECT_THROW(ReadFileBytes(path, 1), EFileTooLarge);
}

// Saving new files one after another: each gets 0666 less the umask, which stays as it was.
TEST(FileLimits, NewFilesInARowFollowTheUmaskAndLeaveIt) {
  TempFolder tmp;
  const mode_t old = ::umask(027);
  WriteFileBytesSafely(tmp.Path() + "first.sdf", "1");
  WriteFileBytesSafely(tmp.Path() + "second.sdf", "2");
  WriteFileBytesSafely(tmp.Path() + "third.sdf", "3");
  const mode_t after = ::umask(old);
  EXPECT_EQ(after, 027u);
  for (const char* name : {"first.sdf", "second.sdf", "third.sdf"}) EXPECT_EQ(ModeOf(tmp.Path() + name), 0640u) << name;
}

// A file without any write bit is read-only and is not replaced, even by root; any one write bit
// lets root replace it (the others are checked as the system grants them), and the file keeps its
// mode, the set-id bits included.
TEST(FileLimits, ReadOnlyTargetsByEachWriteBit) {
  TempFolder tmp;
  const mode_t modes[] = {0444, 0400, 0555, 0644, 0464, 0446, 0200, 0020, 0002, 0660, 04644, 02464, 01446};
  for (const mode_t mode : modes) {
    SCOPED_TRACE(testing::Message() << "mode " << std::oct << mode);
    const std::string path = tmp.Path() + "target.sdf";
    ::unlink(path.c_str());
    tmp.Write("target.sdf", "old");
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    const bool writable = (mode & 0222) != 0 && (::geteuid() == 0 || ::access(path.c_str(), W_OK) == 0);
    bool written = true;
    try {
      WriteFileBytesSafely(path, "new");
    } catch (const EFCreateError&) {
      written = false;
    }
    EXPECT_EQ(written, writable);
    EXPECT_EQ(ModeOf(path), mode);
    ::chmod(path.c_str(), 0600);
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    EXPECT_EQ(text.str(), writable ? "new" : "old");
  }
}

// A target that is no regular file (a pipe, a link to a device) is not replaced.
TEST(FileLimits, TargetsThatAreNoRegularFileAreRefused) {
  TempFolder tmp;
  const std::string fifo = tmp.Path() + "pipe.sdf", device = tmp.Path() + "null.sdf";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  ASSERT_EQ(::symlink("/dev/null", device.c_str()), 0);
  for (const std::string& path : {fifo, device}) {
    EXPECT_THROW(WriteFileBytesSafely(path, "new"), EFCreateError) << path;
    struct stat st {};
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode) || S_ISLNK(st.st_mode)) << path;
  }
}
