/*
 * Builds the page of coin, currency and module choices and keeps it in step with the settings.
 * Each choice is given three lambdas: one reads its setting, one writes it, one paints its face. A
 * click thus changes only the settings, and the look comes from reading them back. An observer set
 * up at the end of the constructor has every choice follow, which also covers changes made outside
 * the page. The lambdas keep references to the settings and the coin logos, so both have to
 * outlive the choices.
 */
#include "onboarding/ui/PersonalizePage.h"

#include "common/ui/NotchSymbol.h"
#include "markets/crypto/ui/CoinAvatar.h"
#include "onboarding/PersonalizeChoices.h"
#include "onboarding/ui/OnboardingPageParts.h"
#include "onboarding/ui/OnboardingStyle.h"
#include "onboarding/ui/PersonalizeChoice.h"
#include "settings/SettingsManager.h"

#include <QAccessible>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace lumrik {

namespace {

double clamped(double amount)
{
    // Opacities and colours need this, since the amount a choice hands its painter may overshoot
    // on the spring.
    return std::clamp(amount, 0.0, 1.0);
}

// The coin's symbol on one line: shrunk down to 80 % of its size before it is cut.
void drawSymbolText(QPainter& painter, const QRectF& rect, const QString& text)
{
    // With 40 px of room, a 42 px text gets floor(12 * 40 / 42) = 11 px. A 60 px text would need 8
    // px, but stops at round(9.6) = 10 px and is cut with an ellipsis. The check for a width above
    // 0 keeps an empty text from dividing by zero when the room is negative.
    QFont font = OnboardingStyle::font(12, QFont::DemiBold);
    const double full = QFontMetricsF(font).horizontalAdvance(text);
    if (full > rect.width() && full > 0)
        font.setPixelSize(std::max(qRound(12 * 0.8), qFloor(12 * rect.width() / full)));
    painter.setFont(font);
    painter.drawText(rect, Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, qRound(rect.width())));
}

// Puts a caption and a ready-made layout on a card. The layout must not have a parent yet: adding
// it hands it to the card, and the widgets in it, made as children of the page, become the card's
// children.
QWidget* card(const QString& caption, QLayout* content, QWidget* parent)
{
    auto* card = new OnboardingCard(22, parent);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    auto* label = OnboardingStyle::label(caption.toUpper(), 10, QFont::Bold, onboardingWhite(0.55), card,
                                         Qt::AlignLeft, false);
    QFont font = label->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    label->setFont(font);
    layout->addWidget(label);
    layout->addLayout(content);
    // Takes up the spare height, so caption and content stay at the top when the neighbouring card
    // is taller.
    layout->addStretch(1);
    return card;
}

} // namespace

QString PersonalizePage::heading()
{
    return tr("Make it yours");
}

