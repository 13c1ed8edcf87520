// Editing on the designer's map: the mouse position read-out, placing funnels, drawing the
// superstructure outlines on the port half and mirroring them, deleting funnels, zoom, and the
// render event that draws the drawn ship's deck and the rubber band.
#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>

#include <cstdint>

#include "battle/FightShip.h"
#include "designer/DesignMain.h"
#include "designer/MapEditing.h"
#include "drawing/ShipDetails.h"
#include "globe/Angles.h"
#include "globe/Geodesy.h"
#include "globe/Globe.h"
#include "globe/GlobeUnits.h"
#include "globe/qt/GlobeWidget.h"
#include "platform/Conversions.h"
#include "platform/Messages.h"
#include "platform/Rounding.h"
#include "platform/qt/EventDispatch.h"
#include "platform/qt/Named.h"
#include "platform/qt/QtText.h"

namespace {
// Shared by the buttons and the count labels of both group boxes, so that their rows line up.
constexpr int kEditRowHeight = 21;
// Outline points clicked on the port half; the rest of the 21 are padding and mirror images.
constexpr int kMaxOutlineClicks = 10;
// The middle of the points 0 to 20. Point i is mirrored to point 20 - i, so this one is its own
// partner.
constexpr int kLastPortPoint = 10;
// EditMode is 0 when idle, 1 to 4 while that funnel is being placed and 10 to 13 while outline 0
// to 3 is being drawn.
constexpr int kFirstOutlineMode = 10;
constexpr int kRubberBandSteps = 10;

// A small button that is as wide as asked.
QToolButton* EditButton(const char* name, const char* caption, int width) {
  auto* button = Named(new QToolButton, name);
  button->setText(QString::fromLatin1(caption));
  button->setFixedSize(width, kEditRowHeight);
  return button;
}

QLabel* CountText(const char* name, int width) {
  auto* label = Named(new QLabel(QStringLiteral("0")), name);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setFixedSize(width, kEditRowHeight);
  return label;
}

// The last character is the hemisphere letter; an empty text has none and pads to zeros alone.
std::string PadNumberPart(const std::string& text, size_t width) {
  // Cuts off one character whatever it is, so a trailing blank would be taken for the hemisphere
  // letter.
  const size_t cut = text.empty() ? 0 : text.size() - 1;
  std::string number = text.substr(0, cut);
  const std::string suffix = text.substr(cut);
  if (TryStrToInt(number) != 1)
    while (number.size() < width) number.insert(0, "0");
  return number + suffix;
}

// A distance in globe units as whole yards, halves to even.
int32_t WholeYards(int32_t distance) { return RoundInt(ToUnits(distance, TGlobeUnitTypes::Yard)); }
}  // namespace

// The latitude format used for the read-out ends in a blank, which has to be trimmed before the
// hemisphere letter is split off.
std::string PadLatitudeText(const std::string& Text, bool Wide) { return PadNumberPart(Trim(Text), Wide ? 6 : 4); }

// One digit wider than the latitude in both widths, because degrees of longitude run to three
// digits.
std::string PadLongitudeText(const std::string& Text, bool Wide) { return PadNumberPart(Text, Wide ? 7 : 5); }

// ---- Controls ----

