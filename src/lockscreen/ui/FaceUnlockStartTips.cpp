/*
 * Builds a card with one row per tip, each an icon beside a title and a detail, with dividers
 * between the rows. tips() chooses the entries and their order from the two flags, and the
 * constructor lays them out as they come while gathering their text into one accessible name. An
 * empty symbol travels from the tip to TipIcon, where it selects the drawn key caps.
 */
#include "lockscreen/ui/FaceUnlockStartTips.h"

#include "common/ui/NotchSymbol.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace lumrik {

namespace {

// The tile of a tip's symbol, or two Control key caps.
class TipIcon : public QWidget {
public:
    TipIcon(QString symbol, QColor accent, QWidget* parent)
        : QWidget(parent), m_symbol(std::move(symbol)), m_accent(accent)
    {
        // Two caps need 66: the second one ends at 1.5 + 33 + 30 = 64.5, which leaves 1.5 on the
        // right as on the left. A symbol needs 46: its 30 wide tile with 8 on either side.
        setFixedSize(m_symbol.isEmpty() ? 66 : 46, 30);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (m_symbol.isEmpty()) {
            for (int i = 0; i < 2; ++i) {
                const QRectF cap(1.5 + i * 33.0, 4, 30, 22);
                // Pen and brush are set again in each pass, because the first cap leaves the text
                // pen behind, which would outline the second.
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(0, 0, 0, 89));
                // The dark copy goes first, one pixel lower, so it shows as an edge under the
                // translucent cap drawn over it.
                painter.drawRoundedRect(cap.translated(0, 1), 5, 5);
                painter.setBrush(QColor(255, 255, 255, 31));
                painter.drawRoundedRect(cap, 5, 5);
                painter.setPen(QPen(QColor(255, 255, 255, 41), 0.5));
                painter.setBrush(Qt::NoBrush);
                // The inset of 0.25 is half the pen's width, so the outline stays within the cap.
                painter.drawRoundedRect(cap.adjusted(0.25, 0.25, -0.25, -0.25), 5, 5);
                QFont font = painter.font();
                font.setPixelSize(10);
                font.setWeight(QFont::DemiBold);
                painter.setFont(font);
                painter.setPen(QColor(255, 255, 255, 235));
                painter.drawText(cap, Qt::AlignCenter, QStringLiteral("Ctrl"));
            }
            return;
        }
        const QRectF tile(8, 0, 30, 30);
        // A copy, so that the symbol is still drawn in the full accent on its faint tile.
        QColor back = m_accent;
        back.setAlphaF(0.18f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(back);
        painter.drawRoundedRect(tile, 9, 9);
        // The inset of 8 on each side leaves a 14 by 14 area for the symbol.
        NotchSymbol::paint(painter, tile.adjusted(8, 8, -8, -8), m_symbol, m_accent, 14);
    }

private:
    QString m_symbol;
    QColor m_accent;
};

} // namespace

// The blink tip is added whatever the flags say, so the list is never empty: one tip with both
// flags off, three with both on.
std::vector<FaceUnlockStartTips::Tip> FaceUnlockStartTips::tips(bool startsOnReturn, bool doubleTapWorks)
{
    std::vector<Tip> list;
    if (doubleTapWorks)
        list.push_back({QString(), tr("Double-tap Ctrl"),
                        tr("At the lock screen, press Control twice quickly, on its own.")});
    if (startsOnReturn)
        list.push_back({QStringLiteral("faceid"), tr("It also starts on its own"),
                        tr("When you come back to your computer, it looks for you by itself.")});
    list.push_back({QStringLiteral("faceid"), tr("Then blink once"),
                    tr("Once your face is recognized, a blink unlocks your session.")});
    return list;
}

FaceUnlockStartTips::FaceUnlockStartTips(bool startsOnReturn, bool doubleTapWorks, const QColor& accent,
                                         QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("faceUnlockStartTips"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const auto list = tips(startsOnReturn, doubleTapWorks);
    m_tipCount = static_cast<int>(list.size());
    QStringList spoken;
    for (size_t i = 0; i < list.size(); ++i) {
        // Each row but the first gets a divider above it, so three tips have two. 72 is where a
        // symbol row's text begins: margin 14, icon 46, spacing 12.
        if (i > 0)
            layout->addWidget(new SettingsDivider(72, this));
        auto* row = new QWidget(this);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(14, 10, 14, 10);
        rowLayout->setSpacing(12);
        rowLayout->addWidget(new TipIcon(list[i].symbol, accent, row), 0, Qt::AlignVCenter);
        auto* text = new QVBoxLayout;
        text->setSpacing(2);
        auto* title = new QLabel(list[i].title, row);
        SettingsStyle::styleText(title, 13, QFont::DemiBold, 1.0);
        auto* detail = new QLabel(list[i].detail, row);
        SettingsStyle::styleText(detail, 12, QFont::Normal, 0.6, true);
        text->addWidget(title);
        text->addWidget(detail);
        rowLayout->addLayout(text, 1);
        layout->addWidget(row);
        spoken << list[i].title + QStringLiteral(". ") + list[i].detail;
    }
    // Read as one passage: each title, a full stop, then its detail.
    setAccessibleName(spoken.join(QLatin1Char(' ')));
}

} // namespace lumrik
