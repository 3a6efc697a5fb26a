/*
 * Turns the item's images and tooltip into what travels over D-Bus. The stream operators define
 * the structures, registerTypes() makes them known to QtDBus before the adaptor is created, and
 * images are converted once, when they are set.
 */
#include "platform/linux/StatusNotifierItemObject.h"

#include "platform/linux/dbus/StatusNotifierItemAdaptor.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QtEndian>

namespace lumrik {

// The order of the fields is the wire format: the reading operator below must keep the same one.
QDBusArgument& operator<<(QDBusArgument& argument, const SniPixmap& pixmap)
{
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.bytes;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SniPixmap& pixmap)
{
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.bytes;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const SniToolTip& tip)
{
    argument.beginStructure();
    argument << tip.iconName << tip.pixmaps << tip.title << tip.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SniToolTip& tip)
{
    argument.beginStructure();
    argument >> tip.iconName >> tip.pixmaps >> tip.title >> tip.text;
    argument.endStructure();
    return argument;
}

namespace {

// The static's initialiser runs once per process, however many items are made.
void registerTypes()
{
    static const bool once = [] {
        qDBusRegisterMetaType<SniPixmap>();
        qDBusRegisterMetaType<SniPixmapList>();
        qDBusRegisterMetaType<SniToolTip>();
        return true;
    }();
    Q_UNUSED(once);
}

// Gives each pixel as the bytes A, R, G, B on any machine: 0x80402010 becomes 80 40 20 10, where a
// little-endian copy would give 10 20 40 80. Null images are left out.
SniPixmapList toPixmaps(const QList<QImage>& images)
{
    SniPixmapList pixmaps;
    for (const QImage& image : images) {
        if (image.isNull())
            continue;
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        SniPixmap pixmap{argb.width(), argb.height(), {}};
        // Widened before multiplying, so that a large image does not overflow int; 22 by 22 pixels
        // take 1936 bytes.
        pixmap.bytes.resize(qsizetype(argb.width()) * argb.height() * 4);
        auto* out = reinterpret_cast<quint32*>(pixmap.bytes.data());
        for (int y = 0; y < argb.height(); ++y) {
            const auto* row = reinterpret_cast<const quint32*>(argb.constScanLine(y));
            for (int x = 0; x < argb.width(); ++x)
                *out++ = qToBigEndian(row[x]);
        }
        pixmaps.push_back(pixmap);
    }
    return pixmaps;
}

} // namespace

StatusNotifierItemObject::StatusNotifierItemObject(StatusNotifierItem* item) : QObject(item), m_item(item)
{
    registerTypes();
    // Owned by this object as its child, which is also where QtDBus looks for adaptors to export.
    new StatusNotifierItemAdaptor(this);
}

// Sends no signal itself; setIcon() emits NewIcon afterwards.
void StatusNotifierItemObject::setPixmaps(const QList<QImage>& images)
{
    m_pixmaps = toPixmaps(images);
}

} // namespace lumrik
