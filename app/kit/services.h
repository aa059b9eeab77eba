#pragma once
// The kit's platform-backed helpers for the views: `Services` (clipboard with the
// "Copied" notice, the URL opener, single-line paste, sharing, ending the program) and
// `Explorer` (block-explorer links and opening a transaction's link). Both are QML
// singletons of `import Corvanta.Kit`; every platform call goes through the installed
// `Platform`. Owner: start-up (installKit); UI thread.

#include "app/kit/url_policy.h"
#include "app/platform/platform.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app {
class AppState;
class CorvantaWallet;
}  // namespace corvanta::app

namespace corvanta::app::kit {

/// The product's addresses the settings show; the repository's, the social account's and
/// the chat group's also without their scheme (`...Text`).
class ProductLinksView {
    Q_GADGET
    QML_VALUE_TYPE(productLinks)
    Q_PROPERTY(QString webSite MEMBER webSite CONSTANT)
    Q_PROPERTY(QString webSiteHost MEMBER webSiteHost CONSTANT)
    Q_PROPERTY(QString privacyPolicy MEMBER privacyPolicy CONSTANT)
    Q_PROPERTY(QString source MEMBER source CONSTANT)
    Q_PROPERTY(QString sourceText MEMBER sourceText CONSTANT)
    Q_PROPERTY(QString twitter MEMBER twitter CONSTANT)
    Q_PROPERTY(QString twitterText MEMBER twitterText CONSTANT)
    Q_PROPERTY(QString telegram MEMBER telegram CONSTANT)
    Q_PROPERTY(QString telegramText MEMBER telegramText CONSTANT)

public:
    QString webSite{};
    QString webSiteHost{};
    QString privacyPolicy{};
    QString source{};
    QString sourceText{};
    QString twitter{};
    QString twitterText{};
    QString telegram{};
    QString telegramText{};
};

class KitServices : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Services)
    QML_SINGLETON
    /// The text of the "Copied" bar while it shows ("Copied" or "Copied: <suffix>").
    Q_PROPERTY(QString noticeText READ noticeText NOTIFY noticeChanged)
    /// The bar shows (3 seconds after a copy, or until it is tapped).
    Q_PROPERTY(bool noticeShown READ noticeShown NOTIFY noticeChanged)
    /// The product's addresses the settings show.
    Q_PROPERTY(corvanta::app::kit::ProductLinksView productLinks READ productLinks CONSTANT)

