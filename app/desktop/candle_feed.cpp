#include "app/desktop/candle_feed.h"

#include <QCandlestickSeries>
#include <QCandlestickSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvanta::app::desktop {

namespace {

constexpr qint64 hourMs = 3'600'000;
constexpr qint64 dayMs = 24 * hourMs;

int roleNamed(const QAbstractItemModel& model, const char* name)
{
    return model.roleNames().key(QByteArray{name}, -1);
}

}  // namespace

CandleFeed::CandleFeed(QObject* parent) : QObject{parent}, m_timeFormat{timeFormatFor(0)} {}

// The sets are the series' children: they go with it, whichever of the two goes first.
CandleFeed::~CandleFeed() = default;

void CandleFeed::setPricePrecision(int precision)
{
    precision = std::clamp(precision, 0, 8);
    if (precision == m_pricePrecision) {
        return;
    }
    m_pricePrecision = precision;
    refreshExtent();
}

QString CandleFeed::priceLabelFormatFor(int precision, double min, double max, int ticks)
{
    precision = std::clamp(precision, 0, 8);
    const double step = ticks > 1 ? (max - min) / (ticks - 1) : 0.0;
    int decimals = precision;
    if (step > 0.0 && std::isfinite(step)) {
        decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step))) + 1, 0, precision);
    }
    return QStringLiteral("%.%1f").arg(decimals);
}

QObject* CandleFeed::series() const
{
    return m_series.data();
}

void CandleFeed::setModel(QAbstractItemModel* model)
{
    if (model == m_model) {
        return;
    }
    for (const auto& connection : m_modelConnections) {
        disconnect(connection);
    }
    m_modelConnections.clear();
    m_model = model;
    if (model != nullptr) {
        m_dateRole = roleNamed(*model, "date");
        m_openRole = roleNamed(*model, "open");
        m_highRole = roleNamed(*model, "high");
        m_lowRole = roleNamed(*model, "low");
        m_closeRole = roleNamed(*model, "close");
        m_modelConnections = {
            connect(model, &QAbstractItemModel::rowsInserted, this,
                    [this](const QModelIndex& parent, int first, int last) {
                        if (!parent.isValid()) {
                            insertRows(first, last);
                        }
                    }),
            connect(model, &QAbstractItemModel::rowsRemoved, this,
                    [this](const QModelIndex& parent, int first, int last) {
                        if (!parent.isValid()) {
                            removeRows(first, last);
                        }
                    }),
            connect(model, &QAbstractItemModel::rowsMoved, this,
                    [this](const QModelIndex&, int first, int last, const QModelIndex&, int to) {
                        moveRows(first, last, to);
                    }),
            connect(model, &QAbstractItemModel::dataChanged, this,
                    [this](const QModelIndex& from, const QModelIndex& to) { updateRows(from.row(), to.row()); }),
            connect(model, &QAbstractItemModel::modelReset, this, &CandleFeed::rebuild),
            connect(model, &QAbstractItemModel::layoutChanged, this, &CandleFeed::rebuild),
            connect(model, &QObject::destroyed, this, [this] { setModel(nullptr); }),
        };
    }
    rebuild();
    emit modelChanged();
}

void CandleFeed::setSeries(QObject* series)
{
    auto* candles = qobject_cast<QCandlestickSeries*>(series);
    if (candles == m_series) {
        return;
    }
    dropSets();
    if (m_series) {
        disconnect(m_series, &QObject::destroyed, this, nullptr);
    }
    m_series = candles;
    if (candles != nullptr) {
        // Its sets went with it.
        connect(candles, &QObject::destroyed, this, [this] {
            m_sets.clear();
            refreshExtent();
            emit seriesChanged();
        });
    }
    rebuild();
    emit seriesChanged();
}

void CandleFeed::dropSets()
{
    if (m_series && !m_sets.empty()) {
        m_series->remove(QList<QCandlestickSet*>{m_sets.begin(), m_sets.end()});
    }
    m_sets.clear();
}

void CandleFeed::rebuild()
{
    dropSets();
    if (m_model && m_series && m_model->rowCount() > 0) {
        insertRows(0, m_model->rowCount() - 1);
    } else {
        refreshExtent();
    }
}

