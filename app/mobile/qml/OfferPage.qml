// An onboarding offer: a large icon, the question and its explanation, and YES (filled
// with the accent) over NOT NOW at the bottom.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

CorvantaScaffold {
    id: page
    withBackground: true
    property string icon
    property int iconSize: 120
    /// Drawn in place of the icon when set.
    property Component emblem: null
    property alias question: question.text
    property alias explanation: explanation.text
    property alias questionSpacing: question.font.letterSpacing
    /// Where the icon starts from the top.
    property alias bodyTop: body.y
    property alias yesName: yes.objectName
    property alias notNowName: notNow.objectName
    signal yesClicked()
    signal notNowClicked()

    Column {
        id: body
        x: 16
        y: 120
        width: parent.width - 32
        spacing: 16
        Loader {
            active: page.emblem !== null
            visible: active
            anchors.horizontalCenter: parent.horizontalCenter
            sourceComponent: page.emblem
        }
        KitIcon {
            visible: page.emblem === null
            anchors.horizontalCenter: parent.horizontalCenter
            name: page.icon
            size: page.iconSize
            color: Theme.accent
        }
        Label {
            id: question
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: "white"
            font.pixelSize: 22
            font.bold: true
        }
        Label {
            id: explanation
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: "white"
            font.pixelSize: 16
        }
    }
    Column {
        x: 16
        width: parent.width - 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        spacing: 12
        CustomBigButton {
            id: yes
            width: parent.width
            height: 54
            backgroundColor: Theme.accent
            text: qsTr("YES")
            onClicked: page.yesClicked()
        }
        CustomBigButton {
            id: notNow
            width: parent.width
            height: 54
            backgroundColor: "transparent"
            foregroundColor: Theme.accent
            text: qsTr("NOT NOW")
            onClicked: page.notNowClicked()
        }
    }
}
