/*
 * Tests the kit's services from the URL check down to their effect on the platform. KitRig sets a
 * Kit on a RecordingPlatform, which writes calls down as text, so comparing the whole list shows
 * what reached the platform and also what did not. Helpers such as checkUrl, issuerUrl and
 * copyFileReplacing are called directly, without a rig. No state is shared between the tests, as
 * those that need a rig build their own. Qt Test runs a slot ending in _data first, then the slot
 * of the same name once for each row.
 */
#include "tests/app/kit/kit_test.h"

#include "app/core/client_library.h"
#include "app/core/corvanta_wallet.h"
#include "app/core/explorer.h"
#include "app/kit/amounts.h"
#include "app/kit/asset_amount.h"
#include "app/kit/kit.h"
#include "app/kit/platform/desktop_platform.h"
#include "app/kit/url_policy.h"
#include "app/state/app_state.h"
#include "tests/app/recording_platform.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvanta::app;
using namespace corvanta::app::kit;
using corvanta::app::test::RecordingPlatform;

namespace {

// The program's objects the services need, on a recording platform.
struct KitRig {
    // The library path leads nowhere, so the wallet has no client behind it. The explorer test
    // relies on this when it expects a request for blinding data to be refused.
    KitRig() : wallet{state, std::make_unique<ClientLibrary>(QStringList{QStringLiteral("/nonexistent/lib.so")})},
               kit{platform, state, wallet, QStringLiteral("/work/dir")}
    {
    }
    // Members are built in this order and destroyed in reverse. The wallet takes the state, and
    // kit takes the platform, the state and the wallet, so kit must stay last.
    AppState state;
    CorvantaWallet wallet;
    RecordingPlatform platform;
    Kit kit;
};

// A text field as the views have: text and cursor.
class Field : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(int cursorPosition MEMBER cursorPosition)

public:
    // The service cannot know this class and has to reach it as a QObject, through the property
    // names text and cursorPosition. The start values differ from what the paste test writes, so
    // an untouched field can be told from a changed one.
    QString text = QStringLiteral("before");
    int cursorPosition = 2;
};

}  // namespace

void KitServicesTest::urlPolicy_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");
    // An https address may lead to any host, not just to the explorer, and the case of the scheme
    // does not matter.
    QTest::newRow("https") << "https://blockstream.info/liquid/tx/ab" << true;
    QTest::newRow("https elsewhere") << "https://www.example.org/downloads/" << true;
    QTest::newRow("https upper-case scheme") << "HTTPS://example.org" << true;
    QTest::newRow("plain http") << "http://example.org/" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("data") << "data:text/html,hi" << false;
    QTest::newRow("app scheme") << "autheid://app/requests/?request_id=1" << false;
    // The host is the part after the @. What stands before it is user info, which makes the link
    // look as if it led to the bank.
    QTest::newRow("user info") << "https://bank.example@evil.example/" << false;
    QTest::newRow("https without host") << "https:///path" << false;
    QTest::newRow("blanks") << "https://exa mple.org" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("no scheme") << "example.org/page" << false;
    // A plain-http explorer a developer runs on loopback, configured as a base.
    QTest::newRow("configured base") << "http://127.0.0.1:5001/explorer/liquid/tx/ab" << true;
    QTest::newRow("configured base itself") << "http://127.0.0.1:5001/explorer" << true;
    // A base matches by whole path segments, so explorerx does not count as below explorer. In the
    // next row the dots resolve to /admin, outside the base, and in the last one the port differs
    // although host and path fit.
    QTest::newRow("beside the base") << "http://127.0.0.1:5001/explorerx/tx" << false;
    QTest::newRow("above the base") << "http://127.0.0.1:5001/explorer/../admin" << false;
    QTest::newRow("other port") << "http://127.0.0.1:5002/explorer/tx" << false;
}

void KitServicesTest::urlPolicy()
{
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    // The policy lists just the loopback base; the https rows must pass without being listed.
    const UrlPolicy policy{{QUrl{QStringLiteral("http://127.0.0.1:5001/explorer")}}};
    // A refused URL comes back without a value, so the test needs no knowledge of the reason for
    // the refusal.
    QCOMPARE(checkUrl(url, policy).url.has_value(), allowed);
}

