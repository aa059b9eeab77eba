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
        DStokrCircleIcon { anchors.horizontalCenter: parent.horizontalCenter; width: 66; height: 66; border.width: 3; ring: Theme.error; sign: "\u2715" }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Please complete the following steps on STOKR:")
            color: "white"
            font.pixelSize: 20
        }
        Rectangle {
            width: parent.width
            height: steps.implicitHeight + 32
            radius: 8
            color: Theme.panel
            Column {
                id: steps
                anchors.centerIn: parent
                width: parent.width - 32
                spacing: 12
                Repeater {
                    model: [qsTr("KYC"), qsTr("Risk questionnaire"), qsTr("Register your AMP ID"), qsTr("Tax ID")]
                    delegate: Row {
                        id: step
                        required property string modelData
                        spacing: 12
                        Rectangle { width: 8; height: 8; radius: 4; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
                        Label { text: step.modelData; color: "white"; font.pixelSize: 16 }
                    }
                }
            }
        }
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
