// The designer window's controls: names, captions, items, ranges and start values, and their
// places on the form.
#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "designer/DesignMain.h"
#include "designer/FormStyle.h"
#include "globe/Globe.h"
#include "globe/qt/GlobeWidget.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/DatePicker.h"
#include "platform/qt/Named.h"
#include "platform/qt/SpinEdit.h"

namespace {
// Shared pixel sizes for the fixed layout. The mount lists start at 552, just under the limits
// text, which ends at 523 + 28 = 551.
constexpr int kRowHeight = 21;
constexpr int kValueWidth = 44;
constexpr int kListTop = 552;

// The label has no parent yet; the layout it is added to gives it one and with it an owner. The
// other helpers that create controls without a parent rely on the same.
QLabel* Caption(const char* text) { return new QLabel(QString::fromLatin1(text)); }

// A weight figure: right-aligned, "0" until the first full recalculation.
QLabel* ValueText(const char* name) {
  auto* label = Named(new QLabel(QStringLiteral("0")), name);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setMinimumWidth(kValueWidth);
  return label;
}

TSpinEdit* SpinEdit(const char* name, int32_t minValue, int32_t maxValue, int32_t increment, int32_t value) {
  auto* edit = Named(new TSpinEdit, name);
  // Range and step are in place before the start value, so the value goes into a box that already
  // has its final limits.
  edit->SetRange(minValue, maxValue);
  edit->SetIncrement(increment);
  edit->SetValue(value);
  edit->setFixedHeight(kRowHeight);
  return edit;
}

// The order of the items carries meaning: UpdateWeights passes several of these lists to the
// design by item index, so inserting or moving an entry changes what the design receives. An empty
// list is filled later from the loaded tables.
TComboBox* ComboBox(const char* name, std::initializer_list<const char*> items) {
  auto* box = Named(new TComboBox, name);
  box->AddItems(items);
  box->setFixedHeight(kRowHeight);
  return box;
}

TComboBox* ArmorList(const char* name) {
  auto* box = Named(new TComboBox, name);
  // Half-inch steps: "0", ".5", "1", "1.5" ... "16"; the item index is the thickness in half inches.
  for (int half = 0; half <= 32; ++half) {
    // The whole part is left out for half an inch alone: 1 gives ".5", 3 gives "1" plus ".5", and
    // 32 gives "16". Zero keeps its digit so that the first item is not blank.
    std::string text = (half >= 2 || half == 0) ? std::to_string(half / 2) : std::string();
    if (half % 2) text += ".5";
    box->AddItem(text);
  }
  box->setFixedHeight(kRowHeight);
  // Shows 17 of the 33 entries at once; the rest are reached by scrolling.
  box->setMaxVisibleItems(17);
  return box;
}

QLineEdit* Edit(const char* name) {
  auto* edit = Named(new QLineEdit, name);
  edit->setFixedHeight(kRowHeight);
  return edit;
}

// Returns the box and hands its grid back through the reference. CreateControls reuses one grid
// variable for all groups, so a group's rows have to be added before the next call redirects it.
QGroupBox* Group(QWidget* parent, const char* title, QGridLayout*& grid) {
  auto* box = new QGroupBox(QString::fromLatin1(title), parent);
  grid = new QGridLayout(box);
  grid->setContentsMargins(6, 6, 6, 6);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  return box;
}

void AddRow(QGridLayout* grid, const char* caption, QWidget* field, int span = 1) {
  // A new QGridLayout already reports one row, so the first field lands in row 1 and the empty row
  // 0 takes no height. Each later call goes one row below the last. A span of 2 lets the field
  // reach into column 2 as well.
  const int row = grid->rowCount();
  grid->addWidget(Caption(caption), row, 0);
  grid->addWidget(field, row, 1, 1, span);
}

// A column of group boxes at a fixed place on the form.
QVBoxLayout* Column(QWidget* parent, int x, int y, int width, int height) {
  // The column stays where it is put, as no layout manages it on the form. Groups added to it
  // later become children of this widget, whatever parent they were created with.
  auto* column = new QWidget(parent);
  column->setGeometry(x, y, width, height);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  return layout;
}

QTreeWidget* ListView(const char* name, std::initializer_list<std::pair<const char*, int>> columns) {
  auto* view = Named(new QTreeWidget, name);
  view->setRootIsDecorated(false);
  // DeleteSelectedRow takes the first selected row and ignores others, so one row at a time must
  // stay the rule here.
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setAllColumnsShowFocus(true);
  // Uniform heights let the view measure a single row for all of them; a list whose rows wrap has
  // to switch this off again.
  view->setUniformRowHeights(true);
  view->setColumnCount(static_cast<int>(columns.size()));
  QStringList captions;
  for (const auto& c : columns) captions << QString::fromLatin1(c.first);
  view->setHeaderLabels(captions);
  int i = 0;
  for (const auto& c : columns) view->setColumnWidth(i++, c.second);
  // The last column keeps its given width instead of filling the view, so the sum of the widths is
  // the width the list needs. With the horizontal scroll bar off, a list narrower than that would
  // hide columns.
  view->header()->setStretchLastSection(false);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->header()->setSectionsMovable(false);
  return view;
}

// Rows as high as their wrapped texts need in the column's width (the view itself measures a row
// without a width, as one line).
class WrappingRows : public QStyledItemDelegate {
 public:
  // The view is also the parent and so deletes the delegate; setItemDelegate does not take
  // ownership.
  explicit WrappingRows(QTreeView* view) : QStyledItemDelegate(view), view_(view) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem wide(option);
    // Measures in a rectangle of the column's present width and practically unlimited height, so
    // the text wraps at the column edge and the result is the full height of its lines. A changed
    // column width therefore changes the height a row needs.
    wide.rect = QRect(0, 0, view_->columnWidth(index.column()), QWIDGETSIZE_MAX);
    return QStyledItemDelegate::sizeHint(wide, index);
  }

