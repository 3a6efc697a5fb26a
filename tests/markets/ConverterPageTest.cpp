/*
 * Drives the currency converter's view model, page rules and widgets together and checks what a
 * user would see. The fixture supplies a manual clock and scheduler, a fake pricing service and
 * one fixed rate, so time moves and prices arrive only when a test says so. Tests act through the
 * model or through simulated clicks and keys, then read the state back from the other end, which
 * shows that page and model follow each other. The rendering tests count bright pixels instead of
 * comparing images.
 */
#include "markets/ConverterPageRules.h"
#include "markets/ConverterViewModel.h"
#include "markets/CustomCoinStore.h"
#include "markets/ui/CompactConverterView.h"
#include "markets/ui/CurrencyPickerOverlay.h"
#include "markets/ui/ExpandedConverterContent.h"
#include "markets/ui/NotchSearchPanel.h"
#include "markets/ui/PaintedButton.h"
#include "markets/ui/RecentPairChip.h"
#include "notch/ui/NotchSymbol.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsManager.h"
#include "support/QtPrinters.h"

#include "MarketsTestSupport.h"

#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

using Side = ConverterViewModel::Side;
using Slot = ConverterViewModel::PickingSlot;

// Answers with an empty set, so the rates handed to the model by the fixture are the only ones
// these tests supply.
class NoRates final : public FXRateSource {
public:
    Task<FXRateSet> currentRates() override { co_return FXRateSet{}; }
};

// One text fills the id, the symbol and the name, so a test can compare any of them with the code
// it passed in. The flag after them marks fiat money; coin() differs only there.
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

// The quote currency is USD, so price and usdPrice must hold the same figure.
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

// Keeps the page's own chip order, which the tests compare as well as the ids.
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
    // A widget released with deleteLater stays a child until its deferred delete is delivered, and
    // processEvents alone does not promise that. Without this line findChild could return an old
    // row with the same object name. The result is null if no row carries the symbol.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return picker.findChild<QWidget*>(QStringLiteral("search.row.") + symbol);
}

// Sets the default locale for one test and puts the old one back.
class LocaleScope {
public:
    // The old default is copied in the initialiser, before the body replaces it. Declare the scope
    // ahead of any widget that formats numbers, so that the widget is destroyed before the locale
    // changes back.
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
        // Rates are units per US dollar: 0.5 euro for one dollar makes one euro 2 dollars, so an
        // amount of 100 gives 200.
        FXRateSet rates;
        rates.unitsPerUSD.insert(QStringLiteral("EUR"), 0.5);
        rates.asOf = QDateTime(QDate(2026, 10, 1), QTime(0, 0), Qt::UTC);
        rates.fetchedAt = rates.asOf;
        rates.source = QStringLiteral("Frankfurter");
        ConverterEnvironment environment;
        environment.settings = &settings;
        environment.customCoins = &coins;
        environment.clock = &clock;
        environment.scheduler = &scheduler;
        model = std::make_unique<ConverterViewModel>(fx, pricing, ConverterViewModel::CoinSearch{}, *defaults,
                                                     rates, environment);
        // Every test starts from EUR to USD with this rate known; the expected texts and pair ids
        // below build on it.
        model->setFromCurrency(fiat("EUR"));
        model->setToCurrency(fiat("USD"));
    }

    // The order of these members matters: settings and coins are built from defaults, the
    // scheduler from clock, and the model from nearly all of them. Destruction runs backwards, so
    // the model goes first, while everything it was given still exists.
    test::TempDefaults defaults;
    NotificationCenter center;
    SettingsManager settings{*defaults, center};
    CustomCoinStore coins{*defaults};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    NoRates fx;
    test::FakePricingService pricing;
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
    // The steps lie after 6, 8, 10 and 13 characters. Counted in UTF-16 units, the flag with five
    // digits would be 9 long and get 23, and the six accented letters would be 12 long and get 19.
    for (const auto& c : cases)
        EXPECT_EQ(ConverterPageRules::amountFontSize(c.text), c.size) << c.text.toStdString();
}

