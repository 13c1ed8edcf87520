/*
 * Loads ships from design files written to a temporary folder and checks what appears on the
 * globe's ShipLayer: the ship's map objects, its title, and the presenters that decide how they
 * are drawn. Presenters belong to the layer and are shared by name, so they outlast the ships and
 * an earlier load affects a later one on the same globe. The load leaves the ship without an
 * outline; a course, a map update and a call to show it must follow before it can be seen. Failed
 * loads must leave messages but no objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleEnvironment.h"
#include "battle/FightShip.h"
#include "battle/Preferences.h"
#include "drawing/HullOutline.h"
#include "drawing/ShipLayer.h"
#include "globe/Globe.h"
#include "globe/RecordingCanvas.h"
#include "platform/Messages.h"
#include "support/TempFolder.h"

namespace {

// A small design as the designer writes it: a battleship with two turrets.
std::string DesignFile(const std::string& type, int nation, int displacement = 20000) {
  // The nation stands after the displacement, the speed and the type, so a file cut short can keep
  // those and still lack a nation. The two turrets, at A and Y, have different rest angles.
  return "[Data]\r\nDisplacement=" + std::to_string(displacement) + "\r\nSpeed=21\r\nShipType=" + type +
         "\r\nNation=" + std::to_string(nation) +
         "\r\n[Guns]\r\nMain=12\r\nSecondary=6\r\nTertiary=3\r\nSecNo=8\r\nSecTF=2\r\n"
         "[Turret0]\r\nGuns=2\r\nPos=A\r\n[Turret1]\r\nGuns=2\r\nPos=Y\r\n";
}

// Settings are global, so they are reset both before and after a test; otherwise the colours set
// here would carry over into other tests.
class ShipLayer : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSettings();
    ResetBattleEnvironment();
    // Gives each nation its own colour, for instance 0x030040 for nation 2, so a hull painted for
    // the wrong nation is noticed. None of them equals clGray.
    for (int n = 0; n <= MaxNation; ++n) Settings.NationColor[static_cast<std::size_t>(n)] = 0x010000 * (n + 1) + 0x40;
  }
  void TearDown() override { ResetSettings(); }

  // The file name matters to the loader: without its extension it becomes the ship's class name.
  std::string Write(const std::string& name, const std::string& bytes) {
    folder.Write(name, bytes);
    return folder.Path() + name;
  }
  TGlobeLayer& Layer() { return GetLayer("ShipLayer", globe); }
  // Takes a place in the list, not an ID. On a fresh layer the IDs start at 1, so the ship's
  // presenter 3 is found at index 2.
  TGlobePresenter* Presenter(int index) { return Layer().Presenters()[index]; }
  template <class P>
  P* PresenterAs(int index) {
    return dynamic_cast<P*>(Presenter(index));
  }

  ScopedMessageRecorder messages;
  TempFolder folder;
  TGlobe4 globe;
};

TEST_F(ShipLayer, LoadedShipGetsItsNameTitlePresentersAndRestAngles) {
  const std::string path = Write("Alpha.sdf", DesignFile("BB", 2));
  // The last repaint the load asks for must show the ship at the origin with its presenter: what
  // the ship's location object (the layer's fourth object) holds at each request.
  int32_t presenterAtRepaint = -1;
  // Both starting values differ from what is expected, so the test also fails if no repaint is
  // ever asked for.
  TMapPoint positionAtRepaint{1, 1, 1};
  // Each request overwrites the values, so those of the last one remain. Early requests may come
  // before the fourth object exists, hence the null check.
  globe.OnRedrawRequest = [&] {
    if (const TGlobeObject* location = Layer().Objects()[3]) {
      presenterAtRepaint = location->PresenterID;
      positionAtRepaint = location->Centroid();
    }
  };
  std::unique_ptr<TFightingShip> ship = LoadShipToMap(path, "Iron Duke", &globe);
  // The callback refers to locals of this test and must not stay on the globe, which outlives
  // them.
  globe.OnRedrawRequest = nullptr;
  ASSERT_TRUE(ship) << messages.Texts().front();
  EXPECT_TRUE(messages.Log.empty());
  EXPECT_EQ(ship->Name, "Iron Duke");
  EXPECT_EQ(ship->ShipClassName, "Alpha");
  EXPECT_EQ(ship->Location->Title, "BB Iron Duke");
  EXPECT_EQ(ship->Location->Ship, ship.get());
  EXPECT_EQ(presenterAtRepaint, 3);
  EXPECT_EQ(positionAtRepaint, (TMapPoint{0, 0, 0}));
  // The ship's four objects on the layer, in the order the ship made them.
  TGlobeLayer& layer = Layer();
  ASSERT_EQ(layer.Objects().Count(), 4);
  EXPECT_EQ(layer.Objects()[0], ship->Smoke.get());
  EXPECT_EQ(layer.Objects()[3], ship->Location.get());
  // On a fresh layer: smoke 1, wake 2, the ship 3, the wake outline 4.
  EXPECT_EQ(ship->Smoke->PresenterID, 1);
  EXPECT_EQ(ship->Wake->PresenterID, 2);
  EXPECT_EQ(ship->Location->PresenterID, 3);
  EXPECT_EQ(ship->PresenterID, 3);
  EXPECT_EQ(ship->NewWake->PresenterID, 4);
  ASSERT_EQ(layer.Presenters().Count(), 4);

  auto* smoke = PresenterAs<TPolyPresenter>(0);
  ASSERT_TRUE(smoke);
  // A polygon presenter is also a poly presenter, so the cast above would accept a filled shape;
  // this one rules it out.
  EXPECT_EQ(dynamic_cast<TPolygonPresenter*>(smoke), nullptr);  // open lines
  EXPECT_EQ(smoke->Name, "SmokePresenter");
  EXPECT_EQ(smoke->PolyPen.PenColor, clBlack);
  EXPECT_EQ(smoke->PolyPen.PenStyle, psDot);
  EXPECT_EQ(smoke->PolyPen.PenWidth, 6.0L);
  EXPECT_EQ(smoke->PolyPen.PenUnit, TGlobeUnitTypes::Meter);
  EXPECT_EQ(Presenter(1)->Name, "WakePresenter");
  EXPECT_EQ(PresenterAs<TPolyPresenter>(1)->PolyPen.PenColor, clWhite);

  auto* hull = PresenterAs<TPolygonPresenter>(2);
  ASSERT_TRUE(hull);
  // The name is made of the size group and the nation number, here 2. It is also the key by which
  // later ships find this presenter.
  EXPECT_EQ(hull->Name, "LargeShipPresenter2");
  EXPECT_EQ(hull->PolyPen.PenColor, clBlack);
  EXPECT_EQ(hull->PolyPen.PenStyle, psSolid);
  EXPECT_EQ(hull->PolyPen.PenWidth, 1.0L);
  EXPECT_EQ(hull->PolyBrush.BrushStyle, bsSolid);
  EXPECT_EQ(hull->PolyBrush.BrushColor, Settings.NationColor[2]);
  EXPECT_EQ(hull->TitleFont.FontUnit, TGlobeUnitTypes::Meter);
  EXPECT_EQ(hull->TitleFont.FontSize, 400.0L);
  EXPECT_EQ(hull->TitleAlignment, taRight);
  EXPECT_EQ(hull->TitleOffset, 100.0L);

  auto* wake = PresenterAs<TPolygonPresenter>(3);
  ASSERT_TRUE(wake);
  EXPECT_EQ(wake->Name, "NewWake");
  EXPECT_EQ(wake->PolyPen.PenColor, clWhite);
  EXPECT_EQ(wake->PolyPen.PenStyle, psDash);
  EXPECT_EQ(wake->PolyPen.PenWidth, 1.0L);
  EXPECT_EQ(wake->PolyBrush.BrushColor, clWhite);
  EXPECT_EQ(wake->PolyBrush.BrushStyle, bsSolid);

  // Turrets at their rest angles: A ahead, Y astern.
  ASSERT_EQ(ship->Turrets.size(), 2u);
  EXPECT_EQ(AsFightingTurret(ship->Turrets[0].get())->TrainingAngle, 0);
  EXPECT_EQ(AsFightingTurret(ship->Turrets[1].get())->TrainingAngle, 180);
  // Neither outline nor visibility is set by the load.
  EXPECT_EQ(ship->Location->Chains(0).Count(), 0);
  EXPECT_TRUE(ship->Wake->IsHidden());
}

// Covers the steps that follow a load: without the map update the hull has no points, and without
// Show it stays off the canvas.
TEST_F(ShipLayer, TheDesignersShipRendersAsAFilledHullWithItsTitle) {
  const std::string path = Write("Alpha.sdf", DesignFile("BB", 2));
  std::unique_ptr<TFightingShip> ship = LoadShipToMap(path, "Alpha", &globe);
  ASSERT_TRUE(ship);
  // As the designer places it: side 0 (the player's), at the origin heading north.
  ship->Side = 0;
  ship->SetCourse(0);
  UpdateShipMapObjects(*ship);
  ship->Location->Show();

  globe.CenterOn(0, 0);
  globe.Projection().SetAltitude(33);
  TRecordingCanvas canvas;
  globe.Render(canvas, 217, 529);
  const auto polygons = canvas.CallsOf(TCanvasCallKind::Polygon);
  ASSERT_EQ(polygons.size(), 1u);  // smoke, wake and wake outline stay hidden
  EXPECT_EQ(polygons[0].Points.size(), 20u);
  EXPECT_EQ(polygons[0].Brush.Color, Settings.NationColor[2]);
  EXPECT_EQ(polygons[0].Pen.Color, clBlack);
  EXPECT_EQ(polygons[0].Pen.Width, 1);
  const auto texts = canvas.CallsOf(TCanvasCallKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "BB Alpha");
  EXPECT_EQ(texts[0].Alignment, taRight);
  // 400 m and 100 m at 0.0254 pixels per globe unit.
  EXPECT_NEAR(static_cast<double>(texts[0].Font.PixelSize), 494.3, 0.1);
  EXPECT_NEAR(static_cast<double>(texts[0].Offset), 123.6, 0.1);
  EXPECT_EQ(texts[0].Points.at(0), (TMapPoint{0, 0, 0}));
  EXPECT_TRUE(canvas.CallsOf(TCanvasCallKind::Polyline).empty());
}

struct PresenterCase {
  const char* type;
  int nation;
  bool applyToDD;
  const char* name;
  long double fontSize;
  bool grey;
};

// DD and MS are small, CA, CL and AMC medium, and the remaining types large. Small ships are grey
// unless ApplyToDD is set. Medium ships are grey only for nation 9, whatever that setting says,
// while a large ship of nation 9 keeps its nation's colour.
TEST_F(ShipLayer, PresenterFollowsTypeNationAndDestroyerColourSetting) {
  const PresenterCase cases[] = {
      {"DD", 2, false, "SmallShipPresenter2", 200, true},  {"DD", 2, true, "SmallShipPresenter2", 200, false},
      {"MS", 4, false, "SmallShipPresenter4", 200, true},  {"MS", 4, true, "SmallShipPresenter4", 200, false},
      {"CA", 0, false, "MediumShipPresenter0", 300, false}, {"CL", 10, false, "MediumShipPresenter10", 300, false},
      {"AMC", 3, true, "MediumShipPresenter3", 300, false}, {"CA", 9, false, "MediumShipPresenter9", 300, true},
      {"AMC", 9, true, "MediumShipPresenter9", 300, true},  {"BB", 1, false, "LargeShipPresenter1", 400, false},
      {"BC", 5, false, "LargeShipPresenter5", 400, false},  {"B", 6, false, "LargeShipPresenter6", 400, false},
      {"TR", 7, false, "LargeShipPresenter7", 400, false},  {"AV", 8, false, "LargeShipPresenter8", 400, false},
      {"LT", 9, false, "LargeShipPresenter9", 400, false},
  };
  for (const PresenterCase& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " of nation " + std::to_string(c.nation) + (c.applyToDD ? ", DD coloured" : ""));
    // Each case needs a fresh map. The two DD cases share one presenter name, so on a common map
    // the second would get the grey presenter of the first.
    TGlobe4 map;
    Settings.ApplyToDD = c.applyToDD;
    const std::string path = Write(std::string(c.type) + ".sdf", DesignFile(c.type, c.nation));
    std::unique_ptr<TFightingShip> ship = LoadShipToMap(path, "X", &map);
    ASSERT_TRUE(ship);
    TGlobePresenter* p = GetLayer("ShipLayer", map).Presenters().ByID(ship->PresenterID);
    ASSERT_TRUE(p);
    EXPECT_EQ(ship->Location->PresenterID, ship->PresenterID);
    EXPECT_EQ(p->Name, c.name);
    EXPECT_EQ(p->TitleFont.FontSize, c.fontSize);
    EXPECT_EQ(dynamic_cast<TPolygonPresenter&>(*p).PolyBrush.BrushColor,
              c.grey ? clGray : Settings.NationColor[static_cast<std::size_t>(c.nation)]);
  }
  EXPECT_TRUE(messages.Log.empty());
}

// Below sighting level 2 the ship of another side gets the medium grey presenter of nation 9, so
// neither its size nor its nation shows. Viewer 1 sees the ship of side 1 at level 0, and viewers
// 2 and 4 see that of side 0.
TEST_F(ShipLayer, AnUnidentifiedShipIsShownGreyUnlessTheViewerMaySeeIt) {
  struct Case {
    int sightingLevel, side, viewer;
    const char* name;
  } cases[] = {
      {0, 1, 0, "MediumShipPresenter9"}, {1, 1, 0, "MediumShipPresenter9"}, {2, 1, 0, "LargeShipPresenter2"},
      {0, 1, 1, "LargeShipPresenter2"},  {0, 0, 2, "LargeShipPresenter2"},  {0, 0, 4, "LargeShipPresenter2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at level " + std::to_string(c.sightingLevel));
    TGlobe4 map;
    TFightingShip ship(GetLayer("ShipLayer", map).Objects());
    ship.ShipType = TShipType::BB;
    ship.Nation = 2;
    ship.SightingLevel = c.sightingLevel;
    ship.Side = c.side;
    SetShipPresenter(ship, map, c.viewer);
    auto& p = dynamic_cast<TPolygonPresenter&>(*GetLayer("ShipLayer", map).Presenters()[0]);
    EXPECT_EQ(p.Name, c.name);
    // The ship is a large battleship of nation 2, so a name beginning with M can only stand for
    // the unidentified look.
    EXPECT_EQ(p.PolyBrush.BrushColor, c.name[0] == 'M' ? clGray : Settings.NationColor[2]);
    EXPECT_EQ(p.TitleFont.FontSize, c.name[0] == 'M' ? 300.0L : 400.0L);
    EXPECT_EQ(ship.Location->PresenterID, 1);
  }
}

// Two ships of the same size group and nation add just one set of four presenters. The destroyer
// shares smoke, wake and wake outline with them and needs only its own hull presenter, which
// becomes the fifth.
TEST_F(ShipLayer, PresentersAreSharedByExactNameAndNeverChanged) {
  const std::string alpha = Write("Alpha.sdf", DesignFile("BB", 2));
  auto first = LoadShipToMap(alpha, "A", &globe);
  const TColor madeWith = Settings.NationColor[2];
  Settings.NationColor[2] = clFuchsia;  // too late for the presenter made already
  auto second = LoadShipToMap(alpha, "B", &globe);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(Layer().Presenters().Count(), 4);
  EXPECT_EQ(second->PresenterID, first->PresenterID);
  EXPECT_EQ(PresenterAs<TPolygonPresenter>(2)->PolyBrush.BrushColor, madeWith);
  auto third = LoadShipToMap(Write("Beta.sdf", DesignFile("DD", 2)), "C", &globe);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->PresenterID, 5);
  EXPECT_EQ(Layer().Presenters().Count(), 5);

  // An existing presenter keeps its pen whatever colour is asked for.
  EXPECT_EQ(GetLinePresenter(clRed, "SmokePresenter", globe), 1);
  EXPECT_EQ(PresenterAs<TPolyPresenter>(0)->PolyPen.PenColor, clBlack);
  // Names differing only in case are different presenters.
  TGlobe4 other;
  auto odd = std::make_unique<TPolyPresenter>(7);
  odd->Name = "smokepresenter";
  GetLayer("ShipLayer", other).Presenters().Add(std::move(odd));
  // The new ID follows the highest one in use, 7, and not the number of presenters, which would
  // give 2.
  EXPECT_EQ(GetLinePresenter(clBlack, "SmokePresenter", other), 8);
  EXPECT_EQ(GetLayer("ShipLayer", other).Presenters().Count(), 2);
  // The layer is found without regard to case, so no second one is made.
  GetLayer("shiplayer", globe);
  EXPECT_EQ(globe.Layers().Count(), 1);
}

// Other types carry their type before the name, as in "BB Iron Duke".
TEST_F(ShipLayer, LandTargetIsTitledByItsNameAlone) {
  auto ship = LoadShipToMap(Write("Fort.sdf", DesignFile("LT", 1)), "Alpha", &globe);
  ASSERT_TRUE(ship);
  EXPECT_EQ(ship->Location->Title, "Alpha");
}

TEST_F(ShipLayer, UnusableFilesGiveNoShipAndNameTheFile) {
  struct Case {
    const char* label;
    std::string bytes;
  };
  // The length is given because the bytes begin with a zero, at which a plain C string would end
  // and leave an empty file.
  const std::string garbage("\x00\xff[Data\r\nNation=\x01\x02\x00\xfe", 14);
  // All of these fail at the nation check. Nation 11 is one past the last legal value; the cut at
  // 55 bytes falls inside the word Nation, which starts at byte 51; and the 100000 digits must not
  // wrap round to a legal number.
  const Case cases[] = {
      {"empty", ""},
      {"nation 11", DesignFile("BB", 11)},
      {"binary", garbage},
      {"cut before the nation", DesignFile("BB", 2).substr(0, 55)},
      {"very long number", "[Data]\r\nShipType=BB\r\nNation=" + std::string(100000, '7') + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    messages.Clear();
    TGlobe4 map;
    const std::string path = Write("Ship.sdf", c.bytes);
    EXPECT_EQ(LoadShipToMap(path, "Iron Duke", &map), nullptr);
    // The reader's own message comes first, then the one naming the ship and the file.
    const std::vector<std::string> texts = messages.Texts();
    // Stops the test here when messages are missing, since the next check counts back from the end
    // of the list.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], "Illegal nation value! Class: Ship");
    EXPECT_EQ(texts.back(), "Unable to create ship Iron Duke Filename: " + path);
    // The half-built ship is gone from the layer.
    EXPECT_EQ(GetLayer("ShipLayer", map).Objects().Count(), 0);
  }

  // A missing file is reported before anything is read, so no message about the nation appears.
  messages.Clear();
  const std::string missing = folder.Path() + "Nowhere.sdf";
  EXPECT_EQ(LoadShipToMap(missing, "X", &globe), nullptr);
  EXPECT_EQ(messages.Texts(),
            (std::vector<std::string>{"Cannot find file: " + missing, "Unable to create ship X Filename: " + missing}));
  // Presenters already on the layer stay after a failed load.
  auto good = LoadShipToMap(Write("Alpha.sdf", DesignFile("BB", 2)), "A", &globe);
  // Destroying the ship takes its objects off the layer but leaves the four presenters. The object
  // count of 0 below therefore also proves that the failed load left nothing behind.
  good.reset();
  EXPECT_EQ(LoadShipToMap(missing, "X", &globe), nullptr);
  EXPECT_EQ(Layer().Presenters().Count(), 4);
  EXPECT_EQ(Layer().Objects().Count(), 0);
}

// The file itself is valid, so only the null globe can cause the refusal, and its message differs
// from the one for an unusable file.
TEST_F(ShipLayer, NoMapControlIsRefusedWithAMessage) {
  const std::string path = Write("Alpha.sdf", DesignFile("BB", 2));
  EXPECT_EQ(LoadShipToMap(path, "Alpha", nullptr), nullptr);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error loading ship! " + path});
}

}  // namespace
