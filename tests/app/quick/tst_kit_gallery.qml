// The kit in the desktop theme, section by section (palette and text roles, button
// styles in each state, controls). With CORVANTA_KIT_SHOTS set (scripts/gallery kit)
// each section is saved there as desktop_<section>.png to be looked at.
import QtQuick
import QtTest
import Corvanta.Kit
import Corvanta.TestRig

TestCase {
    id: test
    name: "KitGalleryDesktop"
    when: windowShown
    width: 1088
    height: 880
    visible: true

    property var gallery: null
    readonly property string prefix: "desktop_"

    function initTestCase() {
        Rig.launch(test, { settings: { env: 5 } })
        const component = Qt.createComponent("gallery/KitGallery.qml")
        compare(component.status, Component.Ready, component.errorString())
        gallery = component.createObject(test, { width: test.width, height: test.height })
        verify(gallery)
    }

    function test_sections_data() {
        return [{ tag: "palette" }, { tag: "buttons" }, { tag: "controls" }]
    }

    function test_sections(data) {
        gallery.section = data.tag
        waitForRendering(gallery)
        const image = grabImage(gallery)
        compare(image.width, test.width)
        // The page is drawn in the theme's background colour.
        compare(String(image.pixel(test.width - 2, test.height - 2)), String(Theme.background))
        if (Rig.shotDir() !== "")
            image.save(Rig.shotDir() + "/" + test.prefix + data.tag + ".png")
    }
}
