#pragma once

#include <QColor>
#include <QWidget>

namespace lumrik {

// The card that tells how face unlock starts at the lock screen: a double tap of Control (where the desktop
// lets Lumrik hear it), on its own when the user comes back (when that is on), then a blink.
class FaceUnlockStartTips : public QWidget {
    Q_OBJECT
public:
    struct Tip {
        QString symbol; // empty: the two Control key caps
        QString title;
        QString detail;
    };
    FaceUnlockStartTips(bool startsOnReturn, bool doubleTapWorks, const QColor& accent,
                        QWidget* parent = nullptr);

    static std::vector<Tip> tips(bool startsOnReturn, bool doubleTapWorks);
    int tipCount() const { return m_tipCount; }

private:
    int m_tipCount = 0;
};

} // namespace lumrik
