// The maps' pictures, pixel for pixel, against pictures kept from a known good render: the
// designer's map empty and with a ship being edited, at the start view, zoomed in as far as it
// goes, showing the whole globe and centred away from the equator, and the status card's map. A
// mismatch writes what was drawn and a picture of the differing pixels beside the test.
#include <QImage>

#include <filesystem>
#include <string>

#include "designer/DesignerFixture.h"
#include "globe/pictures/MapScenes.h"
#include "status/ShipStatus.h"

namespace {

const std::string kPictures = SD_FIXTURES "/globe/";

// The differing pixels in red over a faded copy of the expected picture.
QImage DiffPicture(const QImage& expected, const QImage& actual, int& differing, QRect& where) {
  QImage diff(expected.size(), QImage::Format_RGB32);
  differing = 0;
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x) {
      const QRgb e = expected.pixel(x, y);
      if (e != actual.pixel(x, y)) {
        diff.setPixel(x, y, qRgb(255, 0, 0));
        ++differing;
        where |= QRect(x, y, 1, 1);
      } else {
        diff.setPixel(x, y, qRgb(128 + qRed(e) / 2, 128 + qGreen(e) / 2, 128 + qBlue(e) / 2));
      }
    }
  return diff;
}

class MapPictureTest : public DesignerWindowTest {
 protected:
  void ExpectPicture(const QImage& drawn, const std::string& name) {
    SCOPED_TRACE(name);
    const QImage actual = drawn.convertToFormat(QImage::Format_RGB32);
    const std::filesystem::path failed = std::filesystem::current_path() / "map-pictures";
    const std::string actualPath = (failed / (name + ".png")).string();
    const QImage expected = QImage(QString::fromStdString(kPictures + name + ".png")).convertToFormat(QImage::Format_RGB32);
    if (expected == actual) return;
    std::filesystem::create_directories(failed);
    actual.save(QString::fromStdString(actualPath));
    if (expected.isNull() || expected.size() != actual.size()) {
      ADD_FAILURE() << "no picture of this size kept in " << kPictures << name << ".png; drawn: " << actualPath;
      return;
    }
    int differing = 0;
    QRect where;
    const std::string diffPath = (failed / (name + "-diff.png")).string();
    DiffPicture(expected, actual, differing, where).save(QString::fromStdString(diffPath));
    ADD_FAILURE() << differing << " pixels differ, within x " << where.left() << ".." << where.right() << ", y "
                  << where.top() << ".." << where.bottom() << "; drawn: " << actualPath << "; differences: " << diffPath;
  }

  // The designer's map at its real size, as its next paint shows it.
  QImage DesignerMap() {
    EXPECT_EQ(window->Globe41->size(), QSize(217, 529));
    return window->Globe41->RenderImage();
  }

  TfrmDesignMain& OpenWithShipMidEdit() {
    TfrmDesignMain& w = Open(SD_PROGRAM_DIR);
    map_scenes::IronDukeMidEdit(w, SD_PROGRAM_DIR);
    EXPECT_TRUE(w.ShipGraphic);
    EXPECT_FALSE(IsNullPoint(w.LastClickPoint));
    EXPECT_TRUE(messages.Log.empty());
    return w;
  }

};

TEST_F(MapPictureTest, EmptyDesignerMapAtTheStartView) {
  Open(SD_PROGRAM_DIR);
  ExpectPicture(DesignerMap(), "designer-start");
}

TEST_F(MapPictureTest, DesignerMapWithAShipBeingEditedFromTheStartViewToTheWholeGlobe) {
  TfrmDesignMain& w = OpenWithShipMidEdit();
  ExpectPicture(DesignerMap(), "designer-ship");
  while (w.Globe->Projection().Altitude() > 4) w.ZoomInBtn->click();
  ExpectPicture(DesignerMap(), "designer-ship-zoomed");
  w.Globe->Projection().SetAltitude(1);  // closer than the zoom button goes: about a pixel a globe unit
  ExpectPicture(DesignerMap(), "designer-ship-closest");
  w.Globe->Projection().SetAltitude(0);
  ExpectPicture(DesignerMap(), "designer-whole-globe");
}

TEST_F(MapPictureTest, DesignerMapCentredAwayFromTheEquator) {
  TfrmDesignMain& w = OpenWithShipMidEdit();
  const struct {
    const char* name;
    long double longitude, latitude;  // degrees
    int32_t altitude;
  } views[] = {
      {"off-equator-near", 10.0L, 20.0L, 33},          // a meridian and a parallel cross the middle
      {"off-equator-wide", 3.5L, 4.25L, 300000},       // curved lines around the ship's dot
      {"off-equator-globe", 25.0L, 60.0L, 0},          // the north pole in sight
      {"off-equator-south", -120.5L, -71.75L, 400000},  // the south pole in sight, lines converging
  };
  for (const auto& v : views) {
    w.Globe->CenterOn(FromUnits(TGlobeUnitTypes::Degree, v.longitude), FromUnits(TGlobeUnitTypes::Degree, v.latitude));
    w.Globe->Projection().SetAltitude(v.altitude);
    ExpectPicture(DesignerMap(), v.name);
  }
}

TEST_F(MapPictureTest, StatusCardMapOfTheShip) {
  TfrmDesignMain& w = OpenWithShipMidEdit();
  TdlgShipStatus card;
  card.FillCard(w.ShipGraphic.get(), 5000);
  ASSERT_TRUE(card.DisplayShip);
  ASSERT_EQ(card.aDisplayGlobe->size(), QSize(633, 129));
  ExpectPicture(card.aDisplayGlobe->RenderImage(), "status-map");
}

}  // namespace
