/*
 * Builds a row of links once and rearranges the same widgets as the width changes. The constructor
 * creates the items and two nested layouts, and arrange() moves the items between them.
 * resizeEvent() chooses the arrangement by comparing the summed size hints with the width given,
 * while minimumSizeHint() reports the narrower need, so that a parent can shrink the line far
 * enough for the second arrangement to come into use.
 */
#include "support/ui/SupportContactLine.h"

#include "settings/ui/SettingsLinkRows.h"
#include "settings/ui/SettingsStyle.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace lumrik {

namespace {

// The middle dot between two items: drawn, not text, so assistive technologies do not read it out.
class SeparatorDot final : public QWidget {
public:
    SeparatorDot(double opacity, QWidget* parent) : QWidget(parent), m_opacity(opacity)
    {
        // The font is set on the widget so that sizeHint() and the painter measure and draw the
        // dot with the same one.
        setFont(SettingsStyle::font(12, QFont::Medium));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }
    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        return {metrics.horizontalAdvance(QStringLiteral("\u00b7")), metrics.height()};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(SettingsStyle::white(m_opacity));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("\u00b7"));
    }

private:
    double m_opacity;
};

} // namespace

SupportContactLine::SupportContactLine(Tone tone, std::function<void()> feedback, QString email,
                                       QUrl trustPage, QWidget* parent)
    : QWidget(parent), m_tone(tone)
{
    const QFont font = SettingsStyle::font(12, QFont::Medium);
    auto* feedbackLink = new SettingsFooterLink(
        QCoreApplication::translate("SupportContactLine", "Feedback & support"), std::move(feedback), this);
    feedbackLink->setOpacities(tone.rest, tone.hover);
    m_feedback = feedbackLink;
    m_feedback->setFont(font);
    m_feedback->setToolTip(
        QCoreApplication::translate("SupportContactLine", "Report a bug, suggest an idea or ask a question"));
    m_feedback->setAccessibleDescription(
        QCoreApplication::translate("SupportContactLine", "Opens the feedback form"));
    // The address and the dot before it are made together or not at all, so the rest of the code
    // tests m_email alone before it uses either. The trust link and m_secondDot are paired the
    // same way.
    if (!email.isEmpty()) {
        m_firstDot = new SeparatorDot(tone.separator, this);
        m_email = new QLabel(email, this);
        m_email->setTextFormat(Qt::PlainText);
        SettingsStyle::styleText(m_email, 12, QFont::Medium, tone.rest);
        m_email->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_email->setAccessibleName(QCoreApplication::translate("SupportContactLine", "Support email: ") +
                                   email);
    }
    if (!trustPage.isEmpty()) {
        m_secondDot = new SeparatorDot(tone.separator, this);
        auto* trustLink = new SettingsFooterLink(
            QCoreApplication::translate("SupportContactLine", "Is this the real Lumrik?"), trustPage, this);
        trustLink->setOpacities(tone.rest, tone.hover);
        m_trust = trustLink;
        m_trust->setFont(font);
        // Host and path only: the scheme and any query are left out of what is read aloud.
        m_trust->setAccessibleDescription(
            QCoreApplication::translate("SupportContactLine", "Opens %1 in your browser")
                .arg(trustPage.host() + trustPage.path()));
    }
    auto* lines = new QVBoxLayout(this);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(4);
    // The arrangement follows the width given, so the one-line width is no minimum.
    lines->setSizeConstraint(QLayout::SetNoConstraint);
    m_firstLine = new QWidget(this);
    auto* first = new QHBoxLayout(m_firstLine);
    first->setContentsMargins(0, 0, 0, 0);
    first->setSpacing(6);
    // This stays item 0 of the outer layout; arrange() relies on it to find the trust link at
    // index 1.
    lines->addWidget(m_firstLine, 0, Qt::AlignHCenter);
    arrange(true);
}

void SupportContactLine::arrange(bool oneLine)
{
    m_oneLine = oneLine;
    // The casts hold because the constructor installs exactly these two layout types before its
    // first call to arrange().
    auto* first = static_cast<QHBoxLayout*>(m_firstLine->layout());
    auto* lines = static_cast<QVBoxLayout*>(layout());
    while (first->count())
        first->takeAt(0);
    // Item 1 exists only if the last arrangement put the trust link on its own line. Deleting the
    // layout item leaves the link itself alive, to be added again below.
    if (lines->count() > 1)
        delete lines->takeAt(1);
    first->addWidget(m_feedback);
    if (m_email) {
        first->addWidget(m_firstDot);
        first->addWidget(m_email);
    }
    if (m_trust) {
        // The dot before the link goes with it onto the second line.
        if (oneLine) {
            first->addWidget(m_secondDot);
            first->addWidget(m_trust);
        } else {
            lines->addWidget(m_trust, 0, Qt::AlignHCenter);
        }
        // A widget that changes parents is hidden until shown again.
        m_secondDot->setVisible(oneLine);
        m_trust->show();
    }
}

QSize SupportContactLine::minimumSizeHint() const
{
    // The 12 is the first line's spacing of 6 on both sides of the dot. With a feedback link of
    // 120, a dot of 4 and an address of 150, the first line needs 120 + 12 + 4 + 150 = 286; a
    // trust link of 130 fits below that, so 286 is the result.
    int width = m_feedback->sizeHint().width();
    if (m_email)
        width += 12 + m_firstDot->sizeHint().width() + m_email->sizeHint().width();
    if (m_trust)
        width = std::max(width, m_trust->sizeHint().width());
    return {width, QWidget::minimumSizeHint().height()};
}

void SupportContactLine::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    int oneLineWidth = m_feedback->sizeHint().width();
    if (m_email)
        oneLineWidth += 12 + m_firstDot->sizeHint().width() + m_email->sizeHint().width();
    if (m_trust)
        oneLineWidth += 12 + m_secondDot->sizeHint().width() + m_trust->sizeHint().width();
    // Taking those widths further, the trust link adds 12 + 4 + 130 = 146, so one line needs 432:
    // a width of 432 keeps it, 431 breaks it. Rearranging only when the answer changes spares the
    // layouts on ordinary resizes.
    const bool fits = oneLineWidth <= width();
    if (fits != m_oneLine)
        arrange(fits);
}

} // namespace lumrik
