/*
 * Turns a push button into a key recorder. A click calls start(), which puts an application-wide
 * event filter in place; eventFilter() then passes fresh key presses to handleKey(), which
 * cancels, restores the default, stores the combination or refuses it. The outcomes end in
 * refresh(), which rebuilds text, colours and accessible strings from the getter and the two state
 * flags. One observed flag, shared by the recorders of the program, tells other code that keys are
 * being captured.
 */
#include "settings/ui/ShortcutRecorder.h"

#include "common/Palette.h"
#include "settings/ui/SettingsStyle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>

namespace lumrik {

namespace {

// Whether any recorder records, observed.
struct AnyRecording {
    // Reads and changes are both reported under the address of value, so the two calls must keep
    // using the same key.
    ObservationRegistrar registrar;
    bool value = false;
};

AnyRecording& anyRecording()
{
    static AnyRecording state;
    return state;
}

void setAnyRecording(bool value)
{
    AnyRecording& state = anyRecording();
    // An unchanged value notifies nobody: a second start() while recording wakes no observer.
    if (state.value == value)
        return;
    state.value = value;
    state.registrar.didChange(&state.value);
}

} // namespace

// Bits outside the modifier mask are dropped. At least one must remain, since handleKey() accepts
// nothing when the required set is zero.
ShortcutRecorder::ShortcutRecorder(std::function<ShortcutSpec()> spec,
                                   std::function<void(const ShortcutSpec&)> setSpec,
                                   std::optional<ShortcutSpec> defaultSpec, quint32 requiredModifiers,
                                   QString prompt, QWidget* parent)
    : QPushButton(parent), m_spec(std::move(spec)), m_setSpec(std::move(setSpec)),
      m_defaultSpec(std::move(defaultSpec)),
      m_requiredModifiers(requiredModifiers & ShortcutSpec::kModifierMask), m_prompt(std::move(prompt))
{
    setMinimumWidth(118);
    setFont(SettingsStyle::font(13, QFont::Medium));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] { m_isRecording ? stop() : start(); });
    // refresh() calls the getter, so running it under the observer redraws the button when the
    // stored shortcut changes.
    m_observer.follow([this] { refresh(); });
}

ShortcutRecorder::~ShortcutRecorder()
{
    // Destroyed with the page that owns what it shows (its getter may reach into a page half destroyed
    // already): nothing is read or drawn any more.
    m_observer.stop();
    // Not stop(), which would redraw through the getter. The shared flag is still cleared if the
    // recorder dies while recording.
    endRecording();
}

bool ShortcutRecorder::isAnyRecording()
{
    return anyRecording().value;
}

void ShortcutRecorder::trackAnyRecording()
{
    AnyRecording& state = anyRecording();
    state.registrar.access(&state.value);
}

void ShortcutRecorder::start()
{
    m_isRecording = true;
    setAnyRecording(true);
    m_rejectedNoModifier = false;
    // start() may be called while already recording; this flag keeps installing and removing the
    // filter paired.
    if (!m_monitoring) {
        // A filter on the application sees key events before their target does, whichever widget
        // has the focus.
        qApp->installEventFilter(this);
        m_monitoring = true;
    }
    refresh();
}

void ShortcutRecorder::stop()
{
    endRecording();
    refresh();
}

void ShortcutRecorder::endRecording()
{
    if (m_monitoring) {
        qApp->removeEventFilter(this);
        m_monitoring = false;
    }
    // Tested before the member is reset: hiding an idle recorder must not clear the flag that
    // another one has set.
    if (m_isRecording)
        setAnyRecording(false);
    m_isRecording = false;
    m_rejectedNoModifier = false;
}

void ShortcutRecorder::handleKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    auto keyCode = ShortcutSpec::keyCodeForQtKey(qtKey);
    // Escape is checked first and without looking at modifiers, so no combination with it can be
    // recorded.
    if (keyCode == ShortcutSpec::kEscapeKey) {
        stop();
        return;
    }
    const bool bare = ShortcutSpec::fromQtModifiers(modifiers) == 0;
    // With a modifier held, or without a default, Delete falls through and is judged like other
    // keys.
    if ((keyCode == ShortcutSpec::kDeleteKey || keyCode == ShortcutSpec::kForwardDeleteKey) && bare &&
        m_defaultSpec) {
        // Stored before stop(), whose refresh() reads the value back for display.
        m_setSpec(*m_defaultSpec);
        stop();
        return;
    }
    auto spec = ShortcutSpec::fromKey(qtKey, modifiers);
    // One required modifier is enough. With control, option and command required, Option+Shift+K
    // passes and Shift+K is refused.
    if (spec && (spec->modifiers & m_requiredModifiers)) {
        m_setSpec(*spec);
        stop();
        return;
    }
    m_rejectedNoModifier = true;
    QApplication::beep();
    refresh();
}

