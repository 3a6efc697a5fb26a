#pragma once

#include "platform/Observation.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace lumrik {

// Rows of a page that come and go with a setting (a slider shown only while its switch is on, rows that
// change with a choice): fill builds them into the block's layout now, and again on the event loop's next
// turn after each change of what watch reads. The rows' own controls keep following their settings.
class SettingsRebuiltBlock : public QWidget {
    Q_OBJECT
public:
    SettingsRebuiltBlock(std::function<void(QVBoxLayout*)> fill, std::function<void()> watch,
                         QWidget* parent = nullptr);
    // Empties the block and fills it again now.
    void refill();

private:
    std::function<void(QVBoxLayout*)> m_fill;
    QVBoxLayout* m_layout;
    Observer m_observer;
};

} // namespace lumrik
