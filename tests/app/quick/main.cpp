// Runs the tst_*.qml screen tests (Qt Quick Test) with the rig of quick_rig.h.
#include "tests/app/quick/quick_rig.h"

#include <QApplication>
#include <QtQuickTest>

// A QApplication, as the program has one: the charts draw through Qt Widgets' scene.
// It is made after the set-up object, which chooses the platform and the renderer.
int main(int argc, char** argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    corvanta::app::test::QuickSetup setup;
    QApplication app{argc, argv};
    return quick_test_main_with_setup(argc, argv, "app_quick", QUICK_TEST_SOURCE_DIR, &setup);
}
