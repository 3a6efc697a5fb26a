/*
 * Drives the settings rows and controls as a mouse, a keyboard or a screen reader would, and
 * checks both the bound value and what is drawn. Controls are bound through a getter and a setter;
 * a test changes one side and reads the other. Tests of motion hand the widgets a manual clock and
 * scheduler through SettingsMotion::provide, then step the time and compare grabbed pictures, so
 * frames in between come out the same on every run. Tests that depend on real keyboard focus first
 * wait for their window to become active.
 */
#include "common/FrameTween.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "settings/SettingsManager.h"
#include "settings/ui/NotchBackgroundChoice.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsLinkRows.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsMotion.h"
#include "settings/ui/SettingsSegmentedPicker.h"
#include "settings/ui/SettingsSliderRow.h"
#include "settings/ui/SettingsSwitch.h"
#include "settings/ui/SettingsTextField.h"
#include "settings/ui/SettingsToggleRow.h"
#include "settings/ui/SidebarItem.h"
#include "support/ProportionalDigitsFont.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <functional>

using namespace lumrik;

namespace {

// A settings manager over temporary defaults, made anew for each test that needs one. The order of
// the two fields matters: members are built in the order declared and destroyed in reverse, so the
// defaults exist before the manager is built on them and go after it.
struct Store {
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
};

// Records the addresses the program asks the desktop to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Kept in the order of the calls, with repeats, so a test can count the openings as well as
    // compare the addresses.
    QList<QUrl> opened;
public Q_SLOTS:
    // QDesktopServices calls this slot by its name, given as "open" to setUrlHandler. Renaming it,
    // or moving it out of the slots, would still compile but no address would arrive here.
    void open(const QUrl& url) { opened << url; }
};

} // namespace

// Covers both directions of the binding: from the setting to the switch, and from the switch
// through the setting down to the stored defaults.
TEST(SettingsRows, ToggleRowFollowsAndWritesItsSetting)
{
    Store s;
    // The row is given no more than these two functions, so the change made straight on the
    // setting further down has to reach it through what the getter reads.
    SettingsToggleRow row(
        QStringLiteral("audio-x-generic"), Qt::red, QStringLiteral("Music"), std::nullopt,
        [&] { return s.settings.musicEnabled(); }, [&](bool on) { s.settings.musicEnabled.set(on); });
    EXPECT_TRUE(row.isOn());
    EXPECT_TRUE(row.subtitle().isEmpty());
    s.settings.musicEnabled.set(false);
    EXPECT_FALSE(row.isOn()) << "follows a change made elsewhere";
    // A click turns the present state over. The switch went off together with the setting, so the
    // click writes true; a switch that had missed the change would still be on and would write
    // false.
    row.toggle()->click();
    EXPECT_TRUE(s.settings.musicEnabled());
    // The stored key is read by its plain name too, so renaming the key, which would lose choices
    // people have already stored, makes this fail.
    EXPECT_EQ(s.defaults->boolValue(QStringLiteral("musicEnabled")), true);
}

// The picker works on the raw string of the enum: the getter turns the mode into a string, the
// options carry the same strings as their data, and the setter turns the chosen string back.
TEST(SettingsRows, MenuPickerShowsAndSetsTheBoundValue)
{
    Store s;
    SettingsMenuPicker picker(
        QStringLiteral("Closed notch shows"),
        [&] { return QVariant(rawValue(s.settings.notchDisplayMode())); },
        [&](const QVariant& v) {
            // The result of the conversion is used without a check, so each option's data must be
            // a raw value of NotchDisplayMode, as the three added below are.
            s.settings.notchDisplayMode.set(*enumFromRaw<NotchDisplayMode>(v.toString()));
        });
    picker.addOption(QStringLiteral("Crypto"), QStringLiteral("Crypto"));
    picker.addDivider();
    picker.addOption(QStringLiteral("Music"), QStringLiteral("Music"));
    picker.addOption(QStringLiteral("Auto"), QStringLiteral("Auto"));
    // Nothing selected Auto by hand: the setting starts there, and the picker finds the matching
    // option although it was added last and after the picker was built.
    EXPECT_EQ(picker.selectedValue(), QVariant(QStringLiteral("Auto")));
    s.settings.notchDisplayMode.set(NotchDisplayMode::Crypto);
    EXPECT_EQ(picker.selectedValue(), QVariant(QStringLiteral("Crypto")));
    // QComboBox emits activated when a person picks an entry, not when code changes the index, so
    // the signal is sent by hand here. The index is 2, because the divider takes row 1 between
    // Crypto and Music.
    Q_EMIT picker.activated(picker.findData(QStringLiteral("Music")));
    EXPECT_EQ(s.settings.notchDisplayMode(), NotchDisplayMode::Music);
}

// The picker measures its options once for the program, and comes out as wide as the combo box it is would
// by itself, as options come, change and go.
TEST(SettingsRows, MenuPickerIsAsWideAsItsWidestOption)
{
    SettingsMenuPicker picker(
        QStringLiteral("Currency"), [] { return QVariant(); }, [](const QVariant&) {});
    // Naming the base class skips the picker's own override and asks QComboBox about the same
    // object, so each comparison sets the picker's answer beside Qt's. This first one covers a
    // picker with no options at all.
    EXPECT_EQ(picker.sizeHint(), picker.QComboBox::sizeHint());
    picker.addOption(QStringLiteral("\U0001F1FA\U0001F1F8 US Dollar"), QStringLiteral("USD"));
    picker.addDivider();
    picker.addOption(QStringLiteral("Bitcoin"), QStringLiteral("BTC"));
    EXPECT_EQ(picker.sizeHint(), picker.QComboBox::sizeHint());
    EXPECT_EQ(picker.minimumSizeHint(), picker.QComboBox::minimumSizeHint());
    // Kept so that the longer option added next can be shown to widen the picker; agreeing with Qt
    // alone would not prove that the width moved.
    const QSize two = picker.sizeHint();
    picker.addOption(QStringLiteral("A much longer currency name than the others"), QStringLiteral("XXX"));
    EXPECT_GT(picker.sizeHint().width(), two.width());
    EXPECT_EQ(picker.sizeHint(), picker.QComboBox::sizeHint());
    // Row 3 is the long option, after the dollar, the divider and Bitcoin in rows 0 to 2. Renaming
    // it takes the widest text away, so this covers the width going down as well as up.
    picker.setItemText(3, QStringLiteral("Euro"));
    EXPECT_EQ(picker.sizeHint(), picker.QComboBox::sizeHint());
    picker.removeItem(0);
    EXPECT_EQ(picker.sizeHint(), picker.QComboBox::sizeHint());
    // The texts stay the same while the font doubles, so a measurement kept from before must not
    // be used again for the new font.
    QFont larger = picker.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    picker.setFont(larger);
    EXPECT_EQ(picker.sizeHint(), picker.QComboBox::sizeHint());
}

