/*
 * Registers the wallet's AMP ID with ROZi and checks it against the securities of ROZi and STOKR.
 * RoziClient holds a protobuf conversation: login() brings a request id, which becomes the login
 * link; the success notice carries a token, resume() trades it for the accounts, and addGaid()
 * sends the AMP ID with the account key kept from that answer. AmpStatusCheck picks the securities
 * out of the asset list by domain agent, publishes them to Amp and asks the wallet about one
 * security per service. Results land in AppState, mainly in Amp, and not in return values.
 */
#include "app/core/rozi_client.h"

#include "app/core/corvanta_wallet.h"
#include "app/logger/logger.h"
#include "app/messages/message_glue.h"
#include "app/state/app_state.h"

#include "rozi_api.pb.h"

#include <QJSEngine>
#include <QRandomGenerator>
#include <QScopedValueRollback>
#include <QUrlQuery>

#include <cmath>

namespace corvanta::app {

namespace {

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

}  // namespace

AmpServices AmpServices::configured()
{
    // The values fill AmpServices by position, so their order must follow the struct's fields; a
    // swap of two fields of the same type would still compile. Both API addresses need the wss
    // scheme, because WebSocketRoziChannel refuses another one.
    return AmpServices{
        QUrl{QStringLiteral("wss://" CORVANTA_ROZI_API_HOST "/api")},
        QUrl{QStringLiteral("wss://" CORVANTA_ROZI_TESTNET_API_HOST "/api")},
        QStringLiteral(CORVANTA_AUTHEID_REQUEST_HOST),
        QUrl{QStringLiteral(CORVANTA_AUTHEID_SITE)},
        QStringLiteral(CORVANTA_ROZI_DOMAIN),
        QStringLiteral(CORVANTA_STOKR_DOMAIN),
        QUrl{QStringLiteral(CORVANTA_STOKR_SIGN_UP)},
    };
}

// Unlike shownAmpId(), this turns empty as soon as the latest result carries no ID, so no request
// is built from an ID that is merely still on display.
QString currentAmpId(AppState& state)
{
    const auto& result = state.walletFlows().registerAmpResult();
    if (result && result->has_amp_id()) {
        return text(result->amp_id());
    }
    return {};
}

QString shownAmpId(const QString& shown, const std::optional<proto::From_RegisterAmp>& result)
{
    if (!result) {
        return {};
    }
    // An ID that is present but empty counts as none: with "A1" showing, a result carrying ""
    // leaves "A1" on the page.
    if (result->has_amp_id() && !result->amp_id().empty()) {
        return text(result->amp_id());
    }
    return shown;
}

bool domainAgentMatches(const QString& agent, const QString& domain)
{
    // An empty domain would otherwise equal an empty agent, and its suffix would be a bare dot.
    if (domain.isEmpty()) {
        return false;
    }
    const QString a = agent.toLower();
    const QString d = domain.toLower();
    return a == d || a.endsWith(QLatin1Char('.') + d);
}

// --- RoziClient ---

RoziClient::RoziClient(AppState& state, AmpServices services, QObject* parent)
    : QObject{parent}
    , m_state{state}
    , m_services{std::move(services)}
    , m_factory{[] { return std::make_unique<WebSocketRoziChannel>(); }}
{
    // The link is computed from Amp's login state and not stored, so Amp's signal serves as the
    // property's notification. Without it QML bindings would keep an old link.
    connect(&m_state.amp(), &Amp::roziLoginChanged, this, &RoziClient::loginLinkChanged);
}

RoziClient::~RoziClient() = default;

RoziClient* RoziClient::create(QQmlEngine*, QJSEngine*)
{
    CorvantaWallet* wallet = CorvantaWallet::current();
    if (wallet == nullptr) {
        return nullptr;
    }
    RoziClient* rozi = &wallet->rozi();
    // The wallet hands out a reference to its own object, so the QML engine must not delete it
    // when the engine goes.
    QJSEngine::setObjectOwnership(rozi, QJSEngine::CppOwnership);
    return rozi;
}

void RoziClient::setServices(AmpServices services)
{
    // An open channel keeps the address it was opened with; the new API addresses count from the
    // next connectToSocket().
    m_services = std::move(services);
}

QUrl RoziClient::endpoint() const
{
    return m_state.configuration().isTestnet() ? m_services.roziTestnetApi : m_services.roziApi;
}

std::int64_t RoziClient::freshId()
{
    constexpr double span = 9223372036854775807.0;  // 2^63 - 1, rounded as a double
    for (;;) {
        // A draw of 0.5 gives 2^62 = 4611686018427387904, which is accepted. A draw of 0 is
        // repeated, since 0 stands for no pending request.
        const double drawn = std::floor(QRandomGenerator::global()->generateDouble() * span);
        // The product may round up to 2^63, which no int64 holds.
        if (drawn > 0 && drawn < span) {
            return static_cast<std::int64_t>(drawn);
        }
    }
}

QUrl RoziClient::loginLink() const
{
    const Amp& amp = m_state.amp();
    if (amp.roziLogin() != Amp::RoziLogin::Login) {
        return {};
    }
    QUrl link;
    link.setScheme(QStringLiteral("https"));
    link.setHost(m_services.autheidRequestHost);
    link.setPath(QStringLiteral("/app/requests/"));
    QUrlQuery query;
    // QUrlQuery leaves a plus sign as it is, and many servers read it as a space. Encoding it
    // first turns the id "a+b" into "a%2Bb". The replacement works on a copy, so the id held by
    // Amp stays unchanged.
    query.addQueryItem(QStringLiteral("request_id"), QString{amp.roziRequestId()}.replace(QLatin1Char('+'), QStringLiteral("%2B")));
    link.setQuery(query);
    return link;
}

void RoziClient::send(const api::proto::Req& req)
{
    // The resume and heartbeat requests carry no id, though the schema requires one.
    std::string bytes;
    req.SerializePartialToString(&bytes);
    QByteArray message{bytes.data(), static_cast<qsizetype>(bytes.size())};
    // Before the connection is open a request waits in m_queue until channelOpened() sends it, so
    // login() may directly follow connectToSocket(). disconnect() does not empty the queue: what
    // waits goes out on the next connection that opens.
    if (m_connected) {
        if (m_channel) {
            m_channel->sendBinary(message);
        }
    } else {
        m_queue.push_back(std::move(message));
    }
}

void RoziClient::connectToSocket()
{
    if (m_connected || m_connecting) {
        return;
    }
    // The answer to an addGaid() sent over an earlier connection is no longer awaited; a leftover
    // id would make addGaid() return without sending.
    m_pendingGaid = 0;
    const QUrl url = endpoint();
    logger().d(QStringLiteral("Rozi API endpoint: ") + url.toString());
    m_connecting = true;
    // A channel serves a single attempt, so each connection gets a new one. Its signals are
    // connected before open(), so that no outcome is missed.
    m_channel = m_factory();
    RoziChannel* channel = m_channel.get();
    QObject::connect(channel, &RoziChannel::opened, this, &RoziClient::channelOpened);
    QObject::connect(channel, &RoziChannel::failed, this, &RoziClient::channelFailed);
    QObject::connect(channel, &RoziChannel::closed, this, &RoziClient::channelClosed);
    QObject::connect(channel, &RoziChannel::binaryReceived, this, &RoziClient::received);
    QObject::connect(channel, &RoziChannel::textReceived, this,
                     [] { logger().e(QStringLiteral("Rozi: dropped a message that is not binary")); });
    channel->open(url);
}

void RoziClient::channelOpened()
{
    m_connecting = false;
    m_connected = true;
    m_reconnect.reset();
    // Sent from the front, so the service receives the waiting requests in the order they were
    // made.
    while (!m_queue.empty()) {
        m_channel->sendBinary(m_queue.front());
        m_queue.pop_front();
    }
    // Runs only while connected, since disconnect() drops the timer; otherwise its requests would
    // pile up in m_queue. The loadassets request serves as the heartbeat here, and handleResp()
    // ignores its answer.
    m_heartbeat = m_state.clock().repeat(HEARTBEAT_INTERVAL, [this] {
        api::proto::Req req;
        req.mutable_loadassets();
        send(req);
    });
}

void RoziClient::channelFailed(const QString& error)
{
    m_connecting = false;
    logger().e(QStringLiteral("Rozi connect failed: ") + error);
    if (m_channel) {
        // The channel is still emitting `failed` at this point, so it is deleted later and not
        // under its own signal. It is let go here because disconnect() returns early when no
        // connection was open.
        m_channel.release()->deleteLater();
    }
    disconnect();
    startReconnect();
}

void RoziClient::channelClosed()
{
    logger().d(QStringLiteral("Rozi connection closed by the peer"));
    // disconnect() drops the retry timer, so startReconnect() has to come after it, here as in
    // channelFailed(); in the other order the new timer would be lost at once.
    disconnect();
    startReconnect();
}

void RoziClient::disconnect()
{
    // Done before the early return, so that a call made between two attempts, when nothing is
    // connected, still ends the retrying.
    m_reconnect.reset();
    if (!m_connected) {
        return;
    }
    m_state.amp().setRoziLogin(Amp::RoziLogin::Loading);
    logger().d(QStringLiteral("Rozi disconnected."));
    m_connected = false;
    m_heartbeat.reset();
    if (m_channel) {
        m_channel->close();
        // channelClosed() gets here from inside the channel's own signal, hence the deferred
        // deletion.
        m_channel.release()->deleteLater();
    }
}

void RoziClient::startReconnect()
{
    // Both callers have just dropped the old timer, so a full RECONNECT_DELAY passes after each
    // failure before the next attempt. Once the attempts are used up, no timer is started.
    if (m_reconnect || m_attemptsLeft <= 0) {
        return;
    }
    m_reconnect = m_state.clock().repeat(RECONNECT_DELAY, [this] { reconnectTick(); });
}

void RoziClient::reconnectTick()
{
    logger().d(QStringLiteral("Rozi reconnecting..."));
    if (m_connecting) {
        return;  // the attempt before is still under way
    }
    if (m_attemptsLeft <= 0) {
        m_reconnect.reset();
        return;
    }
    // Attempts are counted, not ticks: a tick during a running attempt has already returned. With
    // 5 s between ticks, 120 attempts take at least 600 s, ten minutes.
    --m_attemptsLeft;
    connectToSocket();
}

void RoziClient::login()
{
    api::proto::Req req;
    req.set_id(freshId());
    req.mutable_loginorregister();
    send(req);
}

void RoziClient::resume(const std::string& token)
{
    api::proto::Req req;
    req.mutable_resume()->set_token(token);
    send(req);
}

void RoziClient::addGaid()
{
    // A second call while a request is unanswered sends nothing, so m_pendingGaid belongs to one
    // request at a time.
    if (m_pendingGaid != 0) {
        return;
    }
    const QString ampId = currentAmpId(m_state);
    // The account key comes from a resume answer whose account lacked the AMP ID. Without that
    // key, or without an AMP ID, there is nothing to send and the user returns to the registration
    // page.
    if (ampId.isEmpty() || m_accountKey.isEmpty()) {
        errorAndGoBack(tr("Adding AMP ID failed. Try again."));
        return;
    }
    m_state.amp().setRoziLogin(Amp::RoziLogin::GaidWaiting);
    api::proto::Req req;
    // Kept so that handleError() can match a refusal to this request. The answer, a matching error
    // or the next connectToSocket() sets it back to 0.
    m_pendingGaid = freshId();
    req.set_id(m_pendingGaid);
    req.mutable_addgaid()->set_gaid(ampId.toStdString());
    req.mutable_addgaid()->set_accountkey(m_accountKey.toStdString());
    send(req);
}

void RoziClient::errorAndGoBack(const QString& text)
{
    m_state.amp().setRoziRegisterFailed(text);
    // Also cancels the retries, and puts the login state back to Loading if a connection was open.
    disconnect();
    m_state.pageStatus().set(PageStatus::Status::AmpRegister);
}

void RoziClient::received(const QByteArray& bytes)
{
    api::proto::Res res;
    // The service leaves required fields out (an error without its text): those read as
    // their defaults; only bytes that are no encoding at all are dropped.
    if (!res.ParsePartialFromArray(bytes.constData(), static_cast<int>(bytes.size()))) {
        logger().e(QStringLiteral("Rozi: dropped a message that is not a Res"));
        return;
    }
    switch (res.body_case()) {
    case api::proto::Res::kResp:
        handleResp(res.resp());
        break;
    case api::proto::Res::kNotif:
        handleNotif(res.notif());
        break;
    case api::proto::Res::kError:
        handleError(res.error());
        break;
    case api::proto::Res::BODY_NOT_SET:
        break;
    }
}

void RoziClient::handleResp(const api::proto::Resp& resp)
{
    Amp& amp = m_state.amp();
    // Answers are told apart by their body, not by the id of the request they belong to.
    switch (resp.body_case()) {
    case api::proto::Resp::kLoginOrRegister:
        amp.setRoziLogin(Amp::RoziLogin::Login, text(resp.loginorregister().requestid()));
        break;
    case api::proto::Resp::kResume: {
        if (resp.resume().accounts().empty()) {
            errorAndGoBack(tr("Adding AMP ID failed. Try again."));
            break;
        }
        // Only the first account counts. If its list already holds the wallet's AMP ID, the flow
        // ends at GaidAdded; otherwise its key is kept for addGaid() and the state becomes Logged.
        const auto& account = resp.resume().accounts(0);
        const std::string ampId = currentAmpId(m_state).toStdString();
        const bool added = !ampId.empty() && std::find(account.gaids().begin(), account.gaids().end(), ampId) != account.gaids().end();
        if (added) {
            amp.setRoziLogin(Amp::RoziLogin::GaidAdded);
        } else {
            m_accountKey = text(account.accountkey());
            amp.setRoziLogin(Amp::RoziLogin::Logged);
        }
        break;
    }
    case api::proto::Resp::kAddGaid:
        m_pendingGaid = 0;
        amp.setRoziLogin(Amp::RoziLogin::GaidAdded);
        break;
    default:
        break;
    }
}

void RoziClient::handleNotif(const api::proto::Notif& notif)
{
    switch (notif.body_case()) {
    case api::proto::Notif::kLoginOrRegisterSucceed:
        resume(notif.loginorregistersucceed().token());
        break;
    case api::proto::Notif::kLoginOrRegisterFailed:
        m_state.amp().setRoziRegisterFailed(text(notif.loginorregisterfailed().text()));
        break;
    default:
        break;
    }
}

void RoziClient::handleError(const api::proto::Err& err)
{
    logger().e(QStringLiteral("Rozi error %1: %2").arg(err.id()).arg(text(err.text())));
    if (err.id() == m_pendingGaid) {
        // Cleared so that addGaid() can send again. An error with another id is logged and changes
        // no state.
        m_pendingGaid = 0;
        m_state.amp().setRoziLogin(Amp::RoziLogin::GaidError);
    }
}

// --- AmpStatusCheck ---

AmpStatusCheck::AmpStatusCheck(AppState& state, AmpServices services, QObject* parent)
    : QObject{parent}
    , m_state{state}
    , m_services{std::move(services)}
{
    // Assets arrive one by one at start-up: each is looked at once, so the securities
    // follow a list of any length in linear time.
    KeyedList* assets = m_state.assets().assetList();
    connect(assets, &KeyedList::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { followInserted(first, last); });
    connect(assets, &KeyedList::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) { followChanged(from.row(), to.row()); });
    connect(assets, &KeyedList::rowsRemoved, this, &AmpStatusCheck::followAssets);
    connect(assets, &KeyedList::rowsMoved, this, &AmpStatusCheck::followAssets);
    connect(assets, &KeyedList::modelReset, this, &AmpStatusCheck::followAssets);
    // This connection stands before the others on the signal, because Qt calls slots in the order
    // they were connected. A change made by this object (m_publishing set) keeps m_published; a
    // change from elsewhere clears it.
    connect(&m_state.amp(), &Amp::securitiesChanged, this, [this] { m_published = m_published && m_publishing; });
    connect(&m_state.amp(), &Amp::securitiesChanged, this, &AmpStatusCheck::securitiesChanged);
    // The timeout is dropped once neither service is Loading; while one answer is still out, it
    // keeps running for that one.
    connect(&m_state.amp(), &Amp::gaidChanged, this, [this] {
        const Amp& amp = m_state.amp();
        if (amp.roziGaid() != Amp::GaidState::Loading && amp.stokrGaid() != Amp::GaidState::Loading) {
            m_timeout.reset();
        }
    });
    connect(&m_state.amp(), &Amp::gaidChanged, this, &AmpStatusCheck::roziRegisterEnabledChanged);
    connect(&m_state.configuration(), &Configuration::envChanged, this, &AmpStatusCheck::roziRegisterEnabledChanged);
    connect(&m_state.pageStatus(), &PageStatus::statusChanged, this, &AmpStatusCheck::followPage);
    connect(&m_state.amp(), &Amp::securitiesChanged, this, &AmpStatusCheck::refreshWhileShown);
    connect(&m_state.walletFlows(), &WalletFlows::registerAmpResultChanged, this, &AmpStatusCheck::followAmpId);
    connect(&m_state.login(), &Login::serverLoginChanged, this, &AmpStatusCheck::refreshWhileShown);
    m_ampId = shownAmpId({}, m_state.walletFlows().registerAmpResult());
    // m_pageShown is still false here, so the securities published by this first pass do not start
    // a check; followPage() sets it afterwards.
    followAssets();
    followPage();
}

