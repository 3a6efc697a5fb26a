#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>
#include <optional>

namespace lumrik {

// The few functions of OpenSSL's libcrypto the program calls itself: checking Ed25519 signatures and reading
// a certificate's public key. The library is opened when first needed, not linked: a start that checks no
// signature does not load it and the libraries under it.
class LibCrypto {
public:
    // The process's, opened once (from any thread) from the library the program was built against; nullptr
    // when that cannot be opened or lacks a function the program calls, which is logged as an error once.
    static const LibCrypto* shared();
    // The library of that soname, opened afresh; nothing (logged as an error) when it cannot be opened or
    // lacks a function.
    static std::optional<LibCrypto> open(const char* soname);

    // Whether signature (64 bytes) is the Ed25519 signature (RFC 8032) of message by publicKey (32 bytes);
    // false for any other length or a key OpenSSL does not take.
    bool verifyEd25519(QByteArrayView publicKey, QByteArrayView message, QByteArrayView signature) const;
    // The DER SubjectPublicKeyInfo of a DER certificate; empty when the certificate cannot be read.
    QByteArray subjectPublicKeyInfo(QByteArrayView certificate) const;

private:
    struct Functions;
    explicit LibCrypto(std::shared_ptr<const Functions> functions) : m_functions(std::move(functions)) {}
    std::shared_ptr<const Functions> m_functions;
};

} // namespace lumrik
