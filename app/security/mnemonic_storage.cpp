/*
 * Turns a mnemonic phrase into sealed bytes and back with AES-256-GCM, under a key fetched from
 * the key store for each request. Sealing and opening both ask a shared queue for the key. The
 * queue loads it, creates and saves one if a seal finds none, and then answers the request at its
 * front. The cipher functions themselves keep no state and can be called with any key.
 */
#include "app/security/mnemonic_storage.h"

#include "app/logger/logger.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <deque>
#include <limits>

namespace corvanta::app::security {

namespace {

// Frees the OpenSSL context on every way out, early error returns included. Copying is deleted
// because two owners would free it twice. The context can be null after a failed allocation, so
// users test it first.
struct CipherContext {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
    CipherContext() = default;
    CipherContext(const CipherContext&) = delete;
    CipherContext& operator=(const CipherContext&) = delete;
};

[[noreturn]] void cipherBroken(const char* what)
{
    // OpenSSL's AES-GCM does not fail on valid sizes; a failure here is a broken
    // library, and sealing must not go on with half-written bytes.
    qFatal("mnemonic storage: %s failed", what);
}

}  // namespace

QByteArray sealMnemonic(const MnemonicKey& key, const base::SecretBytes& phrase,
                        std::span<const std::uint8_t, kSealNonceSize> nonce)
{
    if (phrase.empty()) return {};
    // EVP_EncryptUpdate takes the length as an int, so the phrase with nonce and tag must stay
    // within its range.
    if (phrase.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - kSealNonceSize - kSealTagSize) {
        cipherBroken("sizing");
    }
    // An 80-byte phrase gives 108 bytes: nonce at 0 to 11, ciphertext at 12 to 91, tag at 92 to
    // 107. GCM adds no padding, so the ciphertext is as long as the phrase.
    QByteArray sealed(static_cast<qsizetype>(kSealNonceSize + phrase.size() + kSealTagSize), '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    std::copy(nonce.begin(), nonce.end(), out);

    CipherContext c;
    int written = 0;
    int last = 0;
    // The order matters: the cipher is chosen first, then the nonce length, then key and nonce are
    // set. The tag can be read only after EVP_EncryptFinal_ex.
    if (c.ctx == nullptr || EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kSealNonceSize), nullptr) != 1 ||
        EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, key.data(), nonce.data()) != 1 ||
        EVP_EncryptUpdate(c.ctx, out + kSealNonceSize, &written, phrase.data(), static_cast<int>(phrase.size())) != 1 ||
        EVP_EncryptFinal_ex(c.ctx, out + kSealNonceSize + written, &last) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, static_cast<int>(kSealTagSize),
                            out + kSealNonceSize + phrase.size()) != 1) {
        cipherBroken("sealing");
    }
    return sealed;
}

base::Result<base::SecretBytes> openMnemonic(const MnemonicKey& key, const QByteArray& sealed)
{
    if (sealed.isEmpty()) return base::SecretBytes{};
    const auto size = static_cast<std::size_t>(sealed.size());
    // Nonce and tag take 28 bytes, so at least 29 are needed for one byte of ciphertext. The test
    // also keeps the subtraction below from wrapping around.
    if (size <= kSealNonceSize + kSealTagSize) {
        return base::fail(base::ErrorCode::invalid_input, "the stored mnemonic is too short to be sealed");
    }
    const auto* in = reinterpret_cast<const unsigned char*>(sealed.constData());
    const std::size_t cipherSize = size - kSealNonceSize - kSealTagSize;
    base::SecretBytes phrase{cipherSize};

    CipherContext c;
    int written = 0;
    int last = 0;
    unsigned char tag[kSealTagSize];
    // The control call takes a non-const pointer, so the tag is copied out of the read-only input.
    std::copy(in + kSealNonceSize + cipherSize, in + size, tag);
    if (c.ctx == nullptr || EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kSealNonceSize), nullptr) != 1 ||
        EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, key.data(), in) != 1 ||
        EVP_DecryptUpdate(c.ctx, phrase.data(), &written, in + kSealNonceSize, static_cast<int>(cipherSize)) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(kSealTagSize), tag) != 1) {
        phrase.wipe();
        return base::fail(base::ErrorCode::crypto, "the stored mnemonic does not open");
    }
    // The tag is compared here. What EVP_DecryptUpdate wrote before is unverified, so it is wiped
    // on a mismatch and must not be used earlier.
    if (EVP_DecryptFinal_ex(c.ctx, phrase.data() + written, &last) != 1) {
        phrase.wipe();
        return base::fail(base::ErrorCode::crypto, "the stored mnemonic does not open");
    }
    return phrase;
}

// The errors come from several places: invalid_input from sealed bytes that are too short or a key
// item of the wrong size, crypto from a tag that does not match, not_found from the queue when an
// open finds no key.
bool storedMnemonicLost(const base::Error& error)
{
    switch (error.code()) {
    case base::ErrorCode::invalid_input:
    case base::ErrorCode::crypto:
    case base::ErrorCode::not_found:
        return true;
    default:
        return false;
    }
}