AmpStatusCheck::~AmpStatusCheck() = default;

bool AmpStatusCheck::roziRegisterEnabled() const
{
    return m_state.amp().roziGaid() == Amp::GaidState::Unregistered || m_state.configuration().isTestnet();
}

void AmpStatusCheck::followPage()
{
    const PageStatus::Status status = m_state.pageStatus().status();
    const bool shown = status == PageStatus::Status::AmpRegister ||
        (status == PageStatus::Status::RoziSubmitFinish && !m_state.trading().isDesktop());
    if (shown != m_pageShown) {
        m_pageShown = shown;
        emit registerPageShownChanged();
    }
}

void AmpStatusCheck::followAmpId()
{
    QString id = shownAmpId(m_ampId, m_state.walletFlows().registerAmpResult());
    // A result that leaves the shown ID as it was starts no new check, for example one that
    // arrives without an ID.
    if (id != m_ampId) {
        m_ampId = std::move(id);
        refreshWhileShown();
    }
}

void AmpStatusCheck::refreshWhileShown()
{
    if (m_pageShown) {
        refreshAmpStatus();
    }
}

AmpStatusCheck* AmpStatusCheck::create(QQmlEngine*, QJSEngine*)
{
    CorvantaWallet* wallet = CorvantaWallet::current();
    if (wallet == nullptr) {
        return nullptr;
    }
    AmpStatusCheck* check = &wallet->ampStatus();
    QJSEngine::setObjectOwnership(check, QJSEngine::CppOwnership);
    return check;
}

