/*
 * Checks the notification banner on two levels: the static functions that work out wrapping,
 * insets, colours and accessibility texts from a notice, and live banners whose child widgets are
 * measured, clicked, updated and grabbed as images. A helper builds notices under one fixed key,
 * so passing a second one to a banner counts as an update in place unless a test picks another
 * key. Callbacks end in a recorder that counts them. Motion is either brought to its end with
 * finishAnimations() or stepped through a manual clock and scheduler. Replaced widgets go by
 * deferred deletion, so tests that check for their removal flush those events first.
 */
#include "notch/ui/NotchNotificationBannerView.h"

#include "common/Palette.h"
#include "notch/ui/NotchNotificationGaugeView.h"
#include "notch/ui/NotchNotificationGlass.h"
#include "notch/ui/NotchNotificationIcon.h"
#include "notch/ui/NotchNotificationPillButton.h"
#include "notch/ui/NotchNotificationRoundButton.h"

#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QEnterEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace lumrik {
namespace {

using Banner = NotchNotificationBannerView;
using N = NotchNotification;

// Text of about the given width (at least it) in the font.
QString textOfWidth(const QFont& font, qreal width)
{
    // Characters are added until the text is wide enough, so the result may exceed the request by
    // a part of its last character. A width of 0 gives an empty text.
    const QFontMetricsF metrics(font);
    QString text;
    // Every fifth character is a space (\"nnnn nnnn \"), which gives a wrapping subtitle places to
    // break.
    while (metrics.horizontalAdvance(text) < width)
        text.append(text.size() % 5 == 4 ? QLatin1Char(' ') : QLatin1Char('n'));
    return text;
}

// The key is the same for every notice made here. A test that needs the banner to see a different
// notification has to build one with its own key.
N notice(const QString& title, const QString& subtitle = {})
{
    N notification(QStringLiteral("test"));
    notification.title = title;
    notification.subtitle = subtitle;
    return notification;
}

// Counts what the banner reports. The handlers keep a pointer to the recorder, so it must stay
// where it is and outlive the banner; the tests declare it first, which destroys it last.
struct Recorder {
    int opened = 0;
    int actions = 0;
    std::vector<int> secondary;
    int dismissed = 0;
    std::vector<bool> hovers;
    Banner::Handlers handlers()
    {
        // The order is fixed by the aggregate: open, primary action, secondary action with its
        // index, dismiss, hover.
        return {[this] { ++opened; }, [this] { ++actions; }, [this](int i) { secondary.push_back(i); },
                [this] { ++dismissed; }, [this](bool h) { hovers.push_back(h); }};
    }
};

// The banner's direct children of type T, left to right.
template <class T> std::vector<T*> children(const QWidget& banner)
{
    // The search goes through all descendants and also finds widgets that wait for their deferred
    // deletion.
    auto found = banner.findChildren<T*>();
    std::vector<T*> visible;
    for (T* child : found) {
        // isVisibleTo() asks whether the child would show if the banner did, so this works for
        // banners that were never shown; only explicitly hidden children drop out.
        if (child->isVisibleTo(&banner))
            visible.push_back(child);
    }
    // Positions are mapped to the banner first, because x() alone is relative to the direct parent
    // and could not be compared across nested containers.
    std::sort(visible.begin(), visible.end(),
              [&](T* a, T* b) { return a->mapTo(&banner, QPoint()).x() < b->mapTo(&banner, QPoint()).x(); });
    return visible;
}

// Beware of QRect::right(), which is left + width - 1. The gaps in the tests below therefore add
// or subtract 1 to get the true edge.
QRect frameIn(const QWidget& banner, const QWidget* child)
{
    return QRect(child->mapTo(&banner, QPoint()), child->size());
}

TEST(NotchNotificationBannerViewTest, SubtitleWrapsOnlyWhenItMayAndIsWiderThanTheTitle)
{
    const QFont title = Banner::titleFont();
    const QFont subtitle = Banner::subtitleFont();
    // 310 is just over the 300 that a wrapped column gets at least, so this subtitle wraps only if
    // the title leaves it reason to.
    const QString longSubtitle = textOfWidth(subtitle, 310);

    EXPECT_EQ(Banner::subtitleWrapWidth(longSubtitle, 1, QStringLiteral("Title")), std::nullopt);
    EXPECT_EQ(Banner::subtitleWrapWidth(QString(), 3, QStringLiteral("Title")), std::nullopt);
    // The title of about 250 is narrower than 300, so the column is 300 wide.
    EXPECT_EQ(Banner::subtitleWrapWidth(longSubtitle, 2, textOfWidth(title, 250)), 300.0);
    EXPECT_EQ(Banner::subtitleWrapWidth(textOfWidth(subtitle, 200), 2, textOfWidth(title, 250)),
              std::nullopt);

    // Now the title is wider than the subtitle of about 310. The banner has to be that wide
    // anyway, so wrapping would save nothing.
    const QString wideTitle = textOfWidth(title, 330);
    EXPECT_EQ(Banner::subtitleWrapWidth(longSubtitle, 2, wideTitle), std::nullopt); // T is about 330

    // Both texts pass 420 here, and the column stops there even though the title alone needs about
    // 450.
    EXPECT_EQ(Banner::subtitleWrapWidth(textOfWidth(subtitle, 500), 2, textOfWidth(title, 450)), 420.0);
}

TEST(NotchNotificationBannerViewTest, RowMetricsFollowWrappingAndTrailingElements)
{
    // The default line limit keeps even a subtitle of 500 on one line, so the row has its plain
    // height of 56.
    N plain = notice(QStringLiteral("Title"), textOfWidth(Banner::subtitleFont(), 500));
    EXPECT_EQ(Banner::rowMetrics(plain), (Banner::RowMetrics{56, 12, 16}));

    N wrapping = plain;
    wrapping.subtitleLineLimit = 2;
    EXPECT_EQ(Banner::rowMetrics(wrapping), (Banner::RowMetrics{64, 16, 20}));

    struct Case {
        bool close;
        bool gauges;
        bool wrapping;
        qreal inset;
    };
    // The close button decides before the gauges: 16 with it, 15 with gauges alone, 18 with
    // neither. Wrapping adds 4 to each of these, giving 20, 19 and 22.
    for (const Case& c :
         {Case{true, true, false, 16}, Case{false, true, false, 15}, Case{false, false, false, 18},
          Case{true, false, true, 20}, Case{false, true, true, 19}, Case{false, false, true, 22}}) {
        N n = notice(QStringLiteral("T"));
        n.showsCloseButton = c.close;
        if (c.gauges)
            n.gauges = {{QStringLiteral("g"), QStringLiteral("case"), 50, QStringLiteral("Case")}};
        // Wrapping is passed in and not worked out from the notice, which has no subtitle here.
        EXPECT_EQ(Banner::trailingInset(n, c.wrapping), c.inset) << c.close << c.gauges << c.wrapping;
    }
}

TEST(NotchNotificationBannerViewTest, AccessibilitySummaryAndActions)
{
    N battery = notice(QStringLiteral("Battery"));
    battery.gauges = {{QStringLiteral("case"), QStringLiteral("case"), 40, QStringLiteral("Case")}};
    battery.showsCloseButton = false;
    // Empty parts are left out, so the missing subtitle leaves no stray full stop. A gauge is read
    // as its caption and level.
    EXPECT_EQ(Banner::accessibilitySummary(battery), QStringLiteral("Battery. Case 40%."));
    EXPECT_EQ(Banner::accessibilitySummary(notice(QStringLiteral("Bitcoin"), QStringLiteral("Up 5%"))),
              QStringLiteral("Bitcoin. Up 5%."));
    EXPECT_EQ(Banner::accessibilitySummary(notice(QString())), QString());
    // Dismissing stays on offer without a close button, so a user of assistive technology can
    // still get rid of the banner.
    EXPECT_EQ(Banner::accessibilityActionNames(battery), QStringList{QStringLiteral("Dismiss")});

    N meeting = notice(QStringLiteral("Standup"));
    meeting.action = N::Action{QStringLiteral("Join"), QStringLiteral("video.fill"), false, {}};
    meeting.secondaryActions = {N::Action{QStringLiteral("Snooze"), std::nullopt, true, {}},
                                N::Action{QStringLiteral("Copy link"), QStringLiteral("link"), true, {}}};
    // The order is the primary action, the secondary ones as given, then Dismiss.
    EXPECT_EQ(Banner::accessibilityActionNames(meeting),
              (QStringList{QStringLiteral("Join"), QStringLiteral("Snooze"), QStringLiteral("Copy link"),
                           QStringLiteral("Dismiss")}));

    Recorder recorder;
    Banner banner(meeting, recorder.handlers(), {}, test::stillClock(), test::stillFrames());
    EXPECT_TRUE(banner.performAccessibilityAction(QStringLiteral("Copy link")));
    EXPECT_TRUE(banner.performAccessibilityAction(QStringLiteral("Join")));
    EXPECT_TRUE(banner.performAccessibilityAction(QStringLiteral("Dismiss")));
    // An empty name stands for the banner's own default action, which is opening it. An unknown
    // name returns false and calls no handler.
    EXPECT_TRUE(banner.performAccessibilityAction(QString()));
    EXPECT_FALSE(banner.performAccessibilityAction(QStringLiteral("Nope")));
    // The handler gets the position among the secondary actions: \"Copy link\" is the second, so
    // 1, although it is third in the list of names.
    EXPECT_EQ(recorder.secondary, std::vector<int>{1});
    EXPECT_EQ(recorder.actions, 1);
    EXPECT_EQ(recorder.dismissed, 1);
    EXPECT_EQ(recorder.opened, 1);
}

TEST(NotchNotificationBannerViewTest, MarkColours)
{
    const QColor orange(255, 149, 0);
    // A mark with its own colour keeps it whatever the flag says; the flag matters only for a
    // market direction.
    EXPECT_EQ(Banner::markColor({QStringLiteral("m"), orange}, true), orange);
    EXPECT_EQ(Banner::markColor({QStringLiteral("m"), orange}, false), orange);
    EXPECT_EQ(Banner::markColor({QStringLiteral("m"), MarketDirection::up}, true), Palette::marketUp);
    // An unchanged market is coloured like a rising one.
    EXPECT_EQ(Banner::markColor({QStringLiteral("m"), MarketDirection::flat}, true), Palette::marketUp);
    EXPECT_EQ(Banner::markColor({QStringLiteral("m"), MarketDirection::down}, true), Palette::marketDown);
    // With the flag off, a falling direction gives plain white instead of its market colour.
    EXPECT_EQ(Banner::markColor({QStringLiteral("m"), MarketDirection::down}, false), QColor(Qt::white));
}

TEST(NotchNotificationBannerViewTest, WidthFloorKeepsTheBannerWideWhileKeyAndTitleStay)
{
    const N first = notice(QStringLiteral("Quitting apps"), QStringLiteral("Closing 12 of 12 applications"));
    // Without an earlier floor the measured width becomes the floor, stored with the key and title
    // it belongs to.
    EXPECT_EQ(Banner::updatedTextWidthFloor(std::nullopt, first, 120),
              (Banner::TextWidthFloor{QStringLiteral("test"), QStringLiteral("Quitting apps"), 120}));
    const Banner::TextWidthFloor floor{QStringLiteral("test"), QStringLiteral("Quitting apps"), 120};
    // The floor only grows while key and title stay: 90 leaves it at 120, 150 raises it. The new
    // title below drops it, so 90 counts.
    EXPECT_EQ(Banner::updatedTextWidthFloor(floor, first, 90).width, 120);
    EXPECT_EQ(Banner::updatedTextWidthFloor(floor, first, 150).width, 150);
    N retitled = first;
    retitled.title = QStringLiteral("Done");
    EXPECT_EQ(Banner::updatedTextWidthFloor(floor, retitled, 90).width, 90);

    Banner banner(first, {}, {}, test::stillClock(), test::stillFrames());
    const int wide = banner.width();
    N shorter(QStringLiteral("test"));
    shorter.title = first.title;
    shorter.subtitle = QStringLiteral("Closing 1");
    // Same key and title with a shorter subtitle: the floor holds the width, so a running count
    // does not make the banner jump.
    banner.setNotification(shorter);
    EXPECT_EQ(banner.width(), wide);

    N other(QStringLiteral("test"));
    other.title = QStringLiteral("Done");
    other.subtitle = QStringLiteral("Closing 1");
    // The key is still the same, so it is the new title alone that lets the banner shrink.
    banner.setNotification(other);
    EXPECT_LT(banner.width(), wide);
}

TEST(NotchNotificationBannerViewTest, LayoutSpacingAndInsets)
{
    // Only a dismiss button: 10 + 6 after the text; 12 before the icon; 16 after the button.
    N simple = notice(QStringLiteral("Prices offline"), QStringLiteral("Lumrik will keep trying."));
    Banner banner(simple, {}, {}, test::stillClock(), test::stillFrames());
    banner.finishAnimations();
    EXPECT_EQ(banner.height(), 56);
    const auto icon = children<NotchNotificationIcon>(banner);
    const auto dismiss = children<NotchNotificationDismissButton>(banner);
    ASSERT_EQ(icon.size(), 1u);
    ASSERT_EQ(dismiss.size(), 1u);
    // The icon of 32 sits centred in the row: 12 + 32 + 12 = 56.
    EXPECT_EQ(frameIn(banner, icon[0]), QRect(12, 12, 32, 32));
    EXPECT_EQ(banner.width() - frameIn(banner, dismiss[0]).right() - 1, 16);
    // The text starts at 12 + 32 + 10 = 54. The subtitle is the wider of the two lines here, so
    // its width, rounded up to whole pixels, sets the column; a title longer than it would break
    // this sum.
    const int textRight =
        frameIn(banner, icon[0]).right() + 1 + 10 +
        static_cast<int>(std::ceil(QFontMetricsF(Banner::subtitleFont()).horizontalAdvance(simple.subtitle)));
    EXPECT_EQ(frameIn(banner, dismiss[0]).left() - textRight, 16);

    // With a primary action the pill takes the 6 and the dismiss button follows at the row spacing.
    N withAction = simple;
    withAction.action = N::Action{QStringLiteral("Retry"), std::nullopt, false, {}};
    Banner actionBanner(withAction, {}, {}, test::stillClock(), test::stillFrames());
    const auto pill = children<NotchNotificationPillButton>(actionBanner);
    const auto close = children<NotchNotificationDismissButton>(actionBanner);
    ASSERT_EQ(pill.size(), 1u);
    ASSERT_EQ(close.size(), 1u);
    EXPECT_EQ(frameIn(actionBanner, close[0]).left() - frameIn(actionBanner, pill[0]).right() - 1, 10);
    // The first control after the text keeps the distance of 16, whichever control it is.
    EXPECT_EQ(frameIn(actionBanner, pill[0]).left() - textRight, 16);
    EXPECT_EQ(pill[0]->height(), 24);

    // Wrapping: taller row, wider insets, the text column framed to W.
    N wrapping = notice(QStringLiteral("Notice"), textOfWidth(Banner::subtitleFont(), 500));
    wrapping.subtitleLineLimit = 2;
    wrapping.showsCloseButton = false;
    Banner wrapped(wrapping, {}, {}, test::stillClock(), test::stillFrames());
    EXPECT_EQ(wrapped.height(), 64);
    EXPECT_EQ(frameIn(wrapped, children<NotchNotificationIcon>(wrapped)[0]).left(), 16);
    // Leading inset, icon, gap, wrapped column, trailing inset: 380 in all. Nothing follows the
    // text, so no extra 6 is added, and 22 is the inset for wrapping without a close button or
    // gauges.
    EXPECT_EQ(wrapped.width(), 16 + 32 + 10 + 300 + 22);

    // A line limit of 1 never wraps, however long the subtitle.
    N oneLine = wrapping;
    oneLine.subtitleLineLimit = 1;
    Banner single(oneLine, {}, {}, test::stillClock(), test::stillFrames());
    EXPECT_EQ(single.height(), 56);
}

TEST(NotchNotificationBannerViewTest, GaugesAndSecondaryButtonsAreSpaced)
{
    N accessory = notice(QStringLiteral("AirPods"));
    accessory.showsCloseButton = false;
    // Gauges stand 8 apart, the first button 16 after the last gauge and the buttons 4 apart, all
    // in the order in which the notice lists them.
    accessory.gauges = {{QStringLiteral("l"), QStringLiteral("earbud"), 80, QStringLiteral("Left")},
                        {QStringLiteral("c"), QStringLiteral("case"), 15, QStringLiteral("Case")}};
    accessory.secondaryActions = {N::Action{QStringLiteral("More"), std::nullopt, true, {}},
                                  N::Action{QStringLiteral("Settings"), QStringLiteral("gear"), true, {}}};
    Banner banner(accessory, {}, {}, test::stillClock(), test::stillFrames());
    const auto gauges = children<NotchNotificationGaugeView>(banner);
    const auto buttons = children<NotchNotificationRoundButton>(banner);
    ASSERT_EQ(gauges.size(), 2u);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(frameIn(banner, gauges[1]).left() - frameIn(banner, gauges[0]).right() - 1, 8);
    EXPECT_EQ(frameIn(banner, buttons[0]).left() - frameIn(banner, gauges[1]).right() - 1, 16);
    EXPECT_EQ(frameIn(banner, buttons[1]).left() - frameIn(banner, buttons[0]).right() - 1, 4);
    // A secondary action without a symbol still needs something to show in its round button, so it
    // gets the ellipsis. The caption of an action appears as the tooltip.
    EXPECT_EQ(buttons[0]->symbol(), QStringLiteral("ellipsis"));
    EXPECT_EQ(buttons[1]->toolTip(), QStringLiteral("Settings"));
    EXPECT_EQ(banner.width() - frameIn(banner, buttons[1]).right() - 1, 15); // gauges, no close button
}

// A download's name far wider than the banner's window: the banner keeps within the width it is given, the
// title gives way (cut at its end) and the icon, the text and all four buttons stay inside it; a short name
// lays out as it did without a limit.
TEST(NotchNotificationBannerViewTest, ALongNameKeepsTheBannerAndItsButtonsWithinItsWindow)
{
    // Gives the fullest row without gauges: a pill, two round buttons and the dismiss button,
    // which are the four buttons counted below.
    const auto download = [](const QString& name) {
        N n = notice(name + QStringLiteral(" downloaded"), QStringLiteral("2.1 MB · PDF document"));
        n.subtitleLineLimit = 1;
        n.action =
            N::Action{QStringLiteral("Add to Tray"), QStringLiteral("tray.and.arrow.down.fill"), false, {}};
        n.secondaryActions = {
            N::Action{QStringLiteral("Show in Folder"), QStringLiteral("folder"), false, {}},
            N::Action{QStringLiteral("Copy"), QStringLiteral("doc.on.doc"), true, {}}};
        n.showsCloseButton = true;
        return n;
    };
    // 656: the window's 680 less a margin of 12 on both sides.
    const int window = 680 - 2 * 12;
    for (const qreal nameWidth : {1500.0, 4000.0}) {
        SCOPED_TRACE(nameWidth);
        Banner banner(download(textOfWidth(Banner::titleFont(), nameWidth) + QStringLiteral(".pdf")), {}, {},
                      test::stillClock(), test::stillFrames());
        // Makes sure the name really overflows; otherwise the limit would have nothing to do and
        // the checks after it would pass for the wrong reason.
        ASSERT_GT(banner.width(), window) << "wider than its window without a limit";
        banner.setAvailableWidth(window);
        EXPECT_LE(banner.width(), window);
        // The size hint has to follow the limit too, or a layout that goes by it would ask for the
        // full width again.
        EXPECT_EQ(banner.sizeHint().width(), banner.width());
        const auto buttons = children<QAbstractButton>(banner);
        ASSERT_EQ(buttons.size(), 4u);
        for (const QAbstractButton* button : buttons)
            EXPECT_TRUE(banner.rect().contains(frameIn(banner, button)))
                << button->accessibleName().toStdString() << " at " << frameIn(banner, button).x();
        const auto icons = children<NotchNotificationIcon>(banner);
        ASSERT_EQ(icons.size(), 1u);
        EXPECT_GE(frameIn(banner, icons[0]).left(), 0);
        // right() is the icon's last pixel, so being less than the button's left means that the
        // two do not overlap.
        EXPECT_LT(frameIn(banner, icons[0]).right(), frameIn(banner, buttons[0]).left());
    }
    // The title keeps its beginning and loses its end to the ellipsis, as a one-line text does.
    const QString title = textOfWidth(Banner::titleFont(), 900) + QStringLiteral(".pdf downloaded");
    const QString line = Banner::titleLine(title, 200);
    EXPECT_TRUE(line.endsWith(QChar(0x2026))) << line.toStdString();
    // Without its last character, the ellipsis, the line must be an exact beginning of the title.
    EXPECT_TRUE(title.startsWith(line.chopped(1))) << line.toStdString();
    EXPECT_LE(QFontMetricsF(Banner::titleFont()).horizontalAdvance(line), 200);
    EXPECT_EQ(Banner::titleLine(QStringLiteral("report.pdf"), 200), QStringLiteral("report.pdf"));

    const N shortName = download(QStringLiteral("report.pdf"));
    Banner unbounded(shortName, {}, {}, test::stillClock(), test::stillFrames());
    Banner bounded(shortName, {}, {}, test::stillClock(), test::stillFrames());
    bounded.setAvailableWidth(window);
    // The limit is only an upper bound: a banner that fits is not stretched to it.
    EXPECT_EQ(bounded.width(), unbounded.width());
}

// The desktop's font with digits of different widths, for the length of a test.
class ProportionalDigitsFont {
public:
    // Remembers the application font, which the destructor puts back so that later tests measure
    // with the usual one.
    ProportionalDigitsFont() : m_previous(QGuiApplication::font())
    {
        // Being static, this registers the font file once per process, however many of these
        // objects are made. Qt returns -1 if the file cannot be loaded.
        static const int added = QFontDatabase::addApplicationFont(
            QStringLiteral(LUMRIK_FIXTURES_DIR "/fonts/LumrikTestProportionalDigits.ttf"));
        EXPECT_GE(added, 0);
        // Copying the previous font and changing only the family keeps its size and other
        // settings.
        QFont font = m_previous;
        font.setFamily(QStringLiteral("Lumrik Test Proportional Digits"));
        QGuiApplication::setFont(font);
    }
    ~ProportionalDigitsFont() { QGuiApplication::setFont(m_previous); }

private:
    QFont m_previous;
};

// A subtitle that counts (a countdown, a size downloaded) keeps its width and its digits their columns
// whatever the digits, in a font whose digits differ in width; so does a gauge's level.
TEST(NotchNotificationBannerViewTest, SubtitleAndGaugeDigitsAreMonospaced)
{
    // Has to come before the fonts and banners below, so that they are made while the replaced
    // font is in force.
    ProportionalDigitsFont font;
    const QFontMetricsF metrics(Banner::subtitleFont());
    // Measured plainly, the digits do differ in width. Only then do the equal banner widths below
    // show that the banner evens them out.
    ASSERT_NE(metrics.horizontalAdvance(QStringLiteral("11")),
              metrics.horizontalAdvance(QStringLiteral("44")))
        << "the test font's digits are all as wide";
    std::vector<int> widths;
    for (const char* minutes : {"11", "44", "70", "08"}) {
        N n =
            notice(QStringLiteral("Standup"), QStringLiteral("Starts in %1 min").arg(QLatin1String(minutes)));
        Banner banner(n, {}, {}, test::stillClock(), test::stillFrames());
        widths.push_back(banner.width());
    }
    // A set keeps distinct values, so a size of 1 means that the four banners are equally wide.
    EXPECT_EQ(std::set<int>(widths.begin(), widths.end()).size(), 1u) << widths[0] << " " << widths[1];

    N accessory = notice(QStringLiteral("Headphones"));
    accessory.gauges = {{QStringLiteral("l"), QStringLiteral("earbud"), 11, QStringLiteral("Left")}};
    Banner narrow(accessory, {}, {}, test::stillClock(), test::stillFrames());
    // Both levels have two digits; only the shapes of the digits could make the size hints differ.
    accessory.gauges[0].level = 44;
    Banner wide(accessory, {}, {}, test::stillClock(), test::stillFrames());
    EXPECT_EQ(children<NotchNotificationGaugeView>(narrow)[0]->sizeHint(),
              children<NotchNotificationGaugeView>(wide)[0]->sizeHint());
}

// A banner that stays while its notice gains gauges (a banner replaced by an accessory's) brings the row in
// on the swap spring, scaled from 0.85 about its leading edge and faded in; losing them, the row shrinks
// and fades out in its place, then goes and the banner closes up.
TEST(NotchNotificationBannerViewTest, GaugeRowComesAndGoesWithAScaleAndAFade)
{
    // At presence 0 the row is at 0.85 of its size and transparent, at 1 it looks like a banner
    // that has fully emerged. With the flag set the scale stays at 1 and only the opacity follows
    // the presence, here 0.5.
    EXPECT_EQ(Banner::gaugeRowLook(0, false), (Banner::EmergeFromNotch::Effect{0, 0.85, 0.85, 0, 0}));
    EXPECT_EQ(Banner::gaugeRowLook(1, false), Banner::EmergeFromNotch{}.effect(true));
    EXPECT_EQ(Banner::gaugeRowLook(0.5, true), (Banner::EmergeFromNotch::Effect{0, 1, 1, 0, 0.5}));

    ManualClock clock;
    ManualScheduler frames{clock};
    N plain = notice(QStringLiteral("Headphones"), QStringLiteral("Connected"));
    Banner banner(plain, {}, {}, clock, frames);
    banner.show();
    // No value means that there is no gauge row at all, which is different from 0, a row that is
    // just starting to appear.
    EXPECT_EQ(banner.gaugeRowPresence(), std::nullopt);
    const int plainWidth = banner.width();

    N accessory = plain;
    accessory.gauges = {{QStringLiteral("l"), QStringLiteral("earbud"), 80, QStringLiteral("Left")}};
    banner.setNotification(accessory);
    ASSERT_TRUE(banner.gaugeRowPresence());
    EXPECT_DOUBLE_EQ(*banner.gaugeRowPresence(), 0);
    EXPECT_GT(banner.width(), plainWidth); // its place is taken at once
    frames.advance(0.1);
    const double early = *banner.gaugeRowPresence();
    EXPECT_GT(early, 0.1);
    EXPECT_LT(early, 0.9);
    // The settle time comes on top of the 0.1 s already run, so the spring is past its end and the
    // presence is exactly 1.
    frames.advance(Banner::swapAnimation.settleTime());
    EXPECT_DOUBLE_EQ(*banner.gaugeRowPresence(), 1);
    const int withGauges = banner.width();

    // An update under the same gauges leaves the row at rest.
    accessory.gauges[0].level = 75;
    banner.setNotification(accessory);
    EXPECT_DOUBLE_EQ(*banner.gaugeRowPresence(), 1);

    banner.setNotification(plain);
    // The width is given back only when the row has gone; until then the gauge view is still a
    // child and still counted.
    EXPECT_EQ(banner.width(), withGauges); // the leaving row keeps its place
    EXPECT_EQ(children<NotchNotificationGaugeView>(banner).size(), 1u);
    frames.advance(0.1);
    EXPECT_LT(*banner.gaugeRowPresence(), 0.9);
    frames.advance(Banner::swapAnimation.settleTime());
    // No event loop runs here, so deferred deletions have to be sent by hand. Otherwise the old
    // gauge view would still be found below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(banner.gaugeRowPresence(), std::nullopt);
    EXPECT_EQ(banner.width(), plainWidth);
    EXPECT_TRUE(children<NotchNotificationGaugeView>(banner).empty());

    // A banner that arrives with its gauges shows them at once (the banner itself emerges).
    Banner arriving(accessory, {}, {}, clock, frames);
    EXPECT_DOUBLE_EQ(*arriving.gaugeRowPresence(), 1);
}

TEST(NotchNotificationBannerViewTest, ClicksAndHoverGoToTheHandlers)
{
    N n = notice(QStringLiteral("Meeting"), QStringLiteral("In 5 minutes"));
    n.action = N::Action{QStringLiteral("Join"), QStringLiteral("video.fill"), false, {}};
    n.secondaryActions = {N::Action{QStringLiteral("Later"), std::nullopt, true, {}}};
    Recorder recorder;
    Banner banner(n, recorder.handlers(), {}, test::stillClock(), test::stillFrames());
    banner.show();

    // A third of the way across at half height lies on the text, clear of the buttons, so the
    // click belongs to the banner itself.
    QTest::mouseClick(&banner, Qt::LeftButton, {}, QPoint(banner.width() / 3, banner.height() / 2));
    EXPECT_EQ(recorder.opened, 1);
    QTest::mouseClick(&banner, Qt::LeftButton, {}, QPoint(1, 1)); // outside the capsule's rounded end
    EXPECT_EQ(recorder.opened, 1);

    auto* pill = children<NotchNotificationPillButton>(banner)[0];
    QTest::mouseClick(pill, Qt::LeftButton, {}, pill->rect().center());
    auto* later = children<NotchNotificationRoundButton>(banner)[0];
    QTest::mouseClick(later, Qt::LeftButton, {}, later->rect().center());
    auto* close = children<NotchNotificationDismissButton>(banner)[0];
    QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
    EXPECT_EQ(recorder.actions, 1);
    EXPECT_EQ(recorder.secondary, std::vector<int>{0});
    EXPECT_EQ(recorder.dismissed, 1);
    // A click on a button must not also reach the banner, or joining a meeting would open the
    // notice as well.
    EXPECT_EQ(recorder.opened, 1); // the buttons took their own clicks

    // Hover is reported from enter and leave events, which are sent directly so that the test does
    // not depend on the real pointer.
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QApplication::sendEvent(&banner, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&banner, &leave);
    EXPECT_EQ(recorder.hovers, (std::vector<bool>{true, false}));
}

// A banner that counts down is posted again under its key every second: its buttons stay the same
// buttons, so a press that spans an update still clicks and a hovered button stays lit.
TEST(NotchNotificationBannerViewTest, AnUpdateInPlaceKeepsItsButtons)
{
    // Key, title, primary action and symbols stay the same between calls; only the seconds and the
    // caption of the secondary action change.
    const auto countdown = [](int seconds, const QString& later) {
        N n = notice(QStringLiteral("Quitting 2 apps"), QStringLiteral("In %1 s").arg(seconds));
        n.action = N::Action{QStringLiteral("Cancel"), QStringLiteral("xmark"), false, {}};
        n.secondaryActions = {N::Action{later, QStringLiteral("pause.fill"), true, {}}};
        n.showsCloseButton = true;
        return n;
    };
    Recorder recorder;
    Banner banner(countdown(3, QStringLiteral("Pause")), recorder.handlers(), {}, test::stillClock(),
                  test::stillFrames());
    banner.show();
    // A QPointer turns null when its widget is destroyed, so these tell a kept button from one
    // that was replaced.
    QPointer<NotchNotificationPillButton> pill = children<NotchNotificationPillButton>(banner)[0];
    QPointer<NotchNotificationRoundButton> pause = children<NotchNotificationRoundButton>(banner)[0];
    QPointer<NotchNotificationDismissButton> close = children<NotchNotificationDismissButton>(banner)[0];
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(close, &enter);
    // The press is left open across the update. The click is complete only if the release further
    // down reaches the same button.
    QTest::mousePress(pill, Qt::LeftButton, {}, pill->rect().center());

    banner.setNotification(countdown(2, QStringLiteral("Wait")));
    // Flushes pending deletions, so a button that had been replaced would be null by now instead
    // of lingering.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(pill && pause && close) << "the same buttons";
    EXPECT_EQ(children<NotchNotificationPillButton>(banner), std::vector<NotchNotificationPillButton*>{pill});
    EXPECT_TRUE(close->isHovered());
    EXPECT_EQ(pause->toolTip(), QStringLiteral("Wait")) << "its caption follows the update";
    QTest::mouseRelease(pill, Qt::LeftButton, {}, pill->rect().center());
    EXPECT_EQ(recorder.actions, 1);

    // A different action is a different pill.
    N other = countdown(1, QStringLiteral("Wait"));
    other.action = N::Action{QStringLiteral("Quit Now"), std::nullopt, false, {}};
    banner.setNotification(other);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The old pill is really destroyed, not just hidden beside the new one.
    EXPECT_FALSE(pill);
    ASSERT_EQ(children<NotchNotificationPillButton>(banner).size(), 1U);
    EXPECT_EQ(children<NotchNotificationPillButton>(banner)[0]->text(), QStringLiteral("Quit Now"));
}

TEST(NotchNotificationBannerViewTest, SameKeyKeepsTheIconAndFilledGaugesNewKeyStartsAfresh)
{
    N first(QStringLiteral("bluetooth:1"));
    first.icon = N::GlyphIcon{QStringLiteral("headphones")};
    first.gauges = {{QStringLiteral("case"), QStringLiteral("case"), 50, QStringLiteral("Case")}};
    Banner banner(first, {}, {}, test::stillClock(), test::stillFrames());
    banner.show();
    banner.finishAnimations();
    NotchNotificationIcon* icon = children<NotchNotificationIcon>(banner)[0];
    NotchNotificationGaugeView* gauge = children<NotchNotificationGaugeView>(banner)[0];
    // After finishAnimations() the glyph is at rest, which gives the update a settled icon and a
    // filled gauge to preserve.
    EXPECT_TRUE(icon->isGlyphSettled());

    N update(QStringLiteral("bluetooth:1"));
    update.icon = first.icon;
    update.gauges = {{QStringLiteral("case"), QStringLiteral("case"), 45, QStringLiteral("Case")}};
    banner.setNotification(update);
    EXPECT_EQ(children<NotchNotificationIcon>(banner)[0], icon);
    // The gauge is recognised by its identifier: same key, same \"case\", so the same widget moves
    // from 50 to 45.
    EXPECT_EQ(children<NotchNotificationGaugeView>(banner)[0], gauge);
    // Still filled straight after the update, so the gauge goes on from its old level and does not
    // fill up from empty again.
    EXPECT_TRUE(gauge->isFilled());
    banner.finishAnimations();
    EXPECT_DOUBLE_EQ(gauge->displayedFraction(), 0.45);

    N other(QStringLiteral("bluetooth:2"));
    other.icon = first.icon;
    other.gauges = {{QStringLiteral("left"), QStringLiteral("earbud"), 70, QStringLiteral("Left")}};
    banner.setNotification(other);
    // The glyph is the same as before, so the new key alone is what brings a new icon.
    EXPECT_NE(children<NotchNotificationIcon>(banner)[0], icon);
    // Fails only if the first gauge is the old widget and still filled.
    EXPECT_FALSE(children<NotchNotificationGaugeView>(banner)[0]->isFilled() &&
                 children<NotchNotificationGaugeView>(banner)[0] == gauge);
}

TEST(NotchNotificationBannerViewTest, RendersTheCapsuleWithItsIcon)
{
    // One case for every kind of icon. Where no fixed colour can be expected the colour is left
    // invalid, and only the capsule around the icon is checked.
    struct Case {
        const char* name;
        N::Icon icon;
        QColor iconCentre; // nothing to check when invalid
    };
    QImage appIcon(16, 16, QImage::Format_ARGB32);
    appIcon.fill(QColor(0, 0, 255));
    const std::vector<Case> cases{
        {"lumrik", N::LumrikIcon{}, Palette::brandCream},
        {"symbol", N::SymbolIcon{QStringLiteral("unknown.symbol.name"), QColor(255, 149, 0)}, QColor()},
        {"image", N::ImageIcon{appIcon}, QColor(0, 0, 255)},
        {"coin", N::CoinIcon{QStringLiteral("bitcoin"), QStringLiteral("BTC"), QStringLiteral("not a url")},
         QColor()},
        {"glyph", N::GlyphIcon{QStringLiteral("faceid")}, QColor()},
    };
    for (const Case& c : cases) {
        N n = notice(QStringLiteral("Title"), QStringLiteral("Subtitle"));
        n.icon = c.icon;
        Banner banner(n, {}, {}, test::stillClock(), test::stillFrames());
        banner.finishAnimations();
        const QImage image = banner.grab().toImage();
        // The image is measured in device pixels, so this also confirms a scale of 1, on which the
        // fixed pixel positions below rely. It is an assertion because those reads make no sense
        // otherwise.
        ASSERT_EQ(image.height(), 56) << c.name;
        // Transparent outside the rounded ends, the dark surface inside.
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << c.name;
        // Near the top edge but inside the capsule, above the row's controls, so the pixel shows
        // the bare surface.
        const QColor surface = image.pixelColor(image.width() - 40, 6);
        EXPECT_GT(surface.alpha(), 200) << c.name;
        EXPECT_LT(surface.lightness(), 60) << c.name;
        if (c.iconCentre.isValid()) {
            // Off the centre line, clear of the mark drawn on top.
            const QColor pixel = image.pixelColor(12 + 16, 12 + 3);
            EXPECT_EQ(pixel.rgb(), c.iconCentre.rgb()) << c.name;
        }
    }
}

TEST(NotchNotificationBannerViewTest, ReducedTransparencyUsesTheOpaqueFallback)
{
    // The first flag picks the opaque card fill. With both off the border is a faint white, and
    // the second flag asks for the contrast border.
    EXPECT_EQ((NotchNotificationGlass{true, false}.surface()).fill, Palette::cardFill);
    EXPECT_EQ((NotchNotificationGlass{false, false}.surface()).border, greyColor(1.0, 0.14));
    EXPECT_TRUE((NotchNotificationGlass{false, true}.surface()).contrastBorder);

    Banner banner(notice(QStringLiteral("Title")), {}, {true, false, true, false}, test::stillClock(),
                  test::stillFrames());
    const QImage image = banner.grab().toImage();
    // The middle of the top edge, above the title. rgb() leaves out the alpha, so this compares
    // the colour only.
    EXPECT_EQ(image.pixelColor(image.width() / 2, 4).rgb(), Palette::cardFill.rgb());
}

TEST(NotchNotificationBannerViewTest, EmergeFromNotchAndSprings)
{
    const Banner::EmergeFromNotch emerge{18};
    EXPECT_EQ(emerge.effect(true), (Banner::EmergeFromNotch::Effect{0, 1, 1, 0, 1}));
    // Before it emerges the banner is transparent, squeezed more in height (0.4) than in width
    // (0.6), and moved up by the 18 it was given. Fully emerged, the scales and the opacity are 1
    // and the rest is 0.
    EXPECT_EQ(emerge.effect(false), (Banner::EmergeFromNotch::Effect{8, 0.6, 0.4, -18, 0}));
    EXPECT_EQ(Banner::swapAnimation.response, 0.5);
    // A damping of 1 settles without swinging past its target.
    EXPECT_EQ(Banner::settleAnimation.dampingFraction, 1.0);
}

} // namespace
} // namespace lumrik
