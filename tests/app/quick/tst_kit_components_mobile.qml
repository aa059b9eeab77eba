// Every QML component of the kit loads and builds in the phone layout (qmllint
// checks names, not whether a type can be created), and the address field offers the
// clipboard only where it should.
import QtQuick
import QtTest
import Corvanta.Kit
import Corvanta.TestRig

TestCase {
    id: test
    name: "KitComponentsMobile"
    when: windowShown
    width: 800
    height: 600
    visible: true
    property bool mobile: true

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

    // The address field keeps letters and digits only; on the phone it offers a valid
    // address of its kind from the clipboard, and taking it tells the holder once.
    Component {
        id: addressField
        ShareCopyScanTextFormField {}
    }
    function test_theAddressFieldOffersAValidClipboardAddress() {
        tryVerify(() => Rig.clientStarts() === 1)
        const address = "lq1qqf8er278e6nyvuwtgf39e6ewvdcnjupn9a86rzpx655y5lhkt0walu3djf9cklkxd3ryld97hu8h3xepw7sh2rlu7q45dcew5"
        Rig.setClipboard(address)
        const field = createTemporaryObject(addressField, test, { addressKind: "elements" })
        const box = findChild(field, "pasteFromClipboardBox")
        verify(box.visible)
        const edits = []
        field.edited.connect((text) => edits.push(text))
        mouseClick(findChild(field, "pasteFromClipboard"))
        compare(field.input.text, address)
        compare(field.input.cursorPosition, address.length)
        compare(edits, [address])
        verify(!box.visible)
        // A Bitcoin field is offered no Liquid address.
        const bitcoin = createTemporaryObject(addressField, test, { addressKind: "bitcoin" })
        verify(!findChild(bitcoin, "pasteFromClipboardBox").visible)
        // Typed text keeps its letters and digits.
        test.Window.window.requestActivate()
        tryVerify(() => test.Window.window.active)
        bitcoin.input.forceActiveFocus()
        for (const c of "bc1q xyz-1")
            keyClick(c)
        compare(bitcoin.input.text, "bc1qxyz1")
    }
}
