// PIN protection is off ("/pinDisableSuccess", over the main page); OK and the close
// button bring the settings back.
import QtQuick
import Corvanta.Core
import Corvanta.Kit

CorvantaPopupPage {
    objectName: "pinDisableSuccess"
    title: qsTr("Protect your wallet")
    maximumWidth: 580
    maximumHeight: 605
    onCloseRequested: Wallet.settingsViewPage()

    DPinResultBody { text: qsTr("PIN successfully disabled") }

    actions: [
        DCustomFilledBigButton {
            objectName: "pinResultOk"
            width: 500
            height: 49
            text: qsTr("OK")
            onClicked: Wallet.settingsViewPage()
        }
    ]
}
