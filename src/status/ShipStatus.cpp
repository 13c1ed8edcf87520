/*
 * Builds a fixed-layout dialog and fills it with the condition of one fighting ship: guns, armour,
 * damage, speed, targets and hit chances. The constructor creates the controls, connects them and
 * sets up the small map; after that the same dialog can be filled again for another ship.
 * ShowStatus calls FillCard and then runs the dialog modally. FillCard keeps the ship in Ship,
 * which LoadFlag, LoadDisplayShip and ShowPicture read, so it must be set before they run. The map
 * draws DisplayShip, a second ship loaded from the design file, so posing it leaves the battle's
 * ship unchanged.
 */
#include "status/ShipStatus.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <algorithm>

#include "battle/BattleEnvironment.h"
#include "battle/LightAndSmoke.h"
#include "battle/Nations.h"
#include "battle/PictureResources.h"
#include "battle/RateOfFire.h"
#include "battle/ShipInfo.h"
#include "battle/ShipTypes.h"
#include "battle/TurretPositions.h"
#include "drawing/HullOutline.h"
#include "drawing/ShipDetails.h"
#include "drawing/ShipLayer.h"
#include "globe/Angles.h"
#include "globe/Globe.h"
#include "globe/qt/GlobeWidget.h"
#include "platform/CodePage.h"
#include "platform/Conversions.h"
#include "platform/Files.h"
#include "platform/FloatFormat.h"
#include "platform/Jpeg.h"
#include "platform/JpegDecoder.h"
#include "platform/Messages.h"
#include "platform/qt/EventDispatch.h"
#include "platform/qt/Named.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WrappedLines.h"
#include "status/HitDetails.h"
#include "status/PictureFiles.h"
#include "status/StaticText.h"

TdlgShipStatus* dlgShipStatus = nullptr;

