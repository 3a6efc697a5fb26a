#include "common/ui/LayerLookEffect.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/PaintedButton.h"
#include "common/ui/PressableStyle.h"
#include "markets/converter/ConverterPageRules.h"
#include "markets/converter/ConverterViewModel.h"
#include "markets/converter/ui/CompactConverterView.h"
#include "markets/converter/ui/ConverterCurrencyCarousel.h"
#include "markets/converter/ui/CurrencyIconView.h"
#include "markets/converter/ui/CurrencyPickerOverlay.h"
#include "markets/converter/ui/ExpandedConverterContent.h"
#include "markets/converter/ui/RecentPairChip.h"
#include "markets/crypto/ui/NotchSearchPanel.h"
#include "markets/data/CustomCoinStore.h"
#include "notch/NotchInteractionController.h"
#include "notch/ui/NotchKeyboardFocus.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsManager.h"
#include "support/QtPrinters.h"
#include "support/TestMarketLogos.h"

#include "markets/MarketsTestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace lumrik;

namespace {

using Side = ConverterViewModel::Side;
using Slot = ConverterViewModel::PickingSlot;

// The rates the converter was made with, handed back as a service with nothing newer does.
class HeldRates final : public FXRateSource {
public:
    Task<FXRateSet> currentRates() override
    {
        ++asked;
        co_return rates;
    }
    FXRateSet rates;
    int asked = 0;
};

ConvertibleCurrency fiat(const char* code)
{
    const QString text = QString::fromLatin1(code);
    return {text, text, text, true, {}, {}};
}

ConvertibleCurrency coin(const char* id)
{
    const QString text = QString::fromLatin1(id);
    return {text, text, text, false, {}, {}};
}

CryptoPrice stalePrice(const char* id, double usd, const QDateTime& asOf)
{
    CryptoPrice p;
    p.coinId = QString::fromLatin1(id);
    p.symbol = p.coinId;
    p.price = usd;
    p.usdPrice = usd;
    p.quoteCurrency = QStringLiteral("USD");
    p.isStale = true;
    p.asOf = asOf;
    return p;
}

QStringList chipIds(const ExpandedConverterContent& page)
{
    QStringList ids;
    for (const RecentPairChip* chip : page.recentPairChips())
        ids.append(chip->pair().id());
    return ids;
}

// The row of a picker for the symbol, once the rows of earlier lists are gone.
QWidget* pickerRow(const CurrencyPickerOverlay& picker, const QString& symbol)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return picker.findChild<QWidget*>(QStringLiteral("search.row.") + symbol);
}

// Sets the default locale for one test and puts the old one back.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) : m_old(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_old); }

private:
    QLocale m_old;
};

// A converter over test settings, clock and scheduler, converting euros to dollars at 2 dollars a euro.
class ConverterPageTest : public ::testing::Test {
protected:
    ConverterPageTest()
    {
        FXRateSet rates;
        rates.unitsPerUSD.insert(QStringLiteral("EUR"), 0.5);
        rates.asOf = QDateTime(QDate(2026, 10, 1), QTime(0, 0), Qt::UTC);
        rates.fetchedAt = rates.asOf;
        rates.source = QStringLiteral("Frankfurter");
        fx.rates = rates;
        ConverterEnvironment environment{.settings = settings,
                                         .customCoins = coins,
                                         .clock = clock,
                                         .scheduler = scheduler,
                                         .minimumRefreshInterval = {}};
        model = std::make_unique<ConverterViewModel>(fx, pricing, ConverterViewModel::CoinSearch{}, *defaults,
                                                     rates, environment);
        model->setFromCurrency(fiat("EUR"));
        model->setToCurrency(fiat("USD"));
    }

    // A page shown in a window of its own that has been made active (the keyboard's, where the platform
    // gives one).
    std::unique_ptr<ExpandedConverterContent> activePage()
    {
        auto page = std::make_unique<ExpandedConverterContent>(*model, clock, scheduler, logos);
        page->resize(560, 190);
        page->show();
        page->activateWindow();
        scheduler.advance(1);
        return page;
    }

    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    CustomCoinStore coins{*defaults};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    HeldRates fx;
    test::FakePricingService pricing;
    test::TestMarketLogos logos;
    std::unique_ptr<ConverterViewModel> model;
};

} // namespace

TEST(ConverterPageRulesTest, AmountSizeFollowsPerceivedCharacters)
{
    const struct {
        QString text;
        double size;
    } cases[] = {
        {QString(), 32},
        {QStringLiteral("123456"), 32},
        {QStringLiteral("1234.5"), 32},
        {QStringLiteral("1234567"), 27},
        {QStringLiteral("12345678"), 27},
        {QStringLiteral("123456789"), 23},
        {QStringLiteral("1234567890"), 23},
        {QStringLiteral("12345678901"), 19},
        {QStringLiteral("1234567890123"), 19},
        {QStringLiteral("12345678901234"), 16},
        // A flag is two code points and four UTF-16 units, but one character to a reader.
        {QStringLiteral("\U0001F1E9\U0001F1EA12345"), 32},
        {QStringLiteral("e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"), 32},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConverterPageRules::amountFontSize(c.text), c.size) << c.text.toStdString();
}

TEST(ConverterPageRulesTest, LayoutKeepsTheSwapColumnBetweenEqualSides)
{
    const auto parts = ConverterPageRules::layoutFor(QSizeF(560, 190));
    EXPECT_EQ(parts.content, QRectF(16, 10, 528, 170));
    EXPECT_EQ(parts.fromSide, QRectF(16, 10, 232, 80));
    EXPECT_EQ(parts.toSide, QRectF(312, 10, 232, 80));
    EXPECT_EQ(parts.swapButton, QRectF(262, 32, 36, 36));
    EXPECT_EQ(parts.rateRow.top(), 98);
    EXPECT_FALSE(parts.fromSide.intersects(parts.toSide));

    // A page smaller than its padding gets empty parts, never negative ones.
    for (const QSizeF size : {QSizeF(0, 0), QSizeF(40, 15), QSizeF(100, 60)}) {
        const auto small = ConverterPageRules::layoutFor(size);
        for (const QRectF& r :
             {small.content, small.fromSide, small.swapButton, small.toSide, small.rateRow}) {
            EXPECT_GE(r.width(), 0) << size.width();
            EXPECT_GE(r.height(), 0) << size.width();
            EXPECT_LE(r.bottom(), std::max(small.content.bottom(), 10.0));
        }
    }
}

TEST_F(ConverterPageTest, FocusingTheAmountSuppressesThePickerBriefly)
{
    model->openPicker(Slot::To);
    ASSERT_EQ(model->pickingSlot(), Slot::To);
    ConverterPageRules::amountFocused(*model, clock.now(), true);
    EXPECT_EQ(model->pickingSlot(), Slot::None);
    EXPECT_EQ(model->activeSide(), Side::From);

    clock.advance(0.1);
    model->openPicker(Slot::From);
    EXPECT_EQ(model->pickingSlot(), Slot::None) << "a pick right after focusing is ignored";
    clock.advance(0.15);
    model->openPicker(Slot::From);
    EXPECT_EQ(model->pickingSlot(), Slot::From);

    // Focused with the keyboard, the field closes the picker too, but the next request opens it at once.
    model->setActiveSide(Side::To);
    ConverterPageRules::amountFocused(*model, clock.now(), false);
    EXPECT_EQ(model->pickingSlot(), Slot::None);
    EXPECT_EQ(model->activeSide(), Side::From);
    model->openPicker(Slot::From);
    EXPECT_EQ(model->pickingSlot(), Slot::From);
}

// Space on Search opens the picker however soon it follows the ring's pass over the amount field (Tab,
// Tab, Space at a typist's pace); only a click into the field holds the picker off for a moment.
TEST_F(ConverterPageTest, SearchOpensOnTheKeyboardRightAfterTheRingCrossesTheAmount)
{
    model->setActiveSide(Side::From);
    const std::unique_ptr<ExpandedConverterContent> shown = activePage();
    ExpandedConverterContent& page = *shown;
    test::RingWalk ring(&page);
    ASSERT_TRUE(ring.to(QStringLiteral("Amount")));
    if (QApplication::focusWidget() != page.amountField())
        GTEST_SKIP() << "the platform gives no window the keyboard";
    ASSERT_TRUE(ring.to(QStringLiteral("Search currencies")));
    EXPECT_TRUE(ring.key(Qt::Key_Space));
    EXPECT_EQ(model->pickingSlot(), Slot::From) << "Space on Search, on the clock's same instant";
    model->closePicker();
    scheduler.advance(1);

    // A click into the field: a request in the next moments is taken for part of that click.
    page.amountField()->clearFocus();
    QTest::mouseClick(page.amountField(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), page.amountField());
    model->openPicker(Slot::From);
    EXPECT_EQ(model->pickingSlot(), Slot::None);
    clock.advance(ConverterPageRules::kPickerSuppression + 0.05);
    model->openPicker(Slot::From);
    EXPECT_EQ(model->pickingSlot(), Slot::From);
}

