// PIN protection is off ("/pinDisableSuccess", over the main page): the same dialog as
// when it was switched on, with its own line.
import QtQuick

DSettingsPinSuccess {
    objectName: "pinDisableSuccess"
    resultText: qsTr("PIN successfully disabled")
}
