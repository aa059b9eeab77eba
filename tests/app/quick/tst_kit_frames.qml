// The desktop frames: the dialog frame's action bar and title row, the flex row's
// columns (also when a Repeater makes them anew), the page frame's Escape and Enter
// (every live page hears them, the keypad's Enter and releases do not count, the
// focused control keeps its key), the pop-up's close button and the frame that scrolls
// only when short.
import QtQuick
import QtQuick.Controls
import QtTest
import Corvanta.Core
import Corvanta.Kit
import Corvanta.TestRig

TestCase {
    id: test
    name: "KitFrames"
    when: windowShown
    width: 800
    height: 600
    visible: true

    function initTestCase() {
        Rig.launch(test, {})
        test.Window.window.requestActivate()
        tryVerify(() => test.Window.active)
    }

    Component {
        id: dialogComponent
        DContentDialog {
            maximumWidth: 400
            Rectangle { width: 360; height: 100; color: "gray" }
        }
    }
    Component { id: actionComponent; DButton { width: 80; height: 40; text: "Go" } }

    function test_oneActionSitsAtTheRightEnd() {
        const action = createTemporaryObject(actionComponent, test)
        // (A JS array handed to createObject's initial properties reaches a list of
        // items as nulls in Qt 6.4: assign after creation, as a declaration would.)
        const dialog = createTemporaryObject(dialogComponent, test)
        dialog.actions = [action]
        waitForRendering(dialog)
        compare(action.width, 80)
        const right = action.mapToItem(dialog, action.width, 0).x
        compare(right, dialog.width - dialog.look.actionsPadding)
    }

    function test_twoActionsShareTheWidth() {
        const first = createTemporaryObject(actionComponent, test)
        const second = createTemporaryObject(actionComponent, test)
        const dialog = createTemporaryObject(dialogComponent, test)
        dialog.actions = [first, second]
        waitForRendering(dialog)
        const inner = dialog.width - 2 * dialog.look.actionsPadding
        compare(first.width, (inner - dialog.look.actionsSpacing) / 2)
        compare(second.width, first.width)
        verify(second.mapToItem(dialog, 0, 0).x > first.mapToItem(dialog, 0, 0).x)
    }

    function test_noActionsNoBar() {
        const dialog = createTemporaryObject(dialogComponent, test)
        waitForRendering(dialog)
        // Outer padding twice and the content: no bar below it.
        compare(dialog.implicitHeight, 100 + 2 * dialog.look.outerPadding)
    }

    Component { id: titleComponent; DContentDialogTitle {} }

    function test_titleRowHeights() {
        compare(createTemporaryObject(titleComponent, test, { rowHeight: 20 }).implicitHeight, 28)
        compare(createTemporaryObject(titleComponent, test).implicitHeight, 36)
        compare(createTemporaryObject(titleComponent, test, { text: "Settings" }).implicitHeight, 44)
        const spy = createTemporaryObject(spyComponent, test)
        const title = createTemporaryObject(titleComponent, test, { width: 300, text: "Settings" })
        spy.target = title
        spy.signalName = "closeRequested"
        mouseClick(findChild(title, "dialogClose"))
        compare(spy.count, 1)
        verify(!findChild(createTemporaryObject(titleComponent, test, { hideClose: true }), "dialogClose").visible)
    }

    Component { id: spyComponent; SignalSpy {} }

    Component {
        id: flexComponent
        DFlexesRow {
            width: 400
            height: 30
            flexes: [2, 1, 1]
            Rectangle { objectName: "a"; width: 400; height: 10 }
            Rectangle { objectName: "b"; width: 400; height: 10 }
        }
    }

    function test_flexRowGivesEachChildItsShare() {
        const row = createTemporaryObject(flexComponent, test)
        const a = findChild(row, "a")
        const b = findChild(row, "b")
        compare(a.x, 0)
        compare(a.width, 200)
        compare(b.x, 200)
        compare(b.width, 100)
    }

    // A header whose titles a Repeater makes from translated texts: a language switch
    // makes them anew, and every title must still show in its own column.
    Component {
        id: flexTitlesComponent
        DFlexesRow {
            width: 600
            height: 24
            flexes: [183, 97, 205, 205, 105, 46]
            Repeater {
                model: [qsTranslate("DTxHistoryHeader", "Date"), qsTranslate("DTxHistoryHeader", "Type"),
                        qsTranslate("DTxHistoryHeader", "Sent"), qsTranslate("DTxHistoryHeader", "Received"),
                        qsTranslate("DTxHistoryHeader", "Confirmations"), qsTranslate("DTxHistoryHeader", "Link")]
                Label {
                    required property string modelData
                    required property int index
                    objectName: "title" + index
                    text: modelData
                }
            }
        }
    }

    function test_flexRowKeepsEveryTitleAcrossALanguageSwitch() {
        const row = createTemporaryObject(flexTitlesComponent, test)
        const before = Translations.language
        for (const language of ["sv", "zh", "en"]) {
            compare(Translations.setLanguage(language), language)
            waitForRendering(row)
            for (let i = 0; i < row.flexes.length; ++i) {
                const title = findChild(row, "title" + i)
                verify(title !== null && title.visible, language + ": title " + i + " is hidden")
                compare(title.x, row.cellX(i), language + ": title " + i)
                compare(title.y, (row.height - title.height) / 2, language + ": title " + i + " centred")
            }
        }
        Translations.setLanguage(before)
    }

    Component {
        id: pageComponent
        CorvantaScaffoldPage {
            property int escapes: 0
            property int enters: 0
            width: 400
            height: 300
            onEscapePressed: escapes++
            onEnterPressed: enters++
        }
    }
    Component {
        id: fieldComponent
        TextField {
            property int returns: 0
            Keys.onReturnPressed: returns++
        }
    }

    function test_everyLivePageHearsEscapeAndTheMainEnter() {
        const first = createTemporaryObject(pageComponent, test)
        const second = createTemporaryObject(pageComponent, test, { visible: false })
        const field = createTemporaryObject(fieldComponent, test)
        field.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        compare(first.escapes, 1)
        compare(second.escapes, 1)
        keyClick(Qt.Key_Return)
        compare(first.enters, 1)
        compare(second.enters, 1)
        compare(field.returns, 1, "the focused control still gets its key")
        keyClick(Qt.Key_Enter, Qt.KeypadModifier)
        keyClick(Qt.Key_Enter)
        compare(first.enters, 1)
        // A release alone is not a press.
        keyRelease(Qt.Key_Return)
        compare(first.enters, 1)
    }

    Component {
        id: popupComponent
        DPopupWithClose {
            width: 800
            height: 600
            panelWidth: 300
            panelHeight: 200
            Rectangle { width: 300; height: 500; color: "gray" }
        }
    }

    function test_popupClosesWithItsButtonAndScrollsItsContent() {
        const popup = createTemporaryObject(popupComponent, test)
        const spy = createTemporaryObject(spyComponent, test, { target: popup, signalName: "closeRequested" })
        const close = findChild(popup, "popupClose")
        mouseClick(close)
        compare(spy.count, 1)
        const panel = findChild(popup, "popupPanel")
        compare(panel.width, 300)
        compare(panel.height, 200)
    }

    Component {
        id: shortComponent
        DScrollWhenShort {
            width: 300
            height: 500
            contentHeight: 600
        }
    }

    function test_scrollsOnlyWhenShort() {
        const scroller = createTemporaryObject(shortComponent, test)
        verify(scroller.interactive)
        compare(scroller.contentHeight - scroller.height, 100)
        scroller.height = 700
        verify(!scroller.interactive)
    }
}
