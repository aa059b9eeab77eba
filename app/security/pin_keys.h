#pragma once
// The PIN keypad and the typed digits, shared by the PIN set-up and the unlock.

#include "base/secret.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <string_view>
#include <vector>

namespace corvanta::app::security {

/// The twelve keys in keypad order: index 0 to 11.
enum class PinKey { one, two, three, four, five, six, seven, eight, nine, backspace, zero, enter };

inline constexpr std::size_t kPinMinDigits = 6;
inline constexpr std::size_t kPinMaxDigits = 8;

/// The key at `index`; any index outside 0 to 11 gives backspace.
[[nodiscard]] PinKey pinKeyAt(int index);
/// '0' to '9' for the digit keys, '\0' for backspace and enter.
[[nodiscard]] char pinKeyDigit(PinKey key);

/// The keys a desktop PIN field's change stands for: one backspace per character of
/// `current`, then one key per character of `typed` (a non-digit gives backspace);
/// nothing when both are equal.
[[nodiscard]] std::vector<PinKey> desktopPinKeys(std::u16string_view current, std::u16string_view typed);

/// Up to eight typed digits in a wiping buffer.
class PinDigits {
public:
    /// Appends a digit; false (and no change) when eight are typed.
    bool append(char digit);
    void pop();
    void clear();
    [[nodiscard]] std::size_t size() const { return m_size; }
    [[nodiscard]] bool empty() const { return m_size == 0; }
    /// The digits; the view dies with this object.
    [[nodiscard]] std::string_view view() const { return {reinterpret_cast<const char*>(m_digits.data()), m_size}; }
    [[nodiscard]] base::SecretBytes secret() const { return base::SecretBytes{view()}; }
    /// Same digits (constant time in the contents).
    [[nodiscard]] bool sameAs(const PinDigits& other) const;

private:
    base::Secret<kPinMaxDigits> m_digits;
    std::size_t m_size = 0;
};

/// A user-facing text: a translation key and the arguments of its "{}" places.
struct UiText {
    QString key;
    QStringList args;
    friend bool operator==(const UiText&, const UiText&) = default;
};

/// The translation keys of the PIN texts.
namespace pin_texts {
inline const QString tooShort = QStringLiteral("PIN code is too short");
inline const QString mismatch = QStringLiteral("PIN code doesn't match");
inline const QString wrongTwoLeft = QStringLiteral("Wrong PIN code. Two attempts left.");
inline const QString wrongLastLeft = QStringLiteral(
    "Wrong PIN code. Last attempt left.\nIf the last attempt fails, the wallet will be deleted and can only be "
    "recovered using the recovery phrase.");
inline const QString connectionFailed = QStringLiteral("Connection failed");
inline const QString unknownError = QStringLiteral("Unknown error");
inline const QString biometricFailed = QStringLiteral("Biometric authentication failed");
inline const QString setupMnemonicError = QStringLiteral("Error setup new PIN code - mnemonic error");
inline const QString setupFailed = QStringLiteral("Error setup new PIN code");
inline const QString overdue =
    QStringLiteral("This is taking longer than usual. Close and reopen the app before trying again.");
inline const QString disableTitle = QStringLiteral("Disable PIN protection");
}  // namespace pin_texts

}  // namespace corvanta::app::security
