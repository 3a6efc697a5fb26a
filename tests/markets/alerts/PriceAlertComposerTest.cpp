// Setting an alert in the notch: reading and seeding the typed price, the composer card, the bell and the
// repeat menu.
#include "markets/alerts/ui/PriceAlertComposer.h"

#include "common/AppLanguage.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/TabularDigits.h"
#include "common/ui/TabularDigitsLineEdit.h"
#include "markets/alerts/PriceAlertDraft.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/alerts/ui/AlertRepeatMenu.h"
#include "markets/alerts/ui/PriceAlertBellButton.h"
#include "notch/ui/NotchKeyboardFocus.h"
#include "platform/Clock.h"
#include "settings/SettingsManager.h"
#include "support/ProportionalDigitsFont.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTextCharFormat>
#include <QUuid>

#include <gtest/gtest.h>

#include <cmath>

using namespace lumrik;
using Direction = PriceAlert::Direction;

namespace {

TEST(PriceAlertDraftTest, ReadsTypedPrices)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"1,234.5", 1234.5},
        {"1.234,5", 1234.5},
        {"12,5", 12.5},
        {"1,234", 1.234},
        {"1,234,567", 1234567},
        {"1.234.567", 1234567},
        {" $ 42 ", 42},
        {"4 2", 42},
        {"0.5", 0.5},
        {"€1 234,56", 1234.56},
        {"-5", std::nullopt},
        {"5-", std::nullopt},
        {"0", std::nullopt},
        {"abc", std::nullopt},
        {"   ", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"1e5", 15},
        {"inf", std::nullopt},
        {"\u0664\u0662", std::nullopt},
        {"0,000", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> value = PriceAlertDraft::parseTargetPrice(QString::fromUtf8(c.text));
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (c.value) {
            EXPECT_DOUBLE_EQ(*value, *c.value);
        }
    }
}

TEST(PriceAlertDraftTest, SeedsThreeSignificantDigitsInTheLocale)
{
    struct Case {
        double price;
        double percent;
        const char* c;
        const char* german;
    };
    const Case cases[] = {
        {43210.55, 5, "45400", "45400"},
        {0.0123456, -5, "0.0117", "0,0117"},
        {2.5, 25, "3.13", "3,13"},
        {99950, 5, "105000", "105000"},
        {100, 5, "105", "105"},
        {100, -5, "95", "95"},
        {0, 5, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        EXPECT_EQ(PriceAlertDraft::seededPriceText(c.price, c.percent, QLocale::c()), QString::fromUtf8(c.c));
        EXPECT_EQ(PriceAlertDraft::seededPriceText(c.price, c.percent, QLocale(QLocale::German)),
                  QString::fromUtf8(c.german));
    }
    // What the field is seeded with reads back as the same value in either form.
    EXPECT_DOUBLE_EQ(*PriceAlertDraft::parseTargetPrice(QStringLiteral("0,0117")), 0.0117);
}

TEST(PriceAlertDraftTest, ValidationMessages)
{
    using PriceAlertDraft::validationMessage;
    EXPECT_EQ(validationMessage({}, Direction::above, 100), std::nullopt);
    for (const char* bad : {"-5", "0", "abc", "   "})
        EXPECT_EQ(validationMessage(QString::fromUtf8(bad), Direction::above, 100),
                  QStringLiteral("Enter a price"));
    EXPECT_EQ(validationMessage(QStringLiteral("100"), Direction::above, 100),
              QStringLiteral("Must be above the current price"));
    EXPECT_EQ(validationMessage(QStringLiteral("100"), Direction::below, 100),
              QStringLiteral("Must be below the current price"));
    EXPECT_EQ(validationMessage(QStringLiteral("100.01"), Direction::above, 100), std::nullopt);
    EXPECT_TRUE(PriceAlertDraft::isTargetValid(QStringLiteral("100.01"), Direction::above, 100));
    EXPECT_FALSE(PriceAlertDraft::isTargetValid(QStringLiteral("100"), Direction::above, 100));
}

PriceAlert storedAlert(const QString& coin, double target, bool active = true)
{
    PriceAlert alert(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), active, coin, coin);
    alert.targetPrice = target;
    alert.currency = QStringLiteral("USD");
    return alert;
}

class ComposerTest : public ::testing::Test {
protected:
    CryptoPrice coin(double price = 100)
    {
        CryptoPrice p;
        p.coinId = QStringLiteral("SOL");
        p.symbol = QStringLiteral("SOL");
        p.price = price;
        return p;
    }
    // An opened card; with frames it moves on them.
    std::unique_ptr<PriceAlertComposer> composer(double price = 100, ManualClock* frameClock = nullptr,
                                                 ManualScheduler* frames = nullptr, bool reduceMotion = false)
    {
        auto made = std::make_unique<PriceAlertComposer>(
            coin(price), QStringLiteral("usd"),
            PriceAlertComposer::Services{store, settings, clock, {}, frameClock, frames, reduceMotion},
            [this] { ++closed; });
        made->resize(520, 200);
        made->show();
        // Active, so that the field has the keyboard from the start as it has in the notch.
        EXPECT_TRUE(QTest::qWaitForWindowActive(made.get()));
        made->open();
        return made;
    }

    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    PriceAlertStore store{*defaults};
    ManualClock clock;
    int closed = 0;
};

