#include "onboarding/ui/FinishPage.h"

#include "onboarding/ui/OnboardingPageParts.h"
#include "onboarding/ui/OnboardingStyle.h"
#include "settings/SettingsManager.h"
#include "settings/ui/LaunchAtLoginViews.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace lumrik {

FinishPage::FinishPage(SettingsManager& settings, LaunchAtLogin& launchAtLogin,
                       std::function<QStringList()> leftOff, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_leftOff(std::move(leftOff))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 14, 0, 0);
    layout->setSpacing(26);
    layout->addWidget(OnboardingPageParts::pageHeader(
        tr("You’re all set"), tr("Lumrik lives in your notch now. Here is how to reach it."), this));
    auto* column = new QWidget(this);
    column->setFixedWidth(470);
    m_tips = new QVBoxLayout(column);
    m_tips->setContentsMargins(0, 0, 0, 0);
    m_tips->setSpacing(10);
    layout->addWidget(column, 0, Qt::AlignHCenter);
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
    });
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
        row->setContentsMargins(14, 10, 14, 10);
        row->setSpacing(14);
        // The badge and the text share one centre line, however many lines the text wraps onto.
        auto* badge = new SymbolDisc(symbol, onboardingAccentLight(), 30, 14, 0.18, card);
        QColor disc = onboardingAccent();
        disc.setAlphaF(0.18f);
        badge->setDiscColor(disc);
        row->addWidget(badge, 0, Qt::AlignVCenter);
        row->addWidget(OnboardingStyle::label(text, 13, QFont::Normal, onboardingWhite(0.75), card,
                                              Qt::AlignLeft | Qt::AlignVCenter),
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