void CandleFeed::fill(QCandlestickSet* set, int row) const
{
    const QModelIndex at = m_model->index(row, 0);
    set->setTimestamp(static_cast<qreal>(at.data(m_dateRole).toDateTime().toMSecsSinceEpoch()));
    set->setOpen(at.data(m_openRole).toDouble());
    set->setHigh(at.data(m_highRole).toDouble());
    set->setLow(at.data(m_lowRole).toDouble());
    set->setClose(at.data(m_closeRole).toDouble());
}

void CandleFeed::insertRows(int first, int last)
{
    if (!m_model || !m_series || first < 0 || last < first || first > count()) {
        return;
    }
    QList<QCandlestickSet*> added;
    added.reserve(last - first + 1);
    for (int row = first; row <= last; ++row) {
        auto* set = new QCandlestickSet{0.0, m_series.data()};
        fill(set, row);
        added.push_back(set);
    }
    m_sets.insert(m_sets.begin() + first, added.begin(), added.end());
    // The series draws by timestamp: where a set sits in its list does not matter.
    m_series->append(added);
    refreshExtent();
}

void CandleFeed::removeRows(int first, int last)
{
    if (!m_series || first < 0 || last < first || last >= count()) {
        return;
    }
    const QList<QCandlestickSet*> gone{m_sets.begin() + first, m_sets.begin() + last + 1};
    m_sets.erase(m_sets.begin() + first, m_sets.begin() + last + 1);
    m_series->remove(gone);
    refreshExtent();
}

void CandleFeed::moveRows(int first, int last, int to)
{
    if (first < 0 || last < first || last >= count() || to < 0 || to > count()) {
        return;
    }
    // `to` is the row before which the block lands, counted before the move.
    if (to > last) {
        std::rotate(m_sets.begin() + first, m_sets.begin() + last + 1, m_sets.begin() + to);
    } else if (to < first) {
        std::rotate(m_sets.begin() + to, m_sets.begin() + first, m_sets.begin() + last + 1);
    }
}

void CandleFeed::updateRows(int first, int last)
{
    if (!m_model || !m_series) {
        return;
    }
    first = std::max(first, 0);
    last = std::min(last, count() - 1);
    for (int row = first; row <= last; ++row) {
        fill(m_sets[static_cast<std::size_t>(row)], row);
    }
    if (first <= last) {
        refreshExtent();
    }
}

void CandleFeed::refreshExtent()
{
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    std::vector<qint64> times;
    times.reserve(m_sets.size());
    for (const QCandlestickSet* set : m_sets) {
        low = std::min(low, set->low());
        high = std::max(high, set->high());
        times.push_back(static_cast<qint64>(set->timestamp()));
    }
    if (m_sets.empty()) {
        m_priceMin = 0.0;
        m_priceMax = 1.0;
        m_timeMin = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
        m_timeMax = QDateTime::fromMSecsSinceEpoch(hourMs, Qt::UTC);
        m_timeFormat = timeFormatFor(0);
        emit extentChanged();
        return;
    }
    const double unit = std::pow(10.0, -m_pricePrecision);
    const double room = std::max({(high - low) * 0.05, std::abs(high) * 0.001, unit * (PRICE_TICKS - 1) / 2});
    m_priceMin = low - room;
    m_priceMax = high + room;
    std::sort(times.begin(), times.end());
    const qint64 firstMs = times.front();
    const qint64 lastMs = times.back();
    qint64 step = 0;
    for (std::size_t i = 1; i < times.size(); ++i) {
        const qint64 gap = times[i] - times[i - 1];
        if (gap > 0 && (step == 0 || gap < step)) {
            step = gap;
        }
    }
    if (step == 0) {
        step = hourMs;
    }
    m_timeMin = QDateTime::fromMSecsSinceEpoch(firstMs - step / 2, Qt::UTC);
    m_timeMax = QDateTime::fromMSecsSinceEpoch(lastMs + step / 2, Qt::UTC);
    m_timeFormat = timeFormatFor(lastMs - firstMs + step);
    emit extentChanged();
}

QString CandleFeed::timeFormatFor(qint64 spanMs)
{
    if (spanMs <= 2 * dayMs) {
        return QStringLiteral("hh:mm");
    }
    if (spanMs <= 365 * dayMs) {
        return QStringLiteral("dd MMM");
    }
    return QStringLiteral("MMM yyyy");
}

}  // namespace corvanta::app::desktop
