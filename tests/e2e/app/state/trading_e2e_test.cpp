// The trading state end to end: the tree's own client library, headless, against the
// trading-server and Electrum doubles on loopback. Markets, the book and quotes reach
// the families; an instant swap accepted through the state is broadcast, mined, and its
// transaction reaches the wallet's transaction store; a peg-in gets its deposit address
// and a peg-out its amounts.
#include "app/core/corvanta_wallet.h"
#include "app/core/dispatcher.h"
#include "app/core/options.h"
#include "client/wallet/helpers.h"
#include "tests/app/fake_control.h"
#include "tests/support/child_process.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <string>

using namespace corvanta;
using namespace corvanta::app;
using nlohmann::json;

namespace {

bool wait(const std::function<bool()>& done, int ms)
{
    return corvanta::app::test::waitFor(done, ms);
}

constexpr const char* MNEMONIC = "legal winner thank year wave sausage worth useful legal winner thank yellow";
constexpr const char* POLICY = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
constexpr const char* USDT = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";

std::int64_t balanceOf(AppState& state, const char* assetId)
{
    return state.balances().balance(Assets::Account::Reg, QString::fromLatin1(assetId)).value_or(0);
}

bool broadcast(corvanta::test::LocalPeer& electrum, const std::string& txid)
{
    const json state = electrum.control({{"cmd", "state"}});
    for (const auto& b : state["broadcasts"]) {
        if (b.value("txid", std::string{}) == txid) {
            return true;
        }
    }
    return false;
}

}  // namespace

class TradingEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { (void)FlavorConfig::set(FlavorValues{}); }

    void swapsAndPegsThroughTheState()
    {
        corvanta::test::LocalPeer trading{"trading_server.mjs", {}, {"CORVANTA_MARKET_ENV=local_liquid"}};
        corvanta::test::LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
        ::setenv("CORVANTA_LOCAL_HOST", "127.0.0.1", 1);
        ::setenv("CORVANTA_LOCAL_LIQUID_PORT", std::to_string(trading.port()).c_str(), 1);
        ::setenv("CORVANTA_LOCAL_ELECTRUM_PORT", std::to_string(electrum.port()).c_str(), 1);
        const auto master = client::wallet::wallet_master_blinding_key(MNEMONIC);
        QVERIFY(master.has_value());
        electrum.control({{"cmd", "watch"}, {"slip77", master->to_hex()}});
        const json book = json::array(
            {{{"order_id", 7}, {"asset_pair", {{"base", POLICY}, {"quote", USDT}}}, {"trade_dir", "Buy"},
              {"amount", 5000}, {"price", 30000.5}, {"online", true}},
             {{"order_id", 8}, {"asset_pair", {{"base", POLICY}, {"quote", USDT}}}, {"trade_dir", "Sell"},
              {"amount", 7000}, {"price", 31000.0}, {"online", true}}});
        trading.control({{"cmd", "market_book"}, {"orders", book}});

        // The work directory outlives the library's worker, which has no stop.
        static QTemporaryDir dir;
        AppState state;
        CorvantaWallet wallet{state, std::make_unique<ClientLibrary>(QStringList{QStringLiteral(CORVANTA_REAL_CLIENT)})};
        wallet.setWorkDirectory(dir.path());
        state.configuration().setEnv(4);
        int authorizations = 0;
        state.trading().setAuthorizer([&authorizations](std::function<void(bool)> done) {
            ++authorizations;
            done(true);
        });
        // The pages of the trading screens are open.
        for (const Scope scope : {Scope::Market, Scope::Quotes, Scope::OrderEntry, Scope::SwapPeg}) {
            state.scopes().open(scope);
        }
        QVERIFY(wallet.startClient());
        proto::To login;
        login.mutable_login()->set_mnemonic(MNEMONIC);
        QVERIFY(wallet.sendMsg(login));

        // Markets and the book reach the holders; the page subscribed the stable market.
        QVERIFY(wait([&] { return state.markets().stableMarketList()->count() > 0; }, 60000));
        QVERIFY(wait([&] { return state.markets().hasSubscribedPair(); }, 10000));
        QCOMPARE(state.markets().subscribedBase(), QString{POLICY});
        QCOMPARE(state.markets().subscribedProductName(), QStringLiteral("L-BTC / USDt"));
        QVERIFY(wait([&] { return state.orders().bidList()->count() == 1 && state.orders().askList()->count() == 1; },
                              30000));
        QCOMPARE(state.orders().bids().front().orderId, std::uint64_t{7});
        QCOMPARE(state.orders().asks().front().price, 31000.0);
        QVERIFY(wait([&] { return state.pegs().bitcoinFeeRateCount() > 0 || state.pegs().pegInMinimumAmount(); },
                              30000));

        // Funds for the wallet, and for the desk that takes the other side of the swaps.
        QVERIFY(wallet.toggleRecvAddrType(proto::REG));
        QVERIFY(wait([&] { return !state.payments().receiveAddress().isEmpty(); }, 30000));
        electrum.control({{"cmd", "fund"},
                          {"outputs", json::array({{{"address", state.payments().receiveAddress().toStdString()},
                                                    {"value", 1'000'000},
                                                    {"asset", POLICY}}})},
                          {"mine", true}});
        QVERIFY(wait([&] { return balanceOf(state, POLICY) == 1'000'000; }, 60000));
        const auto deskAddress = trading.control({{"cmd", "swap_fund_address"}}).get<std::string>();
        const json deskOutputs = json::array({{{"address", deskAddress}, {"value", 50'000'000}, {"asset", POLICY}},
                                              {{"address", deskAddress}, {"value", 5'000'000'000}, {"asset", USDT}}});
        const auto deskTxid = electrum.control({{"cmd", "fund"}, {"outputs", deskOutputs}, {"mine", true}})["txid"];
        trading.control({{"cmd", "swap_fund"},
                         {"utxos", json::array({{{"txid", deskTxid}, {"vout", 0}, {"asset", POLICY}, {"value", 50'000'000}},
                                                {{"txid", deskTxid}, {"vout", 1}, {"asset", USDT}, {"value", 5'000'000'000}}})}});

        // The instant swap: a typed amount brings a quote, its acceptance a transaction.
        InstantSwap& swap = state.instantSwap();
        swap.pageShown();
        QCOMPARE(swap.topAssetId(), QString{POLICY});
        QCOMPARE(swap.bottomAssetId(), QString{USDT});
        QVERIFY(wait([&] { return !swap.indexPriceText().isEmpty(); }, 30000));
        swap.editTopAmount(QStringLiteral("0.001"));
        QVERIFY(wait([&] { return swap.swapButtonEnabled(); }, 30000));
        QCOMPARE(swap.quoteSuccessView().deliverAmount, QStringLiteral("0.00100000"));
        QVERIFY(!swap.bottomAmount().isEmpty());
        swap.accept();
        QVERIFY(wait([&] { return state.quotes().acceptSuccessTxid().has_value(); }, 60000));
        const QString txid = *state.quotes().acceptSuccessTxid();
        QVERIFY(wait([&] { return broadcast(electrum, txid.toStdString()); }, 30000));
        electrum.control({{"cmd", "mine"}});
        QVERIFY(wait([&] { return state.trading().walletHasTx(txid); }, 60000));
        QVERIFY(wait([&] { return swap.completedTxid() == txid; }, 10000));
        QVERIFY(!swap.inputLocked());

        // A limit order: placed from the form, edited to a smaller amount (which asks
        // nothing more of the user), then cancelled; the own orders follow the server.
        OrderEntry& form = state.orderEntry();
        form.setFormType(OrderEntry::FormType::Limit);
        form.setTradeDir(OrderEntry::TradeDir::Sell);
        form.setLimitAmountText(QStringLiteral("0.002"));
        form.setLimitPriceText(QStringLiteral("40000"));
        form.submitLimitOrder(true);
        QVERIFY(wait([&] { return form.submitSuccessOrder().has_value() || !form.submitError().isEmpty(); }, 60000));
        QVERIFY2(form.submitError().isEmpty(), qPrintable(form.submitError()));
        const std::uint64_t placed = form.submitSuccessOrder()->order_id().id();
        QVERIFY(wait([&] { return state.orders().ownOrder(placed) != nullptr; }, 30000));
        QCOMPARE(state.orders().ownOrder(placed)->orig_amount(), std::uint64_t{200'000});
        QCOMPARE(state.orders().ownOrder(placed)->price(), 40000.0);
        form.dismissSubmitResult();

        const int asked = authorizations;
        QCOMPARE(form.editOrderById(QString::number(placed)), QString{});
        form.setEditAmountText(QStringLiteral("0.0015"));
        form.acceptEdit();
        // The server receives the new amount (it reports the edit back only as an answer).
        QVERIFY(wait([&] {
            for (const json& request : trading.control({{"cmd", "requests"}})) {
                const json& params = request.value("params", json::object());
                if (params.contains("edit_order") && params["edit_order"].value("base_amount", 0) == 150'000) {
                    return true;
                }
            }
            return false;
        }, 30000));
        wait([] { return false; }, 500);
        QVERIFY2(state.orders().editOrderError().isEmpty(), qPrintable(state.orders().editOrderError()));
        QCOMPARE(authorizations, asked);

        QVERIFY(state.orders().cancelOrder(QString::number(placed)));
        QVERIFY(wait([&] { return state.orders().ownOrder(placed) == nullptr; }, 30000));

        // A peg-in: the server's deposit address arrives.
        Pegs& pegs = state.pegs();
        pegs.switchToPegs();
        QCOMPARE(pegs.swapType(), Pegs::SwapType::PegIn);
        QVERIFY(pegs.swapEnabled());
        pegs.swapAccept();
        QVERIFY(wait([&] { return !pegs.pegAddressServer().isEmpty(); }, 30000));
        QCOMPARE(pegs.pegAddressServer(), QStringLiteral("bc1qpegaddress"));
        QVERIFY(!pegs.recvAddressExternal().isEmpty());
        QVERIFY(!pegs.swapSent());
        // The library's fresh receive address is found among the wallet's: the deposit
        // address is given out.
        QVERIFY(wait([&] { return pegs.pegInCheck() != Pegs::PegInCheck::Checking; }, 30000));
        QCOMPARE(pegs.pegInCheck(), Pegs::PegInCheck::Own);
        QCOMPARE(pegs.pegInDepositAddress(), QStringLiteral("bc1qpegaddress"));

        // A peg-out: the other side of the typed amount arrives.
        pegs.toggleAssets();
        QCOMPARE(pegs.swapType(), Pegs::SwapType::PegOut);
        pegs.setFeeRate(pegs.defaultFeeRate());
        pegs.editSendAmount(QStringLiteral("0.005"));
        // ("0" until the library's answer for this amount is in.)
        QVERIFY(
            wait([&] { return pegs.recvAmountText().toDouble() > 0.0 || !pegs.swapNetworkError().isEmpty(); }, 30000));
        QVERIFY2(pegs.swapNetworkError().isEmpty(), qPrintable(pegs.swapNetworkError()));
        QVERIFY(pegs.recvAmountText().toDouble() > 0.0);
        QVERIFY(pegs.recvAmountText().toDouble() < 0.005);

        trading.process().kill();
        electrum.process().kill();
        wait([] { return false; }, 1500);
    }
};

QTEST_GUILESS_MAIN(TradingEndToEndTest)
#include "trading_e2e_test.moc"
