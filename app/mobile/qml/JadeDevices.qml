// The Jade found: one row to tap, or an empty page while none is.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

CorvantaScaffold {
    id: page
    objectName: "jadeDevices"
    withBackground: true

    CustomAppBar {
        id: bar
        width: parent.width
        onBackRequested: Wallet.goBack()
    }
    ListView {
        objectName: "jadeDeviceList"
        y: bar.height + 8
        width: parent.width
        height: parent.height - y
        clip: true
        boundsBehavior: Flickable.DragAndOvershootBounds
        model: Jade.phoneDeviceList
        delegate: JadeDeviceItem {
            required property jadePort modelData
            objectName: "jadeDevice_" + modelData.port
            width: ListView.view.width
            height: implicitHeight
            jadeId: modelData.jadeId
            port: modelData.port
        }
    }
}
