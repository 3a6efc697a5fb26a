#include "onboarding/ui/FinishPage.h"

#include "onboarding/ui/OnboardingPageParts.h"
#include "onboarding/ui/OnboardingStyle.h"
#include "settings/SettingsManager.h"
#include "settings/ui/LaunchAtLoginViews.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <array>

namespace lumrik {

QString FinishPage::heading()
{
    return tr("You’re all set");
}

FinishPage::FinishPage(SettingsManager& settings, LaunchAtLogin& launchAtLogin,
                       std::function<QStringList()> leftOff, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_leftOff(std::move(leftOff)), m_step(steps()[0])
{
    auto* layout = new QVBoxLayout(this);
    m_layout = layout;
    layout->setContentsMargins(0, 14, 0, 0);
    layout->setSpacing(m_step.pageSpacing);
    layout->addWidget(OnboardingPageParts::pageHeader(
        heading(), tr("Lumrik lives in your notch now. Here is how to reach it."), this));
    auto* column = new QWidget(this);
    column->setFixedWidth(470);
    m_tips = new QVBoxLayout(column);
    m_tips->setContentsMargins(0, 0, 0, 0);
    m_tips->setSpacing(m_step.tipSpacing);
    // Centred in a row of its own, so that the page measures the tips at the column's width (aligned in
    // the page's layout they were measured at the page's, on fewer lines, and cut to that).
    auto* centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addWidget(column);
    centred->addStretch(1);
    layout->addLayout(centred);
    auto* toggle = new LaunchAtLoginOnboardingToggle(launchAtLogin, this);
    layout->addWidget(toggle, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    m_observer.follow([this] {
        (void)m_settings.globalShortcutEnabled.get();
        (void)m_settings.globalShortcut.get();
        (void)m_settings.menuBarIconEnabled.get();
        if (m_leftOff)
            (void)m_leftOff();
        rebuildTips();
        fitToHeight();
    });
}

const std::array<FinishPage::Step, 4>& FinishPage::steps()
{
    static const std::array<Step, 4> all{{{26, 10, 10, 13}, {18, 8, 8, 13}, {14, 6, 6, 12}, {10, 4, 5, 11}}};
    return all;
}

void FinishPage::apply(const Step& step)
{
    m_step = step;
    m_layout->setSpacing(step.pageSpacing);
    m_tips->setSpacing(step.tipSpacing);
    for (int i = 0; i < m_tips->count(); ++i) {
        QWidget* card = m_tips->itemAt(i)->widget();
        if (!card)
            continue;
        if (QLayout* row = card->layout())
            row->setContentsMargins(14, step.tipMargin, 14, step.tipMargin);
        if (auto* label = card->findChild<QLabel*>()) {
            QFont font = label->font();
            font.setPixelSize(step.textSize);
            label->setFont(font);
        }
    }
}

void FinishPage::fitToHeight()
{
    if (height() <= 0 || width() <= 0)
        return;
    for (const Step& step : steps()) {
        apply(step);
        // Nested layouts keep their measures until told: the row centring the tips is not told by them.
        for (QLayout* nested : findChildren<QLayout*>())
            nested->invalidate();
        if (m_layout->totalHeightForWidth(width()) <= height())
            return;
    }
}

void FinishPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitToHeight();
}

void FinishPage::showEvent(QShowEvent* event)
{
    // The launch-at-login switch reads whether it is offered as it shows, before the page does.
    QWidget::showEvent(event);
    fitToHeight();
}

void FinishPage::rebuildTips()
{
    while (QLayoutItem* item = m_tips->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const auto tip = [this](const QString& symbol, const QString& text) {
        auto* card = new OnboardingCard(18, m_tips->parentWidget());
        card->setProperty("lumrikTip", text);
        auto* row = new QHBoxLayout(card);
        row->setContentsMargins(14, m_step.tipMargin, 14, m_step.tipMargin);
        row->setSpacing(14);
        // The badge and the text share one centre line, however many lines the text wraps onto.
        auto* badge = new SymbolDisc(symbol, onboardingAccentLight(), 30, 14, 0.18, card);
        QColor disc = onboardingAccent();
        disc.setAlphaF(0.18f);
        badge->setDiscColor(disc);
        row->addWidget(badge, 0, Qt::AlignVCenter);
        row->addWidget(OnboardingStyle::label(text, m_step.textSize, QFont::Normal, onboardingWhite(0.75),
                                              card, Qt::AlignLeft | Qt::AlignVCenter),
                       1);
        card->setAccessibleName(text);
        m_tips->addWidget(card);
    };
    tip(QStringLiteral("cursorarrow.motionlines"), tr("Hover the notch to open it. Move away to close."));
    if (m_settings.globalShortcutEnabled.get())
        tip(QStringLiteral("keyboard"), tr("Press %1 anywhere to open or close it.")
                                            .arg(m_settings.globalShortcut.get().displayString()));
    if (m_settings.menuBarIconEnabled.get())
        tip(QStringLiteral("menubar.rectangle"),
            tr("The tray icon opens Settings, alerts and this tour again."));
    tip(QStringLiteral("bell"), tr("Click the bell on a coin or stock to set a price alert."));
    // What was not allowed goes off with the tour: said here, with where to turn it on again.
    if (const QStringList off = m_leftOff ? m_leftOff() : QStringList(); !off.isEmpty())
        tip(QStringLiteral("bell.slash"), tr("Left off: %1. Turn them on any time in Settings › Privacy.")
                                              .arg(off.join(QStringLiteral(", "))));
}

QStringList FinishPage::tipTexts() const
{
    QStringList texts;
    for (int i = 0; i < m_tips->count(); ++i)
        if (QWidget* card = m_tips->itemAt(i)->widget())
            texts << card->property("lumrikTip").toString();
    return texts;
}

} // namespace lumrik
