/*
 * Builds the feedback dialog and keeps it in step with its FeedbackController, which holds the
 * actual state. Input travels out through small callbacks that set the controller's kind, message
 * and email or call send(). Everything shown travels back through refresh(), which the observer
 * runs and which reads the controller afresh. The controller's phase decides between the form, its
 * error banner and the thank-you view, which lies in the same place as the form. Closing goes
 * through done(), which tells the controller.
 */
#include "support/ui/FeedbackSheet.h"

#include "common/ui/GlassStyle.h"
#include "common/ui/PaintedElementAccessible.h"
#include "platform/DesktopAccessibility.h"
#include "platform/GraphemeCount.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsPlaceLog.h"
#include "settings/ui/SettingsSegmentedPicker.h"
#include "settings/ui/SettingsStyle.h"
#include "settings/ui/SettingsTextField.h"
#include "support/FeedbackController.h"
#include "support/ui/BusySpinner.h"
#include "support/ui/FeedbackDiagnosticsCard.h"
#include "support/ui/FeedbackSentView.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace lumrik {

namespace {
constexpr QColor kOrange{255, 159, 10};
constexpr QColor kRed{255, 69, 58};

QLabel* text(const QString& content, qreal size, QFont::Weight weight, double opacity, QWidget* parent)
{
    auto* label = new QLabel(content, parent);
    // Otherwise Qt guesses the format, and a text holding something like "<b>" would turn into
    // markup instead of being shown as written.
    label->setTextFormat(Qt::PlainText);
    SettingsStyle::styleText(label, size, weight, opacity, true);
    return label;
}

void colour(QLabel* label, const QColor& color)
{
    // Changes a copy in the one role a label draws its text with, so the label's other palette
    // colours stay as styled.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// The editor's box: white at 8 %, its outline brighter while the editor has the keyboard.
class MessageBox : public QWidget {
public:
    // With the layout's margins of 10 above and below, 112 remain for the editor.
    explicit MessageBox(QWidget* parent) : QWidget(parent) { setFixedHeight(132); }
    void setFocused(bool focused)
    {
        if (m_focused != focused) {
            m_focused = focused;
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // A pen of width 1 straddles its path, so the half pixel inset puts the whole outline
        // inside the widget; on the edge itself, half of it would be cut off.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
        painter.fillPath(shape, QColor(255, 255, 255, 20));
        painter.setPen(QPen(SettingsStyle::white(m_focused ? 0.22 : 0.10), 1));
        painter.drawPath(shape);
    }

private:
    bool m_focused = false;
};
} // namespace

QString FeedbackSheet::counterText(int characters)
{
    return QStringLiteral("%1/%2").arg(characters).arg(kMessageLimit);
}

QColor FeedbackSheet::counterColor(int characters)
{
    // Goes by what is left: 100 left is still white, 99 down to 0 is orange, and red starts at -1,
    // one character over the limit.
    const int left = kMessageLimit - characters;
    if (left < 0)
        return kRed;
    if (left < 100)
        return kOrange;
    return SettingsStyle::white(0.4);
}

QString FeedbackSheet::counterAccessibleText(int characters)
{
    // Over the limit this stays at 0 rather than announcing a negative number. The count also
    // picks the plural form of the translation.
    const int left = std::max(0, kMessageLimit - characters);
    return QCoreApplication::translate("FeedbackSheet", "%n characters left", nullptr, left);
}

FadeMotion FeedbackSheet::phaseMotion(bool reduceMotion)
{
    // The form, the error banner and the thank-you view all take their motion from here, so that
    // one fades out in the same time as the other fades in.
    return reduceMotion ? FadeMotion::easeOut(kReducedFade) : FadeMotion::spring(kPhaseSpring);
}

FeedbackSheet::FeedbackSheet(FeedbackController& controller, const GlassServices& glass, QWidget* parent)
    : QDialog(parent), m_controller(controller), m_reduceMotion(DesktopAccessibility::current().reduceMotion)
{
    setWindowTitle(QCoreApplication::translate("FeedbackSheet", "Send Feedback"));
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_StyledBackground, false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The sheet is always as tall as what it shows (the card opening, a warning coming) and 460 wide.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    // The backdrop lies under the content, never around it: it lets every click through.
    m_backdrop = new GlassBackdrop(0.7, 12, glass, this);
    m_backdrop->lower();
    // The backdrop fills the sheet beneath the form: a screen reader finds what stands over it.
    announceAsLayers(this, QAccessible::Dialog);
    auto* backdrop = new QWidget(this);
    backdrop->setFixedWidth(kWidth);
    outer->addWidget(backdrop);
    // StackAll lets both pages be visible at once, which the cross-fade needs; the default mode
    // shows only the current page.
    auto* stack = new QStackedLayout(backdrop);
    stack->setStackingMode(QStackedLayout::StackAll);

    m_form = new QWidget(backdrop);
    auto* layout = new QVBoxLayout(m_form);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);

    auto* header = new QVBoxLayout;
    header->setSpacing(4);
    auto* title =
        text(QCoreApplication::translate("FeedbackSheet", "Send Feedback"), 20, QFont::Bold, 1.0, m_form);
    title->setAccessibleName(title->text());
    header->addWidget(title);
    header->addWidget(text(
        QCoreApplication::translate("FeedbackSheet", "Found a bug or have an idea? We read every message."),
        12.5, QFont::Normal, 0.6, m_form));
    layout->addLayout(header);

    // The kind passes through the picker as an int in a QVariant. The getter, the setter and the
    // options below must use the same encoding, or the picker finds no option for the controller's
    // value.
    m_kind = new SettingsSegmentedPicker(
        QCoreApplication::translate("FeedbackSheet", "Type"),
        [&controller] { return QVariant(static_cast<int>(controller.kind())); },
        [&controller](const QVariant& value) {
            controller.kind.set(static_cast<FeedbackKind>(value.toInt()));
        },
        m_form);
    QList<std::pair<QString, QVariant>> kinds;
    for (FeedbackKind kind : allFeedbackKinds())
        kinds.append({feedbackKindLabel(kind), static_cast<int>(kind)});
    m_kind->setOptions(kinds);
    layout->addWidget(m_kind);

    auto* messageBlock = new QVBoxLayout;
    messageBlock->setSpacing(6);
    auto* box = new MessageBox(m_form);
    m_messageBox = box;
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(10, 10, 10, 10);
    m_message = new QPlainTextEdit(box);
    m_message->setFrameShape(QFrame::NoFrame);
    m_message->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_message->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_message->setFont(SettingsStyle::font(13.5));
    m_message->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; color: white; }"));
    m_message->setAccessibleName(QCoreApplication::translate("FeedbackSheet", "Message"));
    // Tab moves on to the next control instead of typing a tab character, so the keyboard can
    // leave the editor.
    m_message->setTabChangesFocus(true);
    m_message->installEventFilter(this);
    boxLayout->addWidget(m_message);
    m_placeholder = text(QString(), 13.5, QFont::Normal, 0.3, box);
    // The label lies over the editor, so without this a click on the hint would not reach the text
    // field beneath it.
    m_placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The label is in no layout and is placed by hand: 10 is the box's margin, the rest lines the
    // hint up with the editor's text. Its width is 460 less the form's two margins of 24 and 15 on
    // either side, which makes 382. A change of these margins has to be repeated here.
    m_placeholder->move(10 + 5, 10 + 1);
    m_placeholder->setFixedWidth(kWidth - 48 - 30);
    // Carries typing to the controller. When refresh() puts the controller's text into the editor,
    // this runs as well, finds both equal and stops, so the two directions do not chase each
    // other.
    connect(m_message, &QPlainTextEdit::textChanged, this, [this] {
        const QString typed = m_message->toPlainText();
        if (typed != m_controller.message.peek())
            m_controller.message.set(typed);
    });
    messageBlock->addWidget(box);
    m_counter = new QLabel(m_form);
    QFont counterFont = SettingsStyle::font(11, QFont::Medium);
    counterFont.setStyleHint(QFont::Monospace);
    m_counter->setFont(counterFont);
    m_counter->setContentsMargins(0, 0, 6, 0);
    messageBlock->addWidget(m_counter, 0, Qt::AlignRight);
    layout->addLayout(messageBlock);

