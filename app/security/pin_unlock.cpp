#include "app/security/pin_unlock.h"

#include "app/logger/logger.h"

#include <openssl/crypto.h>

namespace corvanta::app::security {

PinUnlock::PinUnlock(SettingsStore& store) : m_store{store}
{
    const QVariant stored = store.value(kPinWrongAttemptsKey);
    bool ok = false;
    const int counter = stored.toInt(&ok);
    if (stored.isValid() && ok && counter >= 0) {
        m_counter = counter;
    } else if (stored.isValid()) {
        // An unreadable count must not hand out fresh attempts.
        logger().w(QStringLiteral("stored wrong-PIN count unreadable; counted as the last attempt"));
        m_counter = kPinAttemptsBeforeWipe - 1;
    }
}

namespace {

/// What the count of wrong PINs in a row tells the user, none while nothing is counted.
std::optional<UiText> wrongPinWarning(int counter)
{
    if (counter <= 0) return std::nullopt;
    return UiText{counter == 1 ? pin_texts::wrongTwoLeft : pin_texts::wrongLastLeft, {}};
}

}  // namespace

void PinUnlock::init()
{
    m_typed.clear();
    m_protection = Protection::idle;
    m_message.reset();
    // Wrong PINs counted before this dialog opened (in an earlier dialog or an earlier
    // run) bring the deletion as near as those of this one: the dialog says so before
    // the next PIN is typed, and the next key takes the warning away as after a reply.
    if (auto warning = wrongPinWarning(m_counter)) {
        m_protection = Protection::error;
        m_message = std::move(warning);
    }
}

PinUnlock::Effects PinUnlock::key(PinKey key)
{
    if (m_protection == Protection::waiting) return {};
    m_protection = Protection::idle;
    m_message.reset();
    if (key == PinKey::backspace) {
        m_typed.pop();
        return {};
    }
    if (key != PinKey::enter) {
        m_typed.append(pinKeyDigit(key));
        return {};
    }
    if (m_typed.size() < kPinMinDigits) {
        m_protection = Protection::error;
        m_message = UiText{pin_texts::tooShort, {}};
        m_typed.clear();
        return {};
    }
    m_protection = Protection::waiting;
    Effects effects;
    effects.sendDecryptPin = m_typed.secret();
    return effects;
}

void PinUnlock::notSent()
{
    if (m_protection != Protection::waiting) return;
    m_protection = Protection::idle;
    m_typed.clear();
}

PinUnlock::Effects PinUnlock::reply(const proto::From::DecryptPin& reply)
{
    m_protection = Protection::idle;
    m_message.reset();
    const bool success = reply.has_mnemonic();
    logger().d(QStringLiteral("PIN decrypted: success ") + (success ? QStringLiteral("true") : QStringLiteral("false")) +
               (reply.has_error() ? QStringLiteral(", error ") + QString::fromStdString(reply.error().error_msg())
                                  : QString{}));
    Effects effects;
    if (success) {
        storeCounter(0);
        m_outcome = Outcome::success;
        m_typed.clear();
        effects.unlocked = true;
        return effects;
    }

    m_typed.clear();
    const bool wrongPin =
        reply.has_error() && reply.error().error_code() == proto::From::DecryptPin::WRONG_PIN;
    if (wrongPin) storeCounter(m_counter + 1);
    if (wrongPin && m_counter >= kPinAttemptsBeforeWipe) {
        m_outcome = Outcome::failed;
        effects.deleteWallet = true;
        return effects;
    }

    if (reply.has_error() && reply.error().error_code() == proto::From::DecryptPin::NETWORK_ERROR) {
        m_message = UiText{pin_texts::connectionFailed, {}};
    } else if (wrongPin) {
        m_message = wrongPinWarning(m_counter);
    } else {
        m_message = UiText{pin_texts::unknownError,
                           {reply.has_error() ? QString::fromStdString(reply.error().error_msg()) : QString{}}};
    }
    m_protection = Protection::error;
    m_outcome = Outcome::wrong;
    return effects;
}

void PinUnlock::resetCounter() { storeCounter(0); }

void PinUnlock::storeCounter(int counter)
{
    m_counter = counter;
    SettingsPass pass;
    if (counter == 0) {
        pass.remove(kPinWrongAttemptsKey);
    } else {
        pass.set(kPinWrongAttemptsKey, counter);
    }
    if (auto stored = m_store.commit(pass); !stored) {
        // The count still holds for this run.
        logger().e(QStringLiteral("wrong-PIN count not stored:"), QString::fromStdString(stored.error().text()));
    }
}

base::SecretBytes takeMnemonic(proto::From::DecryptPin& reply)
{
    if (!reply.has_mnemonic()) return {};
    std::string* text = reply.mutable_mnemonic();
    base::SecretBytes phrase{std::string_view{*text}};
    if (!text->empty()) OPENSSL_cleanse(text->data(), text->size());
    text->clear();
    return phrase;
}

}  // namespace corvanta::app::security
