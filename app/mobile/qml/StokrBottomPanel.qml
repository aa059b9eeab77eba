// The strip along the STOKR pop-up's lower edge: the link to STOKR's web site.
import QtQuick
import Corvanta.Core
import Corvanta.Desktop
import Corvanta.Kit

Rectangle {
    objectName: "stokrBottomPanel"
    height: 50
    color: Theme.panel
    AmpBottomPanelBody {
        anchors.fill: parent
        link: "https://" + AmpStatus.stokrDomain
        linkLabel: AmpStatus.stokrDomain
    }
}