// Requests for the key, served one at a time.
struct MnemonicStorage::Queue : std::enable_shared_from_this<MnemonicStorage::Queue> {
    using KeyDone = std::function<void(base::Result<MnemonicKey>)>;
    // create is true for a seal, which may make the first key, and false for an open: a new key
    // could not open bytes sealed under another.
    struct Request {
        bool create;
        KeyDone done;
    };

    explicit Queue(KeyStore& store) : keys{store} {}

    void ask(bool create, KeyDone done)
    {
        pending.push_back({create, std::move(done)});
        // While a request is being served, a new one only waits its turn; finish starts it later.
        if (!busy) next();
    }

    void next()
    {
        if (pending.empty()) return;
        busy = true;
        // The key store may answer after the storage is gone. The weak pointer makes such an
        // answer do nothing, and the callbacks still waiting are then never called.
        std::weak_ptr<Queue> self = weak_from_this();
        keys.load([self](KeyStore::LoadResult loaded) {
            if (auto queue = self.lock()) queue->loaded(std::move(loaded));
        });
    }

    void loaded(KeyStore::LoadResult result)
    {
        if (!result) return finish(std::unexpected{result.error()});
        if (*result) return finish(std::move(**result));
        if (!pending.front().create) {
            return finish(base::fail(base::ErrorCode::not_found, "the key store holds no mnemonic key"));
        }
        MnemonicKey fresh;
        if (RAND_bytes(fresh.data(), static_cast<int>(fresh.size())) != 1) {
            return finish(base::fail(base::ErrorCode::crypto, "the random source failed"));
        }
        // Shared with the callback, so the key outlives this function if the store answers later.
        auto key = std::make_shared<MnemonicKey>(std::move(fresh));
        std::weak_ptr<Queue> self = weak_from_this();
        keys.save(*key, [self, key](base::Result<void> saved) {
            auto queue = self.lock();
            if (!queue) return;
            if (!saved) return queue->finish(std::unexpected{saved.error()});
            // The new key is handed out only after the store has confirmed the save. Otherwise a
            // phrase could be sealed under a key that is kept nowhere.
            queue->finish(key->clone());
        });
    }

    void finish(base::Result<MnemonicKey> key)
    {
        // The request leaves the queue and busy is cleared before the callback runs, because the
        // callback may call ask again. With B waiting, a callback that adds C leaves B, C, and B
        // is served next.
        Request request = std::move(pending.front());
        pending.pop_front();
        busy = false;
        // Keep this queue alive while the caller's callback runs: it may drop the storage.
        auto keepAlive = shared_from_this();
        request.done(std::move(key));
        // A nested ask may already have started the next request, hence the second look at busy.
        if (!busy) next();
    }

    // A reference, not an owner: the key store must outlive the queue.
    KeyStore& keys;
    std::deque<Request> pending;
    bool busy = false;
};

MnemonicStorage::MnemonicStorage(KeyStore& keys) : m_queue{std::make_shared<Queue>(keys)} {}

MnemonicStorage::~MnemonicStorage() = default;

void MnemonicStorage::seal(const base::SecretBytes& phrase, SealDone done)
{
    if (phrase.empty()) {
        done(QByteArray{});
        return;
    }
    // The key may arrive after seal has returned, so the phrase is cloned. The shared pointer
    // keeps the closure copyable, as std::function requires, without further copies of the phrase.
    auto held = std::make_shared<base::SecretBytes>(phrase.clone());
    m_queue->ask(true, [held, done = std::move(done)](base::Result<MnemonicKey> key) {
        if (!key) {
            logger().w(QStringLiteral("mnemonic not stored: ") + QString::fromStdString(key.error().text()));
            done(std::unexpected{key.error()});
            return;
        }
        // Drawn anew for each seal: using a nonce twice under one key breaks GCM's secrecy and its
        // tag.
        std::array<std::uint8_t, kSealNonceSize> nonce{};
        if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) {
            done(base::fail(base::ErrorCode::crypto, "the random source failed"));
            return;
        }
        QByteArray sealed = sealMnemonic(*key, *held, nonce);
        held->wipe();
        done(std::move(sealed));
    });
}

void MnemonicStorage::open(const QByteArray& sealed, OpenDone done)
{
    if (sealed.isEmpty()) {
        done(base::SecretBytes{});
        return;
    }
    // The sealed bytes are captured by value, since the caller's array may be gone when the key
    // arrives.
    m_queue->ask(false, [sealed, done = std::move(done)](base::Result<MnemonicKey> key) {
        if (!key) {
            logger().w(QStringLiteral("stored mnemonic not opened: ") + QString::fromStdString(key.error().text()));
            done(std::unexpected{key.error()});
            return;
        }
        auto phrase = openMnemonic(*key, sealed);
        if (!phrase) logger().w(QStringLiteral("stored mnemonic not opened: ") + QString::fromStdString(phrase.error().text()));
        done(std::move(phrase));
    });
}

}  // namespace corvanta::app::security