namespace {

constexpr TColor PaleYellow = 0xD5FFFF;  // red 255, green 255, blue 213
// The same colour in Qt's red, green, blue order: the constant above holds blue in its high byte,
// and 0xD5 is 213. The two must change together, or the map stands out from the card around it.
const QColor FormColor(255, 255, 213);
constexpr int FormWidth = 906;
constexpr int FormHeight = 735;
// The height FillCard gives the dialog. The bottom buttons end at 738 + 27 = 765, so they need
// this height; the constructor's 735 would cut them off.
constexpr int CardHeight = 770;

void SetText(QLabel* label, const std::string& text) { label->setText(ToQString(text)); }

QFont Font(const QStringList& families, int pixels, bool bold = false, bool italic = false) {
  QFont f;
  f.setFamilies(families);
  // The size is in pixels because all geometry here is in pixels too; a point size would grow with
  // the screen's resolution and overflow the fixed boxes.
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

// Where Times New Roman is missing, the serif closest to its width, so the fixed layout holds.
const QStringList TimesFamilies{"Times New Roman", "Liberation Serif", "Nimbus Roman", "DejaVu Serif Condensed", "serif"};
const QStringList AntiquaFamilies{"Book Antiqua", "P052", "Palatino", "TeX Gyre Pagella", "serif"};
const QStringList ArialFamilies{"Arial", "Nimbus Sans", "Liberation Sans", "sans-serif"};

QLabel* Label(QWidget* parent, const char* name, const char* text, int x, int y, int w, int h = 17) {
  auto* label = Named(new QLabel(QString::fromLatin1(text), parent), name);
  // Plain text keeps Qt from guessing at rich text, so a "<" in a ship or class name appears as it
  // is.
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(x, y, w, h);
  return label;
}

// A header line centred on the card, as wide as the flag and the gun and armour columns leave it;
// a name too long for it is cut short, whole in the tooltip.
QLabel* Centred(QWidget* parent, const char* name, const char* text, int y, int h, int w, const QFont& font) {
  auto* label = Named(new TElidingLabel(parent), name);
  label->setText(QString::fromLatin1(text));
  label->setTextFormat(Qt::PlainText);
  // Width 766 gives x = (906 - 766) / 2 = 70, just right of the flag, which ends at 66. Width 394
  // gives x = 256, where the gun lines end (16 + 240), and ends at 650, left of the armour lines
  // at 708.
  label->setGeometry((FormWidth - w) / 2, y, w, h);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  label->setFont(font);
  return label;
}

// One caption with its value box beside it, in a group.
TStaticText* Row(QWidget* parent, const char* name, const char* caption, int y, int labelWidth, int boxWidth) {
  auto* caption_ = new QLabel(QString::fromLatin1(caption), parent);
  caption_->setGeometry(8, y, labelWidth, 19);
  auto* box = Named(new TStaticText(parent), name);
  // The box starts where the caption ends, so the two widths together fix the right edge. In the
  // main battery group 104 + 62 and 46 + 120 both end at 8 + 166 = 174, which keeps the boxes
  // flush.
  box->setGeometry(8 + labelWidth, y, boxWidth, 19);
  return box;
}

void SetBold(QLabel* label) {
  QFont f = label->font();
  f.setBold(true);
  label->setFont(f);
}

QProgressBar* Bar(QWidget* parent, const char* name, int x, int y, int w) {
  auto* bar = Named(new QProgressBar(parent), name);
  bar->setRange(0, 100);
  bar->setValue(0);
  bar->setTextVisible(false);
  bar->setGeometry(x, y, w, 16);
  return bar;
}

// Range 0..maximum and the position within it, as the platform's bar holds them; a bar without
// a range would otherwise turn into a busy indicator.
void SetBar(QProgressBar* bar, int32_t maximum, int64_t position) {
  // Qt shows a busy indicator when minimum and maximum are both 0, so a ship without this value
  // gets the range 0..1 at position 0, an empty bar.
  if (maximum <= 0) {
    bar->setRange(0, 1);
    bar->setValue(0);
  } else {
    bar->setRange(0, maximum);
    // The position arrives as a 64-bit difference and is clamped before it is narrowed.
    // QProgressBar ignores a value outside its range, which would leave the previous position
    // standing; with a maximum of 100, -20 becomes 0 and 130 becomes 100.
    bar->setValue(static_cast<int>(std::clamp<int64_t>(position, 0, maximum)));
  }
  bar->repaint();
}

// A hit percentage of a battery: 0 without rounds fired.
float HitPercentage(int32_t hits, int32_t rounds) {
  // This test keeps the division below from dividing by zero. Otherwise 3 hits from 40 rounds give
  // 3 / 40 * 100 = 7.5.
  if (rounds == 0) return 0.0f;
  return static_cast<float>(static_cast<long double>(hits) / static_cast<long double>(rounds) * 100.0L);
}

std::string Percent(long double value) { return FormatFixed(value, 2); }

const TNation* NationOf(const TFightingShip& ship) {
  // MaxNation is itself a valid index, hence the test with ">". A nation number out of range gives
  // nullptr, which the callers must check before they use the result.
  if (ship.Nation < 0 || ship.Nation > MaxNation) return nullptr;
  return &Nations[static_cast<size_t>(ship.Nation)];
}

// A ship of a side outside the two sides of a battle has no side nationality.
std::string SideNationName(const TFightingShip& ship) {
  // The empty string matters to FillCard: it keeps a nation named "Unspecified" from being
  // replaced by nothing in the type line.
  if (ship.Side < 0 || ship.Side >= static_cast<int32_t>(Sides.size())) return std::string();
  return Sides[static_cast<size_t>(ship.Side)].NationName;
}

}  // namespace

// The order of the steps counts. Font and palette are set before CreateControls, because child
// widgets inherit them and some controls copy font() and palette() directly. ConnectEvents needs
// the control pointers, and FormCreate needs the map control.
TdlgShipStatus::TdlgShipStatus(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlgShipStatus"));
  setWindowTitle(QStringLiteral(" Ship Status"));
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(FormWidth, FormHeight);
  QPalette p = palette();
  p.setColor(QPalette::Window, FormColor);
  setPalette(p);
  setAutoFillBackground(true);
  setFont(Font(TimesFamilies, 13));
  CreateControls();
  ConnectEvents();
  RunHandler([this] { FormCreate(); });
}

TdlgShipStatus::~TdlgShipStatus() {
  // The display ship's map objects go before the map control that shows them.
  DisplayShip.reset();
}

// Creates the whole widget tree once, at fixed pixel positions; the Qt parents own the widgets and
// delete them. Siblings that overlap are stacked in the order of creation, so the blocks cannot be
// reordered freely: Panel1 must come after the map, GroupBox3 after lbSlask, and lbLogEntries
// after the gun groups.
void TdlgShipStatus::CreateControls() {
  // Header: flag, type, name, class and displacement lines.
  imgNation = Named(new QLabel(this), "imgNation");
  imgNation->setGeometry(6, 6, 60, 40);
  // The picture is stretched to the label's 60 by 40 pixels whatever its own size or proportions.
  imgNation->setScaledContents(true);
  lbShipType = Centred(this, "lbShipType", "BRITISH BATTLE-CRUISER", 4, 22, 766, Font(AntiquaFamilies, 16));
  lbShipname = Centred(this, "lbShipname", "", 26, 26, 766, Font(ArialFamilies, 19, true));
  lbClass = Centred(this, "lbClass", "", 54, 17, 394, font());
  lbDisplacement = Centred(this, "lbDisplacement", "", 71, 17, 394, font());
  lbFloatPoints = Label(this, "lbFloatPoints", "", 300, 90, 100);
  lbFloatPoints->hide();

  // Left column: guns, torpedo tubes, mines.
  Label40 = Label(this, "Label40", "Guns :", 8, 60, 120);
  lbMainGuns = Label(this, "lbMainGuns", "", 16, 78, 240);
  lbSecondaryGuns = Label(this, "lbSecondaryGuns", "", 16, 95, 240);
  lbTertiaryGuns = Label(this, "lbTertiaryGuns", "", 16, 112, 240);
  pnTorpedo = Label(this, "pnTorpedo", "Torpedo tubes", 8, 134, 240);
  pnTorpedo->setAutoFillBackground(true);
  pnTorpedo->setPalette(palette());
  lbTorpedoTubes = Label(this, "lbTorpedoTubes", "", 16, 152, 30);
  lbAbove = Label(this, "lbAbove", "", 48, 152, 150);
  lbAbove->setFont(Font(TimesFamilies, 13, false, true));
  lbMines = Label(this, "lbMines", "", 8, 174, 200);
  lbMines->hide();

  // Right column: armour.
  Label42 = Label(this, "Label42", "Armour :", 700, 60, 120);
  lbBelt = Label(this, "lbBelt", "", 708, 78, 190);
  lbDeck = Label(this, "lbDeck", "", 708, 95, 190);
  lbTurretArmor = Label(this, "lbTurretArmor", "", 708, 112, 190);
  lbBattery = Label(this, "lbBattery", "", 708, 129, 190);
  lbCT = Label(this, "lbCT", "", 708, 146, 190);

  // Centre: the map with the display ship, and the photograph panel lying over it.
  aDisplayGlobe = Named(new GlobeWidget(this), "aDisplayGlobe");
  aDisplayGlobe->setGeometry(13, 218, 633, 129);
  TGlobe4& globe = aDisplayGlobe->Globe();
  // Surface and background take the card's colour and the grid is switched off, so the map looks
  // like an empty strip of the card with the ship on it.
  globe.SurfaceColor = PaleYellow;
  globe.BackgroundColor = PaleYellow;
  globe.ShowGraticule = false;
  Panel1 = Named(new QFrame(this), "Panel1");
  Panel1->setGeometry(6, 198, 648, 168);
  Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Panel1->setAutoFillBackground(true);
  // This text lies under Image1, which is created after it. A label without a pixmap paints
  // nothing over it, so clearing Image1 is enough to make the message appear.
  auto* panelText = new QLabel(QStringLiteral("Picture not available"), Panel1);
  panelText->setGeometry(1, 1, 646, 166);
  panelText->setAlignment(Qt::AlignCenter);
  SetBold(panelText);
  Image1 = Named(new QLabel(Panel1), "Image1");
  Image1->setGeometry(4, 4, 640, 160);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  tcView = Named(new QTabBar(this), "tcView");
  tcView->setDrawBase(false);
  tcView->setDocumentMode(true);
  tcView->addTab(QStringLiteral("Game view"));
  tcView->addTab(QStringLiteral("Picture"));
  // The "Picture" tab is chosen before ConnectEvents runs, so tcViewChange is not called for it.
  // The state still agrees, because Panel1 starts out visible.
  tcView->setCurrentIndex(1);
  tcView->setGeometry(6, 368, 200, 24);
  lbLimitedByWeather = Label(this, "lbLimitedByWeather", "Current speed", 230, 372, 420);
  SetBold(lbLimitedByWeather);

  // Lower left: turret and torpedo-mount lists.
  lbTurr = Label(this, "lbTurr", "Turrets", 8, 398, 150);
  lbTurrets = Named(new QListWidget(this), "lbTurrets");
  lbTurrets->setGeometry(8, 416, 184, 150);
  // The longest lines (a turret's position, guns and " Destroyed!"; a mount's position name and
  // reloading note) are wider than the lists: they wrap, so each is read whole.
  WrapLines(lbTurrets);
  Label38 = Label(this, "Label38", "Torpedo mounts", 8, 572, 150);
  lbTorps = Named(new QListWidget(this), "lbTorps");
  lbTorps->setGeometry(8, 590, 184, 110);
  WrapLines(lbTorps);
  Label39 = Label(this, "Label39", "Torpedo calibre", 8, 708, 100, 19);
  stTorpCal = Named(new TStaticText(this), "stTorpCal");
  stTorpCal->setGeometry(108, 708, 84, 19);

  // Main battery.
  GroupBox2 = Named(new QGroupBox(QStringLiteral("Main guns"), this), "GroupBox2");
  GroupBox2->setGeometry(198, 396, 178, 306);
  // Figures take a narrow box beside the captions; the target, with its short caption, takes
  // the room up to the group's edge.
  stMainGunType = Row(GroupBox2, "stMainGunType", "Gun calibre", 22, 104, 62);
  stRoundsFired = Row(GroupBox2, "stRoundsFired", "Rounds fired", 46, 104, 62);
  stHits = Row(GroupBox2, "stHits", "Hits scored", 70, 104, 62);
  stHP = Row(GroupBox2, "stHP", "Hit percentage", 94, 104, 62);
  stROF = Row(GroupBox2, "stROF", "ROF / gun", 118, 104, 62);
  stRdsMain = Row(GroupBox2, "stRdsMain", "Rounds left main", 142, 104, 62);
  stTargetMain = Row(GroupBox2, "stTargetMain", "Target", 166, 46, 120);
  stHitChance = Row(GroupBox2, "stHitChance", "Hit chance", 190, 104, 62);
  bnHitChance = Named(new QPushButton(QStringLiteral("Details"), GroupBox2), "bnHitChance");
  bnHitChance->setGeometry(94, 216, 80, 25);
  lbTargetInSmoke = Label(GroupBox2, "lbTargetInSmoke", "Range fouled by own smoke", 8, 250, 166);
  SetBold(lbTargetInSmoke);

  // Small guns: the two groups lie at the same place under their tabs.
  tcSmallguns = Named(new QTabBar(this), "tcSmallguns");
  tcSmallguns->addTab(QStringLiteral("Secondary guns"));
  tcSmallguns->addTab(QStringLiteral("Tertiary guns"));
  tcSmallguns->setCurrentIndex(0);
  tcSmallguns->setGeometry(380, 396, 224, 24);
  // Both groups get the same rectangle; only tcSmallgunsChange, by hiding one of them, decides
  // which is seen.
  auto smallGroup = [this](const char* name, const char* title) {
    auto* group = Named(new QGroupBox(QString::fromLatin1(title), this), name);
    group->setGeometry(380, 420, 222, 256);
    return group;
  };
  gbSecondary = smallGroup("gbSecondary", "Secondary guns");
  stSecCal = Row(gbSecondary, "stSecCal", "Gun type", 22, 128, 82);
  stSecPort = Row(gbSecondary, "stSecPort", "Secondary guns port", 47, 128, 82);
  stSecStbd = Row(gbSecondary, "stSecStbd", "Secondary guns stbd", 72, 128, 82);
  stSecRoundsFired = Row(gbSecondary, "stSecRoundsFired", "Rounds fired", 97, 128, 82);
  stSecHitsScored = Row(gbSecondary, "stSecHitsScored", "Hits scored", 122, 128, 82);
  stSecHitPercentage = Row(gbSecondary, "stSecHitPercentage", "Hit percentage", 147, 128, 82);
  stSecRoundsLeft = Row(gbSecondary, "stSecRoundsLeft", "Rounds left sec", 172, 128, 82);
  stSecTargetLeft = Row(gbSecondary, "stSecTargetLeft", "Target port", 197, 78, 132);
  stSecTargetRight = Row(gbSecondary, "stSecTargetRight", "Target stbd", 222, 78, 132);
  gbTertiary = smallGroup("gbTertiary", "Tertiary guns");
  stTerCal = Row(gbTertiary, "stTerCal", "Gun type", 22, 128, 82);
  stTerPort = Row(gbTertiary, "stTerPort", "Tertiary guns port", 47, 128, 82);
  stTerStbd = Row(gbTertiary, "stTerStbd", "Tertiary guns stbd", 72, 128, 82);
  stTerRoundsFired = Row(gbTertiary, "stTerRoundsFired", "Rounds fired", 97, 128, 82);
  stTerHitsScored = Row(gbTertiary, "stTerHitsScored", "Hits scored", 122, 128, 82);
  stTerHitPercentage = Row(gbTertiary, "stTerHitPercentage", "Hit percentage", 147, 128, 82);
  stTerRoundsLeft = Row(gbTertiary, "stTerRoundsLeft", "Rounds left tertiary", 172, 128, 82);
  stTerTargetPort = Row(gbTertiary, "stTerTargetPort", "Target port", 197, 78, 132);
  stTerTargetStbd = Row(gbTertiary, "stTerTargetStbd", "Target stbd", 222, 78, 132);
  // Matches the tab index 0 set above, since no change signal is connected yet.
  gbTertiary->hide();
  // Beside the two target rows, outside the tabs.
  auto chanceBox = [this](const char* name, int y) {
    auto* box = Named(new TStaticText(this), name);
    box->setGeometry(603, y, 54, 19);
    box->setToolTip(QStringLiteral("Hit chance (click for details)"));
    return box;
  };
  // The boxes belong to the dialog, not to a group, so the group's top of 420 is added to the
  // row's own 197: y = 617. Their x of 603 is just past the groups' right edge, 380 + 222 = 602.
  // If a target row moves, its box must move with it.
  stTSHitChancePort = chanceBox("stTSHitChancePort", 420 + 197);
  stTSHitChanceStbd = chanceBox("stTSHitChanceStbd", 420 + 222);

  // The scratch report list lies under the "Maneuver" group, which covers it.
  lbSlask = Named(new QListWidget(this), "lbSlask");
  // The list's rectangle, 680..740 by 620..650, lies wholly inside the "Maneuver" group, 658..900
  // by 548..732. The group is created later and fills its background, which is what hides the
  // list.
  lbSlask->setGeometry(680, 620, 60, 30);
  lbSlask->addItem(QStringLiteral("lbSlask"));

  // Right: data, damage, manoeuvre.
  gbData = Named(new QGroupBox(QStringLiteral("Data"), this), "gbData");
  gbData->setGeometry(658, 196, 242, 96);
  stCrewQuality = Row(gbData, "stCrewQuality", "Crew quality", 20, 92, 134);
  stFireControl = Row(gbData, "stFireControl", "Fire control", 44, 92, 134);
  lbPointValue = Label(gbData, "lbPointValue", "Point value", 8, 68, 92, 19);
  stPointValue = Named(new TStaticText(gbData), "stPointValue");
  stPointValue->setGeometry(100, 68, 134, 19);

  GroupBox1 = Named(new QGroupBox(QStringLiteral("Damage"), this), "GroupBox1");
  GroupBox1->setGeometry(658, 296, 242, 248);
  Label(GroupBox1, "lbStructure", "Structure", 8, 20, 90);
  pbSuperstructure = Bar(GroupBox1, "pbSuperstructure", 100, 21, 134);
  Label(GroupBox1, "lbFlotation", "Flotation", 8, 42, 90);
  pbFloat = Bar(GroupBox1, "pbFloat", 100, 43, 134);
  stFlooding = Row(GroupBox1, "stFlooding", "Flooding", 64, 92, 134);
  lbSinking = Label(GroupBox1, "lbSinking", "Sinking!", 8, 88, 226, 20);
  lbSinking->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  lbSinking->setFont(Font(TimesFamilies, 16, true));
  {
    // palette() gives a read-only reference, so a copy is changed and set back; only the text
    // colour differs from the inherited palette.
    QPalette red = lbSinking->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lbSinking->setPalette(red);
  }
  lbSinking->hide();
  stHHits = Row(GroupBox1, "stHHits", "Heavy hits", 112, 92, 134);
  stMHits = Row(GroupBox1, "stMHits", "Medium hits", 136, 92, 134);
  lbLightHits = Label(GroupBox1, "lbLightHits", "Light hits", 8, 160, 92, 19);
  stLHits = Named(new TStaticText(GroupBox1), "stLHits");
  stLHits->setGeometry(100, 160, 134, 19);
  stTHits = Row(GroupBox1, "stTHits", "Torpedo hits", 184, 92, 134);
  bnHitDetails = Named(new QPushButton(QStringLiteral("Log entries"), GroupBox1), "bnHitDetails");
  bnHitDetails->setGeometry(100, 212, 134, 25);

  GroupBox3 = Named(new QGroupBox(QStringLiteral("Maneuver"), this), "GroupBox3");
  GroupBox3->setGeometry(658, 548, 242, 184);
  GroupBox3->setAutoFillBackground(true);
  stSpeed = Row(GroupBox3, "stSpeed", "Max speed", 20, 92, 134);
  stSpeed->setToolTip(QStringLiteral("Current max speed/Original max speed"));
  lbGratesFouled = Label(GroupBox3, "lbGratesFouled", "Grates fouled", 100, 40, 134);
  SetBold(lbGratesFouled);
  lbGratesFouled->hide();
  stCurSpeed = Row(GroupBox3, "stCurSpeed", "Current speed", 58, 92, 134);
  Label(GroupBox3, "lbEvading", "Evading", 8, 82, 92);
  cbEvading = Named(new QCheckBox(GroupBox3), "cbEvading");
  cbEvading->setGeometry(100, 82, 20, 19);
  // The box only displays the ship's state; disabled, it cannot be ticked by the player, while
  // FillCard can still set it from code.
  cbEvading->setEnabled(false);
  lbCurCourse = Label(GroupBox3, "lbCurCourse", "Current course", 8, 106, 92, 19);
  stCurCourse = Named(new TStaticText(GroupBox3), "stCurCourse");
  stCurCourse->setGeometry(100, 106, 134, 19);
  lbRudder = Label(GroupBox3, "lbRudder", "Rudder locked stbd", 8, 127, 226);
  lbRudder->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SetBold(lbRudder);
  Label43 = Label(GroupBox3, "Label43", "Endurance ", 8, 148, 92, 19);
  stEndurance = Named(new TStaticText(GroupBox3), "stEndurance");
  stEndurance->setGeometry(100, 148, 134, 19);
  stEndurance->setToolTip(QStringLiteral("Remaining range at current speed/Remaining range at 16 knots"));

  // Buttons.
  bnDivision = Named(new QPushButton(QStringLiteral("Division"), this), "bnDivision");
  // At y = 738 this row lies below the constructor's form height of 735. It comes into view when
  // FillCard enlarges the dialog to 770.
  bnDivision->setGeometry(658, 738, 112, 27);
  bnClose = Named(new QPushButton(QStringLiteral("Close"), this), "bnClose");
  bnClose->setGeometry(788, 738, 112, 27);
  Button1 = Named(new QPushButton(QStringLiteral("Smoke"), this), "Button1");
  Button1->setGeometry(380, 738, 90, 27);
  Button1->hide();
  bnSighted = Named(new QPushButton(QStringLiteral("Sighted"), this), "bnSighted");
  bnSighted->setGeometry(476, 738, 90, 27);
  bnSighted->hide();

  // The operational history is not part of the card; it starts empty.
  lbLogEntries = Named(new QListWidget(this), "lbLogEntries");
  lbLogEntries->setGeometry(198, 396, 406, 300);
  lbLogEntries->setFont(Font(TimesFamilies, 13, false, true));
  // Without this policy Qt does not emit customContextMenuRequested, the signal that ConnectEvents
  // uses to open the menu.
  lbLogEntries->setContextMenuPolicy(Qt::CustomContextMenu);
  lbLogEntries->hide();
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Copytoclipboard1 = PopupMenu1->addAction(QStringLiteral("Copy to clipboard"));
  Copytoclipboard1->setObjectName(QStringLiteral("Copytoclipboard1"));
}

void TdlgShipStatus::ConnectEvents() {
  // Takes the handler as a member function pointer, so each button bound here goes through
  // RunHandler in the same way. The button must exist already, as connect needs its pointer.
  auto bind = [this](QPushButton* button, void (TdlgShipStatus::*handler)()) {
    connect(button, &QPushButton::clicked, this,
            [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); });
  };
  bind(bnHitDetails, &TdlgShipStatus::bnHitDetailsClick);
  bind(bnHitChance, &TdlgShipStatus::bnHitChanceClick);
  bind(Button1, &TdlgShipStatus::Button1Click);
  bind(bnSighted, &TdlgShipStatus::bnSightedClick);
  bind(bnDivision, &TdlgShipStatus::bnDivisionClick);
  // "Close" is the cancel button; it ends the dialog with OK.
  connect(bnClose, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  connect(stTSHitChancePort, &TStaticText::Click, this, [this] { RunHandler([this] { stTSHitChancePortClick(); }); });
  connect(stTSHitChanceStbd, &TStaticText::Click, this, [this] { RunHandler([this] { stTSHitChanceStbdClick(); }); });
  connect(tcView, &QTabBar::currentChanged, this, [this] { RunHandler([this] { tcViewChange(); }); });
  connect(tcSmallguns, &QTabBar::currentChanged, this, [this] { RunHandler([this] { tcSmallgunsChange(); }); });
  // The signal gives the position in the list's own coordinates, while popup() wants screen
  // coordinates, hence mapToGlobal.
  connect(lbLogEntries, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(lbLogEntries->mapToGlobal(at)); });
  connect(Copytoclipboard1, &QAction::triggered, this, [this] { RunHandler([this] { Copytoclipboard1Click(); }); });
  // The callback looks at DisplayShip anew at each rendering, so LoadDisplayShip can replace the
  // ship without connecting anything again.
  aDisplayGlobe->Globe().OnRender = [this](TGlobe4& sender) { aDisplayGlobeRender(sender); };
}