TEST_F(ComposerTest, SeedsOnOpeningAndOnEachDirection)
{
    QLocale::setDefault(QLocale::c());
    auto card = composer();
    EXPECT_EQ(card->priceText(), QStringLiteral("105"));
    EXPECT_TRUE(card->setButton()->isEnabled());
    EXPECT_EQ(card->chipTexts(), (QStringList{QStringLiteral("+2%"), QStringLiteral("+5%"),
                                              QStringLiteral("+10%"), QStringLiteral("+25%")}));
    QTest::mouseClick(card->findChild<QPushButton*>(QStringLiteral("below")), Qt::LeftButton);
    EXPECT_EQ(card->direction(), Direction::below);
    EXPECT_EQ(card->priceText(), QStringLiteral("95"));
    EXPECT_EQ(card->chipTexts().first(), QStringLiteral("\u22122%"));
    card->field()->setText(QStringLiteral("100"));
    EXPECT_EQ(card->validationMessage(), QStringLiteral("Must be below the current price"));
    EXPECT_FALSE(card->setButton()->isEnabled());
    QTest::keyClick(card->field(), Qt::Key_Return);
    EXPECT_TRUE(store.alerts().empty());
    EXPECT_EQ(closed, 0);
}

// The target field's digits all take the widest digit's width, in a font whose own digits differ: what
// follows a changed digit stays put, and a click lands between the digits it is drawn between.
TEST_F(ComposerTest, TargetFieldSetsItsDigitsInColumns)
{
    test::ProportionalDigitsFont font;
    ASSERT_TRUE(font.isLoaded());
    auto card = composer();
    QLineEdit* field = card->field();
    ASSERT_NE(QFontMetricsF(field->font()).horizontalAdvance(QStringLiteral("1")),
              QFontMetricsF(field->font()).horizontalAdvance(QStringLiteral("8")))
        << "the font's own digits differ";
    field->clearFocus();
    const auto shown = [&](const char* text) {
        field->setText(QString::fromLatin1(text));
        return field->grab().toImage();
    };
    const QImage one = shown("1.55");
    const QImage eight = shown("8.55");
    ASSERT_EQ(one.size(), eight.size());
    const QFontMetricsF metrics(field->font());
    const int from = field->contentsRect().left() + 2 +
                     static_cast<int>(std::ceil(metrics.horizontalAdvance(QStringLiteral("8")))) + 1;
    const QRect after(from, 0, one.width() - from, one.height());
    EXPECT_EQ(one.copy(after), eight.copy(after)) << "the text after the digit stays put";
    EXPECT_NE(one, eight);

    // "1111": a click just left of the last digit's cell puts the cursor before it.
    field->setText(QStringLiteral("1111"));
    const double cell = std::max(metrics.horizontalAdvance(QStringLiteral("0")),
                                 metrics.horizontalAdvance(QStringLiteral("8")));
    const QPoint beforeLast(field->contentsRect().left() + 2 + static_cast<int>(3 * cell + 2),
                            field->height() / 2);
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, beforeLast);
    EXPECT_EQ(field->cursorPosition(), 3);
}

// The pixels in which two renders of the field differ (empty when they are alike).
QRect differingPixels(const QImage& a, const QImage& b)
{
    QRect differing;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                differing |= QRect(x, y, 1, 1);
    return differing;
}

// An opened card moving on manual frames, at a cursor flash time of 1 s (restored after the test).
class TargetFieldTest : public ComposerTest {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        QGuiApplication::styleHints()->setCursorFlashTime(1000);
        card = composer(100, &frameClock, &frames);
        field = dynamic_cast<TabularDigitsLineEdit*>(card->field());
        ASSERT_NE(field, nullptr);
    }
    void TearDown() override { QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime); }

    ManualClock frameClock;
    ManualScheduler frames{frameClock};
    std::unique_ptr<PriceAlertComposer> card;
    TabularDigitsLineEdit* field = nullptr;

private:
    int m_flashTime = QGuiApplication::styleHints()->cursorFlashTime();
};