void AmpStatusCheck::setServices(AmpServices services)
{
    m_services = std::move(services);
    // The lists were filtered by the old domains, so every asset has to be matched again.
    followAssets();
}

void AmpStatusCheck::followAssets()
{
    m_stokr.clear();
    m_rozi.clear();
    m_stokrTokens.clear();
    m_roziTokens.clear();
    // With the count at 0 the call below starts where followInserted() expects it, so the two
    // functions do not call each other endlessly. An empty asset list gives the range 0 to -1,
    // which passes as an empty append and publishes empty lists.
    m_followedRows = 0;
    m_published = false;
    followInserted(0, static_cast<int>(m_state.assets().assets().rows().size()) - 1);
}

void AmpStatusCheck::followInserted(int first, int last)
{
    const auto& rows = m_state.assets().assets().rows();
    // With 3 rows followed, an insertion of rows 3 to 4 into a list now 5 long is an append and
    // only those two are read. An insertion at row 1 shifts rows already followed, so everything
    // is read again.
    if (first != m_followedRows || last < first - 1 || last >= static_cast<int>(rows.size())) {
        // Not an append behind what was followed: look at every asset again.
        followAssets();
        return;
    }
    QStringList stokr;
    QStringList stokrTokens;
    QStringList rozi;
    QStringList roziTokens;
    for (int row = first; row <= last; ++row) {
        const auto& [id, asset] = rows[static_cast<std::size_t>(row)];
        if (!asset.has_domain_agent()) {
            continue;
        }
        const QString agent = text(asset.domain_agent());
        if (domainAgentMatches(agent, m_services.stokrDomain)) {
            stokr.append(id);
            stokrTokens.append(text(asset.ticker()));
        }
        // Not an alternative to the test above: an asset whose agent matches both domains joins
        // both lists. Ids and tickers are appended in pairs, so one index fits both lists of a
        // service.
        if (domainAgentMatches(agent, m_services.roziDomain)) {
            rozi.append(id);
            roziTokens.append(text(asset.ticker()));
        }
    }
    m_followedRows = last + 1;
    appendSecurities(stokr, stokrTokens, rozi, roziTokens);
}

