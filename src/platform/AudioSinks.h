#pragma once

#include <QObject>
#include <QString>

#include <vector>

namespace lumrik {

// One output sink of the sound server, as read.
struct AudioSinkInfo {
    quint32 index = 0;
    QString name;        // the server's name of the sink (what the default is set to)
    QString description; // the name people see
    QString driver;      // the module that made it, such as module-raop-sink.c
    QString bus;         // device.bus: pci, usb, bluetooth, or empty
    QString activePort;  // the active port's name, or empty
    QString raopName;    // the network speaker's service name for a RAOP sink, or empty
    bool isRaop = false; // made by the RAOP module (or carrying its raop.* properties)
    bool operator==(const AudioSinkInfo&) const = default;
};

// The sound server's output sinks and its default sink. Nothing is read until someone listens; while
// listening, every change of the sinks or the default sink is announced as a whole new snapshot. Every
// call returns at once (the server answers later); signals come on the GUI thread.
class AudioSinks : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setListening(bool listening) = 0;
    // Asks the server to make the sink the default; the change shows in a later snapshot.
    virtual void setDefaultSink(const QString& name) = 0;
    // Asks the server to load a module (once per call; the caller keeps count).
    virtual void loadModule(const QString& name, const QString& arguments) = 0;

Q_SIGNALS:
    // The sinks in the server's order and the default sink's name (empty when none or unreachable).
    void snapshot(const std::vector<lumrik::AudioSinkInfo>& sinks, const QString& defaultSink);
};

} // namespace lumrik
