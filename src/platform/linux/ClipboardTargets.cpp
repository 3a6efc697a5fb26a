#include "platform/linux/ClipboardTargets.h"

#include <QMimeData>
#include <QStringList>

#include <utility>

namespace lumrik {

std::vector<std::pair<QByteArray, QByteArray>> ClipboardTargets::ofCopy(const QMimeData& data)
{
    std::vector<std::pair<QByteArray, QByteArray>> targets;
    const auto add = [&](const QByteArray& name, const QByteArray& bytes) {
        for (const auto& [known, _] : targets)
            if (known == name)
                return;
        targets.emplace_back(name, bytes);
    };
    if (data.hasText()) {
        const QString text = data.text();
        const QByteArray utf8 = text.toUtf8();
        add("UTF8_STRING", utf8);
        add("text/plain;charset=utf-8", utf8);
        add("text/plain", utf8);
        add("STRING", text.toLatin1());
        add("TEXT", text.toLatin1());
    }
    const QStringList formats = data.formats();
    for (const QString& format : formats)
        add(format.toLatin1(), data.data(format));
    return targets;
}

void ClipboardTargets::read(ClipboardContent& content, const ClipboardReadRules& rules, const Offer& offer,
                            std::initializer_list<const char*> textTypes)
{
    QByteArray bytes;
    const auto bytesOf = [&](const char* name, qsizetype limit) {
        return offer.offers(name) ? offer.fetch(name, limit, bytes) : Transfer::Missing;
    };
    if (bytesOf("org.nspasteboard.source", 1024) == Transfer::Done)
        content.source = QString::fromUtf8(bytes).trimmed();
    if (bytesOf("x-kde-passwordManagerHint", 1024) == Transfer::Done)
        content.passwordManagerHint = QString::fromUtf8(bytes).trimmed();
    if (rules.isExcluded && rules.isExcluded(content)) {
        content.excluded = true;
        return;
    }
    if (bytesOf("text/uri-list", 1024 * 1024) == Transfer::Done) {
        content.fileUrls = localFiles(bytes);
        if (!content.fileUrls.isEmpty())
            return;
    }
    // UTF-8 takes at most three bytes per UTF-16 unit.
    const qsizetype textBytes = rules.limits.textUnits * 3;
    for (const char* name : textTypes) {
        const Transfer result = bytesOf(name, textBytes);
        if (result == Transfer::TooLarge) {
            content.textTooLong = true;
            break;
        }
        if (result == Transfer::Done) {
            QString text =
                qstrcmp(name, "STRING") == 0 ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
            if (text.size() > rules.limits.textUnits)
                content.textTooLong = true;
            else
                content.text = std::move(text);
            break;
        }
    }
    const bool textServes =
        content.text && !content.text->trimmed().isEmpty() && !(rules.isLink && rules.isLink(*content.text));
    if (textServes)
        return;
    for (const char* type : {"image/png", "image/tiff"}) {
        if (!offer.offers(type))
            continue;
        if (offer.fetch(type, rules.limits.imageBytes, bytes) == Transfer::Done) {
            content.image = bytes;
            content.imageType = QString::fromLatin1(type);
        }
        break;
    }
}

QList<QUrl> ClipboardTargets::localFiles(const QByteArray& uriList)
{
    QList<QUrl> files;
    for (const QByteArray& line : uriList.split('\n')) {
        const QByteArray entry = line.trimmed();
        if (entry.isEmpty() || entry.startsWith('#'))
            continue;
        const QUrl url = QUrl::fromEncoded(entry);
        if (url.isValid() && url.isLocalFile())
            files.append(url);
    }
    return files;
}

void ClipboardTargets::PutBacks::emptied(quint32 at, Copy held)
{
    if (!m_emptied)
        m_emptied.emplace(at, std::move(held));
}

std::optional<ClipboardTargets::PutBacks::Copy> ClipboardTargets::PutBacks::copied(quint32 at)
{
    std::optional<std::pair<quint32, Copy>> emptied = std::exchange(m_emptied, std::nullopt);
    // The difference of wrapping times: one that runs backwards reads as far later.
    if (!emptied || emptied->second.change == 0 || quint32(at - emptied->first) > kWindowMs)
        return std::nullopt;
    return std::move(emptied->second);
}

} // namespace lumrik