// ---- Creation, pictures and the display ship ----

void TdlgShipStatus::FormCreate() {
  TGlobe4& globe = aDisplayGlobe->Globe();
  // The view is aimed here once. LoadDisplayShip does not move it again but brings each ship to
  // the map's centre instead.
  globe.CenterOn(0, 0);
  globe.Projection().SetAltitude(40);
  globe.CenterOn(0, 0);
}

void TdlgShipStatus::aDisplayGlobeRender(TGlobe4& sender) {
  // DisplayShip is null until the first card is filled and again after a design file failed to
  // load; the map then gets no ship details.
  if (!DisplayShip) return;
  DrawSuperstructure(*DisplayShip, sender);
  DrawMainTurrets(*DisplayShip, sender);
  DrawSecondaryBattery(*DisplayShip, sender);
  DrawFunnels(*DisplayShip, sender);
}

// The photograph panel covers the map completely, so hiding it is all that "Game view" needs. Both
// views were filled by FillCard, and nothing is loaded on a change of tab.
void TdlgShipStatus::tcViewChange() { Panel1->setVisible(tcView->currentIndex() == 1); }

void TdlgShipStatus::tcSmallgunsChange() {
  gbSecondary->setVisible(tcSmallguns->currentIndex() == 0);
  // isHidden() reports the group's own state even while the dialog itself is not on screen.
  // isVisible() would be false for both groups then, and a test on it would give the wrong group.
  gbTertiary->setVisible(gbSecondary->isHidden());
}