public:
    enum LaunchMode { PlatformDefault, ExternalApplication };
    Q_ENUM(LaunchMode)
    /// What became of a shared file (the platform's ShareResult, for the views).
    enum ShareOutcome { Shared, ShareCancelled, ShareFailed };
    Q_ENUM(ShareOutcome)

    /// How long the bar stays.
    static constexpr int NOTICE_MS = 3000;

    /// `logDirectory`: where the library writes "corvanta.log" and "corvanta_prev.log".
    KitServices(Platform& platform, UrlPolicy policy, QString logDirectory, QObject* parent = nullptr);
    static KitServices* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] const QString& noticeText() const { return m_noticeText; }
    [[nodiscard]] bool noticeShown() const { return m_noticeShown; }
    [[nodiscard]] Platform& platform() { return m_platform; }
    [[nodiscard]] static ProductLinksView productLinks();

    /// Puts `text` on the clipboard at once, then, when `displayNotice`, shows the bar
    /// ("Copied", or "Copied: " and `suffix` when one is given, even an empty one) for 3
    /// seconds; `noticeClosed` follows when it has gone. A new copy replaces a bar still
    /// showing.
    Q_INVOKABLE void copyToClipboard(const QString& text, bool displayNotice = true, const QVariant& suffix = {});
    /// Closes the bar now (a tap on it).
    Q_INVOKABLE void dismissNotice();

    /// Opens `url` when the URL policy allows it (https with a host, or under a
    /// configured explorer base); false when refused or when the platform failed.
    Q_INVOKABLE bool openUrl(const QString& url, int mode = PlatformDefault);
    /// An asset issuer's page ("https://" and the registry's domain); empty unless the
    /// domain is a plain host name.
    Q_INVOKABLE [[nodiscard]] QString issuerUrl(const QString& domain) const { return kit::issuerUrl(domain); }
    /// `url` as openUrl would open it (the URL policy's normal form), or empty when the
    /// policy refuses it: a view shows only links it can open.
    Q_INVOKABLE [[nodiscard]] QString allowedUrl(const QString& url) const;

    /// Reads the clipboard's plain text; when there is any, puts it into `field` (any
    /// object with `text` and `cursorPosition`, a TextField or TextInput) without line
    /// feeds, trimmed, the cursor at the end. False when the clipboard had no text.
    Q_INVOKABLE bool handlePasteSingleLine(QObject* field);
    /// The clipboard's plain text, as it is.
    Q_INVOKABLE [[nodiscard]] QString clipboardText();

    /// Hands `text` to the platform's share sheet.
    Q_INVOKABLE bool shareText(const QString& text);
    /// Logs the address at debug level, then shares it like shareText.
    Q_INVOKABLE bool shareAddress(const QString& address);
    /// Shares a log file of the work directory ("corvanta.log" or "corvanta_prev.log")
    /// as "text/plain" (the desktop: saves a copy where the user chooses). A failure is
    /// logged ("share log failed") and answered ShareFailed, for the view to say so; a
    /// cancel is ShareCancelled and needs no word. Any other name: ShareFailed.
    Q_INVOKABLE corvanta::app::kit::KitServices::ShareOutcome shareLogFile(const QString& fileName);

    /// A language's own name ("Svenska" for "sv"), first letter upper case.
    Q_INVOKABLE [[nodiscard]] QString localeName(const QString& language) const;

    /// Ends the program with `code` (the environment picker's restart).
    Q_INVOKABLE void exitProgram(int code);

signals:
    void noticeChanged();
    /// The bar has closed (timed out or dismissed).
    void noticeClosed();

private:
    void setNotice(bool shown, const QString& text);

    Platform& m_platform;
    UrlPolicy m_policy;
    QString m_logDirectory;
    QString m_noticeText;
    bool m_noticeShown = false;
    QTimer m_noticeTimer;
};

/// Block-explorer links for the views and the transaction opener.
class ExplorerLinks : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Explorer)
    QML_SINGLETON
    /// The transaction whose link the opener waits for; empty while none.
    Q_PROPERTY(QString pendingTxid READ pendingTxid NOTIFY pendingTxidChanged)

public:
    ExplorerLinks(AppState& state, CorvantaWallet& wallet, KitServices& services, QObject* parent = nullptr);
    static ExplorerLinks* create(QQmlEngine*, QJSEngine*);

    Q_INVOKABLE [[nodiscard]] QString assetUrl(const QString& assetId, bool isTestnet) const;
    Q_INVOKABLE [[nodiscard]] QString addressUrl(const QString& address, bool isTestnet) const;
    Q_INVOKABLE [[nodiscard]] QString txidUrl(const QString& txid, bool isLiquid, bool isTestnet,
                                              const QString& blindedValues = {}) const;

    /// Opens the explorer page of `txid`. One wait exists in the whole program: a new
    /// call replaces the previous one, and only the link published for this txid opens
    /// (a late answer for an earlier request is dropped). An unblinded Liquid
    /// transaction first asks the library for its blinding data. An empty id does
    /// nothing.
    Q_INVOKABLE void openTxidUrl(const QString& txid, bool isLiquid, bool isUnblinded);
    /// The same wait, but the link goes to the share sheet as text instead of the browser.
    Q_INVOKABLE void shareTxidUrl(const QString& txid, bool isLiquid, bool isUnblinded);

    [[nodiscard]] const QString& pendingTxid() const { return m_pendingTxid; }

signals:
    void pendingTxidChanged();

private:
    void onLinkPublished(const QString& txid, const QString& url);
    void setPending(const QString& txid);
    void ask(const QString& txid, bool isLiquid, bool isUnblinded, bool share);

    AppState& m_state;
    CorvantaWallet& m_wallet;
    KitServices& m_services;
    QString m_pendingTxid;
    bool m_pendingShare = false;
};

}  // namespace corvanta::app::kit
