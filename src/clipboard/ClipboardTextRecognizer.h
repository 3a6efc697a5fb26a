#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

namespace lumrik {

// Reads the text out of a copied image with Tesseract (English data): the image is decoded with an
// allocation limit, scaled to at most 2,560 pixels on its longer side, and handed to the program as PNG on
// stdin; the program is killed when it runs over its time limit. The text is returned as plain text,
// never logged.
class ClipboardTextRecognizer {
public:
    enum class Kind { Text, NoText, Unreadable };
    struct Outcome {
        Kind kind = Kind::Unreadable;
        QString text;
        bool operator==(const Outcome&) const = default;
    };

    static constexpr int kMaxSide = 2560;
    static constexpr int kAllocationLimitMiB = 256;

    explicit ClipboardTextRecognizer(QString program = QStringLiteral("tesseract"),
                                     std::chrono::milliseconds timeLimit = std::chrono::seconds(30));

    // Blocks until the program ends: call it on a worker thread.
    Outcome recognize(const QByteArray& imageData) const;
    // Runs recognize on the thread pool and hands the outcome to done on context's thread (nothing when
    // context is gone by then).
    void recognize(const QByteArray& imageData, QObject* context, std::function<void(Outcome)> done) const;

private:
    QString m_program;
    std::chrono::milliseconds m_timeLimit;
};

} // namespace lumrik