TEST_F(ConverterPageTest, TypedAmountsAreReadInTheCLocaleAndShownInTheUsers)
{
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    ExpandedConverterContent page(*model, clock, scheduler, logos);
    page.resize(560, 190);
    QLineEdit* field = page.amountField();
    EXPECT_EQ(field->focusPolicy(), Qt::ClickFocus) << "the field takes the keyboard only when clicked";

    field->clear();
    model->updateAmountText({});
    EXPECT_EQ(page.resultText(), QStringLiteral("\u2014"));
    QTest::keyClicks(field, QStringLiteral("12,5"));
    EXPECT_EQ(field->text(), QStringLiteral("12.5"));
    EXPECT_EQ(model->amountText(), QStringLiteral("12.5"));
    EXPECT_EQ(page.resultText(), QStringLiteral("25,00")) << "dollars with their two fraction digits";
    QTest::keyClicks(field, QStringLiteral("x"));
    EXPECT_EQ(field->text(), QStringLiteral("12.5")) << "a letter leaves the field as it was";

    // The field's size follows its text.
    model->updateAmountText(QStringLiteral("1234567"));
    EXPECT_EQ(field->text(), QStringLiteral("1234567"));
    EXPECT_EQ(field->font(), notchBannerFont(27, QFont::Medium));
}

// With the markets off nothing else asks for the exchange rates: the page asks as it shows (the service
// answers at once from a newer set another asker fetched), and shows what they convert to; a new pair asks
// for none, and shows what the rates it holds make of it.
TEST_F(ConverterPageTest, APageShownAsksForItsRatesOnceAndShowsWhatTheyConvertTo)
{
    fx.rates.unitsPerUSD.insert(QStringLiteral("EUR"), 0.25);
    fx.rates.unitsPerUSD.insert(QStringLiteral("GBP"), 0.2);
    fx.rates.fetchedAt = fx.rates.fetchedAt.addDays(1);
    ExpandedConverterContent page(*model, clock, scheduler, logos);
    page.resize(560, 190);
    EXPECT_EQ(page.resultText(), ConverterPageRules::resultText(*model));
    const QString before = page.resultText();
    page.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(fx.asked, 1);
    EXPECT_EQ(model->convertedAmount(), 4.0) << "1 EUR in USD at the newer rates";
    EXPECT_NE(page.resultText(), before);
    EXPECT_EQ(page.resultText(), ConverterPageRules::resultText(*model));

    fx.rates.unitsPerUSD.insert(QStringLiteral("GBP"), 0.1);
    fx.rates.fetchedAt = fx.rates.fetchedAt.addDays(1);
    model->setToCurrency(fiat("GBP"));
    QCoreApplication::processEvents();
    EXPECT_EQ(fx.asked, 1) << "the rates held cover every pair";
    EXPECT_EQ(model->convertedAmount(), 0.8);
    EXPECT_EQ(page.resultText(), ConverterPageRules::resultText(*model));
    page.hide();
    page.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(fx.asked, 2) << "shown again, it asks again (the service answers from what it holds)";
    EXPECT_EQ(page.resultText(), ConverterPageRules::resultText(*model));
}

TEST_F(ConverterPageTest, SwapTurnsTheArrowsAndTheQuoteLoopRunsOnlyWhileShown)
{
    ExpandedConverterContent page(*model, clock, scheduler, logos);
    page.resize(560, 190);
    EXPECT_FALSE(page.isQuoteLoopRunning());
    EXPECT_EQ(fx.asked, 0);
    page.show();
    EXPECT_TRUE(page.isQuoteLoopRunning());
    EXPECT_EQ(fx.asked, 1) << "a page shown asks for its exchange rates itself";

    const QPoint swap = page.layout().swapButton.center().toPoint();
    QWidget* button = page.childAt(swap);
    ASSERT_NE(button, nullptr);
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_EQ(model->swapRotation(), 360);
    EXPECT_EQ(model->fromCurrency().id, QStringLiteral("EUR"));
    EXPECT_EQ(model->toCurrency().id, QStringLiteral("USD"));
    // Each side's new currency comes in over the one it replaces, until it rests.
    EXPECT_EQ(page.replacedCurrencyId(Side::From), QStringLiteral("USD"));
    EXPECT_EQ(page.replacedCurrencyId(Side::To), QStringLiteral("EUR"));
    scheduler.advance(1);
    EXPECT_EQ(page.replacedCurrencyId(Side::From), std::nullopt);
    EXPECT_EQ(page.replacedCurrencyId(Side::To), std::nullopt);

    // A click on a side makes it active; the sides trade their looks on the page spring, under reduced
    // motion too.
    page.setReduceMotion(true);
    ASSERT_EQ(model->activeSide(), Side::To);
    EXPECT_EQ(page.fromSideActiveLevel(), 0);
    QTest::mouseClick(&page, Qt::LeftButton, {},
                      page.layout().fromSide.bottomLeft().toPoint() + QPoint(4, -4));
    EXPECT_EQ(model->activeSide(), Side::From);
    scheduler.advance(0.05);
    EXPECT_GT(page.fromSideActiveLevel(), 0);
    EXPECT_LT(page.fromSideActiveLevel(), 1);
    scheduler.advance(1);
    EXPECT_NEAR(page.fromSideActiveLevel(), 1, 1e-9);
    QTest::mouseClick(&page, Qt::LeftButton, {}, page.layout().toSide.bottomRight().toPoint() - QPoint(4, 4));
    EXPECT_EQ(model->activeSide(), Side::To);

    page.hide();
    EXPECT_FALSE(page.isQuoteLoopRunning());
    EXPECT_EQ(scheduler.pendingCount(), 0) << "no timer runs while the page is hidden";
}

