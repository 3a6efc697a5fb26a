// The settings store opened over a damaged file: any bytes give a working store, the bytes are never
// lost (kept aside or left in place), and nothing but the settings folder is touched.
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("defaults.conf"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(bytes);
    }
    {
        lumrik::UserDefaults defaults(path);
        for (const QString& key : defaults.keys())
            (void)defaults.object(key);
        QString kept = path;
        if (defaults.fileProblem() == lumrik::UserDefaults::FileProblem::MovedAside)
            kept = defaults.movedAsidePath();
        QFile file(kept);
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != bytes)
            __builtin_trap(); // the user's bytes must survive
        defaults.set(QStringLiteral("fuzz"), 1);
    }
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(name));
    return 0;
}
