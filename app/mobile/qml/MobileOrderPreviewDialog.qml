// The phone's "Swap proposal": the desktop's dialog in the phone's width, its two
// buttons sharing the row. It leaves the focus where it was (the phone has no Return to
// accept with).
import QtQuick
import Corvanta.Desktop

DPreviewOrderDialog {
    objectName: "mobileOrderPreviewDialog"
    boxWidth: 400
    boxHeight: 480
    buttonSpacing: 12
    focus: false
    buttonWidth: (Math.min(boxWidth, width - 32) - 48 - buttonSpacing) / 2
}
