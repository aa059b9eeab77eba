// About the program: its name and version, the terms, and the licences of the packages
// it is built from.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.Desktop

CorvantaScaffold {
    id: page
    objectName: "settingsAboutUs"
    withBackground: true

    CustomAppBar {
        id: bar
        width: parent.width
        title: qsTr("About us")
        onBackRequested: Wallet.goBack()
    }
    Column {
        x: 16
        y: bar.height + 16
        width: parent.width - 32
        height: parent.height - y - 16
        spacing: 12
        Label {
            objectName: "aboutVersion"
            text: Qt.application.name + " " + Qt.application.version
            color: "white"
            font.pixelSize: 18
            font.bold: true
        }
        Rectangle {
            width: parent.width
            height: parent.height - 30 - 12 - 60 - 12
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
                    font.pixelSize: 13
                }
            }
        }
        DSettingsButton {
            objectName: "openLicenses"
            width: parent.width; height: 60
            label: qsTr("Licenses"); icon: "copyright"; arrow: true
            onClicked: licenses.open()
        }
    }
    DLicensesDialog { id: licenses }
}
