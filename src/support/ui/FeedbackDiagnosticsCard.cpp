/*
 * Shows the diagnostics switch and, under a disclosure, a list of what a feedback message would
 * carry. The controller holds the switch, the snapshot and the hash; rebuild reads them under an
 * observer and makes the whole list anew, with addRow noting each row's texts in m_rows. Opening
 * and closing runs apart from that: setExpanded fades the list through m_listFade and turns the
 * chevron through turnChevron. Only the state of the disclosure and of the log block is the card's
 * own, so both survive a rebuild.
 */
#include "support/ui/FeedbackDiagnosticsCard.h"

#include "common/Palette.h"
#include "platform/DesktopAccessibility.h"
#include "platform/Log.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsStyle.h"
#include "settings/ui/SettingsToggleRow.h"
#include "support/FeedbackController.h"
#include "support/ui/BusySpinner.h"
#include "support/ui/FrameFade.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace lumrik {

namespace {
constexpr QColor kTeal{64, 200, 224};
constexpr int kLabelWidth = 118;
// Multiplied into each opacity of an unsent part: a value drawn at 0.85 goes down to about 0.38.
constexpr double kDimmed = 0.45;

QLabel* text(const QString& content, qreal size, QFont::Weight weight, double opacity, QWidget* parent)
{
    auto* label = new QLabel(content, parent);
    // QLabel guesses the format by default, and a value holding something like <user> could be
    // taken for markup.
    label->setTextFormat(Qt::PlainText);
    SettingsStyle::styleText(label, size, weight, opacity, true);
    return label;
}

// The disclosure's chevron, turned by its angle in degrees: 0 points right, 90 down.
class Chevron : public QWidget {
public:
    // Keeps a reference to the owner's angle, not a copy. The owner changes its own number and
    // asks for a repaint, and the number must live as long as the chevron is painted.
    Chevron(const double& angle, QWidget* parent) : QWidget(parent), m_angle(angle)
    {
        setFixedSize(14, 14);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The origin moves to the middle first, so that the symbol turns about its own centre and
        // not about the widget's corner.
        painter.translate(width() / 2.0, height() / 2.0);
        painter.rotate(m_angle);
        SettingsStyle::paintSymbol(painter, QRectF(-7, -7, 14, 14), QStringLiteral("chevron.right"),
                                   SettingsStyle::white(0.4), 11);
    }

private:
    const double& m_angle;
};

// A colour at a share of its own opacity, as a style sheet names it.
QString dimmedName(QColor color, double dimmed)
{
    // The colour's own opacity is scaled, not replaced: white at 0.7 drawn at 0.45 ends at 0.315.
    // The alpha is then written on QColor's scale of 0 to 255.
    color.setAlphaF(static_cast<float>(color.alphaF() * dimmed));
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

QLabel* sectionTitle(const QString& title, double dimmed, QWidget* parent)
{
    // The capitals go into the label's text itself, so reading the label back gives them too.
    auto* label = new QLabel(title.toUpper(), parent);
    QFont font = SettingsStyle::font(10, QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, SettingsStyle::white(0.45 * dimmed));
    label->setPalette(palette);
    return label;
}
} // namespace

QString FeedbackDiagnosticsCard::screenText(const FeedbackDiagnostics::Display& display,
                                            const QLocale& locale)
{
    // The scale is rounded to tenths, and the decimal is dropped when it would be zero: 1.25 reads
    // "1.3", while 2.0 and 1.96 both read "2".
    QString out =
        QStringLiteral("%1×%2 @%3x")
            .arg(display.width)
            .arg(display.height)
            .arg(locale.toString(std::round(display.scale * 10) / 10, 'f',
                                 std::round(display.scale * 10) == std::round(display.scale) * 10 ? 0 : 1));
    // The notch is named only when both of its sides are known.
    if (display.notchWidth && display.notchHeight)
        out += QCoreApplication::translate("FeedbackDiagnosticsCard", ", notch %1×%2")
                   .arg(*display.notchWidth)
                   .arg(*display.notchHeight);
    if (display.isBuiltIn)
        out += QCoreApplication::translate("FeedbackDiagnosticsCard", ", built-in");
    return out;
}

// Modules that are off are not listed; with none on, a dash stands in so that the row is not
// blank.
QString FeedbackDiagnosticsCard::modulesText(const QMap<QString, bool>& modules)
{
    QStringList on;
    for (auto it = modules.begin(); it != modules.end(); ++it)
        if (it.value())
            on.append(it.key());
    std::sort(on.begin(), on.end());
    return on.isEmpty() ? QStringLiteral("—") : on.join(QStringLiteral(", "));
}

QString FeedbackDiagnosticsCard::permissionText(const FeedbackDiagnostics::Permission& permission)
{
    return permission.state + QStringLiteral(", ") +
           (permission.asked ? QCoreApplication::translate("FeedbackDiagnosticsCard", "asked")
                             : QCoreApplication::translate("FeedbackDiagnosticsCard", "never asked"));
}

// Shows ten digits of the hash, enough to compare two by eye; the cut is for display only and
// leaves the controller's hash as it is.
QString FeedbackDiagnosticsCard::deviceIdText(const QString& hash)
{
    return QCoreApplication::translate("FeedbackDiagnosticsCard", "%1…%2 (a one-way hash, not the id itself)")
        .arg(hash.left(6), hash.right(4));
}

// The controller must outlive the card: the switch's callbacks, the observer's function and both
// animations, which run on its clock and scheduler, refer to it. Reduced motion is read once here,
// so a later change of that setting does not reach this card.
FeedbackDiagnosticsCard::FeedbackDiagnosticsCard(FeedbackController& controller,
                                                 DesktopSettingsMonitor& desktop, QWidget* parent)
    : GlassCard(18, std::nullopt, desktop, parent), m_controller(controller),
      m_reduceMotion(DesktopAccessibility::current().reduceMotion),
      m_chevronTurn(controller.clock(), controller.scheduler())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The row reads and writes the controller's value directly. A flip therefore reaches the list
    // by way of the observer, not through a call from here.
    m_toggle = new SettingsToggleRow(
        QStringLiteral("stethoscope"), kTeal,
        QCoreApplication::translate("FeedbackDiagnosticsCard", "Include diagnostics"),
        QCoreApplication::translate("FeedbackDiagnosticsCard", "Helps us find the problem faster"),
        [&controller] { return controller.includeDiagnostics(); },
        [&controller](bool on) { controller.includeDiagnostics.set(on); }, this);
    layout->addWidget(m_toggle);
    layout->addWidget(new SettingsDivider(56, this));

