/*
 * Stores and announces keypad presses counted from one: key 0 gives 1.
 */
#include "app/desktop/pin_keyboard_index.h"

namespace corvanta::app::desktop {

void PinKeyboardIndexHelper::pressed(int keyIndex)
{
    m_pinIndex = keyIndex + 1;
    emit pinIndexSet(m_pinIndex);
}

}  // namespace corvanta::app::desktop