void TfrmDesignMain::CreateEditingControls(QWidget* form, int left) {
  // Funnels: position in signed yards and shape; placed on the drawn ship with the mouse.
  auto* gbFunnels = new QGroupBox(QStringLiteral("Funnels"), form);
  // The controls are made without a parent. Adding them to a layout already installed on the group
  // box makes the box their owner.
  auto* fv = new QGridLayout(gbFunnels);
  fv->setContentsMargins(6, 4, 6, 6);
  fv->setHorizontalSpacing(3);
  fv->setVerticalSpacing(2);
  // These tables hold the addresses of the window's members, so the loop both creates the controls
  // and fills the members in. Entry i belongs to funnel i + 1. The member names follow no pattern,
  // so a new row needs an entry in each table.
  QLabel** positions[] = {&stFunnel1Pos, &stFunnel2Pos, &stFunnel3Pos, &stFunnel4Pos};
  QCheckBox** ovals[] = {&cbFunnel1Oval, &cbFunnel2Oval, &cbFunnel3Oval, &cbFunnel4Oval};
  QToolButton** places[] = {&bnFunnel1, &Button4, &Button5, &Button6};
  const char* placeNames[] = {"bnFunnel1", "Button4", "Button5", "Button6"};
  QToolButton** deletes[] = {&bnDelFunnel, &stDelFunnel2, &bnDeleteFunnel3, &bnDelFunnel4};
  const char* deleteNames[] = {"bnDelFunnel", "stDelFunnel2", "bnDeleteFunnel3", "bnDelFunnel4"};
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    fv->addWidget(new QLabel(QString::number(i + 1)), i, 0);
    *positions[i] = CountText(("stFunnel" + n + "Pos").c_str(), 30);
    fv->addWidget(*positions[i], i, 1);
    *ovals[i] = Named(new QCheckBox(QStringLiteral("Oval")), ("cbFunnel" + n + "Oval").c_str());
    fv->addWidget(*ovals[i], i, 2);
    fv->addWidget(*places[i] = EditButton(placeNames[i], "...", 24), i, 3);
    QToolButton* del = *deletes[i] = EditButton(deleteNames[i], "X", 21);
    QFont bold = del->font();
    bold.setBold(true);
    del->setFont(bold);
    QPalette red = del->palette();
    red.setColor(QPalette::ButtonText, QColor(255, 0, 0));
    del->setPalette(red);
    del->setToolTip(QStringLiteral("Delete funnel"));
    fv->addWidget(del, i, 4);
  }
  fv->setColumnStretch(0, 1);
  constexpr int funnelsWidth = 164;
  gbFunnels->setGeometry(left, 600, funnelsWidth, 120);

  // Superstructure outlines beside the funnels, one row each on the funnels' lines.
  auto* gbSuperstructure = new QGroupBox(QStringLiteral("Superstructure"), form);
  auto* sv = new QGridLayout(gbSuperstructure);
  sv->setContentsMargins(6, 4, 6, 6);
  sv->setHorizontalSpacing(3);
  sv->setVerticalSpacing(2);
  QToolButton** starts[] = {&Button7, &Button8, &Button9, &Button10};
  const char* startNames[] = {"Button7", "Button8", "Button9", "Button10"};
  QLabel** counts[] = {&stNoPoints, &stNoPoints1, &stNoPoints2, &stNoPoints3};
  const char* countNames[] = {"stNoPoints", "stNoPoints1", "stNoPoints2", "stNoPoints3"};
  QCheckBox** lines[] = {&cbClosed, &cbClosed2, &cbClosed3, &cbClosed4};
  const char* lineNames[] = {"cbClosed", "cbClosed2", "cbClosed3", "cbClosed4"};
  for (int i = 0; i < 4; ++i) {
    const std::string caption = "St" + std::to_string(i + 1);
    sv->addWidget(*starts[i] = EditButton(startNames[i], caption.c_str(), 32), i, 0);
    sv->addWidget(*counts[i] = CountText(countNames[i], 16), i, 1);
    *lines[i] = Named(new QCheckBox(QStringLiteral("Line")), lineNames[i]);
    sv->addWidget(*lines[i], i, 2);
  }
  sv->setColumnStretch(3, 1);
  const int superstructureLeft = left + funnelsWidth + 6;
  // Same top and height as the funnel box. The width is worked out from the right edge at 1017,
  // where the position text also ends (800 + 217).
  gbSuperstructure->setGeometry(superstructureLeft, 600, 1017 - superstructureLeft, 120);

  // Zoom above the map, the mouse position under it.
  ZoomInBtn = EditButton("ZoomInBtn", "+", 24);
  // No layout adopts this button, so the parent is set by hand; without one it would be a window
  // of its own.
  ZoomInBtn->setParent(form);
  ZoomInBtn->move(800, 10);
  ZoomOutBtn = EditButton("ZoomOutBtn", "-", 24);
  ZoomOutBtn->setParent(form);
  ZoomOutBtn->move(828, 10);
  stPos = Named(new QLabel(form), "stPos");
  stPos->setGeometry(800, 568, 217, 18);
  Button11 = Named(new QPushButton(QStringLiteral("Button11"), form), "Button11");
  // Hidden, but it has to exist, since ConnectEditingEvents connects its clicks.
  Button11->setVisible(false);
  Button12 = Named(new QPushButton(QStringLiteral("down"), form), "Button12");
  Button12->setVisible(false);
}

