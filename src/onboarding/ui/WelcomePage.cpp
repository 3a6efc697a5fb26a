/*
 * Builds the welcome page as one fixed column: the program's icon, the header and a row of three
 * feature tiles. The constructor assembles it all from the shared onboarding parts, and the only
 * custom painting is the icon with its shadow. Nothing changes after construction, so the page
 * holds no state.
 */
#include "onboarding/ui/WelcomePage.h"

#include "common/BrandAssets.h"
#include "onboarding/ui/OnboardingPageParts.h"
#include "onboarding/ui/OnboardingStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace lumrik {

namespace {

// The program's icon in a 76-unit square, with a soft shadow under it.
class AppIconMark : public QWidget {
public:
    explicit AppIconMark(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(76, 76);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The icon takes 81% of the square, about 61.6 units, leaving a border of about 7.2 on
        // each side for the shadow.
        const double side = 76 * 0.81;
        const QRectF icon((76 - side) / 2, (76 - side) / 2, side, side);
        painter.setPen(Qt::NoPen);
        // Three faint rounded squares, grown by 6, 4 and 2 units and moved 4 down, overlap so that
        // the shadow darkens towards the icon. Their corner radius grows by the same amount, which
        // keeps the outlines parallel.
        for (int i = 3; i >= 1; --i) {
            painter.setBrush(QColor(0, 0, 0, 22));
            painter.drawRoundedRect(icon.translated(0, 4).adjusted(-i * 2, -i * 2, i * 2, i * 2), 16 + i * 2,
                                    16 + i * 2);
        }
        BrandAssets::appIcon().paint(&painter, icon.toRect());
    }
};

QWidget* featureTile(const QString& symbol, const QString& title, const QString& text, QWidget* parent)
{
    auto* tile = new OnboardingCard(22, parent);
    tile->setMinimumHeight(142);
    auto* layout = new QVBoxLayout(tile);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    layout->addWidget(new SymbolDisc(symbol, onboardingAccentLight(), 38, 18, 0.16, tile), 0, Qt::AlignLeft);
    layout->addWidget(OnboardingStyle::label(title, 14, QFont::DemiBold, Qt::white, tile, Qt::AlignLeft));
    layout->addWidget(
        OnboardingStyle::label(text, 12, QFont::Normal, onboardingWhite(0.58), tile, Qt::AlignLeft));
    // Takes up the spare height, so the disc and texts stay at the top when a neighbour's longer
    // text makes the row taller.
    layout->addStretch(1);
    // Gives the tile a single accessible name made of both texts, title first, with a full stop
    // between them.
    tile->setAccessibleName(title + QStringLiteral(". ") + text);
    return tile;
}

} // namespace

QString WelcomePage::heading()
{
    return tr("Welcome to Lumrik");
}

WelcomePage::WelcomePage(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(26);
    // This stretch and the equal one at the end share the spare height and keep the content
    // centred vertically.
    layout->addStretch(1);
    // Created without a parent; addLayout() below hands it to the page's layout, which then owns
    // it. The tile row works the same way.
    auto* top = new QVBoxLayout;
    top->setSpacing(14);
    top->addWidget(new AppIconMark(this), 0, Qt::AlignHCenter);
    top->addWidget(OnboardingPageParts::pageHeader(
        heading(), tr("Your notch finally has a job: crypto, stocks and your music, one hover away."), this));
    layout->addLayout(top);
    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(14);
    tiles->addWidget(featureTile(QStringLiteral("chart.line.uptrend.xyaxis"), tr("Markets"),
                                 tr("Prices and a 1-day chart for the coins and stocks you follow."), this));
    tiles->addWidget(featureTile(QStringLiteral("music.note"), tr("Music"),
                                 tr("Artwork and controls for whatever is playing."), this));
    tiles->addWidget(featureTile(QStringLiteral("arrow.left.arrow.right"), tr("Convert"),
                                 tr("Currencies and your coins, converted in one hover."), this));
    layout->addLayout(tiles);
    layout->addStretch(1);
}

} // namespace lumrik