// The menu is drawn in the window's dark colours: light text on a dark backdrop, and a check mark in the
// first column of the current choice's row only.
TEST(SettingsRows, MenuPickerMenuTakesTheWindowColoursAndMarksTheChoice)
{
    Store s;
    // Declared after the store, so the window and the picker it owns are destroyed before the
    // settings that the picker's functions refer to.
    QWidget window;
    QPalette dark = window.palette();
    // The colours are set on the window alone. The picker is its child and takes them over by Qt's
    // palette inheritance, which is the path the menu colours have to follow.
    dark.setColor(QPalette::Window, QColor(28, 28, 28));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(200, 30, 60));
    window.setPalette(dark);
    auto* picker = new SettingsMenuPicker(
        QStringLiteral("Closed notch shows"),
        [&] { return QVariant(rawValue(s.settings.notchDisplayMode())); },
        [&](const QVariant& v) {
            s.settings.notchDisplayMode.set(*enumFromRaw<NotchDisplayMode>(v.toString()));
        },
        &window);
    picker->addOption(QStringLiteral("Crypto"), QStringLiteral("Crypto"));
    picker->addDivider();
    picker->addOption(QStringLiteral("Music"), QStringLiteral("Music"));
    picker->addOption(QStringLiteral("Auto"), QStringLiteral("Auto"));
    // Music sits between the other two options, so there is an unmarked row on either side of the
    // marked one. With the divider in row 1, the options stand in rows 0, 2 and 3.
    s.settings.notchDisplayMode.set(NotchDisplayMode::Music);
    window.resize(300, 100);
    window.show();
    picker->showPopup();
    QAbstractItemView* list = picker->view();
    ASSERT_TRUE(list->isVisible());
    // An opened menu starts with the current choice highlighted. The selection and the current
    // index are cleared before the grab, so the pixels counted below come from the check mark and
    // the texts and not from a highlighted row.
    list->clearSelection();
    list->setCurrentIndex({});
    // Grabbing the viewport leaves out the list's frame. Positions from visualRect are in viewport
    // coordinates, so they can be used as image coordinates directly, as long as one unit is one
    // pixel.
    const QImage menu = list->viewport()->grab().toImage();

    // HSL lightness from 0 to 1. The window's grey of 28 comes to about 0.11 and white to 1, so
    // the limits used below have plenty of room on both sides.
    auto brightness = [](QColor c) { return c.lightnessF(); };
    const SettingsMenuPicker::MenuColors colors = SettingsMenuPicker::menuColors(picker->palette());
    EXPECT_LT(brightness(colors.background), 0.3) << "a dark menu";
    EXPECT_GT(brightness(colors.text), 0.9) << "with light text";
    // Light pixels in the check column of each option row: only the current one (Music) has them.
    auto lightInCheckColumn = [&](int row) {
        // Rows are counted in the model, where the divider is a row of its own.
        const QRect r = list->visualRect(picker->model()->index(row, 0));
        int light = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x < r.left() + SettingsMenuPicker::kCheckColumn; ++x)
                light += brightness(menu.pixelColor(x, y)) > 0.6 ? 1 : 0;
        // A count of pixels is returned rather than one sampled point, so the test does not depend
        // on the exact shape or place of the check mark within its column.
        return light;
    };
    EXPECT_EQ(lightInCheckColumn(0), 0);
    EXPECT_GT(lightInCheckColumn(2), 4) << "the check mark before the current choice";
    EXPECT_EQ(lightInCheckColumn(3), 0);
    // The texts are light on the dark backdrop.
    const QRect crypto = list->visualRect(picker->model()->index(0, 0));
    // The same kind of count to the right of the check column. Crypto is not the current choice,
    // so the light pixels found in its row are those of its text.
    int lightText = 0;
    for (int x = crypto.left() + SettingsMenuPicker::kCheckColumn; x < crypto.right(); ++x)
        for (int y = crypto.top(); y <= crypto.bottom(); ++y)
            lightText += brightness(menu.pixelColor(x, y)) > 0.7 ? 1 : 0;
    EXPECT_GT(lightText, 10);
    // Two units in from the right edge, at half the row's height, the short text has ended and the
    // bare backdrop shows.
    EXPECT_LT(brightness(menu.pixelColor(crypto.right() - 2, crypto.center().y())), 0.3);
    picker->hidePopup();
}

// Follows a group from its construction to being painted: what the optional parts read as when
// left out, how rows are counted, and that a row can still change once it is in the group.
TEST(SettingsRows, GroupHoldsRowsBetweenItsHeadingAndFooter)
{
    SettingsGroup group(QStringLiteral("Settings file"), std::nullopt);
    auto* row = new SettingsRow(QString(), Qt::blue, QStringLiteral("Export settings"),
                                QStringLiteral("Save your settings to a file"), new QPushButton);
    group.addRow(row);
    // A divider goes in by the same call as a row and counts as one, which is why rowCount is 2
    // and row(1) gives it back.
    group.addRow(new SettingsDivider(56));
    EXPECT_EQ(group.rowCount(), 2);
    EXPECT_EQ(group.title(), QStringLiteral("Settings file"));
    // The footer passed as std::nullopt reads back as an empty string, and the empty icon name
    // given to the row means that it has no icon.
    EXPECT_TRUE(group.footer().isEmpty());
    EXPECT_FALSE(row->hasIcon());
    EXPECT_EQ(static_cast<SettingsDivider*>(group.row(1))->leadingInset(), 56);
    // The subtitle is replaced while the row already stands in the group, so a row can report the
    // outcome of its own action.
    row->setSubtitle(QStringLiteral("Your settings were saved"));
    EXPECT_EQ(row->subtitle(), QStringLiteral("Your settings were saved"));

    group.resize(400, 200);
    // Checks only that the group paints into a picture at a fixed size; what the picture looks
    // like is not compared.
    const QImage image = group.grab().toImage();
    EXPECT_FALSE(image.isNull());
}

// The two buttons differ in their enabled state alone, with the same title, kind and size, so a
// difference at the same point is due to that state.
TEST(SettingsRows, DisabledButtonsAreDrawnFainter)
{
    QPushButton enabled(QStringLiteral("Export Settings…"));
    QPushButton disabled(QStringLiteral("Export Settings…"));
    SettingsButtonStyle::apply(&enabled, SettingsButtonStyle::Kind::Primary);
    SettingsButtonStyle::apply(&disabled, SettingsButtonStyle::Kind::Primary);
    disabled.setEnabled(false);
    enabled.resize(160, 30);
    disabled.resize(160, 30);
    // The point is near the leading edge at half the height of 30, so it samples the fill rather
    // than the title. The alpha of the grabbed picture tells how opaque the fill is: 255 for a
    // full one, less for a faded one.
    const QColor a = enabled.grab().toImage().pixelColor(6, 15);
    const QColor b = disabled.grab().toImage().pixelColor(6, 15);
    EXPECT_EQ(a.alpha(), 255);
    EXPECT_LT(b.alpha(), 200) << "the primary fill is fainter while disabled";
}