// The target field's cursor blinks at the desktop's flash time (on for half of it, off for half) on the
// notch's scheduler while the field has the keyboard; typing shows it again at once, and without the
// keyboard nothing is scheduled. A flash time of 0 keeps it on.
TEST_F(TargetFieldTest, CursorBlinksWhileItHasTheKeyboard)
{
    ASSERT_TRUE(field->hasFocus());
    EXPECT_EQ(frames.pendingCount(), 0) << "the seeded price is selected: no cursor to blink";
    QTest::keyClick(field, Qt::Key_End);
    ASSERT_EQ(field->text(), QStringLiteral("105"));
    const auto shown = [&] { return field->grab().toImage(); };
    const QImage on = shown();
    frames.advance(0.49);
    EXPECT_EQ(shown(), on);
    frames.advance(0.02);
    const QImage off = shown();
    // The cursor's column after the text goes, and nothing else.
    const QRect cursor = differingPixels(on, off);
    ASSERT_FALSE(cursor.isEmpty()) << "the cursor blinks";
    EXPECT_LE(cursor.width(), 2);
    EXPECT_GE(cursor.height(), QFontMetrics(field->font()).height() - 1);
    const int left = field->contentsRect().left() + 2;
    EXPECT_NEAR(cursor.left(), left + field->boundaryX(3), 1);
    frames.advance(0.5);
    EXPECT_EQ(shown(), on);
    frames.advance(0.5);
    EXPECT_EQ(shown(), off);

    QTest::keyClick(field, Qt::Key_Backspace);
    const QImage typed = shown();
    frames.advance(0.49);
    EXPECT_EQ(shown(), typed) << "typing shows the cursor and starts its blink again";
    frames.advance(0.02);
    EXPECT_NEAR(differingPixels(typed, shown()).left(), left + field->boundaryX(2), 1);

    field->clearFocus();
    EXPECT_EQ(frames.pendingCount(), 0) << "no blink without the keyboard";
    const QImage away = shown();
    frames.advance(2);
    EXPECT_EQ(shown(), away);
    EXPECT_FALSE(differingPixels(typed, away).isEmpty()) << "no cursor without the keyboard";

    QGuiApplication::styleHints()->setCursorFlashTime(0);
    field->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(field->hasFocus());
    EXPECT_EQ(frames.pendingCount(), 0) << "a flash time of 0: the cursor stays on";
    EXPECT_EQ(shown(), typed);
}

// The cursor blinks on the notch's scheduler alone: no timer of the line edit's own runs beside it (it would
// repaint, twice a second, a cursor the field does not draw), with the keyboard or without. Tab still
// selects the whole price, as it does in a line edit.
TEST_F(TargetFieldTest, NoTimerOfTheLineEditsOwnRuns)
{
    const auto timers = [&] {
        QObjectList objects = field->findChildren<QObject*>();
        objects.prepend(field);
        qsizetype count = 0;
        for (QObject* each : objects)
            count += QAbstractEventDispatcher::instance()->registeredTimers(each).size();
        return count;
    };
    ASSERT_TRUE(field->hasFocus());
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_5);
    EXPECT_EQ(frames.pendingCount(), 1) << "the field's own blink";
    EXPECT_EQ(timers(), 0);
    field->clearFocus();
    EXPECT_EQ(frames.pendingCount(), 0);
    EXPECT_EQ(timers(), 0);
    field->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(field->hasFocus());
    EXPECT_EQ(field->selectedText(), QStringLiteral("1055"));
    QTest::keyClick(field, Qt::Key_Left);
    EXPECT_EQ(frames.pendingCount(), 1);
    EXPECT_EQ(timers(), 0);
}

// Text an input method composes (full-width digits, say) shows at the cursor, underlined, before it is
// committed, in place of the selected seed; committed, it is the field's text, drawn as typed text is. The
// input method's window is told where the cursor is drawn.
TEST_F(TargetFieldTest, ShowsWhatAnInputMethodComposes)
{
    const QString typed = QStringLiteral("120");
    field->setText(typed);
    const QImage committed = field->grab().toImage();
    const int left = field->contentsRect().left() + 2;
    const int caretX = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    EXPECT_NEAR(caretX, left + field->boundaryX(3), 1);

    QTextCharFormat underline;
    underline.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    struct Case {
        const char* name;
        QList<QInputMethodEvent::Attribute> formats;
    };
    const Case cases[] = {
        {"underlined as the input method asks",
         {QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, 0, 3, underline)}},
        {"no format given: underlined all the same", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field->setText(QStringLiteral("105"));
        field->selectAll();
        QList<QInputMethodEvent::Attribute> attributes = c.formats;
        attributes.push_back(QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, 3, 1));
        QInputMethodEvent compose(typed, attributes);
        QCoreApplication::sendEvent(field, &compose);
        EXPECT_EQ(field->text(), QString()) << "the selected seed makes way";
        EXPECT_EQ(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), caretX);
        // Drawn as the committed text is, its cursor too, with a line under it.
        const QRect underlined = differingPixels(field->grab().toImage(), committed);
        ASSERT_FALSE(underlined.isEmpty()) << "underlined";
        EXPECT_LE(underlined.height(), 2);
        EXPECT_GT(underlined.top(), field->height() / 2);
        EXPECT_NEAR(underlined.left(), left, 1.5);
        EXPECT_NEAR(underlined.right(), caretX, 1.5);

        QInputMethodEvent commit;
        commit.setCommitString(typed);
        QCoreApplication::sendEvent(field, &commit);
        EXPECT_EQ(field->text(), typed);
        EXPECT_EQ(card->priceText(), typed);
        EXPECT_EQ(field->grab().toImage(), committed) << "no line left under it";
    }

    // A cursor the input method places inside what it composes stands there.
    QInputMethodEvent inside(QStringLiteral("45"),
                             {QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, 1, 1)});
    QCoreApplication::sendEvent(field, &inside);
    EXPECT_EQ(field->text(), typed);
    EXPECT_NEAR(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(),
                left + TabularDigits::width(field->font(), QStringLiteral("1204")), 1);
}

