#pragma once

#include <QList>

class QWidget;

namespace lumrik {

// Spinners and the like that say something is still being loaded. A picture taken of a view (the share
// card's notch) waits for the marked ones to go, and leaves out those still shown when it can wait no longer.
// Assistive technologies read a marked one as a busy animation under its accessible name.
namespace LoadingIndicators {

void mark(QWidget& indicator);
bool isMarked(const QWidget& widget);
// The marked widgets inside root that would be drawn with it.
QList<QWidget*> shownIn(const QWidget& root);

} // namespace LoadingIndicators

} // namespace lumrik