// Held down, a settings button shrinks to 96 % about its centre on a quick spring, and springs back when let
// go; the picture shrinks with it, and at rest the button is drawn as it was.
TEST(SettingsRows, APressedButtonShrinksOnASpring)
{
    // The clock and the scheduler are declared before the window, so they are still there when the
    // window and its button are destroyed. Time stands still between the calls to advance.
    ManualClock clock;
    ManualScheduler scheduler(clock);
    QWidget window;
    SettingsMotion::provide(window, clock, scheduler);
    // The button is made without a parent and joins the window afterwards. It cannot know the
    // manual scheduler when it is made, so it has to find it through the window it ends up in.
    QPushButton* button =
        SettingsButtonStyle::make(QStringLiteral("Reset"), SettingsButtonStyle::Kind::Primary);
    button->setParent(&window);
    button->setGeometry(10, 10, 160, 32);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    window.show();
    // Grabs the button's rectangle out of the window instead of the button alone, so what shows
    // around the shrunken button is in the picture. Point (0, 0) of the picture is the button's
    // top left corner at rest.
    const auto picture = [&] { return window.grab(QRect(10, 10, 160, 32)).toImage(); };
    const QImage atRest = picture();
    EXPECT_EQ(SettingsButtonStyle::pressScale(button), 1);

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(80, 16));
    // A twentieth of a second is enough for the spring to have started and too short for it to
    // have arrived, so the scale lies strictly between 1 and 0.96.
    scheduler.advance(0.05);
    const double between = SettingsButtonStyle::pressScale(button);
    EXPECT_LT(between, 1);
    EXPECT_GT(between, 0.96);
    scheduler.advance(1);
    EXPECT_DOUBLE_EQ(SettingsButtonStyle::pressScale(button), 0.96);
    // The capsule's leading edge has moved in: its first column is clear now.
    const QImage held = picture();
    EXPECT_NE(held, atRest);
    // 160 units at 96 % are 153.6, so each side moves in by 3.2. Column 3 therefore changes from
    // the button's fill to the window behind it, whose colour is taken from column 0 of the
    // picture at rest.
    EXPECT_NE(held.pixel(3, 16), atRest.pixel(3, 16));
    EXPECT_EQ(held.pixel(3, 16), atRest.pixel(0, 16)) << "the window shows through";
    EXPECT_EQ(scheduler.pendingCount(), 0) << "nothing runs while it is held still";
    // Only its size changes: the fill keeps its colour (a point of the capsule left of the title).
    EXPECT_EQ(held.pixel(24, 16), atRest.pixel(24, 16)) << "the pressed fill is not lightened";

    // The release is at the same point as the press. It is the button's centre, about which the
    // button shrinks, so it stays inside the smaller shape and counts as a click.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(80, 16));
    EXPECT_EQ(clicks, 1);
    scheduler.advance(1);
    // Compared for equality, so the spring has to end on 1 itself and not merely close to it.
    EXPECT_EQ(SettingsButtonStyle::pressScale(button), 1);
    // A graphics effect left in place would keep sending the button through an extra picture. With
    // it gone, the last comparison can ask for the same pixels as before the press.
    EXPECT_EQ(button->graphicsEffect(), nullptr) << "at rest it draws as it is";
    EXPECT_EQ(picture(), atRest);
}

// The setting starts on here, so the clicks take it off and on again, and the click on the
// disabled row leaves it on.
TEST(SettingsRows, AClickAnywhereOnAToggleRowFlipsIt)
{
    Store s;
    SettingsToggleRow row(
        QString(), Qt::red, QStringLiteral("Hide in full screen"), QStringLiteral("A subtitle"),
        [&] { return s.settings.hideInFullScreen(); }, [&](bool on) { s.settings.hideInFullScreen.set(on); });
    row.resize(500, 60);
    row.show();
    // The empty space between the title and the switch.
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(300, 30));
    EXPECT_FALSE(s.settings.hideInFullScreen());
    // The switch lies inside the row, and both react to the mouse. One click must still flip the
    // setting once: if both acted on it, the setting would end where it began.
    QTest::mouseClick(row.toggle(), Qt::LeftButton);
    EXPECT_TRUE(s.settings.hideInFullScreen());
    row.setEnabled(false);
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(300, 30));
    EXPECT_TRUE(s.settings.hideInFullScreen()) << "a disabled row is inert";
    ASSERT_NE(row.graphicsEffect(), nullptr) << "and dimmed";
    // The cast is not checked, and the assertion before it only rules out null, so the row's
    // dimming has to stay a QGraphicsOpacityEffect for this line to hold.
    EXPECT_DOUBLE_EQ(static_cast<QGraphicsOpacityEffect*>(row.graphicsEffect())->opacity(), 0.45);
}

// Moves the slider in three ways, through its widget, its Reset button and moveTo, and checks
// after each that the setting has followed.
TEST(SettingsRows, SliderRowShowsItsValueAndResetsToTheDefault)
{
    Store s;
    // The braces hold the getter, the setter and a function that gives the range, in that order.
    // The last argument, 0.3, is the value Reset goes back to; the setting starts at the same
    // value, which is why Reset begins disabled.
    SettingsSliderRow row(
        QStringLiteral("Hover open delay"), std::nullopt,
        {[&] { return s.settings.hoverOpenDelay(); }, [&](double v) { s.settings.hoverOpenDelay.set(v); },
         [] {
             return SettingsSliderRow::Range{0, 1};
         }},
        [](double v) { return QString::number(v, 'f', 1); }, 0.3);
    EXPECT_EQ(row.readout(), QStringLiteral("0.3"));
    EXPECT_FALSE(row.resetButton()->isEnabled()) << "at the default";
    // QSlider works in whole positions while the setting runs from 0 to 1. Asking the slider for
    // its own maximum reaches the upper end without the test knowing how many positions there are.
    row.slider()->setValue(row.slider()->maximum());
    EXPECT_DOUBLE_EQ(s.settings.hoverOpenDelay(), 1.0);
    EXPECT_EQ(row.readout(), QStringLiteral("1.0"));
    ASSERT_TRUE(row.resetButton()->isEnabled());
    row.resetButton()->click();
    EXPECT_DOUBLE_EQ(s.settings.hoverOpenDelay(), 0.3);
    EXPECT_EQ(row.readout(), QStringLiteral("0.3"));
    // 7 is far outside the range of 0 to 1, so moveTo has to hold it to 1 before the setter is
    // called.
    row.moveTo(7);
    EXPECT_DOUBLE_EQ(s.settings.hoverOpenDelay(), 1.0) << "held to the range";

    SettingsSliderRow plain(QStringLiteral("Animation speed"), std::nullopt,
                            {[] { return 1.0; }, [](double) {},
                             [] {
                                 return SettingsSliderRow::Range{0.5, 2};
                             }},
                            [](double v) { return QString::number(v); });
    // A row made without a default has no Reset button at all, so a caller has to expect null
    // here.
    EXPECT_EQ(plain.resetButton(), nullptr) << "no default, no Reset";
}

namespace {

// The label of a slider row that shows its formatted value.
QLabel* readoutOf(const SettingsSliderRow& row)
{
    // The first label whose text equals the read-out is taken, so no other label of the row may
    // show the same text at that moment; a title such as "Size" cannot be confused with "1.0".
    // Null comes back when none matches. The tests look the label up once and keep the pointer
    // while the value changes.
    for (QLabel* label : row.findChildren<QLabel*>())
        if (label->text() == row.readout())
            return label;
    return nullptr;
}

} // namespace

