// Every QML component of the kit loads and builds in the desktop flavour (qmllint
// checks names, not whether a type can be created), and the address field offers the
// clipboard only where it should.
import QtQuick
import QtTest
import Corvanta.Kit
import Corvanta.TestRig

TestCase {
    id: test
    name: "KitComponentsDesktop"
    when: windowShown
    width: 800
    height: 600
    visible: true
    property bool mobile: false

    readonly property var components: [
        "AnimatedDropdownArrow", "ColoredContainer", "CorvantaCachedMemoryImage", "CorvantaPopup",
        "CorvantaPopupPage", "CorvantaScaffold", "CorvantaScaffoldPage", "CorvantaTextField", "CustomAppBar",
        "CustomBackButton", "CustomBigButton", "CustomCheckBox", "CustomCheckBoxRow", "CustomHintBorderContainer",
        "CustomScrollableContainer", "DBackButton", "DButton", "DContentDialog", "DContentDialogTitle",
        "DCustomButton", "DCustomFilledBigButton", "DCustomTextBigButton", "DFlexesRow", "DFocusBorder",
        "DHoverButton", "DIconButton", "DPasteTextField", "DPopupWithClose", "DRadioButton", "DScrollWhenShort",
        "DSettingsButton", "DSettingsRadioButton", "DTextIconContainer", "DToggleSwitchButton",
        "DTopToolbarButton", "DTransparentButton", "DUrlLink", "DUrlLinkButton", "DotRowText", "EmptyTextContainer",
        "EnterToDismiss", "ErrorBadge", "ErrorDialog", "FormattedTextField", "InsufficientFundsDialog", "KitDialog",
        "KitIcon", "LangSelector", "MiddleEllipsisText", "NoticeBar", "OptionsView", "ProgressCircle", "PulsingDots",
        "ScreenDialogPresenter", "SettingsDialog", "SmallBlueDot", "SwitchButton", "WarningRowText",
        "HintBorderFrame", "KeyWatcher", "AssetAmount", "CorvantaSlider", "ShareCopyScanTextFormField",
        "AssetIcon", "AssetIconSource"
    ]

    function initTestCase() {
        Rig.launch(test, { mobile: test.mobile })
    }

    function test_everyComponentBuilds_data() {
        return test.components.map((name) => ({ tag: name }))
    }

    function test_everyComponentBuilds(data) {
        const object = Qt.createQmlObject("import QtQuick; import Corvanta.Kit; " + data.tag + " {}", test, data.tag)
        verify(object, data.tag)
        object.destroy()
    }

    // The desktop never offers the clipboard's address under the field.
    Component {
        id: addressField
        ShareCopyScanTextFormField {}
    }
    function test_theAddressFieldOffersNoClipboardAddress() {
        tryVerify(() => Rig.clientStarts() === 1)
        Rig.setClipboard("lq1qqf8er278e6nyvuwtgf39e6ewvdcnjupn9a86rzpx655y5lhkt0walu3djf9cklkxd3ryld97hu8h3xepw7sh2rlu7q45dcew5")
        const field = createTemporaryObject(addressField, test, { addressKind: "elements" })
        verify(!findChild(field, "pasteFromClipboardBox").visible)
    }
}
