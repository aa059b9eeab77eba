// "Select currency", the desktop's asset picker (580 x 710) over a transparent barrier:
// the offered assets (those the selected inputs carry, when inputs are selected), one
// row each with the icon, name and balance, ticker (and the "AMP" mark) and the value in
// the default currency; a disabled one is greyed and cannot be chosen. A choice closes
// the picker and then reports the asset; the close button and a click beside the panel
// only close it.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Popup {
    id: picker
    objectName: "DPaymentSelectAsset"
    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    dim: false
    closePolicy: Popup.CloseOnEscape
    padding: 0
    background: null

    /// The asset ids offered and those shown but not selectable.
    property var availableAssets: []
    property var disabledAssets: []
    signal selected(string assetId)

    function show(available, disabled) {
        picker.availableAssets = available
        picker.disabledAssets = disabled
        picker.open()
    }

    readonly property var rows: {
        void Payments.selectedInputCount
        void Balances.balancesRevision
        return WalletScreens.pickerAssets(picker.availableAssets)
    }

    // The barrier: a click beside the panel closes the picker.
    MouseArea {
        anchors.fill: parent
        onClicked: picker.close()
    }

    DPopupWithClose {
        anchors.fill: parent
        panelWidth: 580
        panelHeight: 710
        scrollOwner: ScrollOwner.Child
        onCloseRequested: picker.close()

        Item {
            width: 580
            height: parent.height
            // Clicks on the panel stay on it.
            MouseArea { anchors.fill: parent }
            Label {
                id: title
                objectName: "selectCurrencyTitle"
                anchors.left: parent.left
                anchors.leftMargin: 40
                y: 40
                text: qsTr("Select currency")
                color: "white"
                font.pixelSize: 22
                font.weight: Font.Medium
            }
            ListView {
                id: list
                objectName: "paymentAssetList"
                x: 40
                y: title.y + title.height + 24
                width: parent.width - 80
                height: parent.height - y - 24
                model: picker.rows
                spacing: 8
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
                delegate: DHoverButton {
                    id: row
                    required property string modelData
                    readonly property bool disabled: picker.disabledAssets.indexOf(modelData) >= 0
                    readonly property assetInfo info: {
                        void Balances.balancesRevision
                        void Balances.pricesRevision
                        return WalletScreens.assetInfo(row.modelData)
                    }
                    readonly property color textColor: disabled ? "#AAAAAA" : "white"
                    objectName: "assetChoice:" + (info.ticker ?? "")
                    width: ListView.view.width
                    height: 80
                    enabled: !disabled
                    cursorShape: Qt.PointingHandCursor
                    Accessible.name: info.name ?? ""
                    onClicked: {
                        picker.close()
                        picker.selected(row.modelData)
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 8
                        color: row.disabled ? "#034569" : row.pressing ? Qt.darker("#135579", 1.15)
                             : row.hovering ? Qt.lighter("#135579", 1.15) : "#135579"
                    }
                    AssetIcon {
                        id: icon
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 48
                        height: 48
                        sourceSize.width: 48
                        sourceSize.height: 48
                        fillMode: Image.PreserveAspectFit
                        assetId: row.modelData
                    }
                    Column {
                        anchors.left: icon.right
                        anchors.leftMargin: 12
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        Item {
                            width: parent.width
                            height: balance.implicitHeight
                            Label {
                                anchors.left: parent.left
                                objectName: "assetItemName"
                                width: parent.width - balance.implicitWidth - 12
                                elide: Text.ElideRight
                                // Set, so that it mirrors: a name in Latin letters would
                                // otherwise keep to the left, away from the icon.
                                horizontalAlignment: Text.AlignLeft
                                text: row.info.name ?? ""
                                color: row.textColor
                                font.pixelSize: 17
                            }
                            Label {
                                id: balance
                                objectName: "assetBalance"
                                anchors.right: parent.right
                                text: {
                                    void Balances.balancesRevision
                                    return Balances.assetBalanceText(row.modelData)
                                }
                                color: row.textColor
                                font.pixelSize: 17
                            }
                        }
                        Item {
                            width: parent.width
                            height: Math.max(ticker.implicitHeight, 20)
                            Row {
                                anchors.left: parent.left
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 8
                                Label {
                                    id: ticker
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: row.info.ticker ?? ""
                                    color: Theme.secondaryText
                                    font.pixelSize: 14
                                }
                                AmpFlag {
                                    visible: row.info.amp === true
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                            }
                            Label {
                                objectName: "assetItemValue"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: (row.info.fiat ?? "") + " " + (row.info.currency ?? "")
                                color: Theme.secondaryText
                                font.pixelSize: 14
                            }
                        }
                    }
                }
            }
        }
    }
}
