#pragma once
// The stored mnemonic: sealed with AES-256-GCM under a key that only the operating
// system's key store holds. Stored form: 12-byte nonce, ciphertext, 16-byte tag (a
// fresh nonce per seal); the empty mnemonic is the empty byte string.
//
// Only the sealed form is ever accepted: bytes that do not open under the key are an
// error, never a phrase in the clear, so a changed settings file cannot swap the
// wallet. Without a running key store nothing is stored (the PIN path remains).

#include "app/security/key_store.h"
#include "base/error.h"
#include "base/secret.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace corvanta::app::security {

inline constexpr std::size_t kSealNonceSize = 12;
inline constexpr std::size_t kSealTagSize = 16;

/// Seals `phrase` (its UTF-8 bytes) with `nonce`. The empty phrase gives empty bytes.
[[nodiscard]] QByteArray sealMnemonic(const MnemonicKey& key, const base::SecretBytes& phrase,
                                      std::span<const std::uint8_t, kSealNonceSize> nonce);

/// Opens a sealed mnemonic; empty bytes give the empty phrase.
/// Errors: invalid_input (shorter than nonce and tag), crypto (the tag does not match:
/// altered bytes, another key, or a value that was never sealed).
[[nodiscard]] base::Result<base::SecretBytes> openMnemonic(const MnemonicKey& key, const QByteArray& sealed);

/// True for the errors after which the stored mnemonic can never be opened again
/// (altered bytes, the key gone from the key store): the settings take the reset
/// path. False for a key store that is not running or refused: try again later.
[[nodiscard]] bool storedMnemonicLost(const base::Error& error);

/// Seals and opens with the key of a key store, creating the key on the first seal.
/// Key-store calls are made one at a time, so two first seals cannot make two keys.
/// Thread: the UI thread only. Callbacks may run before the call returns (an
/// in-memory key store) or in a later turn of the event loop.
class MnemonicStorage {
public:
    using SealDone = std::function<void(base::Result<QByteArray>)>;
    using OpenDone = std::function<void(base::Result<base::SecretBytes>)>;

    explicit MnemonicStorage(KeyStore& keys);
    ~MnemonicStorage();
    MnemonicStorage(const MnemonicStorage&) = delete;
    MnemonicStorage& operator=(const MnemonicStorage&) = delete;

    /// The stored form of `phrase`. Errors: the key store's (nothing is stored then).
    void seal(const base::SecretBytes& phrase, SealDone done);
    /// The phrase of a stored form. Errors: `openMnemonic`'s; not_found when the key
    /// store holds no key; the key store's own.
    void open(const QByteArray& sealed, OpenDone done);

    /// Whether the flows offer biometric protection prompts: never in this program.
    [[nodiscard]] static bool appResetRequired() { return false; }

private:
    struct Queue;
    std::shared_ptr<Queue> m_queue;
};

}  // namespace corvanta::app::security
