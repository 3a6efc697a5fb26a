/*
 * Turns the bytes of a copied picture into text: decodes and shrinks it in memory, pipes it as PNG
 * through an external program and tidies the output. The blocking recognize does all the work and
 * reports each failing step as Unreadable, so NoText means the program ran well and found nothing.
 * The overload with a callback runs the blocking one in a pool task and posts its outcome back
 * through the application object.
 */
#include "clipboard/ClipboardTextRecognizer.h"

#include "clipboard/ClipboardItem.h"
#include "platform/Log.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThreadPool>

namespace lumrik {

ClipboardTextRecognizer::ClipboardTextRecognizer(QString program, std::chrono::milliseconds timeLimit)
    : m_program(std::move(program)), m_timeLimit(timeLimit)
{}

ClipboardTextRecognizer::Outcome ClipboardTextRecognizer::recognize(const QByteArray& imageData) const
{
    // Copied pictures are png or tiff; nothing else (svg above all) is decoded.
    const QByteArray format = ClipboardItem::pictureFormat(imageData);
    if (format.isEmpty())
        return {Kind::Unreadable, {}};
    QBuffer buffer;
    buffer.setData(imageData);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    // A picture that would need more makes read() return a null image. At 4 bytes a pixel, 256 MiB
    // is room for 8192 x 8192.
    reader.setAllocationLimit(kAllocationLimitMiB);
    reader.setAutoTransform(true);
    // The size is asked for before decoding so that the reader can scale while it reads: 5120 x
    // 2880 comes out as 2560 x 1440.
    const QSize size = reader.size();
    if (size.isValid() && std::max(size.width(), size.height()) > kMaxSide)
        reader.setScaledSize(size.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return {Kind::Unreadable, {}};
    // Catches pictures whose size the reader could not tell in advance, which were decoded at full
    // size.
    if (std::max(image.width(), image.height()) > kMaxSide)
        image = image.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QByteArray png;
    QBuffer pngBuffer(&png);
    pngBuffer.open(QIODevice::WriteOnly);
    if (!image.save(&pngBuffer, "PNG"))
        return {Kind::Unreadable, {}};

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.setProgram(m_program);
    process.setArguments(
        {QStringLiteral("stdin"), QStringLiteral("stdout"), QStringLiteral("-l"), QStringLiteral("eng")});
    process.start();
    // Starting and finishing each get the full time limit, so a call can block for about twice
    // that.
    if (!process.waitForStarted(int(m_timeLimit.count()))) {
        qCWarning(log::intelligence) << "Reading text from an image failed: the recognizer did not start";
        return {Kind::Unreadable, {}};
    }
    process.write(png);
    // Signals the end of input; a program still waiting for more would otherwise sit there until
    // the time limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(int(m_timeLimit.count()))) {
        process.kill();
        process.waitForFinished(1000);
        qCWarning(log::intelligence) << "Reading text from an image failed: time limit reached";
        return {Kind::Unreadable, {}};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qCWarning(log::intelligence) << "Reading text from an image failed: exit code" << process.exitCode();
        return {Kind::Unreadable, {}};
    }
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    QStringList lines;
    // Blank lines go and the others lose their outer whitespace: "Total \n\n 12" becomes
    // "Total\n12".
    for (const QString& line : output.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    const QString text = lines.join(u'\n').trimmed();
    if (text.isEmpty())
        return {Kind::NoText, {}};
    return {Kind::Text, text};
}

void ClipboardTextRecognizer::recognize(const QByteArray& imageData, QObject* context,
                                        std::function<void(Outcome)> done) const
{
    QPointer<QObject> guard(context);
    // The task holds its own copy of the recognizer, so this object may be destroyed while the
    // task is waiting or running.
    QThreadPool::globalInstance()->start([recognizer = *this, imageData, guard, done = std::move(done)] {
        Outcome outcome = recognizer.recognize(imageData);
        // Delivered through the application object, so a context gone meanwhile is only skipped.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, done, outcome = std::move(outcome)] {
                // The check and done both run on the application object's thread, so a context
                // living on that thread cannot vanish between them.
                if (guard)
                    done(outcome);
            },
            Qt::QueuedConnection);
    });
}

} // namespace lumrik
