// The wallet end-to-end tests' program: offscreen and drawn in software, unless
// CORVANTA_DEMO asks for the window on the display. A QApplication, as App is: the
// markets page's chart (Qt Charts) needs one.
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
    return RUN_ALL_TESTS();
}
