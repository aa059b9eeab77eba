#pragma once
// Keeps a chart's candlestick series equal to a list of candles, row by row: an inserted
// row adds one set, a removed row deletes one, a changed row edits its set in place. The
// sets belong to the series (made with it as parent, deleted on removal), so nothing the
// view created outlives the chart. Also gives the axes their extent and the time axis a
// label form that fits the span shown.

#include <QAbstractItemModel>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

QT_BEGIN_NAMESPACE
class QCandlestickSeries;
class QCandlestickSet;
QT_END_NAMESPACE

namespace corvanta::app::desktop {

class CandleFeed : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Rows with the roles date (a date-time), open, high, low and close.
    Q_PROPERTY(QAbstractItemModel* model READ model WRITE setModel NOTIFY modelChanged)
    /// The chart's `CandlestickSeries` (any other object is ignored).
    Q_PROPERTY(QObject* series READ series WRITE setSeries NOTIFY seriesChanged)
    Q_PROPERTY(int count READ count NOTIFY extentChanged)
    /// The decimals a price of the pair has: its quote asset's precision (8 while it is
    /// unknown), 0 to 8.
    Q_PROPERTY(int pricePrecision READ pricePrecision WRITE setPricePrecision NOTIFY extentChanged)
    /// The price labels' printf form ("%.8f"): as many decimals as tell the ticks apart,
    /// never more than the pair's precision.
    Q_PROPERTY(QString priceLabelFormat READ priceLabelFormat NOTIFY extentChanged)
    /// The price axis' range: the lowest low and the highest high with 5 % room (at
    /// least a thousandth of the price, and at least two units of the last shown decimal,
    /// so that the axis' PRICE_TICKS labels never read alike); 0 and 1 without candles.
    Q_PROPERTY(double priceMin READ priceMin NOTIFY extentChanged)
    Q_PROPERTY(double priceMax READ priceMax NOTIFY extentChanged)
    /// The price axis' number of labels.
    Q_PROPERTY(int priceTicks READ priceTicks CONSTANT)
    /// The time axis' range: the first and last candle with half a step of room on each
    /// side (a step: the smallest gap between candles, an hour with a single candle); the
    /// first hour of 1970 without candles.
    Q_PROPERTY(QDateTime timeMin READ timeMin NOTIFY extentChanged)
    Q_PROPERTY(QDateTime timeMax READ timeMax NOTIFY extentChanged)
    /// The time labels' form: "hh:mm" within two days, "dd MMM" within a year, else
    /// "MMM yyyy".
    Q_PROPERTY(QString timeFormat READ timeFormat NOTIFY extentChanged)

public:
    explicit CandleFeed(QObject* parent = nullptr);
    ~CandleFeed() override;

    [[nodiscard]] QAbstractItemModel* model() const { return m_model; }
    void setModel(QAbstractItemModel* model);
    [[nodiscard]] QObject* series() const;
    void setSeries(QObject* series);

    static constexpr int PRICE_TICKS = 5;

    [[nodiscard]] int count() const { return static_cast<int>(m_sets.size()); }
    [[nodiscard]] int pricePrecision() const { return m_pricePrecision; }
    void setPricePrecision(int precision);
    [[nodiscard]] QString priceLabelFormat() const
    {
        return priceLabelFormatFor(m_pricePrecision, m_priceMin, m_priceMax, PRICE_TICKS);
    }
    [[nodiscard]] static int priceTicks() { return PRICE_TICKS; }
    [[nodiscard]] double priceMin() const { return m_priceMin; }
    [[nodiscard]] double priceMax() const { return m_priceMax; }
    [[nodiscard]] QDateTime timeMin() const { return m_timeMin; }
    [[nodiscard]] QDateTime timeMax() const { return m_timeMax; }
    [[nodiscard]] QString timeFormat() const { return m_timeFormat; }

    /// The label form for a shown span of `spanMs` milliseconds.
    [[nodiscard]] static QString timeFormatFor(qint64 spanMs);
    /// The price labels' form for an axis from `min` to `max` with `ticks` labels: one
    /// decimal below the place where its step first shows, and at most `precision`
    /// (kept within 0 to 8) decimals.
    [[nodiscard]] static QString priceLabelFormatFor(int precision, double min, double max, int ticks);

signals:
    void modelChanged();
    void seriesChanged();
    void extentChanged();

private:
    void rebuild();
    void insertRows(int first, int last);
    void removeRows(int first, int last);
    void moveRows(int first, int last, int to);
    void updateRows(int first, int last);
    void fill(QCandlestickSet* set, int row) const;
    void refreshExtent();
    void dropSets();

    QPointer<QAbstractItemModel> m_model;
    QPointer<QCandlestickSeries> m_series;
    QList<QMetaObject::Connection> m_modelConnections;
    /// One set per model row, in row order.
    std::vector<QCandlestickSet*> m_sets;
    int m_dateRole = -1;
    int m_openRole = -1;
    int m_highRole = -1;
    int m_lowRole = -1;
    int m_closeRole = -1;
    int m_pricePrecision = 8;
    double m_priceMin = 0.0;
    double m_priceMax = 1.0;
    QDateTime m_timeMin;
    QDateTime m_timeMax;
    QString m_timeFormat;
};

}  // namespace corvanta::app::desktop
