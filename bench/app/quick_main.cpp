// The main of the Qt Quick benchmarks: Google Benchmark inside a QGuiApplication that
// draws off screen with the software renderer (the same on every machine), the Basic
// controls style and the desktop flavour, as the program starts on the desktop.
#include "app/core/options.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQuickStyle>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application{argc, argv};
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    (void)corvanta::app::FlavorConfig::set(corvanta::app::FlavorValues{});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
