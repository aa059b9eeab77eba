// The fingerprint emblem of the biometric offer: a bracketed box with the fingerprint,
// crossed by a scan band, a bright line and the glow under it.
import QtQuick
import Corvanta.Kit

Item {
    id: logo
    objectName: "biometricLogo"
    implicitWidth: 259
    implicitHeight: 202

    BiometricShapeBorder {
        id: frame
        objectName: "biometricFrame"
        x: (logo.width - width) / 2
        width: 169
        height: 202
        strokeWidth: 6
        bracketLength: 41
        radius: 12
        color: "#00C5FF"
        KitIcon {
            anchors.centerIn: parent
            name: "fingerprint"
            size: 72
            color: "#CAF3FF"
        }
    }
    Rectangle {
        x: frame.x
        y: 63
        width: 169
        height: 28
        color: "#135579"
        opacity: 0.79
    }
    Rectangle {
        x: (logo.width - width) / 2
        y: 91
        width: 259
        height: 3
        color: "#CAF3FF"
        // Its top corners are rounded; on a line this thin that is a rounded end.
        radius: 1.5
    }
    Rectangle {
        x: (logo.width - width) / 2
        y: 94
        width: 259
        height: 84
        gradient: Gradient {
            GradientStop { position: -0.5; color: Qt.rgba(0x41 / 255, 0x8A / 255, 0xA6 / 255, 0.6) }
            GradientStop { position: 1.0; color: Qt.rgba(1, 1, 1, 0) }
        }
    }
}
