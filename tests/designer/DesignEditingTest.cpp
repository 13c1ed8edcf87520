// Editing on the designer's map through the real window: the position read-out, funnels placed
// and deleted with the mouse, superstructure outlines clicked on the port half and mirrored, the
// zoom buttons, the hidden layer buttons, and what the render event draws in which order.
#include <gmock/gmock.h>

#include <QToolButton>

#include <cmath>
#include <cstdlib>

#include "DesignerFixture.h"
#include "battle/FightShip.h"
#include "designer/MapEditing.h"
#include "globe/Angles.h"
#include "globe/Geodesy.h"
#include "globe/GlobeUnits.h"
#include "globe/RecordingCanvas.h"
#include "platform/Conversions.h"

using testing::HasSubstr;

namespace {
constexpr TMapPoint kOrigin{};

// The point at a compass bearing and a distance in yards from the drawn ship's position.
TMapPoint At(int bearing, long double yards) {
  return DestinationPoint(kOrigin, BearingToMapAngle(static_cast<float>(bearing)),
                          FromUnits(TGlobeUnitTypes::Yard, yards));
}

// A map point given in seconds of arc.
TMapPoint Seconds(long double latitude, long double longitude) {
  return {FromUnits(TGlobeUnitTypes::Second, longitude), FromUnits(TGlobeUnitTypes::Second, latitude), 0};
}

// Where an outline point lies on the map, seen from the ship's position at the origin.
TMapPoint Placed(const TOutlinePoint& point) { return DestinationPoint(kOrigin, point.Angle, point.Distance); }

class DesignEditingTest : public DesignerWindowTest {
 protected:
  void SetUp() override {
    DesignerWindowTest::SetUp();
    CopyFixtureProgram(tmp);
    tmp.Write("Custom Files/Iron Duke.sdf", ReadFileBytes(SD_FIXTURES "/designer/Iron Duke.sdf"));
  }

  // The window with the fixture's Iron Duke loaded: a drawn ship at the origin heading north.
  TfrmDesignMain& OpenWithShip() {
    TfrmDesignMain& w = Open(tmp.Path());
    w.LoadDesign(DesignPath());
    EXPECT_TRUE(w.ShipGraphic);
    messages.Clear();
    return w;
  }
  std::string DesignPath() const { return tmp.Path() + "Custom Files/Iron Duke.sdf"; }

  GlobeWidget& Map() const { return *window->Globe41; }
  int32_t Altitude() const { return window->Globe->Projection().Altitude(); }
  void ZoomTo(int32_t altitude) {
    while (Altitude() > altitude) window->ZoomInBtn->click();
    ASSERT_EQ(Altitude(), altitude);
  }

  // The pixel that shows a map point, found with the map's own projection.
  QPoint PixelOf(const TMapPoint& point) const {
    TWindowPoint at;
    window->Globe->Projection().MapToWindow(point, at);
    return {static_cast<int>(std::floor(at.X)), static_cast<int>(std::floor(at.Y))};
  }
  void MoveTo(const TMapPoint& point) { QTest::mouseMove(&Map(), PixelOf(point)); }
  void Click(const TMapPoint& point, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseMove(&Map(), PixelOf(point));
    QTest::mouseClick(&Map(), button, {}, PixelOf(point));
  }
  void RightClick() { Click(At(0, 5), Qt::RightButton); }

  std::string Read() const { return Text(window->stPos); }
  const std::array<TOutlinePoint, OutlinePointCount>& Outline(int k) const {
    return window->ShipGraphic->Superstructure[static_cast<size_t>(k)];
  }

  // Draws the outline's port points (bearing, yards) with the mouse, then completes it.
  void DrawOutline(QToolButton* start, std::initializer_list<std::pair<int, int>> points) {
    start->click();
    for (auto [bearing, yards] : points) Click(At(bearing, yards));
    RightClick();
  }

