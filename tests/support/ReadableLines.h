#pragma once
// Every line of a list box is read whole without scrolling sideways: it wraps within the list's
// width and its row is as tall as the wrapped text. At least `leastWrapped` lines take more than
// one row, so that the check sees the wrapping it relies on.
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <gtest/gtest.h>

inline void ExpectEveryLineReadable(const QListWidget* list, int leastWrapped) {
  EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << list->objectName().toStdString();
  const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  int wrapped = 0;
  for (int i = 0; i < list->count(); ++i) {
    const QListWidgetItem* item = list->item(i);
    const QRect row = list->visualItemRect(item);
    EXPECT_LE(row.right(), list->viewport()->width()) << item->text().toStdString();
    const QRect needed = list->fontMetrics().boundingRect(QRect(0, 0, row.width() - 2 * margin, 1000),
                                                          Qt::TextWordWrap, item->text());
    EXPECT_LE(needed.width(), row.width() - 2 * margin) << item->text().toStdString();
    EXPECT_LE(needed.height(), row.height()) << item->text().toStdString();
    if (needed.height() > list->fontMetrics().height()) ++wrapped;
  }
  EXPECT_GE(wrapped, leastWrapped) << list->objectName().toStdString();
}