TEST_F(ConverterPageTest, RendersBothSidesAndTheRateLine)
{
    model->updateAmountText(QStringLiteral("100"));
    ExpandedConverterContent page(*model, clock, scheduler, logos);
    page.resize(560, 190);
    QImage image(page.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    page.render(&image);
    const auto parts = page.layout();
    const auto lightPixels = [&image](const QRectF& area, int above = 128) {
        int count = 0;
        const QRect r = area.toAlignedRect().intersected(image.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                count += qGray(image.pixel(x, y)) > above;
        return count;
    };
    EXPECT_GT(lightPixels(parts.fromSide), 20) << "the typed amount";
    EXPECT_GT(lightPixels(parts.toSide), 20) << "the result";
    EXPECT_GT(lightPixels(parts.swapButton), 5) << "the arrows";
    EXPECT_GT(lightPixels(parts.rateLine, 90), 5) << "the rate line, at half opacity";
    EXPECT_GT(lightPixels(parts.searchButton), 5) << "the search button";
    EXPECT_EQ(parts.searchButton.size(), QSizeF(30, 30));

    // Without a result the to side shows only a dimmed dash: far fewer light pixels.
    model->updateAmountText({});
    QImage empty(page.size(), QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::black);
    page.render(&empty);
    int light = 0;
    const QRect r = parts.toSide.toAlignedRect().adjusted(56, 32, 0, 0); // the amount line
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            light += qGray(empty.pixel(x, y)) > 128;
    EXPECT_EQ(light, 0);
}

TEST_F(ConverterPageTest, RateLineTellsWhyThereIsNoRate)
{
    using Line = ConverterPageRules::RateLine;
    // A fetched fiat rate: the rate at half opacity, the rates' date below it.
    EXPECT_EQ(ConverterPageRules::rateLine(*model), (Line{*model->rateText(), 0.5, false}));
    auto detail = ConverterPageRules::rateDetail(*model);
    EXPECT_TRUE(detail.caption);
    EXPECT_FALSE(detail.staleSince);

    // A fiat currency without any rate and no coin to wait for.
    model->setToCurrency(fiat("XQQ"));
    EXPECT_EQ(ConverterPageRules::rateLine(*model), (Line{QStringLiteral("Rates unavailable"), 0.32, false}));

    // The from side's coin is being fetched: it decides, whatever the to side's coin says.
    model->setToCurrency(coin("DOGE"));
    model->requestQuote(coin("DOGE"), true);
    pricing.answerPrices(unexpected(PricingError::other(QStringLiteral("unavailable"))));
    model->setFromCurrency(coin("BTC"));
    model->requestQuote(coin("BTC"), true);
    EXPECT_EQ(ConverterPageRules::rateLine(*model),
              (Line{QStringLiteral("Loading prices\u2026"), 0.32, true}));
    pricing.answerPrices(unexpected(PricingError::other(QStringLiteral("unavailable"))));
    EXPECT_EQ(ConverterPageRules::rateLine(*model), (Line{QStringLiteral("Price unavailable"), 0.32, false}));

    // A stale coin price dims the rate; its age replaces the caption.
    const QDateTime asOf(QDate(2026, 10, 1), QTime(10, 0), Qt::UTC);
    model->setCryptoPrices({stalePrice("BTC", 50000, asOf)});
    model->setToCurrency(fiat("USD"));
    EXPECT_EQ(ConverterPageRules::rateLine(*model).opacity, 0.25);
    detail = ConverterPageRules::rateDetail(*model);
    EXPECT_EQ(detail.staleSince, asOf);
    EXPECT_FALSE(detail.caption);
}

TEST_F(ConverterPageTest, RecentPairChipsPutTheirPairBackOnTheConverter)
{
    // Recorded oldest first: the current pair and its reverse are no chips.
    for (const auto& [from, to] : {std::pair("GBP", "EUR"), std::pair("JPY", "GBP"), std::pair("USD", "EUR"),
                                   std::pair("EUR", "USD")}) {
        model->setFromCurrency(fiat(from));
        model->setToCurrency(fiat(to));
        model->recordCurrentPair();
    }
    model->setActiveSide(Side::To);
    ExpandedConverterContent page(*model, clock, scheduler, logos);
    page.resize(560, 214);
    page.show();
    ASSERT_EQ(chipIds(page), (QStringList{QStringLiteral("JPY->GBP"), QStringLiteral("GBP->EUR")}));
    const auto parts = page.layout();
    for (const RecentPairChip* chip : page.recentPairChips())
        EXPECT_TRUE(parts.detailLine.contains(QRectF(chip->geometry()).center()));
    EXPECT_EQ(page.recentPairChips().first()->accessibleName(), QStringLiteral("Recent pair: JPY to GBP"));

    RecentPairChip* chip = page.recentPairChips().last();
    QTest::mouseClick(chip, Qt::LeftButton, {}, chip->rect().center());
    EXPECT_EQ(model->fromCurrency().id, QStringLiteral("GBP"));
    EXPECT_EQ(model->toCurrency().id, QStringLiteral("EUR"));
    EXPECT_EQ(model->activeSide(), Side::To) << "the active side stays";
    EXPECT_EQ(model->recentPairs().first().id(), QStringLiteral("GBP->EUR"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(chipIds(page), (QStringList{QStringLiteral("EUR->USD"), QStringLiteral("JPY->GBP")}));

    // A pair that no longer resolves, or names one currency twice, changes nothing.
    for (const ConversionPair& broken : {ConversionPair{QStringLiteral("JPY"), QStringLiteral("not a coin!"),
                                                        QStringLiteral("JPY"), QStringLiteral("?")},
                                         ConversionPair{QStringLiteral("JPY"), QStringLiteral("JPY"),
                                                        QStringLiteral("JPY"), QStringLiteral("JPY")}}) {
        ConverterPageRules::applyRecentPair(*model, broken);
        EXPECT_EQ(model->fromCurrency().id, QStringLiteral("GBP"));
        EXPECT_EQ(model->recentPairs().first().id(), QStringLiteral("GBP->EUR"));
    }

    // With the keyboard a chip is a button that the ring reaches and Space presses, as a click does.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(page.recentPairChips().last());
    EXPECT_EQ(read->role(), QAccessible::Button);
    test::RingWalk ring(&page);
    ASSERT_TRUE(ring.to(QStringLiteral("Recent pair: JPY to GBP")));
    EXPECT_TRUE(ring.key(Qt::Key_Space));
    EXPECT_EQ(model->fromCurrency().id, QStringLiteral("JPY"));
    EXPECT_EQ(model->toCurrency().id, QStringLiteral("GBP"));
    // One on its way out is pressed by nothing.
    RecentPairChip* leaving = page.recentPairChips().first();
    leaving->disappear(false, [] {});
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(leaving)->actionInterface()->actionNames().isEmpty());
}

TEST_F(ConverterPageTest, RateRowMovesWhileItChangesAndSettles)
{
    for (const bool reduceMotion : {false, true}) {
        SCOPED_TRACE(reduceMotion ? "reduced motion" : "full motion");
        model->setCryptoPrices({});
        for (const auto& [from, to] : {std::pair("GBP", "EUR"), std::pair("EUR", "USD")}) {
            model->setFromCurrency(fiat(from));
            model->setToCurrency(fiat(to));
            model->recordCurrentPair();
        }
        ExpandedConverterContent page(*model, clock, scheduler, logos);
        page.setReduceMotion(reduceMotion);
        page.resize(560, 214);
        page.show();
        scheduler.advance(2);
        const int idle = scheduler.pendingCount(); // the quote loop
        ASSERT_EQ(chipIds(page), QStringList{QStringLiteral("GBP->EUR")});

        // Choosing the chip's pair: the chip shrinks away and the rate rolls to the new one.
        const QString rateBefore = page.rateText().text();
        RecentPairChip* chip = page.recentPairChips().first();
        QTest::mouseClick(chip, Qt::LeftButton, {}, chip->rect().center());
        scheduler.advance(0.04);
        ASSERT_EQ(page.leavingChips().size(), 1);
        EXPECT_GT(page.leavingChips().first()->appearance(), 0);
        EXPECT_LT(page.leavingChips().first()->appearance(), 1);
        EXPECT_NE(page.rateText().text(), rateBefore);
        EXPECT_EQ(page.rateText().isRolling(), !reduceMotion);
        if (!reduceMotion) {
            EXPECT_EQ(page.rateText().previous(), rateBefore) << "rolls from what was shown";
        }

        // A stale coin price: the caption fades out as the age fades in.
        ASSERT_TRUE(ConverterPageRules::rateDetail(*model).caption);
        model->setCryptoPrices(
            {stalePrice("BTC", 50000, QDateTime(QDate(2026, 10, 1), QTime(10, 0), Qt::UTC))});
        model->setFromCurrency(coin("BTC"));
        scheduler.advance(0.04);
        EXPECT_TRUE(page.leavingCaption());
        EXPECT_GT(page.staleAgeLevel(), 0);
        EXPECT_LT(page.staleAgeLevel(), 1);
        scheduler.advance(2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(page.leavingChips().isEmpty());
        EXPECT_FALSE(page.leavingCaption());
        EXPECT_EQ(page.staleAgeLevel(), 1);
        EXPECT_FALSE(page.rateText().isRolling());
        EXPECT_EQ(scheduler.pendingCount(), idle) << "nothing ticks once settled";

        // While prices load the spinner turns, and only then (once: the coin's failed quote is kept).
        if (reduceMotion)
            continue;
        model->setFromCurrency(coin("DOGE"));
        model->requestQuote(coin("DOGE"), true);
        ASSERT_TRUE(ConverterPageRules::rateLine(*model).isLoading);
        EXPECT_TRUE(page.isSpinnerTurning());
        const double angle = page.spinnerAngle();
        scheduler.advance(0.25);
        EXPECT_NE(page.spinnerAngle(), angle);
        page.hide();
        EXPECT_FALSE(page.isSpinnerTurning()) << "hidden";
        page.show();
        EXPECT_TRUE(page.isSpinnerTurning());
        pricing.answerPrices(unexpected(PricingError::other(QStringLiteral("unavailable"))));
        EXPECT_FALSE(ConverterPageRules::rateLine(*model).isLoading);
        EXPECT_FALSE(page.isSpinnerTurning());
        page.hide();
    }
}

TEST_F(ConverterPageTest, PickerPicksForTheActiveSideAndSwapsOnTheOtherSidesCurrency)
{
    ExpandedConverterContent page(*model, clock, scheduler, logos);
    page.resize(560, 214);
    page.show();
    EXPECT_EQ(page.picker(), nullptr);
    model->setActiveSide(Side::To);
    QTest::mouseClick(page.searchButton(), Qt::LeftButton, {}, page.searchButton()->rect().center());
    ASSERT_EQ(model->pickingSlot(), Slot::To);
    CurrencyPickerOverlay* picker = page.picker();
    ASSERT_NE(picker, nullptr);
    const QStringList texts = picker->panel()->listTexts();
    ASSERT_TRUE(texts.contains(QStringLiteral("FIAT")));
    if (texts.contains(QStringLiteral("CRYPTO"))) {
        EXPECT_LT(texts.indexOf(QStringLiteral("CRYPTO")), texts.indexOf(QStringLiteral("FIAT")));
    }
    EXPECT_EQ(picker->accessoryFor(fiat("USD")), QStringLiteral("\u2713"));
    EXPECT_EQ(picker->accessoryFor(fiat("EUR")), QStringLiteral("swaps"));
    EXPECT_EQ(picker->accessoryFor(fiat("GBP")), QString());

    // A click right after opening is taken for a stray one.
    clock.advance(0.1);
    QTest::mouseClick(pickerRow(*picker, QStringLiteral("GBP")), Qt::LeftButton);
    EXPECT_EQ(model->pickingSlot(), Slot::To);
    EXPECT_EQ(model->toCurrency().id, QStringLiteral("USD"));

    // Choosing the other side's currency swaps the sides and closes the picker.
    clock.advance(1);
    QTest::mouseClick(pickerRow(*picker, QStringLiteral("EUR")), Qt::LeftButton);
    EXPECT_EQ(model->fromCurrency().id, QStringLiteral("USD"));
    EXPECT_EQ(model->toCurrency().id, QStringLiteral("EUR"));
    EXPECT_EQ(model->pickingSlot(), Slot::None);
    EXPECT_EQ(page.picker(), nullptr);

    // Return chooses nothing, Escape closes and empties the search.
    QTest::mouseClick(page.searchButton(), Qt::LeftButton, {}, page.searchButton()->rect().center());
    picker = page.picker();
    ASSERT_NE(picker, nullptr);
    QTest::keyClicks(picker->panel()->field(), QStringLiteral("zzqqzz"));
    EXPECT_EQ(model->searchQuery(), QStringLiteral("zzqqzz"));
    // No local match: the online coin search is under way.
    EXPECT_EQ(picker->panel()->listTexts(), QStringList{QStringLiteral("Searching\u2026")});
    QTest::keyClick(picker->panel()->field(), Qt::Key_Return);
    EXPECT_EQ(model->pickingSlot(), Slot::To);
    QTest::keyClick(picker->panel()->field(), Qt::Key_Escape);
    EXPECT_EQ(model->pickingSlot(), Slot::None);
    EXPECT_TRUE(model->searchQuery().isEmpty());
}

// The picker comes up over the page: a screen reader asking what is over the amount or the swap button
// finds the picker there, and the page's controls again once it has closed.
TEST_F(ConverterPageTest, AScreenReaderFindsTheOpenPickerOverThePage)
{
    ExpandedConverterContent page(*model, clock, scheduler, logos);
    page.resize(560, 214);
    page.show();
    QWidget* amount = page.findChild<QLineEdit*>();
    ASSERT_NE(amount, nullptr);
    const QPoint onAmount = amount->geometry().center();
    const QPoint onSwap = page.swapButton()->geometry().center();
    QTest::mouseClick(page.searchButton(), Qt::LeftButton, {}, page.searchButton()->rect().center());
    CurrencyPickerOverlay* picker = page.picker();
    ASSERT_NE(picker, nullptr);
    scheduler.advance(1);
    for (const QPoint point : {onAmount, onSwap})
        EXPECT_TRUE(test::readsAt(page, picker, point)) << point.x() << "," << point.y();

    QTest::keyClick(picker->panel()->field(), Qt::Key_Escape);
    scheduler.advance(1);
    ASSERT_EQ(page.picker(), nullptr);
    EXPECT_TRUE(test::readsAt(page, amount, onAmount));
}

TEST_F(ConverterPageTest, ClosedWingsShowThePairAndAmountAsTheirRoomAllows)
{
    model->updateAmountText(QStringLiteral("100"));
    CompactConverterView wings(*model, clock, scheduler);
    wings.resize(300, 32);
    wings.setHousingWidth(180);
    const struct {
        ClosedWingFit fit;
        QString leading;
        QString trailing;
    } cases[] = {
        {ClosedWingFit::Full, QStringLiteral("EUR \u2192 USD"),
         formatConverterAmount(200, model->toCurrency())},
        {ClosedWingFit::Short, QStringLiteral("USD"), formatConverterAmount(200, model->toCurrency())},
        {ClosedWingFit::Compact, QString(), QStringLiteral("USD")},
        {ClosedWingFit::Housing, QString(), QStringLiteral("USD")},
    };
    for (const auto& c : cases) {
        wings.setWingFit(c.fit);
        EXPECT_EQ(wings.leadingText(), c.leading) << static_cast<int>(c.fit);
        EXPECT_EQ(wings.trailingText(), c.trailing) << static_cast<int>(c.fit);
    }
    EXPECT_EQ(wings.accessibleName(), QStringLiteral("EUR \u2192 USD"));
    // Read as the text it shows, not as a nameless filler.
    QAccessibleInterface* pair = QAccessible::queryAccessibleInterface(&wings);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->role(), QAccessible::StaticText);
    EXPECT_EQ(pair->text(QAccessible::Name), QStringLiteral("EUR \u2192 USD"));

    // Without an amount the right half shows a dimmed dash, never nothing.
    wings.setWingFit(ClosedWingFit::Full);
    model->updateAmountText({});
    EXPECT_EQ(wings.trailingText(), QStringLiteral("\u2014"));
    model->setToCurrency(fiat("GBP"));
    EXPECT_EQ(wings.accessibleName(), QStringLiteral("EUR \u2192 GBP")) << "the model is followed";

    // A long target symbol in a narrow wing still draws something.
    model->setToCurrency(
        {QStringLiteral("long"), QStringLiteral("VERYLONGSYMBOL"), QStringLiteral("Long"), false, {}, {}});
    wings.setWingFit(ClosedWingFit::Housing);
    QImage image(wings.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    wings.render(&image);
    int light = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 240; x < image.width(); ++x)
            light += qGray(image.pixel(x, y)) > 128;
    EXPECT_GT(light, 10);
}

TEST_F(ConverterPageTest, ClosedWingsFetchTheQuoteOfAnUntrackedCoinWhileShown)
{
    // The closed wings of a converter whose page was never opened (or closed before its quote came):
    // the coin's quote is theirs to ask for, while they show.
    model->updateAmountText(QStringLiteral("100"));
    model->setToCurrency(coin("DOGE"));
    CompactConverterView wings(*model, clock, scheduler);
    wings.resize(300, 32);
    wings.setHousingWidth(180);
    wings.setWingFit(ClosedWingFit::Full);
    EXPECT_TRUE(pricing.pendingPrices.empty()) << "nothing is asked for while unseen";
    wings.show();
    ASSERT_EQ(pricing.pendingPrices.size(), 1u);
    EXPECT_EQ(pricing.pendingPrices.front().ids, QStringList{QStringLiteral("DOGE")});
    EXPECT_EQ(wings.trailingText(), QStringLiteral("\u2014"));
    pricing.answerPrices(std::vector<CryptoPrice>{test::makePrice(QStringLiteral("DOGE"), 0.5)});
    EXPECT_EQ(wings.trailingText(), formatConverterAmount(400, model->toCurrency()));

    // A quote older than its lifetime is fetched anew.
    scheduler.advance(model->quoteLifetime() + 1);
    ASSERT_EQ(pricing.pendingPrices.size(), 1u);
    pricing.answerPrices(std::vector<CryptoPrice>{test::makePrice(QStringLiteral("DOGE"), 0.25)});
    EXPECT_EQ(wings.trailingText(), formatConverterAmount(800, model->toCurrency()));

    // A new pair is asked for at once; a pair of fiat currencies needs nothing and nothing ticks.
    model->setToCurrency(coin("PEPE"));
    ASSERT_EQ(pricing.pendingPrices.size(), 1u);
    EXPECT_EQ(pricing.pendingPrices.front().ids, QStringList{QStringLiteral("PEPE")});
    pricing.answerPrices(unexpected(PricingError::other(QStringLiteral("unavailable"))));
    EXPECT_EQ(wings.trailingText(), QStringLiteral("\u2014"));
    scheduler.advance(model->quoteLifetime() + 1);
    ASSERT_EQ(pricing.pendingPrices.size(), 1u) << "an unavailable quote is asked for again";
    pricing.answerPrices(std::vector<CryptoPrice>{test::makePrice(QStringLiteral("PEPE"), 0.001)});
    EXPECT_NE(wings.trailingText(), QStringLiteral("\u2014"));
    model->setToCurrency(fiat("USD"));
    scheduler.advance(10);
    EXPECT_FALSE(wings.isMoving());
    EXPECT_EQ(scheduler.pendingCount(), 0) << "no quote loop for a pair of fiat currencies";

    // Hidden, they ask for nothing more.
    model->setToCurrency(coin("DOGE"));
    ASSERT_EQ(pricing.pendingPrices.size(), 1u);
    pricing.answerPrices(std::vector<CryptoPrice>{test::makePrice(QStringLiteral("DOGE"), 0.5)});
    wings.hide();
    EXPECT_FALSE(wings.isQuoteLoopRunning());
    EXPECT_EQ(scheduler.pendingCount(), 0);
    scheduler.advance(model->quoteLifetime() * 3);
    EXPECT_TRUE(pricing.pendingPrices.empty());
}

namespace {

// The vertical centre of the light pixels in the left half of the wings (the pair).
double pairCentreY(CompactConverterView& wings)
{
    QImage image(wings.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    wings.render(&image);
    double sum = 0;
    double weight = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width() / 2; ++x) {
            const int gray = qGray(image.pixel(x, y));
            sum += y * gray;
            weight += gray;
        }
    }
    return weight > 0 ? sum / weight : -1;
}

} // namespace

TEST_F(ConverterPageTest, ClosedWingsTradeThePairAndRollTheAmountThenSettle)
{
    model->updateAmountText(QStringLiteral("100"));
    for (const bool reduceMotion : {false, true}) {
        SCOPED_TRACE(reduceMotion ? "reduced motion" : "full motion");
        model->setFromCurrency(fiat("EUR"));
        model->setToCurrency(fiat("USD"));
        CompactConverterView wings(*model, clock, scheduler);
        wings.setReduceMotion(reduceMotion);
        wings.resize(300, 32);
        wings.setHousingWidth(180);
        wings.setWingFit(ClosedWingFit::Full);
        wings.show();
        const int idle = scheduler.pendingCount();
        const double restY = pairCentreY(wings);

        model->swapSides(); // USD → EUR: 100 dollars are 50 euros
        EXPECT_EQ(wings.replacedPairId(), QStringLiteral("EUR-USD"));
        scheduler.advance(0.04);
        EXPECT_GT(wings.pairProgress(), 0);
        EXPECT_LT(wings.pairProgress(), 1);
        // The new pair rises from below while the old leaves upwards; under reduced motion both stay put.
        if (reduceMotion) {
            EXPECT_NEAR(pairCentreY(wings), restY, 0.5);
        } else {
            EXPECT_GT(std::abs(pairCentreY(wings) - restY), 1.5);
        }
        EXPECT_EQ(wings.amount().isRolling(), !reduceMotion);
        EXPECT_EQ(wings.amount().text(), formatConverterAmount(50, model->toCurrency()));
        if (!reduceMotion) {
            EXPECT_EQ(wings.amount().previous(), formatConverterAmount(200, model->toCurrency()));
        }

        scheduler.advance(2);
        EXPECT_FALSE(wings.replacedPairId());
        EXPECT_EQ(wings.pairProgress(), 1);
        EXPECT_FALSE(wings.isMoving());
        EXPECT_EQ(wings.amount().progress(), 1);
        EXPECT_EQ(scheduler.pendingCount(), idle) << "nothing ticks once settled";
        EXPECT_NEAR(pairCentreY(wings), restY, 0.5);

        // Hidden wings change at once.
        wings.hide();
        model->swapSides();
        EXPECT_FALSE(wings.isMoving());
        EXPECT_EQ(wings.amount().text(), formatConverterAmount(200, model->toCurrency()));
        EXPECT_EQ(scheduler.pendingCount(), idle);
    }
}

TEST(ConverterPageRulesTest, CarouselRestsTheActiveItemAtItsAnchor)
{
    const QStringList ids = {QStringLiteral("BTC"), QStringLiteral("ETH"), QStringLiteral("USD"),
                             QStringLiteral("EUR")};
    const struct {
        QStringList ids;
        QString active;
        std::optional<double> anchor;
    } cases[] = {
        {ids, QStringLiteral("BTC"), 0.08},
        {ids, QStringLiteral("ETH"), 0.5},
        {ids, QStringLiteral("EUR"), 0.92},
        {{QStringLiteral("USD")}, QStringLiteral("USD"), 0.08}, // a single item counts as the first
        {ids, QStringLiteral("PEPE"), std::nullopt},            // not in the strip: it stays where it is
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConverterPageRules::carouselAnchor(c.ids, c.active), c.anchor) << qPrintable(c.active);

    // Two coins, the divider, two fiat currencies in a strip 300 wide: every item, the first and the last
    // too, can stand exactly at its anchor.
    const double width = 300;
    const auto strip = ConverterPageRules::carouselStrip(2, 2, width);
    ASSERT_EQ(strip.itemLefts.size(), 4);
    ASSERT_TRUE(strip.dividerLeft);
    EXPECT_DOUBLE_EQ(strip.itemLefts[0], (width - 40) / 2 + 10);
    EXPECT_DOUBLE_EQ(*strip.dividerLeft, strip.itemLefts[1] + 46);
    EXPECT_DOUBLE_EQ(strip.itemLefts[2], *strip.dividerLeft + 7);
    for (int i = 0; i < 4; ++i) {
        const double anchor = *ConverterPageRules::carouselAnchor(ids, ids[i]);
        const double offset =
            ConverterPageRules::carouselOffset(strip.itemLefts[i], anchor, width, strip.contentWidth);
        EXPECT_NEAR(strip.itemLefts[i] + anchor * 40 - offset, anchor * width, 1e-9) << i;
    }
    EXPECT_FALSE(ConverterPageRules::carouselStrip(0, 3, width).dividerLeft) << "no coins, no divider";
    EXPECT_FALSE(ConverterPageRules::carouselStrip(3, 0, width).dividerLeft) << "no fiat, no divider";
}

TEST_F(ConverterPageTest, CarouselPicksForTheActiveSideAndFollowsTheActiveCurrency)
{
    model->sync(std::vector<CryptoPrice>{test::makePrice(QStringLiteral("BTC"), 60000),
                                         test::makePrice(QStringLiteral("ETH"), 3000)});
    model->setActiveSide(Side::From);
    ExpandedConverterContent page(*model, clock, scheduler, logos);
    page.resize(560, 190);
    page.show();
    ConverterCurrencyCarousel* carousel = page.carousel();
    ASSERT_NE(carousel, nullptr);
    ASSERT_GT(carousel->width(), 100);
    ASSERT_FALSE(carousel->ids().isEmpty());
    const auto restsAt = [&](const QString& id) {
        const QRectF item = carousel->itemRect(id);
        const auto anchor = ConverterPageRules::carouselAnchor(carousel->ids(), id);
        return anchor ? (item.left() + *anchor * item.width()) / carousel->width() : -1.0;
    };
    EXPECT_NEAR(restsAt(QStringLiteral("EUR")), 0.5, 1e-6) << "the active currency rests in view at once";

    // The active item changes nothing; another currency goes on the active side.
    carousel->choose(QStringLiteral("EUR"));
    EXPECT_EQ(model->recentPairs().size(), 0);
    const QString first = carousel->ids().first();
    QTest::mouseClick(carousel, Qt::LeftButton, {}, carousel->itemRect(first).center().toPoint());
    EXPECT_EQ(model->fromCurrency().id, first);
    EXPECT_EQ(model->recentPairs().size(), 1) << "the new pair is remembered";
    EXPECT_TRUE(carousel->isScrolling());
    // The new active item grows to 1.12 as the old one shrinks back, on the page spring.
    EXPECT_TRUE(carousel->isRestyling());
    scheduler.advance(0.05);
    for (const QString& id : {first, QStringLiteral("EUR")}) {
        EXPECT_GT(carousel->itemLook(id).scale, 1) << id.toStdString();
        EXPECT_LT(carousel->itemLook(id).scale, 1.12) << id.toStdString();
    }
    scheduler.advance(ConverterCurrencyCarousel::kScrollDuration + 0.1);
    EXPECT_FALSE(carousel->isScrolling());
    EXPECT_NEAR(restsAt(first), 0.08, 1e-6);

    // The other side's currency swaps the sides; the active side stays and the strip follows it.
    carousel->choose(QStringLiteral("USD"));
    EXPECT_EQ(model->fromCurrency().id, QStringLiteral("USD"));
    EXPECT_EQ(model->toCurrency().id, first);
    EXPECT_EQ(model->activeSide(), Side::From);
    scheduler.advance(1);
    const QString last = carousel->ids().last();
    carousel->choose(last);
    scheduler.advance(1);
    EXPECT_NEAR(restsAt(last), 0.92, 1e-6);
    EXPECT_FALSE(carousel->isRestyling());
    EXPECT_EQ(carousel->itemLook(last).scale, 1.12);
    EXPECT_EQ(carousel->itemLook(last).ringWidth, 1.5);

    // The arrows spring through each half turn and stop: nothing ticks while nothing moves.
    scheduler.advance(3);
    const double before = page.shownSwapRotation();
    EXPECT_EQ(before, model->swapRotation());
    model->swapSides();
    model->swapSides();
    EXPECT_TRUE(page.isSwapTurning());
    scheduler.advance(0.1);
    EXPECT_GT(page.shownSwapRotation(), before);
    EXPECT_LT(page.shownSwapRotation(), before + 360);
    scheduler.advance(3);
    EXPECT_FALSE(page.isSwapTurning());
    EXPECT_DOUBLE_EQ(page.shownSwapRotation(), before + 360);

    page.hide();
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

// With the keyboard alone: the notch's ring reaches the sides, Swap, Search and every currency of the strip;
// the strip reads each currency by its name and code, the active one checked, and the search panel's rows are
// list items, the current choice selected.
TEST_F(ConverterPageTest, KeyboardReachesEveryControlAndTheStripAndSearchReadTheirCurrencies)
{
    model->sync(std::vector<CryptoPrice>{test::makePrice(QStringLiteral("BTC"), 60000)});
    model->setFromCurrency(ConvertibleCurrency::usDollar());
    model->setToCurrency(fiat("EUR"));
    model->setActiveSide(Side::From);
    ExpandedConverterContent page(*model, clock, scheduler, logos);
    page.resize(560, 190);
    page.show();
    scheduler.advance(1);
    NotchKeyboardFocus ring([&page] { return QList<QWidget*>{&page}; });
    QStringList reached;
    for (const NotchKeyboardFocus::Stop& stop : ring.chain())
        if (QAccessibleInterface* control = NotchKeyboardFocus::accessible(stop))
            reached << control->text(QAccessible::Name);
    for (const char* name : {"Swap currencies", "Search currencies", "US Dollar, USD"})
        EXPECT_TRUE(reached.contains(QLatin1String(name)))
            << name << " in " << reached.join(u'|').toStdString();

    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(page.carousel());
    ASSERT_NE(strip, nullptr);
    int checked = 0;
    for (int i = 0; i < strip->childCount(); ++i) {
        QAccessibleInterface* item = strip->child(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::RadioButton);
        if (item->state().checked) {
            ++checked;
            EXPECT_EQ(item->text(QAccessible::Name), QStringLiteral("US Dollar, USD"));
        }
    }
    EXPECT_EQ(checked, 1) << "the active side's currency only";

    // Search, pressed through the ring, opens the picker; its rows read as items, the current one selected,
    // and pressing one picks it.
    ASSERT_TRUE(reached.contains(QStringLiteral("Search currencies")));
    for (int i = 0; i < 60; ++i) {
        const auto stop = ring.focused();
        QAccessibleInterface* control = stop ? NotchKeyboardFocus::accessible(*stop) : nullptr;
        if (control && control->text(QAccessible::Name) == QStringLiteral("Search currencies"))
            break;
        ring.step(true);
    }
    ASSERT_TRUE(ring.pressFocused());
    scheduler.advance(1);
    ASSERT_EQ(model->pickingSlot(), Slot::From);
    const auto rowOf = [&page](const char* symbol) {
        QWidget* row = pickerRow(*page.picker(), QString::fromLatin1(symbol));
        return row ? QAccessible::queryAccessibleInterface(row) : nullptr;
    };
    QAccessibleInterface* dollar = rowOf("USD");
    QAccessibleInterface* yen = rowOf("JPY");
    ASSERT_NE(dollar, nullptr);
    ASSERT_NE(yen, nullptr);
    for (QAccessibleInterface* row : {dollar, yen}) {
        EXPECT_EQ(row->role(), QAccessible::ListItem);
        EXPECT_TRUE(row->state().selectable);
        ASSERT_NE(row->actionInterface(), nullptr);
        EXPECT_EQ(row->actionInterface()->actionNames().value(0), QAccessibleActionInterface::pressAction());
    }
    EXPECT_TRUE(dollar->state().selected) << "the from side's currency";
    EXPECT_FALSE(yen->state().selected);
    yen->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    scheduler.advance(1);
    EXPECT_EQ(model->fromCurrency().id, QStringLiteral("JPY"));
}

// With the keyboard the strip is one stop, on the active side's currency, every one of its currencies read
// as focusable; Right and Left move the ring along all of them, each scrolled whole into view clear of the
// faded ends, and stay at the ends; Space chooses the one with the ring, and Tab leaves for the search.
TEST_F(ConverterPageTest, TheStripIsOneStopAndTheArrowsGoAlongItIntoView)
{
    model->sync(std::vector<CryptoPrice>{test::makePrice(QStringLiteral("BTC"), 60000)});
    model->setActiveSide(Side::From);
    ExpandedConverterContent page(*model, clock, scheduler, logos);
    page.resize(560, 190);
    page.show();
    scheduler.advance(1);
    ConverterCurrencyCarousel* strip = page.carousel();
    const QStringList ids = strip->ids();
    ASSERT_GE(ids.size(), 20);
    test::RingWalk ring(&page);
    int inStrip = 0;
    for (const NotchKeyboardFocus::Stop& stop : ring.focus.chain())
        inStrip += stop.widget == strip;
    EXPECT_EQ(inStrip, 1);
    QAccessibleInterface* items = QAccessible::queryAccessibleInterface(strip);
    for (int i = 0; i < items->childCount(); ++i)
        EXPECT_TRUE(items->child(i)->state().focusable) << i;

    const auto settle = [this] { scheduler.advance(ConverterCurrencyCarousel::kScrollDuration + 0.1); };
    const QRectF clear =
        QRectF(strip->rect())
            .adjusted(ConverterCurrencyCarousel::kEdgeFade, 0, -ConverterCurrencyCarousel::kEdgeFade, 0);
    ASSERT_TRUE(ring.to(strip->spokenName(QStringLiteral("EUR"))));
    for (qsizetype i = ids.indexOf(QStringLiteral("EUR")) + 1; i < ids.size(); ++i) {
        EXPECT_TRUE(ring.key(Qt::Key_Right));
        settle();
        EXPECT_EQ(ring.name(), strip->spokenName(ids.at(i)));
        EXPECT_TRUE(clear.contains(strip->itemRect(ids.at(i)))) << ids.at(i).toStdString();
    }
    EXPECT_TRUE(ring.key(Qt::Key_Right)) << "the end keeps the key";
    EXPECT_EQ(ring.name(), strip->spokenName(ids.last()));
    EXPECT_EQ(model->fromCurrency().id, QStringLiteral("EUR")) << "the arrows choose nothing";
    EXPECT_TRUE(ring.key(Qt::Key_Space));
    EXPECT_EQ(model->fromCurrency().id, ids.last());
    settle();
    for (qsizetype i = ids.size() - 2; i >= 0; --i) {
        EXPECT_TRUE(ring.key(Qt::Key_Left));
        settle();
        EXPECT_EQ(ring.name(), strip->spokenName(ids.at(i)));
        EXPECT_TRUE(strip->rect().contains(strip->itemRect(ids.at(i)).toRect())) << ids.at(i).toStdString();
    }
    EXPECT_TRUE(ring.key(Qt::Key_Left));
    EXPECT_EQ(ring.name(), strip->spokenName(ids.first()));
    ring.key(Qt::Key_Tab);
    EXPECT_EQ(ring.name(), QStringLiteral("Search currencies"));
    ring.key(Qt::Key_Backtab);
    EXPECT_EQ(ring.name(), strip->spokenName(ids.last())) << "back into the strip on its checked currency";
}

// With the keyboard the open picker holds the ring as a dialog does: Tab goes round its field, Close and the
// currencies, never to the page behind; Down in the field brings the ring to the first currency and Up back;
// Return in the field chooses nothing, Return on a currency picks it, and once the picker has gone the ring
// is back on the search button.
TEST_F(ConverterPageTest, ThePickerHoldsTheRingAndDownAndReturnPickACurrency)
{
    model->setActiveSide(Side::From);
    const std::unique_ptr<ExpandedConverterContent> shown = activePage();
    ExpandedConverterContent& page = *shown;
    test::RingWalk ring(&page);
    ASSERT_TRUE(ring.to(QStringLiteral("Search currencies")));
    const NotchKeyboardFocus::Stop search = *ring.focus.focused();
    EXPECT_TRUE(ring.key(Qt::Key_Space));
    scheduler.advance(2);
    ASSERT_TRUE(page.picker());
    QLineEdit* field = page.picker()->panel()->field();
    field->setText(QStringLiteral("yen"));
    Q_EMIT field->textEdited(field->text());
    QCoreApplication::processEvents();
    const QString yen = QStringLiteral("Japanese Yen, JPY");
    QStringList reached;
    for (int i = 0; i < 8; ++i) {
        ring.key(i < 4 ? Qt::Key_Tab : Qt::Key_Backtab);
        ASSERT_TRUE(ring.focus.focused());
        EXPECT_TRUE(page.picker()->isAncestorOf(ring.focus.focused()->widget)) << ring.name().toStdString();
        reached << ring.name();
    }
    EXPECT_TRUE(reached.contains(yen)) << reached.join(u'|').toStdString();
    EXPECT_TRUE(reached.contains(QStringLiteral("Close")));
    ASSERT_TRUE(ring.to(QStringLiteral("Search currencies")));
    ASSERT_EQ(ring.focus.focused()->widget, field);
    if (QApplication::focusWidget() != field)
        GTEST_SKIP() << "the platform gives no window the keyboard";
    EXPECT_FALSE(ring.key(Qt::Key_Return)) << "the field's own";
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(model->pickingSlot(), Slot::From) << "Return in the field chooses nothing";
    EXPECT_TRUE(ring.key(Qt::Key_Down));
    EXPECT_EQ(ring.name(), yen);
    EXPECT_TRUE(ring.key(Qt::Key_Up));
    EXPECT_EQ(ring.focus.focused()->widget, field);
    EXPECT_EQ(QApplication::focusWidget(), field) << "the field types again";
    // Typed on a currency, the text goes on into the field, which keeps the keyboard as the list follows.
    EXPECT_TRUE(ring.key(Qt::Key_Down));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N);
    scheduler.advance(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(field->text(), QStringLiteral("yen"));
    EXPECT_EQ(model->searchQuery(), QStringLiteral("yen"));
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_TRUE(ring.key(Qt::Key_Down));
    EXPECT_EQ(ring.name(), yen);
    EXPECT_TRUE(ring.key(Qt::Key_Return));
    EXPECT_EQ(model->fromCurrency().id, QStringLiteral("JPY"));
    EXPECT_EQ(model->pickingSlot(), Slot::None);
    scheduler.advance(2);
    QCoreApplication::processEvents();
    ASSERT_TRUE(ring.focus.focused());
    EXPECT_EQ(*ring.focus.focused(), search) << ring.name().toStdString();
}

TEST(ClosedConverterWidthTest, WidthsAreWholeTextWidthsPlusTheFixedGaps)
{
    // An empty symbol measures nothing: 1 point, and the wide pair at least 1 + 19 + 1 + 6.
    EXPECT_EQ(closedNotchSymbolWidth({}), 1);
    EXPECT_EQ(closedNotchTextWidth({}, {}, QStringLiteral("1")).leading, 27);
    const double usd = closedNotchSymbolWidth(QStringLiteral("USD"));
    EXPECT_EQ(usd, std::floor(usd)) << "whole points";
    EXPECT_EQ(closedNotchTextWidth(QStringLiteral("USD"), QStringLiteral("USD"), std::nullopt).leading,
              2 * usd + 25);
    EXPECT_EQ(closedNotchLabelWidth(QStringLiteral("USD"), std::nullopt).leading, usd + 6);

    // No amount measures the em dash, never only the fixed 7 points; the digits all count alike.
    const double dash = closedNotchTextWidth(QStringLiteral("A"), QStringLiteral("B"), std::nullopt).trailing;
    EXPECT_GT(dash, 7);
    EXPECT_EQ(closedNotchLabelWidth(QStringLiteral("A"), std::nullopt).trailing, dash);
    EXPECT_EQ(closedNotchLabelWidth(QStringLiteral("A"), QStringLiteral("111.11")).trailing,
              closedNotchLabelWidth(QStringLiteral("A"), QStringLiteral("908.46")).trailing);
    EXPECT_GT(closedNotchLabelWidth(QStringLiteral("A"), QStringLiteral("1,234.5678")).trailing,
              closedNotchLabelWidth(QStringLiteral("A"), QStringLiteral("1.5")).trailing);
}

// The picker comes up over the page and leaves the same way while the page behind dims to 0.35 and
// shrinks to 0.96; under reduced motion it only fades, over 0.12 s. Once it has left the page is itself
// again and nothing ticks.
TEST_F(ConverterPageTest, PickerComesAndLeavesOverADimmedPage)
{
    for (const bool reduceMotion : {false, true}) {
        SCOPED_TRACE(reduceMotion ? "reduced motion" : "full motion");
        ExpandedConverterContent page(*model, clock, scheduler, logos);
        page.setReduceMotion(reduceMotion);
        page.resize(560, 214);
        page.show();
        auto* picker = page.findChild<CurrencyPickerOverlay*>();
        ASSERT_NE(picker, nullptr);

        model->openPicker(Slot::From);
        EXPECT_TRUE(page.isPickerComing());
        scheduler.advance(0.05);
        const LayerLook coming = LayerLookEffect::lookOf(picker);
        EXPECT_GT(coming.opacity, 0);
        EXPECT_LT(coming.opacity, 1);
        EXPECT_EQ(coming.offset.y() > 0, !reduceMotion) << "it rises in from the bottom edge";
        EXPECT_EQ(coming.scale < 1, !reduceMotion) << "it grows from 0.98";
        EXPECT_GT(page.contentLook().opacity, OverlayPresentation::kBehindOpacity);
        EXPECT_LT(page.contentLook().opacity, 1);

        scheduler.advance(reduceMotion ? 0.1 : 2);
        EXPECT_FALSE(page.isPickerComing());
        EXPECT_TRUE(LayerLookEffect::lookOf(picker).isIdentity());
        EXPECT_NEAR(page.contentLook().opacity, 0.35, 1e-9);
        EXPECT_NEAR(page.contentLook().scale, 0.96, 1e-9);
        EXPECT_EQ(LayerLookEffect::lookOf(page.amountField()), page.contentLook())
            << "the page's widgets dim with its drawing";
        EXPECT_EQ(LayerLookEffect::lookOf(page.carousel()), page.contentLook());

        model->closePicker();
        EXPECT_EQ(page.picker(), nullptr);
        EXPECT_TRUE(page.isPickerLeaving());
        EXPECT_TRUE(picker->isVisible()) << "it leaves before it goes";
        EXPECT_TRUE(picker->testAttribute(Qt::WA_TransparentForMouseEvents));
        scheduler.advance(0.05);
        EXPECT_LT(LayerLookEffect::lookOf(picker).opacity, 1);
        EXPECT_LT(page.contentLook().opacity, 1);
        scheduler.advance(reduceMotion ? 0.1 : 2);
        EXPECT_FALSE(page.isPickerLeaving());
        EXPECT_FALSE(picker->isVisible());
        EXPECT_TRUE(page.contentLook().isIdentity());
        EXPECT_EQ(page.amountField()->graphicsEffect(), nullptr);
        EXPECT_EQ(page.carousel()->graphicsEffect(), nullptr);
        page.hide();
        EXPECT_EQ(scheduler.pendingCount(), 0);

        // Opened and closed while hidden, it jumps.
        model->openPicker(Slot::To);
        EXPECT_FALSE(page.isPickerComing());
        EXPECT_NEAR(page.contentLook().opacity, 0.35, 1e-9);
        model->closePicker();
        EXPECT_FALSE(picker->isVisibleTo(&page));
        EXPECT_TRUE(page.contentLook().isIdentity());
        EXPECT_EQ(scheduler.pendingCount(), 0);
    }
}

// A choice made in the picker shows as it leaves: the list stays, and the check mark leaves the old row
// and enters the chosen one (scaling from 0.5 and fading; a fade alone under reduced motion).
TEST_F(ConverterPageTest, PickersCheckMarkMovesToTheChoiceAsItLeaves)
{
    for (const bool reduceMotion : {false, true}) {
        SCOPED_TRACE(reduceMotion ? "reduced motion" : "full motion");
        ExpandedConverterContent page(*model, clock, scheduler, logos);
        page.setReduceMotion(reduceMotion);
        page.resize(560, 214);
        page.show();
        const QString before = model->toCurrency().id;
        const QString chosen =
            before == QStringLiteral("GBP") ? QStringLiteral("CHF") : QStringLiteral("GBP");
        model->openPicker(Slot::To);
        scheduler.advance(2);
        CurrencyPickerOverlay* picker = page.picker();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->checkLevel(), 1);
        QTest::mouseClick(pickerRow(*picker, chosen), Qt::LeftButton);
        ASSERT_EQ(model->toCurrency().id, chosen);
        EXPECT_TRUE(page.isPickerLeaving());
        EXPECT_NE(pickerRow(*picker, chosen), nullptr) << "the list stays while the picker leaves";
        EXPECT_EQ(picker->leavingCheckID(), before);
        scheduler.advance(0.05);
        EXPECT_GT(picker->checkLevel(), 0);
        EXPECT_LT(picker->checkLevel(), 1);
        scheduler.advance(2);
        EXPECT_EQ(picker->checkLevel(), 1);
        EXPECT_TRUE(picker->leavingCheckID().isEmpty());
        EXPECT_FALSE(picker->isVisible());
        model->select({before, before, before, true, {}, {}}, Side::To);
        page.hide();
        scheduler.advance(2);
        EXPECT_EQ(scheduler.pendingCount(), 0);
    }
}

// The converted amount's changed digits roll in over 0.15 s (they change at once under reduced motion).
TEST_F(ConverterPageTest, ConvertedDigitsRollToTheNewValue)
{
    for (const bool reduceMotion : {false, true}) {
        SCOPED_TRACE(reduceMotion ? "reduced motion" : "full motion");
        model->updateAmountText(QString());
        ExpandedConverterContent page(*model, clock, scheduler, logos);
        page.setReduceMotion(reduceMotion);
        page.resize(560, 190);
        page.show();
        const QString before = page.resultText();
        model->updateAmountText(QStringLiteral("12"));
        ASSERT_NE(page.resultText(), before);
        if (reduceMotion) {
            EXPECT_EQ(page.resultRoll(), 1);
        } else {
            EXPECT_EQ(page.previousResultText(), before);
            scheduler.advance(0.05);
            EXPECT_GT(page.resultRoll(), 0);
            EXPECT_LT(page.resultRoll(), 1);
            EXPECT_FALSE(page.grab().isNull());
            scheduler.advance(ExpandedConverterContent::kResultRollDuration);
            EXPECT_EQ(page.resultRoll(), 1);
            EXPECT_TRUE(page.previousResultText().isEmpty());
        }
        page.hide();
        scheduler.advance(2);
        EXPECT_EQ(scheduler.pendingCount(), 0);
    }
}

// On the glass background the carousel fades each item whose centre nears an end (fully gone at the edge,
// whole 48 points in); on the plain background items keep full opacity. A press shrinks the item to 90 %
// and is reported; a drag is a scroll, not a press.
TEST_F(ConverterPageTest, CarouselFadesItsEdgesOnGlassAndShowsItsPresses)
{
    model->sync(std::vector<CryptoPrice>{test::makePrice(QStringLiteral("BTC"), 60000),
                                         test::makePrice(QStringLiteral("ETH"), 3000)});
    for (const bool glass : {false, true}) {
        SCOPED_TRACE(glass ? "glass" : "plain");
        StripInteractionSink sink;
        QList<StripInteraction> reports;
        sink.handler = [&](StripInteraction interaction) { reports.append(interaction); };
        ExpandedConverterContent page(*model, clock, scheduler, logos);
        page.setStripEnvironment(&sink, glass);
        page.resize(560, 190);
        page.show();
        ConverterCurrencyCarousel* carousel = page.carousel();
        int faded = 0;
        for (const QString& id : carousel->ids()) {
            const QRectF item = carousel->itemRect(id);
            const double centre = item.center().x();
            const double edge = std::min(centre, carousel->width() - centre);
            const double opacity = carousel->itemOpacity(id);
            if (!glass || edge >= ConverterCurrencyCarousel::kItemFadeWidth) {
                EXPECT_EQ(opacity, 1) << id.toStdString();
            } else {
                EXPECT_NEAR(opacity, std::clamp(edge / 48, 0.0, 1.0), 1e-9) << id.toStdString();
                faded += opacity > 0 && opacity < 1;
            }
        }
        if (glass) {
            EXPECT_GT(faded, 0) << "an item lies part way into the fade";
        }

        const QString id = carousel->ids().at(carousel->ids().indexOf(model->activeCurrency().id) + 1);
        const QPoint at = carousel->itemRect(id).center().toPoint();
        QTest::mousePress(carousel, Qt::LeftButton, {}, at);
        EXPECT_EQ(carousel->pressedId(), id);
        scheduler.advance(1);
        EXPECT_NEAR(carousel->pressScale(), ConverterCurrencyCarousel::kPressedScale, 1e-9);
        QTest::mouseRelease(carousel, Qt::LeftButton, {}, at);
        EXPECT_EQ(carousel->pressedId(), std::nullopt);
        scheduler.advance(1);
        EXPECT_NEAR(carousel->pressScale(), 1, 1e-9);
        EXPECT_EQ(reports,
                  (QList<StripInteraction>{StripInteraction::PressBegan, StripInteraction::PressEnded}));

        reports.clear();
        scheduler.advance(1);
        const QPoint start = carousel->itemRect(id).center().toPoint();
        QTest::mousePress(carousel, Qt::LeftButton, {}, start);
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(20, 0)),
                         carousel->mapToGlobal(QPointF(start + QPoint(20, 0))), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(carousel, &move);
        EXPECT_EQ(carousel->pressedId(), std::nullopt) << "a drag lets the item go";
        QTest::mouseRelease(carousel, Qt::LeftButton, {}, start + QPoint(20, 0));
        EXPECT_TRUE(reports.contains(StripInteraction::Scrolled));
        EXPECT_EQ(reports.last(), StripInteraction::PressEnded);
        page.hide();
        scheduler.advance(2);
        EXPECT_EQ(scheduler.pendingCount(), 0);
    }
}

// A recent-pair chip brightens under the pointer over 0.12 s and dims again the same way.
TEST_F(ConverterPageTest, SwapHoverEasesAndTheSidesAreNamed)
{
    ExpandedConverterContent page(*model, clock, scheduler, logos);
    page.resize(560, 190);
    page.show();
    scheduler.advance(2);
    const int idle = scheduler.pendingCount(); // the quote loop
    for (const Side side : {Side::From, Side::To})
        EXPECT_TRUE(page.sideAccessible(side)->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(page.sideAccessible(Side::From)->accessibleName(),
              QStringLiteral("Convert from ") + model->fromCurrency().name);
    model->setToCurrency(fiat("GBP"));
    EXPECT_EQ(page.sideAccessible(Side::To)->accessibleName(),
              QStringLiteral("Convert to ") + model->toCurrency().name);
    scheduler.advance(2);

    PaintedButton* swap = page.swapButton();
    QEnterEvent enter(QPointF(18, 18), QPointF(18, 18), QPointF(18, 18));
    QEvent leave(QEvent::Leave);
    for (const auto& [event, level] :
         {std::pair<QEvent*, double>(&enter, 1), std::pair<QEvent*, double>(&leave, 0)}) {
        QCoreApplication::sendEvent(swap, event);
        scheduler.advance(0.05);
        EXPECT_GT(page.swapHoverLevel(), 0);
        EXPECT_LT(page.swapHoverLevel(), 1);
        scheduler.advance(ExpandedConverterContent::kSwapHoverDuration);
        EXPECT_EQ(page.swapHoverLevel(), level);
    }
    EXPECT_EQ(scheduler.pendingCount(), idle);
}

TEST_F(ConverterPageTest, RecentPairChipEasesItsHover)
{
    RecentPairChip chip(ConversionPair{QStringLiteral("EUR"), QStringLiteral("BTC"), QStringLiteral("EUR"),
                                       QStringLiteral("BTC")},
                        {}, clock, scheduler);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(&chip, &enter);
    EXPECT_TRUE(chip.isHovered());
    scheduler.advance(0.05);
    EXPECT_GT(chip.hoverLevel(), 0);
    EXPECT_LT(chip.hoverLevel(), 1);
    scheduler.advance(RecentPairChip::kHoverDuration);
    EXPECT_EQ(chip.hoverLevel(), 1);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&chip, &leave);
    scheduler.advance(0.05);
    EXPECT_GT(chip.hoverLevel(), 0);
    EXPECT_LT(chip.hoverLevel(), 1);
    scheduler.advance(RecentPairChip::kHoverDuration);
    EXPECT_EQ(chip.hoverLevel(), 0);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

// The swap button, the search button and a recent-pair chip shrink about their centres while pressed and
// spring back once let go; the frames stop when they rest, and under reduced motion the face jumps.
TEST_F(ConverterPageTest, PressedButtonsShrinkAndSpringBack)
{
    model->recordCurrentPair();
    model->setToCurrency(fiat("GBP"));
    ExpandedConverterContent page(*model, clock, scheduler, logos);
    page.resize(560, 214);
    page.show();
    ASSERT_EQ(page.recentPairChips().size(), 1);
    RecentPairChip* chip = page.recentPairChips().first();
    struct Case {
        const char* name;
        QWidget* button;
        const PressableStyle* style;
        double pressedScale;
    };
    const Case cases[] = {
        {"swap", page.swapButton(), page.swapButton()->pressStyle(), 0.9},
        {"search", page.searchButton(), page.searchButton()->pressStyle(), 0.9},
        {"chip", chip, &chip->pressStyle(), 0.92},
    };
    for (const bool reduced : {false, true}) {
        page.setReduceMotion(reduced);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (reduced ? " reduced" : ""));
            ASSERT_NE(c.style, nullptr);
            const int resting = scheduler.pendingCount();
            const QPoint centre = c.button->rect().center();
            QTest::mousePress(c.button, Qt::LeftButton, {}, centre);
            if (reduced) {
                EXPECT_EQ(c.style->scale(), c.pressedScale);
                EXPECT_EQ(scheduler.pendingCount(), resting) << "a jump needs no frames";
            } else {
                EXPECT_EQ(c.style->scale(), 1) << "the first frame starts where the face was";
                scheduler.advance(0.05);
                EXPECT_LT(c.style->scale(), 1);
                EXPECT_GT(c.style->scale(), c.pressedScale);
                scheduler.advance(1);
                EXPECT_NEAR(c.style->scale(), c.pressedScale, 1e-9);
                EXPECT_EQ(scheduler.pendingCount(), resting) << "a held press ticks no more";
            }
            // Let go outside: no click, and the face comes back all the same.
            QTest::mouseRelease(c.button, Qt::LeftButton, {}, QPoint(-5, -5));
            scheduler.advance(1);
            EXPECT_EQ(c.style->scale(), 1);
            EXPECT_EQ(scheduler.pendingCount(), resting);
        }
    }
    EXPECT_EQ(model->swapRotation(), 0);
    EXPECT_EQ(model->pickingSlot(), Slot::None);
    EXPECT_EQ(model->toCurrency().id, QStringLiteral("GBP"));
}

