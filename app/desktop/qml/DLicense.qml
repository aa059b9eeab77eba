// The terms page ("/reviewLicense"): the GPL-3 text; "I AGREE" stores the acceptance
// and goes on with the flow the user started (an import when none was started).
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

CorvantaPopupPage {
    id: page
    objectName: "license"
    title: qsTr("Terms and conditions")
    maximumWidth: 628
    maximumHeight: 752
    onCloseRequested: Wallet.goBack()

    Rectangle {
        width: parent.width - 48
        x: 24
        height: Math.min(550, Math.max(200, page.height - 240))
        radius: 8
        color: Theme.panel
        ScrollView {
            id: scroller
            objectName: "termsScroller"
            anchors.fill: parent
            anchors.margins: 12
            contentWidth: availableWidth
            clip: true
            Label {
                width: scroller.availableWidth
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: Terms.text
                color: "white"
                font.pixelSize: 14
            }
        }
    }

    actions: [
        DCustomFilledBigButton {
            objectName: "agreeButton"
            width: 580
            height: 49
            text: qsTr("I AGREE")
            onClicked: {
                Wallet.setLicenseAccepted()
                if (Login.firstLaunch === Login.FirstLaunch.CreateWallet)
                    Wallet.setReviewLicenseCreateWallet()
                else
                    Wallet.startMnemonicImport()
            }
        }
    ]
}
