// The PIN is set.
import QtQuick
import Corvanta.State
import Corvanta.Mobile

ResultPage {
    objectName: "pinSuccess"
    title: qsTr("Wallet is protected")
    text: qsTr("PIN added successfully")
    buttonText: qsTr("CONTINUE")
    buttonName: "pinSuccessContinue"
    onButtonPressed: Pin.setupSuccess()
}
