// One registration service on the AMP registration page: its name, the securities it
// lists and a button that reads the registration state. `actionEnabled` false leaves the
// button disabled.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

Rectangle {
    id: box
    property string service
    property var tokens: []
    property int gaidState: Amp.GaidState.Empty
    property bool actionEnabled: false
    /// The phone layout's button (accent, 44 high) in place of the desktop's.
    property bool phone: false
    readonly property bool pressable: actionEnabled && gaidState !== Amp.GaidState.Loading
    readonly property string buttonText: gaidState === Amp.GaidState.Loading ? qsTr("CHECKING...")
        : gaidState === Amp.GaidState.Registered ? qsTr("REGISTERED") : qsTr("REGISTER")
    signal registerRequested()
    implicitWidth: 285
    implicitHeight: 333
    radius: 8
    color: Theme.panel

    Label {
        id: name
        anchors.top: parent.top
        anchors.topMargin: 28
        anchors.horizontalCenter: parent.horizontalCenter
        text: box.service
        color: "white"
        font.pixelSize: 24
        font.weight: Font.Bold
    }
    Label {
        id: listed
        objectName: "ampListedSecurities"
        anchors.top: name.bottom
        anchors.topMargin: 24
        anchors.left: parent.left
        anchors.leftMargin: 24
        anchors.right: parent.right
        anchors.rightMargin: 24
        text: qsTr("Listed securities")
        color: Theme.secondaryText
        font.pixelSize: 13
        // A longer translation takes a second line in the phone's narrow box.
        wrapMode: Text.WordWrap
    }
    ListView {
        anchors.top: listed.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.bottom: button.top
        anchors.bottomMargin: 12
        clip: true
        spacing: 6
        model: box.tokens
        delegate: Label {
            required property string modelData
            text: modelData
            color: "white"
            font.pixelSize: 15
            font.weight: Font.Medium
        }
    }
    DCustomFilledBigButton {
        id: button
        objectName: box.phone ? "" : "ampRegisterButton"
        visible: !box.phone
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 48
        height: 49
        enabled: box.pressable
        text: box.buttonText
        onClicked: box.registerRequested()
    }
    CustomBigButton {
        objectName: box.phone ? "ampRegisterButton" : ""
        visible: box.phone
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 24
        height: 44
        enabled: box.pressable
        backgroundColor: box.gaidState === Amp.GaidState.Registered ? Theme.panel : Theme.accent
        borderColor: box.gaidState === Amp.GaidState.Registered ? Theme.buy : "transparent"
        borderWidth: box.gaidState === Amp.GaidState.Registered ? 1 : 0
        text: box.buttonText
        onClicked: box.registerRequested()
    }
}
