// The chart of the markets page, rendered in software offscreen:
//   BM_CandlesIntoChart: a subscription's 5,000 candles from the library's message
//     through the candle list and the feed into the chart's series, to the next painted
//     frame (`sets` is what the series holds afterwards).
//   BM_CandleUpdate: one new candle on top of 5,000 (the chart's update once a period),
//     to the next painted frame.
#include "app/desktop/candle_feed.h"
#include "bench/app/subscribed_market.h"

#include <benchmark/benchmark.h>

#include <QAbstractAxis>
#include <QApplication>
#include <QCandlestickSeries>
#include <QDateTime>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <memory>

namespace {

using namespace corvanta;
using namespace corvanta::app;

using app::bench::pair;

constexpr qint64 start = 1'700'000'000'000;
constexpr qint64 hour = 3'600'000;

proto::ChartPoint point(int n)
{
    proto::ChartPoint p;
    p.set_time(QDateTime::fromMSecsSinceEpoch(start + n * hour, Qt::UTC).toString(Qt::ISODate).toStdString());
    const double open = 30'000.0 + (n % 200) * 3.5;
    p.set_open(open);
    p.set_close(open + ((n % 7) - 3) * 4.0);
    p.set_high(open + 40.0);
    p.set_low(open - 40.0);
    p.set_volume(1.25);
    return p;
}

proto::From_ChartsSubscribe candles(int count)
{
    proto::From_ChartsSubscribe data;
    *data.mutable_asset_pair() = pair();
    for (int n = 0; n < count; ++n) {
        *data.add_data() = point(n);
    }
    return data;
}

const char* const chartQml = R"(
import QtQuick
import QtQuick.Window
import QtCharts
Window {
    width: 1088
    height: 700
    visible: true
    ChartView {
        objectName: "chart"
        anchors.fill: parent
        antialiasing: false
        legend.visible: false
        animationOptions: ChartView.NoAnimation
        DateTimeAxis { objectName: "timeAxis"; id: timeAxis; format: "dd MMM" }
        ValuesAxis { objectName: "priceAxis"; id: priceAxis }
        CandlestickSeries { objectName: "series"; axisX: timeAxis; axisY: priceAxis; bodyOutlineVisible: false }
    }
}
)";

/// A market page's state with L-BTC / USDt subscribed, and the chart window with its
/// feed on the state's candle list (the axes follow the feed, as on the page).
struct Chart : app::bench::Market {
    Chart()
    {
        engine.loadData(chartQml);
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        // The chart takes its series over (they are no longer the window's children).
        QObject* view = window->findChild<QObject*>(QStringLiteral("chart"));
        QAbstractSeries* first = nullptr;
        QMetaObject::invokeMethod(view, "series", Q_RETURN_ARG(QAbstractSeries*, first), Q_ARG(int, 0));
        series = qobject_cast<QCandlestickSeries*>(first);
        QObject* timeAxis = nullptr;
        QObject* priceAxis = nullptr;
        for (QAbstractAxis* axis : series->attachedAxes()) {
            (axis->orientation() == Qt::Horizontal ? timeAxis : priceAxis) = axis;
        }
        QObject::connect(&feed, &desktop::CandleFeed::extentChanged, [this, timeAxis, priceAxis] {
            timeAxis->setProperty("min", feed.timeMin());
            timeAxis->setProperty("max", feed.timeMax());
            priceAxis->setProperty("min", feed.priceMin());
            priceAxis->setProperty("max", feed.priceMax());
        });
        feed.setSeries(series);
        feed.setModel(state.markets().candleList());
        (void)window->grabWindow();
    }
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    QCandlestickSeries* series = nullptr;
    desktop::CandleFeed feed;
};

void BM_CandlesIntoChart(benchmark::State& run)
{
    Chart chart;
    const auto full = candles(5000);
    const auto none = candles(0);
    for (auto _ : run) {
        (void)chart.state.markets().setChartsData(full);
        benchmark::DoNotOptimize(chart.window->grabWindow());
        run.PauseTiming();
        run.counters["sets"] = static_cast<double>(chart.series->count());
        (void)chart.state.markets().setChartsData(none);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        run.ResumeTiming();
    }
}
BENCHMARK(BM_CandlesIntoChart)->Unit(benchmark::kMillisecond);

void BM_CandleUpdate(benchmark::State& run)
{
    Chart chart;
    (void)chart.state.markets().setChartsData(candles(5000));
    (void)chart.window->grabWindow();
    int next = 5000;
    for (auto _ : run) {
        proto::From_ChartsUpdate update;
        *update.mutable_asset_pair() = pair();
        *update.mutable_update() = point(next++);
        (void)chart.state.markets().updateChartsData(update);
        benchmark::DoNotOptimize(chart.window->grabWindow());
    }
    run.counters["sets"] = static_cast<double>(chart.series->count());
}
BENCHMARK(BM_CandleUpdate)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // Qt Charts draws through the widgets' graphics scene.
    QApplication application{argc, argv};
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