  TempFolder tmp;
};

// Within a few globe units: the mirror images are projected and measured back.
void ExpectMirrored(const TOutlinePoint& starboard, const TOutlinePoint& port, const char* what) {
  const TMapPoint s = Placed(starboard), p = Placed(port);
  EXPECT_NEAR(s.Longitude, -p.Longitude, 3) << what;
  EXPECT_NEAR(s.Latitude, p.Latitude, 3) << what;
  EXPECT_GT(starboard.Distance, 0) << what;
}

void ExpectSame(const TOutlinePoint& a, const TOutlinePoint& b, const char* what) {
  EXPECT_EQ(a.Angle, b.Angle) << what;
  EXPECT_EQ(a.Distance, b.Distance) << what;
}
}  // namespace

TEST(PositionTextTest, PadsTheNumberPartBeforeTheHemisphereLetter) {
  const struct {
    bool latitude;
    const char* text;
    bool wide;
    const char* padded;
  } cases[] = {
      {true, "00012N ", false, "00012N"},   // the read-out's own texts are never padded
      {true, " 12N\t", false, "0012N"},     // blanks and control characters trimmed first
      {true, "12N", true, "000012N"},
      {true, "1S", false, "1S"},            // a number part reading 1 stays as it is
      {true, "01S", false, "01S"},
      {true, "", false, "0000"},            // no letter: the empty number part is padded
      {true, " \t", true, "000000"},
      {false, "00003W", false, "00003W"},
      {false, "3W", false, "00003W"},
      {false, "3W", true, "0000003W"},
      {false, " 3W", false, "000 3W"},       // longitudes are not trimmed
      {false, "1E", true, "1E"},
      {false, "", false, "00000"},
      {false, "", true, "0000000"},
  };
  for (const auto& c : cases) {
    const std::string padded = c.latitude ? PadLatitudeText(c.text, c.wide) : PadLongitudeText(c.text, c.wide);
    EXPECT_EQ(padded, c.padded) << (c.latitude ? "latitude " : "longitude ") << '"' << c.text << '"';
  }
}

TEST_F(DesignEditingTest, TheReadOutShowsLatitudeAndLongitudeWithoutShipAndBearingAndYardsWithOne) {
  TfrmDesignMain& w = Open(tmp.Path());
  ASSERT_EQ(Map().size(), QSize(217, 529));
  // Far enough out that a few seconds of arc lie on the map.
  for (int32_t expected : {40, 48, 58, 70, 84, 101}) {
    w.ZoomOutBtn->click();
    EXPECT_EQ(Altitude(), expected);
  }
  MoveTo(Seconds(12.25L, -3.25L));
  EXPECT_EQ(Read(), "  00012N 00003W");
  MoveTo(kOrigin);
  EXPECT_EQ(Read(), "  00000N 00000E");
  MoveTo(Seconds(-7.25L, 5.25L));
  EXPECT_EQ(Read(), "  00007S 00005E");

  w.LoadDesign(DesignPath());
  ASSERT_TRUE(w.ShipGraphic);
  ZoomTo(10);
  MoveTo(kOrigin);
  EXPECT_EQ(Read(), "0 degrees 0 yds");
  MoveTo(At(45, 35));
  EXPECT_EQ(Read(), "45 degrees 35 yds");
  MoveTo(At(200, 60));
  EXPECT_EQ(Read(), "200 degrees 60 yds");

  // Off the globe the read-out keeps its text and a right click does not end a mode.
  w.Globe->Projection().SetAltitude(2000000000);
  w.Button7->click();
  QTest::mouseMove(&Map(), QPoint(3, 3));
  QTest::mouseClick(&Map(), Qt::RightButton, {}, QPoint(3, 3));
  EXPECT_EQ(Read(), "200 degrees 60 yds");
  EXPECT_EQ(w.EditMode, 10);
}