// While the slider moves, the read-out's digits keep their places: each digit stands in a cell as wide as
// the widest digit, whatever the font, so neither the read-out nor the text after a digit shifts.
TEST(SettingsRows, SliderReadOutDigitsKeepTheirWidths)
{
    // Loaded before the row is built and kept until the end of the test, so the read-out is
    // measured and drawn with it throughout.
    test::ProportionalDigitsFont font;
    ASSERT_TRUE(font.isLoaded());
    ManualClock clock;
    ManualScheduler scheduler(clock);
    // A bare observed value takes the place of a setting here, which leaves the test free to use a
    // range of 0 to 10.
    test::ObservedValue<double> value(1);
    SettingsSliderRow row(QStringLiteral("Size"), std::nullopt,
                          {[&] { return value(); }, [&](double v) { value.set(v); },
                           [] {
                               return SettingsSliderRow::Range{0, 10};
                           }},
                          [](double v) { return QString::number(v, 'f', 1); });
    SettingsMotion::provide(row, clock, scheduler);
    row.resize(400, row.sizeHint().height());
    row.show();
    QLabel* readout = readoutOf(row);
    ASSERT_NE(readout, nullptr);
    // A condition for the test to mean anything: with a font whose 1 and 8 are equally wide, the
    // text would stay in place without any cells.
    ASSERT_NE(QFontMetricsF(readout->font()).horizontalAdvance(QStringLiteral("1")),
              QFontMetricsF(readout->font()).horizontalAdvance(QStringLiteral("8")))
        << "the font's own digits differ";

    struct Shown {
        QRect place;
        QImage picture;
    };
    // The order matters. The value moves first, two seconds then let the roll finish, and the
    // waiting events are handled last so that the label is laid out before its place and picture
    // are taken.
    const auto showing = [&](double v) {
        row.moveTo(v);
        scheduler.advance(2);
        QCoreApplication::processEvents();
        return Shown{readout->geometry(), readout->grab().toImage()};
    };
    const Shown one = showing(1);
    const Shown eight = showing(8);
    EXPECT_EQ(row.readout(), QStringLiteral("8.0"));
    EXPECT_EQ(one.place, eight.place) << "the read-out keeps its width and place";
    // Right of the first digit's cell (at most two fifths of "8.0"): ".0", drawn at the same place.
    ASSERT_EQ(one.picture.size(), eight.picture.size());
    const int from = one.picture.width() / 2;
    const QRect right(from, 0, one.picture.width() - from, one.picture.height());
    EXPECT_EQ(one.picture.copy(right), eight.picture.copy(right)) << "the text after the digit stays put";
    // The pictures as a whole must differ, or the equal right halves would only show that the
    // read-out was never redrawn.
    EXPECT_NE(one.picture, eight.picture);
}

// A new value rolls in: the digits that changed slide up and out while the new ones rise, on a quick spring,
// and the read-out comes to rest on the new text, with no frame asked for after.
TEST(SettingsRows, SliderReadOutRollsToANewValue)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    test::ObservedValue<double> value(2);
    SettingsSliderRow row(QStringLiteral("Size"), std::nullopt,
                          {[&] { return value(); }, [&](double v) { value.set(v); },
                           [] {
                               return SettingsSliderRow::Range{0, 10};
                           }},
                          [](double v) { return QString::number(v, 'f', 1); });
    SettingsMotion::provide(row, clock, scheduler);
    row.resize(400, row.sizeHint().height());
    row.show();
    QLabel* readout = readoutOf(row);
    ASSERT_NE(readout, nullptr);
    // Waiting events are handled first, so a change just made has reached the label before it is
    // grabbed. The animation does not move on by this, since its time passes only in
    // scheduler.advance.
    const auto picture = [&] {
        QCoreApplication::processEvents();
        return readout->grab().toImage();
    };
    const QImage two = picture();
    row.moveTo(7);
    const QImage start = picture();
    EXPECT_EQ(start, two) << "the first frame still shows the old digits in place";
    scheduler.advance(0.05);
    const QImage moving = picture();
    // A second look a little later. Differing from the first shows that the digits keep moving,
    // where a single picture in between could be a fixed middle state.
    scheduler.advance(0.05);
    const QImage later = picture();
    scheduler.advance(1);
    const QImage seven = picture();
    EXPECT_NE(moving, two);
    EXPECT_NE(moving, seven) << "between the two values while it rolls";
    EXPECT_NE(moving, later);
    EXPECT_EQ(row.readout(), QStringLiteral("7.0"));
    EXPECT_EQ(scheduler.pendingCount(), 0) << "at rest, nothing runs";

    // This row stands at 7 from the start, so its read-out has nothing to roll. The one that
    // rolled must match it pixel for pixel, which shows that the motion leaves no trace behind.
    test::ObservedValue<double> same(7);
    SettingsSliderRow atOnce(QStringLiteral("Size"), std::nullopt,
                             {[&] { return same(); }, [&](double v) { same.set(v); },
                              [] {
                                  return SettingsSliderRow::Range{0, 10};
                              }},
                             [](double v) { return QString::number(v, 'f', 1); });
    atOnce.resize(400, atOnce.sizeHint().height());
    atOnce.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(readoutOf(atOnce)->grab().toImage(), seven) << "at rest as a row first shown at the value";
}

