// A language switch reaches the texts the state makes in C++ at once: the history's kind
// names, "Unconfirmed n/m", the side words, "Multiple outputs" and the dates' month
// names are read anew by every open list and details view when the language changes,
// not when a row next changes; the other families re-announce their C++-made texts. The
// dates follow the chosen language, not the system's.
#include "app/core/corvanta_wallet.h"
#include "app/core/dispatcher.h"
#include "app/core/qml_types.h"
#include "app/core/translations.h"
#include "tests/app/recording_platform.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QtTest>

using namespace corvanta;
using namespace corvanta::app;

namespace {

const std::string LBTC(64, '1');
const std::string USDT(64, '2');
constexpr std::int64_t T0 = 1'700'000'000'000;  // 2023-11-14 22:13:20 UTC
constexpr const char* DATE_PATTERN = "MMM d, yyyy 'at' HH:mm";

proto::Asset makeAsset(const std::string& id, const std::string& ticker, unsigned precision)
{
    proto::Asset asset;
    asset.set_asset_id(id);
    asset.set_ticker(ticker);
    asset.set_precision(precision);
    asset.set_name(ticker);
    return asset;
}

proto::TransItem receipt(const std::string& id, std::int64_t createdAt,
                         std::initializer_list<std::pair<std::string, std::int64_t>> balances,
                         std::optional<std::pair<unsigned, unsigned>> confs = std::nullopt)
{
    proto::TransItem item;
    item.set_id(id);
    item.set_created_at(createdAt);
    item.mutable_tx()->set_txid(id);
    for (const auto& [asset, amount] : balances) {
        auto* balance = item.mutable_tx()->add_balances();
        balance->set_asset_id(asset);
        balance->set_amount(amount);
    }
    if (confs) {
        item.mutable_confs()->set_count(confs->first);
        item.mutable_confs()->set_total(confs->second);
    }
    return item;
}

/// The state with start-up's wiring of the translations (a few Russian texts of this
/// test's own), over a library that never starts.
struct Program {
    Program() : wallet{state, std::make_unique<ClientLibrary>(QStringList{QStringLiteral("/nonexistent/lib.so")})}
    {
        translations.setLineSink([](LogLevel, const QString&) {});
        translations.setLanguage(QStringLiteral("en"));
        registerQmlTypes(state, wallet, flavor, &translations);
        proto::From env;
        env.mutable_env_settings()->set_policy_asset_id(LBTC);
        env.mutable_env_settings()->set_usdt_asset_id(USDT);
        env.mutable_env_settings()->set_eurx_asset_id(std::string(64, '3'));
        (void)wallet.dispatcher().dispatch(env);
        state.assets().insertAsset(makeAsset(LBTC, "L-BTC", 8));
        state.assets().insertAsset(makeAsset(USDT, "USDt", 2));
        // A confirmed L-BTC receipt, and a receipt of two unknown assets still waiting.
        proto::From_UpdatedTxs updated;
        *updated.add_items() = receipt("confirmed", T0, {{LBTC, 100'000}});
        *updated.add_items() =
            receipt("waiting", T0 + 60'000, {{std::string(64, 'a'), 5}, {std::string(64, 'b'), 7}}, {{1, 2}});
        state.transactions().update(updated);
    }
    ~Program() { translations.setLanguage(QStringLiteral("en")); }

    AppState state;
    CorvantaWallet wallet;
    FlavorView flavor;
    TranslationHost translations{QStringLiteral(":/test_i18n_state")};
};

QString localDate(std::int64_t ms, const QLocale& locale)
{
    return locale.toString(QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime), QString::fromLatin1(DATE_PATTERN));
}

int rowOf(const TransactionList& list, const QString& id)
{
    for (int row = 0; row < list.rowCount(); ++row) {
        if (list.data(list.index(row), TransactionList::IdRole).toString() == id) return row;
    }
    return -1;
}

}  // namespace

class LanguageStateTest : public QObject {
    Q_OBJECT

private slots:
    void historyTextsFollowTheLanguageAtOnce()
    {
        Program program;
        TransactionList& history = *program.state.transactions().history();
        TransactionList& lbtc = *program.state.transactions().assetTransactions(QString::fromStdString(LBTC));
        const int waiting = rowOf(history, QStringLiteral("waiting"));
        const int confirmed = rowOf(history, QStringLiteral("confirmed"));
        QVERIFY(waiting >= 0 && confirmed >= 0);
        const auto read = [&](int row, int role) { return history.data(history.index(row), role).toString(); };
        QCOMPARE(read(waiting, TransactionList::StatusTextRole), QStringLiteral("Unconfirmed 1/2"));
        QCOMPARE(read(waiting, TransactionList::ReceivedRole), QStringLiteral("Multiple outputs"));
        QCOMPARE(read(confirmed, TransactionList::TypeNameRole), QStringLiteral("Received"));
        QCOMPARE(read(confirmed, TransactionList::DateTimeRole), localDate(T0, QLocale{QStringLiteral("en")}));

        QSignalSpy rows{&history, &QAbstractItemModel::dataChanged};
        QSignalSpy assetRows{&lbtc, &QAbstractItemModel::dataChanged};
        QSignalSpy details{&program.state.transactions(), &Transactions::textsChanged};
        QCOMPARE(program.translations.setLanguage(QStringLiteral("ru")), QStringLiteral("ru"));
        QCOMPARE(program.state.shell().locale(), QStringLiteral("ru"));

        // Every row of every open list is announced once, and the details views once.
        QCOMPARE(rows.count(), 1);
        QCOMPARE(rows.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(rows.at(0).at(1).toModelIndex().row(), history.rowCount() - 1);
        QCOMPARE(assetRows.count(), 1);
        QCOMPARE(details.count(), 1);

        // What they read then is in the new language: kind names, the confirmation
        // count's word, side words, several unknown assets, month names.
        QCOMPARE(read(waiting, TransactionList::TypeNameRole), QStringLiteral("Получено"));
        QCOMPARE(read(waiting, TransactionList::StatusTextRole), QStringLiteral("Не подтверждено 1/2"));
        QCOMPARE(read(waiting, TransactionList::ReceivedRole), QStringLiteral("Несколько выходов"));
        QCOMPARE(read(confirmed, TransactionList::StatusTextRole), QStringLiteral("Подтверждено 2/2"));
        QCOMPARE(read(confirmed, TransactionList::FromActionRole), QStringLiteral("От"));
        const QString russianDate = localDate(T0, QLocale{QLocale::Russian});
        QVERIFY(russianDate != localDate(T0, QLocale{QLocale::English}));
        QCOMPARE(read(confirmed, TransactionList::DateTimeRole), russianDate);
        const TxDetailsView shown = program.state.transactions().details(QStringLiteral("confirmed"));
        QCOMPARE(shown.typeName, QStringLiteral("Получено"));
        QCOMPARE(shown.dateTime, russianDate);
        QCOMPARE(lbtc.data(lbtc.index(0), TransactionList::TypeNameRole).toString(), QStringLiteral("Получено"));

        // Choosing the language in use again announces nothing; going back reads English.
        program.translations.setLanguage(QStringLiteral("ru"));
        QCOMPARE(rows.count(), 1);
        program.translations.setLanguage(QStringLiteral("en"));
        QCOMPARE(rows.count(), 2);
        QCOMPARE(read(waiting, TransactionList::StatusTextRole), QStringLiteral("Unconfirmed 1/2"));
        QCOMPARE(read(confirmed, TransactionList::DateTimeRole), localDate(T0, QLocale{QStringLiteral("en")}));
    }

    // The other families whose texts are made in C++ tell their views to read them anew.
    void otherFamiliesReannounceTheirTexts()
    {
        Program program;
        AppState& state = program.state;
        const bool unlocked = state.instantSwap().swapButtonText() == QStringLiteral("Swap");
        QSignalSpy swap{&state.instantSwap(), &InstantSwap::quoteResultsChanged};
        QSignalSpy pegLines{&state.pegs(), &Pegs::pegInInfoLinesChanged};
        QSignalSpy pegPage{&state.pegs(), &Pegs::pageChanged};
        QSignalSpy orderForm{&state.orderEntry(), &OrderEntry::formChanged};
        QSignalSpy pinSetup{&state.pin(), &Pin::setupChanged};
        QSignalSpy pinUnlock{&state.pin(), &Pin::unlockChanged};
        // Text properties made in C++ that views bind to directly: their own notify signal.
        const auto notifyOf = [](QObject& object, const char* property) {
            const QMetaObject* meta = object.metaObject();
            return meta->property(meta->indexOfProperty(property)).notifySignal();
        };
        QSignalSpy pegMinimum{&state.pegs(), notifyOf(state.pegs(), "pegInMinimumText")};
        program.translations.setLanguage(QStringLiteral("ru"));
        for (QSignalSpy* spy : {&swap, &pegLines, &pegPage, &orderForm, &pinSetup, &pinUnlock}) {
            QCOMPARE(spy->count(), 1);
        }
        QVERIFY2(pegMinimum.count() >= 1, "the peg-in minimum's text is not read again");
        QCOMPARE(state.instantSwap().swapButtonText(),
                 unlocked ? QStringLiteral("Обменять") : QStringLiteral("Разблокировать"));
    }

    // Texts that reached the user in English whatever the language: an outputs file's
    // error, an unreadable payment request, a cancelled history export.
    void errorTextsGoThroughTranslation()
    {
        Program program;
        test::RecordingPlatform platform;
        program.wallet.setPlatform(platform);
        program.translations.setLanguage(QStringLiteral("ru"));
        QVERIFY(!program.state.payments().decodeOutputs(QStringLiteral(R"({"type":"other","version":"2"})")));
        const auto* fileError = std::get_if<wallet::OutputsError>(&program.state.payments().outputsReader());
        QVERIFY(fileError != nullptr);
        QCOMPARE(Payments::shownOutputsError(*fileError), QStringLiteral("Неверный тип файла"));
        QCOMPARE(
            program.wallet.parseBIP21(QStringLiteral("liquidnetwork:lq1?amount=%zz"), QStringLiteral("liquidnetwork"))
                .error,
            QStringLiteral("Неверный адрес BIP21"));
        platform.chosenPath.reset();
        program.wallet.exportCsv();
        QCOMPARE(program.state.transactions().csvError(), QStringLiteral("Неверный путь или отменено"));
    }
};

QTEST_GUILESS_MAIN(LanguageStateTest)
#include "language_state_test.moc"
