// Every QML component of the kit loads and builds in the desktop flavour (qmllint
// checks names, not whether a type can be created).
import QtQuick
import QtTest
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
        "KitIcon", "LangSelector", "MiddleEllipsisText", "NoticeBar", "OptionsView", "PulsingDots",
        "ScreenDialogPresenter", "SettingsDialog", "SmallBlueDot", "SwitchButton", "WarningRowText",
        "HintBorderFrame", "KeyWatcher", "AssetAmount", "CorvantaSlider"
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
}
