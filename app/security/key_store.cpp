/*
 * Answers load and save from one optional key held in memory, and runs the callback before the
 * call returns. Calls are counted before the running check, so refused ones count too.
 */
#include "app/security/key_store.h"

namespace corvanta::app::security {

base::Error keyStoreNotRunning() { return base::Error{base::ErrorCode::unsupported, "no key store is running"}; }

void MemoryKeyStore::load(LoadDone done)
{
    ++m_loads;
    if (!m_running) {
        done(std::unexpected{keyStoreNotRunning()});
        return;
    }
    if (!m_key) {
        // An empty optional is a success: it tells a store without a key from one that failed.
        done(std::optional<MnemonicKey>{});
        return;
    }
    done(std::optional<MnemonicKey>{m_key->clone()});
}

void MemoryKeyStore::save(const MnemonicKey& key, SaveDone done)
{
    ++m_saves;
    if (!m_running) {
        done(std::unexpected{keyStoreNotRunning()});
        return;
    }
    m_key = key.clone();
    done({});
}

}  // namespace corvanta::app::security
