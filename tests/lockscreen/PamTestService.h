#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <pwd.h>
#include <unistd.h>

namespace lumrik::test {

// A PAM service folder of the test's own: the service "lumrik-test" stacks pam_matrix (libpam-wrapper's
// test module) for authentication and the account over a password file that knows this account with the
// password given. Real libpam reads it through pam_start_confdir; nothing of the system's PAM set-up is used.
// With refuseAccount the account stack is pam_deny's (an account that may not log in now).
struct PamTestService {
    static constexpr const char* kModule = "/usr/lib/x86_64-linux-gnu/pam_wrapper/pam_matrix.so";
    static QString service() { return QStringLiteral("lumrik-test"); }
    static QString user()
    {
        const passwd* entry = getpwuid(getuid());
        return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
    }

    QTemporaryDir folder;

    static constexpr const char* kDenyModule = "/lib/x86_64-linux-gnu/security/pam_deny.so";

    explicit PamTestService(const QByteArray& password, const QString& module = QString::fromLatin1(kModule),
                            bool withPassdb = true, bool refuseAccount = false)
    {
        const QString passdb = folder.filePath(QStringLiteral("passdb"));
        if (withPassdb)
            write(passdb, user().toLocal8Bit() + ':' + password + ':' + service().toUtf8() + '\n');
        const QByteArray matrix = module.toLocal8Bit() + " passdb=" + passdb.toLocal8Bit() + '\n';
        write(folder.filePath(service()), "auth required " + matrix + "account required " +
                                              (refuseAccount ? QByteArray(kDenyModule) + '\n' : matrix));
    }
    QString configDir() const { return folder.path(); }

private:
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
};

} // namespace lumrik::test