// A long price shows whole in the target field in every language, however narrow the direction and "Set
// alert" beside it leave the field (German's are the widest): its digits are drawn smaller to fit, and a
// price that fits keeps the field's size.
TEST_F(ComposerTest, ALongPriceShowsWholeInTheTargetField)
{
    for (const char* language : {"en", "de", "ja"}) {
        SCOPED_TRACE(language);
        test::TempDefaults languageDefaults;
        languageDefaults->set(AppLanguagePreference::key(), QString::fromLatin1(language));
        AppLanguageSettings::installTranslator(*qApp, *languageDefaults);
        auto card = composer();
        card->resize(480, 200); // as wide as the pages lay it over themselves
        auto* field = dynamic_cast<TabularDigitsLineEdit*>(card->field());
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->hasSelectedText());
        const QString typed = QStringLiteral("99.999.999");
        QTest::keyClicks(field, typed);
        ASSERT_EQ(field->text(), typed);
        // The text's line: 2 in from either side of the field's contents.
        const QRect line = field->contentsRect().adjusted(2, 0, -2, 0);
        const QImage shown = field->grab().toImage();
        QRect ink;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (qAlpha(shown.pixel(x, y)) > 0 && shown.pixel(x, y) != shown.pixel(0, 0))
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.left(), line.left());
        EXPECT_LE(ink.right(), line.right());
        const qreal width = TabularDigits::width(field->drawnFont(), typed);
        EXPECT_LE(width, line.width()) << "it fits";
        EXPECT_GE(ink.width(), width - 3) << "drawn whole, not cut at an edge";
        EXPECT_GE(field->drawnFont().pointSizeF(), field->font().pointSizeF() / 2);

        field->setText(QStringLiteral("105"));
        EXPECT_EQ(field->drawnFont(), field->font()) << "a price that fits keeps its size";
        card.reset();
        test::removeTranslators();
    }
}

TEST_F(ComposerTest, SavesTheTypedAlertAndSwitchesAlertsOn)
{
    settings.priceAlertsEnabled.set(false);
    auto card = composer();
    card->setRepeats(true);
    card->field()->setText(QStringLiteral("1.234,5"));
    QTest::keyClick(card->field(), Qt::Key_Return);
    ASSERT_EQ(store.alerts().size(), 1u);
    const PriceAlert& saved = store.alerts().front();
    EXPECT_EQ(saved.coinId, QStringLiteral("SOL"));
    EXPECT_DOUBLE_EQ(saved.targetPrice, 1234.5);
    EXPECT_EQ(saved.currency, QStringLiteral("USD"));
    EXPECT_EQ(saved.direction, Direction::above);
    EXPECT_EQ(saved.repeatMode, PriceAlert::RepeatMode::everyTime);
    EXPECT_DOUBLE_EQ(saved.cooldown, 3600);
    EXPECT_DOUBLE_EQ(saved.createdAt, referenceSeconds(clock.now()));
    EXPECT_TRUE(settings.priceAlertsEnabled());
    EXPECT_EQ(closed, 1);
}

TEST_F(ComposerTest, AFullStoreKeepsTheCardOpen)
{
    for (int i = 0; i < PriceAlertStore::kMaxAlerts; ++i)
        ASSERT_EQ(store.add(storedAlert(QStringLiteral("BTC"), 1000 + i)), PriceAlertStore::AddResult::added);
    auto card = composer();
    EXPECT_FALSE(card->saveAlert());
    EXPECT_EQ(store.alerts().size(), size_t(PriceAlertStore::kMaxAlerts));
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(card->priceText(), QStringLiteral("105"));
    // The card says why; typing again brings back the form's own message.
    const QLabel* message = card->findChild<QLabel*>(QStringLiteral("validationMessage"));
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->text(), QStringLiteral("You can keep up to 50 alerts."));
    card->field()->setText(QStringLiteral("50"));
    EXPECT_EQ(message->text(), QStringLiteral("Must be above the current price"));
}

