// PIN protection is on ("/pinSuccess" from the settings); OK and the close button bring
// the settings back. Its switched-off twin sets its own line.
import QtQuick
import Corvanta.Core
import Corvanta.Kit

CorvantaPopupPage {
    id: page
    objectName: "pinSuccess"
    property string resultText: qsTr("PIN successfully enabled")
    title: qsTr("Protect your wallet")
    maximumWidth: 580
    maximumHeight: 605
    onCloseRequested: Wallet.settingsViewPage()

    DPinResultBody { text: page.resultText }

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