// Only the search button's circle takes presses: a press in a corner of its square opens nothing.
TEST_F(ConverterPageTest, SearchButtonTakesPressesOnItsCircleOnly)
{
    ExpandedConverterContent page(*model, clock, scheduler, logos);
    page.resize(560, 214);
    page.show();
    PaintedButton* search = page.searchButton();
    const QPoint corner(1, 1);
    QTest::mouseClick(search, Qt::LeftButton, {}, corner);
    EXPECT_FALSE(search->isPressed());
    EXPECT_EQ(search->pressStyle()->scale(), 1);
    EXPECT_EQ(model->pickingSlot(), Slot::None);
    QTest::mouseClick(search, Qt::LeftButton, {}, search->rect().center());
    EXPECT_EQ(model->pickingSlot(), ConverterPageRules::searchSlot(*model));
}

// What a currency's icon shows: a flag, the exchange sign for a fiat currency without one, and a coin's
// monogram when its picture address is not one the image cache may load.
TEST(CurrencyIconViewTest, ChoosesFlagSignOrMonogram)
{
    using Content = CurrencyIconView::Content;
    const auto token = [](const char* address) {
        ConvertibleCurrency currency = coin("dex:base:0xabc");
        if (address)
            currency.iconURL = QUrl(QString::fromLatin1(address));
        return currency;
    };
    ConvertibleCurrency flagged = fiat("EUR");
    flagged.flagEmoji = QStringLiteral("\U0001F1EA\U0001F1FA");
    // The bundled logos are the icons' own: a coin shows its logo only when they hold one.
    test::TestMarketLogos logos;
    QImage mark(8, 8, QImage::Format_ARGB32);
    mark.fill(Qt::white);
    CoinLogos bundled([&mark](const QString& key) { return key == QLatin1String("btc") ? mark : QImage(); });
    const MarketLogos withBitcoin{bundled, logos.images, logos.relay};
    const struct {
        const char* name;
        ConvertibleCurrency currency;
        Content content;
    } cases[] = {
        {"flag", flagged, Content::Flag},
        {"no flag", fiat("EUR"), Content::ExchangeSign},
        {"no address", token(nullptr), Content::Monogram},
        {"plain http", token("http://img.example/tok.png"), Content::Monogram},
        {"no host", token("https:///tok.png"), Content::Monogram},
        {"bundled logo", coin("BTC"), Content::Logo},
        {"no bundled logo", coin("ETH"), Content::Monogram},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CurrencyIconView::contentFor(c.currency, withBitcoin), c.content) << c.name;
}
