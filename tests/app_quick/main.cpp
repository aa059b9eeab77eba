// Runs the tst_*.qml screen tests (Qt Quick Test) with the rig of quick_rig.h.
#include "tests/app_quick/quick_rig.h"

#include <QtQuickTest>

QUICK_TEST_MAIN_WITH_SETUP(app_quick, corvanta::app::test::QuickSetup)
