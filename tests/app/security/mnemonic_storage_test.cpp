// The stored mnemonic: sealed under the key store's key, never accepted in plain form,
// never kept without a key store, never in the settings or the log in the clear.
#include "app/security/key_store.h"
#include "app/security/mnemonic_storage.h"
#include "app/security/settings_record.h"
#include "app/security/settings_store.h"
#include "tests/app/security/test_util.h"
#include "tests/support/oracle.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <deque>

namespace corvanta::app::security {
namespace {

using test::LogCapture;

// Follows a phrase from sealing to the settings file and back. sealMnemonic and openMnemonic work
// on a given key, MnemonicStorage fetches that key from a KeyStore and answers through callbacks.
// MemoryKeyStore answers within the call, so sealNow and openNow need no event loop, while
// DeferredKeyStore holds answers back to test order and lifetime. Throughout, storedMnemonicLost
// separates a phrase that is gone for good from a key store that is merely not running.
const std::string_view kPhrase12 =
    "legal winner thank year wave sausage worth useful legal winner thank yellow";
const std::string_view kPhrase24 =
    "letter advice cage absurd amount doctor acoustic avoid letter advice cage absurd amount doctor acoustic avoid "
    "letter advice cage absurd amount doctor acoustic bless";

std::string hex(const QByteArray& bytes) { return bytes.toHex().toStdString(); }

/// Seals synchronously with an in-memory key store.
QByteArray sealNow(MnemonicStorage& storage, std::string_view phrase)
{
    QByteArray sealed;
    bool called = false;
    storage.seal(base::SecretBytes{phrase}, [&](base::Result<QByteArray> result) {
        called = true;
        EXPECT_TRUE(result) << result.error().text();
        if (result) sealed = *result;
    });
    // Needs a store that answers within the call. A flag is used because empty bytes are a valid
    // answer: an empty phrase seals to them.
    EXPECT_TRUE(called);
    return sealed;
}

// Like sealNow, only for a store that answers at once: the optional must be filled by the time
// open returns.
base::Result<base::SecretBytes> openNow(MnemonicStorage& storage, const QByteArray& sealed)
{
    std::optional<base::Result<base::SecretBytes>> opened;
    storage.open(sealed, [&](base::Result<base::SecretBytes> result) { opened.emplace(std::move(result)); });
    EXPECT_TRUE(opened.has_value());
    return std::move(*opened);
}

/// A key store that answers only when told, in order: as a real one does later.
class DeferredKeyStore final : public KeyStore {
public:
    void load(LoadDone done) override
    {
        // The memory store is read when the answer is given, not when load is called, so a key
        // saved by an earlier entry in the queue is seen.
        m_pending.emplace_back([this, done = std::move(done)] { m_memory.load(done); });
    }
    void save(const MnemonicKey& key, SaveDone done) override
    {
        // The caller's key need not live until the answer, so a clone is queued. It sits in a
        // shared_ptr because std::function needs a callable that can be copied.
        auto copy = std::make_shared<MnemonicKey>(key.clone());
        m_pending.emplace_back([this, copy, done = std::move(done)] { m_memory.save(*copy, done); });
    }
    /// Answers every waiting call, also those made while answering.
    void answerAll()
    {
        while (!m_pending.empty()) {
            // The entry leaves the queue before it runs. A call it makes, such as the save after a
            // load that found no key, goes to the back and is answered by the same loop.
            auto next = std::move(m_pending.front());
            m_pending.pop_front();
            next();
        }
    }
    [[nodiscard]] const MemoryKeyStore& memory() const { return m_memory; }

private:
    MemoryKeyStore m_memory;
    // Entries hold this, so the store has to outlive whatever is still queued.
    std::deque<std::function<void()>> m_pending;
};

TEST(MnemonicSeal, MatchesAnIndependentAesGcm)
{
    MnemonicKey key;
    // Gives 1, 8, 15 and so on up to 218 for the last of 32 bytes. No two are equal, so bytes in a
    // wrong order would change the result.
    for (std::size_t i = 0; i < key.size(); ++i) key.data()[i] = static_cast<std::uint8_t>(i * 7 + 1);
    // With key and nonce fixed the sealed bytes are fully determined and can be compared with the
    // oracle's.
    const std::array<std::uint8_t, kSealNonceSize> nonce{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 11, 12};
    const QByteArray keyBytes(reinterpret_cast<const char*>(key.data()), 32);
    const QByteArray nonceBytes(reinterpret_cast<const char*>(nonce.data()), 12);

    for (std::string_view phrase : {kPhrase12, kPhrase24, std::string_view{"a"}}) {
        SCOPED_TRACE(std::string{phrase.substr(0, 12)});
        const QByteArray sealed = sealMnemonic(key, base::SecretBytes{phrase}, nonce);
        const auto expected = corvanta::test::Oracle::shared().call(
            "aes_256_gcm_seal", {{"key", hex(keyBytes)},
                                 {"nonce", hex(nonceBytes)},
                                 {"plaintext", hex(QByteArray(phrase.data(), static_cast<qsizetype>(phrase.size())))}});
        // Comparing the whole output pins the layout as well: nonce, ciphertext, tag.
        EXPECT_EQ(hex(sealed), expected.get<std::string>());

        // And what the other side sealed, we open.
        const auto opened = openMnemonic(key, QByteArray::fromHex(QByteArray::fromStdString(expected.get<std::string>())));
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->view(), phrase);
    }
}

TEST(MnemonicSeal, AlteredOrForeignBytesDoNotOpen)
{
    MnemonicKey key;
    key.data()[0] = 1;
    MnemonicKey other;
    other.data()[0] = 2;
    const std::array<std::uint8_t, kSealNonceSize> nonce{};
    const QByteArray sealed = sealMnemonic(key, base::SecretBytes{kPhrase12}, nonce);
    // GCM adds no padding, so the 75 bytes of the phrase become 12 + 75 + 16 = 103.
    ASSERT_EQ(static_cast<std::size_t>(sealed.size()), kSealNonceSize + kPhrase12.size() + kSealTagSize);

    struct Case {
        const char* name;
        QByteArray bytes;
        const MnemonicKey* key;
        base::ErrorCode code;
    };
    QByteArray flippedBody = sealed;
    // The ciphertext covers bytes 12 to 86, so byte 20 lies inside it; the tag is the last 16.
    flippedBody[20] = static_cast<char>(flippedBody[20] ^ 0x01);
    QByteArray flippedTag = sealed;
    flippedTag[sealed.size() - 1] = static_cast<char>(flippedTag[sealed.size() - 1] ^ 0x80);
    QByteArray flippedNonce = sealed;
    flippedNonce[0] = static_cast<char>(flippedNonce[0] ^ 0x01);
    // Lengths decide the code. The plain phrase has 75 bytes, enough to be split into nonce, body
    // and tag, and fails authentication with crypto. 28 bytes leave no body and are refused as
    // invalid_input, since an empty phrase is stored as empty bytes and not sealed.
    const std::vector<Case> cases{
        {"one bit of the ciphertext", flippedBody, &key, base::ErrorCode::crypto},
        {"one bit of the tag", flippedTag, &key, base::ErrorCode::crypto},
        {"one bit of the nonce", flippedNonce, &key, base::ErrorCode::crypto},
        {"another key", sealed, &other, base::ErrorCode::crypto},
        // The old plain form: a settings file edited to hold another wallet's words.
        {"a phrase in the clear", QByteArray::fromStdString(std::string{kPhrase12}), &key, base::ErrorCode::crypto},
        {"cut to nonce and tag", sealed.left(28), &key, base::ErrorCode::invalid_input},
        {"a few bytes", QByteArray("abc"), &key, base::ErrorCode::invalid_input},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto opened = openMnemonic(*c.key, c.bytes);
        ASSERT_FALSE(opened);
        EXPECT_EQ(opened.error().code(), c.code);
        // Both codes mean these bytes will not give the phrase back, so both lead to a reset.
        EXPECT_TRUE(storedMnemonicLost(opened.error()));
    }
}

TEST(MnemonicStorage, SealsWithAFreshNonceAndOpensBothWordCounts)
{
    MemoryKeyStore keys;
    MnemonicStorage storage{keys};
    for (std::string_view phrase : {kPhrase12, kPhrase24}) {
        const QByteArray first = sealNow(storage, phrase);
        const QByteArray second = sealNow(storage, phrase);
        EXPECT_NE(first, second);
        // The first 12 bytes are the nonce. It has to change with every seal, because GCM loses
        // its protection when a nonce repeats under one key.
        EXPECT_NE(first.left(12), second.left(12));
        for (const QByteArray& sealed : {first, second}) {
            const auto opened = openNow(storage, sealed);
            ASSERT_TRUE(opened);
            EXPECT_EQ(opened->view(), phrase);
        }
    }
    // Four seals ran: the first found no key and saved one, the other three used it.
    EXPECT_EQ(keys.saves(), 1) << "one key for every seal";
}

TEST(MnemonicStorage, EmptyPhraseIsEmptyBytesWithoutTheKeyStore)
{
    MemoryKeyStore keys;
    // Switched off so that any use of the key store would show up as an error.
    keys.setRunning(false);
    MnemonicStorage storage{keys};
    EXPECT_TRUE(sealNow(storage, "").isEmpty());
    const auto opened = openNow(storage, QByteArray{});
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->empty());
    EXPECT_EQ(keys.loads(), 0);
}

