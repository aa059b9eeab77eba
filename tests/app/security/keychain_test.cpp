// The mnemonic key in a real Secret Service (run by secret_service_test.sh on a
// private session bus), and what happens without one.
#include "app/security/keychain_key_store.h"
#include "app/security/mnemonic_storage.h"
#include "tests/app/security/test_util.h"

#include <gtest/gtest.h>

#include <QUuid>

namespace corvanta::app::security {
namespace {

using test::LogCapture;
using test::spinUntil;

// Runs MnemonicStorage on a KeychainKeyStore, whose answers arrive by callback while the event
// loop turns. Two helpers wait for such an answer and hand it back as a return value. An
// environment variable set by the script decides which of the two tests runs; the other is
// skipped.
const std::string_view kPhrase =
    "letter advice cage absurd amount doctor acoustic avoid letter advice cage absurd amount doctor acoustic avoid "
    "letter advice cage absurd amount doctor acoustic bless";

// The outer optional records whether the callback ran, the inner result how the seal went. If no
// answer came, the failed EXPECT marks the test and the caller still gets an error it can inspect,
// not an empty optional.
base::Result<QByteArray> sealWaiting(MnemonicStorage& storage, std::string_view phrase)
{
    std::optional<base::Result<QByteArray>> sealed;
    storage.seal(base::SecretBytes{phrase}, [&](base::Result<QByteArray> r) { sealed.emplace(std::move(r)); });
    EXPECT_TRUE(spinUntil([&] { return sealed.has_value(); }));
    if (!sealed) return base::fail(base::ErrorCode::internal, "no answer");
    return std::move(*sealed);
}

base::Result<base::SecretBytes> openWaiting(MnemonicStorage& storage, const QByteArray& bytes)
{
    std::optional<base::Result<base::SecretBytes>> opened;
    storage.open(bytes, [&](base::Result<base::SecretBytes> r) { opened.emplace(std::move(r)); });
    EXPECT_TRUE(spinUntil([&] { return opened.has_value(); }));
    if (!opened) return base::fail(base::ErrorCode::internal, "no answer");
    return std::move(*opened);
}

// An unset variable reads as an empty string and matches neither value, so a plain run skips both
// tests.
bool inSession() { return qEnvironmentVariable("CORVANTA_SECRET_SERVICE") == QLatin1String("running"); }
bool withoutKeyStore() { return qEnvironmentVariable("CORVANTA_SECRET_SERVICE") == QLatin1String("none"); }

TEST(SecretService, KeySealsAndOpensAcrossStoreInstances)
{
    if (!inSession()) GTEST_SKIP() << "needs the private Secret Service of secret_service_test.sh";
    LogCapture log;
    // The random part keeps a key left by an earlier run from being found, so the first seal has
    // to create one.
    const QString service = QStringLiteral("Corvanta test ") + QUuid::createUuid().toString(QUuid::WithoutBraces);

    QByteArray sealed;
    {
        // Declared before the storage that uses it, so it is destroyed after it.
        KeychainKeyStore keys{service};
        MnemonicStorage storage{keys};
        const auto result = sealWaiting(storage, kPhrase);
        ASSERT_TRUE(result) << result.error().text();
        sealed = *result;
        EXPECT_FALSE(sealed.contains("letter"));
    }
    // A new run: the key comes back from the key store, not from memory.
    KeychainKeyStore keys{service};
    std::optional<KeyStore::LoadResult> loaded;
    // Asks the store directly, so a key that was not kept shows up here and not as a failed open
    // further down.
    keys.load([&](KeyStore::LoadResult r) { loaded.emplace(std::move(r)); });
    ASSERT_TRUE(spinUntil([&] { return loaded.has_value(); }));
    ASSERT_TRUE(*loaded) << (*loaded).error().text();
    // A load can succeed and still find nothing: the result says the store answered, the optional
    // inside says whether it held a key.
    EXPECT_TRUE(loaded->value().has_value());

    MnemonicStorage storage{keys};
    const auto opened = openWaiting(storage, sealed);
    ASSERT_TRUE(opened) << opened.error().text();
    EXPECT_EQ(opened->view(), kPhrase);

    // Another item name holds no key: the phrase cannot be opened, and that is final.
    KeychainKeyStore otherKeys{service + QStringLiteral(" other")};
    MnemonicStorage other{otherKeys};
    const auto refused = openWaiting(other, sealed);
    ASSERT_FALSE(refused);
    // The code is not_found and not crypto, because no key came back to try on the bytes.
    EXPECT_EQ(refused.error().code(), base::ErrorCode::not_found);
    EXPECT_FALSE(log.all().contains(QStringLiteral("letter")));
}

TEST(SecretService, WithoutAKeyStoreNothingIsSealed)
{
    if (!withoutKeyStore()) GTEST_SKIP() << "needs a run without any session bus (secret_service_test.sh)";
    LogCapture log;
    KeychainKeyStore keys{QStringLiteral("Corvanta test none")};
    MnemonicStorage storage{keys};
    const auto result = sealWaiting(storage, kPhrase);
    ASSERT_FALSE(result);
    // A phrase sealed earlier may open again once a key store runs, so this error must not count
    // as a lost mnemonic.
    EXPECT_FALSE(storedMnemonicLost(result.error())) << result.error().text();
    EXPECT_FALSE(log.all().contains(QStringLiteral("letter")));
}

}  // namespace
}  // namespace corvanta::app::security
