// The questions about local programs' keys, one dialog per key waiting for the user,
// newest on top, over every route and the toolbar menus (the program's own questions,
// the PIN dialog among them, come above these).
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.State
import Corvanta.Desktop

Item {
    id: host
    anchors.fill: parent

    Repeater {
        model: Endpoint.keyConfirmations
        DEndpointKeyPrompt {
            width: host.width
            height: host.height
        }
    }
}