// A page scrolled with the wheel keeps scrolling when the pointer crosses a slider or a drop-down; only
// a control the person has clicked into takes the wheel.
TEST(SettingsRows, ValueControlsTakeTheWheelOnlyWhenFocused)
{
    Store s;
    QScrollArea area;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // The space above and the long space below make the page much taller than the area's 300
    // units, so there is something to scroll, while both controls are in reach at the top.
    layout->addSpacing(150);
    auto* slider = new SettingsSliderRow(QStringLiteral("Animation speed"), std::nullopt,
                                         {[&] { return s.settings.animationSpeed(); },
                                          [&](double v) { s.settings.animationSpeed.set(v); },
                                          [] {
                                              return SettingsSliderRow::Range{0.5, 2};
                                          }},
                                         [](double v) { return QString::number(v); });
    layout->addWidget(slider);
    // The getter answers 1 whatever happens and the setter drops its value, so index 0 is the
    // right choice. A wheel step taken by the picker would move it away from there.
    auto* picker = new SettingsMenuPicker(
        QStringLiteral("Pick"), [] { return QVariant(1); }, [](const QVariant&) {});
    picker->addItem(QStringLiteral("One"), 1);
    picker->addItem(QStringLiteral("Two"), 2);
    picker->addItem(QStringLiteral("Three"), 3);
    layout->addWidget(picker);
    layout->addSpacing(2000);
    area.setWidget(page);
    area.setWidgetResizable(true);
    area.resize(400, 300);
    area.show();
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    // Activating the window may already have given one of its controls the focus, and that control
    // would then be right to take the wheel. The first half of the test needs none of them
    // focused.
    if (QWidget* focused = area.focusWidget())
        focused->clearFocus();

    // Sends one notch of the wheel, an angle of -120, downwards over the control's centre.
    // QApplication passes a wheel event that a widget ignores on to its parent, which is how it
    // gets from the control to the scroll area.
    const auto wheelOver = [&](QWidget* control) {
        const QPointF at = QPointF(control->rect().center());
        QWheelEvent wheel(at, control->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(control, &wheel);
    };
    const double speed = s.settings.animationSpeed();
    QScrollBar* bar = area.verticalScrollBar();
    for (QWidget* control : {static_cast<QWidget*>(slider->slider()), static_cast<QWidget*>(picker)}) {
        const int scrolled = bar->value();
        wheelOver(control);
        EXPECT_GT(bar->value(), scrolled) << control->metaObject()->className() << ": the page scrolls";
        // Back to the top, so the second control starts from the same place and the check at the
        // end can expect 0.
        bar->setValue(0);
    }
    EXPECT_DOUBLE_EQ(s.settings.animationSpeed(), speed) << "the slider did not move";
    EXPECT_EQ(picker->currentIndex(), 0);
    // Qt::StrongFocus covers Tab and clicks but not the wheel. With Qt::WheelFocus the first notch
    // over the slider would give it the focus, and it would start taking the wheel while the page
    // scrolls by.
    EXPECT_EQ(slider->slider()->focusPolicy(), Qt::StrongFocus);

    // Clicked into, the slider takes the wheel and the page stays.
    slider->slider()->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(slider->slider()->hasFocus());
    wheelOver(slider->slider());
    EXPECT_NE(s.settings.animationSpeed(), speed);
    // Still 0 as the loop left it: the focused slider accepted the event, so it was not passed on
    // to the scroll area.
    EXPECT_EQ(bar->value(), 0);
}

// The two rows differ in their subtitle and icon, so one layout shows both how the height grows
// with the text and how far an icon moves the title in.
TEST(SettingsRows, LongTextsWrapAndMakeTheRowTaller)
{
    SettingsGroup group(QStringLiteral("Mixed Case"), QStringLiteral("A footer"));
    // The first label found in the group is its heading, which is shown in capitals although the
    // title was given in mixed case.
    EXPECT_EQ(group.findChild<QLabel*>()->text(), QStringLiteral("MIXED CASE"));
    auto* shortRow =
        new SettingsRow(QString(), Qt::blue, QStringLiteral("Title"), QStringLiteral("Short"), nullptr);
    // Sixteen characters thirty times over make 480, far too many for one line at a width of 400.
    auto* longRow = new SettingsRow(QStringLiteral("globe"), Qt::blue, QStringLiteral("Title"),
                                    QString(QStringLiteral("a long subtitle ")).repeated(30), nullptr);
    group.addRow(shortRow);
    group.addRow(longRow);
    // heightForWidth is -1 for a widget whose height does not depend on its width; 600 is used in
    // that case. Otherwise the group gets just the height its wrapped texts ask for.
    group.resize(400, group.heightForWidth(400) > 0 ? group.heightForWidth(400) : 600);
    group.show();
    QCoreApplication::processEvents();
    EXPECT_GT(longRow->height(), shortRow->height() * 2);
    EXPECT_EQ(shortRow->titleOffset(), 16);
    // With an icon the title begins at 60 instead of 16. Without one the title moves up to the
    // edge margin, and no gap is kept where the icon would be.
    EXPECT_EQ(longRow->titleOffset(), 16 + 30 + 14);
}

// Separates what is stored from what is shown: the callback receives the real text, while the
// display, the tool tip and the picture must not give it away.
TEST(SettingsRows, SecureFieldNeverShowsItsText)
{
    QString stored;
    SettingsTextField field(QStringLiteral("Password"), QStringLiteral("Password"), false, true,
                            [&](const QString& text) { stored = text; });
    field.resize(300, 34);
    QTest::keyClicks(&field, QStringLiteral("WWWWWWWW"));
    EXPECT_EQ(stored, QStringLiteral("WWWWWWWW"));
    // A tool tip with the typed text would show the password to anyone hovering over the field, so
    // a secure field has to leave it empty.
    EXPECT_TRUE(field.toolTip().isEmpty());
    EXPECT_NE(field.displayText(), stored);
    // The same field in clear text draws differently from the secure one.
    const QImage secure = field.grab().toImage();
    field.setSecure(false);
    const QImage clear = field.grab().toImage();
    EXPECT_NE(secure, clear);
    // Going back has to bring the first picture again, so switching to clear text and back leaves
    // nothing readable behind.
    field.setSecure(true);
    EXPECT_EQ(field.grab().toImage(), secure);
}

// Each way of pressing a row is tried once on the same widget and the results are counted
// together, so a way that does nothing, or acts twice, shows in the total.
TEST(SettingsRows, LinkRowsOpenTheirAddress)
{
    UrlRecorder opener;
    // This takes over https addresses for the whole process, so no browser opens. It lasts until
    // unsetUrlHandler below, and the recorder has to live until then.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &opener, "open");
    const QUrl url(QStringLiteral("https://example.invalid/a/very/long/address"));
    SettingsLinkRow row(QStringLiteral("globe"), Qt::blue, QStringLiteral("Website"), std::nullopt, url);
    row.resize(400, 50);
    EXPECT_EQ(row.toolTip(), url.toString());
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(200, 25));
    SettingsFooterLink link(QStringLiteral("Terms"), url);
    link.click();
    // With the keyboard alone: Tab reaches the row, Space opens it; a screen reader reads a link it presses.
    EXPECT_TRUE(row.focusPolicy() & Qt::TabFocus);
    QTest::keyClick(&row, Qt::Key_Space);
    QAccessibleInterface* readLink = QAccessible::queryAccessibleInterface(&row);
    ASSERT_NE(readLink, nullptr);
    EXPECT_EQ(readLink->role(), QAccessible::Link);
    EXPECT_EQ(readLink->text(QAccessible::Name), QStringLiteral("Website"));
    readLink->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // Four openings of the same address: the click on the row, the footer link, the Space key and
    // the press from a screen reader. The footer link opens the address it was built with just as
    // the row does.
    EXPECT_EQ(opener.opened, (QList<QUrl>{url, url, url, url}));

    int runs = 0;
    // This row runs a function instead of opening an address. The count goes 1, 2, 3 for the
    // mouse, the Return key and the screen reader's press.
    SettingsNavigationRow navigation(QString(), Qt::blue, QStringLiteral("Go"), std::nullopt,
                                     [&] { ++runs; });
    navigation.resize(400, 50);
    QTest::mouseClick(&navigation, Qt::LeftButton, {}, QPoint(100, 25));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(navigation.focusPolicy() & Qt::TabFocus);
    QTest::keyClick(&navigation, Qt::Key_Return);
    EXPECT_EQ(runs, 2);
    QAccessibleInterface* readRow = QAccessible::queryAccessibleInterface(&navigation);
    ASSERT_NE(readRow, nullptr);
    // It reads as a button where the link row reads as a link, since pressing it runs an action
    // and does not open an address.
    EXPECT_EQ(readRow->role(), QAccessible::Button);
    readRow->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(runs, 3);
}

