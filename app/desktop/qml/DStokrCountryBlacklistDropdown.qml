// The blocked countries of the market's asset: a search field whose text filters the
// list (and opens it), and an arrow that opens and closes it without taking the cursor.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit

Item {
    id: dropdown
    property bool open: false
    // Read before the search so that a new list of countries filters again.
    readonly property var shown: {
        const all = Stokr.blockedCountries
        return field.text === "" ? all : Stokr.search(field.text)
    }
    implicitHeight: field.height + (open ? 8 + 196 : 0)

    TextField {
        id: field
        objectName: "stokrCountrySearch"
        width: parent.width
        height: 44
        placeholderText: qsTr("Open the list")
        placeholderTextColor: Theme.hintText
        color: "white"
        font.pixelSize: 18
        rightPadding: 32
        background: Rectangle {
            color: "transparent"
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: field.activeFocus ? Theme.accent : "#78909C"
            }
        }
        onTextChanged: if (text !== "") dropdown.open = true
    }
    MouseArea {
        objectName: "stokrCountryArrow"
        anchors.right: field.right
        anchors.verticalCenter: field.verticalCenter
        width: 24
        height: 24
        cursorShape: Qt.PointingHandCursor
        onPressed: {
            // The arrow never leaves the cursor in the field.
            field.focus = false
            field.readOnly = true
            focusLock.restart()
        }
        onClicked: dropdown.open = !dropdown.open
        Label {
            anchors.centerIn: parent
            text: dropdown.open ? "\u25B4" : "\u25BE"
            color: "white"
            font.pixelSize: 18
        }
    }
    Timer {
        id: focusLock
        interval: 100
        onTriggered: field.readOnly = false
    }
    Rectangle {
        visible: dropdown.open
        y: field.height + 8
        width: parent.width
        height: 196
        radius: 8
        color: Theme.panel
        ListView {
            id: list
            objectName: "stokrCountryList"
            anchors.fill: parent
            anchors.margins: 8
            clip: true
            model: dropdown.shown
            ScrollBar.vertical: ScrollBar {}
            delegate: Label {
                required property countryRow modelData
                objectName: "stokrCountry"
                width: list.width
                height: 28
                verticalAlignment: Text.AlignVCenter
                leftPadding: 8
                text: modelData.line
                color: "white"
                font.pixelSize: 14
                elide: Text.ElideRight
            }
        }
    }
}
