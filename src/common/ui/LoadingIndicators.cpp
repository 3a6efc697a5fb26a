#include "common/ui/LoadingIndicators.h"

#include <QVariant>
#include <QWidget>

namespace lumrik {

namespace {

constexpr char kProperty[] = "lumrikLoadingIndicator";

} // namespace

namespace LoadingIndicators {

void mark(QWidget& indicator)
{
    indicator.setProperty(kProperty, true);
}

bool isMarked(const QWidget& widget)
{
    return widget.property(kProperty).toBool();
}

QList<QWidget*> shownIn(const QWidget& root)
{
    QList<QWidget*> shown;
    for (QWidget* child : root.findChildren<QWidget*>()) {
        if (isMarked(*child) && child->isVisibleTo(&root))
            shown.append(child);
    }
    return shown;
}

} // namespace LoadingIndicators

} // namespace lumrik
