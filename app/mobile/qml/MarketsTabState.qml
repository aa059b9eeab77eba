// What the Markets tab shows, kept for the run: the product view, or the working orders
// (where a placed limit order sends the user); and whether something lies open over a
// trading tab (the product selector, the chart, the instant swap's asset picker or its
// error), which then takes the system back.
pragma Singleton
import QtQml

QtObject {
    property bool ordersShown: false
    property bool overlayOpen: false
    signal backRequested()
    function back() { backRequested() }
}
