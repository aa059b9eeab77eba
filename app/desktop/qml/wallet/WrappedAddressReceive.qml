// An address in groups of four characters wrapped over lines; the first two and the
// last two groups in the accent colour.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Flow {
    id: flow
    property var groups: []
    spacing: 8
    // An address reads left to right in every language (a mirrored RightToLeft flow
    // lays its groups out left to right), while the flow's own place follows the page.
    layoutDirection: LayoutMirroring.enabled ? Qt.RightToLeft : Qt.LeftToRight
    Repeater {
        model: flow.groups
        Label {
            required property string modelData
            required property int index
            text: modelData
            color: index < 2 || index >= flow.groups.length - 2 ? Theme.accent : "white"
            font.family: "DejaVu Sans Mono"
            font.pixelSize: 16
        }
    }
}