void AmpStatusCheck::followChanged(int first, int last)
{
    const auto& rows = m_state.assets().assets().rows();
    bool retitled = false;
    // A change that reaches beyond the followed rows cannot be compared with the lists, so they
    // are rebuilt.
    if (first < 0 || last >= m_followedRows || last >= static_cast<int>(rows.size())) {
        followAssets();
        return;
    }
    for (int row = first; row <= last; ++row) {
        const auto& [id, asset] = rows[static_cast<std::size_t>(row)];
        const QString agent = asset.has_domain_agent() ? text(asset.domain_agent()) : QString{};
        const QString ticker = text(asset.ticker());
        const auto follow = [&](const QString& domain, const QStringList& ids, QStringList& tokens) {
            const bool listed = asset.has_domain_agent() && domainAgentMatches(agent, domain);
            const qsizetype at = ids.indexOf(id);
            // Compares what the asset is now with whether it was listed. A listed asset that loses
            // its agent gives false against true, and the lists must be rebuilt; a changed ticker
            // alone is replaced in place.
            if (listed != (at >= 0)) {
                return false;  // joins or leaves the service's securities
            }
            if (listed && tokens.at(at) != ticker) {
                tokens[at] = ticker;
                retitled = true;
            }
            return true;
        };
        if (!follow(m_services.stokrDomain, m_stokr, m_stokrTokens) ||
            !follow(m_services.roziDomain, m_rozi, m_roziTokens)) {
            // Rare: where it now belongs depends on the order of every asset.
            followAssets();
            return;
        }
    }
    // An update that touches no security publishes nothing, unless Amp's lists were set from
    // elsewhere in the meantime.
    if (retitled || !m_published) {
        publishSecurities();
    }
}

