#pragma once

#include "markets/ConverterViewModel.h"

#include <QWidget>

#include <functional>

namespace lumrik {

// One recently used pair under the converter's rate line: "EUR → BTC" on a faint capsule that brightens
// under the pointer; a click runs its action.
class RecentPairChip final : public QWidget {
    Q_OBJECT
public:
    RecentPairChip(ConversionPair pair, std::function<void()> action, QWidget* parent = nullptr);

    const ConversionPair& pair() const { return m_pair; }
    bool isHovered() const { return m_hovered; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ConversionPair m_pair;
    std::function<void()> m_action;
    bool m_hovered = false;
    bool m_pressed = false;
};

} // namespace lumrik
