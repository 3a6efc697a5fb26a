#pragma once

#include "clipboard/ClipboardItem.h"
#include "notch/NotchNotification.h"
#include "platform/ClipboardMonitor.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

namespace lumrik {

class Clock;
class ClipboardScreenShare;
class SettingsManager;

// The in-memory history of what the user copies: texts, links, images and files, pinned entries first,
// each group newest first, at most the history size. It follows the clipboard through a monitor without
// polling: a change arms one look 0.75 s later, which takes what is there then (several changes in
// between give one copy). Concealed copies and those of password managers are never read past their
// targets, nor is such a copy when the desktop puts it back as its program lets go of the clipboard.
// Nothing is written to disk; switching capture off empties the history.
class ClipboardHistory {
public:
    // Runs the image inspection off the GUI thread and hands the result back on it (through context).
    using ImageInspector = std::function<void(QObject* context, const QByteArray& bytes, const QString& type,
                                              std::function<void(ClipboardItem::ImageInspection)> done)>;

    struct Services {
        ClipboardMonitor& monitor;
        Scheduler& scheduler;
        Clock& clock;
        ClipboardScreenShare* guard = nullptr;
        std::function<bool()> isSuspended = [] { return false; };
        ImageInspector inspectImage; // none: inspected on a worker thread
        // Told when the desktop refused a copy the user asked for (nothing reached the clipboard).
        std::function<void()> writeRefused;
    };
    explicit ClipboardHistory(Services services);
    ~ClipboardHistory();

    // The history of the desktop's clipboard, with the shared screen-share guard.
    static ClipboardHistory& shared();
    // The banner that tells a copy the desktop refused.
    static NotchNotification copyRefusedNotice();

    // The wait between the desktop telling of a new clipboard owner and the look at it: it merges a burst
    // of owners into one read, and stays well under 50 ms so a copy that stands that long is never missed.
    static constexpr double kTickDelay = 0.02;
    static constexpr double kConfirmationSeconds = 1.2;
    static const QList<int>& offeredLimits();
    // 10, 20 and 30 stand; any other size is clamped to 10...30.
    static int clampedLimit(int size);

    // Whether a copy is kept out: no targets, a concealed or transient marker, a password-manager hint of
    // "secret", or a source in the password-manager tables.
    static bool isExcluded(const ClipboardContent& offer);
    // The same, and also a copy that puts back the one of change keptOut (the latest kept out).
    static bool isExcludedAfter(const ClipboardContent& offer, quint64 keptOut);
    static bool isPasswordManager(const QString& source);

    // Pure list rules.
    static QList<ClipboardItem> merged(ClipboardItem item, const QList<ClipboardItem>& list, int limit);
    static QList<ClipboardItem> ordered(QList<ClipboardItem> list);
    static QList<ClipboardItem> trimmed(const QList<ClipboardItem>& list, int limit);

    const QList<ClipboardItem>& items() const { return m_items(); }
    std::optional<QUuid> confirmedItemID() const { return m_confirmedItemID(); }
    bool isFollowingSettings() const { return m_isFollowingSettings; }
    int limit() const { return m_limit; }
    bool isEnabled() const { return m_enabled; }
    quint64 lastChangeCount() const { return m_lastChangeCount; }
    int captureGeneration() const { return m_captureGeneration; }
    // The scheduler the history times its work on; its page times its own confirmations there too.
    Scheduler& scheduler() const { return m_services.scheduler; }
    // Whether a look at the clipboard is armed.
    bool isTickPending() const { return m_tick.isPending(); }

    void setLimit(int size);
    void setEnabled(bool enabled);
    // Once per process: applies clipboardHistorySize then clipboardEnabled, now and whenever either changes.
    void followSettings(SettingsManager& settings);

    void clear();
    void clearUnpinned();
    void togglePin(const QUuid& id);
    // Puts an entry back on the clipboard (not recorded again), moves it to the top of its group and
    // confirms it for 1.2 s.
    void copy(const ClipboardItem& item);
    // Puts a text on the clipboard and records it as the newest entry.
    void copyText(const QString& text);
    // Puts files on the clipboard in the form file managers paste (a URI list, and GNOME's copied files).
    void copyFiles(const QList<QUrl>& files);
    void setItems(QList<ClipboardItem> items);
    // Takes back the entries the program handed itself as it restarted in place (only while capture is on),
    // as they were: ids, dates and pins kept, fingerprints made afresh, images inspected off the GUI thread
    // first. They are no new copies: onCapture is not told.
    void restore(const QList<ClipboardItem>& items);

    std::function<void(const ClipboardItem&)> onCapture;
    std::function<void(const QList<ClipboardItem>&)> onItemsChanged;

private:
    void armTick();
    void activityChanged();
    void tick();
    void contentRead(quint64 request, const ClipboardContent& content);
    void inspect(const QByteArray& bytes, const QString& type);
    void insert(const ClipboardItem& item);
    // Puts item on the clipboard; written runs once the desktop says the clipboard holds it.
    void write(const ClipboardItem& item, std::function<void()> written = nullptr);
    void confirm(const QUuid& id);

    Services m_services;
    QObject m_context; // receives the monitor's answers and the image results
    ObservationRegistrar m_registrar;
    Observed<QList<ClipboardItem>> m_items{m_registrar};
    Observed<std::optional<QUuid>> m_confirmedItemID{m_registrar};
    bool m_isFollowingSettings = false;
    bool m_enabled = false;
    int m_limit = 30;
    quint64 m_lastChangeCount = 0;
    quint64 m_readRequest = 0;
    // The monitor's change whose copy was the latest kept out: a copy that puts it back stays out too.
    quint64 m_keptOutChange = 0;
    int m_captureGeneration = 0;
    ScheduledTask m_tick;
    ScheduledTask m_confirmation;
    Observer m_settingsObserver;
    Observer m_activity; // follows isSuspended while capture is on
};

} // namespace lumrik
