#include "platform/AccountPasswordCheck.h"

#include "platform/Log.h"
#include "platform/SystemLibrary.h"

#include <security/pam_appl.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace lumrik {

namespace {

// libpam, opened by the first check rather than linked: with it come the audit libraries under it, and most
// starts check no password. Nothing when the library is missing or lacks a function of the check;
// pam_start_confdir (libpam 1.4) is needed only for a folder of service files of the caller's own.
struct Pam {
    decltype(&pam_start) start = nullptr;
    decltype(&pam_start_confdir) startConfdir = nullptr;
    decltype(&pam_authenticate) authenticate = nullptr;
    decltype(&pam_acct_mgmt) accountManagement = nullptr;
    decltype(&pam_strerror) strerror = nullptr;
    decltype(&pam_end) end = nullptr;

    // Opened once, for the process (SystemLibrary::loaded; the library is never closed).
    static std::optional<Pam> load()
    {
        void* handle = SystemLibrary::open("libpam.so.0", log::faceUnlock());
        if (!handle)
            return std::nullopt;
        using SystemLibrary::resolve;
        Pam found;
        const bool complete = resolve(handle, "pam_start", found.start) &&
                              resolve(handle, "pam_authenticate", found.authenticate) &&
                              resolve(handle, "pam_acct_mgmt", found.accountManagement) &&
                              resolve(handle, "pam_strerror", found.strerror) &&
                              resolve(handle, "pam_end", found.end);
        if (!SystemLibrary::keepIfComplete(handle, complete, "libpam.so.0", log::faceUnlock()))
            return std::nullopt;
        resolve(handle, "pam_start_confdir", found.startConfdir);
        return found;
    }
};

struct Conversation {
    const QByteArray* password = nullptr;
    int passwordPrompts = 0;
};

// Answers the one password prompt (echo off) with a copy PAM frees; informational messages get no answer;
// a visible prompt (a user name, a second password) is refused: nothing else is asked of this check.
int converse(int count, const struct pam_message** messages, struct pam_response** responses, void* data)
{
    if (count <= 0 || count > PAM_MAX_NUM_MSG || !messages || !responses || !data)
        return PAM_CONV_ERR;
    auto* conversation = static_cast<Conversation*>(data);
    auto* answers = static_cast<pam_response*>(std::calloc(static_cast<size_t>(count), sizeof(pam_response)));
    if (!answers)
        return PAM_BUF_ERR;
    const auto fail = [&] {
        for (int i = 0; i < count; ++i) {
            if (answers[i].resp) {
                explicit_bzero(answers[i].resp, std::strlen(answers[i].resp));
                std::free(answers[i].resp);
            }
        }
        std::free(answers);
        return PAM_CONV_ERR;
    };
    for (int i = 0; i < count; ++i) {
        switch (messages[i]->msg_style) {
        case PAM_PROMPT_ECHO_OFF: {
            if (++conversation->passwordPrompts > 1)
                return fail();
            const QByteArray& password = *conversation->password;
            char* copy = static_cast<char*>(std::malloc(static_cast<size_t>(password.size()) + 1));
            if (!copy)
                return fail();
            std::memcpy(copy, password.constData(), static_cast<size_t>(password.size()));
            copy[password.size()] = '\0';
            answers[i].resp = copy;
            break;
        }
        case PAM_ERROR_MSG:
        case PAM_TEXT_INFO:
            break;
        default:
            return fail();
        }
    }
    *responses = answers;
    return PAM_SUCCESS;
}

QString userOfProcess()
{
    // getpwuid_r: the check runs on a worker thread.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name)
        return {};
    return QString::fromLocal8Bit(found->pw_name);
}

} // namespace

void wipeString(QString& text)
{
    if (text.isEmpty())
        return;
    QChar* characters = text.data(); // detaches: the wiped copy is the one this string owns
    explicit_bzero(characters, static_cast<size_t>(text.size()) * sizeof(QChar));
    text.clear();
}

PamAccountPasswordCheck::PamAccountPasswordCheck(Settings settings) : m_settings(std::move(settings))
{}

AccountPasswordCheck::Outcome PamAccountPasswordCheck::check(const QByteArray& password)
{
    if (password.isEmpty() || password.contains('\0'))
        return {Result::rejected, QStringLiteral("empty or malformed password")};
    const QString user = m_settings.user.isEmpty() ? userOfProcess() : m_settings.user;
    if (user.isEmpty())
        return {Result::unavailable, QStringLiteral("no account for this process")};
    if (m_settings.service.isEmpty())
        return {Result::unavailable, QStringLiteral("no PAM service")};
    const QByteArray service = m_settings.service.toUtf8();
    const QByteArray userName = user.toLocal8Bit();
    const QByteArray configDir = m_settings.configDir.toLocal8Bit();

    const Pam* pam = SystemLibrary::loaded<Pam>();
    if (!pam)
        return {Result::unavailable, QStringLiteral("no PAM library")};
    if (!configDir.isEmpty() && !pam->startConfdir)
        return {Result::unavailable, QStringLiteral("the PAM library reads no folder of service files")};

    Conversation conversation{&password, 0};
    const pam_conv conv{&converse, &conversation};
    pam_handle_t* handle = nullptr;
    int status = configDir.isEmpty() ? pam->start(service.constData(), userName.constData(), &conv, &handle)
                                     : pam->startConfdir(service.constData(), userName.constData(), &conv,
                                                         configDir.constData(), &handle);
    if (status != PAM_SUCCESS || !handle) {
        const QString detail = QStringLiteral("pam_start: %1").arg(status);
        if (handle)
            pam->end(handle, status);
        return {Result::unavailable, detail};
    }
    status = pam->authenticate(handle, PAM_SILENT | PAM_DISALLOW_NULL_AUTHTOK);
    QString detail = QString::fromLocal8Bit(pam->strerror(handle, status));
    if (status == PAM_SUCCESS) {
        // The right password of an account that may not log in now (expired, locked, outside its hours, a
        // password to change first) approves nothing, as at a screen locker: the account stack has to agree.
        const int account = pam->accountManagement(handle, PAM_SILENT | PAM_DISALLOW_NULL_AUTHTOK);
        if (account != PAM_SUCCESS) {
            detail =
                QStringLiteral("account refused: ") + QString::fromLocal8Bit(pam->strerror(handle, account));
            pam->end(handle, account);
            return {Result::unavailable, detail};
        }
    }
    pam->end(handle, status);
    switch (status) {
    case PAM_SUCCESS:
        return {Result::accepted, detail};
    case PAM_AUTH_ERR:
        return {Result::rejected, detail};
    default:
        // A missing module or password database, an unknown user, too many tries: the password was not
        // judged.
        return {Result::unavailable, detail};
    }
}

} // namespace lumrik