void TdlgShipStatus::pnCrossClick() { done(QDialog::Accepted); }

void TdlgShipStatus::LoadFlag() {
  // The dialog is reused, so the previous ship's flag goes first; each early return below then
  // leaves the corner empty.
  imgNation->clear();
  // An unreadable or unsupported flag leaves the corner empty and says nothing.
  try {
    const TNation* nation = NationOf(*Ship);
    // The nation may be missing, and a flag name is joined to the folder path only when it is a
    // plain file name without a path of its own.
    if (nation == nullptr || !IsPlainFileName(nation->FlagFileName)) return;
    const std::string path = GetCustomFileName(ProgramFolder + "Flags/" + TextToFileName(nation->FlagFileName));
    if (!FileExists(path)) return;
    imgNation->setPixmap(QPixmap::fromImage(LoadPictureFile(path)));
  } catch (...) {
    // The exception is swallowed here because the flag is only decoration: the rest of the card
    // must still be filled.
    imgNation->clear();
  }
}

// Looks for the photograph in two places: first a file in "Custom Files", then a picture stored in
// the program's resources under the same name. With neither, the label is cleared. Unlike LoadFlag
// it lets exceptions out, and these pass through FillCard and ShowStatus before exec() is reached,
// so the card does not open.
void TdlgShipStatus::ShowPicture() {
  const std::string& name = Ship->PictureName;
  if (IsPlainFileName(name)) {
    const std::string path = ProgramFolder + "Custom Files/" + TextToFileName(name);
    if (FileExists(path)) {
      // A damaged file stops the card with its failure.
      Image1->setPixmap(QPixmap::fromImage(LoadPictureFile(path)));
      return;
    }
  }
  // Reached when the name is not a plain file name or no such file exists. An empty name is not
  // looked up at all.
  if (!name.empty()) {
    if (std::unique_ptr<TJPEGImage> stored = LoadJPEGResource(name)) {
      Image1->setPixmap(QPixmap::fromImage(BitmapToImage(DecodeJPEG(*stored))));
      return;
    }
  }
  // Removes the previous ship's photograph and uncovers the "Picture not available" text beneath.
  Image1->clear();
}