TEST_F(DesignEditingTest, AFunnelClickStoresSignedYardsAheadOrAftAndEndsTheMode) {
  TfrmDesignMain& w = OpenWithShip();
  ZoomTo(10);
  const struct {
    QToolButton* button;
    int funnel;
    QLabel* text;
    int bearing;
    int yards;
    int pos;
  } cases[] = {
      {w.bnFunnel1, 1, w.stFunnel1Pos, 45, 35, -35},
      {w.Button4, 2, w.stFunnel2Pos, 200, 60, 60},
      {w.Button5, 3, w.stFunnel3Pos, 0, 55, -55},
      {w.Button6, 4, w.stFunnel4Pos, 180, 70, 70},
      {w.Button6, 4, w.stFunnel4Pos, 320, 25, -25},
  };
  for (const auto& c : cases) {
    c.button->click();
    EXPECT_EQ(w.EditMode, c.funnel);
    EXPECT_EQ(Map().cursor().shape(), Qt::PointingHandCursor);
    Click(At(c.bearing, c.yards));
    EXPECT_EQ(w.ShipGraphic->Funnels[static_cast<size_t>(c.funnel)].Pos, c.pos) << c.bearing;
    EXPECT_EQ(Text(c.text), std::to_string(c.pos));
    EXPECT_EQ(w.EditMode, 0);
    EXPECT_EQ(Map().cursor().shape(), Qt::ArrowCursor);
  }
  // One click places one funnel.
  Click(At(180, 10));
  EXPECT_EQ(w.ShipGraphic->Funnels[4].Pos, -25);
  EXPECT_TRUE(messages.Log.empty());

  // At the ship's position the funnel is none: not drawn, saved as 0.
  w.bnFunnel1->click();
  Click(kOrigin);
  EXPECT_EQ(w.ShipGraphic->Funnels[1].Pos, 0);
  EXPECT_EQ(Text(w.stFunnel1Pos), "0");
}

TEST_F(DesignEditingTest, ExactlyAbeamCountsAsAft) {
  TfrmDesignMain& w = OpenWithShip();
  const struct {
    int bearing;
    int pos;
  } cases[] = {{0, -30}, {45, -30}, {89, -30}, {90, 30}, {91, 30}, {200, 30}, {270, 30}, {271, -30}, {359, -30}};
  for (const auto& c : cases) {
    w.SetFunnelPosition(3, c.bearing, 30);
    EXPECT_EQ(w.ShipGraphic->Funnels[3].Pos, c.pos) << c.bearing;
    EXPECT_EQ(Text(w.stFunnel3Pos), std::to_string(c.pos)) << c.bearing;
  }
}

TEST_F(DesignEditingTest, TheOvalBoxShapesAFunnelWhenPlacedAndOtherwiseOnlyTheSave) {
  TfrmDesignMain& w = OpenWithShip();
  ZoomTo(10);
  w.cbFunnel3Oval->setChecked(true);
  w.Button5->click();
  Click(At(180, 20));
  EXPECT_TRUE(w.ShipGraphic->Funnels[3].Oval);
  EXPECT_EQ(w.ShipGraphic->Funnels[3].Pos, 20);

  // Ticking the box afterwards changes what is saved, not the drawn funnel.
  w.cbFunnel3Oval->setChecked(false);
  w.cbFunnel1Oval->setChecked(false);
  EXPECT_TRUE(w.ShipGraphic->Funnels[3].Oval);
  EXPECT_TRUE(w.ShipGraphic->Funnels[1].Oval) << "the file's oval first funnel";
  ASSERT_TRUE(w.SaveDesign(DesignPath()));
  const std::string file = ReadFileBytes(DesignPath());
  EXPECT_THAT(file, HasSubstr("Funnel3Pos=20\r\n"));
  EXPECT_THAT(file, HasSubstr("Funnel1Oval=0\r\n"));
  EXPECT_THAT(file, HasSubstr("Funnel3Oval=0\r\n"));
}

