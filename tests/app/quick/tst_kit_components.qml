// Every QML component of the kit loads and builds in the desktop flavour (qmllint
// checks names, not whether a type can be created), the address field offers the
// clipboard only where it should, and the language selector shows each language's name
// whole.
import QtQuick
import QtTest
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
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

    // Each language's own name stands whole beside its flag, clear of the arrow.
    Component {
        id: languageSelector
        LangSelector {}
    }
    function test_theLanguageSelectorShowsEveryNameWhole() {
        const selector = createTemporaryObject(languageSelector, test)
        const name = findChild(selector, "languageName")
        for (const code of Translations.supportedLanguages) {
            selector.displayText = AppShell.localeName(code)
            verify(!name.truncated, code + ": " + name.text + " cut to " + name.width)
            verify(name.mapToItem(selector, name.leftPadding + name.contentWidth, 0).x <= selector.indicator.x, code)
        }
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
