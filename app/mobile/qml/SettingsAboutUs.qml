// About us: the version and the product's links (its web site, the source repository,
// Twitter, Telegram, the licences of the packages it is built from and the privacy
// policy).
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.Desktop
import Corvanta.Mobile

CorvantaScaffold {
    id: page
    objectName: "settingsAboutUs"
    withBackground: true
    readonly property productLinks links: Services.productLinks

    CustomAppBar {
        id: bar
        width: parent.width
        title: qsTr("About us")
        onBackRequested: Wallet.goBack()
    }
    Flickable {
        y: bar.height
        width: parent.width
        height: parent.height - y
        contentWidth: width
        contentHeight: Math.max(height, body.implicitHeight)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: body
            x: 16
            width: parent.width - 32
            topPadding: 16
            Label {
                anchors.left: parent.left
                objectName: "aboutVersion"
                text: qsTr("VERSION: {}").replace("{}", Qt.application.version)
                color: Theme.accent
                font.pixelSize: 16
                font.bold: true
            }
            Item { width: 1; height: 30 }
            UrlLinkButton { objectName: "aboutWebSite"; width: parent.width; icon: "web_icon"; url: page.links.webSite; text: page.links.webSiteHost }
            UrlLinkButton { objectName: "aboutSource"; width: parent.width; icon: "github_icon"; url: page.links.source; text: page.links.sourceText }
            UrlLinkButton { objectName: "aboutTwitter"; width: parent.width; icon: "twitter_icon"; url: page.links.twitter; text: page.links.twitterText }
            UrlLinkButton { objectName: "aboutTelegram"; width: parent.width; icon: "telegram_icon"; url: page.links.telegram; text: page.links.telegramText }
            // Shown as it stands.
            UrlLinkButton { objectName: "openLicenses"; width: parent.width; icon: "copyright"; text: "Licenses"; onTapped: licenses.open() }
            UrlLinkButton { objectName: "aboutPrivacy"; width: parent.width; icon: "web_icon"; url: page.links.privacyPolicy; text: qsTr("Privacy Policy") }
        }
    }
    DLicensesDialog { id: licenses }
}
