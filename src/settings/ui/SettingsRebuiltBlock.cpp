#include "settings/ui/SettingsRebuiltBlock.h"

#include <QVBoxLayout>

#include <utility>

namespace lumrik {

SettingsRebuiltBlock::SettingsRebuiltBlock(std::function<void(QVBoxLayout*)> fill,
                                           std::function<void()> watch, QWidget* parent)
    : QWidget(parent), m_fill(std::move(fill)), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    refill();
    // Not inside the observer's own read: the new rows' controls start following their settings there.
    bool first = true;
    m_observer.follow([this, first, watch = std::move(watch)]() mutable {
        watch();
        if (std::exchange(first, false))
            return;
        QMetaObject::invokeMethod(
            this, [this] { refill(); }, Qt::QueuedConnection);
    });
}

void SettingsRebuiltBlock::refill()
{
    while (QLayoutItem* item = m_layout->takeAt(0)) {
        if (QWidget* old = item->widget()) {
            // Out of the page at once; deleted later, as a click on it may be what changed the rows.
            old->hide();
            old->setParent(nullptr);
            old->deleteLater();
        }
        delete item;
    }
    m_fill(m_layout);
}

} // namespace lumrik
