// What the running quote says: an error, a balance too low to pay it, the amounts and
// fee of a good one, or an AMP ID the issuer has not registered.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

Column {
    id: results
    property quoteSuccess success
    property quoteLowBalance lowBalance
    property string error
    property string unregisteredGaid
    spacing: 4

    Label {
        objectName: "quoteError"
        visible: results.error !== ""
        width: results.width
        wrapMode: Text.Wrap
        text: results.error
        color: Theme.error
        font.pixelSize: 14
    }
    Label {
        objectName: "quoteLowBalance"
        visible: results.lowBalance.valid
        width: results.width
        wrapMode: Text.Wrap
        text: qsTr("Insufficient funds: %1 %2 needed, %3 available")
            .arg(results.lowBalance.deliverAmount).arg(results.lowBalance.deliverTicker)
            .arg(results.lowBalance.availableAmount)
        color: Theme.error
        font.pixelSize: 14
    }
    Grid {
        objectName: "quoteSuccess"
        visible: results.success.valid
        columns: 2
        columnSpacing: 12
        rowSpacing: 4
        Label { text: qsTr("Deliver"); color: Theme.secondaryText; font.pixelSize: 14 }
        Label { text: results.success.deliverAmount + " " + results.success.deliverTicker; color: "white"; font.pixelSize: 14 }
        Label { text: qsTr("Receive"); color: Theme.secondaryText; font.pixelSize: 14 }
        Label { text: results.success.receiveAmount + " " + results.success.receiveTicker; color: "white"; font.pixelSize: 14 }
        Label { text: qsTr("Price"); color: Theme.secondaryText; font.pixelSize: 14 }
        Label { text: results.success.priceString + " " + results.success.quoteTicker; color: "white"; font.pixelSize: 14 }
        Label { text: qsTr("Fee"); color: Theme.secondaryText; font.pixelSize: 14 }
        Label { text: results.success.serverFee + " " + results.success.feeTicker; color: "white"; font.pixelSize: 14 }
    }
    Label {
        objectName: "quoteUnregisteredGaid"
        visible: results.unregisteredGaid !== ""
        width: results.width
        wrapMode: Text.Wrap
        text: qsTr("Your AMP ID is not registered with %1").arg(results.unregisteredGaid)
        color: Theme.warning
        font.pixelSize: 14
    }
}
