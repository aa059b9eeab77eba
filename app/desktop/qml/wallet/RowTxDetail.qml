// One label and value line of a created transaction's figures, in the desktop's review
// and the phone's confirmation: the label at the left, the value at the right.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.Kit

TxDetailsRow {
    implicitHeight: Theme.isDesktop ? 26 : 30
}
