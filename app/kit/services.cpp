/*
 * Turns calls from the views into platform calls, passing URLs through the policy first, and keeps
 * two pieces of state: the copy notice, closed by a single-shot timer, and the wait for one
 * explorer link. A link request records its txid, asks the wallet, and is finished later by a
 * signal from the client state, whose URL goes to openUrl or shareText. Both create functions hand
 * QML an object that the installed kit holds, so a kit must be installed before QML first asks for
 * either singleton.
 */
#include "app/kit/services.h"

#include "app/core/corvanta_wallet.h"
#include "app/core/explorer.h"
#include "app/kit/kit.h"
#include "app/logger/logger.h"
#include "app/security/product_links.h"
#include "app/state/app_state.h"

#include <QDir>
#include <QJSEngine>
#include <QLocale>
#include <QVariant>

namespace corvanta::app::kit {

KitServices::KitServices(Platform& platform, UrlPolicy policy, QString logDirectory, QObject* parent)
    : QObject{parent}, m_platform{platform}, m_policy{std::move(policy)}, m_logDirectory{std::move(logDirectory)}
{
    m_noticeTimer.setSingleShot(true);
    m_noticeTimer.setInterval(NOTICE_MS);
    // The timeout and a tap share dismissNotice, so noticeClosed follows whichever way the bar
    // goes.
    connect(&m_noticeTimer, &QTimer::timeout, this, &KitServices::dismissNotice);
}

KitServices* KitServices::create(QQmlEngine*, QJSEngine*)
{
    KitServices* services = installedKit() != nullptr ? &installedKit()->services() : nullptr;
    if (services != nullptr) {
        // Without this the QML engine could delete an object that belongs to the kit.
        QJSEngine::setObjectOwnership(services, QJSEngine::CppOwnership);
    }
    return services;
}

void KitServices::copyToClipboard(const QString& text, bool displayNotice, const QVariant& suffix)
{
    // The text is on the clipboard before anything is said about it: a user who pastes
    // while the bar still shows gets what the bar announced.
    m_platform.setClipboardText(text);
    // A silent copy leaves a bar that is already showing, and its timer, as they are.
    if (!displayNotice) {
        return;
    }
    QString notice = tr("Copied");
    // QML's undefined is no suffix; an empty text is one (an AMP ID not yet known).
    if (suffix.isValid()) {
        notice += QStringLiteral(": ") + suffix.toString();
    }
    setNotice(true, notice);
    // Starting a running timer begins its interval again: copies at 0 ms and 2000 ms close the bar
    // at 5000 ms. This happens even when the text is the same and setNotice emits nothing.
    m_noticeTimer.start();
}

void KitServices::dismissNotice()
{
    // After a tap the pending timeout must not fire, or it could cut short a later notice.
    m_noticeTimer.stop();
    // Keeps noticeClosed to one emission for each bar shown.
    if (!m_noticeShown) {
        return;
    }
    setNotice(false, m_noticeText);
    emit noticeClosed();
}

void KitServices::setNotice(bool shown, const QString& text)
{
    // Both properties share one notify signal. The two fields are written before it is emitted, so
    // a handler never reads a new flag with an old text.
    if (shown == m_noticeShown && text == m_noticeText) {
        return;
    }
    m_noticeShown = shown;
    m_noticeText = text;
    emit noticeChanged();
}

ProductLinksView KitServices::productLinks()
{
    using namespace security;
    // Designated initialisers must follow the order in which ProductLinksView declares its
    // members, or this does not compile.
    return {
        .webSite = webSiteUrl().toString(),
        .webSiteHost = webSiteHost(),
        .privacyPolicy = privacyPolicyUrl().toString(),
        .source = sourceRepositoryUrl().toString(),
        .sourceText = withoutScheme(sourceRepositoryUrl()),
        .twitter = twitterUrl().toString(),
        .twitterText = withoutScheme(twitterUrl()),
        .telegram = telegramUrl().toString(),
        .telegramText = withoutScheme(telegramUrl()),
    };
}

bool KitServices::openUrl(const QString& url, int mode)
{
    logger().d(QStringLiteral("Opening url: ") + url);
    const UrlCheck check = checkUrl(url, m_policy);
    if (!check.url) {
        logger().w(QStringLiteral("Refusing to open url: ") + url);
        return false;
    }
    // The platform gets the URL the policy returned, not the caller's string. Any mode other than
    // ExternalApplication counts as the default.
    return m_platform.openUrl(*check.url, mode == ExternalApplication ? OpenMode::ExternalApplication : OpenMode::Default);
}

QString KitServices::allowedUrl(const QString& url) const
{
    const UrlCheck check = checkUrl(url, m_policy);
    return check.url ? check.url->toString(QUrl::FullyEncoded) : QString{};
}

bool KitServices::handlePasteSingleLine(QObject* field)
{
    const QString clipboard = m_platform.clipboardText();
    // With nothing to paste the field keeps its text and cursor.
    if (clipboard.isEmpty() || field == nullptr) {
        return false;
    }
    const QString text = singleLinePaste(clipboard);
    field->setProperty("text", text);
    // Set after the text, because a position beyond the end of the old text would not be accepted.
    // It counts the cleaned text, not the raw clipboard.
    field->setProperty("cursorPosition", static_cast<int>(text.size()));
    return true;
}

QString KitServices::clipboardText()
{
    return m_platform.clipboardText();
}

bool KitServices::shareText(const QString& text)
{
    return m_platform.shareText(text);
}

bool KitServices::shareAddress(const QString& address)
{
    logger().d(QStringLiteral("Sharing address: ") + address);
    return shareText(address);
}

KitServices::ShareOutcome KitServices::shareLogFile(const QString& fileName)
{
    // Only the two log files of the work directory, never a path the caller builds.
    if (fileName != QStringLiteral("corvanta.log") && fileName != QStringLiteral("corvanta_prev.log")) {
        logger().e(QStringLiteral("share log failed"), fileName);
        return ShareFailed;
    }
    switch (m_platform.shareFile(QDir{m_logDirectory}.filePath(fileName), QStringLiteral("text/plain"))) {
    case ShareResult::Saved:
        return Shared;
    case ShareResult::Cancelled:
        return ShareCancelled;
    // Leaves the switch for the common failure log below; a cancel returns earlier and logs
    // nothing.
    case ShareResult::Failed:
        break;
    }
    logger().e(QStringLiteral("share log failed"));
    return ShareFailed;
}

QString KitServices::localeName(const QString& language) const
{
    QString name = QLocale{language}.nativeLanguageName();
    // Indexing the first character needs a name that is not empty; an unknown language may have
    // none.
    if (!name.isEmpty()) {
        name[0] = name[0].toUpper();
    }
    return name;
}

void KitServices::exitProgram(int code)
{
    m_platform.exit(code);
}

ExplorerLinks::ExplorerLinks(AppState& state, CorvantaWallet& wallet, KitServices& services, QObject* parent)
    : QObject{parent}, m_state{state}, m_wallet{wallet}, m_services{services}
{
    connect(&m_state.client(), &ClientState::explorerLinkPublished, this, &ExplorerLinks::onLinkPublished);
    // A refused request ends its wait: a later answer belongs to another request.
    connect(&m_state.client(), &ClientState::explorerLinkFailed, this, [this](const QString& txid) {
        // A failure for an earlier transaction must not end the current wait.
        if (txid == m_pendingTxid) {
            setPending({});
        }
    });
}

ExplorerLinks* ExplorerLinks::create(QQmlEngine*, QJSEngine*)
{
    ExplorerLinks* links = installedKit() != nullptr ? &installedKit()->explorer() : nullptr;
    if (links != nullptr) {
        QJSEngine::setObjectOwnership(links, QJSEngine::CppOwnership);
    }
    return links;
}

QString ExplorerLinks::assetUrl(const QString& assetId, bool isTestnet) const
{
    return generateAssetUrl(assetId, isTestnet);
}

QString ExplorerLinks::addressUrl(const QString& address, bool isTestnet) const
{
    return generateAddressUrl(address, isTestnet);
}

QString ExplorerLinks::txidUrl(const QString& txid, bool isLiquid, bool isTestnet, const QString& blindedValues) const
{
    return generateTxidUrl(txid, isLiquid, isTestnet, blindedValues);
}

void ExplorerLinks::openTxidUrl(const QString& txid, bool isLiquid, bool isUnblinded)
{
    ask(txid, isLiquid, isUnblinded, false);
}

void ExplorerLinks::shareTxidUrl(const QString& txid, bool isLiquid, bool isUnblinded)
{
    ask(txid, isLiquid, isUnblinded, true);
}

void ExplorerLinks::ask(const QString& txid, bool isLiquid, bool isUnblinded, bool share)
{
    // Drops the previous wait even when the new id is empty. Asking again for the same txid
    // therefore notifies twice, once for empty and once for the id.
    setPending({});
    if (txid.isEmpty()) {
        return;
    }
    m_pendingShare = share;
    // The wait is recorded before the wallet is asked, so an answer that arrives during the call
    // still finds its txid.
    setPending(txid);
    if (auto asked = m_wallet.openTxUrl(txid, isLiquid, isUnblinded); !asked) {
        logger().w(QStringLiteral("Cannot ask for the explorer link: ") + QString::fromStdString(asked.error().text()));
        // A request refused at once gets no answer to wait for.
        setPending({});
    }
}

void ExplorerLinks::onLinkPublished(const QString& txid, const QString& url)
{
    // The empty check matters when nothing is pending: an empty published id would otherwise
    // match.
    if (m_pendingTxid.isEmpty() || txid != m_pendingTxid) {
        return;
    }
    // Cleared before the link is used, so a second publication for this txid is dropped. The share
    // flag is not touched by setPending and still tells where the link goes.
    setPending({});
    if (m_pendingShare) {
        m_services.shareText(url);
    } else {
        // Published links pass the URL policy like any other.
        m_services.openUrl(url);
    }
}

void ExplorerLinks::setPending(const QString& txid)
{
    if (txid != m_pendingTxid) {
        m_pendingTxid = txid;
        emit pendingTxidChanged();
    }
}

}  // namespace corvanta::app::kit