TEST_F(DesignEditingTest, DeletingAFunnelAsksAndKeepsItsOvalBox) {
  TfrmDesignMain& w = OpenWithShip();
  ASSERT_EQ(w.ShipGraphic->Funnels[1].Pos, -40);
  ASSERT_TRUE(w.cbFunnel1Oval->isChecked());

  messages.Answers.push_back(TModalResult::mrCancel);
  w.bnDelFunnel->click();
  ASSERT_EQ(messages.Log.size(), 1u);
  EXPECT_EQ(messages.Log[0].text, "Delete funnel?");
  EXPECT_EQ(messages.Log[0].type, TMsgDlgType::mtConfirmation);
  EXPECT_EQ(messages.Log[0].buttons, mbOK | mbCancel);
  EXPECT_EQ(w.ShipGraphic->Funnels[1].Pos, -40);
  EXPECT_EQ(Text(w.stFunnel1Pos), "-40");

  messages.Answers.push_back(TModalResult::mrOk);
  w.bnDelFunnel->click();
  EXPECT_EQ(w.ShipGraphic->Funnels[1].Pos, 0);
  EXPECT_EQ(Text(w.stFunnel1Pos), "0");
  EXPECT_TRUE(w.cbFunnel1Oval->isChecked());
  EXPECT_TRUE(w.ShipGraphic->Funnels[1].Oval);

  // Each button deletes its own funnel.
  messages.Answers.push_back(TModalResult::mrOk);
  w.stDelFunnel2->click();
  EXPECT_EQ(w.ShipGraphic->Funnels[2].Pos, 0);
  EXPECT_EQ(Text(w.stFunnel2Pos), "0");
  w.ShipGraphic->Funnels[3].Pos = 7;
  w.ShipGraphic->Funnels[4].Pos = 9;
  w.bnDeleteFunnel3->click();
  EXPECT_EQ(w.ShipGraphic->Funnels[3].Pos, 0);
  EXPECT_EQ(w.ShipGraphic->Funnels[4].Pos, 9);
  w.bnDelFunnel4->click();
  EXPECT_EQ(w.ShipGraphic->Funnels[4].Pos, 0);
}

TEST_F(DesignEditingTest, ThreePortClicksBecomeAWholeMirroredOutline) {
  TfrmDesignMain& w = OpenWithShip();
  ZoomTo(10);
  w.Button7->click();
  EXPECT_EQ(w.EditMode, 10);
  EXPECT_TRUE(w.ShipGraphic->IsLine[0]) << "shown as an open line while drawn";
  Click(At(330, 50));
  Click(At(280, 20));
  // The starboard half and the centre line take no points, silently.
  Click(At(45, 30));
  Click(At(0, 30));
  Click(At(225, 30));
  EXPECT_EQ(w.OutlinePointCount, 3);
  EXPECT_EQ(Text(w.stNoPoints), "3");
  EXPECT_TRUE(messages.Log.empty());
  const std::array<TOutlinePoint, OutlinePointCount> clicked = Outline(0);
  const int yards[] = {50, 20, 30};
  for (int i = 0; i < 3; ++i) {
    EXPECT_LT(Placed(clicked[static_cast<size_t>(i)]).Longitude, 0) << i;
    EXPECT_NEAR(ToUnits(clicked[static_cast<size_t>(i)].Distance, TGlobeUnitTypes::Yard), yards[i], 0.3) << i;
  }
  EXPECT_EQ(clicked[3].Distance, 0);
  // The rubber band starts at the last accepted click.
  EXPECT_NEAR(w.LastClickPoint.Longitude, At(225, 30).Longitude, 20);
  EXPECT_NEAR(w.LastClickPoint.Latitude, At(225, 30).Latitude, 20);

  RightClick();
  EXPECT_EQ(w.EditMode, 0);
  EXPECT_TRUE(IsNullPoint(w.LastClickPoint));
  EXPECT_TRUE(IsNullPoint(w.MousePoint));
  EXPECT_FALSE(w.ShipGraphic->IsLine[0]) << "the Line box, copied by the right click";
  EXPECT_EQ(w.OutlinePointCount, 3) << "kept until the next outline starts";
  const auto& done = Outline(0);
  ExpectSame(done[0], clicked[0], "point 0");
  ExpectSame(done[1], clicked[1], "point 1");
  for (int i = 2; i <= 9; ++i) ExpectSame(done[static_cast<size_t>(i)], clicked[2], "padding");
  for (int i = 10; i <= 18; ++i) ExpectMirrored(done[static_cast<size_t>(i)], clicked[2], "mirror of the last point");
  ExpectMirrored(done[19], clicked[1], "point 19");
  ExpectMirrored(done[20], clicked[0], "point 20");
}

