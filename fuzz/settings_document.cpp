// The settings-document reader must take any bytes without crashing, and whatever it accepts must come
// back unchanged when read again as a document of its own.
#include "settings/SettingsTransfer.h"

#include <QByteArray>
#include <QJsonDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumrik;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    auto document = SettingsTransfer::read(bytes);
    if (!document)
        return 0;
    const QJsonObject top{{QStringLiteral("format"), QStringLiteral("app.lumrik.settings")},
                          {QStringLiteral("schemaVersion"), 1},
                          {QStringLiteral("settings"), document->settings}};
    auto again = SettingsTransfer::read(QJsonDocument(top).toJson());
    if (!again || again->settings != document->settings)
        std::abort(); // a normalised document must read back as itself
    (void)SettingsTransfer::settingsCount(document->settings);
    return 0;
}