TEST(ConverterPageRulesTest, LayoutKeepsTheSwapColumnBetweenEqualSides)
{
    // The width adds up as 528 = 232 + 14 + 36 + 14 + 232, inside a padding of 16 at the sides and
    // 10 above and below. The button's middle at y = 50 is also the middle of the sides, and the
    // rate row starts 8 below them.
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
            // The limit of 10 is the top padding: on a page lower than its padding an empty part
            // may still sit at that height.
            EXPECT_LE(r.bottom(), std::max(small.content.bottom(), 10.0));
        }
    }
}

TEST_F(ConverterPageTest, FocusingTheAmountSuppressesThePickerBriefly)
{
    // An open picker comes first, to show that focusing the amount closes it as well as blocking
    // the next one.
    model->openPicker(Slot::To);
    ASSERT_EQ(model->pickingSlot(), Slot::To);
    ConverterPageRules::amountFocused(*model, clock.now());
    EXPECT_EQ(model->pickingSlot(), Slot::None);
    EXPECT_EQ(model->activeSide(), Side::From);

    clock.advance(0.1);
    model->openPicker(Slot::From);
    EXPECT_EQ(model->pickingSlot(), Slot::None) << "a pick right after focusing is ignored";
    // Now 0.25 s have passed since the focus. The block has ended by then, and it was still in
    // force at 0.1 s.
    clock.advance(0.15);
    model->openPicker(Slot::From);
    EXPECT_EQ(model->pickingSlot(), Slot::From);
}

TEST_F(ConverterPageTest, TypedAmountsAreReadInTheCLocaleAndShownInTheUsers)
{
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    ExpandedConverterContent page(*model, clock, scheduler);
    page.resize(560, 190);
    QLineEdit* field = page.amountField();
    EXPECT_EQ(field->focusPolicy(), Qt::ClickFocus) << "the field takes the keyboard only when clicked";

    // QLineEdit::clear() emits textChanged but not textEdited, so the model is emptied separately
    // and the test need not rely on which of the two the page listens to.
    field->clear();
    model->updateAmountText({});
    EXPECT_EQ(page.resultText(), QStringLiteral("\u2014"));
    // The typed comma becomes a point in both the field and the model, while the result, 12.5
    // times 2, is written with the German comma and four decimals.
    QTest::keyClicks(field, QStringLiteral("12,5"));
    EXPECT_EQ(field->text(), QStringLiteral("12.5"));
    EXPECT_EQ(model->amountText(), QStringLiteral("12.5"));
    EXPECT_EQ(page.resultText(), QStringLiteral("25,0000"));
    QTest::keyClicks(field, QStringLiteral("x"));
    EXPECT_EQ(field->text(), QStringLiteral("12.5")) << "a letter leaves the field as it was";

    // The field's size follows its text.
    model->updateAmountText(QStringLiteral("1234567"));
    EXPECT_EQ(field->text(), QStringLiteral("1234567"));
    EXPECT_EQ(field->font(), notchBannerFont(27, QFont::Medium));
}

TEST_F(ConverterPageTest, SwapTurnsTheArrowsAndTheQuoteLoopRunsOnlyWhileShown)
{
    ExpandedConverterContent page(*model, clock, scheduler);
    page.resize(560, 190);
    EXPECT_FALSE(page.isQuoteLoopRunning());
    page.show();
    EXPECT_TRUE(page.isQuoteLoopRunning());

    const QPoint swap = page.layout().swapButton.center().toPoint();
    // QTest delivers a click straight to the widget it is given and does not look for a child
    // under the point, so the button has to be found first.
    QWidget* button = page.childAt(swap);
    ASSERT_NE(button, nullptr);
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    // Each swap adds half a turn and the angle is not wound back, so two swaps bring the
    // currencies home but leave the rotation at 360.
    EXPECT_EQ(model->swapRotation(), 360);
    EXPECT_EQ(model->fromCurrency().id, QStringLiteral("EUR"));
    EXPECT_EQ(model->toCurrency().id, QStringLiteral("USD"));

    // A click on the to side makes it active.
    QTest::mouseClick(&page, Qt::LeftButton, {}, page.layout().toSide.bottomRight().toPoint() - QPoint(4, 4));
    EXPECT_EQ(model->activeSide(), Side::To);

    page.hide();
    EXPECT_FALSE(page.isQuoteLoopRunning());
    // The scheduler is shared with the model, so this also rules out a timer left behind by the
    // model.
    EXPECT_EQ(scheduler.pendingCount(), 0) << "no timer runs while the page is hidden";
}

