/*
 * Exercises the map control without a window: layers hold presenters and objects, and a render
 * sends what they describe to a recording canvas whose call list is then inspected. An object
 * joins its layer through the source passed to its constructor and picks its presenter by
 * identifier within that layer. Either side may be destroyed first, so both orders are tested. The
 * control's canvas draws during a render, when it is the one passed to Render, and the render
 * event comes after the layers. Mouse input is simply passed on to callbacks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "globe/Globe.h"
#include "globe/RecordingCanvas.h"
#include "platform/Exceptions.h"

namespace {

// Sizes are in metres so that the render test can check their conversion to pixels. No identifier
// is set here; the list assigns one when the presenter is added.
std::unique_ptr<TPolygonPresenter> ShipPresenter() {
  auto p = std::make_unique<TPolygonPresenter>();
  p->Name = "LargeShipPresenter2";
  p->PolyBrush.BrushColor = clGray;
  p->TitleFont.FontUnit = TGlobeUnitTypes::Meter;
  p->TitleFont.FontSize = 300;
  p->TitleAlignment = taRight;
  p->TitleOffset = 100;
  return p;
}

std::unique_ptr<TPolyPresenter> SmokePresenter() {
  auto p = std::make_unique<TPolyPresenter>();
  p->Name = "SmokePresenter";
  p->PolyPen = TGlobePen{clBlack, psDot, 6, TGlobeUnitTypes::Meter};
  return p;
}

TEST(Layers, GetLayerFindsWithoutCaseOrCreatesAtTheEnd) {
  TGlobe4 globe;
  TGlobeLayer& ships = GetLayer("ShipLayer", globe);
  EXPECT_EQ(&GetLayer("shiplayer", globe), &ships);
  EXPECT_EQ(globe.Layers().Count(), 1);
  TGlobeLayer& other = GetLayer("SmokeLayer", globe);
  EXPECT_EQ(globe.Layers().Count(), 2);
  EXPECT_EQ(globe.Layers()[1], &other);
  EXPECT_EQ(other.Name, "SmokeLayer");
  // Find ignores case like GetLayer but does not create: the missing name below gives null, and
  // index 2 is still empty afterwards.
  EXPECT_EQ(globe.Layers().Find("SHIPLAYER"), &ships);
  EXPECT_EQ(globe.Layers().Find("SuperstructureLayer"), nullptr);
  EXPECT_EQ(globe.Layers().IndexOf("SuperstructureLayer"), -1);
  EXPECT_EQ(globe.Layers()[2], nullptr);
  EXPECT_EQ(globe.Layers()[-1], nullptr);
}

TEST(Layers, MoveReordersAndIgnoresIndexesOutsideTheList) {
  TGlobe4 globe;
  for (const char* name : {"A", "B", "C"}) globe.Layers().Add(name);
  auto order = [&] {
    std::string s;
    for (int i = 0; i < globe.Layers().Count(); ++i) s += globe.Layers()[i]->Name;
    return s;
  };
  // The second argument is the final position after removal: A leaves index 0 and ends at index 2,
  // giving BCA. Moving it from 2 to 1 then gives BAC.
  globe.Layers().Move(0, 2);
  EXPECT_EQ(order(), "BCA");
  globe.Layers().Move(2, 1);
  EXPECT_EQ(order(), "BAC");
  // Covers both arguments just below and just above the valid range. 3 equals the count and is
  // refused even as a destination, so it does not mean "append".
  for (auto [from, to] : {std::pair{-1, 0}, {0, -1}, {0, 3}, {3, 0}}) globe.Layers().Move(from, to);
  EXPECT_EQ(order(), "BAC");
  EXPECT_EQ(globe.Layers().IndexOf("c"), 2);
}

TEST(Presenters, IdentifiersAndExactNames) {
  TGlobe4 globe;
  TGlobePresenters& list = GetLayer("ShipLayer", globe).Presenters();
  EXPECT_EQ(list.Add(SmokePresenter()), 1);
  EXPECT_EQ(list.Add(std::make_unique<TPolyPresenter>()), 2);
  // An identifier given by the caller is kept, and the next automatic one continues after it with
  // 11, which avoids a clash.
  EXPECT_EQ(list.Add(std::make_unique<TPolygonPresenter>(10)), 10);
  EXPECT_EQ(list.Add(ShipPresenter()), 11);
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.Find("SmokePresenter"), list[0]);
  // Presenter names are matched with case, unlike layer names.
  EXPECT_EQ(list.Find("smokepresenter"), nullptr);
  EXPECT_EQ(list.ByID(11)->Name, "LargeShipPresenter2");
  EXPECT_EQ(list.ByID(3), nullptr);
  EXPECT_EQ(list[4], nullptr);
  // A presenter that nobody configured draws with a black one-pixel pen and a white brush.
  const auto* plain = dynamic_cast<TPolyPresenter*>(list[1]);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->PolyPen.PenUnit, TGlobeUnitTypes::Pixel);
  EXPECT_EQ(plain->PolyBrush.BrushStyle, bsSolid);
}

TEST(MapObjects, ChainsKeepTheirPointsAndCheckIndexes) {
  TGlobeObjectSource source;
  TGeoDataObject object(source);
  TPointChain& first = object.Chains(0);
  first.Add({1, 2});
  object.Chains(5).Add({3, 4});  // adding chains keeps the reference to chain 0 valid
  first.Add({5, 6});
  // Asking for chain 5 created the empty chains 1 to 4 as well, hence 6.
  EXPECT_EQ(object.ChainCount(), 6);
  EXPECT_EQ(object.Chains(0).Count(), 2);
  EXPECT_EQ(object.Chains(0)[1], (TMapPoint{5, 6}));
  // Points are checked strictly, whereas a chain index inside the limit creates the chain.
  // MaxChains itself is already out of range.
  EXPECT_THROW(object.Chains(0)[2], ERangeError);
  EXPECT_THROW(object.Chains(-1), ERangeError);
  EXPECT_THROW(object.Chains(TGeoDataObject::MaxChains), ERangeError);
  first.Clear();
  EXPECT_EQ(object.Chains(0).Count(), 0);
}

TEST(MapObjects, StoredCentroidHiddenFlagAndRedrawRequests) {
  TGlobe4 globe;
  int redraws = 0;
  globe.OnRedrawRequest = [&] { ++redraws; };
  TGeoDataObject object(GetLayer("ShipLayer", globe).Objects());
  object.Chains(0).Add({1000, 1000});
  object.MoveTo({-5, 7});
  EXPECT_EQ(object.Centroid(), (TMapPoint{-5, 7}));  // not derived from the chain
  EXPECT_FALSE(object.IsHidden());
  object.Hide();
  EXPECT_TRUE(object.IsHidden());
  object.Show();
  object.Redraw();
  // One request each for MoveTo, Hide, Show and Redraw. Building the object and adding a point ask
  // for none, so code that changes only chains must call Redraw itself.
  EXPECT_EQ(redraws, 4);
}

TEST(MapObjects, ObjectFreedBeforeItsLayerLeavesIt) {
  TGlobe4 globe;
  TGlobeLayer& layer = GetLayer("ShipLayer", globe);
  const int32_t id = layer.Presenters().Add(ShipPresenter());
  auto first = std::make_unique<TGeoDataObject>(layer.Objects());
  TGeoDataObject second(layer.Objects());
  auto third = std::make_unique<TGeoDataObject>(layer.Objects());
  for (TGeoDataObject* o : {first.get(), &second, third.get()}) {
    o->PresenterID = id;
    o->Chains(0).Add({1, 1});
  }
  // Removing the first of three shows that the others close up and keep their order. The render
  // afterwards would touch the freed object if the layer still listed it.
  first.reset();
  ASSERT_EQ(layer.Objects().Count(), 2);
  EXPECT_EQ(layer.Objects()[0], &second);
  EXPECT_EQ(layer.Objects()[1], third.get());
  EXPECT_EQ(layer.Objects()[2], nullptr);
  TRecordingCanvas canvas;
  globe.Render(canvas, 217, 529);
  EXPECT_EQ(canvas.CallsOf(TCanvasCallKind::Polygon).size(), 2u);
}

TEST(MapObjects, ObjectOutlivingItsMapControlIsDetached) {
  auto globe = std::make_unique<TGlobe4>();
  int redraws = 0;
  globe->OnRedrawRequest = [&] { ++redraws; };
  auto object = std::make_unique<TGeoDataObject>(GetLayer("ShipLayer", *globe).Objects());
  globe.reset();
  // The map control clears the link when it goes, so the calls below change the object alone and
  // its destructor has no list to leave.
  EXPECT_EQ(object->Source(), nullptr);
  object->MoveTo({1, 1});
  object->Hide();
  object->Redraw();
  object->Chains(0).Add({2, 2});
  object.reset();
  EXPECT_EQ(redraws, 0);
}

TEST(Render, LayersInOrderWithTheirPresentersThenTheRenderEvent) {
  TGlobe4 globe;
  globe.SurfaceColor = clAqua;
  globe.CenterOn(0, 0);
  globe.Projection().SetAltitude(33);
  TGlobeLayer& ships = GetLayer("ShipLayer", globe);
  TGlobeLayer& top = GetLayer("TopLayer", globe);
  const int32_t smokeID = ships.Presenters().Add(SmokePresenter());
  const int32_t shipID = ships.Presenters().Add(ShipPresenter());
  top.Presenters().Add(SmokePresenter());  // identifier 1 on its own layer

  // Created before the ship layer's objects, yet drawn after them, because layer order decides
  // first.
  TGeoDataObject over(top.Objects());  // a later layer draws over the earlier one
  over.PresenterID = 1;
  over.Chains(0).Add({9, 9});
  over.Chains(0).Add({10, 10});
  // Within a layer the objects' order counts, not the presenters': the hull is drawn before the
  // smoke although the smoke presenter was added first.
  TGeoDataObject hull(ships.Objects());
  hull.PresenterID = shipID;
  hull.Closed = true;
  hull.Title = "BB Alpha";
  hull.MoveTo({0, 0});
  hull.Chains(0).Add({0, 100});
  hull.Chains(0).Add({50, -100});
  hull.Chains(0).Add({-50, -100});
  // Each chain becomes a polygon call of its own, even with a single point, and the title follows
  // once after both.
  hull.Chains(1).Add({0, 10});
  TGeoDataObject smoke(ships.Objects());
  smoke.PresenterID = smokeID;
  smoke.Chains(0).Add({0, 0});
  smoke.Chains(0).Add({0, -200});
  TGeoDataObject hidden(ships.Objects());
  hidden.PresenterID = shipID;
  hidden.Chains(0).Add({1, 1});
  hidden.Hide();
  TGeoDataObject unpresented(ships.Objects());  // identifier 0 names no presenter
  unpresented.Chains(0).Add({2, 2});
  unpresented.Title = "nobody";

  TRecordingCanvas canvas;
  canvas.Pen = TCanvasPen{clRed, psDash, 9};  // left over from an earlier paint
  std::vector<TCanvasCall> duringEvent;
  globe.OnRender = [&](TGlobe4& sender) {
    EXPECT_EQ(&sender.Canvas(), &canvas);
    EXPECT_EQ(sender.Canvas().Pen, TCanvasPen{});
    EXPECT_EQ(sender.Canvas().Brush, TCanvasBrush{});
    sender.Canvas().RenderLine({0, 0}, {100, -55}, 10);
  };
  globe.Render(canvas, 217, 529);

  using K = TCanvasCallKind;
  // One surface, two hull chains, one title, the smoke trail, the upper layer's line and the
  // event's band make 7. The hidden object and the one without a presenter add nothing.
  ASSERT_EQ(canvas.Calls.size(), 7u);
  EXPECT_EQ(canvas.Calls[0].Kind, K::Surface);
  EXPECT_EQ(canvas.Calls[0].Surface, clAqua);

  const TCanvasCall& chain0 = canvas.Calls[1];
  EXPECT_EQ(chain0.Kind, K::Polygon);
  EXPECT_EQ(chain0.Points, (std::vector<TMapPoint>{{0, 100}, {50, -100}, {-50, -100}}));
  EXPECT_EQ(chain0.Pen, (TCanvasPen{clBlack, psSolid, 1}));
  EXPECT_EQ(chain0.Brush, (TCanvasBrush{clGray, bsSolid}));
  EXPECT_EQ(canvas.Calls[2].Kind, K::Polygon);
  EXPECT_EQ(canvas.Calls[2].Points, (std::vector<TMapPoint>{{0, 10}}));

  const TCanvasCall& title = canvas.Calls[3];
  EXPECT_EQ(title.Kind, K::Text);
  EXPECT_EQ(title.Text, "BB Alpha");
  EXPECT_EQ(title.Points, (std::vector<TMapPoint>{{0, 0}}));
  EXPECT_EQ(title.Alignment, taRight);
  // Units per metre times pixels per unit, about 1.236 pixels per metre at altitude 33. The 300 m
  // font thus becomes about 371 pixels and the 100 m offset about 124.
  const long double metre = 48.59611231101512L * globe.Projection().Scale();  // pixels
  EXPECT_NEAR(static_cast<double>(title.Font.PixelSize), static_cast<double>(300 * metre), 1e-9);
  EXPECT_NEAR(static_cast<double>(title.Offset), static_cast<double>(100 * metre), 1e-9);

  const TCanvasCall& trail = canvas.Calls[4];
  EXPECT_EQ(trail.Kind, K::Polyline);
  EXPECT_EQ(trail.Pen, (TCanvasPen{clBlack, psDot, 7}));  // 6 m = 7.41 px at altitude 33

  EXPECT_EQ(canvas.Calls[5].Kind, K::Polyline);
  EXPECT_EQ(canvas.Calls[5].Points.front(), (TMapPoint{9, 9}));

  const TCanvasCall& band = canvas.Calls[6];
  EXPECT_EQ(band.Kind, K::Line);
  EXPECT_EQ(band.Steps, 10);
  // Ten steps need eleven points, both ends included. Point i is (10i, -5.5i), with halves rounded
  // to the even number.
  ASSERT_EQ(band.Points.size(), 11u);
  EXPECT_EQ(band.Points[1], (TMapPoint{10, -6}));  // -5.5 to the even -6
  EXPECT_EQ(band.Points[3], (TMapPoint{30, -16}));  // -16.5 to the even -16
  EXPECT_EQ(band.Points[10], (TMapPoint{100, -55}));
  EXPECT_EQ(band.Pen, TCanvasPen{});

  // Outside a render the canvas draws nothing.
  EXPECT_NE(&globe.Canvas(), &canvas);
  // The control has gone back to another canvas, so this call must not reach the recording one.
  globe.Canvas().RenderPolygon(chain0.Points.data(), 3);
  EXPECT_EQ(canvas.Calls.size(), 7u);
}

TEST(Render, SmallTitlesThinPensGraticuleAndStartState) {
  TGlobe4 globe;
  globe.ShowGraticule = true;
  TGlobeLayer& ships = GetLayer("ShipLayer", globe);
  const int32_t id = ships.Presenters().Add(SmokePresenter());
  ships.Presenters().ByID(id)->TitleFont.FontUnit = TGlobeUnitTypes::Meter;
  ships.Presenters().ByID(id)->TitleFont.FontSize = 200;  // far below a pixel for the whole globe
  TGeoDataObject smoke(ships.Objects());
  smoke.PresenterID = id;
  smoke.Title = "tiny";
  smoke.Chains(0).Add({0, 0});
  smoke.Chains(1);  // an empty chain draws nothing

  TRecordingCanvas canvas;
  bool eventSeen = false;
  globe.OnRender = [&](TGlobe4& sender) {
    eventSeen = true;
    EXPECT_EQ(sender.Canvas().Pen, TCanvasPen{});  // not the graticule's or the layer's pen
  };
  globe.Render(canvas, 217, 529);  // altitude 0: the whole globe in the window
  EXPECT_TRUE(eventSeen);
  // The globe is 618794460 units across and fits in 217 pixels, so a pixel spans over 2.8 million
  // units. The 200 m title is under 10000 units, and text that small is left out.
  EXPECT_TRUE(canvas.CallsOf(TCanvasCallKind::Text).empty());
  const auto lines = canvas.CallsOf(TCanvasCallKind::Polyline);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.front().Pen.Color, clSilver);  // the graticule comes before the layers
  EXPECT_EQ(lines.back().Pen, (TCanvasPen{clBlack, psDot, 1}));  // never thinner than a pixel
  // The last polyline has the one point of chain 0, which shows that the empty chain 1 made no
  // call.
  EXPECT_EQ(lines.back().Points.size(), 1u);
}

TEST(Render, RecordingCanvasProjectsAsTheControlShowsIt) {
  TGlobe4 globe;
  globe.Projection().SetAltitude(33);
  TRecordingCanvas canvas;
  globe.OnRender = [&](TGlobe4& sender) {
    TWindowPoint w;
    ASSERT_TRUE(sender.Canvas().MapToWindow({0, 0}, w));
    // Half of 217 and of 529: the view starts centred on (0, 0), and the window size comes from
    // the Render call.
    EXPECT_EQ(w.X, 108.5L);
    EXPECT_EQ(w.Y, 264.5L);
    // The two middle points lie at 180 degrees, on the far side of the globe. They split the line
    // into two runs of one visible point each.
    const TMapPoint line[] = {{0, 0}, {972000000, 0}, {972000000, 10}, {10, 10}};
    const auto runs = sender.Canvas().VisibleRuns(line, 4);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(sender.Canvas().VisiblePoints(line, 4).size(), 2u);
  };
  globe.Render(canvas, 217, 529);
}

TEST(Mouse, EventsReachTheCallbacks) {
  TGlobe4 globe;
  globe.MouseMove(0, 1, 2);  // no handler: nothing happens
  std::string seen;
  globe.OnMouseMove = [&](TGlobe4&, TShiftState s, int x, int y) {
    seen += "move " + std::to_string(s) + " " + std::to_string(x) + " " + std::to_string(y) + ";";
  };
  globe.OnMouseUp = [&](TGlobe4&, TMouseButton b, TShiftState s, int x, int y) {
    seen += "up " + std::to_string(b) + " " + std::to_string(s) + " " + std::to_string(x) + " " +
            std::to_string(y) + ";";
  };
  globe.MouseMove(ssShift, 3, 4);
  globe.MouseUp(mbRight, ssCtrl | ssRight, 5, 6);
  // Shift states are bit flags: ssShift alone prints as 1, and ssCtrl with ssRight as 20. The 1
  // after "up" is the button, not a flag.
  EXPECT_EQ(seen, "move 1 3 4;up 1 20 5 6;");
}

}  // namespace