    auto* emailBlock = new QVBoxLayout;
    emailBlock->setSpacing(6);
    m_email = new SettingsTextField(
        QCoreApplication::translate("FeedbackSheet", "Email"),
        QCoreApplication::translate("FeedbackSheet", "Email for a reply (optional)"), false, false,
        [&controller](const QString& value) { controller.email.set(value); },
        [&controller] { controller.send(); }, m_form);
    emailBlock->addWidget(m_email);
    m_emailWarning =
        text(QCoreApplication::translate("FeedbackSheet", "That doesn’t look like an email address."), 11.5,
             QFont::Normal, 1, m_form);
    colour(m_emailWarning, kOrange);
    m_emailWarning->setContentsMargins(14, 0, 0, 0);
    emailBlock->addWidget(m_emailWarning);
    layout->addLayout(emailBlock);

    // The card and the error banner under it share one block: the banner brings the space above it along,
    // so that its room can grow from nothing and shrink back to nothing.
    auto* cardBlock = new QVBoxLayout;
    cardBlock->setSpacing(0);
    m_card = new FeedbackDiagnosticsCard(controller, glass.desktop, m_form);
    cardBlock->addWidget(m_card);

    m_errorRow = new QWidget(m_form);
    auto* errorLayout = new QHBoxLayout(m_errorRow);
    errorLayout->setContentsMargins(0, layout->spacing(), 0, 0);
    errorLayout->setSpacing(6);
    auto* warningSign = new QLabel(QStringLiteral("⚠"), m_errorRow);
    colour(warningSign, kOrange);
    errorLayout->addWidget(warningSign, 0, Qt::AlignTop);
    m_error = text(QString(), 12, QFont::Normal, 1, m_errorRow);
    colour(m_error, kOrange);
    errorLayout->addWidget(m_error, 1);
    m_errorRow->hide();
    cardBlock->addWidget(m_errorRow);
    layout->addLayout(cardBlock);
    m_errorFade = new FrameFade(*m_errorRow, controller.clock(), controller.scheduler(),
                                FrameFade::Through::effect, FrameFade::Room::follows);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    m_cancel = SettingsButtonStyle::make(QCoreApplication::translate("FeedbackSheet", "Cancel"),
                                         SettingsButtonStyle::Kind::Secondary);
    // Buttons in a QDialog are auto-default unless told otherwise, and a plain Return in a field
    // could then press Cancel. Send is set the same way.
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    m_send = SettingsButtonStyle::make(QCoreApplication::translate("FeedbackSheet", "Send"),
                                       SettingsButtonStyle::Kind::Primary);
    m_send->setAutoDefault(false);
    m_send->setToolTip(QCoreApplication::translate("FeedbackSheet", "Send (Ctrl+Return)"));
    connect(m_send, &QPushButton::clicked, this, [&controller] { controller.send(); });
    m_spinner = new BusySpinner(16, m_form);
    buttons->addWidget(m_spinner);
    buttons->addWidget(m_send);
    layout->addLayout(buttons);
    // Qt tells the main Return key from the keypad's Enter, so each needs a shortcut of its own.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [&controller] { controller.send(); });