// Must run after CreateEditingControls and once Globe is set, as it uses the members they leave.
void TfrmDesignMain::ConnectEditingEvents() {
  Globe->OnMouseMove = [this](TGlobe4& sender, TShiftState shift, int x, int y) {
    Globe41MouseMove(sender, shift, x, y);
  };
  Globe->OnMouseUp = [this](TGlobe4& sender, TMouseButton button, TShiftState shift, int x, int y) {
    Globe41MouseUp(sender, button, shift, x, y);
  };
  Globe->OnRender = [this](TGlobe4& sender) { Globe41Render(sender); };

  auto bind = [this](QAbstractButton* button, void (TfrmDesignMain::*handler)()) {
    connect(button, &QAbstractButton::clicked, this, [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); });
  };
  bind(bnFunnel1, &TfrmDesignMain::bnFunnel1Click);
  bind(Button4, &TfrmDesignMain::Button4Click);
  bind(Button5, &TfrmDesignMain::Button5Click);
  bind(Button6, &TfrmDesignMain::Button6Click);
  bind(bnDelFunnel, &TfrmDesignMain::bnDelFunnelClick);
  bind(stDelFunnel2, &TfrmDesignMain::stDelFunnel2Click);
  bind(bnDeleteFunnel3, &TfrmDesignMain::bnDeleteFunnel3Click);
  bind(bnDelFunnel4, &TfrmDesignMain::bnDelFunnel4Click);
  bind(Button7, &TfrmDesignMain::Button7Click);
  bind(Button8, &TfrmDesignMain::Button8Click);
  bind(Button9, &TfrmDesignMain::Button9Click);
  bind(Button10, &TfrmDesignMain::Button10Click);
  bind(ZoomInBtn, &TfrmDesignMain::ZoomInBtnClick);
  bind(ZoomOutBtn, &TfrmDesignMain::ZoomOutBtnClick);
  bind(Button11, &TfrmDesignMain::Button11Click);
  bind(Button12, &TfrmDesignMain::Button12Click);
}

// ---- Mouse ----

void TfrmDesignMain::Globe41MouseMove(TGlobe4& Sender, TShiftState, int X, int Y) {
  TMapPoint point;
  // When the window position gives no map point, the read-out and the rubber band stay as they
  // were.
  if (!Sender.Projection().WindowToMap(X, Y, point)) return;
  ShowCursorPosition(point);
  // The rubber band follows the mouse only while an outline is drawn. MousePoint is set before the
  // redraw because the render event draws up to it.
  if (EditMode >= kFirstOutlineMode) {
    MousePoint = point;
    Sender.RedrawLayers();
  }
}

void TfrmDesignMain::ShowCursorPosition(const TMapPoint& Point) {
  const std::string latitude = PadLatitudeText(AngleToStr(Point.Latitude, "%d%m%s%N "), false);
  const std::string longitude = PadLongitudeText(AngleToStr(Point.Longitude, "%d%m%s%E"), false);
  std::string text = "  " + latitude + " " + longitude;
  // With a drawn ship the coordinates give way to the bearing from the ship and the distance in
  // yards, the same measures a funnel click uses.
  if (ShipGraphic) {
    const TMapPoint ship = ShipGraphic->Position();
    const int32_t distance = DistanceBetween(Point, ship);
    const int32_t angle = BearingBetween(ship, Point);
    text = IntToStr(MapAngleToBearing(angle)) + " degrees " + IntToStr(WholeYards(distance)) + " yds";
  }
  stPos->setText(ToQString(text));
}

void TfrmDesignMain::Globe41MouseUp(TGlobe4& Sender, TMouseButton Button, TShiftState, int X, int Y) {
  TMapPoint click;
  if (!Sender.Projection().WindowToMap(X, Y, click)) return;
  if (Button == mbLeft) {
    // Left clicks count only in an edit mode and with a drawn ship to measure from.
    if (EditMode <= 0 || !ShipGraphic) return;
    // LoadShipGraphic puts the ship at the origin on course 0, so a bearing from it is also
    // relative to the bow.
    const TMapPoint ship = ShipGraphic->Position();
    const int32_t distance = DistanceBetween(click, ship);
    const int32_t angle = BearingBetween(ship, click);
    if (EditMode <= 4) {
      // A funnel takes a single click, which ends the mode. The number is read from EditMode
      // before that is reset.
      SetFunnelPosition(EditMode, MapAngleToBearing(angle), WholeYards(distance));
      Globe41->unsetCursor();
      EditMode = 0;
      Sender.RedrawLayers();
    } else if (EditMode >= kFirstOutlineMode) {
      // Only the port half is clicked; the starboard half is its mirror image.
      if (click.Longitude >= 0) return;
      // Clicks fill points 0 to 9, so point 10 is left for CompleteOutline to pad. An eleventh
      // click changes nothing.
      if (OutlinePointCount >= kMaxOutlineClicks) {
        MessageDlg("Max 10 points!", TMsgDlgType::mtInformation, mbOK);
        return;
      }
      // For example, mode 12 is outline 2.
      const int outline = EditMode - kFirstOutlineMode;
      TOutlinePoint& point = ShipGraphic->Superstructure[static_cast<size_t>(outline)][static_cast<size_t>(OutlinePointCount)];
      // Unlike a funnel, an outline point keeps the map angle and globe units unconverted, as
      // CompleteOutline hands them straight to DestinationPoint.
      point.Angle = angle;
      point.Distance = distance;
      ++OutlinePointCount;
      QLabel* counts[] = {stNoPoints, stNoPoints1, stNoPoints2, stNoPoints3};
      counts[outline]->setText(QString::number(OutlinePointCount));
      // Starts the rubber band from this point. No redraw is asked for here; the next mouse move
      // brings it.
      LastClickPoint = click;
    }
  } else if (Button == mbRight) {
    Globe41->unsetCursor();
    // Has to come before EditMode is reset, since the outline number is taken from it. In a funnel
    // mode a right click just abandons the placement.
    if (EditMode >= kFirstOutlineMode && ShipGraphic) CompleteOutline(EditMode - kFirstOutlineMode);
    EditMode = 0;
    // Takes the rubber band off, because the render event draws it only from a point that is not
    // null.
    ClearPoint(LastClickPoint);
    ClearPoint(MousePoint);
    StoreOutlineLineFlags();
    if (ShipGraphic) {
      TMapPoint origin;
      ClearPoint(origin);
      ShipGraphic->Location->MoveTo(origin);
    }
    Sender.RedrawLayers();
  }
}