TEST_F(ConverterPageTest, RendersBothSidesAndTheRateLine)
{
    model->updateAmountText(QStringLiteral("100"));
    ExpandedConverterContent page(*model, clock, scheduler);
    page.resize(560, 190);
    // The image starts out black, so whatever the page leaves unpainted adds nothing to the
    // counts.
    QImage image(page.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    page.render(&image);
    const auto parts = page.layout();
    // Clipping to the image keeps pixel() within its bounds. QRect's bottom and right are the last
    // pixels inside, hence the inclusive loops.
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
    // White at half opacity over black comes to about 128 and would not pass the usual limit, so
    // this area is measured against 90.
    EXPECT_GT(lightPixels(parts.rateLine, 90), 5) << "the rate line, at half opacity";
    EXPECT_GT(lightPixels(parts.searchButton), 5) << "the search button";

    // Without a result the to side shows only a dimmed dash: far fewer light pixels.
    model->updateAmountText({});
    QImage empty(page.size(), QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::black);
    page.render(&empty);
    int light = 0;
    // Skips the left 56 and the top 32 pixels of the side, so that bright text outside the amount
    // line is not counted. The dimmed dash must stay at or below 128 everywhere.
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
    // The order counts: the DOGE request is answered with an error before BTC is asked for. That
    // leaves a failed coin on the to side while the from side is still loading, and the line must
    // report the loading.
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
    // The price arrives after the failed request and replaces the error: a stale price still gives
    // a rate, only fainter than the 0.5 of a current one.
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
    // Set after the pairs are in place, to a side other than the one the amount field activates,
    // so the check after the chip click can tell whether the side was kept.
    model->setActiveSide(Side::To);
    ExpandedConverterContent page(*model, clock, scheduler);
    page.resize(560, 214);
    page.show();
    // Four pairs were recorded. EUR->USD is the current one and USD->EUR its reverse, which leaves
    // two chips, newest first.
    ASSERT_EQ(chipIds(page), (QStringList{QStringLiteral("JPY->GBP"), QStringLiteral("GBP->EUR")}));
    const auto parts = page.layout();
    for (const RecentPairChip* chip : page.recentPairChips())
        EXPECT_TRUE(parts.detailLine.contains(QRectF(chip->geometry()).center()));
    EXPECT_EQ(page.recentPairChips().first()->accessibleName(), QStringLiteral("Recent pair: JPY to GBP"));

    // The last chip is the older pair, GBP->EUR. Using it must also move that pair to the front of
    // the recent list.
    RecentPairChip* chip = page.recentPairChips().last();
    QTest::mouseClick(chip, Qt::LeftButton, {}, chip->rect().center());
    EXPECT_EQ(model->fromCurrency().id, QStringLiteral("GBP"));
    EXPECT_EQ(model->toCurrency().id, QStringLiteral("EUR"));
    EXPECT_EQ(model->activeSide(), Side::To) << "the active side stays";
    EXPECT_EQ(model->recentPairs().first().id(), QStringLiteral("GBP->EUR"));
    // Lets replaced chips be destroyed before the ids are read again; the chip pointer must not be
    // used from here on. EUR->USD has become a chip now that it is not current, but the older
    // USD->EUR does not appear beside it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(chipIds(page), (QStringList{QStringLiteral("EUR->USD"), QStringLiteral("JPY->GBP")}));

    // A pair that no longer resolves, or names one currency twice, changes nothing.
    for (const ConversionPair& broken : {ConversionPair{QStringLiteral("JPY"), QStringLiteral("not a coin!"),
                                                        QStringLiteral("JPY"), QStringLiteral("?")},
                                         ConversionPair{QStringLiteral("JPY"), QStringLiteral("JPY"),
                                                        QStringLiteral("JPY"), QStringLiteral("JPY")}}) {
        ConverterPageRules::applyRecentPair(*model, broken);
        // Both pairs start with JPY, so GBP still standing here proves that a pair is applied
        // whole or not at all.
        EXPECT_EQ(model->fromCurrency().id, QStringLiteral("GBP"));
        EXPECT_EQ(model->recentPairs().first().id(), QStringLiteral("GBP->EUR"));
    }
}

TEST_F(ConverterPageTest, PickerPicksForTheActiveSideAndSwapsOnTheOtherSidesCurrency)
{
    ExpandedConverterContent page(*model, clock, scheduler);
    page.resize(560, 214);
    page.show();
    EXPECT_EQ(page.picker(), nullptr);
    model->setActiveSide(Side::To);
    // The button opens the picker for whichever side is active, hence the To slot here.
    QTest::mouseClick(page.searchButton(), Qt::LeftButton, {}, page.searchButton()->rect().center());
    ASSERT_EQ(model->pickingSlot(), Slot::To);
    CurrencyPickerOverlay* picker = page.picker();
    ASSERT_NE(picker, nullptr);
    const QStringList texts = picker->panel()->listTexts();
    ASSERT_TRUE(texts.contains(QStringLiteral("FIAT")));
    // The coin heading is optional because the list need not hold coins; if it is there, it must
    // come before FIAT.
    if (texts.contains(QStringLiteral("CRYPTO"))) {
        EXPECT_LT(texts.indexOf(QStringLiteral("CRYPTO")), texts.indexOf(QStringLiteral("FIAT")));
    }
    EXPECT_EQ(picker->accessoryFor(fiat("USD")), QStringLiteral("\u2713"));
    EXPECT_EQ(picker->accessoryFor(fiat("EUR")), QStringLiteral("swaps"));
    EXPECT_EQ(picker->accessoryFor(fiat("GBP")), QString());

    // A click right after opening is taken for a stray one.
    clock.advance(0.1);
    // Only 0.1 s after opening, so the row ignores the click: the picker stays open and the to
    // side keeps USD. At 1.1 s a click counts.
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
    // The earlier picker is gone, so the pointer is fetched anew. The to side is still active and
    // the slot is To again.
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

TEST_F(ConverterPageTest, ClosedWingsShowThePairAndAmountAsTheirRoomAllows)
{
    model->updateAmountText(QStringLiteral("100"));
    CompactConverterView wings(*model);
    // The housing takes 180 of the 300 pixels in the middle, which leaves a wing of 60 on each
    // side.
    wings.resize(300, 32);
    wings.setHousingWidth(180);
    const struct {
        ClosedWingFit fit;
        QString leading;
        QString trailing;
    } cases[] = {
        {ClosedWingFit::Full, QStringLiteral("EUR \u2192 USD"), formatConverterValue(200)},
        {ClosedWingFit::Short, QStringLiteral("USD"), formatConverterValue(200)},
        {ClosedWingFit::Compact, QString(), QStringLiteral("USD")},
        {ClosedWingFit::Housing, QString(), QStringLiteral("USD")},
    };
    // As room shrinks the pair gives way first, then the amount; the target symbol is kept in
    // every fit.
    for (const auto& c : cases) {
        wings.setWingFit(c.fit);
        EXPECT_EQ(wings.leadingText(), c.leading) << static_cast<int>(c.fit);
        EXPECT_EQ(wings.trailingText(), c.trailing) << static_cast<int>(c.fit);
    }
    EXPECT_EQ(wings.accessibleName(), QStringLiteral("EUR \u2192 USD"));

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
    // The right wing starts at x = 240, which is 60 for the left wing plus 180 for the housing.
    // Counting from there keeps anything drawn elsewhere from hiding an empty wing.
    int light = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 240; x < image.width(); ++x)
            light += qGray(image.pixel(x, y)) > 128;
    EXPECT_GT(light, 10);
}
