#pragma once

#include "common/PrivacyPermission.h"

#include <QColor>
#include <QString>
#include <QWidget>

namespace lumrik {

// The coloured state at the end of a permission row: a symbol and a word ("Allowed", "Not asked", "Off",
// "Unknown", or a grey "Not needed" for a permission that needs no consent here).
class PermissionStateBadge : public QWidget {
    Q_OBJECT
public:
    explicit PermissionStateBadge(QWidget* parent = nullptr);
    // applies false: "Not needed", whatever the state.
    void setState(PermissionState state, bool applies);
    QString text() const { return m_text; }
    QString symbol() const { return m_symbol; }
    QColor color() const { return m_color; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QString m_symbol;
    QColor m_color;
};

} // namespace lumrik