void KitServicesTest::issuerLinkTakesOnlyAPlainHostName_data()
{
    QTest::addColumn<QString>("domain");
    // An empty link means that the domain is refused.
    QTest::addColumn<QString>("link");
    QTest::newRow("host") << "tether.to" << "https://tether.to";
    QTest::newRow("sub-domain with hyphen") << "my-issuer.example.org" << "https://my-issuer.example.org";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("path") << "example.org/evil" << "";
    QTest::newRow("port") << "example.org:8080" << "";
    QTest::newRow("user info") << "bank.example@evil.example" << "";
    QTest::newRow("scheme") << "javascript:alert(1)" << "";
    QTest::newRow("query") << "example.org?x=1" << "";
    QTest::newRow("blank") << "exa mple.org" << "";
    QTest::newRow("empty label") << "example..org" << "";
    QTest::newRow("leading hyphen") << "-example.org" << "";
    // DNS allows at most 63 characters in one label; this one has 64.
    QTest::newRow("label too long") << QString(64, QLatin1Char('a')) + ".org" << "";
}

void KitServicesTest::issuerLinkTakesOnlyAPlainHostName()
{
    QFETCH(QString, domain);
    QFETCH(QString, link);
    QCOMPARE(issuerUrl(domain), link);
    // Every link it builds is one the opener takes.
    if (!link.isEmpty()) {
        QVERIFY(checkUrl(link, defaultUrlPolicy()).url.has_value());
    }
}

void KitServicesTest::explorerLinksKeepIdsInOneSegment()
{
    // Two characters repeated 32 times give 64 hex digits, the length of a transaction id.
    const QString txid = QStringLiteral("ab").repeated(32);
    QCOMPARE(generateTxidUrl(txid, true, true, QStringLiteral("abc")),
             QStringLiteral("https://blockstream.info/liquidtestnet/tx/") + txid + QStringLiteral("/#blinded=abc"));
    QCOMPARE(generateTxidUrl(txid, false, false), QStringLiteral("https://blockstream.info/tx/") + txid);
    QCOMPARE(generateTxidUrl(txid, false, true), QStringLiteral("https://blockstream.info/testnet/tx/") + txid);
    QCOMPARE(generateAssetUrl(txid, false), QStringLiteral("https://blockstream.info/liquid/asset/") + txid);
    QCOMPARE(generateAddressUrl(QStringLiteral("lq1abc"), true),
             QStringLiteral("https://blockstream.info/liquidtestnet/address/lq1abc"));
    // Ids from outside cannot leave their segment or add a query, fragment or host.
    const QUrl odd{generateTxidUrl(QStringLiteral("../../x?y#z@evil"), true, false)};
    // Parsing the finished link again shows where its parts fall: the ?, # and @ of the id must
    // not have started a query or a fragment or changed the host.
    QCOMPARE(odd.host(), QStringLiteral("blockstream.info"));
    QVERIFY(odd.query().isEmpty());
    QVERIFY(odd.fragment().isEmpty());
    // The path has the form /liquid/tx/id, hence three slashes. It is counted in encoded form,
    // where the slashes inside the id are escaped and do not add to the number.
    QCOMPARE(odd.path(QUrl::FullyEncoded).count(QLatin1Char('/')), 3);
    // Blinding data with separators stays one fragment value.
    const QUrl blinded{generateTxidUrl(txid, true, false, QStringLiteral("1,ab,cd&x=#y"))};
    // The one = allowed is the one after "blinded"; the one inside the data has to be escaped. A
    // bare & would begin a second value.
    QCOMPARE(blinded.fragment(QUrl::FullyEncoded).count(QLatin1Char('=')), 1);
    QVERIFY(!blinded.fragment(QUrl::FullyEncoded).contains(QLatin1Char('&')));
    // Every link we build passes the opener's policy.
    for (const QUrl& base : explorerNetworkBases()) {
        QVERIFY(checkUrl(base.toString(), defaultUrlPolicy()).url.has_value());
    }
}

