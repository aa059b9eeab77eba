// The wallet end-to-end tests' program: offscreen and drawn in software, unless
// CORVANTA_DEMO asks for the window on the display. A QApplication, as App is: the
// markets page's chart (Qt Charts) needs one. What a case made goes when it ends.
#include "tests/e2e/app/screens/case_folders.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QQuickStyle>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("CORVANTA_DEMO")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    QApplication app{argc, argv};
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    testing::InitGoogleTest(&argc, argv);
    corvanta::test::removeCaseFoldersWhenCasesEnd();
    return RUN_ALL_TESTS();
}
