// PIN protection is on ("/pinSuccess" from the settings).
import QtQuick
import Corvanta.Core
import Corvanta.Kit

CorvantaPopupPage {
    objectName: "pinSuccess"
    maximumWidth: 580
    maximumHeight: 420
    onCloseRequested: Wallet.showMainPage()

    DErrorResult {
        title: qsTr("PIN protection enabled")
        text: ""
        mark: Component {
            Rectangle {
                width: 66; height: 66; radius: 33
                color: "#CAF3FF"
                KitIcon { anchors.centerIn: parent; name: "check"; size: 32; color: "#002241" }
            }
        }
    }

    actions: [
        DCustomFilledBigButton {
            width: 266
            height: 49
            text: qsTr("OK")
            onClicked: Wallet.showMainPage()
        }
    ]
}
