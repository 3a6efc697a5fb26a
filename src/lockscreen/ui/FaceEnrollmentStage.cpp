/*
 * Stacks an optional title, the instruction and the ring in one column, and keeps the instruction
 * in step with the scan. The observer's callback turns the scan's state and hint into text, and
 * showMessage swaps that text at once, then fades it in through a tween on the label's opacity
 * effect. The effect is enabled only while a fade runs, and messageOpacity relies on that.
 */
#include "lockscreen/ui/FaceEnrollmentStage.h"

#include "common/Spring.h"
#include "lockscreen/FaceEnrollmentScan.h"
#include "lockscreen/ui/FaceEnrollmentRing.h"
#include "platform/DesktopAccessibility.h"
#include "settings/ui/SettingsStyle.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace lumrik {

namespace {

constexpr Spring kMessageFade{0.25, 1.0, 0};

} // namespace

FaceEnrollmentStage::FaceEnrollmentStage(FaceEnrollmentScan& scan, const std::optional<QString>& title,
                                         int ringSize, QWidget* parent)
    : QWidget(parent), m_scan(scan)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(20);
    auto* header = new QVBoxLayout;
    header->setSpacing(6);
    if (title) {
        auto* heading = new QLabel(*title, this);
        heading->setAlignment(Qt::AlignCenter);
        SettingsStyle::styleText(heading, 20, QFont::Bold, 1.0, true);
        header->addWidget(heading);
    }
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("enrollmentMessage"));
    m_message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_message->setWordWrap(true);
    m_message->setFixedHeight(36);
    SettingsStyle::styleText(m_message, 13, QFont::Normal, 0.6, true);
    m_messageFade = new QGraphicsOpacityEffect(m_message);
    m_messageFade->setOpacity(1);
    m_messageFade->setEnabled(false);
    m_message->setGraphicsEffect(m_messageFade);
    header->addWidget(m_message);
    layout->addLayout(header);
    m_ring = new FaceEnrollmentRing(scan, ringSize, this);
    layout->addWidget(m_ring, 0, Qt::AlignHCenter);

    // Comes last because the callback writes to the label and its effect, which must both exist by
    // then.
    m_observer.follow([this] { showMessage(enrollmentGuidanceText(m_scan.state(), m_scan.hint())); });
}

// Unchanged text returns early, so a scan update that leaves the wording alone does not restart a
// running fade.
void FaceEnrollmentStage::showMessage(const QString& text)
{
    if (text == m_message->text())
        return;
    // Read before setText, since the test needs the old text: a first message has nothing to
    // replace and appears at once.
    const bool fades =
        !m_message->text().isEmpty() && isVisible() && !DesktopAccessibility::current().reduceMotion;
    m_message->setText(text);
    if (!fades) {
        // A fade still running from the message before would go on writing its own opacity over
        // the 1 set here.
        m_fade.stop();
        m_messageFade->setOpacity(1);
        m_messageFade->setEnabled(false);
        return;
    }
    m_messageFade->setEnabled(true);
    m_fade.of(*this).start(
        kMessageFade.settleTime(), [](double t) { return kMessageFade.progress(t); },
        [this](double progress) { m_messageFade->setOpacity(std::clamp(progress, 0.0, 1.0)); },
        [this] {
            // At rest the message draws without the effect.
            m_messageFade->setOpacity(1);
            m_messageFade->setEnabled(false);
        });
}

// A disabled effect takes no part in drawing, so the opacity it holds counts only while it is
// enabled.
double FaceEnrollmentStage::messageOpacity() const
{
    return m_messageFade->isEnabled() ? m_messageFade->opacity() : 1;
}

QString FaceEnrollmentStage::message() const
{
    return m_message->text();
}

} // namespace lumrik
