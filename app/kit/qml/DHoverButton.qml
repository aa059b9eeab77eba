// The state machine of every desktop control: it turns pointer and keyboard input into
// the states hovering, pressing, focused and disabled (`buttonStates`, a set of ButtonStates
// flags), and emits `clicked` (the press action) and `tapDown`. Its children draw the
// control from those states.
//
// - Disabled is `enabled: false` (a control without a press action). A disabled button
//   does not hover, press, take the focus or react to keys.
// - Pointer: a press sets pressing and emits tapDown; a completed tap emits clicked;
//   the release clears pressing 100 ms later, so even a quick tap shows the pressed look;
//   a cancelled press clears it at once.
// - Keyboard, while focused: the main Enter key (Qt.Key_Return) or Space does what a tap
//   does and shows the pressed look for 100 ms. The keypad's Enter does nothing.
// - `focused` is the keyboard focus as it is shown (reached by Tab, not by a click).
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Control {
    id: control

    /// The press action: a completed tap, Enter or Space.
    signal clicked()
    /// The pointer went down on the control.
    signal tapDown()

    /// The pointer's shape over an enabled control.
    property int cursorShape: Qt.ArrowCursor
    /// How long the pressed look stays after the release.
    property int pressHoldMs: 100
    /// What the accessibility tree calls the control (a button unless a check box...).
    property int accessibleRole: Accessible.Button

    readonly property bool pressing: internal.pressing && enabled
    readonly property bool hovering: pointer.containsMouse && enabled
    readonly property bool focusedVisual: visualFocus && enabled
    readonly property bool disabled: !enabled
    readonly property int buttonStates: !enabled ? ButtonStates.Disabled
        : (pressing ? ButtonStates.Pressing : 0)
          | (hovering ? ButtonStates.Hovering : 0)
          | (focusedVisual ? ButtonStates.Focused : 0)

    padding: 0
    focusPolicy: enabled ? Qt.TabFocus : Qt.NoFocus
    activeFocusOnTab: enabled
    hoverEnabled: false

    Accessible.role: Accessible.Button
    Accessible.focusable: enabled
    Accessible.onPressAction: if (control.enabled) control.clicked()

    // A plain Control reports no role of its own to the accessibility tree (its role
    // above is not what a screen reader sees): this item stands for it there, with the
    // control's role, name and state, and its Press does what a tap does.
    Item {
        objectName: "accessibleButton"
        anchors.fill: parent
        Accessible.role: control.accessibleRole
        Accessible.name: control.Accessible.name
        Accessible.description: control.Accessible.description
        Accessible.checkable: control.Accessible.checkable
        Accessible.checked: control.Accessible.checked
        Accessible.focusable: control.enabled
        Accessible.onPressAction: if (control.enabled) control.clicked()
    }

    QtObject {
        id: internal
        property bool pressing: false
    }

    Timer {
        id: release
        interval: control.pressHoldMs
        onTriggered: internal.pressing = false
    }

    onEnabledChanged: if (!enabled) { internal.pressing = false; release.stop() }

    MouseArea {
        id: pointer
        anchors.fill: parent
        z: 1000
        hoverEnabled: true
        enabled: control.enabled
        cursorShape: control.enabled ? control.cursorShape : Qt.ArrowCursor
        onPressed: {
            release.stop()
            internal.pressing = true
            control.tapDown()
        }
        onReleased: release.restart()
        onCanceled: {
            release.stop()
            internal.pressing = false
        }
        onClicked: control.clicked()
    }

    Keys.onPressed: (event) => {
        if (!control.enabled || event.isAutoRepeat)
            return
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Space) {
            event.accepted = true
            internal.pressing = true
            control.clicked()
            release.restart()
        }
    }
}
