// The wallet state families over the fake library: the history list model follows the
// store row for row, loads are asked once and retried after a failure, the export writes
// where the dialog says, balances replace one account at a time, prices are asked only
// with a client and then every 10 seconds, receive addresses and address lists take only
// the answers asked for, coin control caps its selection, and payments reach the library
// byte for byte as they should.
#include "app/core/asset_images.h"
#include "app/core/corvanta_wallet.h"
#include "app/core/dispatcher.h"
#include "app/core/options.h"
#include "app/core/rates_loop.h"
#include "app/logger/logger.h"
#include "tests/app/fake_control.h"
#include "tests/app/log_capture.h"
#include "tests/app/recording_platform.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>
#include <random>
#include <utility>

// Lets a TransItem travel inside a QVariant, which the addColumn and QFETCH calls of
// entryTextsByKind rely on. The macro has to stand at global scope, ahead of the namespaces and of
// the first use.
Q_DECLARE_METATYPE(corvanta::proto::TransItem)

using namespace corvanta;
using namespace corvanta::app;
using namespace corvanta::app::test;

namespace {

// Three ids of 64 characters that differ in the repeated character alone, so a mix-up shows at
// once in a failure message. The test rigs name the first as the network's policy asset and the
// second as its USDt.
const std::string LBTC(64, '1');
const std::string USDT(64, '2');
const std::string ASSET_X(64, 'a');
// Times are in milliseconds: tests add 3'600'000 for an hour and 60'000 for a minute. The late
// hour matters, since two hours later it is already the next day.
constexpr std::int64_t T0 = 1'700'000'000'000;  // 2023-11-14 22:13:20 UTC

// The payjoin, swap market and always-show flags stay unset here; payjoinUsdt turns them on for
// the tests that need them.
proto::Asset makeAsset(const std::string& id, const std::string& ticker, unsigned precision, const std::string& name)
{
    proto::Asset asset;
    asset.set_asset_id(id);
    asset.set_ticker(ticker);
    asset.set_precision(precision);
    asset.set_name(name);
    return asset;
}

/// USDt as the wallet lists it on the regular account, able to pay fees through payjoin.
proto::Asset payjoinUsdt()
{
    // It has the same id as the plain USDt of standardAssets, so adding it afterwards updates that
    // record instead of making a second asset.
    proto::Asset usdt = makeAsset(USDT, "USDt", 2, "Tether USD");
    usdt.set_payjoin(true);
    usdt.set_swap_market(true);
    usdt.set_always_show(true);
    return usdt;
}

// Builds a wallet transaction entry. Amounts are signed changes in the asset's smallest unit, and
// an L-BTC amount already includes the fee: -1250 with a fee of 250 means that 1000 went to
// somebody else.
proto::TransItem makeTx(const std::string& txid, std::int64_t createdAt,
                        std::initializer_list<std::pair<std::string, std::int64_t>> balances, std::int64_t fee = 0,
                        std::optional<std::pair<unsigned, unsigned>> confs = std::nullopt)
{
    proto::TransItem item;
    item.set_id(txid);
    item.set_created_at(createdAt);
    item.mutable_tx()->set_txid(txid);
    item.mutable_tx()->set_network_fee(fee);
    for (const auto& [asset, amount] : balances) {
        auto* balance = item.mutable_tx()->add_balances();
        balance->set_asset_id(asset);
        balance->set_amount(amount);
    }
    // An entry without the confs part counts as confirmed and shows "Confirmed 2/2", so a test
    // that needs a waiting entry must pass a pair such as {0, 2}.
    if (confs) {
        item.mutable_confs()->set_count(confs->first);
        item.mutable_confs()->set_total(confs->second);
    }
    return item;
}

// Builds a peg-in; a test that wants a peg-out flips the flag afterwards. The default amounts give
// a rate of 99900 / 100000, which is 99.90%.
proto::TransItem makePeg(const std::string& id, std::int64_t createdAt, const std::string& txidSend,
                         std::optional<std::string> txidRecv = std::nullopt, std::int64_t sent = 100000,
                         std::int64_t received = 99900)
{
    proto::TransItem item;
    item.set_id(id);
    item.set_created_at(createdAt);
    auto* peg = item.mutable_peg();
    peg->set_is_peg_in(true);
    peg->set_amount_send(sent);
    peg->set_amount_recv(received);
    peg->set_txid_send(txidSend);
    // Whether this field is present decides the status: without it the peg is "Initiated", with it
    // "Complete".
    if (txidRecv) peg->set_txid_recv(*txidRecv);
    return item;
}

// One wallet with its own state, platform and work folder. Every test builds its own, so nothing
// but the fake library's control is shared between tests.
struct Rig {
    // The client library is named here but not started. Tests that expect requests call
    // startClient first, and tests of the case without a client simply leave that out.
    Rig() : wallet{state, std::make_unique<ClientLibrary>(QStringList{QStringLiteral(CORVANTA_FAKE_CLIENT)})}
    {
        wallet.setWorkDirectory(dir.path());
        wallet.setPlatform(platform);
    }
    /// Dispatches one event built by `build`.
    void from(const std::function<void(proto::From&)>& build)
    {
        proto::From message;
        build(message);
        // Dispatching is direct, so the state can be checked right after the call. A failing
        // QVERIFY marks the test as failed but returns from this helper alone; the calling test
        // runs on.
        QVERIFY(wallet.dispatcher().dispatch(message));
    }
    /// The network's ids and the assets L-BTC (8), USDt (2) and X (8).
    void standardAssets()
    {
        // The network ids go in as an event while the assets go straight into the state, so this
        // needs no running client. Tests that want another asset record insert it afterwards under
        // the same id.
        from([](proto::From& f) {
            f.mutable_env_settings()->set_policy_asset_id(LBTC);
            f.mutable_env_settings()->set_usdt_asset_id(USDT);
            f.mutable_env_settings()->set_eurx_asset_id(std::string(64, '3'));
        });
        state.assets().insertAsset(makeAsset(LBTC, "L-BTC", 8, "Liquid Bitcoin"));
        state.assets().insertAsset(makeAsset(USDT, "USDt", 2, "Tether USD"));
        state.assets().insertAsset(makeAsset(ASSET_X, "X", 8, "Asset X"));
    }
    // The wallet is built from a reference to the state and is given the folder and the platform,
    // so those three are declared ahead of it. Members are destroyed in reverse order, which makes
    // the wallet go first.
    QTemporaryDir dir;
    RecordingPlatform platform;
    AppState state;
    CorvantaWallet wallet;
};

// Reads the ids through the model's own interface, the way a view would, so that comparing them
// with storeIds checks the model and not the store against itself.
std::vector<std::string> modelIds(const TransactionList& list)
{
    std::vector<std::string> ids;
    for (int row = 0; row < list.rowCount(); ++row) {
        ids.push_back(list.data(list.index(row), TransactionList::IdRole).toString().toStdString());
    }
    return ids;
}

std::vector<std::string> storeIds(const wallet::TransactionStore& store)
{
    std::vector<std::string> ids;
    for (std::size_t row = 0; row < store.rowCount(); ++row) ids.push_back(store.at(row).id());
    return ids;
}

// A file that cannot be opened reads as a null string and reports no failure of its own.
QString readFile(const QString& path)
{
    QFile file{path};
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace

// The fake's control object lives as long as the test class and is reset before each test
// function; requests and countOf look at what it has recorded since then.
class WalletStateTest : public QObject {
    Q_OBJECT

    FakeControl fake;

    /// The requests sent since the last reset, as `To` messages.
    std::vector<proto::To> requests() const
    {
        // Decodes the whole record afresh on each call. The result is a copy, so a test that wants
        // to see later requests has to call again.
        std::vector<proto::To> out;
        for (int i = 0; i < fake.requestCount(); ++i) {
            proto::To to;
            to.ParseFromString(fake.request(i));
            out.push_back(std::move(to));
        }
        return out;
    }
    // Counts from the last reset and never goes down, so tests compare either running totals or a
    // count taken before the step in question.
    int countOf(proto::To::MsgCase kind) const
    {
        int count = 0;
        for (const auto& to : requests()) count += to.msg_case() == kind ? 1 : 0;
        return count;
    }

private slots:
    void initTestCase()
    {
        // Day headings and the exported dates depend on the local time zone. It has to be set
        // before tzset, which makes the C library read the variable again; on a machine in another
        // zone the expected texts would differ.
        qputenv("TZ", "UTC");
        tzset();
        (void)FlavorConfig::set(FlavorValues{});
    }
    // Qt Test runs this before every test function and every data row, so request counts start at
    // zero each time.
    void init() { fake.reset(); }

    // ---- transactions -------------------------------------------------------------

    // Random batches of updates, removals, loads and pegs: after each one the model holds
    // exactly the store's rows, and every row signal it gave was consistent (the model
    // tester checks each against the rows around it).
    void historyRowsFollowTheStoreSignalBySignal()
    {
        // Both lists are fetched while the history is still empty, so they have to build
        // themselves up from signals alone and cannot start from a finished store.
        Rig rig;
        rig.standardAssets();
        Transactions& transactions = rig.state.transactions();
        TransactionList* history = transactions.history();
        TransactionList* lbtcList = transactions.assetTransactions(QString::fromStdString(LBTC));
        // In QtTest mode a broken model rule, such as a row count that does not match the signals,
        // fails the test at the moment it happens and not at the next comparison.
        QAbstractItemModelTester tester{history, QAbstractItemModelTester::FailureReportingMode::QtTest};
        QAbstractItemModelTester lbtcTester{lbtcList, QAbstractItemModelTester::FailureReportingMode::QtTest};
        QSignalSpy resets{history, &QAbstractItemModel::modelReset};
        // The fixed seed makes every run take the same steps, so a failure can be repeated and
        // stepped through.
        std::mt19937 random{7};
        const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        // With 400 steps over 40 ids most ids come up several times. This gives repeated updates,
        // entries that move to another time and removals of ids that are not there.
        for (int step = 0; step < 400; ++step) {
            const std::string id = "t" + std::to_string(pick(40));
            // Twenty hourly slots from 22:13 on: slots 0 and 1 fall on the first day and slots 2
            // to 19 on the next. Entries can therefore cross a day border, and several can share
            // one time.
            const std::int64_t at = T0 + pick(20) * 3'600'000;
            // Updates take two of the five values, so entries come in more often than the removals
            // take them out.
            switch (pick(5)) {
            case 0:
            case 1:
                rig.from([&](proto::From& f) {
                    *f.mutable_updated_txs()->add_items() = makeTx(id, at, {{LBTC, pick(2) ? 5 : -5}});
                    // Now and then the same message has a second entry with its own id that
                    // touches two assets, so one dispatch can change more than one row and more
                    // than one list.
                    if (pick(2)) *f.mutable_updated_txs()->add_items() = makeTx(id + "b", at, {{ASSET_X, 1}, {LBTC, -2}});
                });
                break;
            case 2:
                // The id may be absent or hidden behind a peg; the comparison after the switch has
                // to hold in those cases too.
                rig.from([&](proto::From& f) { f.mutable_removed_txs()->add_txids(id); });
                break;
            case 3:
                // The peg names the transaction t-something as its sending side and sometimes the
                // "b" one as its receiving side. It thereby hides wallet entries that earlier
                // steps put in and that later steps may update.
                rig.from([&](proto::From& f) {
                    auto* pegs = f.mutable_updated_pegs();
                    pegs->set_order_id("o");
                    *pegs->add_items() = makePeg("p" + id, at, id, pick(2) ? std::optional<std::string>{id + "b"} : std::nullopt);
                });
                break;
            case 4:
                // Loaded entries wait with 0 of 2 confirmations, so one id switches between the
                // waiting and the confirmed form as updates and loads take turns.
                rig.from([&](proto::From& f) {
                    *f.mutable_load_transactions()->add_txs() = makeTx(id, at, {{LBTC, 1}}, 0, std::pair{0U, 2U});
                });
                break;
            }
            // Compared after each step and not once at the end, so a failure points at the step
            // that caused it. The order of the ids counts as well as the set.
            QCOMPARE(modelIds(*history), storeIds(transactions.store()));
            QCOMPARE(lbtcList->rowCount(), static_cast<int>(transactions.store().assetRowCount(LBTC)));
            QCOMPARE(history->count(), transactions.historyCount());
        }
        // A reset would also bring the rows into line, but views lose their selection and scroll
        // position on one. All 400 steps therefore have to be told by row signals.
        QCOMPARE(resets.count(), 0);

        // One new entry into a long history is one inserted row.
        QSignalSpy inserted{history, &QAbstractItemModel::rowsInserted};
        // The latest random time is T0 plus 19 hours, so T0 plus 99 hours is newer than everything
        // else and must land in row 0, as the newest entries come first.
        rig.from([&](proto::From& f) { *f.mutable_updated_txs()->add_items() = makeTx("newest", T0 + 99 * 3'600'000, {{LBTC, 9}}); });
        QCOMPARE(inserted.count(), 1);
        // The arguments of rowsInserted are the parent, the first row and the last row, so index 1
        // is the first row.
        QCOMPARE(inserted.first().at(1).toInt(), 0);
        QCOMPARE(history->data(history->index(0), TransactionList::IdRole).toString(), QStringLiteral("newest"));
        QVERIFY(history->data(history->index(0), TransactionList::ShowDateRole).toBool());
    }

    // A whole history (the first update after the login, or a load into an empty list)
    // reaches the views as one block of rows per list, the texts readable at once; later
    // single entries stay single rows.
    void aWholeHistoryArrivesAsOneBlockOfRows()
    {
        // The lists and the spies are set up before any entry exists, so the spies see the first
        // arrival itself.
        Rig rig;
        rig.standardAssets();
        Transactions& transactions = rig.state.transactions();
        TransactionList* history = transactions.history();
        TransactionList* assetList = transactions.assetTransactions(QString::fromStdString(ASSET_X));
        QAbstractItemModelTester tester{history, QAbstractItemModelTester::FailureReportingMode::QtTest};
        QSignalSpy inserted{history, &QAbstractItemModel::rowsInserted};
        QSignalSpy assetInserted{assetList, &QAbstractItemModel::rowsInserted};
        QSignalSpy resets{history, &QAbstractItemModel::modelReset};
        rig.from([&](proto::From& f) {
            // 7 and 300 share no factor, so (i * 7) % 300 takes every slot from 0 to 299 once: i =
            // 43 gives 301 % 300 = 1. The half-hour slots reach 149.5 hours past T0, so the
            // entries arrive unsorted, have distinct times and cover several days.
            for (int i = 0; i < 300; ++i) {
                // Out of order, several per day, every third one also in the other asset.
                const std::int64_t at = T0 + static_cast<std::int64_t>((i * 7) % 300) * 1'800'000;
                *f.mutable_updated_txs()->add_items() = i % 3 == 0
                    ? makeTx("t" + std::to_string(i), at, {{LBTC, -5}, {ASSET_X, 1}})
                    : makeTx("t" + std::to_string(i), at, {{LBTC, 5}});
            }
        });
        // The 300 entries come in one message and may cause one signal covering rows 0 to 299. One
        // signal per entry would make a long history slow to show.
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 0);
        QCOMPARE(inserted.first().at(2).toInt(), 299);
        QCOMPARE(assetInserted.count(), 1);
        // The values of i that divide by 3 run from 0 to 297, which makes 100 entries with the
        // second asset. They lie scattered through the history but are one block in their own
        // list.
        QCOMPARE(assetList->rowCount(), 100);
        QCOMPARE(resets.count(), 0);
        QCOMPARE(modelIds(*history), storeIds(transactions.store()));
        QCOMPARE(transactions.historyCount(), 300);
        // Walks the finished list and checks the heading rule: the first row has a date heading,
        // and a later row has one exactly when its day differs from the day of the row above.
        int headings = 0;
        for (int row = 0; row < history->rowCount(); ++row) {
            const bool heading = history->data(history->index(row), TransactionList::ShowDateRole).toBool();
            const bool newDay = row == 0 ||
                history->data(history->index(row), TransactionList::DayRole) !=
                    history->data(history->index(row - 1), TransactionList::DayRole);
            QCOMPARE(heading, newDay);
            headings += heading ? 1 : 0;
        }
        // Makes sure that the loop met a change of day; with a single day the rule would hardly
        // have been tested.
        QVERIFY(headings > 1);

        // An entry already there changes nothing; one more in the middle is one row.
        inserted.clear();
        // "t1" repeats entry i = 1 exactly, in slot 7 and with L-BTC alone, so it must cause no
        // signal. "middle" is one millisecond after slot 100, so it falls between two existing
        // rows.
        rig.from([&](proto::From& f) {
            *f.mutable_load_transactions()->add_txs() = makeTx("t1", T0 + 7 * 1'800'000, {{LBTC, 5}});
            *f.mutable_load_transactions()->add_txs() = makeTx("middle", T0 + 100 * 1'800'000 + 1, {{LBTC, 5}});
        });
        QCOMPARE(inserted.count(), 1);
        // First and last row are equal, so the block is a single row.
        QCOMPARE(inserted.first().at(1).toInt(), inserted.first().at(2).toInt());
        QCOMPARE(modelIds(*history), storeIds(transactions.store()));
        QCOMPARE(resets.count(), 0);
    }

    void entryTextsByKind_data()
    {
        // The column names and types have to match the QFETCH lines of entryTextsByKind, because
        // Qt Test looks them up by name at run time.
        QTest::addColumn<proto::TransItem>("item");
        QTest::addColumn<TransactionList::Kind>("kind");
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("pegRate");
        // The fee is taken out of what was sent: 1250 - 250 = 1000 units, or 0.00001000 at 8
        // decimals.
        QTest::newRow("sent") << makeTx("s", T0, {{LBTC, -1250}}, 250) << TransactionList::Kind::Sent << "Sent"
                              << "Confirmed 2/2" << "-0.00001000 L-BTC" << "";
        // The whole change equals the fee: 250 - 250 leaves nothing for a recipient, so the entry
        // is a move within the wallet and the fee itself is shown as the sent amount.
        QTest::newRow("internal") << makeTx("i", T0, {{LBTC, -250}}, 250) << TransactionList::Kind::Internal
                                  << "Internal" << "Confirmed 2/2" << "-0.00000250 L-BTC" << "";
        // One asset goes out and another comes in, which makes it a swap. Here the fee stays in
        // the sent amount: 1250 units, not 1000.
        QTest::newRow("swap") << makeTx("w", T0, {{LBTC, -1250}, {ASSET_X, 100}}, 250) << TransactionList::Kind::Swap
                              << "Swap" << "Confirmed 2/2" << "-0.00001250 L-BTC" << "";
        // An empty text in the "sent" column means that the amount is not checked for this row,
        // not that it has to be empty.
        QTest::newRow("received pending") << makeTx("r", T0, {{USDT, 150}}, 0, std::pair{0U, 2U})
                                          << TransactionList::Kind::Received << "Received" << "Unconfirmed 0/2"
                                          << "" << "";
        // Three changed assets fit none of the other kinds, so the entry falls through to Unknown.
        QTest::newRow("unknown") << makeTx("u", T0, {{LBTC, -1}, {ASSET_X, 2}, {USDT, 3}})
                                 << TransactionList::Kind::Unknown << "Unknown" << "Confirmed 2/2" << "" << "";
        // No receiving transaction yet, hence "Initiated"; the rate is already shown, as 99900 /
        // 100000 = 99.90%.
        QTest::newRow("peg waiting") << makePeg("p", T0, "btc1") << TransactionList::Kind::PegIn << "Peg-In"
                                     << "Initiated" << "" << "99.90%";
        // The sent amount is 0, so the rate cannot be found by dividing; it has to read 0.00%. The
        // receiving transaction id is what makes the status "Complete".
        QTest::newRow("peg complete") << makePeg("q", T0, "btc1", std::string{"lq1"}, 0, 5)
                                      << TransactionList::Kind::PegIn << "Peg-In" << "Complete" << "" << "0.00%";
    }

    void entryTextsByKind()
    {
        QFETCH(proto::TransItem, item);
        QFETCH(TransactionList::Kind, kind);
        QFETCH(QString, typeName);
        QFETCH(QString, status);
        QFETCH(QString, sent);
        QFETCH(QString, pegRate);
        Rig rig;
        rig.standardAssets();
        // upsertPegs takes wallet transactions as well as pegs, so all kinds enter the same way.
        // The span covers the one fetched item.
        rig.state.transactions().upsertPegs(std::span{&item, 1});
        TransactionList* history = rig.state.transactions().history();
        QCOMPARE(history->rowCount(), 1);
        const QModelIndex row = history->index(0);
        QCOMPARE(history->data(row, TransactionList::KindRole).value<TransactionList::Kind>(), kind);
        QCOMPARE(history->data(row, TransactionList::TypeNameRole).toString(), typeName);
        QCOMPARE(history->data(row, TransactionList::StatusTextRole).toString(), status);
        // Rows whose kind makes no statement about the sent amount leave the expected text empty
        // and skip the check; the peg rate below is checked for every row.
        if (!sent.isEmpty()) {
            QCOMPARE(history->data(row, TransactionList::SentRole).toString(), sent);
        }
        QCOMPARE(history->data(row, TransactionList::PegRateRole).toString(), pegRate);
        // The details of an entry are looked up by id and not by row, and must show the same
        // status as the list.
        QCOMPARE(rig.state.transactions().details(QString::fromStdString(item.id())).statusText, status);
    }

    // Assets arrive one by one after a large history: each arrival tells the views of the
    // rows that show that asset (the history and every open asset list), not of the others;
    // L-BTC shows in every row's fee, so it and a cleared map refresh every row.
    void anArrivingAssetRefreshesOnlyTheRowsThatShowIt()
    {
        Rig rig;
        // Names the two special ids but inserts L-BTC alone, so USDt and X are unknown when the
        // history comes in.
        rig.from([](proto::From& f) {
            f.mutable_env_settings()->set_policy_asset_id(LBTC);
            f.mutable_env_settings()->set_usdt_asset_id(USDT);
        });
        rig.state.assets().insertAsset(makeAsset(LBTC, "L-BTC", 8, "Liquid Bitcoin"));
        // The times fall from T0 + 5 to T0 + 1, so with the newest first the rows 0 to 4 are in
        // the order written here. "w1" belongs to the L-BTC list and shows X too.
        const std::vector<proto::TransItem> items{
            makeTx("x1", T0 + 5, {{ASSET_X, 100}}),
            makeTx("u1", T0 + 4, {{USDT, 150}}),
            makeTx("w1", T0 + 3, {{LBTC, -1250}, {ASSET_X, 100}}, 250),
            makeTx("u2", T0 + 2, {{USDT, 250}}),
            makeTx("x2", T0 + 1, {{ASSET_X, 3}}),
        };
        Transactions& transactions = rig.state.transactions();
        transactions.upsertPegs(items);
        TransactionList* history = transactions.history();
        TransactionList* usdtList = transactions.assetTransactions(QString::fromStdString(USDT));
        TransactionList* lbtcList = transactions.assetTransactions(QString::fromStdString(LBTC));
        QCOMPARE(modelIds(*history), (std::vector<std::string>{"x1", "u1", "w1", "u2", "x2"}));
        QCOMPARE(modelIds(*lbtcList), std::vector<std::string>{"w1"});

        // Collects the rows that a list reports as changed, so that each arrival can be compared
        // with the exact rows it should touch.
        struct Refreshed {
            explicit Refreshed(TransactionList& list)
            {
                QObject::connect(&list, &QAbstractItemModel::dataChanged,
                                 [this](const QModelIndex& from, const QModelIndex& to) {
                    // Ranges are spread into single rows, so the comparison does not depend on
                    // whether neighbouring rows are reported together or one by one.
                    for (int row = from.row(); row <= to.row(); ++row) rows.push_back(row);
                });
                QObject::connect(&list, &QAbstractItemModel::modelReset, [this] { ++resets; });
                // A removed row is counted together with the resets: an arriving asset may refresh
                // rows, but never take them away or rebuild the list.
                QObject::connect(&list, &QAbstractItemModel::rowsRemoved, [this] { ++resets; });
            }
            // Hands over the collected rows and leaves the list empty, so every check sees just
            // the signals since the one before.
            std::vector<int> take() { return std::exchange(rows, {}); }
            std::vector<int> rows;
            int resets = 0;
        };
        // Attached after the history is in, so the rows of the first fill are not counted.
        Refreshed historyRows{*history};
        Refreshed usdtRows{*usdtList};
        Refreshed lbtcRows{*lbtcList};
        const auto received = [&](int row) {
            return history->data(history->index(row), TransactionList::ReceivedRole).toString();
        };
        // Kept to show below that the arrival of X leaves the text of a USDt row as it was.
        const QString usdtBefore = received(1);

        // X arrives with 2 decimals. While it was unknown its amounts were shown with 8, so rows
        // 0, 2 and 4 change: 100 units become 1.00 and 3 units become 0.03.
        rig.state.assets().insertAsset(makeAsset(ASSET_X, "XX", 2, "Asset X"));
        QCOMPARE(historyRows.take(), (std::vector<int>{0, 2, 4}));
        QCOMPARE(lbtcRows.take(), std::vector<int>{0});  // the swap row shows X too
        QVERIFY(usdtRows.take().empty());
        QCOMPARE(received(0), QStringLiteral("+1.00 XX"));
        QCOMPARE(received(4), QStringLiteral("+0.03 XX"));
        QCOMPARE(received(1), usdtBefore);

        // USDt is in the history rows 1 and 3, which are rows 0 and 1 of its own list: every list
        // reports its own row numbers.
        rig.state.assets().insertAsset(makeAsset(USDT, "USDt", 2, "Tether USD"));
        QCOMPARE(historyRows.take(), (std::vector<int>{1, 3}));
        QCOMPARE(usdtRows.take(), (std::vector<int>{0, 1}));
        QVERIFY(lbtcRows.take().empty());
        QCOMPARE(received(1), QStringLiteral("+1.50 USDt"));

        // An asset no row shows, and the same record again: nothing to tell.
        rig.state.assets().insertAsset(makeAsset(std::string(64, '9'), "N", 0, "None"));
        rig.state.assets().insertAsset(makeAsset(USDT, "USDt", 2, "Tether USD"));
        QVERIFY(historyRows.take().empty());
        QVERIFY(usdtRows.take().empty());

        // Just the ticker text changes, but it is part of the fee in every row, so even rows that
        // move no L-BTC have to be refreshed.
        rig.state.assets().insertAsset(makeAsset(LBTC, "LBTC", 8, "Liquid Bitcoin"));
        QCOMPARE(historyRows.take(), (std::vector<int>{0, 1, 2, 3, 4}));
        QCOMPARE(usdtRows.take(), (std::vector<int>{0, 1}));
        QCOMPARE(lbtcRows.take(), std::vector<int>{0});

        // Without asset records the amounts go back to 8 decimals and an empty ticker, which is
        // why the expected text below ends in a space.
        rig.state.assets().clearAssets();
        QCOMPARE(historyRows.take(), (std::vector<int>{0, 1, 2, 3, 4}));
        QCOMPARE(received(0), QStringLiteral("+0.00000100 "));  // the ticker unknown again
        QCOMPARE(historyRows.resets + usdtRows.resets + lbtcRows.resets, 0);
    }

    // Pegs that have no wallet transaction yet are keyed by their own ids: neither hides
    // the other, and a peg hides the wallet transaction it stands for.
    void pegsWithoutTransactionAreAllKept()
    {
        Rig rig;
        rig.standardAssets();
        // An ordinary wallet transaction, older than the pegs, which the last peg of this test
        // will stand for.
        rig.from([](proto::From& f) { *f.mutable_updated_txs()->add_items() = makeTx("lqsend", T0, {{LBTC, -1000}}); });
        rig.from([](proto::From& f) {
            auto* pegs = f.mutable_updated_pegs();
            pegs->set_order_id("order");
            *pegs->add_items() = makePeg("order/1", T0 + 1, "btc-a");
            *pegs->add_items() = makePeg("order/2", T0 + 2, "btc-b");
        });
        QCOMPARE(modelIds(*rig.state.transactions().history()),
                 (std::vector<std::string>{"order/2", "order/1", "lqsend"}));
        // A peg-out whose sending transaction is the wallet's own "lqsend". That row has to go
        // once the peg is in, or the same payment would be listed twice.
        proto::TransItem pegOut = makePeg("out/1", T0 + 3, "lqsend");
        pegOut.mutable_peg()->set_is_peg_in(false);
        rig.state.transactions().upsertPegs(std::span{&pegOut, 1});
        QCOMPARE(modelIds(*rig.state.transactions().history()),
                 (std::vector<std::string>{"out/1", "order/2", "order/1"}));
        // The peg's row has the id "out/1" but still names "lqsend" as its transaction, so the
        // hidden entry can still be found from it.
        QCOMPARE(rig.state.transactions().history()->data(rig.state.transactions().history()->index(0),
                                                           TransactionList::TxidRole),
                 QVariant{QStringLiteral("lqsend")});
    }

    void aMemoIsStoredAndSentOnlyForAWalletTransaction()
    {
        Rig rig;
        QVERIFY(rig.wallet.startClient());
        rig.standardAssets();
        rig.from([](proto::From& f) { *f.mutable_updated_txs()->add_items() = makeTx("lqsend", T0, {{LBTC, -1000}}); });
        rig.from([](proto::From& f) {
            f.mutable_updated_pegs()->set_order_id("order");
            *f.mutable_updated_pegs()->add_items() = makePeg("order/1", T0 + 1, "btc-a");
        });
        // Runs the event loop first, so that requests waiting there have reached the fake. It
        // returns every memo request of this test, so a list that stays the same proves that
        // nothing more was sent.
        const auto memos = [&] {
            QCoreApplication::processEvents();
            QStringList out;
            for (const auto& to : requests()) {
                if (to.has_set_memo()) {
                    out.append(QString::fromStdString(to.set_memo().txid() + "=" + to.set_memo().memo()));
                }
            }
            return out;
        };
        const wallet::TransactionStore& store = rig.state.transactions().store();

        rig.wallet.setMemo(QStringLiteral("lqsend"), QStringLiteral("rent"));
        QCOMPARE(memos(), QStringList{QStringLiteral("lqsend=rent")});
        // The memo is in the store without any answer from the library, so the views can show it
        // at once.
        QCOMPARE(store.find("lqsend")->tx().memo(), std::string{"rent"});

        // A peg and an unknown id have no memo: nothing is stored or sent.
        rig.wallet.setMemo(QStringLiteral("order/1"), QStringLiteral("peg"));
        rig.wallet.setMemo(QStringLiteral("missing"), QStringLiteral("x"));
        QCOMPARE(memos(), QStringList{QStringLiteral("lqsend=rent")});
        // Writing a memo into the peg's entry would give it a tx part and blur what kind of entry
        // it is.
        QVERIFY(!store.find("order/1")->has_tx());
        // An unknown id must not make an empty entry in the store.
        QVERIFY(store.find("missing") == nullptr);
    }

    void loadsAreAskedOnceAndRetriedAfterAFailure()
    {
        Rig rig;
        QVERIFY(rig.wallet.startClient());
        Transactions& transactions = rig.state.transactions();
        // Requests for a load wait for the event loop, so it is run before counting. Several
        // causes before the next call can thereby share one request.
        const auto loads = [&] {
            QCoreApplication::processEvents();
            return countOf(proto::To::kLoadTransactions);
        };
        rig.from([](proto::From& f) { f.mutable_new_tx(); });
        // A new transaction alone asks for nothing as long as no view needs the history.
        QCOMPARE(loads(), 0);  // the history was never shown
        transactions.historyShown();
        rig.from([](proto::From& f) { f.mutable_new_tx(); });
        // Checked before loads runs the event loop: a view can show the loading state as soon as a
        // load is due.
        QCOMPARE(transactions.loadState(), Transactions::LoadState::Loading);
        QCOMPARE(loads(), 1);  // two causes in one step: one request
        // The answer has an error text and no entries; the text is kept for the view as it came.
        rig.from([](proto::From& f) { f.mutable_load_transactions()->set_error_msg("electrum down"); });
        QCOMPARE(transactions.loadState(), Transactions::LoadState::Error);
        QCOMPARE(transactions.loadError(), QStringLiteral("electrum down"));
        // A failed load does not block the next cause.
        rig.from([](proto::From& f) { f.mutable_new_tx(); });
        QCOMPARE(loads(), 2);
        // The entry has 1 of 2 confirmations, so it is still waiting, which matters for the next
        // block.
        rig.from([](proto::From& f) { *f.mutable_load_transactions()->add_txs() = makeTx("a", T0, {{LBTC, 5}}, 0, std::pair{1U, 2U}); });
        // Empty means that no load is running or has failed. It says nothing about the history,
        // which has one entry here.
        QCOMPARE(transactions.loadState(), Transactions::LoadState::Empty);
        QCOMPARE(transactions.historyCount(), 1);
        // A block reloads only while an entry waits for confirmations.
        rig.from([](proto::From& f) { f.mutable_new_block(); });
        QCOMPARE(loads(), 3);
        // The same entry without confs counts as confirmed. Nothing waits any longer, so the block
        // after this one must not cause a load and the count stays at 3.
        rig.from([](proto::From& f) { *f.mutable_load_transactions()->add_txs() = makeTx("a", T0, {{LBTC, 5}}); });
        rig.from([](proto::From& f) { f.mutable_new_block(); });
        QCOMPARE(loads(), 3);
        // The export's readiness: loading until the load it asked for is in, then loaded.
        transactions.exportOpened();
        QCOMPARE(transactions.exportState(), Transactions::ExportState::Loading);
        // Opening the export asks for a load although nothing waits for confirmations, since the
        // file should have the current history.
        QCOMPARE(loads(), 4);
        // An answer without entries and without an error is a success, so the export is ready.
        rig.from([](proto::From& f) { f.mutable_load_transactions(); });
        QCOMPARE(transactions.exportState(), Transactions::ExportState::Loaded);
    }

    void aLoadThatCannotBeSentShowsWhy()
    {
        Rig rig;  // no client
        // Asking for the history is allowed without a client. The attempt to send fails once the
        // event loop runs, and the reason ends up in the load state and not in an exception or a
        // load that never ends.
        rig.state.transactions().historyShown();
        QCoreApplication::processEvents();
        QCOMPARE(rig.state.transactions().loadState(), Transactions::LoadState::Error);
        QCOMPARE(rig.state.transactions().loadError(), QString::fromLatin1(CLIENT_NOT_INITIALIZED));
    }

    void csvExportWritesWhereTheDialogSays()
    {
        Rig rig;
        rig.standardAssets();
        // One plain receipt and one swap with a fee, both at fixed times, so the exported text can
        // be compared with a stored file. The phone's export below uses the same entries and the
        // same file.
        rig.from([](proto::From& f) {
            *f.mutable_updated_txs()->add_items() = makeTx("recvtx", T0 + 60'000, {{USDT, 150}});
            *f.mutable_updated_txs()->add_items() = makeTx("swaptx", T0, {{LBTC, -1250}, {ASSET_X, 100000000}}, 250);
        });
        QTemporaryDir out;
        // This is the answer that the recording platform gives when the wallet opens its file
        // dialog; no real dialog appears.
        rig.platform.chosenPath = out.filePath(QStringLiteral("history.csv"));
        rig.wallet.exportCsv();
        QCOMPARE(rig.state.transactions().csvState(), Transactions::CsvState::Success);
        // The record has the suggested folder and file name and a single call, so the export asked
        // once.
        QCOMPARE(rig.platform.calls, QStringList{QStringLiteral("saveFileName /home/user/Documents transactions.csv")});
        QCOMPARE(readFile(*rig.platform.chosenPath),
                 readFile(QStringLiteral(CORVANTA_SOURCE_DIR "/tests/app/wallet/golden/swap.csv")));

        // An empty path stands for a user who closes the dialog. The export reports this as an
        // error with its own text.
        rig.platform.chosenPath.reset();
        rig.wallet.exportCsv();
        QCOMPARE(rig.state.transactions().csvState(), Transactions::CsvState::Error);
        QCOMPARE(rig.state.transactions().csvError(), QStringLiteral("Invalid path or canceled by user"));

        // An ordinary file takes the place where a folder would have to be, so opening a file
        // below it must fail, even for a user with full rights.
        QFile blocker{out.filePath(QStringLiteral("file"))};
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        rig.platform.chosenPath = out.filePath(QStringLiteral("file/history.csv"));  // under a file: cannot be written
        rig.wallet.exportCsv();
        QCOMPARE(rig.state.transactions().csvState(), Transactions::CsvState::Error);
        // Some reason has to be given, but its wording is left open.
        QVERIFY(!rig.state.transactions().csvError().isEmpty());
    }

    // The phone's export: a private file while it is shared, nothing left afterwards.
    void phoneCsvShareLeavesNoFileBehind()
    {
        Rig rig;
        rig.standardAssets();
        rig.from([](proto::From& f) {
            *f.mutable_updated_txs()->add_items() = makeTx("recvtx", T0 + 60'000, {{USDT, 150}});
            *f.mutable_updated_txs()->add_items() = makeTx("swaptx", T0, {{LBTC, -1250}, {ASSET_X, 100000000}}, 250);
        });
        QString sharedPath;
        QFileDevice::Permissions filePermissions;
        QFileDevice::Permissions folderPermissions;
        QString sharedText;
        // Runs while the file is being shared. That is the one moment at which the file exists, so
        // its path, rights and text have to be recorded here and compared afterwards.
        rig.platform.onShareFile = [&](const QString& path) {
            sharedPath = path;
            filePermissions = QFile::permissions(path);
            folderPermissions = QFile::permissions(QFileInfo{path}.absolutePath());
            sharedText = readFile(path);
        };
        QVERIFY(rig.wallet.shareCsvHistory());
        QCOMPARE(QFileInfo{sharedPath}.fileName(), QStringLiteral("data.csv"));
        QCOMPARE(rig.platform.calls, QStringList{QStringLiteral("shareFile %1 text/csv").arg(sharedPath)});
        QCOMPARE(sharedText, readFile(QStringLiteral(CORVANTA_SOURCE_DIR "/tests/app/wallet/golden/swap.csv")));
        // All rights of the group and of other users. Neither the file nor its folder may have any
        // of them, since the history is private.
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(filePermissions & others, QFileDevice::Permissions{});
        QCOMPARE(folderPermissions & others, QFileDevice::Permissions{});
        QVERIFY2(!QFileInfo::exists(sharedPath), "the file is removed once shared");
        // The folder was made for this one share, so it has to go together with the file.
        QVERIFY(!QFileInfo::exists(QFileInfo{sharedPath}.absolutePath()));
        QCOMPARE(rig.state.transactions().csvState(), Transactions::CsvState::Success);

        // A share that does not happen leaves nothing either.
        rig.platform.shareResult = ShareResult::Cancelled;
        QVERIFY(!rig.wallet.shareCsvHistory());
        QVERIFY(!QFileInfo::exists(sharedPath));
    }

    // ---- balances and prices ------------------------------------------------------

    void balanceUpdatesReplaceOneAccountEach()
    {
        Rig rig;
        rig.standardAssets();
        // Sends the complete balance list of one account. An asset missing from the list is gone
        // from that account, and the other account is not touched.
        const auto update = [&](proto::Account account, std::initializer_list<std::pair<std::string, std::int64_t>> list) {
            rig.from([&](proto::From& f) {
                f.mutable_balance_update()->set_account(account);
                for (const auto& [asset, amount] : list) {
                    auto* balance = f.mutable_balance_update()->add_balances();
                    balance->set_asset_id(asset);
                    balance->set_amount(amount);
                }
            });
        };
        Balances& balances = rig.state.balances();
        update(proto::REG, {{LBTC, 5}, {ASSET_X, 7}});
        update(proto::AMP_, {{ASSET_X, 3}});
        QCOMPARE(balances.availableBalance(QString::fromStdString(LBTC)), QStringLiteral("5"));
        // Both accounts added up: 7 on the regular one and 3 on the AMP one.
        QCOMPARE(balances.availableBalance(QString::fromStdString(ASSET_X)), QStringLiteral("10"));
        // X is not in this list, so its 7 units on the regular account are dropped and the 3 on
        // the AMP account stay.
        update(proto::REG, {{LBTC, 4}});
        QCOMPARE(balances.availableBalance(QString::fromStdString(ASSET_X)), QStringLiteral("3"));
        // availableBalance gives whole smallest units, while this text applies the asset's
        // precision: 4 units at 8 decimals are 0.00000004.
        QCOMPARE(balances.assetBalanceText(QString::fromStdString(LBTC)), QStringLiteral("0.00000004"));
        QCOMPARE(balances.balanceText(Assets::Account::Reg, QString::fromStdString(ASSET_X)), QStringLiteral("0"));
        // An empty list is a valid update and clears the account; it does not mean "no change".
        update(proto::AMP_, {});
        QCOMPARE(balances.availableBalance(QString::fromStdString(ASSET_X)), QStringLiteral("0"));
        // An id without a balance or an asset record reads as 0 and is no error.
        QCOMPARE(balances.availableBalanceText(QStringLiteral("unknown")), QStringLiteral("0"));
        QCOMPARE(balances.visibleAssetIds(), QStringList{QString::fromStdString(LBTC)});
        // A send starts with an asset the wallet holds, else with L-BTC.
        rig.state.payments().chooseSendAsset(QString::fromStdString(ASSET_X));
        // X has no balance left on either account, so the choice falls back to L-BTC.
        QCOMPARE(rig.state.payments().sendAssetId(), QString::fromStdString(LBTC));
        // One unit on the AMP account is enough for USDt to count as held; the account does not
        // matter for this choice.
        update(proto::AMP_, {{USDT, 1}});
        rig.state.payments().chooseSendAsset(QString::fromStdString(USDT));
        QCOMPARE(rig.state.payments().sendAssetId(), QString::fromStdString(USDT));
    }

    void fiatFiguresRoundOnce()
    {
        Rig rig;
        rig.standardAssets();
        rig.from([](proto::From& f) {
            f.mutable_balance_update()->set_account(proto::REG);
            auto* a = f.mutable_balance_update()->add_balances();
            a->set_asset_id(USDT);
            a->set_amount(1);  // 0.01 USDt
            auto* b = f.mutable_balance_update()->add_balances();
            b->set_asset_id(LBTC);
            b->set_amount(1'000'000);  // 0.01 L-BTC
        });
        // Each holding is worth 0.01 * 0.4 = 0.004. Alone that shows as 0.00, but the sum of 0.008
        // shows as 0.01; adding the rounded figures would give 0.00.
        rig.from([](proto::From& f) {
            (*f.mutable_portfolio_prices()->mutable_prices_usd())[USDT] = 0.4;
            (*f.mutable_portfolio_prices()->mutable_prices_usd())[LBTC] = 0.4;
        });
        Balances& balances = rig.state.balances();
        QCOMPARE(balances.defaultCurrencyValueText(QString::fromStdString(USDT)), QStringLiteral("0.00"));
        QCOMPARE(balances.totalDefaultCurrency(), QStringLiteral("0.01"));
        // The total is turned back at the L-BTC price from the unrounded sum: 0.008 / 0.4 = 0.02.
        // From the rounded 0.01 it would be 0.025.
        QCOMPARE(balances.totalLbtc(), QStringLiteral("0.02000000"));
    }

    void conversionRatesAccumulateAndChooseTheDefault()
    {
        Rig rig;
        Balances& balances = rig.state.balances();
        QSignalSpy changed{&balances, &Balances::pricesChanged};
        rig.from([](proto::From& f) {
            (*f.mutable_conversion_rates()->mutable_usd_conversion_rates())["EUR"] = 0.9;
            (*f.mutable_conversion_rates()->mutable_usd_conversion_rates())["USD"] = 1.0;
        });
        // The currencies are sorted by name, and USD is the default until the user chooses
        // another.
        QCOMPARE(balances.currencies(), (QStringList{"EUR", "USD"}));
        QCOMPARE(balances.defaultCurrencyTicker(), QStringLiteral("USD"));
        rig.from([](proto::From& f) {
            (*f.mutable_conversion_rates()->mutable_usd_conversion_rates())["EUR"] = 0.0;
            (*f.mutable_conversion_rates()->mutable_usd_conversion_rates())["CHF"] = 0.8;
        });
        // CHF joins the earlier currencies, since an answer adds to the rates and does not replace
        // the whole set.
        QCOMPARE(balances.currencies(), (QStringList{"CHF", "EUR", "USD"}));
        // EUR is at index 1 after CHF. The rate of 0.0 in the second answer was ignored and the
        // earlier 0.9 still holds, because nothing could be converted at zero.
        QCOMPARE(balances.conversionRates()[1].rate.toString(), std::string{"0.9"});
        const qsizetype before = changed.count();
        rig.from([](proto::From& f) { (*f.mutable_conversion_rates()->mutable_usd_conversion_rates())["USD"] = 1.0; });
        QCOMPARE(changed.count(), before);  // nothing new: nobody is told
        balances.setDefaultCurrency(QStringLiteral("EUR"));
        // The choice is written to the configuration as well, so both places have to agree.
        QCOMPARE(rig.state.configuration().defaultCurrency(), QStringLiteral("EUR"));
        QCOMPARE(balances.defaultCurrencyTicker(), QStringLiteral("EUR"));
    }

    void pricesAreAskedOnlyWithAClientThenEveryTenSeconds()
    {
        Rig rig;
        // The loop is built before any client exists and has to notice by itself when one starts
        // and when it goes.
        RatesLoop loop{rig.wallet, rig.platform};
        // The platform's clock moves by hand, so a minute passes at once. Without a client there
        // is neither a request nor a timer that would wake the app for nothing.
        rig.platform.advance(std::chrono::milliseconds{60'000});
        QCOMPARE(fake.requestCount(), 0);
        QCOMPARE(rig.platform.pendingTimers(), std::size_t{0});
        QVERIFY(rig.wallet.startClient());
        const auto asked = [&] {
            return std::pair{countOf(proto::To::kPortfolioPrices), countOf(proto::To::kConversionRates)};
        };
        // The first question goes out as soon as the client is there, without waiting for the
        // first ten seconds.
        QCOMPARE(asked(), (std::pair{1, 1}));
        // One millisecond short of the interval nothing is asked; the next advance by 1 completes
        // the 10'000 and raises both counts.
        rig.platform.advance(std::chrono::milliseconds{9'999});
        QCOMPARE(asked(), (std::pair{1, 1}));
        rig.platform.advance(std::chrono::milliseconds{1});
        QCOMPARE(asked(), (std::pair{2, 2}));
        // Twenty seconds hold two ticks, so both counts go from 2 to 4. One timer is pending
        // afterwards, which shows that ticks do not pile up.
        rig.platform.advance(std::chrono::milliseconds{20'000});
        QCOMPARE(asked(), (std::pair{4, 4}));
        QCOMPARE(rig.platform.pendingTimers(), std::size_t{1});
        // The client goes: no tick is left running and nothing more is asked.
        rig.state.client().setHandle(0);
        rig.platform.advance(std::chrono::milliseconds{60'000});
        QCOMPARE(asked(), (std::pair{4, 4}));
        QCOMPARE(rig.platform.pendingTimers(), std::size_t{0});
    }

    // ---- receive addresses --------------------------------------------------------

    void receiveAddressesTakeOnlyTheAnswerAsked()
    {
        Rig rig;
        QVERIFY(rig.wallet.startClient());
        Payments& payments = rig.state.payments();
        // Plays an answer of the library. It says which account the address belongs to, and that
        // is what the wallet compares with the account it asked for.
        const auto answer = [&](proto::Account account, const char* address) {
            rig.from([&](proto::From& f) {
                f.mutable_recv_address()->set_account(account);
                f.mutable_recv_address()->mutable_addr()->set_addr(address);
            });
        };
        rig.wallet.requestReceiveAddress(Assets::Account::Reg);
        // Switching or asking is recorded by account, and the regular account is the one named in
        // the request.
        QCOMPARE(requests().back().get_recv_address(), proto::REG);
        answer(proto::AMP_, "lq1late-amp");  // nobody asked for an AMP address
        QCOMPARE(payments.receiveAddress(), QString{});
        answer(proto::REG, "lq1regular-address");
        QCOMPARE(payments.receiveAddress(), QStringLiteral("lq1regular-address"));
        // The address is split into groups of four characters for reading, so the first is "lq1r".
        QCOMPARE(payments.receiveAddressGroups().first(), QStringLiteral("lq1r"));
        payments.setReceiveAccount(Assets::Account::Amp);
        rig.wallet.requestReceiveAddress(Assets::Account::Amp);
        // The regular address has to go as soon as the AMP one is asked for. Otherwise the user
        // could hand out an address of the wrong account while waiting.
        QCOMPARE(payments.receiveAddress(), QString{});  // not the regular one
        answer(proto::REG, "lq1second-regular");  // a late regular answer
        QCOMPARE(payments.receiveAddress(), QString{});
        answer(proto::AMP_, "VJLamp");
        QCOMPARE(payments.receiveAddress(), QStringLiteral("VJLamp"));
        // Goes back to the regular account and forgets the address, so the next receive starts
        // afresh.
        payments.resetReceive();
        QCOMPARE(payments.receiveAccount(), Assets::Account::Reg);
        QCOMPARE(payments.receiveAddress(), QString{});
    }

    // ---- addresses and coin control -----------------------------------------------

    void addressViewsAskBothAccountsAndForgetOnClose()
    {
        Rig rig;
        QVERIFY(rig.wallet.startClient());
        Payments& payments = rig.state.payments();
        // Opening is counted. The first view asks, the second one adds no request, and the answers
        // are kept until both have closed.
        rig.wallet.addressesViewOpened();
        rig.wallet.addressesViewOpened();  // a second view shares the answers
        std::vector<std::pair<proto::To::MsgCase, proto::Account>> sent;
        for (const auto& to : requests()) {
            // Both kinds of request have nothing but an account as their content, read from the
            // field that belongs to the message kind.
            sent.emplace_back(to.msg_case(), to.has_load_addresses() ? to.load_addresses() : to.load_utxos());
        }
        using P = std::pair<proto::To::MsgCase, proto::Account>;
        // Four requests in a fixed order, the regular account before the AMP one and addresses
        // before outputs. A fifth would mean that the second view asked again.
        QCOMPARE(sent, (std::vector<P>{{proto::To::kLoadAddresses, proto::REG}, {proto::To::kLoadUtxos, proto::REG},
                                       {proto::To::kLoadAddresses, proto::AMP_}, {proto::To::kLoadUtxos, proto::AMP_}}));
        // The AMP answers come between the regular ones.
        const auto addresses = [&](proto::Account account, std::vector<std::pair<const char*, bool>> list) {
            rig.from([&](proto::From& f) {
                f.mutable_load_addresses()->set_account(account);
                for (const auto& [address, internal] : list) {
                    auto* a = f.mutable_load_addresses()->add_addresses();
                    a->set_address(address);
                    a->set_is_internal(internal);
                }
            });
        };
        const auto utxos = [&](proto::Account account, std::vector<std::pair<const char*, std::uint64_t>> list) {
            rig.from([&](proto::From& f) {
                f.mutable_load_utxos()->set_account(account);
                // Output numbers start at 0 in every answer, so the outputs within one answer
                // differ although they share one transaction id.
                int vout = 0;
                for (const auto& [address, amount] : list) {
                    auto* u = f.mutable_load_utxos()->add_utxos();
                    u->set_txid("tx");
                    u->set_vout(static_cast<std::uint32_t>(vout++));
                    u->set_asset_id(LBTC);
                    u->set_amount(amount);
                    u->set_address(address);
                }
            });
        };
        addresses(proto::REG, {{"r-ext", false}, {"r-int", true}, {"r-empty", false}});
        addresses(proto::AMP_, {{"m-ext", false}});
        utxos(proto::AMP_, {{"m-ext", 7}});
        // An account is shown once both its addresses and its outputs are in. The regular
        // addresses are known here, but their outputs are still missing, so they do not appear
        // yet.
        QCOMPARE(payments.addressList()->count(), 1);  // the AMP list, with its output
        utxos(proto::REG, {{"r-ext", 5}, {"r-int", 6}});
        QCOMPARE(payments.addressesState(), Payments::LoadState::Data);
        // Three addresses have an output: "r-ext", "r-int" and "m-ext".
        QCOMPARE(payments.addressList()->count(), 3);  // hideEmpty: not "r-empty"
        payments.setBalanceFilter(Payments::BalanceFilter::ShowAll);
        QCOMPARE(payments.addressList()->count(), 4);
        payments.setWalletFilter(Payments::WalletFilter::Regular);
        payments.setTypeFilter(Payments::TypeFilter::External);
        // The filters work together: regular and external leaves "r-ext" and "r-empty", the latter
        // because empty addresses are shown now.
        QCOMPARE(payments.addressList()->count(), 2);
        // Coin control offers the regular addresses with outputs.
        QCOMPARE(payments.inputAddresses().size(), std::size_t{2});
        QCOMPARE(payments.selectAllInputs(), 2);
        // Both regular outputs are chosen, 5 + 6 = 11 units. The inner address "r-int" is among
        // them although the list's type filter hides it, so the filters do not limit coin control.
        QCOMPARE(payments.selectionTotals().first().amount, QStringLiteral("0.00000011"));
        rig.wallet.addressesViewClosed();
        QCOMPARE(payments.addressesState(), Payments::LoadState::Data);  // one view left
        rig.wallet.addressesViewClosed();
        QCOMPARE(payments.addressesState(), Payments::LoadState::Empty);
        QCOMPARE(payments.addressList()->count(), 0);
        // Closing the last view sets the filters back, so the next one starts with empty addresses
        // hidden.
        QCOMPARE(payments.balanceFilter(), Payments::BalanceFilter::HideEmpty);
        QCOMPARE(payments.selectedInputCount(), 2);  // the send flow keeps what was chosen
        payments.removeAllInputs();
        QCOMPARE(payments.selectedInputCount(), 0);
        // An answer for nobody changes nothing; opening again asks afresh.
        addresses(proto::REG, {{"r-ext", false}});
        QCOMPARE(payments.addressesState(), Payments::LoadState::Empty);
        // The count is taken first because the earlier requests stay on record; opening again has
        // to add all four, for both accounts.
        const int before = fake.requestCount();
        rig.wallet.addressesViewOpened();
        QCOMPARE(fake.requestCount(), before + 4);
    }

    void aChangedAddressListShowsOnlyAddressesWithOutputsAgain()
    {
        Rig rig;
        QVERIFY(rig.wallet.startClient());
        Payments& payments = rig.state.payments();
        rig.wallet.addressesViewOpened();
        // The two messages are kept and used again below. The second has an account but no
        // outputs, so every address in this test is an empty one.
        proto::From a;
        a.mutable_load_addresses()->set_account(proto::REG);
        a.mutable_load_addresses()->add_addresses()->set_address("r1");
        proto::From u;
        u.mutable_load_utxos()->set_account(proto::REG);
        QVERIFY(rig.wallet.dispatcher().dispatch(a));
        QVERIFY(rig.wallet.dispatcher().dispatch(u));
        // Needed to see "r1" at all, as it has no outputs.
        payments.setBalanceFilter(Payments::BalanceFilter::ShowAll);
        QCOMPARE(payments.addressList()->count(), 1);
        // An answer only comes when asked: a reopened view asks, and the new list differs.
        rig.wallet.addressesViewClosed();
        rig.wallet.addressesViewOpened();
        // Set again after reopening, because closing has already put the filter back. The change
        // checked below can therefore only come from the new answer.
        payments.setBalanceFilter(Payments::BalanceFilter::ShowAll);
        // The message now has "r1" and "r2", so it differs from the list the wallet had before.
        a.mutable_load_addresses()->add_addresses()->set_address("r2");
        QVERIFY(rig.wallet.dispatcher().dispatch(a));
        QVERIFY(rig.wallet.dispatcher().dispatch(u));
        QCOMPARE(payments.balanceFilter(), Payments::BalanceFilter::HideEmpty);
        // Both addresses are empty, and with the filter back at its default neither is shown.
        QCOMPARE(payments.addressList()->count(), 0);
    }

    void theSelectionIsCappedAndAddedInOneBatch()
    {
        Rig rig;
        QVERIFY(rig.wallet.startClient());
        Payments& payments = rig.state.payments();
        rig.wallet.addressesViewOpened();
        rig.from([](proto::From& f) {
            f.mutable_load_addresses()->set_account(proto::REG);
            f.mutable_load_addresses()->add_addresses()->set_address("r1");
        });
        rig.from([](proto::From& f) {
            f.mutable_load_utxos()->set_account(proto::REG);
            // 300 outputs on one address, which is 44 more than the selection can hold.
            for (std::uint32_t vout = 0; vout < 300; ++vout) {
                auto* u = f.mutable_load_utxos()->add_utxos();
                u->set_txid("big");
                u->set_vout(vout);
                u->set_asset_id(LBTC);
                u->set_amount(1);
                u->set_address("r1");
            }
        });
        QSignalSpy changed{&payments, &Payments::selectionChanged};
        // The result is the number of outputs added and not the number found: 256 of the 300.
        QCOMPARE(payments.selectAllInputs(QStringLiteral("r1")), 256);
        // One signal for the whole batch; 256 of them would make every view work out its totals
        // that often.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(payments.selectedInputCount(), payments.maxSelectedInputs());
        QVERIFY(!payments.setInputSelected(QStringLiteral("big"), 299, true));  // full
        // Taking one out frees one place, which output 299, refused a moment ago, can then fill.
        QVERIFY(payments.setInputSelected(QStringLiteral("big"), 0, false));
        QVERIFY(payments.setInputSelected(QStringLiteral("big"), 299, true));
        QVERIFY(payments.isInputSelected(QStringLiteral("big"), 299));
        QCOMPARE(payments.selectAllInputs(), 0);  // full again, nothing added
        // Inputs of two accounts cannot be mixed in one payment, so the choice made for the
        // regular account is dropped.
        payments.setInputsAccount(Assets::Account::Amp);  // another account starts empty
        QCOMPARE(payments.selectedInputCount(), 0);
    }

    // ---- payments -----------------------------------------------------------------

    void outputsPaymentSendIsByteExact()
    {
        Rig rig;
        QVERIFY(rig.wallet.startClient());
        rig.standardAssets();
        Payments& payments = rig.state.payments();
        // Gives the raw bytes of the last request, so that the comparison covers field order and
        // presence and not just the decoded values.
        const auto lastCreate = [&] {
            const auto all = requests();
            return all.empty() ? std::string{} : fake.request(fake.requestCount() - 1);
        };
        // One recipient: the send form.
        QCOMPARE(rig.wallet.outputsPaymentSend(), QString{});  // nothing entered: no request
        QCOMPARE(countOf(proto::To::kCreateTx), 0);
        payments.setSendAssetId(QString::fromStdString(USDT));
        // The space between the thousands is accepted. USDt has 2 decimals, so 1000.5 becomes
        // 100050 units.
        payments.setSendAmount(QStringLiteral("1 000.5"));
        payments.setSendAddress(QStringLiteral("lq1alice"));
        QCOMPARE(rig.wallet.outputsPaymentSend(), QString{});
        // The expected message is built by hand and encoded in the same way. A field that the
        // wallet sets in addition, even to its default, would show as a difference.
        proto::To one;
        auto* addressee = one.mutable_create_tx()->add_addressees();
        addressee->set_address("lq1alice");
        addressee->set_amount(100050);
        addressee->set_asset_id(USDT);
        QCOMPARE(lastCreate(), encodeMessage(one));
        QCOMPARE(payments.createTxState(), Payments::CreateTxState::Creating);

        // Several recipients with coin control: outpoints in selection order.
        QVERIFY(payments.insertOutput(QStringLiteral("lq1bob"), QString::fromStdString(LBTC), QStringLiteral("0.5")));
        QVERIFY(payments.insertOutput(QStringLiteral("lq1carol"), QString::fromStdString(ASSET_X), QStringLiteral("2")));
        // An amount of zero is refused and leaves the list as it was, so two outputs remain.
        QVERIFY(!payments.insertOutput(QStringLiteral("lq1dave"), QString::fromStdString(LBTC), QStringLiteral("0")));
        QCOMPARE(payments.outputsCount(), 2);
        // Each input covers its output: 60'000'000 against 50'000'000 units of L-BTC, and
        // 300'000'000 against 200'000'000 of X.
        std::vector<wallet::UtxosItem> inputs{{"in2", 1, LBTC, 60'000'000, false, true, proto::REG},
                                              {"in1", 0, ASSET_X, 300'000'000, false, true, proto::REG}};
        QVERIFY(payments.addInputs(inputs));
        // The form still has the payment to "lq1alice", but once the list has entries the list
        // alone is sent.
        QCOMPARE(rig.wallet.outputsPaymentSend(), QString{});
        proto::To several;
        auto* create = several.mutable_create_tx();
        auto* bob = create->add_addressees();
        bob->set_address("lq1bob");
        bob->set_amount(50'000'000);
        bob->set_asset_id(LBTC);
        auto* carol = create->add_addressees();
        carol->set_address("lq1carol");
        carol->set_amount(200'000'000);
        carol->set_asset_id(ASSET_X);
        // "in2" was chosen first and has to come first; sorting the inputs by id would change the
        // bytes.
        auto* in2 = create->add_utxos();
        in2->set_txid("in2");
        in2->set_vout(1);
        auto* in1 = create->add_utxos();
        in1->set_txid("in1");
        in1->set_vout(0);
        QCOMPARE(lastCreate(), encodeMessage(several));

        // The library proposes; the created transaction's addressees are the recipients.
        rig.from([&](proto::From& f) {
            // Plays the library's proposal, which repeats the request together with the fee that
            // the wallet then shows.
            auto* created = f.mutable_create_tx_result()->mutable_created_tx();
            created->set_id("c1");
            *created->mutable_req() = several.create_tx();
            created->set_network_fee(250);
            created->set_fee_per_byte(0.1);
        });
        QCOMPARE(payments.createTxState(), Payments::CreateTxState::Created);
        QCOMPARE(payments.createdTx()->req().addressees_size(), 2);
        // The 250 units are shown with the L-BTC precision, and the rate below always with three
        // decimals as 0.100.
        QCOMPARE(payments.createdTxTexts().networkFee, QStringLiteral("0.00000250 L-BTC"));
        QCOMPARE(payments.createdTxTexts().feePerByte, QStringLiteral("0.100 s/b"));

        // Outputs in error send nothing and say why.
        payments.resetOutputs();
        // An id that no asset record has, so the amount cannot be turned into units and nothing
        // may be sent.
        payments.setSendAssetId(QStringLiteral("not-an-asset"));
        payments.setSendAmount(QStringLiteral("1"));
        payments.setSendAddress(QStringLiteral("lq1x"));
        const int before = countOf(proto::To::kCreateTx);
        QCOMPARE(rig.wallet.outputsPaymentSend(), QString{});  // assetNotFound carries no text
        // A list is valid JSON but not an outputs document, so it is refused. The reader then
        // holds an error and the send goes back to the form, which is still wrong.
        QCOMPARE(payments.decodeOutputs(QStringLiteral("[]")), false);
        QCOMPARE(rig.wallet.outputsPaymentSend(), QString{});  // the reader's error falls back to the form
        // Neither of the two attempts reached the library, even though both returned an empty
        // text.
        QCOMPARE(countOf(proto::To::kCreateTx), before);
    }

    void aSinglePaymentGoesUpToTheBalance()
    {
        Rig rig;
        QVERIFY(rig.wallet.startClient());
        rig.standardAssets();
        rig.from([](proto::From& f) {
            f.mutable_balance_update()->set_account(proto::REG);
            auto* b = f.mutable_balance_update()->add_balances();
            b->set_asset_id(LBTC);
            b->set_amount(1000);
        });
        const QString lbtc = QString::fromStdString(LBTC);
        QStringList lines;
        // A logger that writes into the local list takes over for one call. It has to be replaced
        // again before the list goes out of scope, as it refers to it.
        replaceLoggerForTests(std::make_unique<Logger>(
            QStringLiteral("Corvanta"), [&](LogLevel, const QString& line) { lines.append(line); }, true));
        // 1001 units against a balance of 1000: one unit too many is refused before the library is
        // asked.
        QVERIFY(!rig.wallet.selectPaymentSend(QStringLiteral("0.00001001"), lbtc, QStringLiteral("lq1bob")));
        replaceLoggerForTests(nullptr);
        QVERIFY2(lines.join('\n').contains(QStringLiteral("Incorrect amount 0.00001001")), qPrintable(lines.join('\n')));
        QVERIFY(!rig.wallet.selectPaymentSend(QStringLiteral("0"), lbtc, QStringLiteral("lq1bob")));
        // The amount is fine here, but the address is not a Liquid one, so the payment stops at
        // the address check.
        QVERIFY(!rig.wallet.selectPaymentSend(QStringLiteral("0.00001"), lbtc, QStringLiteral("bc1qnotliquid")));
        QCOMPARE(countOf(proto::To::kCreateTx), 0);
        // Exactly the balance of 1000 units is allowed. The request has the full amount; the fee
        // is not taken off at this point.
        QVERIFY(rig.wallet.selectPaymentSend(QStringLiteral("0.00001"), lbtc, QStringLiteral("lq1bob")));
        QCOMPARE(countOf(proto::To::kCreateTx), 1);
        QCOMPARE(requests().back().create_tx().addressees(0).amount(), 1000);
    }

    void paymentUrisReadWithTheStoresAssets()
    {
        Rig rig;
        rig.standardAssets();
        // The text has a plus sign for the space in the label and an asset id that is looked up in
        // the wallet's assets for its ticker.
        const BIP21ResultView read = rig.wallet.parseBIP21(
            QStringLiteral("liquidnetwork:lq1abc?amount=0.5&label=Coffee+shop&assetid=") + QString::fromStdString(USDT),
            QStringLiteral("liquidnetwork"));
        QCOMPARE(read.error, QString{});
        QCOMPARE(read.address, QStringLiteral("lq1abc"));
        QCOMPARE(read.amount, QStringLiteral("0.5"));
        QCOMPARE(read.ticker, QStringLiteral("USDt"));
        QCOMPARE(read.label, QStringLiteral("Coffee shop"));
        QCOMPARE(read.addressType, QStringLiteral("liquidnetwork"));
        // Without an asset id the request is for L-BTC, and a negative amount reads as 0 and does
        // not make the address invalid.
        const BIP21ResultView noAsset =
            rig.wallet.parseBIP21(QStringLiteral("bitcoin:bc1q?amount=-1"), QStringLiteral("bitcoin"));
        QCOMPARE(noAsset.assetId, QString::fromStdString(LBTC));
        QCOMPARE(noAsset.amount, QStringLiteral("0"));
        // "%zz" is no valid percent code, so the whole text is refused with an error and not read
        // in part.
        QCOMPARE(rig.wallet.parseBIP21(QStringLiteral("liquidnetwork:lq1?amount=%zz"), QStringLiteral("liquidnetwork"))
                     .error,
                 QStringLiteral("Invalid BIP21 address"));
        // The address checks ask the library only with a client and a text.
        QVERIFY(!rig.wallet.isLiquidAddress(QStringLiteral("lq1abc")));
        QVERIFY(rig.wallet.startClient());
        QVERIFY(rig.wallet.isLiquidAddress(QStringLiteral("lq1abc")));
        QVERIFY(!rig.wallet.isLiquidAddress(QString{}));
        // The fake counts calls that break the library's rules. It stays at 0, so neither the
        // check without a client nor the one with an empty text got that far in a wrong way.
        QCOMPARE(fake.misuse(), 0);
    }

    void theOutputsFileRoundTrips()
    {
        Rig rig;
        QVERIFY(rig.wallet.startClient());
        rig.standardAssets();
        Payments& payments = rig.state.payments();
        // Checked before any output exists; the record of calls stays empty, so the user is not
        // asked for a path that would not be used.
        QVERIFY(!rig.wallet.saveOutputsFile());  // nothing to save: no dialog
        QVERIFY(rig.platform.calls.isEmpty());
        QVERIFY(payments.insertOutput(QStringLiteral("lq1bob"), QString::fromStdString(LBTC), QStringLiteral("0.5")));
        QVERIFY(payments.insertOutput(QStringLiteral("lq1carol"), QString::fromStdString(USDT), QStringLiteral("3.25")));
        QTemporaryDir out;
        // The same path answers the save dialog and the open dialog, so the second step reads what
        // the first one wrote.
        rig.platform.chosenPath = out.filePath(QStringLiteral("outputs.json"));
        QVERIFY(rig.wallet.saveOutputsFile());
        // The suggested name has the platform's time in milliseconds, which is fixed in the tests
        // and equals T0.
        QCOMPARE(rig.platform.calls.last(),
                 QStringLiteral("saveFileName /home/user/Documents Corvanta_1700000000000_unsigned.json"));
        // A copy taken before the reset, to compare with what comes back from the file.
        const auto saved = payments.derivedOutputs();
        payments.resetOutputs();
        QCOMPARE(payments.outputsCount(), 0);
        QVERIFY(rig.wallet.openOutputsFile());
        QCOMPARE(payments.outputsCount(), 2);
        // Compared as receivers, in the form that is sent, so asset, address and amount have all
        // survived the way through the file.
        QCOMPARE(*wallet::receiversOf(payments.derivedOutputs()), *wallet::receiversOf(saved));
        rig.platform.chosenPath.reset();
        // Cancelling returns false like a failure but does not touch the outputs, unlike a file
        // that cannot be read.
        QVERIFY(!rig.wallet.openOutputsFile());  // cancelled: the list stays
        QCOMPARE(payments.outputsCount(), 2);
    }

    void theOutputsFileErrors_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");
        // Each row breaks the document in its own way and names the text the user should see. The
        // texts tell a wrong kind of file, a wrong version, broken JSON and a wrong structure
        // apart.
        QTest::newRow("wrong type") << QByteArray{R"({"type":"other","version":"3","receivers":[{}]})"}
                                    << "Wrong type of file";
        // The receiver in it is an empty object, yet the version is what gets reported.
        QTest::newRow("wrong version") << QByteArray{R"({"type":"corvanta_app","version":"1","receivers":[{}]})"}
                                       << "Wrong version of file";
        QTest::newRow("not json") << QByteArray{"{receivers"} << "Json file syntax error";
        QTest::newRow("no receivers") << QByteArray{R"({"type":"corvanta_app","version":"2","receivers":[]})"}
                                      << "File structure error";
        QTest::newRow("amount as text")
            << QByteArray{R"({"type":"corvanta_app","version":"2","receivers":[{"satoshi":"1000"}]})"}
            << "File structure error";
    }

    void theOutputsFileErrors()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        Rig rig;
        rig.standardAssets();
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("bad.json"));
        QFile file{path};
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        rig.platform.chosenPath = path;
        QVERIFY(!rig.wallet.openOutputsFile());
        // The reader holds either a result or an error, so the type is asked for first; a null
        // pointer means that the file was accepted.
        const auto* failed = std::get_if<wallet::OutputsError>(&rig.state.payments().outputsReader());
        QVERIFY(failed != nullptr);
        // The message is optional, since some errors have no text. A missing one is compared as an
        // empty string and fails here.
        QCOMPARE(QString::fromStdString(failed->message.value_or("")), error);
        // The send falls back to the form, which is empty: nothing to send.
        QCOMPARE(rig.state.payments().outputsCount(), 0);
    }

    void payjoinFeeAssetFollowsTheBalances()
    {
        Rig rig;
        rig.standardAssets();
        // Replaces the plain USDt record with one that can pay fees through payjoin. Without that
        // flag it would not be offered as a fee asset.
        rig.wallet.addAsset(payjoinUsdt());
        Payments& payments = rig.state.payments();
        const auto balance = [&](std::initializer_list<std::pair<std::string, std::int64_t>> list) {
            rig.from([&](proto::From& f) {
                f.mutable_balance_update()->set_account(proto::REG);
                for (const auto& [asset, amount] : list) {
                    auto* b = f.mutable_balance_update()->add_balances();
                    b->set_asset_id(asset);
                    b->set_amount(amount);
                }
            });
        };
        // 500 units are 5.00 USDt, exactly what is sent below, so nothing is left over for the
        // fee.
        balance({{USDT, 500}});
        payments.setSendAssetId(QString::fromStdString(USDT));
        payments.setSendAmount(QStringLiteral("5"));
        payments.setSendAddress(QStringLiteral("lq1bob"));
        // Both are offered although the wallet holds no L-BTC; which of them is the default
        // depends on the balances.
        QCOMPARE(payments.feeAssetIds(), (QStringList{QString::fromStdString(USDT), QString::fromStdString(LBTC)}));
        QCOMPARE(payments.feeAssetId(), QString::fromStdString(USDT));  // no L-BTC to pay with
        // Fee and payment are in the same asset and the payment takes all of it, so the fee has to
        // come out of the amount sent.
        QVERIFY(payments.deductFee());  // the output sends all of it
        QCOMPARE(payments.feeChoices().feeAssetId, std::optional<std::string>{USDT});
        // The new balance alone moves the default to L-BTC. The user has typed nothing more, so
        // the form has to react to balance updates.
        balance({{USDT, 500}, {LBTC, 1000}});
        QCOMPARE(payments.feeAssetId(), QString::fromStdString(LBTC));
        QVERIFY(!payments.deductFee());
        // A refused choice returns false; X can pay no fee here.
        QVERIFY(!payments.setFeeAsset(QString::fromStdString(ASSET_X)));  // not in the list
    }

    // The user's fee asset lives with the send's fee block: it stays while the block
    // shows, goes back to the default when the block leaves, and a new send starts from
    // the default whatever the last one chose.
    void feeAssetChoiceLivesWithTheFeeBlock()
    {
        Rig rig;
        rig.standardAssets();
        rig.wallet.addAsset(payjoinUsdt());
        rig.from([](proto::From& f) {
            f.mutable_balance_update()->set_account(proto::REG);
            // 5.00 USDt for the payment and 1000 units of L-BTC for the fee, so L-BTC is the
            // default from the start.
            for (const auto& [asset, amount] : {std::pair{USDT, 500}, std::pair{LBTC, 1000}}) {
                auto* b = f.mutable_balance_update()->add_balances();
                b->set_asset_id(asset);
                b->set_amount(amount);
            }
        });
        Payments& payments = rig.state.payments();
        ViewScopes& scopes = rig.state.scopes();
        const QString lbtc = QString::fromStdString(LBTC);
        const QString tether = QString::fromStdString(USDT);
        // Fills the form in the same way each time, because resetting the outputs also empties it.
        const auto typeSend = [&] {
            payments.setSendAssetId(tether);
            payments.setSendAmount(QStringLiteral("5"));
            payments.setSendAddress(QStringLiteral("lq1bob"));
        };
        typeSend();
        QCOMPARE(payments.feeAssetId(), lbtc);  // L-BTC can pay

        scopes.open(Scope::SendFee);
        QVERIFY(payments.setFeeAsset(tether));
        // Nothing is pending while the block is open, so releasing must leave the user's choice
        // alone.
        scopes.releasePending();
        QCOMPARE(payments.feeAssetId(), tether);
        QCOMPARE(payments.feeChoices().feeAssetId, std::optional<std::string>{USDT});
        scopes.close(Scope::SendFee);
        // Closing is followed by releasing the pending scopes, and after this step the choice is
        // gone. A block that is open at that moment keeps it, as shown above.
        scopes.releasePending();
        QCOMPARE(payments.feeAssetId(), lbtc);

        scopes.open(Scope::SendFee);
        QVERIFY(payments.setFeeAsset(tether));
        // This time the block stays open and the send itself is reset. The choice must go then as
        // well, so it does not carry over into the next payment.
        payments.resetOutputs();
        typeSend();
        QCOMPARE(payments.feeAssetId(), lbtc);
        scopes.close(Scope::SendFee);
        scopes.releasePending();
    }

    // ---- icons --------------------------------------------------------------------

    void builtInTokenIconShowsBeforeTheLibraryNamesIt()
    {
        Rig rig;
        // The id is passed with its length, so the conversion does not depend on a closing null
        // character.
        const QString exo = QString::fromLatin1(wallet::EXO_TOKEN_ASSET_ID.data(),
                                                static_cast<qsizetype>(wallet::EXO_TOKEN_ASSET_ID.size()));
        // No asset record has been inserted, so the icon can come from nowhere but the app itself.
        AssetImageProvider provider{rig.state.assets()};
        QSize size;
        // Its 537-pixel icon, scaled down to the 128-pixel floor.
        const QImage icon = provider.requestImage(exo, &size, QSize{32, 32});
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.size(), QSize(128, 128));
        QCOMPARE(size, icon.size());
        // The same question again must find the stored image; the count below would be 2 if it
        // were kept a second time.
        provider.requestImage(exo, &size, QSize{32, 32});
        QCOMPARE(provider.cachedImages(), 1);
    }

    // Every view that asks gets an icon of the asked size: the help outline without an
    // id (and a warning), the filled help icon for an unknown asset or one without a
    // usable icon; neither is kept, so a later icon of that asset still shows.
    void assetsWithoutAnIconShowTheHelpIcon()
    {
        Rig rig;
        rig.standardAssets();
        proto::Asset broken = makeAsset(USDT, "USDt", 2, "Tether USD");
        // The text is no valid base64, so the record has an icon field that cannot be turned into
        // an image.
        broken.set_icon("not base64 at all!");
        rig.state.assets().insertAsset(broken);
        AssetImageProvider provider{rig.state.assets()};
        // Kept for the run: the logger writes to it from now on.
        static QStringList lines;
        lines.clear();
        captureLog(lines);
        QSize size;
        // Both pictures are made in the requested size up front and compared pixel by pixel with
        // what the provider returns.
        const QImage outline = helpIcon(HelpIcon::outline, QSize{20, 20});
        const QImage filled = helpIcon(HelpIcon::filled, QSize{20, 20});
        QVERIFY(outline != filled);
        QCOMPARE(provider.requestImage(QString{}, &size, QSize{20, 20}), outline);
        QVERIFY(lines.contains(QStringLiteral("Corvanta: Asset icon data is empty! Using default icon")));
        // Remembers the number of log lines so far, as the three cases below are normal and must
        // not add a warning.
        const auto warnings = lines.size();
        // In turn an asset without an icon, one with an unusable icon and one that the wallet does
        // not know.
        for (const std::string& id : {ASSET_X, USDT, std::string(64, 'f')}) {
            QCOMPARE(provider.requestImage(QString::fromStdString(id), &size, QSize{20, 20}), filled);
            QCOMPARE(size, QSize(20, 20));
        }
        QCOMPARE(lines.size(), warnings);
        QCOMPARE(provider.cachedImages(), 0);
        // Something is drawn: a view never shows an empty box for an asset.
        int opaque = 0;
        // Counts the pixels that are not fully transparent. More than 100 of the 400 have to be
        // drawn, so an empty picture of the right size does not pass.
        for (int y = 0; y < filled.height(); ++y)
            for (int x = 0; x < filled.width(); ++x) opaque += qAlpha(filled.pixel(x, y)) > 0 ? 1 : 0;
        QVERIFY(opaque > 100);
    }

    // Only an icon wider and taller than asked is scaled, and then to no less than 128
    // pixels a side.
    void iconsScaleOnlyWhenLargerAndNeverBelow128()
    {
        // The rule looks at both sides: 200 x 50 is wider than 100 x 100 but not taller and stays
        // as it is. A 64 x 64 image asked for at 32 x 32 does count as larger and ends up at 128 x
        // 128 because of the lower limit. A request of 0 x 0 means no scaling.
        const struct {
            QSize image;
            QSize requested;
            std::optional<QSize> scaled;
        } cases[] = {
            {{512, 512}, {32, 32}, QSize{128, 128}},   {{64, 64}, {32, 32}, QSize{128, 128}},
            {{64, 64}, {100, 100}, std::nullopt},      {{200, 50}, {100, 100}, std::nullopt},
            {{600, 400}, {300, 200}, QSize{300, 200}}, {{600, 400}, {0, 0}, std::nullopt},
        };
        for (const auto& c : cases) {
            // No value means that the image is used in its own size, which differs from a scaled
            // size that happens to be equal.
            QCOMPARE(iconScaledSize(c.image, c.requested), c.scaled);
        }
    }

    void anAssetSentTwiceUnchangedNotifiesNobody()
    {
        Rig rig;
        // Counts the change signals, since each one makes the views read the assets again.
        QSignalSpy changed{&rig.state.assets(), &Assets::assetsChanged};
        rig.wallet.addAsset(makeAsset(USDT, "USDt", 2, "Tether USD"));
        rig.wallet.addAsset(makeAsset(USDT, "USDt", 2, "Tether USD"));
        QCOMPARE(changed.count(), 1);
        // One letter of the ticker differs in case, and that is enough to count as a change.
        rig.wallet.addAsset(makeAsset(USDT, "USDT", 2, "Tether USD"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(rig.state.assets().ticker(QString::fromStdString(USDT)), QStringLiteral("USDT"));
        // An unknown asset is taken to have 8 decimals, the same number that rows of unknown
        // assets use in the history.
        QCOMPARE(rig.state.assets().precision(QStringLiteral("unknown")), 8);
    }
};

// Creates the application object that the event loop and the images need, then runs the slots. The
// class is defined in this source file, so its generated moc code has to be included after it.
QTEST_MAIN(WalletStateTest)
#include "wallet_state_test.moc"