    stack->addWidget(m_form);
    m_sent = new FeedbackSentView(controller.clock(), controller.scheduler(), backdrop);
    stack->addWidget(m_sent);
    // Hidden from the start to match the view's initial state of not present: setPresent(false)
    // then returns at once and would not hide it.
    m_sent->hide();
    // Hidden under the thank-you view, the form still holds the sheet's size.
    QSizePolicy keepsSize = m_form->sizePolicy();
    keepsSize.setRetainSizeWhenHidden(true);
    m_form->setSizePolicy(keepsSize);
    // The effects inside the form (fades, the dimmed diagnostics) cannot nest under one of its own: it fades
    // as a picture.
    m_formFade =
        new FrameFade(*m_form, controller.clock(), controller.scheduler(), FrameFade::Through::picture);

    // Has to stay behind the creation of the widgets and fades, because refresh() uses them
    // without a null check.
    m_observer.follow([this] { refresh(); });
    // The places are logged as "feedback.message", "feedback.included" and "feedback.send".
    for (const auto& [control, name] : {std::pair<QWidget*, const char*>{m_message, "message"},
                                        {m_card->disclosure(), "included"},
                                        {m_send, "send"}})
        logPlaceForJourneys(control, QStringLiteral("feedback.") + QString::fromLatin1(name), this);
}

QString FeedbackSheet::placeholderText() const
{
    switch (m_controller.kind.peek()) {
    case FeedbackKind::bug:
        return QCoreApplication::translate("FeedbackSheet", "What happened, and what did you expect?");
    case FeedbackKind::idea:
        return QCoreApplication::translate("FeedbackSheet", "What would make Lumrik better for you?");
    case FeedbackKind::other:
        return QCoreApplication::translate("FeedbackSheet", "What’s on your mind?");
    }
    // Reached only by a value outside the three kinds. With no default case above, a compiler can
    // warn when a new kind lacks its text.
    return {};
}

