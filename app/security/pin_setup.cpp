/*
 * Runs the entry of a new PIN and its confirmation as a state machine that sends nothing itself:
 * inputs change the fields and return Effects for the caller to carry out. A matching pair sets
 * m_outstanding, which locks both fields until a reply or a failure goes through release(). With
 * authentication required, authenticated() hands out the PIN; otherwise key() does so at once. The
 * free functions build the requests that carry a PIN and overwrite its text afterwards.
 */
#include "app/security/pin_setup.h"

#include "app/logger/logger.h"

#include <openssl/crypto.h>

namespace corvanta::app::security {

PinSetupContinuation pinSetupContinuation(PinSetupExit exit, PinSetupCaller caller)
{
    if (exit == PinSetupExit::back) {
        switch (caller) {
        case PinSetupCaller::settings:
            return PinSetupContinuation::settingsViewPage;
        case PinSetupCaller::pinWelcome:
            return PinSetupContinuation::setPinWelcome;
        case PinSetupCaller::newWalletPinWelcome:
            return PinSetupContinuation::setNewWalletPinWelcome;
        case PinSetupCaller::empty:
            return PinSetupContinuation::none;
        }
    }
    if (exit == PinSetupExit::success) {
        switch (caller) {
        case PinSetupCaller::settings:
            return PinSetupContinuation::settingsViewPage;
        case PinSetupCaller::pinWelcome:
            return PinSetupContinuation::loginAndLoadMainPage;
        case PinSetupCaller::newWalletPinWelcome:
            return PinSetupContinuation::newWalletBackupPrompt;
        case PinSetupCaller::empty:
            return PinSetupContinuation::none;
        }
    }
    // An exit that is still empty leads nowhere, whoever the caller is.
    return PinSetupContinuation::none;
}

void PinSetup::clearEntries()
{
    m_error.reset();
    m_field = Field::first;
    m_first.clear();
    m_second.clear();
}

void PinSetup::start(PinSetupCaller caller)
{
    m_exit = PinSetupExit::empty;
    m_caller = caller;
    clearEntries();
}

PinSetup::Effects PinSetup::release()
{
    Effects effects;
    // Read before the flag is cleared, so the timer is stopped only if an attempt was running.
    effects.stopOverdueTimer = m_outstanding;
    m_outstanding = false;
    m_overdue = false;
    return effects;
}

PinSetup::Effects PinSetup::fail(const QString& message)
{
    // Both entries stay as typed, so after a failure enter can start another attempt with the same
    // PIN.
    Effects effects = release();
    m_error = UiText{message, {}};
    return effects;
}

PinSetup::Effects PinSetup::key(PinKey key)
{
    if (key == PinKey::enter) {
        if (m_outstanding) return {};
        if (m_field == Field::first) {
            // With fewer than six digits enter leaves the field where it is and sets no message.
            if (secondEnabled()) m_field = Field::second;
            return {};
        }
        if (!secondEnabled()) return {};
        // A mismatch keeps the digits of both fields, so the user can correct either one.
        if (!m_first.sameAs(m_second)) {
            m_error = UiText{pin_texts::mismatch, {}};
            return {};
        }
        Effects effects;
        // From here firstEnabled() and secondEnabled() are false, so no key can change m_first
        // before authenticated() reads it.
        m_outstanding = true;
        m_overdue = false;
        effects.startOverdueTimer = true;
        m_error.reset();
        if (m_requireAuthentication) {
            effects.authenticate = true;
        } else {
            effects.sendEncryptPin = m_first.secret();
        }
        return effects;
    }

    if (key == PinKey::backspace) {
        if (m_field == Field::first) {
            // The empty check also protects the unsigned size() - 1 below, which would wrap round
            // at 0.
            if (m_first.empty() || !firstEnabled()) return {};
            // The confirmation goes before the PIN drops under six digits, while it
            // still takes input.
            if (m_first.size() - 1 < kPinMinDigits) m_second.clear();
            m_first.pop();
            m_error.reset();
        } else {
            if (m_second.empty() || !secondEnabled()) return {};
            m_second.pop();
            m_error.reset();
        }
        return {};
    }

    const char digit = pinKeyDigit(key);
    if (m_field == Field::first) {
        // A ninth digit is refused by append, and a message on show then stays.
        if (firstEnabled() && m_first.append(digit)) m_error.reset();
    } else {
        if (secondEnabled() && m_second.append(digit)) m_error.reset();
    }
    return {};
}

void PinSetup::tap()
{
    if (!secondEnabled()) return;
    m_field = m_field == Field::first ? Field::second : Field::first;
}

PinSetup::Effects PinSetup::authenticated(bool ok)
{
    // An answer that arrives after the attempt has ended must not hand out the PIN.
    if (!m_outstanding) return {};
    if (!ok) {
        logger().e(QStringLiteral("Biometric authentication failed on sending pin"));
        return fail(pin_texts::biometricFailed);
    }
    Effects effects;
    effects.sendEncryptPin = m_first.secret();
    return effects;
}

PinSetup::Effects PinSetup::sent(bool ok)
{
    // A successful send changes nothing: the attempt stays outstanding until the reply.
    if (ok || !m_outstanding) return {};
    return fail(pin_texts::setupMnemonicError);
}

PinSetup::Effects PinSetup::sendFailed()
{
    logger().e(QStringLiteral("PIN setup threw on the send path"));
    return fail(pin_texts::setupFailed);
}

void PinSetup::overdueElapsed()
{
    // This is only a mark: the attempt goes on, and a late reply is still accepted.
    if (m_outstanding) m_overdue = true;
}

PinSetup::Effects PinSetup::reply(const proto::From::EncryptPin& reply)
{
    logger().d(QStringLiteral("PIN set-up reply: ") +
               (reply.has_data() ? QStringLiteral("data") : QStringLiteral("error")));
    if (!m_outstanding) {
        logger().w(QStringLiteral("PIN reply with no attempt outstanding; changing nothing"));
        return {};
    }
    if (reply.has_data()) {
        const auto& d = reply.data();
        PinData data{QString::fromStdString(d.salt()), QString::fromStdString(d.encrypted_data()),
                     QString::fromStdString(d.pin_identifier()), QString::fromStdString(d.hmac())};
        if (data.whole()) {
            logger().d(QStringLiteral("PIN OK"));
            Effects effects = release();
            // Success wipes both PINs and returns to the first field, while fail() leaves them in
            // place.
            clearEntries();
            effects.activatePinProtection = std::move(data);
            return effects;
        }
    }
    // Reached by an error reply and also by data that whole() rejects, so such data is not passed
    // on for activation.
    return fail(pin_texts::setupFailed);
}

namespace {

void wipeString(std::string* text)
{
    if (text->empty()) return;
    // OPENSSL_cleanse is a write that the compiler does not optimise away. It has to come before
    // clear(), after which size() is 0 and nothing would be overwritten.
    OPENSSL_cleanse(text->data(), text->size());
    text->clear();
}

}  // namespace

proto::To encryptPinRequest(const base::SecretBytes& pin, const base::SecretBytes& mnemonic)
{
    proto::To request;
    auto* encrypt = request.mutable_encrypt_pin();
    encrypt->mutable_pin()->assign(pin.view());
    encrypt->mutable_mnemonic()->assign(mnemonic.view());
    return request;
}

proto::To decryptPinRequest(const base::SecretBytes& pin, const PinData& data)
{
    proto::To request;
    auto* decrypt = request.mutable_decrypt_pin();
    decrypt->mutable_pin()->assign(pin.view());
    decrypt->set_salt(data.salt.toStdString());
    decrypt->set_encrypted_data(data.encryptedData.toStdString());
    decrypt->set_pin_identifier(data.pinIdentifier.toStdString());
    decrypt->set_hmac(data.hmac.toStdString());
    return request;
}

void wipePinRequest(proto::To& request)
{
    // Without this check mutable_encrypt_pin() would create the submessage in a request that has
    // none.
    if (request.has_encrypt_pin()) {
        wipeString(request.mutable_encrypt_pin()->mutable_pin());
        wipeString(request.mutable_encrypt_pin()->mutable_mnemonic());
    }
    if (request.has_decrypt_pin()) wipeString(request.mutable_decrypt_pin()->mutable_pin());
}

}  // namespace corvanta::app::security
