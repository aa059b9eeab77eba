// The currency amounts are valued in ("/settingsFiat"): one row per rate the server
// sent, the chosen one ticked; a press stores the choice at once.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

CorvantaPopupPage {
    id: page
    objectName: "settingsCurrency"
    title: qsTr("Currency")
    maximumWidth: 580
    maximumHeight: 635
    onCloseRequested: Wallet.goBack()

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 374
        spacing: 10
        // The rates come with the server's first answer.
        Item {
            visible: Balances.currencies.length === 0
            width: parent.width
            height: 80
            PulsingDots { objectName: "currenciesLoading"; anchors.centerIn: parent }
        }
        Repeater {
            model: Balances.currencies
            DSettingsRadioButton {
                required property string modelData
                objectName: "currency_" + modelData
                width: 374
                height: 44
                text: modelData
                checked: Balances.defaultCurrencyTicker === modelData
                onToggled: Balances.setDefaultCurrency(modelData)
            }
        }
        Item { width: 1; height: 6 }
    }

    actions: [
        DCustomTextBigButton {
            objectName: "currencyBack"
            width: 266
            height: 49
            text: qsTr("BACK")
            onClicked: Wallet.goBack()
        }
    ]
}