// Loads the ship's class from its design file as a separate ship on the small map, turns it to a
// fixed heading and copies over the state that is to be seen. Ship must be set. When loading
// fails, the player gets a message, DisplayShip stays null and the rest of the card is still
// filled.
void TdlgShipStatus::LoadDisplayShip(bool CopyTurretState) {
  // The old ship is released before the new one is loaded, so the map does not hold two ships, and
  // a failure does not leave the previous ship on show.
  DisplayShip.reset();
  aDisplayGlobe->ForgetShownMessages();
  TGlobe4& globe = aDisplayGlobe->Globe();
  const std::string file = GetCustomFileName(ProgramFolder + "Designs/" + TextToFileName(Ship->ShipClassName) + ".sdf");
  DisplayShip = LoadShipToMap(file, Ship->Name, &globe);
  if (!DisplayShip) {
    ShowMessage("Could not load ship!");
    // The previous ship is already gone, so the map is redrawn here as well to remove its image.
    globe.RedrawLayers();
    return;
  }
  TFightingShip& ship = *DisplayShip;
  ship.Side = 0;
  TMapPoint origin = ship.Location->Centroid();
  ClearPoint(origin);
  ship.Location->MoveTo(origin);
  // Bow to the left of the map.
  ship.Course = 270;
  // The heading is held in several forms that must agree: degrees, map angle, thousandths of a
  // degree (270 * 1000 = 270000) and the ordered course. All are set before UpdateShipMapObjects,
  // which brings the map objects into line with the ship.
  ship.CourseAngle = BearingToMapAngle(270);
  ship.CourseMilli = 270000;
  ship.OrderedCourse = 270;
  UpdateShipMapObjects(ship);
  ship.Location->Show();
  // Only the ship itself is wanted on the card, so smoke and both wakes are hidden and the title
  // is emptied.
  ship.Smoke->Hide();
  ship.Wake->Hide();
  ship.NewWake->Hide();
  ship.Location->Title.clear();
  if (CopyTurretState) {
    // Turrets are paired by index, and the two lists may differ in length. With 5 turrets in the
    // design and 4 in the battle, the first 4 are copied and the fifth keeps its state as loaded.
    const size_t common = std::min(ship.Turrets.size(), Ship->Turrets.size());
    for (size_t i = 0; i < common; ++i) {
      TFightingTurret* to = AsFightingTurret(ship.Turrets[i].get());
      const TFightingTurret* from = AsFightingTurret(Ship->Turrets[i].get());
      // The state fields exist only in fighting turrets, so a pair in which either one is of
      // another kind is passed over.
      if (to == nullptr || from == nullptr) continue;
      to->Disabled = from->Disabled;
      to->Destroyed = from->Destroyed;
      to->TrainingAngle = from->TrainingAngle;
    }
  }
  // Copied whatever CopyTurretState says. The display ship gets pointers to the battle's own
  // targets, not ships of its own.
  ship.SecTargetPort = Ship->SecTargetPort;
  ship.SecTargetStbd = Ship->SecTargetStbd;
  globe.RedrawLayers();
}

