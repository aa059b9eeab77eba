// The views of the desktop routes and main-page sections that exist, by the name the
// route table (or the section) gives them. A route whose view is not listed shows a
// placeholder named by its route, a section a placeholder named by its section: a
// screen plugs in by adding its file to the module and its line here.
pragma Singleton
import QtQml

QtObject {
    readonly property var routeViews: ({
        "DesktopWalletMain": Qt.resolvedUrl("DesktopWalletMain.qml"),
        "ERROR": Qt.resolvedUrl("ErrorPage.qml"),
        "DPreviewOrderDialog": Qt.resolvedUrl("DPreviewOrderDialog.qml"),
        "DLimitPanelReviewOrderDialog": Qt.resolvedUrl("DLimitPanelReviewOrderDialog.qml"),
        "DEditOrderDialog": Qt.resolvedUrl("DEditOrderDialog.qml"),
        "DOrderSubmitDialog": Qt.resolvedUrl("DOrderSubmitDialog.qml")
    })

    readonly property var sectionViews: ({
        "markets": Qt.resolvedUrl("DMarkets.qml"),
        "swap": Qt.resolvedUrl("DInstantSwap.qml"),
        "pegs": Qt.resolvedUrl("DPegInOut.qml")
    })

    /// The URL of the view named `view`, or "" when it does not exist yet.
    function urlOf(view) {
        const url = routeViews[view]
        return url === undefined ? "" : url
    }

    /// The URL of the main-page section `section` ("home"), or "" when it does not exist yet.
    function sectionUrlOf(section) {
        const url = sectionViews[section]
        return url === undefined ? "" : url
    }
}
