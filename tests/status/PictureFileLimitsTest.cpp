// Picture files may be larger than text files, but not without bound.
#include <QImage>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/Jpeg.h"
#include "status/PictureFiles.h"
#include "support/TempFolder.h"

// The files hold only zeros, so no case can load as a picture: the type of exception tells whether
// the size limit or the JPEG decoder stopped it. The refused files are 67,108,865 bytes long, one
// byte past 64 MiB.
TEST(PictureFileLimits, APictureIsReadUpTo64MegabytesAndRefusedBeyond) {
  TempFolder tmp;
  const struct {
    const char* name;
    off_t size;
    bool refused;
  } cases[] = {{"Large.jpg", 20 << 20, false}, {"Huge.jpg", (64 << 20) + 1, true}, {"Huge.bmp", (64 << 20) + 1, true}};
  for (const auto& c : cases) {
    const std::string path = tmp.Path() + c.name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, c.size), 0);  // zeros that take no room on the disk
    ::close(fd);
    try {
      // An exception of a type not caught below leaves the test body, which also fails the test.
      LoadPictureFile(path);
      ADD_FAILURE() << c.name << " was shown";
    } catch (const EFileTooLarge& e) {
      EXPECT_TRUE(c.refused) << c.name;
      EXPECT_EQ(e.Message, "Cannot open file " + path);
    } catch (const EJPEGError&) {
      EXPECT_FALSE(c.refused) << c.name << ": read whole and found damaged";
    }
  }
}