TEST_F(ComposerTest, ListsTheCoinsAlertsAndFollowsTheStore)
{
    auto card = composer();
    EXPECT_TRUE(card->alertChipTexts().isEmpty());
    PriceAlert fired = storedAlert(QStringLiteral("SOL"), 120, false);
    fired.triggeredAt = referenceSeconds(clock.now());
    PriceAlert repeats = storedAlert(QStringLiteral("SOL"), 90);
    repeats.applyRepeat(RepeatChoice::everyTime(900));
    repeats.triggeredAt = referenceSeconds(clock.now());
    store.add(fired);
    store.add(repeats);
    store.add(storedAlert(QStringLiteral("BTC"), 5));
    QCoreApplication::processEvents();
    ASSERT_EQ(card->alertChipTexts().size(), 2);
    EXPECT_TRUE(card->alertChipTexts()[0].endsWith(QStringLiteral(" repeat")))
        << card->alertChipTexts()[0].toStdString();
    EXPECT_TRUE(card->alertChipTexts()[1].endsWith(QStringLiteral(" fired")));

    card->rearmAlert(fired.id);
    EXPECT_TRUE(store.alertsFor(QStringLiteral("SOL")).back().isActive);
    card->deleteAlert(fired.id);
    card->deleteAlert(repeats.id);
    QCoreApplication::processEvents();
    EXPECT_TRUE(card->alertChipTexts().isEmpty());
}

// The card's marks are the program's symbols, not characters of whatever font is at hand: the bell in the
// header, the close mark, the direction arrows, and on a stored alert's chip its arrow or check, the repeat
// mark (read as "Repeats"), the re-arm and the delete marks.
TEST_F(ComposerTest, MarksAreTheProgramsOwnSymbols)
{
    PriceAlert fired = storedAlert(QStringLiteral("SOL"), 120, false);
    fired.triggeredAt = referenceSeconds(clock.now());
    PriceAlert repeats = storedAlert(QStringLiteral("SOL"), 90);
    repeats.applyRepeat(RepeatChoice::everyTime(900));
    store.add(fired);
    store.add(repeats);
    auto card = composer();
    card->grab();
    for (const char* name : {"bell.badge.fill", "xmark", "arrow.up.right", "arrow.down.right", "repeat",
                             "checkmark", "arrow.clockwise.circle.fill", "xmark.circle.fill"}) {
        EXPECT_TRUE(NotchSymbol::isDrawn(QString::fromLatin1(name))) << name;
        EXPECT_FALSE(NotchSymbol::fallbacks().contains(QString::fromLatin1(name))) << name;
    }
    for (const char* name : {"above", "below"}) {
        const auto* segment = card->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(segment, nullptr);
        EXPECT_FALSE(segment->icon().isNull()) << name;
        EXPECT_EQ(segment->text(), PriceAlert::directionLabel(QLatin1String(name) == QLatin1String("above")
                                                                  ? PriceAlert::Direction::above
                                                                  : PriceAlert::Direction::below));
    }
    int marks = 0;
    for (const auto* button : card->findChildren<QPushButton*>()) {
        const QString name = button->accessibleName();
        if (name == QLatin1String("Close") || name == QLatin1String("Re-arm alert") ||
            name == QLatin1String("Delete alert")) {
            EXPECT_TRUE(button->text().isEmpty())
                << name.toStdString() << ": " << button->text().toStdString();
            ++marks;
        }
    }
    EXPECT_EQ(marks, 4) << "close, one re-arm, two deletes";
    int heard = 0;
    for (const auto* widget : card->findChildren<QWidget*>())
        heard += widget->accessibleName() == QLatin1String("Repeats");
    EXPECT_EQ(heard, 1);
}

TEST_F(ComposerTest, EscapeClosesWithoutSaving)
{
    auto card = composer();
    QTest::keyClick(card->field(), Qt::Key_Escape);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(store.alerts().empty());
    // Also from a button of the card (where the notch's keyboard ring is), as the key goes up to the card.
    QList<QAbstractButton*> buttons = card->findChildren<QAbstractButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(buttons.first(), &escape);
    EXPECT_TRUE(escape.isAccepted());
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(store.alerts().empty());
}

