// The licences ("/settingsLicenses", in place of the About page, whose status stays):
// the version, the maker's notice, and one group per set of package names (the
// program's own first), each unfolding into its entries. Until the entries are read,
// three dots pulse. The close button and "BACK" bring the About page back.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

CorvantaPopupPage {
    id: page
    objectName: "settingsLicenses"
    // The product's name, as it is in every language.
    title: "Corvanta"
    maximumWidth: 580
    maximumHeight: 696
    onCloseRequested: page.backToAbout()

    /// The group keys shown unfolded.
    property var expanded: ({})

    function backToAbout() {
        PageStatus.open(PageStatus.Status.Registered)
        Wallet.openSettingsPage(PageStatus.Status.SettingsAboutUs)
    }

    Component.onCompleted: Licenses.load()

    Column {
        x: 40
        width: 580 - 80
        Label {
            anchors.left: parent.left
            objectName: "licensesVersion"
            text: qsTr("VERSION: {}").replace("{}", About.version)
            color: "white"
            font.pixelSize: 16
        }
        Item { width: 1; height: 8 }
        Label {
            objectName: "licensesNotice"
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("Corvanta is free software: the licences below cover the program and every component it contains.")
            color: Qt.rgba(1, 1, 1, 0.6)
            font.pixelSize: 10
        }
        // Three dots while the entries are read.
        Item {
            objectName: "licensesLoading"
            visible: Licenses.groups.length === 0
            width: parent.width
            height: 16 + 32 + 24
            Row {
                id: dots
                y: 16 + 32
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                property real phase: 0
                NumberAnimation {
                    target: dots
                    property: "phase"
                    from: 0
                    to: 1
                    duration: 1400
                    loops: Animation.Infinite
                    running: dots.visible
                }
                Repeater {
                    model: 3
                    Rectangle {
                        required property int index
                        width: 8
                        height: 8
                        radius: 4
                        color: "white"
                        opacity: 0.25 + 0.75 * (Math.sin(2 * Math.PI * (dots.phase - index / 3)) + 1) / 2
                    }
                }
            }
        }
        ListView {
            id: groups
            objectName: "licenseGroups"
            visible: Licenses.groups.length > 0
            y: 0
            width: parent.width
            height: Math.min(467, Math.max(0, page.height - 300))
            clip: true
            model: Licenses.groups
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
            delegate: Column {
                id: group
                required property licenseGroup modelData
                required property int index
                readonly property bool open: page.expanded[modelData.key] === true
                objectName: "licenseGroup:" + modelData.key
                width: ListView.view.width - 14
                Rectangle { visible: group.index > 0; width: parent.width; height: 1; color: "#145C82" }
                DHoverButton {
                    objectName: "licenseGroupHeader"
                    width: parent.width
                    height: 56
                    Accessible.name: group.modelData.key
                    onClicked: {
                        const next = Object.assign({}, page.expanded)
                        if (group.open)
                            delete next[group.modelData.key]
                        else
                            next[group.modelData.key] = true
                        page.expanded = next
                    }
                    Column {
                        anchors.left: parent.left
                        anchors.leftMargin: 8
                        width: parent.width - 48
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Label {
                            objectName: "licenseGroupTitle"
                            width: parent.width
                            elide: Text.ElideRight
                            text: group.modelData.key
                            color: "white"
                            font.pixelSize: 14
                            font.weight: Font.Medium
                        }
                        Label {
                            anchors.left: parent.left
                            objectName: "licenseGroupCount"
                            text: qsTr("%n licenses", "", group.modelData.count)
                            color: Theme.secondaryText
                            font.pixelSize: 12
                        }
                    }
                    AnimatedDropdownArrow {
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        target: group.open ? 0 : 1
                    }
                }
                // The group's entries: a shamrock line, the paragraphs, a divider each.
                Repeater {
                    model: group.open ? group.modelData.records : []
                    Column {
                        id: entry
                        required property licenseEntry modelData
                        width: group.width
                        Label {
                            width: parent.width
                            topPadding: 18
                            bottomPadding: 18
                            horizontalAlignment: Text.AlignHCenter
                            text: "\u2618"
                            color: "white"
                        }
                        Repeater {
                            model: entry.modelData.paragraphs
                            Label {
                                required property licenseParagraph modelData
                                objectName: "licenseParagraph"
                                width: entry.width
                                topPadding: modelData.indent < 0 ? 16 : 8
                                leftPadding: modelData.indent > 0 ? 16 * modelData.indent : 0
                                horizontalAlignment: modelData.indent < 0 ? Text.AlignHCenter : Text.AlignLeft
                                wrapMode: Text.WordWrap
                                textFormat: Text.PlainText
                                text: modelData.text
                                color: "white"
                                font.pixelSize: 12
                                font.bold: modelData.indent < 0
                            }
                        }
                        Rectangle { y: 8; width: parent.width; height: 1; color: Theme.outline }
                    }
                }
            }
        }
    }

    actions: [
        DCustomTextBigButton {
            objectName: "licensesBack"
            width: 266
            height: 49
            text: qsTr("BACK")
            onClicked: page.backToAbout()
        }
    ]
}
