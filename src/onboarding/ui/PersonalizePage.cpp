#include "onboarding/ui/PersonalizePage.h"

#include "common/ui/NotchSymbol.h"
#include "common/ui/PaintedElementAccessible.h"
#include "markets/crypto/ui/CoinAvatar.h"
#include "onboarding/PersonalizeChoices.h"
#include "onboarding/ui/OnboardingKeyboard.h"
#include "onboarding/ui/OnboardingPageParts.h"
#include "onboarding/ui/OnboardingStyle.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace lumrik {

namespace {

// The on/off look shared by the chips, the segments and the module switches.
void paintChoiceBackground(QPainter& painter, const QRectF& rect, bool isOn)
{
    QPainterPath shape;
    shape.addRoundedRect(rect.adjusted(0.75, 0.75, -0.75, -0.75), 17, 17);
    QColor fill = isOn ? onboardingAccent() : onboardingWhite(0.07);
    if (isOn)
        fill.setAlphaF(0.32f);
    painter.fillPath(shape, fill);
    painter.setPen(isOn ? QPen(onboardingAccent(), 1.5) : QPen(onboardingWhite(0.08), 1));
    painter.drawPath(shape);
}

// A clickable choice drawn by a function of whether it is on; it reads "on" afresh at every paint.
class Choice : public QWidget {
public:
    using Painter = std::function<void(QPainter&, const QRectF&, bool)>;
    Choice(std::function<bool()> isOn, std::function<void()> action, Painter painter, const QString& name,
           QWidget* parent)
        : QWidget(parent), m_isOn(std::move(isOn)), m_action(std::move(action)), m_painter(std::move(painter))
    {
        setFixedHeight(34);
        setMinimumWidth(10);
        setCursor(Qt::PointingHandCursor);
        OnboardingKeyboard::makeReachable(
            this, [this] { trigger(); }, false);
        setObjectName(name);
        setAccessibleName(name);
    }
    bool isOn() const { return m_isOn(); }
    void trigger()
    {
        m_action();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool on = m_isOn();
        paintChoiceBackground(painter, QRectF(rect()), on);
        m_painter(painter, QRectF(rect()), on);
        OnboardingKeyboard::paintFocusRing(painter, *this, QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 9);
        if (log::app().isDebugEnabled()) {
            const QPoint centre = mapToGlobal(rect().center());
            const QString place = QStringLiteral("Onboarding choice %1 at %2 %3")
                                      .arg(objectName())
                                      .arg(centre.x())
                                      .arg(centre.y());
            if (place != m_loggedPlace) {
                m_loggedPlace = place;
                qCDebug(log::app).noquote() << place;
            }
        }
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_action();
    }

private:
    std::function<bool()> m_isOn;
    std::function<void()> m_action;
    Painter m_painter;
    QString m_loggedPlace;
};

// A choice to assistive technologies: a check box that is checked while the choice is on.
QAccessibleInterface* choiceAccessible(const QString&, QObject* object)
{
    auto* choice = dynamic_cast<Choice*>(object);
    if (!choice)
        return nullptr;
    return new SelfDrawnButtonAccessible(
        choice, [choice] { choice->trigger(); }, [choice] { return choice->isOn(); });
}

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
    layout->addStretch(1);
    return card;
}

} // namespace