// ---- The card ----

void TdlgShipStatus::ShowTurrets(const TFightingShip& ship) {
  for (const auto& t : ship.Turrets) {
    std::string line = TurretPositionName(t->Pos);
    // A gun count of 0 is shown as 1, so a single mount stored without a count still reads
    // correctly; 2 is shown as "2".
    line += t->Guns == 0 ? " 1" : " " + IntToStr(t->Guns);
    if (const TFightingTurret* turret = AsFightingTurret(t.get())) {
      // Destroyed is tested first, so a turret that is both destroyed and disabled shows only the
      // graver word.
      if (turret->Destroyed)
        line += " Destroyed!";
      else if (turret->Disabled > 0)
        line += " Disabled!";
    }
    lbTurrets->addItem(ToQString(line));
  }
}

// Rebuilds the whole list, and unlike ShowTurrets it clears the old lines itself.
void TdlgShipStatus::ShowTorpedoMounts(const TFightingShip& ship) {
  lbTorps->clear();
  for (const auto& m : ship.TorpedoMounts) {
    std::string line = m->GetPositionName();
    if (const TFightingTorpedoMount* mount = AsFightingTorpedoMount(m.get())) {
      // Loaded tubes come first and fitted ones in brackets: "1 (2)" is a twin mount with one tube
      // loaded.
      line += " " + IntToStr(mount->TubesLoaded) + " (" + IntToStr(mount->TubesFitted) + ")";
      if (mount->Destroyed)
        line += " Destroyed!";
      else if (mount->IsSubmerged() && mount->ReloadTime > 0 && mount->Reloads > 0)
        line += " Reloading, " + IntToStr(mount->ReloadTime) + " minutes left";
    }
    lbTorps->addItem(ToQString(line));
  }
}

// Adds the report's lines at the end of the list, so the reports of several hit chances follow one
// another.
void TdlgShipStatus::AppendSlask(const TStringList& lines) {
  for (const std::string& line : lines.Lines()) lbSlask->addItem(ToQString(line));
}

void TdlgShipStatus::ShowStatus(TFightingShip* ship, int32_t Today) {
  if (ship == nullptr) return;
  // Filling comes before exec(), so the card is complete when it appears. exec() returns only once
  // the dialog is closed, and the ship must live at least until then, because Ship still points to
  // it.
  FillCard(ship, Today);
  exec();
}