TEST_F(DesignEditingTest, TenPointsAtMostAndEachOutlineCountsInItsOwnRow) {
  TfrmDesignMain& w = OpenWithShip();
  ZoomTo(10);
  w.Button9->click();
  EXPECT_EQ(w.EditMode, 12);
  for (auto [bearing, yards] : {std::pair{350, 40}, {330, 30}, {300, 20}, {280, 22}, {270, 20}, {260, 22}, {240, 25},
                                 {220, 30}, {200, 50}, {190, 60}})
    Click(At(bearing, yards));
  EXPECT_EQ(Text(w.stNoPoints2), "10");
  EXPECT_EQ(Text(w.stNoPoints), "0");
  const std::array<TOutlinePoint, OutlinePointCount> clicked = Outline(2);
  Click(At(200, 30));
  ASSERT_EQ(messages.Log.size(), 1u);
  EXPECT_EQ(messages.Log[0].text, "Max 10 points!");
  EXPECT_EQ(messages.Log[0].type, TMsgDlgType::mtInformation);
  EXPECT_EQ(messages.Log[0].buttons, mbOK);
  EXPECT_EQ(w.OutlinePointCount, 10);
  EXPECT_EQ(w.EditMode, 12);
  ExpectSame(Outline(2)[10], TOutlinePoint{}, "nothing stored");

  RightClick();
  const auto& done = Outline(2);
  for (int i = 0; i <= 9; ++i) ExpectSame(done[static_cast<size_t>(i)], clicked[static_cast<size_t>(i)], "port");
  ExpectMirrored(done[10], clicked[9], "point 10");
  ExpectMirrored(done[11], clicked[9], "point 11");
  for (int i = 12; i <= 20; ++i) ExpectMirrored(done[static_cast<size_t>(i)], clicked[static_cast<size_t>(20 - i)], "starboard");

  // Starting it again clears it; the old count shows until a point is accepted.
  w.Button9->click();
  EXPECT_EQ(w.OutlinePointCount, 0);
  EXPECT_EQ(Text(w.stNoPoints2), "10");
  for (const TOutlinePoint& p : Outline(2)) ExpectSame(p, TOutlinePoint{}, "cleared");
  Click(At(300, 20));
  EXPECT_EQ(Text(w.stNoPoints2), "1");
  w.Button10->click();
  Click(At(300, 20));
  Click(At(250, 20));
  EXPECT_EQ(Text(w.stNoPoints3), "2");
  w.Button8->click();
  Click(At(300, 20));
  EXPECT_EQ(Text(w.stNoPoints1), "1");
  EXPECT_EQ(Text(w.stNoPoints2), "1");
}

TEST_F(DesignEditingTest, LeavingAnOutlineByAnotherButtonLeavesItUnmirroredAsALine) {
  TfrmDesignMain& w = OpenWithShip();
  ZoomTo(10);
  w.Button8->click();
  Click(At(330, 40));
  Click(At(260, 30));
  w.bnFunnel1->click();
  const auto& left = Outline(1);
  EXPECT_GT(left[1].Distance, 0);
  for (int i = 2; i <= 20; ++i) ExpectSame(left[static_cast<size_t>(i)], TOutlinePoint{}, "neither padded nor mirrored");
  EXPECT_TRUE(w.ShipGraphic->IsLine[1]);
  // The rubber band stays until a right click.
  EXPECT_FALSE(IsNullPoint(w.LastClickPoint));
  Click(At(180, 30));
  EXPECT_EQ(w.ShipGraphic->Funnels[1].Pos, 30);
  EXPECT_TRUE(w.ShipGraphic->IsLine[1]);

  // A right click with no mode clears the band, copies the Line boxes and moves the ship home.
  w.cbClosed->setChecked(true);
  w.ShipGraphic->Location->MoveTo(At(90, 100));
  RightClick();
  EXPECT_TRUE(IsNullPoint(w.LastClickPoint));
  EXPECT_FALSE(w.ShipGraphic->IsLine[1]);
  EXPECT_TRUE(w.ShipGraphic->IsLine[0]);
  EXPECT_TRUE(IsNullPoint(w.ShipGraphic->Position()));
  EXPECT_EQ(left[2].Distance, 0) << "not completed without its mode";

  // A right click with no point accepted leaves the outline empty.
  w.Button10->click();
  RightClick();
  for (const TOutlinePoint& p : Outline(3)) ExpectSame(p, TOutlinePoint{}, "empty");
}

