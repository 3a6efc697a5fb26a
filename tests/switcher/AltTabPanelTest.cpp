// The switcher's panel as it comes and goes: the fade and its curves, a closing panel that no longer reads
// its session, and the glass with its shadow.
#include "switcher/ui/AltTabPanel.h"

#include "switcher/AltTabSession.h"

#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QVariantAnimation>

using namespace lumrik;

namespace {

std::unique_ptr<AltTabSession> makeSession()
{
    QList<AltTabWindow> windows;
    for (quint64 id : {1, 2, 3}) {
        AltTabWindow w;
        w.id = id;
        w.title = QStringLiteral("Window %1").arg(id);
        w.appName = QStringLiteral("Terminal");
        windows.push_back(w);
    }
    return std::make_unique<AltTabSession>(AltTabSelection(windows, false), AltTabLayout::make(3, 1280, 800),
                                           1.0, QPointF());
}

} // namespace

TEST(AltTabPanel, FadeCurves)
{
    EXPECT_EQ(AltTabPanel::fadeFor(true, false), (AltTabPanel::Fade{100, QEasingCurve::OutCubic}));
    EXPECT_EQ(AltTabPanel::fadeFor(true, true), (AltTabPanel::Fade{80, QEasingCurve::Linear}))
        << "reduced motion";
    EXPECT_EQ(AltTabPanel::fadeFor(false, false), (AltTabPanel::Fade{70, QEasingCurve::InCubic}));
    EXPECT_EQ(AltTabPanel::fadeFor(false, true), (AltTabPanel::Fade{70, QEasingCurve::InCubic}));
}

TEST(AltTabPanel, FadesInAndOutOnGlassAndTheFrameTimerStops)
{
    auto session = makeSession();
    AltTabPanel panel(true);
    panel.show(*session, QRect(0, 0, 1280, 800));
    ASSERT_NE(panel.fade(), nullptr);
    EXPECT_EQ(panel.fade()->state(), QAbstractAnimation::Running);
    EXPECT_LT(panel.shown(), 1.0);
    ASSERT_TRUE(test::waitUntil([&] { return panel.fade()->state() == QAbstractAnimation::Stopped; }));
    EXPECT_EQ(panel.shown(), 1.0);

    // Closing with the fade: the session goes at once, the panel keeps its last frame and ignores the mouse.
    panel.close(true);
    session.reset(); // read after this, the sanitizer would tell
    EXPECT_TRUE(panel.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(panel.fade()->state(), QAbstractAnimation::Running);
    EXPECT_FALSE(panel.grab().isNull());
    ASSERT_TRUE(test::waitUntil([&] { return panel.isHidden(); }));
    EXPECT_EQ(panel.shown(), 0.0);
    EXPECT_EQ(panel.fade()->state(), QAbstractAnimation::Stopped);
}

TEST(AltTabPanel, AnOpaquePanelComesAndGoesAtOnce)
{
    auto session = makeSession();
    AltTabPanel panel(false);
    panel.show(*session, QRect(0, 0, 1280, 800));
    EXPECT_EQ(panel.shown(), 1.0);
    EXPECT_TRUE(panel.fade() == nullptr || panel.fade()->state() == QAbstractAnimation::Stopped);
    EXPECT_FALSE(panel.look().translucent);
    panel.close(true);
    EXPECT_TRUE(panel.isHidden());
}

TEST(AltTabGlassSurface, ShadowOnlyOutsideTheShapeAndOnlyOnGlass)
{
    QPainterPath card;
    card.addRoundedRect(QRectF(48, 48, 300, 200), 23, 23);
    const QSize size(396, 296);
    AltTabGlassSurface::Look glass{true, false, false};
    const QImage shadow = AltTabGlassSurface::shadow(card, size, 1.0, glass);
    ASSERT_FALSE(shadow.isNull());
    EXPECT_EQ(qAlpha(shadow.pixel(198, 148)), 0) << "nothing under the glass";
    EXPECT_GT(qAlpha(shadow.pixel(198, 258)), 40) << "below the card, where the shadow falls";
    EXPECT_GT(qAlpha(shadow.pixel(198, 258)), qAlpha(shadow.pixel(198, 40))) << "it falls downwards";
    EXPECT_EQ(qAlpha(shadow.pixel(2, 2)), 0);

    EXPECT_TRUE(AltTabGlassSurface::shadow(card, size, 1.0, {false, false, false}).isNull()) << "opaque";
    EXPECT_TRUE(AltTabGlassSurface::shadow(card, size, 1.0, {true, true, false}).isNull())
        << "transparency reduced";

    // Smoked glass lets the desktop through; an opaque panel does not. High contrast adds the outline.
    const auto body = [&](const AltTabGlassSurface::Look& look) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        AltTabGlassSurface::paint(p, card, look);
        p.end();
        return image;
    };
    const QImage smoked = body(glass);
    EXPECT_GT(qAlpha(smoked.pixel(198, 148)), 120);
    EXPECT_LT(qAlpha(smoked.pixel(198, 148)), 255);
    EXPECT_EQ(qAlpha(body({false, false, false}).pixel(198, 148)), 255);
    const QImage contrast = body({true, false, true});
    EXPECT_GT(qRed(contrast.pixel(198, 48)), qRed(smoked.pixel(198, 48))) << "the outline on the top edge";
}
