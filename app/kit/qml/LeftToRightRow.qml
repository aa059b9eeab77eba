// A row whose items keep their left-to-right order in every language: an amount and its
// ticker, the two tickers of a pair, a label and the ID it names. Its own place follows
// the page's direction (anchored to the leading edge it sits on the right in a mirrored
// layout); a mirrored RightToLeft row lays its items out left to right.
import QtQuick

Row {
    layoutDirection: LayoutMirroring.enabled ? Qt.RightToLeft : Qt.LeftToRight
}