    m_disclosure = new QPushButton(this);
    m_disclosure->setFlat(true);
    m_disclosure->setCursor(Qt::PointingHandCursor);
    m_disclosure->setFocusPolicy(Qt::TabFocus);
    m_disclosure->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    // The button has no text of its own, as its label is a child widget, so a screen reader needs
    // the name set here.
    m_disclosure->setAccessibleName(
        QCoreApplication::translate("FeedbackDiagnosticsCard", "What’s included"));
    auto* disclosureLayout = new QHBoxLayout(m_disclosure);
    disclosureLayout->setContentsMargins(16, 10, 16, 10);
    auto* what = text(QCoreApplication::translate("FeedbackDiagnosticsCard", "What’s included"), 12.5,
                      QFont::Medium, 0.75, m_disclosure);
    what->setWordWrap(false);
    // Without this the label would take the presses meant for the button beneath it.
    what->setAttribute(Qt::WA_TransparentForMouseEvents);
    disclosureLayout->addWidget(what);
    disclosureLayout->addStretch(1);
    m_chevron = new Chevron(m_chevronAngle, m_disclosure);
    disclosureLayout->addWidget(m_chevron);
    // QPushButton works out its size from its own text and icon and ignores a layout inside it, so
    // the height is taken over by hand.
    m_disclosure->setMinimumHeight(disclosureLayout->sizeHint().height());
    connect(m_disclosure, &QPushButton::clicked, this, [this] { setExpanded(!m_expanded); });
    layout->addWidget(m_disclosure);