// ---- Funnels ----

void TfrmDesignMain::StartFunnel(int funnel) {
  // The mode is the funnel's number, and the next left click on the map uses it. Without a drawn
  // ship that click is ignored and the mode stays on until a right click.
  EditMode = funnel;
  Globe41->setCursor(Qt::PointingHandCursor);
}

void TfrmDesignMain::bnFunnel1Click() { StartFunnel(1); }
void TfrmDesignMain::Button4Click() { StartFunnel(2); }
void TfrmDesignMain::Button5Click() { StartFunnel(3); }
void TfrmDesignMain::Button6Click() { StartFunnel(4); }

void TfrmDesignMain::SetFunnelPosition(int Funnel, int Bearing, int Yards) {
  // Ahead of the position is negative; exactly abeam counts as aft.
  const int32_t pos = (Bearing < 90 || Bearing > 270) ? -Yards : Yards;
  QCheckBox* ovals[] = {cbFunnel1Oval, cbFunnel2Oval, cbFunnel3Oval, cbFunnel4Oval};
  QLabel* positions[] = {stFunnel1Pos, stFunnel2Pos, stFunnel3Pos, stFunnel4Pos};
  // Funnels is indexed by the funnel number from 1, while the control tables start at 0. The
  // caller must have checked that there is a drawn ship.
  TFunnel& funnel = ShipGraphic->Funnels[static_cast<size_t>(Funnel)];
  funnel.Pos = pos;
  // The shape is taken from the check box at the moment of the click.
  funnel.Oval = ovals[Funnel - 1]->isChecked();
  positions[Funnel - 1]->setText(QString::number(pos));
}

void TfrmDesignMain::DeleteFunnel(int funnel) {
  if (!ShipGraphic) return;
  if (MessageDlg("Delete funnel?", TMsgDlgType::mtConfirmation, mbOK | mbCancel) != TModalResult::mrOk) return;
  QLabel* positions[] = {stFunnel1Pos, stFunnel2Pos, stFunnel3Pos, stFunnel4Pos};
  // Position 0 marks a deleted funnel, so a placement that rounds to 0 yards stores the same
  // value. The shape flag is left alone.
  ShipGraphic->Funnels[static_cast<size_t>(funnel)].Pos = 0;
  positions[funnel - 1]->setText(QStringLiteral("0"));
  Globe->RedrawLayers();
}

void TfrmDesignMain::bnDelFunnelClick() { DeleteFunnel(1); }
void TfrmDesignMain::stDelFunnel2Click() { DeleteFunnel(2); }
void TfrmDesignMain::bnDeleteFunnel3Click() { DeleteFunnel(3); }
void TfrmDesignMain::bnDelFunnel4Click() { DeleteFunnel(4); }

// ---- Superstructure outlines ----

void TfrmDesignMain::StartOutline(int index) {
  // The outline lives in the drawn ship, so without one the mode is not entered.
  if (!ShipGraphic) return;
  EditMode = kFirstOutlineMode + index;
  // One counter serves all four outlines, so it restarts with each. The old outline is wiped at
  // once, and a right click does not bring it back.
  OutlinePointCount = 0;
  ClearOutline(index);
}

