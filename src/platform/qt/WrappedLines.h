#pragma once
// A list box whose lines wrap at word breaks inside its width, so every line is read whole
// without scrolling sideways; a line too long for one row takes two.
class QListWidget;

void WrapLines(QListWidget* list);