// With the notch's keyboard ring on an alert's delete button, Space deletes it and the ring goes on to the
// next alert's delete button, else to the one before, and after the last alert to the target field, while
// the deleted chip still fades out: a fading chip is passed by, as it takes no presses.
TEST_F(ComposerTest, DeletingAnAlertByKeyboardMovesTheRingToTheNextAlert)
{
    for (const double target : {110.0, 120.0, 130.0})
        store.add(storedAlert(QStringLiteral("SOL"), target));
    ManualClock frameClock;
    ManualScheduler frames{frameClock};
    auto card = composer(100, &frameClock, &frames);
    NotchKeyboardFocus ring([&card] { return QList<QWidget*>{card.get()}; });
    const auto key = [&ring](Qt::Key pressed) {
        QKeyEvent event(QEvent::KeyPress, pressed, Qt::NoModifier);
        EXPECT_TRUE(ring.handleKey(event));
        QCoreApplication::processEvents();
    };
    const auto ringed = [&ring]() -> QWidget* {
        return ring.focused() ? ring.focused()->widget.data() : nullptr;
    };
    QList<QWidget*> deletes;
    for (QPushButton* button : card->findChildren<QPushButton*>())
        if (button->accessibleName() == QStringLiteral("Delete alert"))
            deletes.append(button);
    std::sort(deletes.begin(), deletes.end(), [&card](QWidget* a, QWidget* b) {
        return a->mapTo(card.get(), QPoint()).x() < b->mapTo(card.get(), QPoint()).x();
    });
    ASSERT_EQ(deletes.size(), 3);
    for (int i = 0; i < 40 && ringed() != deletes[1]; ++i)
        key(Qt::Key_Tab);
    ASSERT_EQ(ringed(), deletes[1]);

    // Space presses a button as a screen reader does: a moment later, as a click shows.
    const auto deleteWithSpace = [&](size_t left) {
        key(Qt::Key_Space);
        ASSERT_TRUE(test::waitUntil([&] { return store.alertsFor(QStringLiteral("SOL")).size() == left; }));
        QCoreApplication::processEvents();
    };
    deleteWithSpace(2);
    EXPECT_EQ(ringed(), deletes[2]) << "on to the next alert";
    key(Qt::Key_Backtab);
    EXPECT_EQ(ringed(), deletes[0]) << "the fading chip is passed by";
    key(Qt::Key_Tab);
    ASSERT_EQ(ringed(), deletes[2]);
    frames.advance(2);
    EXPECT_EQ(ringed(), deletes[2]) << "the ring stays once the chip has gone";

    deleteWithSpace(1);
    EXPECT_EQ(ringed(), deletes[0]) << "after the last alert, back to the one before";
    deleteWithSpace(0);
    EXPECT_EQ(ringed(), card->field()) << "with no alert left, the field a new one is typed into";
    EXPECT_EQ(QApplication::focusWidget(), card->field());
    frames.advance(2);
    EXPECT_EQ(ringed(), card->field());
}

// The pills spring between segments, "Set alert" and the message fade over 0.18 s, all on the notch's
// frames; once still, nothing stays scheduled. With reduced motion every change shows at once.
TEST_F(ComposerTest, MovesOnTheNotchFramesAndRestsWhenStill)
{
    QLocale::setDefault(QLocale::c());
    for (const bool reduceMotion : {false, true}) {
        SCOPED_TRACE(reduceMotion ? "reduced motion" : "motion");
        ManualClock frameClock;
        ManualScheduler frames{frameClock};
        auto card = composer(100, &frameClock, &frames, reduceMotion);
        // The field's blinking cursor is a test of its own: here only the card's motion is scheduled.
        card->field()->clearFocus();
        EXPECT_EQ(frames.pendingCount(), 0) << "an opened card is still";
        EXPECT_EQ(card->directionPill(), 0);
        EXPECT_EQ(card->setButtonValidity(), 1);
        EXPECT_EQ(card->messageOpacity(), 0);

        QTest::mouseClick(card->findChild<QPushButton*>(QStringLiteral("below")), Qt::LeftButton);
        card->setRepeats(true);
        card->field()->setText(QStringLiteral("100")); // not below the price: invalid, with a message
        auto* message = card->findChild<QLabel*>(QStringLiteral("validationMessage"));
        EXPECT_TRUE(message->isVisible());
        if (reduceMotion) {
            EXPECT_EQ(frames.pendingCount(), 0);
        } else {
            frames.advance(0.09);
            EXPECT_GT(card->directionPill(), 0.3);
            EXPECT_LT(card->directionPill(), 1);
            EXPECT_GT(card->repeatPill(), 0.3);
            EXPECT_GT(card->setButtonValidity(), 0);
            EXPECT_LT(card->setButtonValidity(), 1);
            EXPECT_GT(card->messageOpacity(), 0);
            EXPECT_LT(card->messageOpacity(), 1);
            frames.advance(2);
        }
        EXPECT_EQ(card->directionPill(), 1);
        EXPECT_EQ(card->repeatPill(), 1);
        EXPECT_EQ(card->setButtonValidity(), 0);
        EXPECT_EQ(card->messageOpacity(), 1);
        EXPECT_EQ(frames.pendingCount(), 0) << "nothing scheduled once still";

        card->field()->setText(QStringLiteral("90"));
        EXPECT_EQ(message->isVisible(), !reduceMotion) << "the message fades before it leaves";
        frames.advance(0.2);
        EXPECT_FALSE(message->isVisible());
        EXPECT_EQ(card->setButtonValidity(), 1);
        EXPECT_EQ(frames.pendingCount(), 0);
    }
}