TEST_F(DesignEditingTest, WithoutADrawnShipOnlyTheModesAndTheCursorChange) {
  TfrmDesignMain& w = Open(tmp.Path());
  w.Button7->click();
  EXPECT_EQ(w.EditMode, 0);
  w.bnDelFunnel->click();
  w.bnDelFunnel4->click();
  EXPECT_TRUE(messages.Log.empty()) << "no question without a drawn ship";
  w.Button4->click();
  EXPECT_EQ(w.EditMode, 2);
  EXPECT_EQ(Map().cursor().shape(), Qt::PointingHandCursor);
  Click(At(180, 60));
  EXPECT_EQ(w.EditMode, 2);
  EXPECT_EQ(Text(w.stFunnel2Pos), "0");
  RightClick();
  EXPECT_EQ(w.EditMode, 0);
  EXPECT_EQ(Map().cursor().shape(), Qt::ArrowCursor);
  EXPECT_TRUE(messages.Log.empty());
}

TEST_F(DesignEditingTest, ZoomStopsAtFourGoingInAndBelowTheLargestAltitudeGoingOut) {
  TfrmDesignMain& w = Open(tmp.Path());
  ASSERT_EQ(Altitude(), 33);
  std::vector<int32_t> in;
  for (int i = 0; i < 20; ++i) {
    w.ZoomInBtn->click();
    in.push_back(Altitude());
  }
  EXPECT_EQ(in, (std::vector<int32_t>{30, 27, 24, 22, 20, 18, 16, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 4, 4}));

  w.Globe->Projection().SetAltitude(1789569705);  // x 1.2 = 2,147,483,646
  ASSERT_EQ(Altitude(), 1789569705);
  w.ZoomOutBtn->click();
  EXPECT_EQ(Altitude(), 2147483646);
  w.ZoomOutBtn->click();
  EXPECT_EQ(Altitude(), 2147483646);
  w.Globe->Projection().SetAltitude(1789569706);  // x 1.2 rounds to 2,147,483,647
  w.ZoomOutBtn->click();
  EXPECT_EQ(Altitude(), 1789569706);
  EXPECT_TRUE(messages.Log.empty());
}

TEST_F(DesignEditingTest, TheHiddenLayerButtonsShowTheLayersIndexAndMoveIt) {
  TfrmDesignMain& w = Open(tmp.Path());
  EXPECT_FALSE(w.Button11->isVisible());
  EXPECT_FALSE(w.Button12->isVisible());
  w.Button11->click();
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"-1"});

  TGlobeLayers& layers = w.Globe->Layers();
  const int before = layers.Count();
  layers.Add("First");
  layers.Add("SuperstructureLayer");
  layers.Add("Last");
  messages.Clear();
  w.Button12->click();
  EXPECT_EQ(layers.IndexOf("SuperstructureLayer"), before + 2);
  w.Button11->click();
  w.Button11->click();
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{IntToStr(before + 1), IntToStr(before + 2), IntToStr(before + 1)}));
  EXPECT_EQ(layers.IndexOf("SuperstructureLayer"), before);
  EXPECT_EQ(layers.IndexOf("First"), before + 1);
}