void TfrmDesignMain::Button7Click() { StartOutline(0); }
void TfrmDesignMain::Button8Click() { StartOutline(1); }
void TfrmDesignMain::Button9Click() { StartOutline(2); }
void TfrmDesignMain::Button10Click() { StartOutline(3); }

void TfrmDesignMain::ClearOutline(int Index) {
  // Resets all 21 points, mirror images included, so nothing of the old outline shows beside the
  // new clicks. Needs a drawn ship, which StartOutline checks.
  for (TOutlinePoint& point : ShipGraphic->Superstructure[static_cast<size_t>(Index)]) point = TOutlinePoint{};
  // While it is drawn, the points accepted so far show as an open line.
  ShipGraphic->IsLine[static_cast<size_t>(Index)] = true;
}

void TfrmDesignMain::CompleteOutline(int Index) {
  auto& points = ShipGraphic->Superstructure[static_cast<size_t>(Index)];
  // Repeats the last click up to point 10: three clicks fill points 0 to 2, and points 3 to 10
  // become copies of point 2. With no clicks there is nothing to repeat, and the copy would start
  // from index -1.
  if (OutlinePointCount > 0)
    for (int i = OutlinePointCount; i <= kLastPortPoint; ++i)
      points[static_cast<size_t>(i)] = points[static_cast<size_t>(i - 1)];
  // Each port point is projected from the origin, reflected across the centre line (which runs
  // north through the origin) and measured back from the ship's position, which is the origin.
  const TMapPoint origin{};
  const TMapPoint ship = ShipGraphic->Position();
  // Point 0 goes to 20 and point 9 to 11, so the points run down the port side and back up the
  // starboard side. Point 10 is overwritten by its own mirror image, while 0 to 9 stay as clicked.
  // After three clicks, points 10 to 18 mirror point 2, 19 mirrors 1 and 20 mirrors 0.
  for (int i = kLastPortPoint; i >= 0; --i) {
    const TOutlinePoint& port = points[static_cast<size_t>(i)];
    TMapPoint mirror = DestinationPoint(origin, port.Angle, port.Distance);
    // The centre line is the meridian of longitude 0, so changing the sign of the longitude is the
    // whole reflection.
    mirror.Longitude = -mirror.Longitude;
    TOutlinePoint& starboard = points[static_cast<size_t>(2 * kLastPortPoint - i)];
    starboard.Angle = BearingBetween(ship, mirror);
    starboard.Distance = DistanceBetween(mirror, ship);
  }
}

// ---- Render ----

void TfrmDesignMain::Globe41Render(TGlobe4& Sender) {
  // There is no drawn ship before a load or after a failed one, yet the map still asks to be
  // rendered.
  if (ShipGraphic) {
    // Funnels over the superstructure, turrets and secondary mounts on top.
    DrawSuperstructure(*ShipGraphic, Sender);
    DrawFunnels(*ShipGraphic, Sender);
    DrawMainTurrets(*ShipGraphic, Sender);
    DrawSecondaryBattery(*ShipGraphic, Sender);
  }
  // The rubber band keeps the pen the deck drawing left.
  if (!IsNullPoint(LastClickPoint)) Sender.Canvas().RenderLine(LastClickPoint, MousePoint, kRubberBandSteps);
}

// ---- Zoom and layer order ----

void TfrmDesignMain::ZoomInBtnClick() {
  TGlobeProjection& projection = Globe->Projection();
  // Takes a tenth off the altitude, for example 1000 to 900. One step in and one out do not
  // cancel: 0.9 times 1.2 is 1.08.
  projection.SetAltitude(RoundInt(projection.Altitude() * 0.9L));
}

void TfrmDesignMain::ZoomOutBtnClick() {
  TGlobeProjection& projection = Globe->Projection();
  // Worked out in 64 bits because the product can pass the 32-bit range: 2000000000 becomes
  // 2400000000. Such a step is skipped, not capped, and the altitude stays as it was.
  const int64_t altitude = Round(projection.Altitude() * 1.2L);
  if (altitude < 2147483647) projection.SetAltitude(static_cast<int32_t>(altitude));
}

void TfrmDesignMain::MoveLayer(int by) {
  TGlobeLayers& layers = Globe->Layers();
  // The layer is looked up by name on each call because its index changes with every move. A
  // negative index means it was not found, and then nothing moves.
  const int index = layers.IndexOf("SuperstructureLayer");
  ShowMessage(IntToStr(index));
  if (index >= 0) layers.Move(index, index + by);
  Globe->RedrawLayers();
}

void TfrmDesignMain::Button11Click() { MoveLayer(-1); }
void TfrmDesignMain::Button12Click() { MoveLayer(1); }
