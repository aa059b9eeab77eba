// Placeholder for a route whose screen is not part of the program yet: an empty page.
import QtQuick

Item {
    property string route: ""
    objectName: "route:" + route
}
