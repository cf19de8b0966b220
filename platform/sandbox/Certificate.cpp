/*
 * Makes a P-256 key and a certificate signed with that same key, and stores both as PEM files.
 * OpenSSL objects are held by owning pointers, and a failed check throws, which frees whatever was
 * made so far.
 */
#include "platform/sandbox/Certificate.h"

#include <QFile>
#include <memory>
#include <stdexcept>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "platform/engine/storage/Files.h"

namespace zovu::sandbox {

namespace {

constexpr long kSecondsPerDay = 86'400;
// In seconds this is 3650 * 86,400 = 315,360,000, which fits a 32-bit long.
constexpr long kValidDays = 3650;

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("Cannot make the certificate");
}

// Checks for null before it takes ownership. `Result` is open because some release functions
// return an int, as `BIO_free` does, and others nothing.
template <class T, class Result>
auto Own(T* object, Result (*release)(T*)) {
    Check(object != nullptr);
    return std::unique_ptr<T, Result (*)(T*)>(object, release);
}

void AddExtension(X509* certificate, int id, const char* value) {
    const auto extension = Own(X509V3_EXT_conf_nid(nullptr, nullptr, id, value), X509_EXTENSION_free);
    // The certificate takes a copy, so the extension is still ours to free.
    Check(X509_add_ext(certificate, extension.get(), -1) == 1);
}

void FillAndSign(X509* certificate, EVP_PKEY* key) {
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Starts a day back, so that a clock somewhat behind still finds it valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kSecondsPerDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kValidDays * kSecondsPerDay);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Zovu sandbox"), -1, -1,
                               0);
    // Issuer and subject are the same name, as self-signing needs.
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, key);
    AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(certificate, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    // Signed last, because the signature covers the fields set above.
    Check(X509_sign(certificate, key, EVP_sha256()) > 0);
}

template <class Encode>
void WritePem(const QString& path, Encode encode) {
    const auto memory = Own(BIO_new(BIO_s_mem()), BIO_free);
    Check(encode(memory.get()) == 1);
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &bytes);
    // The bytes belong to the BIO; `QByteArray` copies them while it is alive.
    Check(engine::WriteFileAtomically(path, QByteArray(bytes, size)));
}

}  // namespace

void EnsureCertificate(const QString& certificatePath, const QString& keyPath) {
    if (QFile::exists(certificatePath) && QFile::exists(keyPath)) return;
    const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = Own(X509_new(), X509_free);
    FillAndSign(certificate.get(), key.get());

    // A start that is cut short must not leave an old certificate beside a new key.
    QFile::remove(certificatePath);
    // The key goes first: a stop between the two writes leaves no certificate, so the next start
    // makes both anew.
    WritePem(keyPath,
             [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    WritePem(certificatePath, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
}

}  // namespace zovu::sandbox