// Writes the whole card for one ship, which must not be null. The controls still hold the previous
// ship's values, so each one needs a value, a clear or a hide on every path; an "if" without its
// counterpart would leave old figures standing. Today is compared with the ship's obsolete date
// only.
void TdlgShipStatus::FillCard(TFightingShip* ship, int32_t Today) {
  // 1. Layout of the card.
  SetText(lbTurr, "Main turrets");
  lbTurr->show();
  for (QWidget* w : std::initializer_list<QWidget*>{gbData, bnHitDetails, bnHitChance, bnDivision}) w->show();
  for (QWidget* w : std::initializer_list<QWidget*>{lbLogEntries, lbTargetInSmoke, lbRudder}) w->hide();

  // 2, 3. The ship and the sea state its hit chances use.
  SeaState = ::SeaState;
  // Set before LoadFlag, LoadDisplayShip and ShowPicture, which take the ship from this member and
  // not from a parameter.
  Ship = ship;
  TFightingShip& s = *ship;
  setWindowTitle(ToQString(s.ShipNameText()));

  // 4. Mount lists.
  lbTurrets->clear();
  ShowTurrets(s);
  ShowTorpedoMounts(s);

  // 5. Small-gun and target boxes start empty.
  for (TStaticText* box :
       {stSecTargetLeft, stSecTargetRight, stTerTargetPort, stTerTargetStbd, stTargetMain, stSecCal, stSecPort,
        stSecStbd, stSecRoundsFired, stSecHitsScored, stSecHitPercentage, stSecRoundsLeft, stTerCal, stTerPort,
        stTerStbd, stTerRoundsFired, stTerHitsScored, stTerHitPercentage, stTerRoundsLeft, stTSHitChancePort,
        stTSHitChanceStbd})
    box->clear();

  // 6. Flag.
  LoadFlag();

  // 7. Mines.
  if (s.MineCapacity > 0) {
    SetText(lbMines, IntToStr(s.MineCapacity) + " mines");
    lbMines->show();
  } else {
    lbMines->hide();
  }

  // 8, 9. Nationality and type; exact comparisons.
  const TNation* nation = NationOf(s);
  const std::string name2 = nation ? nation->Name2 : std::string();
  const std::string sideName = SideNationName(s);
  // "Generic" always gives way to the side's nationality, even to an empty one. "Unspecified"
  // gives way only when the side has a name, and otherwise stays in the line.
  const bool useSide = (!sideName.empty() && name2 == "Unspecified") || name2 == "Generic";
  const std::string nationality = useSide ? sideName : name2;
  std::string typeLine = UpperCase(nationality) + " " + ShipTypeLongName(s.ShipType);
  // The comparison is strict: on the obsolete date itself the ship is not yet called old.
  if (s.ObsoleteDate < Today) typeLine = "OLD " + typeLine;
  SetText(lbShipType, typeLine);

  // 10 to 16. Name, guns, class, displacement, torpedoes.
  SetText(lbShipname, UpperCase(s.Name));
  // Calibre is indexed by battery: 1 is the main, 2 the secondary and 3 the tertiary battery. The
  // same numbers are passed to GetHitChance below.
  SetText(lbMainGuns, IntToStr(s.GetGunCount(false)) + " - " + IntToStr(s.Calibre[1]) + " inch.");
  SetText(lbClass, UpperCase(s.EnemyClassName + " CLASS"));
  SetText(lbDisplacement, "Displacement, " + IntToStr(s.Displacement) + " tons");
  lbSecondaryGuns->clear();
  // The port-side count decides whether the line appears, but the number printed is SecNo. The
  // label was cleared just above, so a ship without these guns shows nothing.
  if (s.SecGunsPort > 0) SetText(lbSecondaryGuns, IntToStr(s.SecNo) + " - " + IntToStr(s.Calibre[2]) + " inch.");
  if (s.TerGunsPort > 0)
    SetText(lbTertiaryGuns, IntToStr(s.TerNo) + " - " + IntToStr(s.Calibre[3]) + " inch.");
  else
    lbTertiaryGuns->clear();
  const bool hasMounts = !s.TorpedoMounts.empty();
  pnTorpedo->setVisible(hasMounts);
  SetText(pnTorpedo, "Torpedo tubes (" + IntToStr(s.TorpedoCalibre) + " inch)");
  // The sign tells where the tubes are: 4 gives "4" and "above water", -4 gives "4" and
  // "submerged". At 0 both labels are emptied, even if the ship has mounts.
  const int32_t tubes = s.GetLoadedTubeCount();
  if (tubes > 0) {
    SetText(lbTorpedoTubes, IntToStr(tubes));
    SetText(lbAbove, "above water");
  } else if (tubes < 0) {
    // Widened before the sign is changed, because the lowest 32-bit number has no positive
    // counterpart in 32 bits.
    SetText(lbTorpedoTubes, IntToStr(-static_cast<int64_t>(tubes)));
    SetText(lbAbove, "submerged");
  } else {
    lbTorpedoTubes->clear();
    lbAbove->clear();
  }

  // 17. Armour.
  const struct {
    float thickness;
    QLabel* line;
    const char* words;
  } zones[] = {{s.B, lbBelt, " Belt (amidships)"},
               {s.D, lbDeck, " Deck"},
               {s.T, lbTurretArmor, " Turrets"},
               {s.SEC, lbBattery, " Battery"},
               {s.CT, lbCT, " C.T."}};
  // All five lines are emptied first, so an unarmoured zone, with thickness 0, leaves its line
  // blank instead of showing the previous ship's value.
  for (const auto& zone : zones) zone.line->clear();
  for (const auto& zone : zones)
    if (zone.thickness > 0) SetText(zone.line, FormatHalf(zone.thickness) + "\"" + zone.words);

  // 18. Speed notes.
  lbTargetInSmoke->hide();
  lbLimitedByWeather->hide();
  lbGratesFouled->hide();
  // Both notes share one label, so raising steam takes precedence over the weather. Without steam
  // to raise, the weather note appears from sea state 6 upwards.
  if (s.RaisingSteam > 0) {
    SetText(lbLimitedByWeather, "Raising steam! " + IntToStr(s.RaisingSteam) + " minutes left");
    lbLimitedByWeather->show();
  } else if (::SeaState > 5) {
    SetText(lbLimitedByWeather, "Speed limited to " + IntToStr(GetSeaStateSpeedLimit(&s)) + " knots by weather!");
    lbLimitedByWeather->show();
  }
  // Exactly 180 does not count as fouled yet. The label was hidden above, so no "else" is needed.
  if (s.GrateFouling > 180) lbGratesFouled->show();

  // 19 to 21. Details button, evading, flooding, sinking and fire.
  bnHitChance->setEnabled(s.MainTarget != nullptr);
  cbEvading->setChecked(s.Evading);
  stFlooding->SetCaption(IntToStr(s.GetFlooding()));
  // The same three conditions choose the text below, in order of gravity: a ship that is sunk and
  // also on fire reads "Sunk!". Visibility and text must be changed together, or an empty label
  // could be shown.
  lbSinking->setVisible(s.Sinking > 0 || s.FireState > 1 || s.Sunk);
  if (s.Sunk)
    SetText(lbSinking, "Sunk!");
  else if (s.Sinking > 0)
    SetText(lbSinking, "Sinking!");
  else if (s.FireState > 1)
    SetText(lbSinking, "On fire! (" + IntToStr(static_cast<int64_t>(s.FireState) - 1) + ")");
  else
    lbSinking->clear();

  // 22. Hit percentages.
  const float mainPct = HitPercentage(s.MainHitsScored, s.MainRoundsFired);
  const float secPct = HitPercentage(s.SecHitsScored, s.SecRoundsFired);
  const float terPct = HitPercentage(s.TerHitsScored, s.TerRoundsFired);

  // 23, 24. Torpedo calibre and main battery.
  stTorpCal->SetCaption(hasMounts ? " " + IntToStr(s.TorpedoCalibre) + " in" : " ");
  stMainGunType->SetCaption(" " + IntToStr(s.Calibre[1]) + " in");
  stHits->SetCaption(" " + IntToStr(s.MainHitsScored));
  stRoundsFired->SetCaption(" " + IntToStr(s.MainRoundsFired));
  // Rounds left are the stock minus those fired: 800 carried and 120 fired leave 680. The
  // subtraction is done in 64 bits, so it cannot overflow.
  stRdsMain->SetCaption(" " + IntToStr(static_cast<int64_t>(s.MainRounds) - s.MainRoundsFired));
  stHP->SetCaption(" " + Percent(mainPct));

  // 25. Small guns; tertiary figures only with secondary guns per side too.
  struct BatteryTexts {
    // The two calls below fill this struct by position, and all its members have the same type. A
    // changed order here would still compile but put figures in the wrong boxes.
    TStaticText *port, *stbd, *calibre, *hits, *fired, *left, *percentage;
  };
  const auto showBattery = [](const BatteryTexts& t, int32_t portLeft, int32_t port, int32_t stbdLeft, int32_t stbd,
                              int32_t calibre, int32_t hits, int32_t fired, int32_t rounds, float pct) {
    // Guns still working come first and the original number in brackets: 5 of 6 reads "5 (6)".
    t.port->SetCaption(" " + IntToStr(portLeft) + " (" + IntToStr(port) + ")");
    t.stbd->SetCaption(" " + IntToStr(stbdLeft) + " (" + IntToStr(stbd) + ")");
    t.calibre->SetCaption(" " + IntToStr(calibre) + " in");
    t.hits->SetCaption(" " + IntToStr(hits));
    t.fired->SetCaption(" " + IntToStr(fired));
    t.left->SetCaption(" " + IntToStr(static_cast<int64_t>(rounds) - fired));
    t.percentage->SetCaption(" " + Percent(pct));
  };
  // Without secondary guns nothing is written here, and the boxes stay empty as step 5 left them.
  if (s.SecGunsPort > 0) {
    showBattery({stSecPort, stSecStbd, stSecCal, stSecHitsScored, stSecRoundsFired, stSecRoundsLeft, stSecHitPercentage},
                s.SecGunsPortLeft, s.SecGunsPort, s.SecGunsStbdLeft, s.SecGunsStbd, s.Calibre[2], s.SecHitsScored,
                s.SecRoundsFired, s.SecRounds, secPct);
    if (s.TerGunsPort > 0)
      showBattery({stTerPort, stTerStbd, stTerCal, stTerHitsScored, stTerRoundsFired, stTerRoundsLeft, stTerHitPercentage},
                  s.TerGunsPortLeft, s.TerGunsPort, s.TerGunsStbdLeft, s.TerGunsStbd, s.Calibre[3], s.TerHitsScored,
                  s.TerRoundsFired, s.TerRounds, terPct);
  }

  // 26. Course, endurance, crew, speeds, value, fire control.
  stCurCourse->SetCaption(" " + IntToStr(s.Course));
  stEndurance->SetCaption(" " + IntToStr(s.GetRemainingRange(s.CurrentSpeed)) + "/" +
                          IntToStr(s.GetRemainingRange(16)));
  stCrewQuality->SetCaption(" " + IntToStr(s.CrewQuality));
  stSpeed->SetCaption(" " + IntToStr(s.GetCurrentSpeed()) + "/" + IntToStr(s.Speed));
  stCurSpeed->SetCaption(" " + IntToStr(s.CurrentSpeed));
  // Multiplied in 64 bits, so a large value cannot overflow; 250 points are shown as 1000.
  stPointValue->SetCaption(" " + IntToStr(4 * static_cast<int64_t>(s.GetValuePoints())));
  stFireControl->SetCaption(" " + GetFireControlName(s.FireControl));

  // 27. Rudder.
  static const char* const rudderTexts[] = {"Rudder jammed stbd", "Rudder jammed center", "Rudder jammed port"};
  // Values 1 to 3 select texts 0 to 2, so 1 reads "Rudder jammed stbd". The range test also guards
  // the array; any other value leaves the label hidden, as step 1 set it.
  if (s.Rudder >= 1 && s.Rudder <= 3) {
    SetText(lbRudder, rudderTexts[s.Rudder - 1]);
    lbRudder->show();
  }

  // 28, 29. Targets, hit chances and the main battery's rate of fire.
  TStringList slask;
  // Returns the hit chance as text and, as a side effect, adds the calculation's report to
  // lbSlask. The battery number serves twice, as the index of the calibre and as an argument of
  // GetHitChance. The list is cleared first, or lines of an earlier target would be added again.
  auto chance = [&](TFightingShip* target, int32_t battery) {
    slask.Clear();
    const float c = s.GetHitChance(target, s.Calibre[static_cast<size_t>(battery)], battery, SeaState, Weather,
                                   &slask, false);
    AppendSlask(slask);
    return " " + Percent(c);
  };
  auto description = [](TFightingShip& target) {
    std::string text;
    GetTargetDescription(target, text);
    return " " + text;
  };
  if (s.MainTarget != nullptr) {
    stTargetMain->SetCaption(description(*s.MainTarget));
    stHitChance->SetCaption(chance(s.MainTarget, 1));
    // The rate of fire is worked out for the range to the main target, so without a target there
    // is no figure to show.
    const float rof = s.GetRateOfFire(s.Calibre[1], s.GetRangeToShip(s.MainTarget), 1, ::SeaState, IsMistOrRain(),
                                      s.MainTarget, true);
    stROF->SetCaption(" " + Percent(rof));
  } else {
    stTargetMain->clear();
    // The hit chance and rate of fire boxes are not among those emptied in step 5, so these clears
    // are what removes the previous ship's values.
    stHitChance->clear();
    stROF->clear();
  }
  // Only the tab open at this moment has its targets filled in. The two hit chance boxes beside
  // the groups are shared by both tabs, so they can hold the figures of one battery only.
  const bool secondaryTab = tcSmallguns->currentIndex() == 0;
  TFightingShip* port = secondaryTab ? s.SecTargetPort : s.TerTargetPort;
  TFightingShip* stbd = secondaryTab ? s.SecTargetStbd : s.TerTargetStbd;
  const int32_t battery = secondaryTab ? 2 : 3;
  // A side without a target needs no "else": its description and hit chance boxes were emptied in
  // step 5.
  if (port != nullptr) {
    (secondaryTab ? stSecTargetLeft : stTerTargetPort)->SetCaption(description(*port));
    stTSHitChancePort->SetCaption(chance(port, battery));
  }
  if (stbd != nullptr) {
    (secondaryTab ? stSecTargetRight : stTerTargetStbd)->SetCaption(description(*stbd));
    stTSHitChanceStbd->SetCaption(chance(stbd, battery));
  }

  // 30, 31. Hits and damage bars, each showing what was lost.
  stHHits->SetCaption(" " + IntToStr(s.HeavyHits));
  stMHits->SetCaption(" " + IntToStr(s.MediumHits));
  stLHits->SetCaption(" " + IntToStr(s.LightHits));
  stTHits->SetCaption(" " + IntToStr(s.TorpedoHits));
  // With a flotation of 1000 and 750 left the bar stands at 250 of 1000, so an undamaged ship has
  // an empty bar. The difference is taken in 64 bits, and SetBar limits it to the range.
  SetBar(pbFloat, s.Flotation, static_cast<int64_t>(s.Flotation) - s.FlotationLeft);
  // The tooltip counts the other way from the bar: it names what is left, "750 of 1000" in that
  // example.
  pbFloat->setToolTip(ToQString(IntToStr(s.FlotationLeft) + " of " + IntToStr(s.Flotation)));
  SetBar(pbSuperstructure, s.Structure, static_cast<int64_t>(s.Structure) - s.StructureLeft);

  // 32. Size and place.
  setFixedSize(FormWidth, CardHeight);
  // The size is set first, because rect().center() is half of the new size; subtracting it from
  // the middle of the free screen area gives the top left corner. The position is left alone when
  // no screen is known.
  if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());

  // 33. Display ship and photograph.
  LoadDisplayShip(true);
  ShowPicture();
}
