#pragma once
// PIN set-up: the PIN and its confirmation, their length and match rules, the one
// outstanding encryption request with its overdue mark, and the library's reply.
// The state object wraps this machine, runs the 20-second timer, asks for the
// authentication, sends `To.encryptPin` and stores the PIN data it is told to.

#include "app/security/pin_keys.h"
#include "app/security/settings_record.h"
#include "corvanta.pb.h"

#include <optional>

namespace corvanta::app::security {

/// Who started the set-up, and how it was left.
enum class PinSetupCaller { empty, settings, pinWelcome, newWalletPinWelcome };
enum class PinSetupExit { empty, back, success };

/// What the root listener does when the set-up is left.
enum class PinSetupContinuation {
    none,
    settingsViewPage,
    setPinWelcome,
    setNewWalletPinWelcome,
    loginAndLoadMainPage,
    newWalletBackupPrompt,
};
[[nodiscard]] PinSetupContinuation pinSetupContinuation(PinSetupExit exit, PinSetupCaller caller);

inline constexpr int kPinSetupOverdueMs = 20'000;

class PinSetup {
public:
    enum class Field { first, second };

    /// What the state object must do after an input, in this order.
    struct Effects {
        bool startOverdueTimer = false;
        bool stopOverdueTimer = false;
        /// Await the authentication check, then call `authenticated`.
        bool authenticate = false;
        /// Send `To.encryptPin` with this PIN and the mnemonic held in memory, then
        /// call `sent` (false when no mnemonic is held) or `sendFailed`.
        std::optional<base::SecretBytes> sendEncryptPin;
        /// Store it (`withPinProtection`) and show the success page.
        std::optional<PinData> activatePinProtection;
    };

    /// `requireAuthentication`: biometric protection is on, so the user confirms
    /// before the PIN goes out.
    explicit PinSetup(bool requireAuthentication = false) : m_requireAuthentication{requireAuthentication} {}

    /// Starts the set-up for a caller: exit empty, entries cleared.
    void start(PinSetupCaller caller);
    void leave(PinSetupExit exit) { m_exit = exit; }

    Effects key(PinKey key);
    /// A tap on a field: switches fields once the PIN has enough digits.
    void tap();

    Effects authenticated(bool ok);
    Effects sent(bool ok);
    Effects sendFailed();
    /// The 20 seconds have passed.
    void overdueElapsed();
    /// The library's answer to `To.encryptPin`.
    Effects reply(const proto::From::EncryptPin& reply);

    [[nodiscard]] const PinDigits& firstPin() const { return m_first; }
    [[nodiscard]] const PinDigits& secondPin() const { return m_second; }
    [[nodiscard]] Field field() const { return m_field; }
    /// The form's message; none when idle.
    [[nodiscard]] const std::optional<UiText>& error() const { return m_error; }
    [[nodiscard]] bool outstanding() const { return m_outstanding; }
    [[nodiscard]] bool overdue() const { return m_overdue; }
    [[nodiscard]] bool firstEnabled() const { return !m_outstanding; }
    [[nodiscard]] bool secondEnabled() const { return !m_outstanding && m_first.size() >= kPinMinDigits; }
    [[nodiscard]] PinSetupCaller caller() const { return m_caller; }
    [[nodiscard]] PinSetupExit exit() const { return m_exit; }

private:
    void clearEntries();
    Effects fail(const QString& message);
    Effects release();

    bool m_requireAuthentication;
    PinDigits m_first;
    PinDigits m_second;
    Field m_field = Field::first;
    std::optional<UiText> m_error;
    bool m_outstanding = false;
    bool m_overdue = false;
    PinSetupCaller m_caller = PinSetupCaller::empty;
    PinSetupExit m_exit = PinSetupExit::empty;
};

/// `To.encryptPin` of a PIN and a mnemonic. Wipe it with `wipePinRequest` once sent.
[[nodiscard]] proto::To encryptPinRequest(const base::SecretBytes& pin, const base::SecretBytes& mnemonic);
/// `To.decryptPin` of a PIN and the stored PIN data.
[[nodiscard]] proto::To decryptPinRequest(const base::SecretBytes& pin, const PinData& data);
/// Overwrites the PIN and mnemonic texts of a PIN request before it is dropped.
void wipePinRequest(proto::To& request);

}  // namespace corvanta::app::security
