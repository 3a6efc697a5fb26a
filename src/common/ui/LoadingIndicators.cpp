#include "common/ui/LoadingIndicators.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace lumrik {

namespace {

constexpr char kProperty[] = "lumrikLoadingIndicator";

// Assistive technologies read an indicator as what it is, a busy animation under its name ("Loading chart"),
// never as a bare name: a screen reader can say that something is still coming, and a reader of the whole
// tree can wait until nothing is busy.
class IndicatorAccessible final : public QAccessibleWidget {
public:
    explicit IndicatorAccessible(QWidget* indicator) : QAccessibleWidget(indicator, QAccessible::Animation) {}
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.busy = true;
        return state;
    }
};

QAccessibleInterface* indicatorAccessible(const QString&, QObject* object)
{
    if (object && object->isWidgetType() && LoadingIndicators::isMarked(*static_cast<QWidget*>(object)))
        return new IndicatorAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

namespace LoadingIndicators {

void mark(QWidget& indicator)
{
    static const bool accessible = [] {
        QAccessible::installFactory(&indicatorAccessible);
        return true;
    }();
    (void)accessible;
    indicator.setProperty(kProperty, true);
    // Naming a widget makes its interface at once (Qt keeps it): one made before the mark is made again.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&indicator);
        made && made->role() != QAccessible::Animation)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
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