    m_list = new QScrollArea(this);
    // The content follows the viewport's width, so long values wrap; there is no horizontal bar to
    // reach text beyond the edge.
    m_list->setWidgetResizable(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    m_list->setMaximumHeight(kMaxListHeight);
    m_list->setVisible(false);
    layout->addWidget(m_list);
    // The card grows and shrinks with the list, and the sheet with the card.
    m_listFade = new FrameFade(*m_list, controller.clock(), controller.scheduler(),
                               FrameFade::Through::effect, FrameFade::Room::follows);
    // Needs the chevron, the button and the fade, so it comes after all three are made. The card
    // is not visible yet, so the chevron is set without a turn.
    setExpanded(false);
    // Followed last, because rebuild puts its content into m_list and reads its scroll bar.
    m_observer.follow([this] { rebuild(); });
}

// Safe to call with the state it already has. The button's look doesn't carry that state, so it is
// also given to screen readers as the description.
void FeedbackDiagnosticsCard::setExpanded(bool expanded)
{
    m_expanded = expanded;
    // A fade is no motion: the list fades with reduced motion too.
    m_listFade->setShown(expanded, FadeMotion::spring(kDisclosureSpring));
    turnChevron(expanded ? kOpenAngle : 0);
    qCDebug(log::app) << (expanded ? "What's included opened" : "What's included closed");
    m_disclosure->setAccessibleDescription(
        expanded ? QCoreApplication::translate("FeedbackDiagnosticsCard", "Expanded")
                 : QCoreApplication::translate("FeedbackDiagnosticsCard", "Collapsed"));
    m_disclosure->update();
    // The card's wanted height changes with the list, and the layout around it has to ask again.
    updateGeometry();
}

// Turns towards an angle from wherever the chevron stands. Closed at 40 degrees on its way open,
// it goes from 40 to 0 and is at 20 when the fraction is 0.5.
void FeedbackDiagnosticsCard::turnChevron(double angle)
{
    // Unseen or with reduced motion it is simply there; otherwise it springs from where it is now.
    if (m_reduceMotion || !isVisible()) {
        // Stopped before the angle is set, or the next frame of an earlier turn would overwrite
        // it.
        m_chevronTurn.stop();
        setChevronAngle(angle);
        return;
    }
    const double from = m_chevronAngle;
    // At rest on the wanted angle there is nothing to do. A running turn may only be passing that
    // angle on its way elsewhere, so it is replaced even when the two are equal.
    if (from == angle && !m_chevronTurn.isRunning())
        return;
    m_chevronTurn.start(
        kDisclosureSpring.settleTime(), [](double t) { return kDisclosureSpring.progress(t); },
        [this, from, angle](double fraction) { setChevronAngle(from + (angle - from) * fraction); });
}

// The one place that changes the angle after construction; the chevron reads the same member when
// it paints, so it must be asked to repaint.
void FeedbackDiagnosticsCard::setChevronAngle(double angle)
{
    m_chevronAngle = angle;
    m_chevron->update();
}

void FeedbackDiagnosticsCard::hideEvent(QHideEvent* event)
{
    // No frames while nobody looks: the chevron is at its end.
    m_chevronTurn.stop();
    // m_expanded already holds the state being turned to, so a turn cut off halfway still ends at
    // the right angle.
    setChevronAngle(m_expanded ? kOpenAngle : 0);
    GlassCard::hideEvent(event);
}

// The choice is remembered even while there is no log to show. rebuild calls this again once it
// has made a new block and button, so an opened log stays open when the list is replaced.
void FeedbackDiagnosticsCard::setShowsLog(bool shows)
{
    m_showsLog = shows;
    if (m_logBlock)
        m_logBlock->setVisible(shows);
    if (m_logButton)
        m_logButton->setText(shows ? QCoreApplication::translate("FeedbackDiagnosticsCard", "Hide")
                                   : QCoreApplication::translate("FeedbackDiagnosticsCard", "Show"));
}

// Returns the title as drawn, in the capitals sectionTitle gives it; empty before the first
// rebuild.
QString FeedbackDiagnosticsCard::diagnosticsTitle() const
{
    return m_diagnosticsTitle ? m_diagnosticsTitle->text() : QString();
}

// This is the factor put into the colours, 1.0 or kDimmed, not an opacity set on a widget.
double FeedbackDiagnosticsCard::diagnosticsOpacity() const
{
    return m_dimmed;
}

// Gives the lines whether or not the block is unfolded; empty when the snapshot is missing or has
// no log lines.
QString FeedbackDiagnosticsCard::logText() const
{
    return m_logBlock ? m_logBlock->text() : QString();
}

// The section's layout must already sit on a widget, since the row takes that widget as its
// parent. The new row is the last item of the section, which rebuild relies on for the log button.
void FeedbackDiagnosticsCard::addRow(QVBoxLayout* section, const QString& label, const QString& value,
                                     double dimmed)
{
    auto* row = new QWidget(section->parentWidget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* name = text(label, 11.5, QFont::Normal, 0.55 * dimmed, row);
    // One fixed width for every name lines the values up in a column; the value takes the rest of
    // the row.
    name->setFixedWidth(kLabelWidth);
    name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(name, 0, Qt::AlignTop);
    auto* shown = text(value, 11.5, QFont::Normal, 0.85 * dimmed, row);
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(shown, 1, Qt::AlignTop);
    section->addWidget(row);
    m_rows.append({label, value});
}

// Makes all rows anew instead of patching them, so no row can be left over from an earlier
// snapshot. The switch sits outside the list, so flipping it does not delete the widget that is
// handling the click.
void FeedbackDiagnosticsCard::rebuild()
{
    // What this reads is followed: every change of the switch, the snapshot or the hash rebuilds the list.
    const bool included = m_controller.includeDiagnostics();
    // What is not sent is drawn dimmed, by its colours: an effect here would nest under the list's fade.
    m_dimmed = included ? 1.0 : kDimmed;
    const std::optional<FeedbackDiagnostics> diagnostics = m_controller.diagnostics();
    const SupportSystemInfo& system = m_controller.system();
    // Taken before the swap and put back after it, because QScrollArea moves its bars to the start
    // when it gets a new widget.
    const int scroll = m_list->verticalScrollBar()->value();

    m_rows.clear();
    // Both belong to the old content, which is deleted below, and the new one may have no log.
    // Left set, they would dangle and setShowsLog would use them.
    m_logButton = nullptr;
    m_logBlock = nullptr;
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 0, 16, 12);
    layout->setSpacing(10);

    // This section keeps its full strength with the switch off, as its rows do not depend on it.
    auto* always = new QWidget(content);
    auto* alwaysLayout = new QVBoxLayout(always);
    alwaysLayout->setContentsMargins(0, 0, 0, 0);
    alwaysLayout->setSpacing(5);
    alwaysLayout->addWidget(
        sectionTitle(QCoreApplication::translate("FeedbackDiagnosticsCard", "Always sent"), 1.0, always));
    addRow(
        alwaysLayout, QCoreApplication::translate("FeedbackDiagnosticsCard", "Message"),
        QCoreApplication::translate("FeedbackDiagnosticsCard", "Type, text, and your email if you add one"));
    addRow(alwaysLayout, QCoreApplication::translate("FeedbackDiagnosticsCard", "App"), system.appVersion);
    addRow(alwaysLayout, QCoreApplication::translate("FeedbackDiagnosticsCard", "System"), system.osVersion);
    addRow(alwaysLayout, QCoreApplication::translate("FeedbackDiagnosticsCard", "Computer model"),
           system.model);
    layout->addWidget(always);

    m_diagnosticsSection = new QWidget(content);
    auto* added = new QVBoxLayout(m_diagnosticsSection);
    added->setContentsMargins(0, 0, 0, 0);
    added->setSpacing(5);
    m_diagnosticsTitle = sectionTitle(
        included ? QCoreApplication::translate("FeedbackDiagnosticsCard", "Added by diagnostics")
                 : QCoreApplication::translate("FeedbackDiagnosticsCard", "Diagnostics (off, not sent)"),
        m_dimmed, m_diagnosticsSection);
    added->addWidget(m_diagnosticsTitle);
    // No snapshot yet: a spinner holds the place. When the snapshot arrives the observer runs this
    // again, and the spinner goes with the old content.
    if (!diagnostics) {
        auto* reading = new QWidget(m_diagnosticsSection);
        auto* readingLayout = new QHBoxLayout(reading);
        readingLayout->setContentsMargins(0, 0, 0, 0);
        readingLayout->setSpacing(6);
        auto* spinner = new BusySpinner(12, reading);
        spinner->setOpacity(m_dimmed);
        // The spinner hides itself when made, so it must be shown by name. Its timer still waits
        // until the list itself is visible.
        spinner->show();
        readingLayout->addWidget(spinner);
        readingLayout->addWidget(text(QCoreApplication::translate("FeedbackDiagnosticsCard", "Reading…"),
                                      11.5, QFont::Normal, 0.5 * m_dimmed, reading));
        readingLayout->addStretch(1);
        added->addWidget(reading);
    } else {
        addRow(added, QCoreApplication::translate("FeedbackDiagnosticsCard", "Computer"),
               QStringLiteral("%1 · %2 GB")
                   .arg(diagnostics->system.architecture)
                   .arg(diagnostics->system.physicalMemoryGB),
               m_dimmed);
        // One row for each screen, and none when the snapshot lists no screens.
        for (const FeedbackDiagnostics::Display& display : diagnostics->displays)
            addRow(added, QCoreApplication::translate("FeedbackDiagnosticsCard", "Screen"),
                   screenText(display), m_dimmed);
        addRow(added, QCoreApplication::translate("FeedbackDiagnosticsCard", "Modules on"),
               modulesText(diagnostics->modules), m_dimmed);
        addRow(added, QCoreApplication::translate("FeedbackDiagnosticsCard", "On-device model"),
               diagnostics->appleIntelligence, m_dimmed);
        addRow(added, QCoreApplication::translate("FeedbackDiagnosticsCard", "Accessibility"),
               permissionText(diagnostics->permissions.accessibility), m_dimmed);
        addRow(added, QCoreApplication::translate("FeedbackDiagnosticsCard", "Camera"),
               permissionText(diagnostics->permissions.camera), m_dimmed);
        // Without a hash the row is left out and not shown blank.
        if (const auto& hash = m_controller.deviceHash())
            addRow(added, QCoreApplication::translate("FeedbackDiagnosticsCard", "Device ID"),
                   deviceIdText(*hash), m_dimmed);
        const int count = static_cast<int>(diagnostics->logs.size());
        // The row appears for a count of 0 too; only the button and the block need lines. %n lets
        // the translation choose the plural form.
        addRow(added, QCoreApplication::translate("FeedbackDiagnosticsCard", "Lumrik log"),
               QCoreApplication::translate("FeedbackDiagnosticsCard", "Last %n line(s)", nullptr, count),
               m_dimmed);
        if (count > 0) {
            // Picks up the log row that addRow has just appended, so nothing may be added to the
            // section between the two. Its layout is the QHBoxLayout made there, which the cast
            // below relies on.
            QWidget* logRow = added->itemAt(added->count() - 1)->widget();
            m_logButton = new QPushButton(logRow);
            m_logButton->setFlat(true);
            m_logButton->setCursor(Qt::PointingHandCursor);
            m_logButton->setFont(SettingsStyle::font(11.5, QFont::Medium));
            m_logButton->setStyleSheet(
                QStringLiteral("QPushButton { border: none; background: transparent; color: %1; }")
                    .arg(dimmedName(Palette::accentCoral, m_dimmed)));
            static_cast<QHBoxLayout*>(logRow->layout())->addWidget(m_logButton, 0, Qt::AlignTop);
            connect(m_logButton, &QPushButton::clicked, this, [this] { setShowsLog(!m_showsLog); });
            m_logBlock = new QLabel(diagnostics->logs.join(QLatin1Char('\n')), m_diagnosticsSection);
            // Log lines are shown character for character, even when they hold angle brackets.
            m_logBlock->setTextFormat(Qt::PlainText);
            m_logBlock->setWordWrap(true);
            m_logBlock->setTextInteractionFlags(Qt::TextSelectableByMouse);
            QFont mono = SettingsStyle::font(10);
            // The hint steers font matching to a fixed-pitch face where no family has the name set
            // below.
            mono.setStyleHint(QFont::Monospace);
            mono.setFamily(QStringLiteral("monospace"));
            m_logBlock->setFont(mono);
            m_logBlock->setStyleSheet(
                QStringLiteral("QLabel { color: %1; background: %2; border-radius: 8px; padding: 8px; }")
                    .arg(dimmedName(SettingsStyle::white(0.7), m_dimmed),
                         dimmedName(QColor(0, 0, 0, 64), m_dimmed)));
            added->addWidget(m_logBlock);
            // Comes after both widgets exist: it gives the button its first text and the block the
            // visibility chosen before.
            setShowsLog(m_showsLog);
        }
    }
    layout->addWidget(m_diagnosticsSection);
    // Drawn at the same strength whether the switch is on or off, since the statement holds for
    // both.
    layout->addWidget(
        text(QCoreApplication::translate("FeedbackDiagnosticsCard",
                                         "Your clipboard, calendar, music and files are never included."),
             11, QFont::Normal, 0.5, content));
    // The scroll area takes ownership of the new content and deletes the old one, with its rows,
    // button and log block.
    m_list->setWidget(content);
    m_content = content;
    m_list->verticalScrollBar()->setValue(scroll);
}

} // namespace lumrik
