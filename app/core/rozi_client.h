#pragma once
// AMP ID registration: the ROZi API conversation (`Rozi` in QML) and the check of the
// AMP ID against the securities of ROZi and STOKR (`AmpStatus` in QML). Their values
// live in the `Amp` family; these objects hold the operations, timers and connection.

#include "app/core/rozi_channel.h"
#include "app/messages/message_glue.h"
#include "app/platform/clock.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

class QQmlEngine;
class QJSEngine;

namespace api::proto {
class Req;
class Resp;
class Notif;
class Err;
}  // namespace api::proto

namespace corvanta::app {

class AppState;

/// Service addresses (build configuration; tests replace them).
struct AmpServices {
    QUrl roziApi;         // wss, main networks
    QUrl roziTestnetApi;  // wss, environments 5 and 6
    QString autheidRequestHost;
    QUrl autheidSite;
    QString roziDomain;
    QString stokrDomain;
    QUrl stokrSignUp;
    static AmpServices configured();
};

/// The wallet's AMP ID: that of the last successful AMP registration, else empty.
[[nodiscard]] QString currentAmpId(AppState& state);

/// The AMP ID the pages show after a change of the registration result: a result with
/// an ID shows it, one without keeps what showed, no result shows none.
[[nodiscard]] QString shownAmpId(const QString& shown, const std::optional<proto::From_RegisterAmp>& result);

/// True when `agent` names `domain` itself or one of its sub-domains ("x.rozi.io" for
/// "rozi.io", never "notrozi.io" or "rozi.io.evil").
[[nodiscard]] bool domainAgentMatches(const QString& agent, const QString& domain);

class RoziClient : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Rozi)
    QML_SINGLETON
    Q_PROPERTY(QString loginLink READ loginLinkText NOTIFY loginLinkChanged)
    Q_PROPERTY(QString autheidSite READ autheidSiteText CONSTANT)
    Q_PROPERTY(QString roziSite READ roziSiteText CONSTANT)
    Q_PROPERTY(QString roziDomain READ roziDomain CONSTANT)

public:
    static constexpr int RECONNECT_ATTEMPTS = 120;
    static constexpr std::chrono::milliseconds RECONNECT_DELAY{5'000};
    static constexpr std::chrono::milliseconds HEARTBEAT_INTERVAL{10'000};

    RoziClient(AppState& state, AmpServices services, QObject* parent = nullptr);
    ~RoziClient() override;
    static RoziClient* create(QQmlEngine*, QJSEngine*);

    void setChannelFactory(RoziChannelFactory factory) { m_factory = std::move(factory); }
    void setServices(AmpServices services);
    [[nodiscard]] QUrl endpoint() const;

    Q_INVOKABLE void connectToSocket();
    Q_INVOKABLE void login();
    Q_INVOKABLE void addGaid();
    Q_INVOKABLE void disconnect();
    Q_INVOKABLE void errorAndGoBack(const QString& text);

    [[nodiscard]] bool connected() const { return m_connected; }
    [[nodiscard]] bool connecting() const { return m_connecting; }
    [[nodiscard]] std::size_t queued() const { return m_queue.size(); }
    [[nodiscard]] int attemptsLeft() const { return m_attemptsLeft; }
    [[nodiscard]] std::int64_t pendingGaidRequest() const { return m_pendingGaid; }
    [[nodiscard]] QUrl loginLink() const;
    [[nodiscard]] QString loginLinkText() const { return loginLink().toString(QUrl::FullyEncoded); }
    [[nodiscard]] QString autheidSiteText() const { return m_services.autheidSite.toString(); }
    [[nodiscard]] QString roziSiteText() const { return roziSite().toString(); }
    [[nodiscard]] QUrl autheidSite() const { return m_services.autheidSite; }
    [[nodiscard]] QUrl roziSite() const { return QUrl{QStringLiteral("https://") + m_services.roziDomain}; }
    [[nodiscard]] QString roziDomain() const { return m_services.roziDomain; }

    /// A fresh request id: uniform in [0, 2^63 - 1), never 0 (0 means "none pending").
    [[nodiscard]] static std::int64_t freshId();

signals:
    void loginLinkChanged();

private:
    void send(const api::proto::Req& req);
    void channelOpened();
    void channelFailed(const QString& error);
    void channelClosed();
    void received(const QByteArray& bytes);
    void handleResp(const api::proto::Resp& resp);
    void handleNotif(const api::proto::Notif& notif);
    void handleError(const api::proto::Err& err);
    void startReconnect();
    void reconnectTick();
    void resume(const std::string& token);

    AppState& m_state;
    AmpServices m_services;
    RoziChannelFactory m_factory;
    std::unique_ptr<RoziChannel> m_channel;
    bool m_connected = false;
    bool m_connecting = false;
    std::deque<QByteArray> m_queue;
    std::unique_ptr<Timer> m_heartbeat;
    std::unique_ptr<Timer> m_reconnect;
    int m_attemptsLeft = RECONNECT_ATTEMPTS;
    QString m_accountKey;
    std::int64_t m_pendingGaid = 0;
};

/// The registration check of the AMP ID: follows the assets for each service's
/// securities and asks the library about the first one of each. While the AMP
/// registration page shows, a change of the securities, of the AMP ID or of the server
/// login asks again.
class AmpStatusCheck : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AmpStatus)
    QML_SINGLETON
    Q_PROPERTY(QString roziAssetId READ roziAssetId NOTIFY securitiesChanged)
    Q_PROPERTY(QString stokrAssetId READ stokrAssetId NOTIFY securitiesChanged)
    Q_PROPERTY(QString stokrSignUp READ stokrSignUpText CONSTANT)
    Q_PROPERTY(QString stokrDomain READ stokrDomain CONSTANT)
    /// The AMP registration page shows: its own status, and on the phone also the ROZi
    /// result, which the phone shows over that page.
    Q_PROPERTY(bool registerPageShown READ registerPageShown NOTIFY registerPageShownChanged)
    /// ROZi's register action: while the AMP ID is not registered there, and always on
    /// a test network.
    Q_PROPERTY(bool roziRegisterEnabled READ roziRegisterEnabled NOTIFY roziRegisterEnabledChanged)