// The pointer coming and going eases a navigation row's fill and chevron, a link row's arrow and a footer
// link's text over their times (0.15 s, 0.12 s) on the settings window's clock, rather than switching them.
TEST(SettingsRows, HoverEasesInAndOut)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    QWidget window;
    window.resize(400, 200);
    SettingsMotion::provide(window, clock, scheduler);
    auto* navigation = new SettingsNavigationRow(
        QString(), Qt::blue, QStringLiteral("Go"), std::nullopt, [] {}, &window);
    navigation->setGeometry(0, 0, 400, 50);
    auto* link = new SettingsLinkRow(QString(), Qt::blue, QStringLiteral("Website"), std::nullopt,
                                     QUrl(QStringLiteral("https://example.invalid")), &window);
    link->setGeometry(0, 60, 400, 50);
    // The empty function is written with its full type to choose the constructor that takes a
    // function over the one that takes an address. The link is not clicked in this test.
    auto* footer = new SettingsFooterLink(QStringLiteral("Terms"), std::function<void()>{}, &window);
    footer->setGeometry(0, 120, 100, 24);
    window.show();
    // The enter and leave events are sent to the widgets directly, so the result does not depend
    // on where the real pointer is.
    const auto enter = [](QWidget* widget) {
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(widget, &event);
    };
    const auto leave = [](QWidget* widget) {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &event);
    };
    // The fill's grey in the row's empty middle, on black.
    const auto fill = [&] {
        QImage frame(navigation->size(), QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::black);
        // DrawChildren without DrawWindowBackground leaves the black in place where the row paints
        // nothing. A window background drawn over it would hide how much the fill itself adds.
        navigation->render(&frame, QPoint(), QRegion(), QWidget::DrawChildren);
        return qGray(frame.pixel(200, 2));
    };
    const int rest = fill();
    for (QWidget* widget :
         {static_cast<QWidget*>(navigation), static_cast<QWidget*>(link), static_cast<QWidget*>(footer)})
        enter(widget);
    // 0.06 s is two fifths of 0.15 s and half of 0.12 s, so all three widgets are under way. The
    // limits below are wide, so they do not tie the test to the exact curve.
    scheduler.advance(0.06);
    const int between = fill();
    EXPECT_GT(navigation->hoverAmount(), 0.3);
    EXPECT_LT(navigation->hoverAmount(), 0.95);
    EXPECT_GT(link->hoverAmount(), 0.3);
    EXPECT_LT(link->hoverAmount(), 0.95);
    // The footer link's text goes from an opacity of 0.6 at rest to 0.85 under the pointer, so
    // anything between the two means it is still changing.
    EXPECT_GT(footer->shownOpacity(), 0.6);
    EXPECT_LT(footer->shownOpacity(), 0.85);
    // Together with the first step this makes 0.26 s, longer than either time, so the amounts have
    // reached their ends.
    scheduler.advance(0.2);
    const int hovered = fill();
    EXPECT_GT(hovered, rest);
    EXPECT_GT(between, rest) << "under way";
    EXPECT_LT(between, hovered) << "under way";
    EXPECT_EQ(navigation->hoverAmount(), 1);
    EXPECT_EQ(link->hoverAmount(), 1);
    EXPECT_DOUBLE_EQ(footer->shownOpacity(), 0.85);
    EXPECT_EQ(scheduler.pendingCount(), 0) << "nothing runs at rest";

    // Leaving half way back turns from where it is.
    for (QWidget* widget :
         {static_cast<QWidget*>(navigation), static_cast<QWidget*>(link), static_cast<QWidget*>(footer)})
        leave(widget);
    scheduler.advance(0.03);
    enter(navigation);
    // Read before any more time passes: coming back has to carry on from the amount left after
    // 0.03 s, without a jump to 0 or 1. Only the navigation row is entered again; the other two go
    // on fading out.
    const double turned = navigation->hoverAmount();
    EXPECT_GT(turned, 0.2);
    EXPECT_LT(turned, 1);
    scheduler.advance(0.5);
    EXPECT_EQ(navigation->hoverAmount(), 1);
    EXPECT_EQ(link->hoverAmount(), 0);
    EXPECT_DOUBLE_EQ(footer->shownOpacity(), 0.6);
    EXPECT_EQ(fill(), hovered);
}

// A footer link shows an "&" of its title as written, and no key reaches it as a mnemonic.
TEST(SettingsRows, FooterLinkShowsItsAmpersand)
{
    SettingsFooterLink link(QStringLiteral("Feedback & support"), std::function<void()>{});
    // In a button's text a single "&" turns the next character into a shortcut, so the text handed
    // to Qt may have to differ from the title. The accessible name has to keep the title as it was
    // given.
    EXPECT_EQ(link.accessibleName(), QStringLiteral("Feedback & support"));
    EXPECT_TRUE(QKeySequence::mnemonic(link.text()).isEmpty());
}

// Goes through the three kinds and checks for each what make sets up, and that a disabled button
// both ignores the mouse and looks different.
TEST(SettingsRows, ButtonKindsAndDisabledLook)
{
    for (auto kind : {SettingsButtonStyle::Kind::Primary, SettingsButtonStyle::Kind::Secondary,
                      SettingsButtonStyle::Kind::Destructive}) {
        QPushButton* button = SettingsButtonStyle::make(QStringLiteral("Reset"), kind);
        // The kind is kept on the button as a dynamic property holding the enum's number, so a
        // plain QPushButton can carry it.
        EXPECT_EQ(button->property("settingsButtonKind").toInt(), static_cast<int>(kind));
        EXPECT_EQ(button->height(), 32);
        int clicks = 0;
        QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
        button->resize(100, 32);
        const QImage enabled = button->grab().toImage();
        button->setEnabled(false);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(clicks, 0);
        // The size and title have not changed since the first picture, so the difference comes
        // from the disabled state.
        EXPECT_NE(button->grab().toImage(), enabled);
        // The button was made without a parent, so nothing else would free it.
        delete button;
    }
}

