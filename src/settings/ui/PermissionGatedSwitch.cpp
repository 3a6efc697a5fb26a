#include "settings/ui/PermissionGatedSwitch.h"

#include "common/Easing.h"
#include "common/ui/PermissionPrePrompt.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsFade.h"
#include "settings/ui/SettingsPlaceLog.h"
#include "settings/ui/SettingsToggleRow.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumrik {

PermissionGatedSwitch::PermissionGatedSwitch(Content content, QWidget* parent)
    : QWidget(parent), m_content(std::move(content))
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // The switch shows on only while the feature is wanted and allowed; a click turns the wish around
    // (while it waits for the permission, a click takes the wish back).
    m_row = new SettingsToggleRow(
        m_content.icon, m_content.color, m_content.title, m_content.subtitle,
        [this] { return m_content.gate().switchOn(); },
        [this](bool) { m_content.setWanted(!m_content.gate().wanted); }, this);
    m_layout->addWidget(m_row);
    if (!m_content.journeyName.isEmpty())
        logPlaceForJourneys(m_row->toggle(), m_content.journeyName);
    m_observer.follow([this] {
        const PermissionGate gate = m_content.gate();
        const QString waiting = m_content.waitingSubtitle ? m_content.waitingSubtitle() : QString();
        showGate(gate, waiting);
    });
}

PermissionGatedSwitch::~PermissionGatedSwitch() = default;

void PermissionGatedSwitch::showGate(const PermissionGate& gate, const QString& waiting)
{
    // A new state after this switch asked: the ask is over; a refusal takes the wish back.
    if (m_gate && m_gate->state != gate.state) {
        const PermissionGate::Reaction reaction = gate.react(gate.state, m_isAsking);
        if (reaction.stopsAsking)
            m_isAsking = false;
        if (reaction.dropsWish) {
            // Written after this read is over, so the observer sees the new wish and shows it.
            QMetaObject::invokeMethod(
                this, [this] { m_content.setWanted(false); }, Qt::QueuedConnection);
        }
    }
    m_gate = gate;
    m_row->setSubtitle(gate.showsWaitingSubtitle() ? waiting : m_content.subtitle);
    showPrompt(gate.prompt(m_isAsking));
}

void PermissionGatedSwitch::fade(QWidget* block, double from, double to)
{
    auto* effect = new QGraphicsOpacityEffect(block);
    effect->setOpacity(from);
    block->setGraphicsEffect(effect);
    std::function<void()> finished;
    if (to > from) {
        // Drawn without the effect once it is fully in.
        finished = [block] { block->setGraphicsEffect(nullptr); };
    } else {
        finished = [block] {
            block->hide();
            block->deleteLater();
        };
    }
    SettingsFade::of(*block).start(*effect, from, to, kFadeSeconds, &Easing::inOutQuad, std::move(finished));
}

void PermissionGatedSwitch::showPrompt(PermissionGate::PromptForm form, Leave leave)
{
    if (form == m_form)
        return;
    m_form = form;
    if (m_block) {
        QWidget* block = m_block;
        // The keyboard on the card's buttons (Continue, Not now) stays with the switch as the card goes:
        // disabled or hidden with the keyboard, the card would hand it on down the window.
        if (QWidget* focused = QApplication::focusWidget(); focused && block->isAncestorOf(focused))
            m_row->toggle()->setFocus(Qt::OtherFocusReason);
        m_block = nullptr;
        m_divider = nullptr;
        m_prompt = nullptr;
        m_continue = nullptr;
        m_notNow = nullptr;
        block->setEnabled(false);
        if (m_fading) {
            m_fading->hide();
            m_fading->deleteLater();
        }
        if (leave == Leave::fade && isVisible()) {
            m_fading = block;
            fade(block, 1, 0);
        } else {
            block->hide();
            block->deleteLater();
        }
    }
    if (form == PermissionGate::PromptForm::none)
        return;
    const Prompt& texts = m_content.prompt;
    const bool asks = form == PermissionGate::PromptForm::ask;
    const QString proceed = asks ? texts.askButton : texts.settingsButton;
    PermissionPrePrompt::Content card{texts.icon,
                                      texts.color,
                                      asks ? texts.askTitle : texts.settingsTitle,
                                      asks ? texts.askMessage : texts.settingsMessage,
                                      texts.promise,
                                      proceed,
                                      tr("Not now"),
                                      PermissionPrePrompt::Size::Regular,
                                      {},
                                      {}};
    m_notNow = SettingsButtonStyle::make(tr("Not now"), SettingsButtonStyle::Kind::Secondary);
    card.notNowControl = m_notNow;
    if (!proceed.isEmpty()) {
        m_continue = SettingsButtonStyle::make(proceed, SettingsButtonStyle::Kind::Primary);
        card.continueControl = m_continue;
    }
    m_block = new QWidget(this);
    auto* blockLayout = new QVBoxLayout(m_block);
    blockLayout->setContentsMargins(0, 0, 0, 0);
    blockLayout->setSpacing(0);
    m_divider = new SettingsDivider(kDividerInset, m_block);
    m_prompt = new PermissionPrePrompt(std::move(card), m_block);
    if (m_continue) {
        connect(m_continue, &QPushButton::clicked, this, &PermissionGatedSwitch::pressContinue);
        if (!m_content.journeyName.isEmpty())
            logPlaceForJourneys(m_continue, m_content.journeyName + QStringLiteral(".continue"));
    }
    connect(m_notNow, &QPushButton::clicked, this, [this] { m_content.setWanted(false); });
    blockLayout->addWidget(m_divider);
    blockLayout->addWidget(m_prompt);
    // Below a block that still fades out.
    m_layout->addWidget(m_block);
    if (isVisible())
        fade(m_block, 0, 1);
}

void PermissionGatedSwitch::pressContinue()
{
    if (m_form == PermissionGate::PromptForm::ask) {
        m_isAsking = true;
        if (m_gate)
            showPrompt(m_gate->prompt(true), Leave::atOnce);
        if (m_content.ask)
            m_content.ask();
    } else if (m_content.openSettings) {
        m_content.openSettings();
    }
}

} // namespace lumrik
