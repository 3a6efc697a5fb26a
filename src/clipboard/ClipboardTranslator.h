#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

namespace lumrik {

// Translates copied text on this machine with Apertium, where the language pair is installed (listed by
// `apertium -l`); without the program nothing can be translated. The text goes to `apertium -u <pair>` on
// stdin, never in the arguments; the program is killed when it runs over its time limit. A pair that Debian
// packages but that is not installed needs a download (the message names the package). Blocking calls: run
// them on a worker thread.
class ClipboardTranslator {
public:
    enum class Availability { Installed, NeedsDownload, Unsupported };
    enum class Kind { Translated, NeedsDownload, Unsupported, Failed };
    struct Outcome {
        Kind kind = Kind::Failed;
        QString text;
        bool operator==(const Outcome&) const = default;
    };

    static constexpr qsizetype kMaxCharacters = 4000;

    explicit ClipboardTranslator(QString program = QStringLiteral("apertium"),
                                 std::chrono::milliseconds timeLimit = std::chrono::seconds(20));

    // The installed pairs ("eng-spa", ...); none when the program is missing or fails.
    std::optional<QStringList> installedPairs() const;
    Availability availability(const QString& source, const QString& target) const;
    Outcome translate(const QString& text, const QString& source, const QString& target) const;
    // Runs translate on the thread pool and hands the outcome to done on context's thread.
    void translate(const QString& text, const QString& source, const QString& target, QObject* context,
                   std::function<void(Outcome)> done) const;
    // Two-letter codes of every language an installed pair reads or writes, in first-seen order.
    QStringList supportedLanguages() const;
    // Two-letter codes of every language a Debian package of a pair reads or writes: what can be
    // translated once its package is installed.
    static QStringList packagedLanguages();
    // Some installed pair leads from another language into target.
    bool hasInstalledTranslation(const QString& target) const;
    // The desktop has no settings page for translation languages: does nothing.
    void openTranslationLanguages() const {}

    // At most 4,000 characters, cut at the last whitespace when it stands in the second half.
    static QString cutForTranslation(const QString& text);
    // The Debian package that brings the pair, if any.
    static std::optional<QString> packageFor(const QString& source, const QString& target);
    // "Install the package <name> to translate ... ".
    static QString needsDownloadMessage(const QString& source, const QString& target);

private:
    std::optional<QString> installedPair(const QStringList& pairs, const QString& source,
                                         const QString& target) const;

    QString m_program;
    std::chrono::milliseconds m_timeLimit;
};

} // namespace lumrik