PersonalizePage::PersonalizePage(SettingsManager& settings, const OnboardingEnvironment& environment,
                                 QWidget* parent)
    : QWidget(parent), m_settings(settings)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 12, 0, 0);
    layout->setSpacing(22);
    layout->addWidget(OnboardingPageParts::pageHeader(
        heading(), tr("Pick what lives in your notch. You can change all of this later in Settings."), this));

    // Used only while the constructor runs, so it may hold the environment by reference. Reduced
    // motion is read once for each choice, as it is made.
    const auto choice = [&environment, this](std::function<bool()> isOn, std::function<void()> action,
                                             PersonalizeChoice::Painter painter, const QString& name,
                                             PersonalizeChoice::Kind kind = PersonalizeChoice::Kind::onOff) {
        auto* made = new PersonalizeChoice(std::move(isOn), std::move(action), std::move(painter), name, kind,
                                           environment.clock, environment.scheduler, this);
        made->setReduceMotion(environment.reduceMotion);
        return made;
    };

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    const auto coins = PersonalizeChoices::offeredCoins();
    const MarketLogos& logos = environment.coinLogos;
    for (int i = 0; i < coins.size(); ++i) {
        // A copy, because the painter below outlives the list of coins.
        const CoinInfo coin = coins.at(i);
        auto* chip =
            choice([&settings, id = coin.id] { return settings.trackedCryptoIds.get().contains(id); },
                   [this, &settings, id = coin.id] {
                       // The note is created after this loop. That works because it is reached
                       // through the page, and only when the action runs, never while the chip is
                       // being made.
                       const QStringList before = settings.trackedCryptoIds.get();
                       const QStringList after = PersonalizeChoices::toggledCoin(before, id);
                       // Nothing changes only when the coin was to be added to a full watchlist: say why.
                       m_fullNote->setVisible(after == before);
                       // Announced on each refused click, even when the note is already showing.
                       // The next click that does change the list hides it again.
                       if (after == before) {
                           QAccessibleEvent alert(m_fullNote, QAccessible::Alert);
                           QAccessible::updateAccessibility(&alert);
                       }
                       // After a refusal this writes the same list back, so the chip's follow()
                       // finds no change and its look stays off.
                       settings.trackedCryptoIds.set(after);
                   },
                   [coin, &logos](QPainter& painter, const QRectF& rect, double amount) {
                       const double on = clamped(amount);
                       const QRectF logo(rect.left() + 7, rect.center().y() - 10, 20, 20);
                       painter.save();
                       painter.setOpacity(0.75 + 0.25 * on);
                       CoinAvatar::paint(painter, logo, coin.id, coin.symbol, std::nullopt, false, logos);
                       painter.restore();
                       painter.setPen(onboardingWhite(0.7 + 0.3 * on));
                       // The text ends where the check mark begins. In a chip 100 wide the logo
                       // spans 7 to 27, the text 34 to 79 and the mark 79 to 89, with 11 left
                       // over. The mark's room is kept while the chip is off too, so the symbol
                       // does not move or shrink when it is toggled.
                       const QRectF text(logo.right() + 7, rect.top(),
                                         rect.right() - 11 - 10 - logo.right() - 7, rect.height());
                       drawSymbolText(painter, text, coin.symbol);
                       // The check mark fades in as it grows from half its size about its centre.
                       if (on > 0) {
                           const QPointF centre(rect.right() - 11 - 5, rect.center().y());
                           painter.save();
                           painter.setOpacity(on);
                           painter.translate(centre);
                           // Takes the unclamped amount, so the mark swells slightly with the
                           // spring's overshoot: 1.04 gives a scale of 1.02, while the opacity
                           // stays at 1. Moving the origin to the centre first is what makes it
                           // grow from there.
                           painter.scale(0.5 + 0.5 * amount, 0.5 + 0.5 * amount);
                           NotchSymbol::paint(painter, QRectF(-5, -5, 10, 10), QStringLiteral("checkmark"),
                                              onboardingAccentLight(), 9);
                           painter.restore();
                       }
                   },
                   coin.symbol);
        // Kept in the order of the coins; the accessible names are matched to the chips by index
        // further down.
        m_chips.push_back(chip);
        // Six to a row: index 7 lands in row 1, column 1.
        grid->addWidget(chip, i / 6, i % 6);
    }
    m_fullNote = OnboardingStyle::label(PersonalizeChoices::watchlistFullText(), 11, QFont::Medium,
                                        onboardingWhite(0.7), this);
    m_fullNote->hide();
    // The count divided by six, rounded up, is the first row below the chips: 12 coins give row 2,
    // 13 give row 3. The note spans all six columns.
    grid->addWidget(m_fullNote, static_cast<int>((coins.size() + 5) / 6), 0, 1, 6);
    auto* coinsCard = card(tr("Coins you follow"), grid, this);

    auto* segments = new QHBoxLayout;
    segments->setSpacing(4);
    for (const QString& code : PersonalizeChoices::currencies()) {
        // Choosing the current currency again writes the same code, so its segment stays on. The
        // segment that loses its place is not the one clicked; it turns off when the observer
        // below makes it follow.
        auto* segment = choice([&settings, code] { return settings.cryptoCurrency.get() == code; },
                               [&settings, code] { settings.cryptoCurrency.set(code); },
                               [code](QPainter& painter, const QRectF& rect, double amount) {
                                   painter.setFont(OnboardingStyle::font(12, QFont::DemiBold));
                                   painter.setPen(onboardingWhite(0.7 + 0.3 * clamped(amount)));
                                   painter.drawText(rect, Qt::AlignCenter, code);
                               },
                               code, PersonalizeChoice::Kind::oneOfSeveral);
        // The replaced segment jumps off in any case, as it is not being clicked; without a spring
        // the new one jumps on as well.
        segment->setSprings(false);
        m_segments.push_back(segment);
        segments->addWidget(segment);
    }
    auto* currencyCard = card(tr("Currency"), segments, this);

    auto* modules = new QHBoxLayout;
    modules->setSpacing(8);
    const struct {
        QString title;
        QString symbol;
        Setting<bool>* setting;
    } toggles[] = {{tr("Music"), QStringLiteral("music.note"), &settings.musicEnabled},
                   {tr("Converter"), QStringLiteral("arrow.left.arrow.right"), &settings.converterEnabled},
                   {tr("Tray icon"), QStringLiteral("menubar.rectangle"), &settings.menuBarIconEnabled}};
    for (const auto& toggle : toggles) {
        // The lambdas take copies of this pointer and of the table entry, because the table ends
        // with the constructor while the setting it points to lives on.
        Setting<bool>* setting = toggle.setting;
        auto* module =
            choice([setting] { return setting->get(); }, [setting] { setting->set(!setting->get()); },
                   [toggle](QPainter& painter, const QRectF& rect, double amount) {
                       const double on = clamped(amount);
                       const QFont font = OnboardingStyle::font(11, QFont::DemiBold);
                       const double textWidth = QFontMetricsF(font).horizontalAdvance(toggle.title);
                       // Icon, gap and title are centred as one block. A title 40 wide makes 56,
                       // so in a capsule 100 wide the icon starts at 22 and the title at 38.
                       const double total = 12 + 4 + textWidth;
                       const double left = rect.center().x() - total / 2;
                       const QColor icon = onboardingMix(onboardingWhite(0.55), onboardingAccentLight(), on);
                       NotchSymbol::paint(painter, QRectF(left, rect.center().y() - 6, 12, 12), toggle.symbol,
                                          icon, 10);
                       painter.setFont(font);
                       painter.setPen(onboardingWhite(0.6 + 0.4 * on));
                       painter.drawText(QRectF(left + 16, rect.top(), textWidth + 2, rect.height()),
                                        Qt::AlignVCenter | Qt::AlignLeft, toggle.title);
                   },
                   toggle.title);
        // Replaces the choice's own minimum of 10: the title, 16 for icon and gap, and 6 of air on
        // each side, so the layout cannot squeeze the title out of the capsule.
        module->setMinimumWidth(
            QFontMetrics(OnboardingStyle::font(11, QFont::DemiBold)).horizontalAdvance(toggle.title) + 16 +
            12);
        m_modules.push_back(module);
        modules->addWidget(module);
    }
    auto* modulesCard = card(tr("Modules"), modules, this);

    auto* lower = new QHBoxLayout;
    lower->setSpacing(12);
    // Equal stretch factors share the row's width evenly between the two cards, as far as their
    // minimum widths allow.
    lower->addWidget(currencyCard, 1);
    lower->addWidget(modulesCard, 1);
    auto* cards = new QVBoxLayout;
    cards->setSpacing(12);
    cards->addWidget(coinsCard);
    cards->addLayout(lower);
    layout->addLayout(cards);
    layout->addStretch(1);

    // A screen reader reads a coin by its name (the objects keep the symbols), whether it is followed by
    // the checked state.
    for (int i = 0; i < m_chips.size() && i < coins.size(); ++i)
        m_chips.at(i)->setAccessibleName(coins.at(i).name);
    // Follow every setting the page shows.
    m_observer.follow([this] {
        (void)m_settings.trackedCryptoIds.get();
        (void)m_settings.cryptoCurrency.get();
        (void)m_settings.musicEnabled.get();
        (void)m_settings.converterEnabled.get();
        (void)m_settings.menuBarIconEnabled.get();
        // Every choice is asked, whichever setting changed; those whose answer is the same return
        // at once.
        for (const QList<PersonalizeChoice*>* list : {&m_chips, &m_segments, &m_modules})
            for (PersonalizeChoice* each : *list)
                each->follow();
    });
}

} // namespace lumrik
