// A text shortened in the middle when it does not fit its width ("bc1qxy…0wlh"): the
// longest equal start and end, in whole user-perceived characters, around "…". Give it
// a width (anchors or layout); `fullText` is the text to show.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Label {
    id: label
    property string fullText
    property int maximumLines: 1
    property bool softWrap: true

    text: width > 0 ? TextFit.middleEllipsis(fullText, font, width, maximumLines, softWrap) : fullText
    maximumLineCount: text === fullText ? maximumLines : 1
    wrapMode: softWrap && text === fullText ? Text.Wrap : Text.NoWrap
    color: "white"
}
