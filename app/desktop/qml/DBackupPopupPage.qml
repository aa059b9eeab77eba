// A pop-up page of the backup flow: no title, over the backup picture veiled in black.
import QtQuick
import Corvanta.Kit

CorvantaPopupPage {
    maximumWidth: 628
    background: Component {
        Rectangle {
            color: Theme.background
            DOnboardingBlock {
                DNewWalletBackupLogo { anchors.horizontalCenter: parent.horizontalCenter }
            }
            Rectangle { anchors.fill: parent; color: "#80000000" }
        }
    }
}
