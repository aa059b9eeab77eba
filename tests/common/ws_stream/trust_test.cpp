// The trust anchors TLS contexts verify peers against: the system's, read once and shared by
// every context that asks for them, and a given file's, which stay with the one context.
#include <gtest/gtest.h>

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "common/ws_stream/stream.h"
#include "tests/support/self_signed_certificate.h"

namespace corvanta::test {
namespace {

using common::ws_stream::make_tls_client_context;

using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

/// The first certificate of a PEM file, or null.
Certificate readCertificate(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) return {nullptr, &X509_free};
    Certificate read{PEM_read_X509(file, nullptr, nullptr, nullptr), &X509_free};
    std::fclose(file);
    return read;
}

/// What verifying `certificate` alone against `store` ends with (X509_V_OK when it is trusted).
int verify(X509_STORE* store, X509* certificate)
{
    std::unique_ptr<X509_STORE_CTX, decltype(&X509_STORE_CTX_free)> check{X509_STORE_CTX_new(), &X509_STORE_CTX_free};
    if (!check || X509_STORE_CTX_init(check.get(), store, certificate, nullptr) != 1) return -1;
    (void)X509_verify_cert(check.get());
    return X509_STORE_CTX_get_error(check.get());
}

X509_STORE* storeOf(boost::asio::ssl::context& tls) { return SSL_CTX_get_cert_store(tls.native_handle()); }

TEST(TrustAnchors, SystemContextsShareTheSystemsAnchorsWhateverComesAndGoes)
{
    // One of the system's roots: trusted by the system's anchors, by nothing else.
    const Certificate root = readCertificate(X509_get_default_cert_file());
    if (!root) GTEST_SKIP() << "no system certificate bundle at " << X509_get_default_cert_file();

    std::optional<boost::asio::ssl::context> first{make_tls_client_context(std::nullopt, "test")};
    X509_STORE* const shared = storeOf(*first);
    auto second = make_tls_client_context(std::nullopt, "test");
    // The first context goes before the next comes: the store outlives every context.
    first.reset();
    auto third = make_tls_client_context(std::nullopt, "test");
    for (auto* tls : {&second, &third}) {
        EXPECT_EQ(storeOf(*tls), shared);
        EXPECT_EQ(verify(storeOf(*tls), root.get()), X509_V_OK);
    }
    std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> empty{X509_STORE_new(), &X509_STORE_free};
    EXPECT_NE(verify(empty.get(), root.get()), X509_V_OK);
}

TEST(TrustAnchors, AGivenFileIsTrustedByItsContextOnly)
{
    const SelfSignedCertificate certificate;
    ASSERT_TRUE(certificate.made());
    const Certificate own = readCertificate(certificate.cert);
    ASSERT_TRUE(own);

    auto before = make_tls_client_context(std::nullopt, "test");
    auto given = make_tls_client_context(certificate.cert, "test");
    auto after = make_tls_client_context(std::nullopt, "test");

    EXPECT_EQ(verify(storeOf(given), own.get()), X509_V_OK);
    EXPECT_NE(storeOf(given), storeOf(before));
    EXPECT_EQ(verify(storeOf(before), own.get()), X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT);
    EXPECT_EQ(verify(storeOf(after), own.get()), X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT);
}

}  // namespace
}  // namespace corvanta::test
