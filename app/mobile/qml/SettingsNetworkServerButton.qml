// One server set on one network, checked while the edited choice names both; a tap,
// checked or not, makes it the edited choice. The row texts are shown as they stand.
import QtQuick
import Corvanta.State
import Corvanta.Mobile

SettingsCheckboxButton {
    property string networkType
    property int env: 0
    objectName: "server_" + networkType + "_" + env
    value: NetworkSettings.modelNetworkType === networkType && NetworkSettings.modelEnv === env
    onToggled: NetworkSettings.choosePreset(networkType, env)
}
