// Custom-file override, stored photographs, JPEG decoding and picture files.
#include <QImage>
#include <gtest/gtest.h>

#include <array>

#include "battle/PictureResources.h"
#include "platform/Jpeg.h"
#include "platform/JpegDecoder.h"
#include "status/PictureFiles.h"
#include "status/StatusTestSupport.h"

using PictureProgramTest = StatusProgramTest;

// GetCustomFileName looks for a file of the same name in Custom Files and returns the path it was
// given when there is none, even if that path does not exist either.
TEST_F(PictureProgramTest, CustomFileStandsInForTheStockFileOfTheSameName) {
  const std::string stock = ProgramFolder + "Designs/Warrior.sdf";
  EXPECT_EQ(GetCustomFileName(stock), stock);
  tmp.Write("Custom Files/warrior.SDF", "[Data]\r\n");
  // The result keeps the spelling of the request and not that on disk, warrior.SDF. It can
  // therefore be opened only through functions that ignore case, such as FileExists.
  EXPECT_EQ(GetCustomFileName(stock), ProgramFolder + "Custom Files/Warrior.sdf");
  EXPECT_TRUE(FileExists(GetCustomFileName(stock)));

  const std::string nowhere = ProgramFolder + "Designs/Nowhere.sdf";
  EXPECT_EQ(GetCustomFileName(nowhere), nowhere);
}

// A folder named like the picture must not stand in for it. Paths that end in a separator, a dot
// or two dots name no file and come back unchanged.
TEST_F(PictureProgramTest, CustomFileIgnoresFoldersAndNamesThatAreNoFile) {
  tmp.MakeFolder("Custom Files/Flag.bmp");
  const std::string flag = ProgramFolder + "Flags/Flag.bmp";
  EXPECT_EQ(GetCustomFileName(flag), flag);
  for (const std::string& path : {ProgramFolder + "Flags/", ProgramFolder + "Flags/.", ProgramFolder + "Flags/.."})
    EXPECT_EQ(GetCustomFileName(path), path) << path;
}

// Backslashes count as separators as well as slashes. Three dots are an ordinary name, since only
// one and two dots have a special meaning.
TEST(PlainFileName, OnlyANameInItsOwnFolder) {
  const struct {
    const char* name;
    bool plain;
  } cases[] = {{"Warrior.jpg", true}, {"a b.bmp", true}, {"", false},        {".", false},
               {"..", false},         {"../x.jpg", false}, {"/etc/passwd", false}, {"..\\..\\x.jpg", false},
               {"sub/x.jpg", false},  {"...", true}};
  for (const auto& c : cases) EXPECT_EQ(IsPlainFileName(c.name), c.plain) << c.name;
}

TEST(StoredPhotographs, FoundByNameWithoutRegardToCase) {
  // Static, so the bytes and the table still exist if the program goes on referring to them after
  // SetResourceTable.
  static const std::string bytes = "\xFF\xD8 stored";
  static const std::array<TResource, 2> table{{{"JPEG", "AGINCOURT", bytes}, {"TEXT", "ABDIEL", "x"}}};
  SetResourceTable(table);
  auto picture = LoadJPEGResource("agincourt");
  ASSERT_NE(picture, nullptr);
  // The bytes are just a JPEG start marker and some text, so this also shows that loading hands
  // over the data without decoding it.
  EXPECT_EQ(picture->Data(), bytes);
  EXPECT_EQ(LoadJPEGResource(""), nullptr);
  EXPECT_EQ(LoadJPEGResource("ABDIEL"), nullptr);  // a resource of another type
  EXPECT_EQ(LoadJPEGResource("LION"), nullptr);
  SetResourceTable({});
  EXPECT_EQ(LoadJPEGResource("AGINCOURT"), nullptr);  // the program carries none
}

TEST(JpegDecoder, DecodesAColourPicture) {
  const TBitmap bitmap = DecodeJPEG(FixtureBytes("pictures/red.jpg"));
  ASSERT_EQ(bitmap.Width, 8);
  ASSERT_EQ(bitmap.Height, 4);
  // Three bytes for each pixel and no padding at the row ends make 96 bytes. The limits below
  // leave room for JPEG loss, and show that red is the first byte of a pixel.
  ASSERT_EQ(bitmap.Pixels.size(), 8u * 4u * 3u);
  EXPECT_GT(bitmap.Pixels[0], 240);
  EXPECT_LT(bitmap.Pixels[1], 16);
  EXPECT_LT(bitmap.Pixels[2], 16);
}

// libjpeg's own handler would end the program on each of these.
TEST(JpegDecoder, DamagedPicturesFailWithoutEndingTheProgram) {
  std::string oversized = FixtureBytes("pictures/red.jpg");
  const size_t sof = oversized.find("\xFF\xC0");
  ASSERT_NE(sof, std::string::npos);
  // After the two marker bytes come a length of two bytes and one byte of precision, so offsets 5
  // to 8 hold height and width. Both become 65535, a size the decoder must refuse.
  oversized[sof + 5] = oversized[sof + 6] = oversized[sof + 7] = oversized[sof + 8] = '\xFF';
  const std::string damaged[] = {"", "not a picture", FixtureBytes("pictures/corrupt.jpg"),
                                 FixtureBytes("pictures/truncated.jpg"), FixtureBytes("pictures/red.jpg").substr(0, 2),
                                 oversized};
  for (const std::string& bytes : damaged) {
    try {
      DecodeJPEG(bytes);
      ADD_FAILURE() << "decoded " << bytes.size() << " bytes";
    } catch (const EJPEGError& e) {
      // rfind with position 0 can match only at the start, so this checks the prefix and leaves
      // the error number open.
      EXPECT_EQ(e.Message.rfind("JPEG error #", 0), 0u) << e.Message;
    }
  }
}

TEST_F(PictureProgramTest, PictureFilesByExtension) {
  CopyPicture("red.jpg", "Custom Files/Red.JPG");
  CopyPicture("blue.bmp", "Custom Files/Blue.bmp");
  const QImage red = LoadPictureFile(ProgramFolder + "Custom Files/red.jpg");
  EXPECT_EQ(red.size(), QSize(8, 4));
  EXPECT_GT(qRed(red.pixel(0, 0)), 240);
  const QImage blue = LoadPictureFile(ProgramFolder + "custom files/BLUE.BMP");
  EXPECT_EQ(blue.size(), QSize(8, 4));
  // The last pixel of an 8 by 4 picture. A bitmap loses nothing, so the colour is compared
  // exactly, unlike the red one above.
  EXPECT_EQ(blue.pixel(7, 3), qRgb(0, 0, 255));

  CopyPicture("corrupt.bmp", "Custom Files/Bad.bmp");
  // The content is a valid JPEG, so the failure expected for Red.gif shows that the extension
  // decides and not the data.
  CopyPicture("red.jpg", "Custom Files/Red.gif");
  const struct {
    const char* name;
    const char* message;
  } failures[] = {{"Bad.bmp", "Bitmap image is not valid"},
                  {"Red.gif", "Unknown picture file extension (.gif)"},
                  {"Missing.jpg", nullptr}};
  for (const auto& f : failures) {
    try {
      LoadPictureFile(ProgramFolder + "Custom Files/" + f.name);
      ADD_FAILURE() << f.name;
    } catch (const Exception& e) {
      // For the absent file a null message means that any Exception will do, whatever its text.
      if (f.message) {
        EXPECT_EQ(e.Message, f.message);
      }
    }
  }
}
