// The currency wallet values are shown in: one row per currency the rates offer.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

CorvantaScaffold {
    id: page
    objectName: "settingsCurrency"
    withBackground: true

    CustomAppBar {
        id: bar
        width: parent.width
        title: qsTr("Currency")
        onBackRequested: Wallet.goBack()
    }
    ListView {
        id: list
        objectName: "currencyList"
        y: bar.height + 8
        width: parent.width
        height: parent.height - y
        clip: true
        spacing: 8
        model: Balances.currencies
        delegate: DSettingsRadioButton {
            required property string modelData
            objectName: "currency_" + modelData
            x: 16
            width: list.width - 32
            height: 54
            text: modelData
            checked: Balances.defaultCurrencyTicker === modelData
            onToggled: Balances.setDefaultCurrency(modelData)
        }
        Label {
            anchors.centerIn: parent
            visible: list.count === 0
            text: qsTr("No currencies yet")
            color: Theme.secondaryText
            font.pixelSize: 16
        }
    }
}