TEST(MnemonicStorage, WithoutAKeyStoreNothingIsSealed)
{
    MemoryKeyStore keys;
    keys.setRunning(false);
    MnemonicStorage storage{keys};
    LogCapture log;
    // The outer optional tells whether the callback ran, the result inside how the seal went; both
    // are asserted before error() is read.
    std::optional<base::Result<QByteArray>> sealed;
    storage.seal(base::SecretBytes{kPhrase12}, [&](base::Result<QByteArray> r) { sealed.emplace(std::move(r)); });
    ASSERT_TRUE(sealed);
    ASSERT_FALSE(*sealed);
    EXPECT_EQ(sealed->error().code(), base::ErrorCode::unsupported);
    EXPECT_FALSE(storedMnemonicLost(sealed->error())) << "a key store that is not running is no reason to reset";
    EXPECT_FALSE(log.all().contains(QStringLiteral("legal")));
}

TEST(MnemonicStorage, AGoneKeyOrAlteredBytesTakeTheResetPath)
{
    MemoryKeyStore keys;
    MnemonicStorage storage{keys};
    const QByteArray sealed = sealNow(storage, kPhrase12);

    QByteArray altered = sealed;
    // Byte 15 is the fourth byte of the ciphertext.
    altered[15] = static_cast<char>(altered[15] ^ 0x04);
    auto opened = openNow(storage, altered);
    ASSERT_FALSE(opened);
    EXPECT_TRUE(storedMnemonicLost(opened.error()));

    // The sealed bytes are intact from here on, but the only key that fits them is gone.
    keys.forget();
    opened = openNow(storage, sealed);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().code(), base::ErrorCode::not_found);
    EXPECT_TRUE(storedMnemonicLost(opened.error()));
    // A key made while opening could not fit bytes sealed under the old one.
    EXPECT_FALSE(keys.holdsKey()) << "opening never makes a key";

    // The key is still missing, but a store that is not running cannot say so, and the phrase must
    // not be given up on that basis.
    keys.setRunning(false);
    opened = openNow(storage, sealed);
    ASSERT_FALSE(opened);
    EXPECT_FALSE(storedMnemonicLost(opened.error()));
}

