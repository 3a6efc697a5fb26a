#pragma once

#include "platform/Log.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QScreen;

namespace lumrik {

class SettingsManager;
class UserDefaults;

// The snapshot a feedback message may carry: versions, displays, the module switches, the on-device model,
// two permission states and the program's own recent log lines. What it holds is what is sent.
struct FeedbackDiagnostics {
    struct App {
        QString version;
        QString build;
        QString bundleIdentifier;
        bool operator==(const App&) const = default;
    };
    struct System {
        QString osVersion;
        QString model;
        QString architecture;
        qint64 physicalMemoryGB = 0;
        bool operator==(const System&) const = default;
    };
    struct Display {
        int width = 0;
        int height = 0;
        double scale = 1;
        bool isBuiltIn = false;
        bool isMain = false;
        bool hasNotch = false;
        std::optional<int> notchWidth;
        std::optional<int> notchHeight;
        bool operator==(const Display&) const = default;
    };
    struct Permission {
        QString state = QStringLiteral("unknown"); // granted, denied, notAsked, restricted, unknown
        bool asked = false;
        bool operator==(const Permission&) const = default;
    };
    struct Permissions {
        Permission accessibility;
        Permission camera;
        bool operator==(const Permissions&) const = default;
    };

    App app;
    System system;
    QList<Display> displays;
    QMap<QString, bool> modules;
    QString appleIntelligence;
    Permissions permissions;
    QStringList logs;

    bool operator==(const FeedbackDiagnostics&) const = default;
    QJsonObject toJson() const;

    // What is read off the GUI thread before collect: the log lines and the camera's state.
    struct Background {
        QStringList logs;
        Permission camera;
    };
    // The log ring's lines and whether this user may use a camera (file work: call it off the GUI thread).
    static Background gather(const log::LogRing& logs, int limit, double lookBackSeconds);

    // GUI thread: everything else, around what gather found.
    static FeedbackDiagnostics collect(const Background& background, const SettingsManager& settings,
                                       const UserDefaults& defaults, const QList<Display>& displays);
    static QMap<QString, bool> moduleStates(const SettingsManager& settings);
    // The connected screens in the platform's order.
    static QList<Display> currentDisplays(const SettingsManager& settings);
    static Display displayOf(const QScreen& screen, const SettingsManager& settings);

    // Lumrik's own messages at info and above from the last lookBackSeconds, oldest first, at most limit of
    // the newest: each on one line, home paths scrubbed, web addresses cut to scheme, host and path,
    // at most 300 characters, "PROFILE" and "RECORD" lines left out.
    static QStringList recentLogLines(const std::vector<log::LogEntry>& entries, int limit,
                                      double lookBackSeconds, const QDateTime& now);
    // Web addresses in text reduced to scheme, host, port and path; tokens written as key=value or after
    // "Bearer" become "<private>".
    static QString withoutSecrets(const QString& text);
};

} // namespace lumrik
