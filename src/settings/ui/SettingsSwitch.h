#pragma once

#include <QAbstractButton>

namespace lumrik {

// The settings pages' on/off switch: a capsule tinted with the deep accent while on, with a white knob.
class SettingsSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit SettingsSwitch(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};

} // namespace lumrik
