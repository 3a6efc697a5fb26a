/*
 * Loads libcrypto at run time, looks up ten functions by name and calls OpenSSL through that
 * table. open returns an object only when the table is complete, so verifyEd25519 and
 * subjectPublicKeyInfo use its pointers without testing them. shared keeps one result for the
 * process, a failed one included. Both methods free the OpenSSL objects they create before
 * returning.
 */
#include "remote/LibCrypto.h"

#include "platform/Log.h"
#include "platform/SystemLibrary.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <dlfcn.h>

#ifndef LUMRIK_LIBCRYPTO_SONAME
#error "LUMRIK_LIBCRYPTO_SONAME names the libcrypto the program was built against"
#endif

namespace lumrik {

// The types come from OpenSSL's headers, so a call that does not fit the declaration fails to
// compile. decltype does not evaluate its operand, so these names create no link-time references.
struct LibCrypto::Functions {
    decltype(&EVP_PKEY_new_raw_public_key) newRawPublicKey = nullptr;
    decltype(&EVP_PKEY_free) freeKey = nullptr;
    decltype(&EVP_MD_CTX_new) newContext = nullptr;
    decltype(&EVP_MD_CTX_free) freeContext = nullptr;
    decltype(&EVP_DigestVerifyInit) verifyInit = nullptr;
    decltype(&EVP_DigestVerify) verify = nullptr;
    decltype(&d2i_X509) readCertificate = nullptr;
    decltype(&X509_free) freeCertificate = nullptr;
    decltype(&X509_get_X509_PUBKEY) certificateKey = nullptr;
    decltype(&i2d_X509_PUBKEY) writeKey = nullptr;
};

std::optional<LibCrypto> LibCrypto::open(const char* soname)
{
    // RTLD_NOW binds the library's own symbols here, so a broken one fails now and not in a later
    // call; RTLD_LOCAL keeps its symbols out of other libraries' lookups.
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        qCCritical(log::remoteConfig).noquote()
            << QStringLiteral(
                   "OpenSSL's %1 could not be loaded (%2): no signature can be checked, and none is "
                   "accepted")
                   .arg(QString::fromLocal8Bit(soname), QString::fromLocal8Bit(dlerror()));
        return std::nullopt;
    }
    using SystemLibrary::resolve;
    auto functions = std::make_shared<Functions>();
    const bool complete = resolve(handle, "EVP_PKEY_new_raw_public_key", functions->newRawPublicKey) &&
                          resolve(handle, "EVP_PKEY_free", functions->freeKey) &&
                          resolve(handle, "EVP_MD_CTX_new", functions->newContext) &&
                          resolve(handle, "EVP_MD_CTX_free", functions->freeContext) &&
                          resolve(handle, "EVP_DigestVerifyInit", functions->verifyInit) &&
                          resolve(handle, "EVP_DigestVerify", functions->verify) &&
                          resolve(handle, "d2i_X509", functions->readCertificate) &&
                          resolve(handle, "X509_free", functions->freeCertificate) &&
                          resolve(handle, "X509_get_X509_PUBKEY", functions->certificateKey) &&
                          resolve(handle, "i2d_X509_PUBKEY", functions->writeKey);
    if (!complete) {
        qCCritical(log::remoteConfig).noquote()
            << QStringLiteral("OpenSSL's %1 lacks a function the program calls: no signature can be checked, "
                              "and none is accepted")
                   .arg(QString::fromLocal8Bit(soname));
        dlclose(handle);
        return std::nullopt;
    }
    // The handle is kept for the process: the functions stay valid.
    return LibCrypto(std::move(functions));
}

const LibCrypto* LibCrypto::shared()
{
    // A function-local static is initialised once even when threads race to it. An empty result
    // stays too, so a failed load is not tried again.
    static const std::optional<LibCrypto> library = open(LUMRIK_LIBCRYPTO_SONAME);
    return library ? &*library : nullptr;
}

bool LibCrypto::verifyEd25519(QByteArrayView publicKey, QByteArrayView message,
                              QByteArrayView signature) const
{
    // Checked first because the key call below passes a fixed 32 and reads that many bytes.
    if (publicKey.size() != 32 || signature.size() != 64)
        return false;
    const Functions& f = *m_functions;
    EVP_PKEY* key = f.newRawPublicKey(EVP_PKEY_ED25519, nullptr,
                                      reinterpret_cast<const unsigned char*>(publicKey.data()), 32);
    if (!key)
        return false;
    bool valid = false;
    if (EVP_MD_CTX* context = f.newContext()) {
        // Ed25519 hashes internally, so no digest is named and the message goes in as one piece.
        // OpenSSL reports failure as 0 or a negative value, hence the comparisons with 1.
        if (f.verifyInit(context, nullptr, nullptr, nullptr, key) == 1)
            valid = f.verify(context, reinterpret_cast<const unsigned char*>(signature.data()),
                             static_cast<size_t>(signature.size()),
                             reinterpret_cast<const unsigned char*>(message.data()),
                             static_cast<size_t>(message.size())) == 1;
        f.freeContext(context);
    }
    f.freeKey(key);
    return valid;
}

QByteArray LibCrypto::subjectPublicKeyInfo(QByteArrayView certificate) const
{
    const Functions& f = *m_functions;
    // d2i_X509 moves the pointer it is given past what it read, so it gets this copy.
    const auto* cursor = reinterpret_cast<const unsigned char*>(certificate.data());
    X509* x509 = f.readCertificate(nullptr, &cursor, static_cast<long>(certificate.size()));
    if (!x509)
        return {};
    QByteArray spki;
    if (X509_PUBKEY* key = f.certificateKey(x509)) {
        // With null, i2d_X509_PUBKEY just returns the length; the second call writes and advances
        // out. The key belongs to x509, so it is not freed separately and must be used before x509
        // goes.
        const int size = f.writeKey(key, nullptr);
        if (size > 0) {
            spki.resize(size);
            auto* out = reinterpret_cast<unsigned char*>(spki.data());
            if (f.writeKey(key, &out) != size)
                spki.clear();
        }
    }
    f.freeCertificate(x509);
    return spki;
}

} // namespace lumrik