void AmpStatusCheck::appendSecurities(const QStringList& stokr, const QStringList& stokrTokens, const QStringList& rozi,
                                      const QStringList& roziTokens)
{
    m_stokr.append(stokr);
    m_stokrTokens.append(stokrTokens);
    m_rozi.append(rozi);
    m_roziTokens.append(roziTokens);
    // Amp does not hold the earlier part of the lists, so new entries alone would leave gaps; the
    // whole lists go out instead.
    if (!m_published) {
        publishSecurities();
        return;
    }
    // Marks the change as this object's own for the duration of the call. The previous value comes
    // back on leaving the scope.
    const QScopedValueRollback publishing{m_publishing, true};
    m_state.amp().appendSecurities(stokr, stokrTokens, rozi, roziTokens);
}

void AmpStatusCheck::publishSecurities()
{
    Amp& amp = m_state.amp();
    const QScopedValueRollback publishing{m_publishing, true};
    // Asset updates come often and rarely change these lists (equal lists that share
    // their data compare at once).
    if (amp.stokrSecurities() != m_stokr || amp.roziSecurities() != m_rozi) {
        amp.setSecurities(m_stokr, m_rozi);
    }
    // Set even when the ids are equal, since a new ticker changes only the tokens.
    amp.setSecurityTokens(m_stokrTokens, m_roziTokens);
    m_published = true;
}

