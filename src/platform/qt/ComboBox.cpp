/*
 * Keeps Windows-1252 strings at the class boundary and converts them at Qt's item calls. Change is
 * raised from Qt's activated signal, which a user's choice emits and a call from the program does
 * not.
 */
#include "platform/qt/ComboBox.h"

#include "platform/Conversions.h"
#include "platform/qt/QtText.h"

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  connect(this, &QComboBox::activated, this, [this](int) { emit Change(); });
}

void TComboBox::SetItemIndex(int index) { setCurrentIndex(index >= 0 && index < count() ? index : -1); }

std::string TComboBox::Text() const { return currentIndex() < 0 ? std::string() : Item(currentIndex()); }

std::string TComboBox::Item(int index) const { return FromQString(itemText(index)); }

void TComboBox::AddItem(const std::string& text) {
  // Read before the insert, since afterwards a selection made by Qt looks like the user's own.
  const int keep = currentIndex();
  addItem(ToQString(text));
  if (keep < 0) setCurrentIndex(-1);  // Qt would select the first item added
}

void TComboBox::AddItems(std::initializer_list<const char*> texts) {
  for (const char* t : texts) AddItem(t);
}

int TComboBox::IndexOf(const std::string& text) const {
  for (int i = 0; i < count(); ++i)
    if (SameText(Item(i), text)) return i;
  return -1;
}
