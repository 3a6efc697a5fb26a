#pragma once

#include "settings/NotchBackground.h"
#include "settings/ui/SettingsMotion.h"

#include <QAbstractButton>

namespace lumrik {

// A selectable card for one background of the open notch: its preview picture (a black box of the
// picture's proportions when the picture is missing), a check mark and its name. Once shown, a change of
// choice springs the border, the mark and the name to their new look (response 0.2 s, damping 0.85), on the
// clock of the settings window it is in.
class NotchBackgroundChoice : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr double kPreviewWidth = 220;

    NotchBackgroundChoice(NotchBackground choice, QWidget* parent = nullptr);

    NotchBackground choice() const { return m_choice; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // How far the card looks chosen (0 to 1, or a little past while the spring overshoots).
    double selectedLook() const { return m_look; }
    static QString name(NotchBackground background);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NotchBackground m_choice;
    bool m_selected = false;
    bool m_hasSelection = false;
    double m_look = 0;
    SettingsMotion::Tween m_tween;
};

} // namespace lumrik
