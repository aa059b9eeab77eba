#pragma once
// PIN unlock: the typed PIN, the request to the library, and its reply with the count
// of wrong PINs in a row. The third wrong PIN deletes the wallet. The count is kept in
// the settings store, so neither closing the dialog nor restarting the program resets
// it; only a right PIN or a wallet clean-up does. Network and data errors do not count.
// The PIN server counts wrong PINs per PIN entry across runs too (and forgets the entry
// at its own limit), so a count that started again with each run would promise attempts
// that are no longer there. A dialog that opens with wrong PINs counted shows their
// warning before the next PIN.

#include "app/security/pin_keys.h"
#include "app/security/settings_store.h"
#include "corvanta.pb.h"

#include <optional>

namespace corvanta::app::security {

/// Settings key of the wrong-PIN count (absent: 0).
inline const QString kPinWrongAttemptsKey = QStringLiteral("pin_wrong_attempts");
inline constexpr int kPinAttemptsBeforeWipe = 3;

class PinUnlock {
public:
    enum class Protection { idle, waiting, error };
    enum class Outcome { empty, success, wrong, failed };

    struct Effects {
        /// Send the proxy settings and `To.decryptPin` with this PIN and the stored
        /// PIN data; when no PIN data is stored, call `notSent` instead.
        std::optional<base::SecretBytes> sendDecryptPin;
        /// The PIN was right: the dialog closes with true.
        bool unlocked = false;
        /// The last allowed attempt failed: delete the wallet
        /// (`CorvantaWallet.settingsDeletePromptConfirm`).
        bool deleteWallet = false;
    };

    /// Reads the count from `store`, which must outlive this object.
    explicit PinUnlock(SettingsStore& store);

    /// Before the dialog opens and after it closes: empty field, idle, or the error state
    /// with the warning of the wrong PINs counted so far.
    void init();
    Effects key(PinKey key);
    /// The request could not be sent (no PIN data stored): the field takes keys again.
    void notSent();
    /// The library's answer to `To.decryptPin`. The mnemonic of a success is not read
    /// here: take it with `takeMnemonic` first.
    Effects reply(const proto::From::DecryptPin& reply);
    /// A wallet clean-up: the count goes back to 0.
    void resetCounter();

    [[nodiscard]] const PinDigits& typed() const { return m_typed; }
    [[nodiscard]] Protection protection() const { return m_protection; }
    /// The message of the error state.
    [[nodiscard]] const std::optional<UiText>& message() const { return m_message; }
    [[nodiscard]] Outcome outcome() const { return m_outcome; }
    /// Wrong PINs in a row.
    [[nodiscard]] int counter() const { return m_counter; }

private:
    void storeCounter(int counter);

    SettingsStore& m_store;
    PinDigits m_typed;
    Protection m_protection = Protection::idle;
    std::optional<UiText> m_message;
    Outcome m_outcome = Outcome::empty;
    int m_counter = 0;
};

/// Moves the mnemonic of a successful reply into a wiping buffer and overwrites the
/// message's copy; empty for an error reply.
[[nodiscard]] base::SecretBytes takeMnemonic(proto::From::DecryptPin& reply);

}  // namespace corvanta::app::security