// Stored-alert chips come in and fade out (scaled about their centre) on the notch's frames, the leaving
// one keeping its place until it has gone; a percent chip's price moves "Set alert" and the message on the
// chip's quicker spring. Nothing stays scheduled once still; reduced motion jumps.
TEST_F(ComposerTest, AlertChipsAndPercentChipsMoveOnTheNotchFrames)
{
    QLocale::setDefault(QLocale::c());
    const PriceAlert first = storedAlert(QStringLiteral("SOL"), 120);
    store.add(first);
    for (const bool reduceMotion : {false, true}) {
        SCOPED_TRACE(reduceMotion ? "reduced motion" : "motion");
        ManualClock frameClock;
        ManualScheduler frames{frameClock};
        auto card = composer(100, &frameClock, &frames, reduceMotion);
        // The field's blinking cursor is a test of its own: here only the card's motion is scheduled.
        card->field()->clearFocus();
        auto* row = card->findChild<QWidget*>(QStringLiteral("alertChips"));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(card->alertChipPresence(), std::vector<double>{1}) << "chips there on opening stand still";
        EXPECT_EQ(frames.pendingCount(), 0);

        const PriceAlert second = storedAlert(QStringLiteral("SOL"), 130);
        store.add(second);
        QCoreApplication::processEvents();
        ASSERT_EQ(card->alertChipPresence().size(), 2u);
        if (!reduceMotion) {
            EXPECT_EQ(card->alertChipPresence()[1], 0);
            frames.advance(0.06);
            EXPECT_GT(card->alertChipPresence()[1], 0.1);
            EXPECT_LT(card->alertChipPresence()[1], 1);
            frames.advance(2);
        }
        EXPECT_EQ(card->alertChipPresence(), (std::vector<double>{1, 1}));
        EXPECT_EQ(frames.pendingCount(), 0);

        card->deleteAlert(first.id);
        card->deleteAlert(second.id);
        QCoreApplication::processEvents();
        EXPECT_TRUE(card->alertChipTexts().isEmpty());
        if (!reduceMotion) {
            EXPECT_EQ(card->alertChipPresence().size(), 2u) << "leaving chips fade where they were";
            EXPECT_TRUE(row->isVisible());
            frames.advance(0.06);
            EXPECT_LT(card->alertChipPresence()[0], 0.9);
            EXPECT_GT(card->alertChipPresence()[0], 0);
            frames.advance(2);
        }
        EXPECT_TRUE(card->alertChipPresence().empty());
        EXPECT_FALSE(row->isVisible()) << "the row leaves with its last chip";
        EXPECT_EQ(frames.pendingCount(), 0);
        store.add(first);

        card->field()->setText(QStringLiteral("100")); // not above the price
        frames.advance(2);
        ASSERT_EQ(card->setButtonValidity(), 0);
        QPushButton* plusFive = nullptr;
        for (auto* button : card->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("+5%"))
                plusFive = button;
        ASSERT_NE(plusFive, nullptr);
        QTest::mouseClick(plusFive, Qt::LeftButton);
        EXPECT_EQ(card->priceText(), QStringLiteral("105"));
        if (!reduceMotion) {
            frames.advance(0.05);
            EXPECT_GT(card->setButtonValidity(), 0);
            EXPECT_LT(card->setButtonValidity(), 1);
            frames.advance(0.15);
            EXPECT_GT(frames.pendingCount(), 0) << "a spring, not the 0.18 s ease-out";
            frames.advance(2);
        }
        EXPECT_EQ(card->setButtonValidity(), 1);
        EXPECT_EQ(card->messageOpacity(), 0);
        EXPECT_EQ(frames.pendingCount(), 0);
    }
}

