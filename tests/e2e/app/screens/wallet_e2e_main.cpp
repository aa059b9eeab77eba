// The wallet end-to-end tests' program: offscreen and drawn in software, unless
// CORVANTA_DEMO asks for the window on the display.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickStyle>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("CORVANTA_DEMO")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    QGuiApplication app{argc, argv};
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
