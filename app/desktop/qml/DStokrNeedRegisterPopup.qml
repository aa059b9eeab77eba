// "/stokrRegister": the steps a user completes on STOKR before trading its securities.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit

CorvantaPopupPage {
    objectName: "stokrNeedRegister"
    maximumWidth: 580
    maximumHeight: 605
    onCloseRequested: Wallet.goBack()

    Column {
        width: 580
        topPadding: 8
        leftPadding: 40
        rightPadding: 40
        bottomPadding: 24
        spacing: 20
        DStokrCircleIcon { anchors.horizontalCenter: parent.horizontalCenter; ring: Theme.error; sign: "\u2715" }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Please complete the following steps on STOKR:")
            color: "white"
            font.pixelSize: 20
        }
        Rectangle {
            width: 500
            height: steps.implicitHeight + 32
            radius: 8
            color: Theme.panel
            Column {
                id: steps
                anchors.centerIn: parent
                width: parent.width - 48
                spacing: 12
                Repeater {
                    model: [qsTr("KYC"), qsTr("Risk questionnaire"), qsTr("Register your AMP ID"), qsTr("Tax ID")]
                    delegate: Row {
                        id: step
                        required property string modelData
                        spacing: 12
                        Rectangle { width: 8; height: 8; radius: 4; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
                        Label { text: step.modelData; color: "white"; font.pixelSize: 15 }
                    }
                }
            }
        }
        WarningRowText { text: qsTr("KYC verification may take up to 24 hours") }
        DCustomFilledBigButton {
            objectName: "stokrNeedRegisterButton"
            width: 500
            height: 49
            text: qsTr("REGISTER ON STOKR")
            onClicked: Services.openUrl(AmpStatus.stokrSignUp)
        }
    }
}
