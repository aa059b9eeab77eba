#pragma once
// The desktop PIN keypad's flash: each keypad press sets `pinIndex` to the key's index
// plus one (announced even when it does not change, so the same key flashes twice);
// the key whose index `flashedKey` names runs its 160-ms fade. Keys typed into the
// field never set it, so they do not flash.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvanta::app::desktop {

class PinKeyboardIndexHelper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pinIndex READ pinIndex NOTIFY pinIndexSet)

public:
    using QObject::QObject;

    [[nodiscard]] int pinIndex() const { return m_pinIndex; }
    /// A keypad press of key `keyIndex` (0 to 11).
    Q_INVOKABLE void pressed(int keyIndex);
    /// The key a `pinIndex` flashes: its index minus one, key 10 ("0") for 0.
    Q_INVOKABLE [[nodiscard]] static int flashedKey(int pinIndex) { return pinIndex == 0 ? 10 : pinIndex - 1; }

signals:
    /// Every press, changed or not.
    void pinIndexSet(int pinIndex);

private:
    int m_pinIndex = 0;
};

}  // namespace corvanta::app::desktop