// The rows' controls as Qt's own widgets read to a screen reader: a switch by its row's title with its state
// in the checked state alone, a menu picker by its title with the choice as its value, a segment as one of
// several radio buttons.
TEST(SettingsRows, ControlsReadAsQtsOwnWidgets)
{
    Store s;
    SettingsToggleRow row(
        QStringLiteral("audio-x-generic"), Qt::red, QStringLiteral("Music"), std::nullopt,
        [&] { return s.settings.musicEnabled(); }, [&](bool on) { s.settings.musicEnabled.set(on); });
    QAccessibleInterface* toggle = QAccessible::queryAccessibleInterface(row.toggle());
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->role(), QAccessible::CheckBox);
    EXPECT_EQ(toggle->text(QAccessible::Name), QStringLiteral("Music"));
    // Both states are tried, since a description could be given for one of them only. The
    // interface is fetched once and has to follow the setting as it changes.
    for (bool on : {true, false}) {
        s.settings.musicEnabled.set(on);
        EXPECT_EQ(toggle->state().checked, on);
        EXPECT_TRUE(toggle->text(QAccessible::Description).isEmpty()) << "the state is not said twice";
    }

    SettingsMenuPicker picker(
        QStringLiteral("Currency"), [&] { return QVariant(s.settings.cryptoCurrency()); },
        [&](const QVariant& v) { s.settings.cryptoCurrency.set(v.toString()); });
    picker.addOption(QStringLiteral("US Dollar"), QStringLiteral("USD"));
    picker.addOption(QStringLiteral("Euro"), QStringLiteral("EUR"));
    s.settings.cryptoCurrency.set(QStringLiteral("USD"));
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(&picker);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->role(), QAccessible::ComboBox);
    EXPECT_EQ(menu->text(QAccessible::Name), QStringLiteral("Currency"));
    EXPECT_EQ(menu->text(QAccessible::Value), QStringLiteral("US Dollar"));
    s.settings.cryptoCurrency.set(QStringLiteral("EUR"));
    EXPECT_EQ(menu->text(QAccessible::Name), QStringLiteral("Currency"))
        << "named by its title, not its value";
    EXPECT_EQ(menu->text(QAccessible::Value), QStringLiteral("Euro"));
    ASSERT_NE(menu->textInterface(), nullptr)
        << "the choice as the text a screen reader reads after the name";
    // Reads from 0 up to the character count, so the whole text has to be the choice with nothing
    // added, neither the title nor the name of the control.
    EXPECT_EQ(menu->textInterface()->text(0, menu->textInterface()->characterCount()),
              QStringLiteral("Euro"));
    EXPECT_EQ(menu->childCount(), 1) << "its list of options";
    ASSERT_NE(menu->actionInterface(), nullptr);
    EXPECT_TRUE(
        menu->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));

    SettingsSegmentedPicker segments(
        QStringLiteral("Closed notch shows"),
        [&] { return QVariant(rawValue(s.settings.notchDisplayMode())); },
        [&](const QVariant& v) {
            s.settings.notchDisplayMode.set(*enumFromRaw<NotchDisplayMode>(v.toString()));
        });
    // Auto is left out of the options on purpose for the last step, where the setting takes a
    // value that has no segment.
    segments.setOptions({{QStringLiteral("Crypto"), QStringLiteral("Crypto")},
                         {QStringLiteral("Music"), QStringLiteral("Music")}});
    s.settings.notchDisplayMode.set(NotchDisplayMode::Crypto);
    // Finds a segment by its option's value and asks for its interface at each call, so every
    // check reads the present state.
    const auto read = [&segments](const char* value) {
        return QAccessible::queryAccessibleInterface(segments.segment(QString::fromLatin1(value)));
    };
    EXPECT_EQ(read("Crypto")->role(), QAccessible::RadioButton);
    EXPECT_TRUE(read("Crypto")->state().checked);
    EXPECT_FALSE(read("Music")->state().checked);
    segments.segment(QStringLiteral("Music"))->click();
    EXPECT_EQ(s.settings.notchDisplayMode(), NotchDisplayMode::Music);
    // The click reached only the Music segment, so Crypto has to go out by itself through the
    // changed setting.
    EXPECT_FALSE(read("Crypto")->state().checked);
    EXPECT_TRUE(read("Music")->state().checked);
    // A value no segment offers leaves none lit.
    s.settings.notchDisplayMode.set(NotchDisplayMode::Auto);
    // Qt's exclusive button groups keep one button checked once there has been one, so a state
    // with none lit does not follow from exclusive buttons alone.
    EXPECT_FALSE(read("Crypto")->state().checked);
    EXPECT_FALSE(read("Music")->state().checked);

    // The background cards: one of two, checked while chosen, without a "Selected" description.
    QWidget cards;
    NotchBackgroundChoice normal(NotchBackground::Normal, &cards);
    NotchBackgroundChoice glass(NotchBackground::LiquidGlass, &cards);
    // Both orders are tried, so each card is seen once chosen and once not. The two flags are set
    // by hand in every round, as the cards are not bound to a setting here.
    for (const auto& [chosen, other] : {std::pair{&normal, &glass}, std::pair{&glass, &normal}}) {
        chosen->setSelected(true);
        other->setSelected(false);
        QAccessibleInterface* card = QAccessible::queryAccessibleInterface(chosen);
        EXPECT_EQ(card->role(), QAccessible::RadioButton);
        EXPECT_TRUE(card->state().checked);
        EXPECT_TRUE(card->text(QAccessible::Description).isEmpty());
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(other)->state().checked);
    }
}

// A keyboard user sees where the keyboard is: each kind of control looks otherwise while it has it.
TEST(SettingsRows, EveryKindOfControlShowsTheKeyboardRing)
{
    Store s;
    QWidget window;
    // A plain dark background behind the controls, the same for the picture at rest and the one
    // with focus.
    window.setStyleSheet(QStringLiteral("background: rgb(28,28,28);"));
    auto* layout = new QVBoxLayout(&window);
    auto* toggle = new SettingsSwitch;
    auto* picker = new SettingsMenuPicker(
        QStringLiteral("Pick"), [] { return QVariant(1); }, [](const QVariant&) {});
    picker->addOption(QStringLiteral("One"), 1);
    picker->addOption(QStringLiteral("Two"), 2);
    auto* slider = new SettingsSliderRow(QStringLiteral("Animation speed"), std::nullopt,
                                         {[&] { return s.settings.animationSpeed(); },
                                          [&](double v) { s.settings.animationSpeed.set(v); },
                                          [] {
                                              return SettingsSliderRow::Range{0.5, 2};
                                          }},
                                         [](double v) { return QString::number(v); });
    auto* card = new NotchBackgroundChoice(NotchBackground::LiquidGlass);
    auto* entry = new SidebarItem(SettingsSection::Music);
    auto* segments = new SettingsSegmentedPicker(
        QStringLiteral("Shows"), [] { return QVariant(1); }, [](const QVariant&) {});
    segments->setOptions({{QStringLiteral("One"), 1}, {QStringLiteral("Two"), 2}});
    QPushButton* button =
        SettingsButtonStyle::make(QStringLiteral("Export Settings…"), SettingsButtonStyle::Kind::Secondary);
    auto* field =
        new SettingsTextField(QStringLiteral("Target price"), QStringLiteral("0"), false, false, {}, {});
    auto* link = new SettingsFooterLink(QStringLiteral("Feedback & support"), std::function<void()>{});
    // These are the widgets that take the keyboard, which are not always the ones placed in the
    // window: for the slider row it is the slider inside, and for the segmented picker the segment
    // with the value 1.
    const std::vector<std::pair<const char*, QWidget*>> controls{
        {"switch", toggle},          {"menu picker", picker},  {"slider", slider->slider()},
        {"background card", card},   {"sidebar entry", entry}, {"segment", segments->segment(1)},
        {"settings button", button}, {"text field", field},    {"footer link", link}};
    // Here the whole rows and pickers are listed. Adding them to the layout makes them children of
    // the window, which also destroys them at the end.
    for (QWidget* control :
         std::initializer_list<QWidget*>{toggle, picker, slider, card, entry, segments, button, field, link})
        layout->addWidget(control);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const auto& [kind, control] : controls) {
        // Adds the kind to any failure message, which would otherwise not tell the nine controls
        // apart.
        SCOPED_TRACE(kind);
        // The control tested before still has the focus at this point. It is taken away first, so
        // that the picture at rest is taken with no control focused.
        if (QWidget* focused = window.focusWidget())
            focused->clearFocus();
        const QImage resting = control->grab().toImage();
        // The reason is part of the check: Qt::TabFocusReason marks the focus as coming from the
        // keyboard, where a mouse click would give another reason.
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus());
        EXPECT_NE(control->grab().toImage(), resting) << "no ring while it has the keyboard";
    }
}

