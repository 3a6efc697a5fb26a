#pragma once

#include "platform/BacklightSource.h"

class QSocketNotifier;
struct udev;
struct udev_monitor;

namespace lumrik {

// BacklightSource over a folder laid out as /sys/class/backlight: one folder per device with its type
// ("firmware", "platform" or "raw"), actual_brightness and max_brightness. The device is the first by
// type, firmware before platform before raw, then by name; its level is actual ÷ max (none when either is
// not a whole number or max is 0). Notices are udev "change" events of the backlight subsystem, read on a
// socket notifier while a device is watched. Displays driven over DDC/CI are not read.
class SysfsBacklightSource final : public BacklightSource {
    Q_OBJECT
public:
    explicit SysfsBacklightSource(QString root = QStringLiteral("/sys/class/backlight"),
                                  QObject* parent = nullptr);
    ~SysfsBacklightSource() override;

    std::optional<QString> preferredDevice() const override;
    std::optional<double> level(const QString& device) const override;
    bool watch(const std::optional<QString>& device) override;

    // The level of a device folder, for tests.
    static std::optional<double> readLevel(const QString& folder);

private:
    void receive();
    void stopWatching();

    QString m_root;
    std::optional<QString> m_watched;
    struct udev* m_udev = nullptr;
    struct udev_monitor* m_monitor = nullptr;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace lumrik