bool ShortcutRecorder::eventFilter(QObject* watched, QEvent* event)
{
    if (m_isRecording && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Repeats and lone modifiers are swallowed without being judged; otherwise pressing
        // Command on the way to Command+K would already be refused.
        if (!key->isAutoRepeat() && key->key() != Qt::Key_Shift && key->key() != Qt::Key_Control &&
            key->key() != Qt::Key_Alt && key->key() != Qt::Key_Meta && key->key() != Qt::Key_Super_L &&
            key->key() != Qt::Key_Super_R)
            handleKey(key->key(), key->modifiers());
        return true;
    }
    if (m_isRecording && (event->type() == QEvent::KeyRelease || event->type() == QEvent::ShortcutOverride))
        return true;
    return QPushButton::eventFilter(watched, event);
}

void ShortcutRecorder::hideEvent(QHideEvent* event)
{
    // A hidden recorder would otherwise go on swallowing the program's key presses.
    stop();
    QPushButton::hideEvent(event);
}

QString ShortcutRecorder::refusalHint(quint32 required)
{
    QStringList names;
    for (quint32 bit :
         {ShortcutSpec::kCommand, ShortcutSpec::kOption, ShortcutSpec::kControl, ShortcutSpec::kShift}) {
        if (required & bit)
            names << ShortcutSpec::modifierNames(bit).chopped(1);
    }
    QString phrase;
    if (names.size() < 2) {
        phrase = names.join(QString());
    } else {
        // Taken off before the rest is joined: three names A, B and C become "A, B or C", two
        // become "A or B".
        const QString last = names.takeLast();
        phrase = QCoreApplication::translate("ShortcutRecorder", "%1 or %2",
                                             "The last of two or more modifier keys, e.g. Meta, Alt or Ctrl")
                     .arg(names.join(QCoreApplication::translate("ShortcutRecorder", ", ",
                                                                 "Between modifier keys in a list")),
                          last);
    }
    return QCoreApplication::translate("ShortcutRecorder", "Hold %1").arg(phrase);
}

void ShortcutRecorder::refresh()
{
    // Read even while recording, when the text doesn't show it, because the accessible name below
    // does.
    const ShortcutSpec current = m_spec ? m_spec() : ShortcutSpec{};
    // A field of the settings' own look: keys in white on a faint well, the prompt dimmed and the refusal
    // in orange while it records, inside an accent border.
    QColor text = SettingsStyle::white(0.9);
    if (!m_isRecording) {
        setText(current.displayString());
    } else if (!m_rejectedNoModifier) {
        setText(m_prompt);
        text = SettingsStyle::white(0.45);
    } else {
        setText(refusalHint(m_requiredModifiers));
        text = QColor(0xff, 0x9f, 0x0a);
    }
    const QColor border = m_isRecording ? Palette::accentCrimson : SettingsStyle::white(0.10);
    // The focus rule would override the plain border, so it gets the accent colour too while
    // recording.
    setStyleSheet(QStringLiteral("QPushButton { color: %1; background: rgba(255,255,255,0.08);"
                                 " border: 1px solid %2; border-radius: 8px; padding: 0px 12px;"
                                 " min-height: 30px; max-height: 30px; }"
                                 "QPushButton:focus { border: 1px solid %3; }"
                                 "QPushButton:disabled { color: rgba(255,255,255,0.4); }")
                      .arg(SettingsStyle::css(text), SettingsStyle::css(border),
                           SettingsStyle::css(m_isRecording ? border : SettingsStyle::white(0.35))));
    setAccessibleName(
        QCoreApplication::translate("ShortcutRecorder", "Shortcut: %1").arg(current.displayString()));
    setAccessibleDescription(
        m_isRecording ? QCoreApplication::translate("ShortcutRecorder", "Press the new key combination")
                      : QCoreApplication::translate("ShortcutRecorder", "Click to change"));
}

} // namespace lumrik