// The keys step a slider by what its read-out tells apart (a hundredth of the range when it tells every
// value apart), Page Up and Page Down by ten steps, Home and End to the ends; a screen reader reads the
// value itself in its range and step, and the read-out as its description.
TEST(SettingsRows, SliderKeysStepByWhatTheReadOutTellsApartAndReadTheRealValue)
{
    using Range = SettingsSliderRow::Range;
    const auto tenths = [](double v) { return QString::number(v, 'f', 1) + QStringLiteral("s"); };
    // The cast drops the fraction, so the text changes when a whole second is reached. The
    // formatter for pixels rounds instead and changes at the halves; either way one text lasts for
    // one unit, which makes the step 1.
    const auto wholeSeconds = [](double v) {
        return QString::number(static_cast<int>(v)) + QStringLiteral(" s");
    };
    const auto pixels = [](double v) { return QString::number(std::lround(v)) + QStringLiteral(" px"); };
    // This text already changes for steps far smaller than a hundredth of the range, so the step
    // falls back to that hundredth, 0.01 for a range of 0 to 1.
    const auto exact = [](double v) { return QString::number(v); };
    // Each case gives a range, a formatter and the step expected. With one decimal, 0 to 1 has
    // steps of 0.1. An empty formatter is treated like one that tells all values apart, a range
    // given upside down still has a positive step, and a range of no length has step 0.
    const struct {
        Range range;
        std::function<QString(double)> text;
        double step;
    } cases[] = {
        {{0, 1}, tenths, 0.1}, {{0.5, 2}, tenths, 0.1}, {{2, 10}, wholeSeconds, 1}, {{-12, 30}, pixels, 1},
        {{0, 1}, exact, 0.01}, {{0, 1}, {}, 0.01},      {{1, 0}, tenths, 0.1},      {{0, 0}, tenths, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(SettingsSliderRow::keyStep(c.range, c.text), c.step)
            << c.range.lower << " to " << c.range.upper;

    Store s;
    s.settings.hoverOpenDelay.set(0.3);
    SettingsSliderRow row(QStringLiteral("Hover open delay"), std::nullopt,
                          {[&] { return s.settings.hoverOpenDelay(); },
                           [&](double v) { s.settings.hoverOpenDelay.set(v); },
                           [] {
                               return Range{0, 1};
                           }},
                          tenths, 0.3);
    QSlider* slider = row.slider();
    // The keys are pressed one after another, each starting from the value before it: 0.3 goes to
    // 0.4, 0.5, 0.6 and back to 0.5. Page Up would reach 1.5 and is held to 1, where Right changes
    // nothing; Down at 0 likewise stays. Page Down from 1 takes ten steps of 0.1 to 0. Changing
    // the order changes the values expected.
    const struct {
        Qt::Key key;
        double value;
    } keys[] = {{Qt::Key_Right, 0.4}, {Qt::Key_Right, 0.5}, {Qt::Key_Up, 0.6}, {Qt::Key_Left, 0.5},
                {Qt::Key_PageUp, 1},  {Qt::Key_Right, 1},   {Qt::Key_Home, 0}, {Qt::Key_Down, 0},
                {Qt::Key_End, 1},     {Qt::Key_PageDown, 0}};
    QStringList read;
    for (const auto& k : keys) {
        QTest::keyClick(slider, k.key);
        EXPECT_DOUBLE_EQ(s.settings.hoverOpenDelay(), k.value)
            << QKeySequence(k.key).toString().toStdString();
        read << row.readout();
    }
    // The first three presses each have to show a new text, which is the purpose of choosing the
    // step from the read-out.
    EXPECT_EQ(read.mid(0, 3),
              (QStringList{QStringLiteral("0.4s"), QStringLiteral("0.5s"), QStringLiteral("0.6s")}));
    // A value a drag left between two steps goes to the next step in the key's direction.
    s.settings.hoverOpenDelay.set(0.37);
    // Adding a step to 0.37 would give 0.47. The key goes to the next multiple of the step
    // instead, which is 0.4.
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_DOUBLE_EQ(s.settings.hoverOpenDelay(), 0.4);
    // Set again because the key before moved the value. Left goes down to 0.3, not to 0.27.
    s.settings.hoverOpenDelay.set(0.37);
    QTest::keyClick(slider, Qt::Key_Left);
    EXPECT_DOUBLE_EQ(s.settings.hoverOpenDelay(), 0.3);

    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(slider);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->role(), QAccessible::Slider);
    EXPECT_EQ(element->text(QAccessible::Name), QStringLiteral("Hover open delay"));
    EXPECT_EQ(element->text(QAccessible::Description), QStringLiteral("0.3s"));
    QAccessibleValueInterface* value = element->valueInterface();
    ASSERT_NE(value, nullptr);
    // The value interface speaks in the setting's own units, so a screen reader hears 0.3 and not
    // the slider's whole-number position. Its step is the one the keys use.
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 0.3);
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), 0);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 1);
    EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), 0.1);
    // Writing works in the other direction too: a value set by a screen reader goes through the
    // setter to the setting, and the description then follows with the new read-out.
    value->setCurrentValue(0.8);
    EXPECT_DOUBLE_EQ(s.settings.hoverOpenDelay(), 0.8);
    EXPECT_EQ(element->text(QAccessible::Description), QStringLiteral("0.8s"));
}

// Options given once the page is built: Tab still reaches the segments where the picker stands.
TEST(SettingsRows, SegmentsKeepTheirPlaceInTheTabOrder)
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* before = new QPushButton(QStringLiteral("Before"));
    layout->addWidget(before);
    auto* segments = new SettingsSegmentedPicker(
        QStringLiteral("Shows"), [] { return QVariant(2); }, [](const QVariant&) {});
    layout->addWidget(segments);
    auto* after = new QPushButton(QStringLiteral("After"));
    layout->addWidget(after);
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    // Qt puts newly made widgets at the end of the tab order. Segments created now, after both
    // buttons, would come after the last button unless the picker moves them to its own place.
    segments->setOptions({{QStringLiteral("One"), 1}, {QStringLiteral("Two"), 2}});
    QCoreApplication::processEvents(); // the new segments show
    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_TRUE(segments->isAncestorOf(QApplication::focusWidget())) << "a segment comes after Before";
    // Tab may stop at one segment or at both, and either is accepted: at most two presses are
    // made, one for each segment, and the loop ends as soon as the focus leaves the picker. It
    // must then be on the button that follows.
    for (int i = 0; i < 2 && segments->isAncestorOf(QApplication::focusWidget()); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
}

#include "SettingsRowsTest.moc"