void KitServicesTest::copyPutsTheTextOnTheClipboardBeforeTheNotice()
{
    KitRig rig;
    KitServices& services = rig.kit.services();
    QStringList callsWhenShown;
    QObject::connect(&services, &KitServices::noticeChanged, [&] {
        // The calls made so far are copied at the moment the notice appears. If the notice came
        // first, this copy would lack the clipboard call and the comparison below would fail.
        if (services.noticeShown()) {
            callsWhenShown = rig.platform.calls;
        }
    });
    QSignalSpy closed{&services, &KitServices::noticeClosed};
    services.copyToClipboard(QStringLiteral("lq1address"), true, QStringLiteral("address"));
    QCOMPARE(callsWhenShown, QStringList{QStringLiteral("setClipboardText lq1address")});
    QVERIFY(services.noticeShown());
    QCOMPARE(services.noticeText(), QStringLiteral("Copied: address"));
    // A second copy replaces the bar; a tap closes it.
    services.copyToClipboard(QStringLiteral("second"));
    // With the suffix left out, the earlier "address" must be gone from the text, colon included.
    QCOMPARE(services.noticeText(), QStringLiteral("Copied"));
    // An empty suffix is still one: an AMP ID not known yet reads "Copied: ".
    services.copyToClipboard(QString{}, true, QString{});
    QCOMPARE(services.noticeText(), QStringLiteral("Copied: "));
    services.copyToClipboard(QStringLiteral("second"));
    QCOMPARE(rig.platform.clipboard, QStringLiteral("second"));
    // The bar has been replaced three times by now, and a replacement does not count as closing.
    QCOMPARE(closed.count(), 0);
    services.dismissNotice();
    QVERIFY(!services.noticeShown());
    QCOMPARE(closed.count(), 1);
    // With no notice shown a dismissal does nothing, so the count stays at one.
    services.dismissNotice();
    QCOMPARE(closed.count(), 1);
}

void KitServicesTest::copyWithoutNoticeOnlyCopies()
{
    KitRig rig;
    QSignalSpy changed{&rig.kit.services(), &KitServices::noticeChanged};
    rig.kit.services().copyToClipboard(QStringLiteral("x"), false);
    QCOMPARE(rig.platform.calls, QStringList{QStringLiteral("setClipboardText x")});
    // The signal must not fire at all, not even to report a notice that stays hidden.
    QCOMPARE(changed.count(), 0);
}

void KitServicesTest::openUrlHandsOnlyAllowedUrlsToThePlatform()
{
    KitRig rig;
    KitServices& services = rig.kit.services();
    QVERIFY(services.openUrl(QStringLiteral("https://example.org/a?b=c")));
    QVERIFY(!services.openUrl(QStringLiteral("http://example.org/")));
    QVERIFY(!services.openUrl(QStringLiteral("file:///home")));
    QVERIFY(!services.openUrl(QStringLiteral("not a url")));
    QVERIFY(services.openUrl(QStringLiteral("https://example.org/x"), KitServices::ExternalApplication));
    // Comparing the whole list proves that the three refused URLs never reached the platform. The
    // second entry also shows that the requested open mode is handed on.
    QCOMPARE(rig.platform.calls, (QStringList{QStringLiteral("openUrl https://example.org/a?b=c"),
                                              QStringLiteral("openUrl external https://example.org/x")}));
    // A platform that cannot open reports it.
    rig.platform.openSucceeds = false;
    // The policy allows this URL, so the false can come only from the platform.
    QVERIFY(!services.openUrl(QStringLiteral("https://example.org/")));
    // What a view may show as a link: only what the opener would open, in its own form.
    QCOMPARE(services.allowedUrl(QStringLiteral("https://amp.example.org/agent?id=1")),
             QStringLiteral("https://amp.example.org/agent?id=1"));
    for (const char* refused : {"http://amp.example.org", "javascript:alert(1)", "https://user@evil.example", ""}) {
        // Here a refusal is an empty text, so a view can decide whether to show a link without
        // trying to open it.
        QCOMPARE(services.allowedUrl(QString::fromLatin1(refused)), QString{});
    }
}

void KitServicesTest::pasteSingleLineCleansTheClipboardText()
{
    KitRig rig;
    Field field;
    rig.platform.clipboard = QStringLiteral("ab\ncd \n");
    QVERIFY(rig.kit.services().handlePasteSingleLine(&field));
    // The pasted text replaces the whole content and is not inserted at the old cursor position 2.
    // Line ends and outer blanks go, which leaves four characters with the cursor behind the last.
    QCOMPARE(field.text, QStringLiteral("abcd"));
    QCOMPARE(field.cursorPosition, 4);
    // Carriage returns inside stay; blanks and line ends at the ends go.
    QCOMPARE(singleLinePaste(QStringLiteral("  a\r\nb\r\n ")), QStringLiteral("a\rb"));
    // An empty clipboard returns false and must write neither of the two properties.
    rig.platform.clipboard.clear();
    Field untouched;
    QVERIFY(!rig.kit.services().handlePasteSingleLine(&untouched));
    QCOMPARE(untouched.text, QStringLiteral("before"));
    QCOMPARE(untouched.cursorPosition, 2);
}

