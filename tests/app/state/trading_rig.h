#pragma once
// The rig of the trading state tests: a state and a client bridge on the fake library,
// the recording platform (its clock moved by hand), an authorization gate that answers
// as told, and the requests the fake recorded, read back as JSON.

#include "app/core/corvanta_wallet.h"
#include "app/core/dispatcher.h"
#include "tests/app/fake_control.h"
#include "tests/app/recording_platform.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <optional>

namespace corvanta::app::test::trading_rig {

inline constexpr const char* LBTC = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
inline constexpr const char* USDT = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";
inline constexpr const char* TOKEN = "18729918ab4bca843656f08d4dd877bed6641fbd596a0a963abbf199cfeb3cec";
inline constexpr const char* EURX = "18729918ab4bca843656f08d4dd877bed6641fbd596a0a963abbf199cfeb3ced";

inline void turn()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

inline proto::Asset asset(const char* id, const char* ticker, int precision, bool swapMarket = false, bool ampMarket = false)
{
    proto::Asset a;
    a.set_asset_id(id);
    a.set_ticker(ticker);
    a.set_name(ticker);
    a.set_precision(static_cast<std::uint32_t>(precision));
    a.set_swap_market(swapMarket);
    a.set_amp_market(ampMarket);
    a.set_instant_swaps(swapMarket);
    return a;
}

inline proto::AssetPair pair(const char* base, const char* quote)
{
    proto::AssetPair p;
    p.set_base(base);
    p.set_quote(quote);
    return p;
}

/// A quote of the L-BTC/USDt market selling L-BTC with only its id and lifetime, of the
/// stream `subId` (none: a quote that names no stream).
inline proto::From sellQuote(std::uint64_t id, std::optional<std::int64_t> subId, std::uint64_t ttlMs = 30'000)
{
    proto::From from;
    auto* q = from.mutable_quote();
    *q->mutable_asset_pair() = pair(LBTC, USDT);
    q->set_asset_type(proto::BASE);
    q->set_trade_dir(proto::SELL);
    if (subId) q->set_client_sub_id(*subId);
    q->mutable_success()->set_quote_id(id);
    q->mutable_success()->set_ttl_milliseconds(ttlMs);
    return from;
}

/// The same quote priced: `base` L-BTC sent for `quote` USDt at `price`; `amount` (the
/// amount asked for) and `serverFee` are set when not 0.
inline proto::From pricedSellQuote(std::uint64_t id, std::int64_t subId, std::uint64_t base, std::uint64_t quote,
                                   double price, std::uint64_t amount = 0, std::uint64_t serverFee = 0)
{
    proto::From from = sellQuote(id, subId);
    auto* q = from.mutable_quote();
    if (amount != 0) q->set_amount(amount);
    auto* success = q->mutable_success();
    success->set_base_amount(base);
    success->set_quote_amount(quote);
    success->set_send_amount(base);
    success->set_recv_amount(quote);
    if (serverFee != 0) success->set_server_fee(serverFee);
    success->set_price_taker(price);
    return from;
}

inline proto::MarketInfo market(const char* base, const char* quote, proto::MarketType type, proto::AssetType fee = proto::QUOTE)
{
    proto::MarketInfo m;
    *m.mutable_asset_pair() = pair(base, quote);
    m.set_fee_asset(fee);
    m.set_type(type);
    return m;
}

inline proto::PublicOrder publicOrder(std::uint64_t id, proto::TradeDir dir, double price, std::uint64_t amount)
{
    proto::PublicOrder o;
    o.mutable_order_id()->set_id(id);
    *o.mutable_asset_pair() = pair(LBTC, USDT);
    o.set_trade_dir(dir);
    o.set_price(price);
    o.set_amount(amount);
    o.set_two_step(false);
    return o;
}

inline proto::OwnOrder ownOrder(std::uint64_t id, std::optional<std::uint64_t> ttlSeconds, bool twoStep = false)
{
    proto::OwnOrder o;
    o.mutable_order_id()->set_id(id);
    *o.mutable_asset_pair() = pair(LBTC, USDT);
    o.set_trade_dir(proto::SELL);
    o.set_orig_amount(100'000'000);
    o.set_active_amount(100'000'000);
    o.set_price(30000.5);
    if (ttlSeconds) {
        o.set_ttl_seconds(*ttlSeconds);
    }
    o.set_two_step(twoStep);
    return o;
}

struct Rig {
    Rig() : wallet{state, std::make_unique<ClientLibrary>(QStringList{QStringLiteral(CORVANTA_FAKE_CLIENT)})}
    {
        wallet.setWorkDirectory(dir.path());
        wallet.setPlatform(platform);
        state.trading().setAuthorizer([this](std::function<void(bool)> done) {
            ++authorizations;
            if (holdAuthorization) {
                held = std::move(done);
                return;
            }
            done(grant);
        });
    }

    /// Starts the client on the fake, with L-BTC, USDt and a stable market between them
    /// known; the request log starts empty.
    bool start()
    {
        if (!wallet.startClient()) {
            return false;
        }
        state.assets().setSpecialAssetIds(LBTC, USDT, EURX);
        state.assets().insertAsset(asset(LBTC, "L-BTC", 8, true));
        state.assets().insertAsset(asset(USDT, "USDt", 8, true));
        proto::From from;
        *from.mutable_market_list()->add_markets() = market(LBTC, USDT, proto::STABLECOIN);
        if (!post(from)) {
            return false;
        }
        turn();
        fake.clearRequests();
        return true;
    }

    bool post(const proto::From& from) { return wallet.dispatcher().dispatch(from).has_value(); }

    /// The requests since the last clear, as JSON objects.
    QList<QJsonObject> requests() const
    {
        QList<QJsonObject> out;
        for (const QString& line : fake.requestLog()) {
            out.append(QJsonDocument::fromJson(line.toUtf8()).object());
        }
        return out;
    }
    /// Their variants in order ("startQuotes", "stopQuotes", ...).
    QStringList variants() const
    {
        QStringList out;
        for (const QJsonObject& request : requests()) {
            out.append(request.keys().value(0));
        }
        return out;
    }
    QJsonObject last(const QString& variant) const
    {
        const auto all = requests();
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if (it->contains(variant)) {
                return it->value(variant).toObject();
            }
        }
        return {};
    }

    FakeControl fake;
    QTemporaryDir dir;
    RecordingPlatform platform;
    AppState state;
    CorvantaWallet wallet;
    bool grant = true;
    int authorizations = 0;
    /// The user takes their time: the answer waits in `held` until the test gives it.
    bool holdAuthorization = false;
    std::function<void(bool)> held;
};

inline QStringList columnOf(const KeyedList& list, const QByteArray& role)
{
    const int roleNumber = list.roleNames().key(role, -1);
    QStringList out;
    for (int row = 0; row < list.rowCount(); ++row) {
        out.append(list.data(list.index(row), roleNumber).toString());
    }
    return out;
}

}  // namespace corvanta::app::test::trading_rig
