// About the program ("/settingsAboutUs"): the version and the licence terms.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.Desktop

CorvantaPopupPage {
    id: page
    objectName: "settingsAboutUs"
    title: qsTr("About us")
    maximumWidth: 580
    maximumHeight: 700
    onCloseRequested: Wallet.goBack()

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 484
        spacing: 12
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/assets/logo.svg"
            width: 64; height: 63
            sourceSize.width: 64; sourceSize.height: 63
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Qt.application.name + " " + Qt.application.version
            color: "white"
            font.pixelSize: 16
        }
        Rectangle {
            width: parent.width
            height: 380
            radius: 8
            color: Theme.panel
            ScrollView {
                id: scroller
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
                    font.pixelSize: 12
                }
            }
        }
        Item { width: 1; height: 8 }
    }

    DLicensesDialog { id: licenses }

    actions: [
        DCustomTextBigButton {
            objectName: "openLicenses"
            width: 266
            height: 49
            text: qsTr("Licenses")
            onClicked: licenses.open()
        },
        DCustomTextBigButton {
            width: 266
            height: 49
            text: qsTr("BACK")
            onClicked: Wallet.goBack()
        }
    ]
}
