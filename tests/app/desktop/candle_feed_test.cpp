// The chart's candle feed over a candle list: the series holds exactly one set per row
// with the row's values through inserts, removals, moves and changes; sets it drops are
// deleted and the ones it keeps belong to the series; the axes' extent and the time
// labels' form follow the candles.
#include "app/desktop/candle_feed.h"
#include "app/state/row_list.h"
#include "app/trading/charts.h"

#include <QApplication>
#include <QCandlestickSeries>
#include <QCandlestickSet>
#include <QPointer>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace corvanta::app;
using namespace corvanta::app::desktop;
using corvanta::app::trading::Candle;

namespace {

constexpr qint64 hour = 3'600'000;
constexpr qint64 start = 1'765'000'800'000;  // a whole hour, December 2025

using Rows = RowList<Candle, qint64>;

std::unique_ptr<Rows> candleRows()
{
    std::vector<Rows::Role> roles{
        {"date", [](const Candle& c) { return QVariant{QDateTime::fromMSecsSinceEpoch(c.date.count(), Qt::UTC)}; }},
        {"open", [](const Candle& c) { return QVariant{c.open}; }},
        {"close", [](const Candle& c) { return QVariant{c.close}; }},
        {"high", [](const Candle& c) { return QVariant{c.high}; }},
        {"low", [](const Candle& c) { return QVariant{c.low}; }},
    };
    return std::make_unique<Rows>(
        std::move(roles), [](const Candle& c) { return static_cast<qint64>(c.date.count()); },
        [](const Candle& a, const Candle& b) { return a == b; });
}

/// The candle of hour `n` after the start, its prices around `price`.
Candle candle(int n, double price)
{
    Candle c;
    c.date = TimeMs{start + n * hour};
    c.open = price;
    c.close = price + 5;
    c.high = price + 10;
    c.low = price - 10;
    return c;
}

/// What the series holds, as "hour:open/high/low/close" texts in time order.
QStringList drawn(const QCandlestickSeries& series)
{
    QList<QCandlestickSet*> sets = series.sets();
    std::sort(sets.begin(), sets.end(), [](auto* a, auto* b) { return a->timestamp() < b->timestamp(); });
    QStringList out;
    for (const QCandlestickSet* set : sets) {
        out << QStringLiteral("%1:%2/%3/%4/%5")
                   .arg((static_cast<qint64>(set->timestamp()) - start) / hour)
                   .arg(set->open())
                   .arg(set->high())
                   .arg(set->low())
                   .arg(set->close());
    }
    return out;
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class CandleFeedTest : public QObject {
    Q_OBJECT

private slots:
    void theSeriesFollowsEveryRowChange()
    {
        auto rows = candleRows();
        QCandlestickSeries series;
        CandleFeed feed;
        feed.setSeries(&series);
        rows->setRows({candle(2, 300), candle(1, 200), candle(0, 100)});
        feed.setModel(rows.get());
        QCOMPARE(drawn(series), (QStringList{"0:100/110/90/105", "1:200/210/190/205", "2:300/310/290/305"}));

        // A new newest candle, the next one's close moved, the oldest gone: one insert,
        // one change and one removal.
        rows->setRows({candle(3, 400), candle(2, 300), candle(1, 250)});
        QCOMPARE(drawn(series), (QStringList{"1:250/260/240/255", "2:300/310/290/305", "3:400/410/390/405"}));
        QCOMPARE(feed.count(), 3);

        // Reordered rows move the sets with them: a later change still lands on its own.
        rows->setRows({candle(1, 250), candle(3, 400), candle(2, 300)});
        rows->replace(0, candle(1, 260));
        QCOMPARE(drawn(series), (QStringList{"1:260/270/250/265", "2:300/310/290/305", "3:400/410/390/405"}));

        rows->setRows({});
        QCOMPARE(series.count(), 0);
        QCOMPARE(feed.count(), 0);
    }

    void droppedSetsAreDeletedAndKeptOnesBelongToTheSeries()
    {
        auto rows = candleRows();
        auto series = std::make_unique<QCandlestickSeries>();
        CandleFeed feed;
        rows->setRows({candle(1, 200), candle(0, 100)});
        feed.setModel(rows.get());
        feed.setSeries(series.get());
        QCOMPARE(series->count(), 2);
        for (QCandlestickSet* set : series->sets()) {
            QCOMPARE(set->parent(), series.get());
        }

        QPointer<QCandlestickSet> oldest = series->sets().at(0)->timestamp() == start ? series->sets().at(0)
                                                                                       : series->sets().at(1);
        rows->setRows({candle(1, 200)});
        flushDeletes();
        QVERIFY(oldest.isNull());

        // Another list: the sets of the first go.
        QPointer<QCandlestickSet> kept = series->sets().at(0);
        auto other = candleRows();
        other->setRows({candle(5, 50)});
        feed.setModel(other.get());
        flushDeletes();
        QVERIFY(kept.isNull());
        QCOMPARE(drawn(*series), QStringList{"5:50/60/40/55"});

        // The series going first takes its sets along; the feed then only forgets them.
        QPointer<QCandlestickSet> last = series->sets().at(0);
        series.reset();
        QVERIFY(last.isNull());
        QVERIFY(feed.series() == nullptr);
        other->setRows({candle(6, 60), candle(5, 50)});
        QCOMPARE(feed.count(), 0);
    }

    void theAxesSpanTheCandlesWithRoom()
    {
        auto rows = candleRows();
        QCandlestickSeries series;
        CandleFeed feed;
        feed.setSeries(&series);
        feed.setModel(rows.get());
        QCOMPARE(feed.priceMin(), 0.0);
        QCOMPARE(feed.priceMax(), 1.0);

        QSignalSpy extent{&feed, &CandleFeed::extentChanged};
        rows->setRows({candle(10, 200), candle(0, 100)});
        QVERIFY(extent.count() >= 1);
        // Lows 90, highs 210: 5 % of 120 on each side; half of the 10-hour step around.
        QCOMPARE(feed.priceMin(), 84.0);
        QCOMPARE(feed.priceMax(), 216.0);
        QCOMPARE(feed.timeMin().toMSecsSinceEpoch(), start - 5 * hour);
        QCOMPARE(feed.timeMax().toMSecsSinceEpoch(), start + 15 * hour);
        QCOMPARE(feed.timeFormat(), QStringLiteral("hh:mm"));

        // One flat candle: a thousandth of the price around it, an hour around its time.
        rows->setRows({candle(0, 100)});
        rows->replace(0, Candle{TimeMs{start}, 100, 100, 100, 100, 0});
        QCOMPARE(feed.priceMin(), 99.9);
        QCOMPARE(feed.priceMax(), 100.1);
        QCOMPARE(feed.timeMin().toMSecsSinceEpoch(), start - hour / 2);
        QCOMPARE(feed.timeMax().toMSecsSinceEpoch(), start + hour / 2);
    }

    // The price labels as the chart writes them: min, max and the ticks between.
    static QStringList priceLabels(const CandleFeed& feed)
    {
        QStringList out;
        const int ticks = CandleFeed::priceTicks();
        for (int i = 0; i < ticks; ++i) {
            const double value = feed.priceMin() + (feed.priceMax() - feed.priceMin()) * i / (ticks - 1);
            out << QString::asprintf(feed.priceLabelFormat().toLatin1().constData(), value);
        }
        return out;
    }

    void thePriceLabelsFollowThePairsPrecision()
    {
        auto rows = candleRows();
        QCandlestickSeries series;
        CandleFeed feed;
        feed.setSeries(&series);
        feed.setModel(rows.get());
        // No candles yet: the axis from 0 to 1 in steps of a quarter.
        QCOMPARE(feed.priceLabelFormat(), QStringLiteral("%.2f"));
        // A pair priced below a cent, one flat candle: every label reads apart and none
        // reads "0.00".
        rows->setRows({Candle{TimeMs{start}, 0.0000125, 0.0000125, 0.0000125, 0.0000125, 0}});
        QCOMPARE(priceLabels(feed),
                 (QStringList{"0.00001248", "0.00001249", "0.00001250", "0.00001251", "0.00001252"}));
        // Moving candles of such a pair, room of their own.
        // (date, open, close, high, low)
        rows->setRows({Candle{TimeMs{start + hour}, 0.0000125, 0.0000129, 0.000013, 0.0000124, 0},
                       Candle{TimeMs{start}, 0.0000120, 0.0000125, 0.0000126, 0.0000118, 0}});
        const QStringList moving = priceLabels(feed);
        QCOMPARE(moving.first(), QStringLiteral("0.00001174"));
        QCOMPARE(moving.last(), QStringLiteral("0.00001306"));
        QCOMPARE(QSet<QString>(moving.begin(), moving.end()).size(), CandleFeed::priceTicks());
        // A pair in the tens of thousands: no decimals are needed to tell its ticks apart.
        rows->setRows({Candle{TimeMs{start}, 30000, 30100, 30200, 29800, 0}});
        QCOMPARE(feed.priceLabelFormat(), QStringLiteral("%.0f"));
        QCOMPARE(priceLabels(feed), (QStringList{"29770", "29885", "30000", "30115", "30230"}));
        // A quote asset of two decimals: two decimals, and room for them.
        QSignalSpy extent{&feed, &CandleFeed::extentChanged};
        feed.setPricePrecision(2);
        QCOMPARE(extent.count(), 1);
        rows->setRows({Candle{TimeMs{start}, 3.5, 3.5, 3.5, 3.5, 0}});
        QCOMPARE(feed.priceLabelFormat(), QStringLiteral("%.2f"));
        QCOMPARE(priceLabels(feed), (QStringList{"3.48", "3.49", "3.50", "3.51", "3.52"}));
        // Out of range precisions are held to what an asset can have.
        feed.setPricePrecision(12);
        QCOMPARE(feed.pricePrecision(), 8);
        feed.setPricePrecision(-1);
        QCOMPARE(feed.pricePrecision(), 0);
    }

    void theTimeLabelsFitTheSpan_data()
    {
        QTest::addColumn<qint64>("span");
        QTest::addColumn<QString>("format");
        QTest::newRow("a day") << 24 * hour << "hh:mm";
        QTest::newRow("two days") << 48 * hour << "hh:mm";
        QTest::newRow("two days and an hour") << 49 * hour << "dd MMM";
        QTest::newRow("a month") << 30 * 24 * hour << "dd MMM";
        QTest::newRow("over a year") << 366 * 24 * hour << "MMM yyyy";
    }
    void theTimeLabelsFitTheSpan()
    {
        QFETCH(qint64, span);
        QFETCH(QString, format);
        QCOMPARE(CandleFeed::timeFormatFor(span), format);
    }
};

QTEST_MAIN(CandleFeedTest)
#include "candle_feed_test.moc"
