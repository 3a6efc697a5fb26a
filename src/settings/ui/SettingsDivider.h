#pragma once

#include <QWidget>

namespace lumrik {

// A one-point separator line between two rows of a group, indented from the leading edge.
class SettingsDivider : public QWidget {
    Q_OBJECT
public:
    explicit SettingsDivider(int leadingInset = 0, QWidget* parent = nullptr);
    int leadingInset() const { return m_leadingInset; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_leadingInset;
};

} // namespace lumrik
