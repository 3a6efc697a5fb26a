#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

// The window switcher's hold on the keyboard: its trigger grabbed on the desktop, and while the switcher is
// open every key. Events reach the handler on the GUI thread, in order.
class AltTabKeyTap {
public:
    // One key pressed while the switcher is open.
    struct Key {
        quint32 keysym = 0;          // the key's symbol without Shift
        std::optional<QString> text; // what the press types (with Shift), none for a key that types nothing
        bool shift = false;
        bool isTrigger = false; // the trigger's key again, with its modifiers
        bool operator==(const Key&) const = default;
    };
    struct Handler {
        std::function<void(bool reverse)> open; // the trigger was pressed: the keyboard is the switcher's
        std::function<void(const Key&)> key;
        std::function<void()> modifiersChanged; // a modifier went down or up while open
        std::function<void()> freed;            // the GUI did not answer in time: the keyboard was let go
        // While the trigger is taken: something happened that may have let it go (the keyboard's layout
        // changed). There is no event for another program's grab ending, so this is only a hint to ask again.
        std::function<void()> mayBeFree;
    };
    enum class Start { Listening, Taken, NoDisplay };

    virtual ~AltTabKeyTap() = default;

    // Grabs the trigger (keyCode and modifiers as the shortcut settings store them). Taken: another program
    // holds it; nothing is left grabbed then, but the tap keeps its connection and waits, and a later start
    // for the same trigger asks again on that connection.
    virtual Start start(quint32 keyCode, quint32 modifiers, Handler handler) = 0;
    // Lets go of the trigger and the keyboard. Safe to call more than once.
    virtual void stop() = 0;
    virtual bool isListening() const = 0;
    // While suspended (a shortcut is being recorded) the trigger is let go of, so the recorder receives it.
    virtual void setSuspended(bool suspended) = 0;
    // The switcher closed: the keyboard goes back to the other programs.
    virtual void endCapture() = 0;
    // Whether every modifier of the trigger is still held down.
    virtual bool isHeld() = 0;

    // The desktop's tap, or none where there is no X11 display.
    static std::unique_ptr<AltTabKeyTap> make();
};

} // namespace lumrik
