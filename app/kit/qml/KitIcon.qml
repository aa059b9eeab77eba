// One of the kit's icons (app/assets/icons/<name>.svg), drawn at `size` in `color`
// (transparent colour: the icon's own colours). In a mirrored (right-to-left) layout
// the icons that point along the reading direction (back arrows, the chevron) point
// the other way.
import QtQuick

Image {
    id: icon
    property string name
    property color color: "white"
    property real size: 24

    readonly property string colorKey: icon.color.a === 0 ? "none"
        : icon.color.toString().substring(1)
    width: size
    height: size
    sourceSize.width: size
    sourceSize.height: size
    fillMode: Image.PreserveAspectFit
    mirror: LayoutMirroring.enabled && (icon.name === "arrow_back" || icon.name === "arrow_back3"
                                        || icon.name === "back_arrow" || icon.name === "chevron_right")
    smooth: true
    source: name === "" ? "" : "image://kiticon/" + name + "/" + colorKey
}