bool FeedbackSheet::isPlaceholderShown() const
{
    // Asks for the label's own hidden flag. isVisible() would also be false whenever the sheet
    // itself is not on screen.
    return !m_placeholder->isHidden();
}

void FeedbackSheet::refresh()
{
    // Read (and so followed): everything the sheet shows of the controller.
    const FeedbackController::Phase phase = m_controller.phase();
    const QString message = m_controller.message();
    const QString email = m_controller.email();
    // The result is dropped on purpose: the read makes refresh() run again when the kind changes,
    // and placeholderText() then picks the new hint.
    m_controller.kind();
    const bool canSend = m_controller.canSend();
    const bool emailValid = m_controller.isEmailValid();

    const bool sending = phase.kind == FeedbackController::Phase::Kind::sending;
    const bool sent = phase.kind == FeedbackController::Phase::Kind::sent;
    // Replacing the text resets the cursor and the undo history, so it happens only when the
    // controller's text really differs, not after each key typed here.
    if (m_message->toPlainText() != message)
        m_message->setPlainText(message);
    m_email->showValue(email);
    m_placeholder->setText(placeholderText());
    m_placeholder->setVisible(message.isEmpty());
    // Counts characters as a reader sees them, not QString's UTF-16 units: an emoji stored in two
    // units uses up one of the limit.
    const int characters = static_cast<int>(graphemeCount(message));
    m_counter->setText(counterText(characters));
    m_counter->setAccessibleName(counterAccessibleText(characters));
    colour(m_counter, counterColor(characters));
    m_emailWarning->setVisible(!emailValid);
    m_kind->setEnabled(!sending);
    m_message->setEnabled(!sending);
    m_email->setEnabled(!sending);
    m_send->setEnabled(canSend);
    // A failed attempt leaves the form in place and turns the same button into Retry; in the
    // phases other than sending and failed it reads Send.
    m_send->setText(sending ? QCoreApplication::translate("FeedbackSheet", "Sending…")
                    : phase.kind == FeedbackController::Phase::Kind::failed
                        ? QCoreApplication::translate("FeedbackSheet", "Retry")
                        : QCoreApplication::translate("FeedbackSheet", "Send"));
    m_spinner->setVisible(sending);
    const bool failed = phase.kind == FeedbackController::Phase::Kind::failed;
    // The failure text is the controller's, already in the user's language; a banner fading out keeps it.
    if (failed)
        m_error->setText(phase.text);
    const FadeMotion motion = phaseMotion(m_reduceMotion);
    m_errorFade->setShown(failed, motion);
    // The form leaves and the thank-you comes in the same pass. Leaving the sent phase runs both
    // the other way.
    m_formFade->setShown(!sent, motion);
    m_sent->setPresent(sent);
    // Both pages share one area, so the thank-you has to be lifted above the form, which is still
    // fading out beneath it.
    if (sent)
        m_sent->raise();
}

void FeedbackSheet::setReduceMotion(bool reduce)
{
    // The card and the thank-you view keep their own copies and must be told too. The sheet's two
    // fades take the new value at the next refresh().
    m_reduceMotion = reduce;
    m_card->setReduceMotion(reduce);
    m_sent->setReduceMotion(reduce);
}

void FeedbackSheet::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The backdrop belongs to no layout, so it has to follow each change of the sheet's height
    // here.
    m_backdrop->setGeometry(rect());
}

void FeedbackSheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Typing can begin at once. The focus event also passes through eventFilter(), which brightens
    // the box's outline.
    m_message->setFocus(Qt::OtherFocusReason);
}

bool FeedbackSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_message) {
        // The cast holds because the constructor stores a MessageBox in this field. Focus events
        // are only watched and still reach the editor.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            static_cast<MessageBox*>(m_messageBox)->setFocused(event->type() == QEvent::FocusIn);
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Tests for Ctrl among the modifiers, so Ctrl+Shift+Return sends too, whereas the
            // shortcuts match their keys exactly.
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                key->modifiers().testFlag(Qt::ControlModifier)) {
                m_controller.send();
                // Keeps the key from the editor, which would otherwise handle it as input of its
                // own.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// QDialog's accept() and reject() both end here, which makes it the one place to tell the
// controller.
void FeedbackSheet::done(int result)
{
    QDialog::done(result);
    // However the sheet went away: Cancel, Escape, the window's close button.
    if (m_controller.isPresented.peek())
        m_controller.dismiss();
}

} // namespace lumrik
