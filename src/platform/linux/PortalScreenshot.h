#pragma once

#include "platform/Scheduler.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class QDBusServiceWatcher;

namespace lumrik {

// The desktop portal's colour pick (org.freedesktop.portal.Screenshot on org.freedesktop.portal.Desktop),
// where the desktop shows its own picker: the way to a screen's colours on a Wayland desktop.
//
// A pick learns the portal's owner from the bus, listens on its request's path before it asks (the path
// follows from the program's name on the bus and the pick's token), and takes the request's Response only
// from that owner. Calls are asynchronous with a deadline on the scheduler; the user's own answer has none.
// Everything runs on the GUI thread.
class PortalScreenshot final : public QObject {
    Q_OBJECT
public:
    // How long a call may take before the portal counts as not answering (it may have to be started).
    static constexpr double kCallDeadline = 5.0;

    // Each component 0…1 (sRGB).
    struct Rgb {
        double red = 0;
        double green = 0;
        double blue = 0;
        bool operator==(const Rgb&) const = default;
    };
    enum class Outcome { Picked, Cancelled, Failed };
    struct Result {
        Outcome outcome = Outcome::Failed;
        // Only with Picked.
        std::optional<Rgb> color;
    };
    using Done = std::function<void(const Result&)>;

    PortalScreenshot(QDBusConnection bus, Scheduler& scheduler, QObject* parent = nullptr);
    // Closes a pick still running.
    ~PortalScreenshot() override;

    // Whether the portal offers PickColor (the Screenshot interface's version 2 or later). done runs once,
    // later, from the event loop: false when there is no portal, it answers something else, or nothing
    // within kCallDeadline.
    void readOffered(std::function<void(bool)> done);
    // Asks for a colour; done runs once, later, from the event loop, unless cancel() comes first. False,
    // and nothing asked, while another pick runs.
    bool pickColor(Done done);
    // Closes the running pick's request (the desktop takes its picker down); its answer is dropped.
    void cancel();
    bool isPicking() const { return m_pick != nullptr; }

    // The colour of a Response's results: a (ddd) "color", each component clamped to 0…1; nothing when it
    // is missing, of another type, or not finite.
    static std::optional<Rgb> colorOf(const QVariantMap& results);
    // The path of a request: /org/freedesktop/portal/desktop/request/SENDER/TOKEN, SENDER the unique name
    // without its ':' and with '_' for '.'.
    static QString requestPath(const QString& uniqueName, const QString& token);

private Q_SLOTS:
    void takeResponse(const QDBusMessage& message);

private:
    struct Pick;
    void ask(const QString& owner);
    void follow(const QString& path);
    void unfollow();
    void close(const QString& path) const;
    // Forgets the running pick.
    void drop();
    void finish(Result result, const char* why = nullptr);

    QDBusConnection m_bus;
    Scheduler& m_scheduler;
    std::unique_ptr<Pick> m_pick;
    quint64 m_picks = 0;
};

} // namespace lumrik