QString AmpStatusCheck::roziAssetId() const
{
    const Amp& amp = m_state.amp();
    // publishSecurities() sets the ids before the tokens, so a reader called in between may find
    // lists of different lengths; the loop stops at the shorter one. The ticker must match
    // exactly, and without a match the result is empty.
    for (qsizetype i = 0; i < amp.roziSecurities().size() && i < amp.roziTokens().size(); ++i) {
        if (amp.roziTokens().at(i) == QLatin1String(ROZI_SHARE_TICKER)) {
            return amp.roziSecurities().at(i);
        }
    }
    return {};
}

QString AmpStatusCheck::stokrAssetId() const
{
    const Amp& amp = m_state.amp();
    // The first security in asset order stands for the service; its ticker plays no part, unlike
    // in roziAssetId().
    return amp.stokrSecurities().isEmpty() ? QString{} : amp.stokrSecurities().first();
}

void AmpStatusCheck::refreshAmpStatus()
{
    // The states turn to Loading in runCheck(), so not before that later turn. m_turn holds one
    // timer, so several changes within a turn are meant to end in one check.
    m_turn = m_state.clock().once(std::chrono::milliseconds{0}, [this] { runCheck(); });
}

void AmpStatusCheck::invalidate()
{
    // A check still waiting for its turn would set both states back to Loading, so it is dropped
    // first.
    m_turn.reset();
    m_timeout.reset();
    m_state.amp().setRoziGaid(Amp::GaidState::Empty);
    m_state.amp().setStokrGaid(Amp::GaidState::Empty);
}