public:
    /// A check not answered in this time counts as not registered, so its button works.
    static constexpr std::chrono::milliseconds CHECK_TIMEOUT{30'000};
    static constexpr const char* ROZI_SHARE_TICKER = "CRVT";

    AmpStatusCheck(AppState& state, AmpServices services, QObject* parent = nullptr);
    ~AmpStatusCheck() override;
    static AmpStatusCheck* create(QQmlEngine*, QJSEngine*);

    void setServices(AmpServices services);
    /// Both states to "checking", then (next turn) one request per known security.
    Q_INVOKABLE void refreshAmpStatus();
    /// Both states back to empty (a service's login step closed).
    Q_INVOKABLE void invalidate();

    [[nodiscard]] QString roziAssetId() const;
    [[nodiscard]] QString stokrAssetId() const;
    [[nodiscard]] QUrl stokrSignUp() const { return m_services.stokrSignUp; }
    [[nodiscard]] QString stokrSignUpText() const { return m_services.stokrSignUp.toString(); }
    [[nodiscard]] QString stokrDomain() const { return m_services.stokrDomain; }
    [[nodiscard]] bool registerPageShown() const { return m_pageShown; }
    [[nodiscard]] bool roziRegisterEnabled() const;

signals:
    void securitiesChanged();
    void registerPageShownChanged();
    void roziRegisterEnabledChanged();

private:
    /// The securities of every asset again (a new list, a removal, other services).
    void followAssets();
    /// Assets appended to the list: only those are looked at.
    void followInserted(int first, int last);
    /// Assets changed in place: only those are looked at.
    void followChanged(int first, int last);
    void publishSecurities();
    void appendSecurities(const QStringList& stokr, const QStringList& stokrTokens, const QStringList& rozi,
                          const QStringList& roziTokens);
    void followPage();
    void followAmpId();
    void refreshWhileShown();
    void runCheck();

    AppState& m_state;
    AmpServices m_services;
    bool m_pageShown = false;
    QString m_ampId;
    // The securities in the assets' order, and how many rows of the list they cover.
    QStringList m_stokr;
    QStringList m_rozi;
    QStringList m_stokrTokens;
    QStringList m_roziTokens;
    int m_followedRows = 0;
    // Amp holds what was published last: new securities are appended to both copies, so
    // an arriving one costs no copy of those known. Anyone else setting Amp's lists
    // clears it, and the next change publishes the whole lists again.
    bool m_published = false;
    bool m_publishing = false;
    std::unique_ptr<Timer> m_turn;
    std::unique_ptr<Timer> m_timeout;
};

}  // namespace corvanta::app
