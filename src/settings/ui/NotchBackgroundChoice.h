#pragma once

#include "settings/NotchBackground.h"

#include <QAbstractButton>

namespace lumrik {

// A selectable card for one background of the open notch: its preview picture (a black box of the
// picture's proportions when the picture is missing), a check mark and its name.
class NotchBackgroundChoice : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr double kPreviewWidth = 220;

    NotchBackgroundChoice(NotchBackground choice, QWidget* parent = nullptr);

    NotchBackground choice() const { return m_choice; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    static QString name(NotchBackground background);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NotchBackground m_choice;
    bool m_selected = false;
};

} // namespace lumrik