void KitServicesTest::shareLogFileSharesOnlyTheTwoLogFiles()
{
    KitRig rig;
    KitServices& services = rig.kit.services();
    // The caller passes a bare file name, and the service puts the rig's work folder before it, as
    // the recorded paths below show.
    QCOMPARE(services.shareLogFile(QStringLiteral("corvanta.log")), KitServices::Shared);
    QCOMPARE(services.shareLogFile(QStringLiteral("corvanta_prev.log")), KitServices::Shared);
    // Any other name gives the same result as a failed share, but the platform is not asked: the
    // list below holds just the two accepted files.
    QCOMPARE(services.shareLogFile(QStringLiteral("../settings.json")), KitServices::ShareFailed);
    QCOMPARE(services.shareLogFile(QStringLiteral("/etc/passwd")), KitServices::ShareFailed);
    QCOMPARE(rig.platform.calls, (QStringList{QStringLiteral("shareFile /work/dir/corvanta.log text/plain"),
                                              QStringLiteral("shareFile /work/dir/corvanta_prev.log text/plain")}));
    // The user's cancel and a failed copy are told apart.
    rig.platform.shareResult = ShareResult::Cancelled;
    QCOMPARE(services.shareLogFile(QStringLiteral("corvanta.log")), KitServices::ShareCancelled);
    rig.platform.shareResult = ShareResult::Failed;
    QCOMPARE(services.shareLogFile(QStringLiteral("corvanta.log")), KitServices::ShareFailed);
    QVERIFY(services.shareAddress(QStringLiteral("lq1xyz")));
    QCOMPARE(rig.platform.calls.last(), QStringLiteral("shareText lq1xyz"));
}

void KitServicesTest::transactionLinkOpensOnlyForTheTxidAskedFor()
{
    KitRig rig;
    ExplorerLinks& explorer = rig.kit.explorer();
    const QString a = QStringLiteral("aa").repeated(32);
    const QString b = QStringLiteral("bb").repeated(32);
    // A link nobody waits for opens nothing.
    rig.state.client().publishExplorerLink(a, generateTxidUrl(a, true, false));
    // The published link is one the URL policy allows, so the empty list shows that it was held
    // back because no request for it was pending.
    QVERIFY(rig.platform.calls.isEmpty());
    // A blinded (Bitcoin) link is built at once and opened once.
    explorer.openTxidUrl(b, false, false);
    QCOMPARE(rig.platform.calls, QStringList{QStringLiteral("openUrl https://blockstream.info/tx/") + b});
    QVERIFY(explorer.pendingTxid().isEmpty());
    // No wait for b is left, so the same link published afterwards must not open a second time.
    rig.state.client().publishExplorerLink(b, generateTxidUrl(b, false, false));
    QCOMPARE(rig.platform.calls.size(), 1);
    // An empty id does nothing.
    explorer.openTxidUrl(QString{}, true, false);
    QCOMPARE(rig.platform.calls.size(), 1);
    // Without a client the request for blinding data is refused and no wait remains.
    explorer.openTxidUrl(a, true, true);
    // An id left pending here would let a link published later for a open unasked.
    QVERIFY(explorer.pendingTxid().isEmpty());
}

void KitServicesTest::assetAmountFollowsTheWalletsAssets()
{
    KitRig rig;
    AssetAmount amount{&rig.state.assets(), nullptr};
    const QString id = QStringLiteral("cc").repeated(32);
    amount.setAssetId(id);
    // An amount is a whole number of the asset's smallest units, given as text. The same 150 reads
    // 0.00000150 at precision 8 and 1.50 at precision 2.
    amount.setAmount(QStringLiteral("150"));
    // Unknown: precision 8, no ticker.
    QCOMPARE(amount.text(), QStringLiteral("0.00000150"));
    // Set up after the id and the amount, the spy counts only what the arrival of the asset
    // causes.
    QSignalSpy changed{&amount, &AssetAmount::changed};
    corvanta::proto::Asset asset;
    asset.set_asset_id(id.toStdString());
    asset.set_ticker("TWO");
    asset.set_precision(2);
    rig.state.assets().insertAsset(asset);
    // How many signals one insertion sends is left open; there must be at least one, or a view
    // would keep showing the old text.
    QVERIFY(changed.count() > 0);
    QCOMPARE(amount.text(), QStringLiteral("1.50 TWO"));
    amount.setAmount(QStringLiteral("1000"));
    QCOMPARE(amount.text(), QStringLiteral("10.00 TWO"));
    QCOMPARE(amount.precision(), 2);
}

