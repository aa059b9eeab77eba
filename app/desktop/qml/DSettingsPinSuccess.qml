// PIN protection is on ("/pinSuccess" from the settings); OK and the close button bring
// the settings back.
import QtQuick
import Corvanta.Core
import Corvanta.Kit

CorvantaPopupPage {
    objectName: "pinSuccess"
    title: qsTr("Protect your wallet")
    maximumWidth: 580
    maximumHeight: 605
    onCloseRequested: Wallet.settingsViewPage()

    DPinResultBody { text: qsTr("PIN successfully enabled") }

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
