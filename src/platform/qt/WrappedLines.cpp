#include "platform/qt/WrappedLines.h"

#include <QListWidget>

void WrapLines(QListWidget* list) {
  list->setWordWrap(true);
  list->setTextElideMode(Qt::ElideNone);
  list->setUniformItemSizes(false);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Rows are laid out again at the width the list has once shown.
  list->setResizeMode(QListView::Adjust);
}