void KitServicesTest::formattersReturnTextAndCursor()
{
    // The calls take the old text and cursor, then the new text and cursor, and the amount rule
    // takes the precision last. That is enough to return the old state when an edit is refused.
    const Formatters f;
    // Typing "4" after "123" in an amount field groups the digits, cursor at the end.
    EditResult r = f.amount(QStringLiteral("123"), 3, QStringLiteral("1234"), 4, 8);
    QCOMPARE(r.text, QStringLiteral("1 234"));
    QCOMPARE(r.cursor, 5);
    // A third decimal at precision 2 is refused: the old text and cursor come back.
    r = f.amount(QStringLiteral("1.23"), 4, QStringLiteral("1.234"), 5, 2);
    QCOMPARE(r.text, QStringLiteral("1.23"));
    QCOMPARE(r.cursor, 4);
    r = f.port(QStringLiteral(""), 0, QStringLiteral("0"), 1);
    QCOMPARE(r.text, QStringLiteral("1"));
    r = f.address(QStringLiteral(""), 0, QStringLiteral(" lq1-ab "), 8);
    // The two outer blanks and the hyphen go, so 8 characters become 5 and the cursor moves from 8
    // to 5.
    QCOMPARE(r.text, QStringLiteral("lq1ab"));
    QCOMPARE(r.cursor, 5);
    const Amounts amounts;
    // Integer amounts are returned as text, and an empty text means that there is none, as for NaN
    // here and for the comma in parseAmount below.
    QCOMPARE(amounts.toIntAmount(8, 0.1), QStringLiteral("10000000"));
    QCOMPARE(amounts.toIntAmount(8, std::numeric_limits<double>::quiet_NaN()), QString{});
    QCOMPARE(amounts.formatThousandsSep(1234567.891), QStringLiteral("1 234 567.89"));
    QCOMPARE(amounts.replaceCharacterOnPosition(QStringLiteral("1000"), QStringLiteral("USD"), Amounts::End),
             QStringLiteral("1 000 USD"));
    QCOMPARE(amounts.parseAmount(QStringLiteral("1 234.5"), 2), QStringLiteral("123450"));
    // At two decimals 1.235 is 123.5 units and is rounded up to 124, whereas the amount formatter
    // above refuses a third decimal.
    QCOMPARE(amounts.parseAmount(QStringLiteral("1.235"), 2), QStringLiteral("124"));
    QCOMPARE(amounts.parseAmount(QStringLiteral("1,5"), 2), QString{});
}

#include "services_test.moc"

void KitServicesTest::savedCopyReplacesOnlyWhenWhole()
{
    // The folder and all files in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    // QVERIFY and QCOMPARE leave the function they stand in by a plain return, so this lambda must
    // return nothing, and a failure in it ends just the lambda. The file is closed when the lambda
    // ends, so its bytes are written before a copy starts.
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file{path};
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    };
    const auto read = [](const QString& path) {
        QFile file{path};
        // A file that cannot be opened reads as empty, which the comparisons with the large
        // content then report.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
    };
    const QString log = dir.filePath(QStringLiteral("corvanta.log"));
    const QString chosen = dir.filePath(QStringLiteral("corvanta.txt"));
    // 307200 bytes plus an end mark: a copy that stopped part way would lack the mark and be too
    // short.
    QByteArray large(300 * 1024, 'x');
    large.append("end");
    write(log, large);
    // A file the user chose to overwrite is replaced.
    write(chosen, "the user's older file");
    QCOMPARE(copyFileReplacing(log, chosen), ShareResult::Saved);
    QCOMPARE(read(chosen), large);
    // A missing log fails and leaves the earlier file as it was.
    QCOMPARE(copyFileReplacing(dir.filePath(QStringLiteral("absent.log")), chosen), ShareResult::Failed);
    // The target still holds the full earlier copy, so this would show if it had been emptied
    // before the source was opened.
    QCOMPARE(read(chosen), large);
    // A folder that cannot hold the copy fails.
    QCOMPARE(copyFileReplacing(log, dir.filePath(QStringLiteral("no/such/folder/corvanta.txt"))), ShareResult::Failed);
    // A folder given as the source fails in the same way as a missing file.
    QCOMPARE(copyFileReplacing(dir.path(), chosen), ShareResult::Failed);
}
