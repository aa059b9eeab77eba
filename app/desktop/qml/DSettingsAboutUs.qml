// About the program ("/settingsAboutUs"): the version, the maker's links (web site,
// source repository, social network, chat group), the licences and the privacy policy.
// Leaves through Wallet.goBack.
pragma ComponentBehavior: Bound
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
    maximumHeight: 693
    onCloseRequested: Wallet.goBack()

    Item {
        width: 580
        height: 506
        Column {
            x: 40
            width: parent.width - 80
            Label {
                anchors.left: parent.left
                objectName: "aboutVersion"
                text: qsTr("VERSION: {}").replace("{}", About.version)
                color: Theme.accent
                font.pixelSize: 16
                font.bold: true
            }
            Item { width: 1; height: 24 }
            Column {
                width: parent.width
                spacing: 10
                Repeater {
                    model: About.links
                    DUrlLinkButton {
                        required property aboutLink modelData
                        objectName: "aboutLink_" + modelData.name
                        width: parent.width
                        icon: modelData.icon
                        label: modelData.text
                        url: modelData.url
                    }
                }
                DUrlLinkButton {
                    objectName: "openLicenses"
                    width: parent.width
                    label: qsTr("Licenses")
                    // In place of this page; the page status stays.
                    onFallback: DesktopDialog.openOverFirst("/settingsLicenses")
                }
                DUrlLinkButton {
                    objectName: "aboutPrivacyPolicy"
                    width: parent.width
                    icon: "web_icon"
                    label: qsTr("Privacy Policy")
                    url: About.privacyPolicyUrl
                }
            }
        }
    }

    actions: [
        DCustomTextBigButton {
            objectName: "aboutBack"
            width: 266
            height: 49
            text: qsTr("BACK")
            onClicked: Wallet.goBack()
        }
    ]
}
