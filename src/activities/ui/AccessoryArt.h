#pragma once

#include "activities/BluetoothAccessoryKind.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class QPainter;
class QRectF;

namespace lumrik {

// The picture of an accessory kind: a loop of PNG frames ("<root>/<art>/frame_000.png" …) played at
// 24 frames a second, a still ("<root>/<art>/<art>.png" or "<root>/<art>.png"), or else the kind's symbol.
// No product pictures ship; the symbols are our own. Frames are decoded off the GUI thread once per art
// name and kept for the life of the process.
class AccessoryArt {
public:
    static constexpr int kMaxFrames = 360;
    static constexpr double kFramesPerSecond = 24;
    // Pictures larger than this are not decoded.
    static constexpr int kMaxPictureSide = 512;

    static QString artName(BluetoothAccessoryKind kind);
    // The folder the pictures are looked up in (":/accessories"; tests point it elsewhere).
    static void setRoot(const QString& root);
    static QString root();

    // The files of an art name, in order; any thread.
    static QStringList frameFiles(const QString& root, const QString& art);
    // Decodes the files, leaving out what cannot be read; any thread.
    static QList<QImage> decode(const QStringList& files);
    // The frames loaded for an art name, or none while not loaded yet.
    static std::optional<QList<QImage>> cached(const QString& art);
    // Loads an art name's frames on a worker thread (once); done runs on context's thread when they are in
    // the cache (at once when they are already).
    static void load(const QString& art, QObject* context, std::function<void()> done);
    // Forgets every loaded picture (tests).
    static void clearCache();

    static int frameIndex(double elapsedSeconds, int frameCount);
    // Draws the art for a kind fitted into rect: a frame of the loop, the still, or the symbol.
    static void paint(QPainter& painter, const QRectF& rect, BluetoothAccessoryKind kind,
                      const QList<QImage>& frames, double elapsedSeconds, bool reduceMotion);
};

} // namespace lumrik
