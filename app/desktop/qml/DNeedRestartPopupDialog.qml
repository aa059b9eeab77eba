// Says that a network change waits for the next start. OK stores the choice once more;
// both OK and the close control go back to the page the user came from.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

CorvantaPopupPage {
    id: page
    objectName: "needRestart"
    signal closed(var result)
    maximumWidth: 580
    maximumHeight: 360
    onCloseRequested: page.leave(false)

    function leave(store) {
        if (store)
            NetworkSettings.save()
        page.closed(undefined)
        if (PageStatus.status !== PageStatus.Status.NoWallet)
            Wallet.showMainPage()
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 484
        KitIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "restart"; size: 64; color: Theme.accent }
        Item { width: 1; height: 24 }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Network changes will take effect on restart")
            color: "white"
            font.pixelSize: 20
            font.bold: true
        }
        Item { width: 1; height: 60 }
    }

    actions: [
        DCustomFilledBigButton {
            objectName: "restartOk"
            width: 266
            height: 54
            text: qsTr("OK")
            onClicked: page.leave(true)
        }
    ]
}
