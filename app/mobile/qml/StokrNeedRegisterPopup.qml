// The phone's list of the steps a user completes on STOKR before trading its securities.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Desktop
import Corvanta.Kit

CorvantaPopup {
    objectName: "stokrNeedRegister"
    onCloseRequested: Wallet.goBack()

    Column {
        x: 16
        width: parent.width - 32
        spacing: 24
        StokrErrorIcon { anchors.horizontalCenter: parent.horizontalCenter }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Please complete the following steps on STOKR:")
            color: "white"
            font.pixelSize: 20
        }
        StokrStepsContainer { width: parent.width }
        WarningRowText { text: qsTr("KYC verification may take up to 24 hours") }
    }
    CustomBigButton {
        objectName: "stokrNeedRegisterButton"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        x: 16
        width: parent.width - 32
        height: 54
        text: qsTr("REGISTER ON STOKR")
        backgroundColor: Theme.accent
        onClicked: Services.openUrl(AmpStatus.stokrSignUp)
    }
}