TEST_F(DesignEditingTest, TheRenderEventDrawsSuperstructureFunnelsTurretsSecondariesThenTheRubberBand) {
  TfrmDesignMain& w = OpenWithShip();
  ZoomTo(10);
  DrawOutline(w.Button7, {{330, 50}, {270, 20}, {220, 35}});
  w.ShipGraphic->ShowSec = true;  // the fixture's small secondaries are drawn only then
  // Drawing a second outline: one point accepted, the mouse elsewhere.
  w.Button8->click();
  Click(At(300, 30));
  MoveTo(At(250, 35));
  ASSERT_FALSE(IsNullPoint(w.LastClickPoint));
  ASSERT_FALSE(IsNullPoint(w.MousePoint));

  // What the layers draw (the hull) comes first; the render event adds the rest.
  auto render = [&w] {
    TRecordingCanvas canvas;
    w.Globe->Render(canvas, 217, 529);
    return canvas.Calls;
  };
  const auto handler = std::move(w.Globe->OnRender);
  w.Globe->OnRender = nullptr;
  const size_t layerCalls = render().size();
  w.Globe->OnRender = handler;
  const std::vector<TCanvasCall> all = render();
  ASSERT_GT(all.size(), layerCalls);
  const std::vector<TCanvasCall> calls(all.begin() + static_cast<std::ptrdiff_t>(layerCalls), all.end());

  const TFightingShip& ship = *w.ShipGraphic;
  size_t at = 0;
  // Outline 0 as a closed shape, outline 1 as a line; solid black on silver.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[at].Kind, TCanvasCallKind::Polygon);
  EXPECT_EQ(calls[at].Points.size(), 21u);
  EXPECT_EQ(calls[at + 1].Kind, TCanvasCallKind::Polyline);
  for (; at < 2; ++at) {
    EXPECT_EQ(calls[at].Brush.Color, clSilver);
    EXPECT_EQ(calls[at].Pen, (TCanvasPen{clBlack, psSolid, 1}));
  }
  // Two funnels, black, with the dotted pen the superstructure's track line leaves.
  for (int f = 0; f < 2; ++f, ++at) {
    ASSERT_LT(at, calls.size());
    EXPECT_EQ(calls[at].Kind, TCanvasCallKind::Polygon) << "funnel";
    EXPECT_EQ(calls[at].Points.size(), 12u) << "funnel";
    EXPECT_EQ(calls[at].Brush.Color, clBlack) << "funnel";
    EXPECT_EQ(calls[at].Pen, (TCanvasPen{clBlack, psDot, 1})) << "funnel";
  }
  // Then every main turret, then the secondaries, all on silver with a solid pen.
  const size_t turrets = ship.Turrets.size();
  ASSERT_GT(turrets, 0u);
  for (size_t t = 0; t < turrets; ++t, ++at) {
    ASSERT_LT(at, calls.size());
    EXPECT_EQ(calls[at].Kind, TCanvasCallKind::Polygon) << "turret";
    EXPECT_EQ(calls[at].Points.size(), 20u) << "turret";
    EXPECT_EQ(calls[at].Pen, (TCanvasPen{clBlack, psSolid, 1})) << "turret";
  }
  size_t secondaries = 0;
  for (; at < calls.size() && calls[at].Kind == TCanvasCallKind::Polygon; ++at, ++secondaries)
    EXPECT_EQ(calls[at].Brush.Color, clSilver) << "secondary";
  EXPECT_EQ(secondaries, 12u) << "12 casemates: six a side";
  // Last the rubber band, from the last click to the mouse in 10 steps with the pen left over.
  ASSERT_EQ(at + 1, calls.size());
  EXPECT_EQ(calls[at].Kind, TCanvasCallKind::Line);
  EXPECT_EQ(calls[at].Steps, 10);
  EXPECT_EQ(calls[at].Points.front(), w.LastClickPoint);
  EXPECT_EQ(calls[at].Points.back(), w.MousePoint);
  EXPECT_EQ(calls[at].Pen, (TCanvasPen{clBlack, psSolid, 1}));

  // Without a drawn ship (a load that gave none) only the band is left; after a right click not
  // even that.
  w.ShipGraphic.reset();
  std::vector<TCanvasCall> bare = render();
  ASSERT_FALSE(bare.empty());
  EXPECT_EQ(bare.back().Kind, TCanvasCallKind::Line);
  EXPECT_EQ(bare.back().Pen, (TCanvasPen{clBlack, psSolid, 1})) << "the render's start pen";
  RightClick();
  EXPECT_EQ(render().size(), bare.size() - 1);
}