// The card casts its shadow into the margin around it, strongest below; inside, the card is black.
TEST_F(ComposerTest, DrawsItsShadowOutsideTheCard)
{
    auto card = composer();
    QImage image(card->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    card->render(&image, {}, {}, QWidget::DrawChildren);
    const auto grey = [&](int x, int y) { return qGray(image.pixel(x, y)); };
    const int middle = card->width() / 2;
    EXPECT_LT(grey(middle, card->height() - 2), 200) << "below the card";
    EXPECT_LT(grey(2, card->height() / 2), 235) << "beside the card";
    EXPECT_LT(grey(middle, card->height() - 2), grey(middle, 0)) << "the shadow falls downward";
    EXPECT_LT(grey(card->width() - 30, card->height() - 15), 20) << "the card itself";
}

TEST_F(ComposerTest, BellCountsActiveAlertsOfItsCoinInItsStore)
{
    PriceAlertStore stocks(*defaults, QStringLiteral("stockAlerts"));
    int clicks = 0;
    PriceAlertBellButton bell(store, QStringLiteral("SOL"), [&] { ++clicks; });
    PriceAlertBellButton stockBell(stocks, QStringLiteral("stock:SOL"), {});
    EXPECT_EQ(bell.symbolName(), QStringLiteral("bell"));
    EXPECT_EQ(bell.accessibleName(), QStringLiteral("Set a price alert"));

    const PriceAlert first = storedAlert(QStringLiteral("SOL"), 120);
    store.add(first);
    store.add(storedAlert(QStringLiteral("SOL"), 130));
    store.add(storedAlert(QStringLiteral("SOL"), 140, false)); // fired once: not counted
    QCoreApplication::processEvents();
    EXPECT_EQ(bell.activeCount(), 2);
    EXPECT_EQ(bell.symbolName(), QStringLiteral("bell.badge.fill"));
    EXPECT_EQ(bell.accessibleName(), QStringLiteral("Price alerts, 2 active"));
    EXPECT_EQ(stockBell.activeCount(), 0);

    store.remove(first.id);
    QCoreApplication::processEvents();
    EXPECT_EQ(bell.accessibleName(), QStringLiteral("Price alerts, 1 active"));
    bell.setShareSample(true);
    EXPECT_EQ(bell.symbolName(), QStringLiteral("bell"));

    bell.show();
    QTest::mouseClick(&bell, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(bell.focusPolicy(), Qt::NoFocus);
}

// The plain bell brightens from 0.55 to 0.8 under the pointer over 0.15 s, easing out.
TEST_F(ComposerTest, BellHoverEasesItsBrightness)
{
    ManualClock frameClock;
    ManualScheduler frames{frameClock};
    PriceAlertBellButton bell(store, QStringLiteral("SOL"), {});
    bell.setMotion(frameClock, frames);
    bell.show();
    EXPECT_DOUBLE_EQ(bell.bellOpacity(), 0.55);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&bell, &enter);
    frames.advance(0.05);
    EXPECT_GT(bell.bellOpacity(), 0.55);
    EXPECT_LT(bell.bellOpacity(), 0.8);
    frames.advance(0.05);
    const double later = bell.bellOpacity();
    EXPECT_GT(later - 0.55, 0.25 * 2.0 / 3) << "an ease-out has covered most of its way by two thirds";
    frames.advance(0.1);
    EXPECT_DOUBLE_EQ(bell.bellOpacity(), 0.8);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&bell, &leave);
    frames.advance(0.2);
    EXPECT_DOUBLE_EQ(bell.bellOpacity(), 0.55);
}

TEST(AlertRepeatMenuTest, ShowsAndWritesTheChoice)
{
    RepeatChoice choice = RepeatChoice::once();
    AlertRepeatMenu menu([&] { return choice; }, [&](const RepeatChoice& c) { choice = c; });
    EXPECT_EQ(menu.rowTexts(),
              (QStringList{QStringLiteral("Once"), QStringLiteral("Every time, at most every 15 min"),
                           QStringLiteral("Every time, at most every 1 h"),
                           QStringLiteral("Every time, at most every 4 h"),
                           QStringLiteral("Every time, at most every 1 day")}));
    EXPECT_EQ(menu.text(), QStringLiteral("Once"));
    EXPECT_EQ(menu.iconName(), QStringLiteral("bell"));
    EXPECT_EQ(menu.checkedRow(), 0);
    menu.choose(2);
    EXPECT_EQ(choice, RepeatChoice::everyTime(3600));
    EXPECT_EQ(menu.text(), QStringLiteral("Repeats \u00B7 1 h"));
    EXPECT_EQ(menu.iconName(), QStringLiteral("repeat"));
    EXPECT_EQ(menu.checkedRow(), 2);

    choice = RepeatChoice::everyTime(7200);
    AlertRepeatMenu odd([&] { return choice; }, {});
    EXPECT_EQ(odd.text(), QStringLiteral("Repeats \u00B7 2 h"));
    EXPECT_EQ(odd.checkedRow(), -1);
}

} // namespace

// The target price is typed large, at 20 points, and stays whole in its 36-point capsule.
TEST_F(ComposerTest, TheTargetPriceIsTypedLarge)
{
    auto card = composer();
    QLineEdit* field = card->field();
    EXPECT_DOUBLE_EQ(field->font().pointSizeF(), notchBannerFont(20, QFont::Medium).pointSizeF());
    const QWidget* capsule = field->parentWidget();
    EXPECT_EQ(capsule->height(), 36);
    EXPECT_GE(field->height(), QFontMetrics(field->font()).height()) << "the digits are not cut";
    EXPECT_TRUE(capsule->rect().contains(field->geometry()));
}
