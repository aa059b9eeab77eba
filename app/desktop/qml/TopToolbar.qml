// The main page's top toolbar, 34 high. Its buttons (send, receive, import,
// notifications, connected sessions, settings) arrive with the wallet screens.
import QtQuick

Item {
    objectName: "topToolbar"
    implicitHeight: 34
}
