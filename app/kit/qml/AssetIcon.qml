// An asset's icon through the program's icon provider: the asset's own image, the filled
// help icon for an asset without one (the asset's icon replaces it when it arrives) and
// the help outline for an empty id. With `emptyWhenUnknown` an asset the wallet does not
// know leaves the box empty instead. Size it as an Image (width, height, sourceSize).
import QtQuick
import Corvanta.Kit

Image {
    id: icon
    property string assetId
    property bool emptyWhenUnknown: false

    AssetIconSource {
        id: iconSource
        assetId: icon.assetId
    }
    source: icon.emptyWhenUnknown && !iconSource.known ? "" : iconSource.source
    fillMode: Image.PreserveAspectFit
    smooth: true
}
