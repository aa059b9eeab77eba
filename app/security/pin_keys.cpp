/*
 * Turns keypad positions and text-field edits into PinKey values, and keeps typed digits in a
 * fixed buffer whose given-up places are zeroed, since comparing two PINs reads the whole buffer.
 */
#include "app/security/pin_keys.h"

#include <openssl/crypto.h>

namespace corvanta::app::security {

PinKey pinKeyAt(int index)
{
    if (index < 0 || index > 11) return PinKey::backspace;
    return static_cast<PinKey>(index);
}

char pinKeyDigit(PinKey key)
{
    switch (key) {
    case PinKey::zero:
        return '0';
    case PinKey::backspace:
    case PinKey::enter:
        return '\0';
    default:
        // The enumerators one to nine hold 0 to 8, so five (4) gives '1' + 4 = '5'.
        return static_cast<char>('1' + static_cast<int>(key));
    }
}

std::vector<PinKey> desktopPinKeys(std::u16string_view current, std::u16string_view typed)
{
    std::vector<PinKey> keys;
    if (current == typed) return keys;
    // Going from "12" to "123" gives two backspaces, then one, two, three: the text is retyped
    // whole.
    keys.assign(current.size(), PinKey::backspace);
    for (char16_t c : typed) {
        if (c == u'0') {
            keys.push_back(PinKey::zero);
        } else if (c >= u'1' && c <= u'9') {
            keys.push_back(static_cast<PinKey>(c - u'1'));
        } else {
            keys.push_back(PinKey::backspace);
        }
    }
    return keys;
}

bool PinDigits::append(char digit)
{
    if (m_size >= kPinMaxDigits) return false;
    m_digits.data()[m_size++] = static_cast<std::uint8_t>(digit);
    return true;
}

void PinDigits::pop()
{
    if (m_size == 0) return;
    // Zeroing the freed place keeps sameAs right: 12 left after deleting a 3 must equal a fresh
    // 12.
    m_digits.data()[--m_size] = 0;
}

void PinDigits::clear()
{
    m_digits.wipe();
    m_size = 0;
}

bool PinDigits::sameAs(const PinDigits& other) const
{
    // The buffers are wiped beyond their digits, so whole-buffer equality and equal
    // sizes mean equal PINs.
    return m_size == other.m_size && CRYPTO_memcmp(m_digits.data(), other.m_digits.data(), kPinMaxDigits) == 0;
}

}  // namespace corvanta::app::security
