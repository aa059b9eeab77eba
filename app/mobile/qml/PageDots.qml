// The onboarding's step dots: four dots (10 x 10, a 1-px accent border) spread over 66;
// the steps done are filled #167399, the current one with the accent.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.Kit

Item {
    id: dots
    property int step: 1
    implicitWidth: 66
    implicitHeight: 10
    Repeater {
        model: 4
        Rectangle {
            required property int index
            objectName: "pageDot" + index
            x: index * (dots.width - 10) / 3
            width: 10
            height: 10
            radius: 5
            border.width: 1
            border.color: Theme.accent
            color: index < dots.step - 1 ? "#167399" : index === dots.step - 1 ? Theme.accent : "transparent"
        }
    }
}
