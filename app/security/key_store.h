#pragma once
// The operating system's key store, which keeps the one key that seals the stored
// mnemonic. The key lives there only: never in the settings, a file or a log line.

#include "base/error.h"
#include "base/secret.h"

#include <functional>
#include <optional>

namespace corvanta::app::security {

using MnemonicKey = base::Secret<32>;

/// Asynchronous: the answer may come in a later turn of the event loop (a key store
/// may ask the user to unlock it). Thread: the UI thread only.
/// Errors: unsupported (no key store is running), io (it refused or failed),
/// invalid_input (the stored item is not a key).
class KeyStore {
public:
    /// none: the store runs but holds no key yet.
    using LoadResult = base::Result<std::optional<MnemonicKey>>;
    using LoadDone = std::function<void(LoadResult)>;
    using SaveDone = std::function<void(base::Result<void>)>;

    virtual ~KeyStore() = default;
    virtual void load(LoadDone done) = 0;
    virtual void save(const MnemonicKey& key, SaveDone done) = 0;
};

/// In-memory key store: answers at once. The double of the tests.
class MemoryKeyStore final : public KeyStore {
public:
    void load(LoadDone done) override;
    void save(const MnemonicKey& key, SaveDone done) override;

    /// false: every call fails as with no key store running.
    void setRunning(bool running) { m_running = running; }
    /// Forgets the key, as a user who cleared the key store.
    void forget() { m_key.reset(); }
    [[nodiscard]] bool holdsKey() const { return m_key.has_value(); }
    [[nodiscard]] int loads() const { return m_loads; }
    [[nodiscard]] int saves() const { return m_saves; }

private:
    std::optional<MnemonicKey> m_key;
    bool m_running = true;
    int m_loads = 0;
    int m_saves = 0;
};

[[nodiscard]] base::Error keyStoreNotRunning();

}  // namespace corvanta::app::security
