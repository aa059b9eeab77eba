#pragma once
// The key store of the desktop: the Secret Service (GNOME Keyring, KWallet) through
// QtKeychain. Its plain-text fallback stays off: without a running key store nothing
// is kept.

#include "app/security/key_store.h"

#include <QString>

namespace corvanta::app::security {

class KeychainKeyStore final : public KeyStore {
public:
    /// The item is named by `service` and `key`.
    explicit KeychainKeyStore(QString service = QStringLiteral("Corvanta"),
                              QString key = QStringLiteral("mnemonic-key"));

    void load(LoadDone done) override;
    void save(const MnemonicKey& key, SaveDone done) override;

private:
    QString m_service;
    QString m_key;
};

}  // namespace corvanta::app::security
