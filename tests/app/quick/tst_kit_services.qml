// The kit's services as a view uses them, on the recording platform: a copy puts the
// text on the clipboard before the "Copied" bar shows and a tap closes the bar; links
// open only when allowed; a transaction's explorer link opens only for the txid asked
// for last, even when the library answers an earlier request late.
import QtQuick
import QtTest
import Corvanta.Kit
import Corvanta.TestRig

TestCase {
    id: test
    name: "KitServices"
    when: windowShown
    width: 600
    height: 400
    visible: true

    property var window: null
    property var bar: null
    readonly property string first: "a1".repeat(32)
    readonly property string second: "b2".repeat(32)

    Component { id: barComponent; NoticeBar { x: 0; y: 340; width: 600 } }
    Component { id: fieldComponent; CorvantaTextField { x: 20; y: 20; width: 300; text: "old" } }
    SignalSpy { id: noticeClosed; signalName: "noticeClosed" }

    function initTestCase() {
        window = Rig.launch(test, {})
        tryVerify(() => Rig.clientStarts() === 1)
        test.Window.window.requestActivate()
        tryVerify(() => test.Window.active)
        bar = barComponent.createObject(test)
        noticeClosed.target = Services
    }

    function init() {
        Rig.clearPlatformCalls()
        noticeClosed.clear()
    }

    function test_copyThenShowCopied() {
        let callsWhenShown = null
        Services.noticeChanged.connect(function() {
            if (Services.noticeShown && callsWhenShown === null)
                callsWhenShown = Rig.platformCalls()
        })
        Services.copyToClipboard("lq1qq0example")
        compare(callsWhenShown, ["setClipboardText lq1qq0example"])
        tryVerify(() => bar.visible && bar.opacity === 1)
        compare(Services.noticeText, "Copied")
        mouseClick(bar, 10, 10)
        tryVerify(() => !bar.visible)
        compare(noticeClosed.count, 1)
    }

    function test_pasteSingleLineIntoAField() {
        const field = createTemporaryObject(fieldComponent, test)
        Rig.setClipboard("ab\ncd \n")
        verify(Services.handlePasteSingleLine(field))
        compare(field.text, "abcd")
        compare(field.cursorPosition, 4)
        Rig.setClipboard("")
        verify(!Services.handlePasteSingleLine(field))
        compare(field.text, "abcd")
    }

    function test_onlyAllowedLinksOpen() {
        verify(Services.openUrl("https://example.org/signup"))
        verify(!Services.openUrl("http://example.org/signup"))
        verify(!Services.openUrl("file:///etc/passwd"))
        compare(Rig.platformCalls(), ["openUrl https://example.org/signup"])
    }

    function test_lateAnswerForAnEarlierTransactionOpensNothing() {
        Rig.clearToLog()
        Explorer.openTxidUrl(test.first, true, true)
        compare(Rig.lastTo("blindedValues").blindedValues.txid, test.first)
        Explorer.openTxidUrl(test.second, true, true)
        compare(Explorer.pendingTxid, test.second)
        // The library answers the first request after the second was made.
        Rig.postFrom({ blindedValues: { txid: test.first, blindedValues: "1,aa,bb" } })
        wait(50)
        compare(Rig.platformCalls(), [])
        Rig.postFrom({ blindedValues: { txid: test.second, blindedValues: "2,cc,dd" } })
        tryVerify(() => Rig.platformCalls().length === 1)
        compare(Rig.platformCalls()[0], "openUrl https://blockstream.info/liquid/tx/" + test.second + "/#blinded=2,cc,dd")
        compare(Explorer.pendingTxid, "")
        // A repeated answer opens nothing more.
        Rig.postFrom({ blindedValues: { txid: test.second, blindedValues: "2,cc,dd" } })
        wait(50)
        compare(Rig.platformCalls().length, 1)
    }

    function test_formattedFieldRewritesTheTextAsTyped() {
        const field = createTemporaryObject(fieldComponent, test, { text: "" })
        field.format = (o, oc, n, nc) => Formatters.amount(o, oc, n, nc, 2)
        field.forceActiveFocus()
        keyClick(Qt.Key_1); keyClick(Qt.Key_2); keyClick(Qt.Key_3); keyClick(Qt.Key_4)
        compare(field.text, "1 234")
        compare(field.cursorPosition, 5)
        keyClick(Qt.Key_Comma); keyClick(Qt.Key_5); keyClick(Qt.Key_6); keyClick(Qt.Key_7)
        compare(field.text, "1 234.56")
    }
}