PersonalizePage::PersonalizePage(SettingsManager& settings, const MarketLogos& logos, QWidget* parent)
    : QWidget(parent), m_settings(settings)
{
    static const bool accessible = [] {
        QAccessible::installFactory(&choiceAccessible);
        return true;
    }();
    (void)accessible;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 12, 0, 0);
    layout->setSpacing(22);
    layout->addWidget(OnboardingPageParts::pageHeader(
        tr("Make it yours"),
        tr("Pick what lives in your notch. You can change all of this later in Settings."), this));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    const auto coins = PersonalizeChoices::offeredCoins();
    for (int i = 0; i < coins.size(); ++i) {
        const CoinInfo coin = coins.at(i);
        auto* chip = new Choice(
            [&settings, id = coin.id] { return settings.trackedCryptoIds.get().contains(id); },
            [&settings, id = coin.id] {
                settings.trackedCryptoIds.set(
                    PersonalizeChoices::toggledCoin(settings.trackedCryptoIds.get(), id));
            },
            [coin, &logos](QPainter& painter, const QRectF& rect, bool on) {
                const QRectF logo(rect.left() + 7, rect.center().y() - 10, 20, 20);
                painter.save();
                painter.setOpacity(on ? 1 : 0.75);
                CoinAvatar::paint(painter, logo, coin.id, coin.symbol, std::nullopt, false, logos);
                painter.restore();
                painter.setFont(OnboardingStyle::font(12, QFont::DemiBold));
                painter.setPen(onboardingWhite(on ? 1 : 0.7));
                const QRectF text(logo.right() + 7, rect.top(), rect.right() - 11 - 10 - logo.right() - 7,
                                  rect.height());
                painter.drawText(
                    text, Qt::AlignVCenter | Qt::AlignLeft,
                    painter.fontMetrics().elidedText(coin.symbol, Qt::ElideRight, qRound(text.width())));
                if (on)
                    NotchSymbol::paint(painter, QRectF(rect.right() - 21, rect.center().y() - 5, 10, 10),
                                       QStringLiteral("checkmark"), onboardingAccentLight(), 9);
            },
            coin.symbol, this);
        m_chips.push_back(chip);
        grid->addWidget(chip, i / 6, i % 6);
    }
    auto* coinsCard = card(tr("Coins you follow"), grid, this);

    auto* segments = new QHBoxLayout;
    segments->setSpacing(4);
    for (const QString& code : PersonalizeChoices::currencies()) {
        auto* segment = new Choice([&settings, code] { return settings.cryptoCurrency.get() == code; },
                                   [&settings, code] { settings.cryptoCurrency.set(code); },
                                   [code](QPainter& painter, const QRectF& rect, bool on) {
                                       painter.setFont(OnboardingStyle::font(12, QFont::DemiBold));
                                       painter.setPen(onboardingWhite(on ? 1 : 0.7));
                                       painter.drawText(rect, Qt::AlignCenter, code);
                                   },
                                   code, this);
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
        Setting<bool>* setting = toggle.setting;
        auto* module = new Choice(
            [setting] { return setting->get(); }, [setting] { setting->set(!setting->get()); },
            [toggle](QPainter& painter, const QRectF& rect, bool on) {
                const QFont font = OnboardingStyle::font(11, QFont::DemiBold);
                const double textWidth = QFontMetricsF(font).horizontalAdvance(toggle.title);
                const double total = 12 + 4 + textWidth;
                const double left = rect.center().x() - total / 2;
                NotchSymbol::paint(painter, QRectF(left, rect.center().y() - 6, 12, 12), toggle.symbol,
                                   on ? onboardingAccentLight() : onboardingWhite(0.55), 10);
                painter.setFont(font);
                painter.setPen(onboardingWhite(on ? 1 : 0.6));
                painter.drawText(QRectF(left + 16, rect.top(), textWidth + 2, rect.height()),
                                 Qt::AlignVCenter | Qt::AlignLeft, toggle.title);
            },
            toggle.title, this);
        module->setMinimumWidth(
            QFontMetrics(OnboardingStyle::font(11, QFont::DemiBold)).horizontalAdvance(toggle.title) + 16 +
            12);
        m_modules.push_back(module);
        modules->addWidget(module);
    }
    auto* modulesCard = card(tr("Modules"), modules, this);

    auto* lower = new QHBoxLayout;
    lower->setSpacing(12);
    lower->addWidget(currencyCard, 1);
    lower->addWidget(modulesCard, 1);
    auto* cards = new QVBoxLayout;
    cards->setSpacing(12);
    cards->addWidget(coinsCard);
    cards->addLayout(lower);
    layout->addLayout(cards);
    layout->addStretch(1);

    // Repaint whenever a setting the page shows changes.
    m_observer.follow([this] {
        (void)m_settings.trackedCryptoIds.get();
        (void)m_settings.cryptoCurrency.get();
        (void)m_settings.musicEnabled.get();
        (void)m_settings.converterEnabled.get();
        (void)m_settings.menuBarIconEnabled.get();
        // What a screen reader says: the coin's name and whether it is followed, a module's state.
        const auto offered = PersonalizeChoices::offeredCoins();
        for (int i = 0; i < m_chips.size() && i < offered.size(); ++i) {
            const bool on = static_cast<Choice*>(m_chips.at(i))->isOn();
            m_chips.at(i)->setAccessibleName(on ? tr("%1, followed").arg(offered.at(i).name)
                                                : tr("%1, not followed").arg(offered.at(i).name));
        }
        for (QWidget* module : m_modules)
            module->setAccessibleDescription(static_cast<Choice*>(module)->isOn() ? tr("On") : tr("Off"));
        update();
        for (QWidget* w : findChildren<QWidget*>())
            w->update();
    });
}

} // namespace lumrik
