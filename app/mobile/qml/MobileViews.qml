// The phone pages that exist, by the name the page stack gives them. A page whose view
// is not listed shows a placeholder named by the page: a page plugs in by adding its
// file to the module and its line here.
pragma Singleton
import QtQml

QtObject {
    readonly property var pageViews: ({
        "WalletMain": Qt.resolvedUrl("WalletMain.qml"),
        "Home": Qt.resolvedUrl("Home.qml")
    })

    /// Whether the page named `name` has its own view.
    function has(name) { return pageViews[name] !== undefined }

    /// The URL of the page named `name`; the placeholder when it does not exist yet.
    function urlOf(name) {
        const url = pageViews[name]
        return url === undefined ? Qt.resolvedUrl("MobilePlaceholder.qml") : url
    }
}
