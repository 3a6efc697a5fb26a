/*
 * Key presses on one watched window come in through eventFilter, go to handleKey and leave as a
 * TrayCommand given to the stored callback, whose answer decides whether Qt still delivers the
 * key. The window is held weakly, so one destroyed first reads as null and is left alone. The
 * filter catches nothing until setWindow and setActive(true) have both been called.
 */
#include "tray/ui/TrayKeyCatcher.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace lumrik {

namespace {
bool isTextInput(const QWidget* widget)
{
    return widget &&
           (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
            qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget));
}
} // namespace

TrayKeyCatcher::TrayKeyCatcher(std::function<bool(const TrayCommand&)> onCommand, QObject* parent)
    : QObject(parent), m_onCommand(std::move(onCommand))
{}

TrayKeyCatcher::~TrayKeyCatcher()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

void TrayKeyCatcher::setWindow(QWindow* window)
{
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

bool TrayKeyCatcher::handleKey(const QKeyEvent& event)
{
    if (!m_active || !m_onCommand)
        return false;
    if (isTextInput(QApplication::focusWidget()))
        return false;
    // What the key types without modifiers: the key's own character, in the current layout.
    QString characters;
    const int key = event.key();
    // Qt numbers its special keys (Escape, arrows) from 0x01000000 up, so they leave the text
    // empty; Key_A, 0x41, gives "a".
    if (key >= 0x20 && key < 0x01000000 && key != Qt::Key_Space) {
        const char32_t code = static_cast<char32_t>(key);
        characters = QString::fromUcs4(&code, 1).toLower();
    }
    // The keypad flag is dropped so that a keypad key matches the same commands as its twin on the
    // main block.
    const std::optional<TrayCommand> command = TrayCommand::fromKey(
        key, characters, event.modifiers() & ~Qt::KeypadModifier, event.nativeScanCode(), m_rightToLeft);
    if (!command)
        return false;
    // The repeat still counts as used, so it does not travel on to the focused widget.
    if (event.isAutoRepeat() && command->kind != TrayCommand::Kind::Move)
        return true; // a held key runs its command once
    return m_onCommand(*command);
}

bool TrayKeyCatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::KeyPress && m_window->isActive())
        return handleKey(*static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}

} // namespace lumrik