void AmpStatusCheck::runCheck()
{
    Amp& amp = m_state.amp();
    amp.setRoziGaid(Amp::GaidState::Loading);
    amp.setStokrGaid(Amp::GaidState::Loading);
    // Started before the early returns below: without a server login, an AMP ID, a wallet or a
    // known security no request goes out, and both states still leave Loading after 30 s, as
    // Unregistered. A service that has answered keeps its state.
    m_timeout = m_state.clock().once(CHECK_TIMEOUT, [this] {
        Amp& a = m_state.amp();
        if (a.roziGaid() == Amp::GaidState::Loading) {
            a.setRoziGaid(Amp::GaidState::Unregistered);
        }
        if (a.stokrGaid() == Amp::GaidState::Loading) {
            a.setStokrGaid(Amp::GaidState::Unregistered);
        }
    });
    if (m_state.login().serverLogin() != Login::ServerLogin::Login) {
        return;
    }
    const QString ampId = currentAmpId(m_state);
    if (ampId.isEmpty()) {
        return;
    }
    CorvantaWallet* wallet = CorvantaWallet::current();
    if (wallet == nullptr) {
        return;
    }
    // A service without a known security is skipped, and the other one is still asked.
    if (const QString rozi = roziAssetId(); !rozi.isEmpty()) {
        (void)wallet->checkGaidStatus(ampId, rozi);
    }
    if (const QString stokr = stokrAssetId(); !stokr.isEmpty()) {
        (void)wallet->checkGaidStatus(ampId, stokr);
    }
}

}  // namespace corvanta::app
