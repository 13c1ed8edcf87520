// An entry the player makes with the editor's own menu (paste, undo, delete) instead of keys is
// part of the entry as much as a keystroke: no box opens half way, and the entry is checked once
// when it is finished.
#include <QClipboard>
#include <QVBoxLayout>

#include "DesignerFixture.h"

namespace {

struct MenuEditSpin {
  MenuEditSpin() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(spin = new TSpinEdit);
    layout->addWidget(other = new QLineEdit);
    spin->SetRange(0, 35);
    spin->SetValue(18);
    QObject::connect(spin, &TSpinEdit::Change, [this] { ShowMessage("value " + std::to_string(spin->Value())); });
    window.show();
    QApplication::setActiveWindow(&window);
    spin->Editor()->setFocus();
    spin->Editor()->selectAll();
  }
  ScopedMessageRecorder messages;
  QWidget window;
  TSpinEdit* spin;
  QLineEdit* other;
};

}  // namespace

TEST(TypedEntryMenuEditTest, AnEditFromTheEditorsMenuIsCheckedOnceWhenTheEntryEnds) {
  struct Case {
    const char* how;
    // The editor's menu items call these slots of the line edit.
    std::function<void(QLineEdit*)> edit;
    std::string text;
  };
  const Case cases[] = {
      {"paste", [](QLineEdit* e) { e->paste(); }, "3"},
      {"undo", [](QLineEdit* e) { e->undo(); }, "18"},
      {"delete", [](QLineEdit* e) { e->del(); }, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    MenuEditSpin f;
    QTest::keyClick(static_cast<QWidget*>(nullptr), '1');
    QTest::keyClick(static_cast<QWidget*>(nullptr), '2');
    ASSERT_EQ(f.spin->Text(), "12");
    // "undo" takes back the typing; "delete" takes the selected "2"; "paste" replaces the whole text.
    if (std::string(c.how) == "paste") {
      QApplication::clipboard()->setText(QStringLiteral("3"));
      f.spin->Editor()->selectAll();
    } else if (std::string(c.how) == "delete") {
      f.spin->Editor()->setSelection(1, 1);
    }
    c.edit(f.spin->Editor());
    ASSERT_EQ(f.spin->Text(), c.text);
    EXPECT_TRUE(f.messages.Log.empty()) << "a box half way: " << f.messages.Texts().front();
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
    EXPECT_EQ(f.messages.Texts(), std::vector<std::string>{"value " + c.text});
  }
}

// Text dropped onto a spin edit the player is not in is no entry under way: it is checked at once.
TEST(TypedEntryMenuEditTest, AnEditOutsideTheFocusIsCheckedAtOnce) {
  MenuEditSpin f;
  f.other->setFocus(Qt::MouseFocusReason);
  f.messages.Clear();
  QApplication::clipboard()->setText(QStringLiteral("3"));
  f.spin->Editor()->selectAll();
  // What a drop does: the text goes in where the mouse let it go.
  f.spin->Editor()->paste();
  EXPECT_EQ(f.messages.Texts(), std::vector<std::string>{"value 3"});
  EXPECT_FALSE(f.spin->EntryPending());
}