TEST(MnemonicStorage, TwoFirstSealsShareOneKey)
{
    DeferredKeyStore keys;
    MnemonicStorage storage{keys};
    std::vector<QByteArray> sealed;
    // Both seals start before the store has answered, so neither can find a key. If each saved its
    // own, the second would replace the first and the first phrase could not be opened again.
    for (std::string_view phrase : {kPhrase12, kPhrase24}) {
        storage.seal(base::SecretBytes{phrase}, [&](base::Result<QByteArray> r) {
            ASSERT_TRUE(r);
            sealed.push_back(*r);
        });
    }
    EXPECT_TRUE(sealed.empty());
    // One call is enough: the save queued by an answered load is drained too.
    keys.answerAll();
    ASSERT_EQ(sealed.size(), 2U);
    EXPECT_EQ(keys.memory().saves(), 1);

    std::vector<std::string> opened;
    for (const QByteArray& s : sealed) {
        storage.open(s, [&](base::Result<base::SecretBytes> r) {
            ASSERT_TRUE(r) << r.error().text();
            opened.emplace_back(r->view());
        });
    }
    keys.answerAll();
    // Both phrases open with the one saved key, and the answers come in the order of the requests.
    EXPECT_EQ(opened, (std::vector<std::string>{std::string{kPhrase12}, std::string{kPhrase24}}));
}

TEST(MnemonicStorage, DroppedStorageIgnoresLateAnswers)
{
    DeferredKeyStore keys;
    bool called = false;
    {
        MnemonicStorage storage{keys};
        storage.seal(base::SecretBytes{kPhrase12}, [&](base::Result<QByteArray>) { called = true; });
    }
    // The load is still queued when the storage is destroyed. Its late answer must neither touch
    // the storage nor reach the caller's callback, not even with an error.
    keys.answerAll();
    EXPECT_FALSE(called);
}

TEST(MnemonicStorage, NoPhraseInTheSettingsFileOrTheLog)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    LogCapture log;
    MemoryKeyStore keys;
    MnemonicStorage storage{keys};
    for (std::string_view phrase : {kPhrase12, kPhrase24}) {
        auto store = QSettingsStore::openFile(path);
        // Reads the whole record first and replaces one field, so the save keeps the other
        // settings.
        CorvantaSettings settings = readSettings(*store).settings;
        settings.mnemonicEncrypted = sealNow(storage, phrase);
        ASSERT_TRUE(saveSettings(*store, settings));
        // QSettings can hold changes in memory; closing the store first makes sure the file read
        // below is complete.
        store.reset();

        QFile file{path};
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Words of both phrases are looked for in each round, as file and log carry over from the
        // first to the second.
        for (const char* word : {"legal", "winner", "sausage", "letter", "advice", "absurd", "doctor", "bless"}) {
            EXPECT_FALSE(bytes.contains(word)) << word;
            EXPECT_FALSE(log.all().contains(QLatin1String(word))) << word;
        }
        auto reopened = QSettingsStore::openFile(path);
        // Sealed bytes can take any value, so this also shows that they survive being written to
        // the ini file and read back.
        const auto opened = openNow(storage, readSettings(*reopened).settings.mnemonicEncrypted);
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->view(), phrase);
    }
}

}  // namespace
}  // namespace corvanta::app::security