 private:
  QTreeView* view_;
};

// Enter on a focused button clicks it, as Space does.
QPushButton* Button(const char* name, const char* caption) {
  auto* button = Named(new QPushButton(QString::fromLatin1(caption)), name);
  button->setAutoDefault(true);
  return button;
}

// A mount list with its add, delete and clear buttons under it.
QGroupBox* MountList(QWidget* parent, const char* title, QTreeWidget* view, std::initializer_list<QPushButton*> buttons) {
  auto* box = new QGroupBox(QString::fromLatin1(title), parent);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(8, 6, 8, 8);
  // The view spans as many grid columns as there are buttons, so three buttons sit side by side
  // exactly under the list.
  grid->addWidget(view, 0, 0, 1, static_cast<int>(buttons.size()));
  int column = 0;
  for (QPushButton* b : buttons) grid->addWidget(b, 1, column++);
  return box;
}
}  // namespace

// Creates the controls and stores them in the class's pointers, which have no initial value;
// ConnectEvents may therefore run only afterwards. The coordinates are fixed for a 1025 by 795
// form, except that the lower row is laid out from the measured width of the mount lists.
void TfrmDesignMain::CreateControls() {
  setObjectName(QStringLiteral("frmDesignMain"));
  setWindowTitle(QStringLiteral("Ship design"));
  auto* form = new QWidget(this);
  setCentralWidget(form);
  resize(1025, 795);
  // Without a screen the position is left to the window system. On an available area of 1920 by
  // 1040 at the origin the centre is (959, 519), and taking off (512, 397) puts the window at
  // (447, 122).
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  ApplyFormFont(this);

  QGridLayout* g = nullptr;

  // Left column: the class, the hull and the main guns.
  QVBoxLayout* left = Column(form, 8, 4, 280, 522);
  QGroupBox* gbClass = Group(form, "Class", g);
  AddRow(g, "Class name", edName = Edit("edName"), 2);
  AddRow(g, "Type", cbType = ComboBox("cbType", {"BB", "BC", "B", "CA", "CL", "DD", "MS", "AMC", "AV", "TR", "LT"}));
  cbType->setFixedWidth(70);
  // Column 2 takes the spare width. Text fields spanning into it grow with the group, while the
  // type list keeps its fixed 70 pixels.
  g->setColumnStretch(2, 1);
  AddRow(g, "Nation", cbNation = ComboBox("cbNation", {}), 2);
  AddRow(g, "Enemy class name", edEnemyClass = Edit("edEnemyClass"), 2);
  AddRow(g, "Misidentified class name", edMisClass = Edit("edMisClass"), 2);
  {
    // The picture name with its "..." button, which picks a file's name.
    auto* picture = new QWidget;
    auto* row = new QHBoxLayout(picture);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(edPicName = Edit("edPicName"), 1);
    bnSelPic = Named(new QToolButton, "bnSelPic");
    bnSelPic->setText(QStringLiteral("..."));
    bnSelPic->setFixedHeight(kRowHeight);
    row->addWidget(bnSelPic);
    AddRow(g, "Picture name", picture, 2);
  }
  AddRow(g, "Obsolete date", dtpObsolete = Named(new TDateTimePicker, "dtpObsolete"), 2);
  dtpObsolete->setFixedHeight(kRowHeight);
  // The argument is a count of days from 30 December 1899, so one more would be 12 November.
  dtpObsolete->SetDate(41224);  // 11 November 2012
  left->addWidget(gbClass);

  QGroupBox* gbHull = Group(form, "Hull", g);
  // The starting step of 500 agrees with seDisplacementChange, which uses it for values above
  // 4000; that handler has not run yet at this point.
  AddRow(g, "Displacement", seDisplacement = SpinEdit("seDisplacement", 50, 70000, 500, 10000));
  AddRow(g, "Speed", seSpeed = SpinEdit("seSpeed", 0, 35, 1, 18));
  AddRow(g, "Range", cbRange = ComboBox("cbRange", {"Short", "Medium", "Long", "Extreme"}));
  AddRow(g, "Freeboard", cbFreeboard = ComboBox("cbFreeboard", {"Normal", "Low"}));
  AddRow(g, "Belt coverage", cbBeltCoverage = ComboBox("cbBeltCoverage", {"Normal", "Narrow"}));
  AddRow(g, "Accomodation", cbAccomodation = ComboBox("cbAccomodation", {"Normal", "Cramped"}));
  AddRow(g, "Fuel type", cbFuelType = ComboBox("cbFuelType", {"Coal", "Oil"}));
  cbCrossDeck = Named(new QCheckBox(QStringLiteral("Cross deck fire")), "cbCrossDeck");
  cbProtectedCruiser = Named(new QCheckBox(QStringLiteral("Protected cruiser")), "cbProtectedCruiser");
  // The row count is read anew for the second box, which therefore lands below the first.
  g->addWidget(cbCrossDeck, g->rowCount(), 0, 1, 2);
  g->addWidget(cbProtectedCruiser, g->rowCount(), 0, 1, 2);
  g->setColumnMinimumWidth(1, 110);
  left->addWidget(gbHull);

  QGroupBox* gbMain = Group(form, "Main guns", g);
  AddRow(g, "Main guns calibre", seMainCal = SpinEdit("seMainCal", 2, 18, 1, 12));
  AddRow(g, "Quality", seMQ = SpinEdit("seMQ", -5, 5, 1, 0));
  g->setColumnMinimumWidth(1, 80);
  g->setColumnStretch(2, 1);
  left->addWidget(gbMain);
  left->addStretch(1);

  // Middle column: armour and the two lighter batteries.
  QVBoxLayout* middle = Column(form, 296, 4, 248, 522);
  QGroupBox* gbArmor = Group(form, "Armor", g);
  // Each entry holds the addresses of the class's pointers, so the loop can create a control and
  // store it in its member. A null weight address marks a thickness without a weight label of its
  // own.
  const struct {
    const char* caption;
    TComboBox** list;
    const char* name;
    QLabel** weight;
    const char* weightName;
  } armor[] = {
      {"Belt", &cbB, "cbB", &stB, "stB"},
      {"Belt extended", &cbBE, "cbBE", &stBE, "stBE"},
      {"Deck", &cbD, "cbD", &stD, "stD"},
      {"Deck extended", &cbDE, "cbDE", &stDE, "stDE"},
      {"Conning tower", &cbCT, "cbCT", &stCT, "stCT"},
      // These thicknesses are weighed inside the turrets and the secondary battery.
      {"Turrets", &cbT, "cbT", nullptr, nullptr},
      {"Turret top", &cbTT, "cbTT", nullptr, nullptr},
      {"Secondaries", &cbSEC, "cbSEC", nullptr, nullptr},
  };
  for (const auto& a : armor) {
    const int row = g->rowCount();
    // The list is stored through the table's address, then fixed at the width it asks for so that
    // the column does not stretch it.
    g->addWidget(Caption(a.caption), row, 0);
    *a.list = ArmorList(a.name);
    (*a.list)->setFixedWidth((*a.list)->sizeHint().width());
    g->addWidget(*a.list, row, 1);
    if (a.weight) {
      g->addWidget(Caption("weight"), row, 2, Qt::AlignRight);
      g->addWidget(*a.weight = ValueText(a.weightName), row, 3);
      (*a.weight)->setMinimumWidth(40);
    }
  }
  g->setColumnStretch(2, 1);
  middle->addWidget(gbArmor);

  // Both lighter batteries have the same controls and differ in title, names and starting calibre,
  // so one loop builds them from this table. A control added to one battery needs a member for the
  // other as well.
  const struct {
    const char* title;
    TSpinEdit** calibre;
    const char* calibreName;
    int32_t calibreValue;
    TSpinEdit** number;
    const char* numberName;
    TComboBox** perMount;
    const char* perMountName;
    TSpinEdit** quality;
    const char* qualityName;
    QLabel** weight;
    const char* weightName;
  } batteries[] = {
      {"Secondary guns", &seSecCal, "seSecCal", 4, &seSecondaries, "seSecondaries", &cbSecTF, "cbSecTF", &seSQ, "seSQ",
       &stSecWeight, "stSecWeight"},
      {"Tertiary guns", &seTerCal, "seTerCal", 3, &seTertiaries, "seTertiaries", &cbTerTF, "cbTerTF", &seTQ, "seTQ",
       &stTerWeight, "stTerWeight"},
  };
  for (const auto& b : batteries) {
    QGroupBox* box = Group(form, b.title, g);
    AddRow(g, "Calibre", *b.calibre = SpinEdit(b.calibreName, 2, 35, 1, b.calibreValue));
    // The arrows move in pairs, from 0 to 24.
    AddRow(g, "Number", *b.number = SpinEdit(b.numberName, 0, 24, 2, 0));
    // The item index is what SetSecondaryArmament receives: 0 for casemates, otherwise the number
    // of guns in a turret, so index 2 is the entry "2".
    AddRow(g, "Guns / turret", *b.perMount = ComboBox(b.perMountName, {"Casemates", "1", "2", "3", "4"}));
    AddRow(g, "Quality", *b.quality = SpinEdit(b.qualityName, -5, 5, 1, 0));
    AddRow(g, "Weight", *b.weight = ValueText(b.weightName));
    g->setColumnMinimumWidth(1, 100);
    g->setColumnStretch(2, 1);
    middle->addWidget(box);
  }
  middle->addStretch(1);

  // Right column: torpedoes and protection, then the weights.
  QVBoxLayout* right = Column(form, 552, 4, 240, 522);

  // The long lists take the whole width of their group, below their caption.
  QGroupBox* gbTorpedoes = Group(form, "Torpedoes and protection", g);
  AddRow(g, "Torpedo calibre", seTorpCal = SpinEdit("seTorpCal", 12, 28, 1, 18));
  // Uses two grid rows: caption and optional weight in the first, the list across all three
  // columns in the second. The row number is taken before anything is added, because adding the
  // caption already raises the count. The lambda sees the grid by reference and so works on the
  // group made last.
  auto wideRow = [&g](const char* caption, TComboBox* list, QLabel** weight, const char* weightName) {
    const int row = g->rowCount();
    g->addWidget(Caption(caption), row, 0, 1, 2);
    if (weight) {
      // Shares column 1 with the caption, which spans columns 0 and 1; the right alignment keeps
      // the two texts apart.
      g->addWidget(Caption("weight"), row, 1, Qt::AlignRight);
      g->addWidget(*weight = ValueText(weightName), row, 2);
    }
    g->addWidget(list, row + 1, 0, 1, 3);
  };
  wideRow("Torpedo type", cbTorpType = ComboBox("cbTorpType", {}), nullptr, nullptr);
  // The item index goes to SetFireControl, so the first entry has to remain the one without
  // equipment.
  wideRow("Fire control",
          cbFireControl = ComboBox("cbFireControl", {"None (local only)", "Rangefinder", "Improved rangefinder",
                                                     "Director control", "Improved DCT"}),
          &stFireControl, "stFireControl");
  // The number at the start of each entry equals its index, the value given to SetTPS: "3 - Early
  // TPS" passes 3.
  wideRow("Torpedo defense",
          cbTPS = ComboBox("cbTPS", {"0 - None", "1 - Bulkheads", "2 - Bulkheads and bunkers", "3 - Early TPS",
                                     "4 - Advanced TPS"}),
          &stTPSweight, "stTPSweight");
  AddRow(g, "Mines", seMines = SpinEdit("seMines", 0, 1000, 10, 0));
  g->setColumnStretch(1, 1);
  right->addWidget(gbTorpedoes);

  QGroupBox* gbWeights = Group(form, "Weights", g);
  // The order here is the order on the form. ShowWeights fills the labels through their members,
  // so rows can be moved without touching it.
  const struct {
    const char* caption;
    QLabel** value;
    const char* name;
  } weights[] = {
      {"Horsepower", &stHp, "stHp"},
      {"Hull weight", &stHull, "stHull"},
      {"Machinery weight", &stMachineryWeight, "stMachineryWeight"},
      {"Total armor weight", &stSumArmor, "stSumArmor"},
      {"Total armament weight", &stArmamentWeight, "stArmamentWeight"},
      {"Special", &StaticText6, "StaticText6"},
      {"Accomodation space", &stAccomodation, "stAccomodation"},
      {"Complement", &stCrew, "stCrew"},
      {"Total cost", &stTotalCost, "stTotalCost"},
  };
  for (const auto& w : weights) {
    const int row = g->rowCount();
    g->addWidget(Caption(w.caption), row, 0);
    g->addWidget(*w.value = ValueText(w.name), row, 1);
  }
  // The shares of the total beside the armour and armament weights.
  stArmorPc = ValueText("stArmorPc");
  stArmPc = ValueText("stArmPc");
  Label37 = Named(new QLabel(QStringLiteral("%")), "Label37");
  Label36 = Named(new QLabel(QStringLiteral("%")), "Label36");
  for (QLabel* pc : {stArmorPc, stArmPc}) pc->setMinimumWidth(26);
  // Looks up the row of a label already in the grid, so the percentages stay beside their weights
  // when the table above is reordered. The label must have been added before, or no position is
  // found.
  auto rowOf = [&g](QWidget* w) {
    int row, column, rowSpan, columnSpan;
    g->getItemPosition(g->indexOf(w), &row, &column, &rowSpan, &columnSpan);
    return row;
  };
  g->addWidget(stArmorPc, rowOf(stSumArmor), 2);
  g->addWidget(Label37, rowOf(stSumArmor), 3);
  g->addWidget(stArmPc, rowOf(stArmamentWeight), 2);
  g->addWidget(Label36, rowOf(stArmamentWeight), 3);
  auto* rule = new QFrame;
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Plain);
  rule->setLineWidth(1);
  rule->setStyleSheet(QStringLiteral("color: black"));
  g->addWidget(rule, g->rowCount(), 0, 1, 2);
  int row = g->rowCount();
  g->addWidget(Caption("Total weight"), row, 0);
  g->addWidget(stSumAll = ValueText("stSumAll"), row, 1);
  // Has no caption of its own: ShowWeights puts the displacement minus the total weight here,
  // directly under the total.
  g->addWidget(StaticText4 = ValueText("StaticText4"), row + 1, 1);
  g->setColumnStretch(0, 1);
  right->addWidget(gbWeights);
  right->addStretch(1);

  // The design limits verdict under the columns, in two lines when many rules are broken.
  stDesignLimits = Named(new QLabel(form), "stDesignLimits");
  stDesignLimits->setWordWrap(true);
  stDesignLimits->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  stDesignLimits->setGeometry(14, 523, 778, 28);

  // Mount lists with their buttons.
  QGroupBox* gbTurrets =
      MountList(form, "Turrets", lvTurrets = ListView("lvTurrets", {{"Position", 150}, {"Guns/turret", 70}, {"Weight/turret", 75}}),
                {bnAddTurret = Button("bnAddTurret", "Add turret"), bnDeleteTurret = Button("bnDeleteTurret", "Delete turret"),
                 bnClearTurrets = Button("bnClearTurrets", "Clear turrets")});
  QGroupBox* gbTorpedoMounts = MountList(
      form, "Torpedo mounts",
      lvTorpedoes = ListView("lvTorpedoes", {{"Position", 150}, {"Tubes/mount", 80}, {"Weight/mount", 80}}),
      {bnAddTorpMount = Button("bnAddTorpMount", "Add mount"), bnDeleteTorpMount = Button("bnDeleteTorpMount", "Delete mount"),
       bnClearTorpMounts = Button("bnClearTorpMounts", "Clear mounts")});

  // The position column keeps its width: a name longer than it wraps onto a second line of the row.
  lvTurrets->setWordWrap(true);
  // ListView turned uniform heights on; left on, a wrapped position name would be cut to the
  // height of a one-line row.
  lvTurrets->setUniformRowHeights(false);
  // Shows the wrapped text in full instead of shortening it with dots.
  lvTurrets->setTextElideMode(Qt::ElideNone);
  lvTurrets->setItemDelegate(new WrappingRows(lvTurrets));

  // The lists are as wide as their columns, which are widened where a caption needs more room
  // than the font allows.
  int x = 8;
  for (auto [group, view] : {std::pair{gbTurrets, lvTurrets}, std::pair{gbTorpedoMounts, lvTorpedoes}}) {
    // Starts with both frame edges and room for a vertical scroll bar, so that a long list does
    // not cover its last column.
    int width = 2 * view->frameWidth() + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int c = 0; c < view->columnCount(); ++c) {
      view->setColumnWidth(c, std::max(view->columnWidth(c), view->header()->sectionSizeHint(c)));
      width += view->columnWidth(c);
    }
    view->setMinimumWidth(width);
    // The extra 16 pixels are the group's left and right margins of 8 each. With columns of 150,
    // 70 and 75, a frame of 1 and a scroll bar of 16, the width is 313, the group takes 329, and
    // the next one starts at 8 + 329 + 6 = 343.
    group->setGeometry(x, kListTop, width + 16, 787 - kListTop);
    x += width + 16 + 6;
  }
  // The editing groups begin where the lists end, so a font that widens the columns also pushes
  // them to the right.
  CreateEditingControls(form, x);

  // Saving and loading under the funnels and outlines; the graphic's update beside "Exit".
  auto buttonRow = [form](int left, int top, int right, std::initializer_list<QPushButton*> buttons) {
    auto* row = new QWidget(form);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    for (QPushButton* b : buttons) layout->addWidget(b);
    layout->addStretch(1);
    row->setGeometry(left, top, right - left, 27);
  };
  buttonRow(x, 726, 1017,
            {bnSave = Button("bnSave", "Save"), bnLoad = Button("bnLoad", "Load"),
             bnLoadCust = Button("bnLoadCust", "Load custom")});
  // Ends at 931 to leave 6 pixels before the "Exit" button at 937. The row above has nothing
  // beside it and runs to 1017, the right edge of that button.
  buttonRow(x, 760, 931,
            {bnRefreshGraphics = Button("bnRefreshGraphics", "Update ship graphic"),
             bnSeeShip = Button("bnSeeShip", "Ship status")});

  // Map panel at the right.
  auto* mapPanel = new QFrame(form);
  mapPanel->setObjectName(QStringLiteral("MapPanel"));
  mapPanel->setGeometry(800, 36, 217, 529);
  auto* mapLayout = new QVBoxLayout(mapPanel);
  mapLayout->setContentsMargins(0, 0, 0, 0);
  // The widget works on the window's own map control by reference, which is why the destructor
  // deletes it before that control goes.
  Globe41 = Named(new GlobeWidget(*Globe, mapPanel), "Globe41");
  mapLayout->addWidget(Globe41);

  Button1 = Named(new QPushButton(QStringLiteral("Update weights"), form), "Button1");
  // Hidden explicitly, since a child button would otherwise appear with the form. Changed inputs
  // recalculate by themselves, and its handler does no more than call UpdateWeights.
  Button1->setVisible(false);
  Button2 = Named(new QPushButton(QStringLiteral("Exit"), form), "Button2");
  Button2->setAutoDefault(true);
  Button2->setGeometry(937, 760, 80, 27);
}
