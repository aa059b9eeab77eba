#include "app/core/corvanta_wallet.h"

#include "app/core/dispatcher.h"
#include "app/core/options.h"
#include "app/core/rozi_client.h"
#include "app/core/stokr_notice.h"
#include "app/kit/platform/desktop_platform.h"
#include "app/logger/logger.h"
#include "app/security/keychain_key_store.h"
#include "app/wallet/assets.h"

#include <openssl/crypto.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QJSEngine>
#include <QPainter>
#include <QPointer>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTimer>

#include <vector>

namespace corvanta::app {

QString bitcoinAssetId()
{
    return QString::fromLatin1(wallet::BITCOIN_ASSET_ID.data(), static_cast<qsizetype>(wallet::BITCOIN_ASSET_ID.size()));
}

namespace {

QPointer<CorvantaWallet>& currentWallet()
{
    static QPointer<CorvantaWallet> slot;
    return slot;
}

// The decoded copies of a recovery phrase and of the wallet's descriptors are wiped
// before the message is released: the state keeps its own copies in wiping buffers.
void wipeSecretFields(proto::From& from)
{
    const auto wipe = [](std::string* text) {
        if (!text->empty()) {
            OPENSSL_cleanse(text->data(), text->size());
        }
    };
    if (from.has_decrypt_pin() && from.decrypt_pin().has_mnemonic()) {
        wipe(from.mutable_decrypt_pin()->mutable_mnemonic());
    }
    if (from.has_login() && from.login().has_success()) {
        wipe(from.mutable_login()->mutable_success()->mutable_native_segwit_descriptor());
        wipe(from.mutable_login()->mutable_success()->mutable_nested_segwit_descriptor());
    }
}

}  // namespace

CorvantaWallet* CorvantaWallet::create(QQmlEngine*, QJSEngine*)
{
    CorvantaWallet* wallet = currentWallet().data();
    if (wallet != nullptr) {
        QJSEngine::setObjectOwnership(wallet, QJSEngine::CppOwnership);
    }
    return wallet;
}

void CorvantaWallet::setCurrent(CorvantaWallet* wallet)
{
    currentWallet() = wallet;
}

CorvantaWallet* CorvantaWallet::current()
{
    return currentWallet().data();
}

CorvantaWallet::CorvantaWallet(AppState& state, std::unique_ptr<ClientLibrary> library, QObject* parent)
    : QObject{parent},
      m_state{state},
      m_library{std::move(library)},
      m_dispatcher{std::make_unique<Dispatcher>(state, *this)},
      m_ownPlatform{std::make_unique<kit::DesktopPlatform>()},
      m_platform{m_ownPlatform.get()},
      m_keyStore{std::make_unique<security::KeychainKeyStore>()},
      m_storage{std::make_unique<security::MnemonicStorage>(*m_keyStore)}
{
    state.pin().setRequests(this);
    // The STOKR securities and the restrictions notice follow the assets and the
    // market from the start.
    (void)ampStatus();
    (void)stokr();
    // A trade, a quote's acceptance or a peg asks the user's consent as every other
    // sensitive action does: the PIN, or an explicit confirmation without one.
    state.trading().setAuthorizer([self = QPointer<CorvantaWallet>{this}](std::function<void(bool)> done) {
        if (self.isNull()) {
            done(false);
            return;
        }
        self->isAuthenticated(AuthPurpose::Generic, self, std::move(done));
    });
    // Deferred: the status may be changing right now.
    const auto foundJade = [this] { QTimer::singleShot(0, this, &CorvantaWallet::showFoundJade); };
    connect(&state.jade(), &Jade::devicesChanged, this, foundJade);
    connect(&state.pageStatus(), &PageStatus::statusChanged, this, foundJade);
    // The desktop shell asks for these steps through the state when a first-launch PIN
    // set-up ends.
    connect(&state.walletFlows(), &WalletFlows::walletBiometricSkipRequested, this, [this] {
        // The PIN data already carries the phrase: a copy sealed without the PIN would
        // open the wallet without it.
        if (!m_state.configuration().pinProtection()) {
            walletBiometricSkip(this, {});
        }
    });
    connect(&state.walletFlows(), &WalletFlows::importWalletBiometricPromptRequested, this, [this] {
        if (m_state.configuration().pinProtection()) {
            loginAndLoadMainPage();
        } else {
            setImportWalletBiometricPrompt();
        }
    });
    // A load is sent after the event that asked for it: two causes in one step send once.
    connect(&state.transactions(), &Transactions::loadRequested, this, [this] {
        proto::To to;
        to.mutable_load_transactions();
        if (auto sent = sendMsg(to); !sent) {
            m_state.transactions().loadFailed(QString::fromStdString(sent.error().text()));
        }
    }, Qt::QueuedConnection);
}

void CorvantaWallet::setPlatform(Platform& platform)
{
    m_platform = &platform;
    m_state.setClock(platform);
}

CorvantaWallet::~CorvantaWallet()
{
    m_state.pin().setRequests(nullptr);
    m_state.trading().setAuthorizer({});
    // Close the port while the library binding still exists, so queued ids are freed.
    m_port.reset();
}

RoziClient& CorvantaWallet::rozi()
{
    if (!m_rozi) {
        m_rozi = std::make_unique<RoziClient>(m_state, AmpServices::configured());
    }
    return *m_rozi;
}

AmpStatusCheck& CorvantaWallet::ampStatus()
{
    if (!m_ampStatus) {
        m_ampStatus = std::make_unique<AmpStatusCheck>(m_state, AmpServices::configured());
    }
    return *m_ampStatus;
}

StokrNotice& CorvantaWallet::stokr()
{
    if (!m_stokr) {
        m_stokr = std::make_unique<StokrNotice>(m_state);
    }
    return *m_stokr;
}

quint64 CorvantaWallet::handle() const
{
    return m_state.client().handle();
}

void CorvantaWallet::notifyListeners()
{
    logger().d(QStringLiteral("CorvantaWallet::notifyListeners() called"));
    emit walletChanged();
}

void CorvantaWallet::startClientFromView()
{
    (void)startClient();
}

base::Result<void> CorvantaWallet::startClient()
{
    logger().d(QStringLiteral("CorvantaWallet::startClient() called"));
    m_state.assets().clearAssets();
    m_state.client().setServerConnected(false);
    m_state.pageStatus().set(Status::WalletLoading);
    m_state.client().setStartError(ClientState::StartError::None);

    // Events of the previous worker are not delivered; closing frees those queued.
    m_port.reset();

    if (auto stored = m_library->storePostFunction(&corvanta_app_post_to_port); !stored) {
        // Without this the loading page would spin forever and a release build (which
        // logs nothing) would leave no trace: tell the user.
        m_state.client().setStartError(ClientState::StartError::LibraryNotLoaded);
        logger().e(QStringLiteral("starting the client failed: ") + QString::fromStdString(stored.error().text()));
        return stored;
    }

    m_port = std::make_unique<ReceivePort>([this](std::uint64_t id) { releaseEvent(id); });
    connect(m_port.get(), &ReceivePort::received, this, &CorvantaWallet::receive);

    const int env = m_state.configuration().env();
    QString workDir = m_workDirectory;
    if (workDir.isEmpty()) {
        workDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    QDir{}.mkpath(workDir);
    workDir = QDir{workDir}.absolutePath();

    auto started = m_library->clientStart(env, workDir, QString::fromLatin1(APP_VERSION_TEXT), m_port->id());
    if (!started) {
        m_port.reset();
        m_state.client().setStartError(ClientState::StartError::StartFailed,
                                       QString::fromStdString(started.error().text()));
        logger().e(QStringLiteral("starting the client failed: ") + QString::fromStdString(started.error().text()));
        return std::unexpected{started.error()};
    }
    m_state.client().setHandle(*started);

    if (auto added = addOwnPolicyIcon(); !added) {
        logger().e(QStringLiteral("adding the Liquid Bitcoin icon failed: ") +
                   QString::fromStdString(added.error().text()));
    }
    if (auto added = addBtcAsset(); !added) {
        logger().e(QStringLiteral("adding the Bitcoin asset failed: ") + QString::fromStdString(added.error().text()));
    }
    m_clientStarted = true;
    if (auto sent = processPendingPushMessages(); !sent) {
        logger().e(QString::fromStdString(sent.error().text()));
    }
    chooseLoginPath();
    if (!FlavorConfig::isSet()) {
        return base::fail(base::ErrorCode::internal, "flavour not set before the client start");
    }
    return {};
}

void CorvantaWallet::chooseLoginPath()
{
    const Configuration& config = m_state.configuration();
    if (!config.jadeId().isEmpty()) {
        login(config.jadeId());
        return;
    }
    if (config.mnemonicUnreadable()) {
        logger().w(QStringLiteral("the stored mnemonic was unreadable and counts as absent"));
    }
    if (config.hasMnemonicEncrypted() || config.pinProtection()) {
        unlockWallet(this, [this] {
            // A PIN dialog that ended without unlocking is offered once more.
            if (m_state.pageStatus().status() == Status::LockedWalet) {
                unlockWallet();
            }
        });
        return;
    }
    m_state.pageStatus().set(Status::NoWallet);
    notifyListeners();
}

namespace {

/// The picture of the SVG resource `path` as a PNG of `side` pixels, base64.
base::Result<QByteArray> pngOfSvg(const QString& path, int side)
{
    QSvgRenderer renderer{path};
    if (!renderer.isValid()) {
        return base::fail(base::ErrorCode::not_found, path.mid(2).toStdString() + " missing");
    }
    QImage image{side, side, QImage::Format_ARGB32_Premultiplied};
    image.fill(Qt::transparent);
    {
        QPainter painter{&image};
        renderer.render(&painter);
    }
    QByteArray png;
    QBuffer buffer{&png};
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toBase64();
}

}  // namespace

base::Result<void> CorvantaWallet::addOwnPolicyIcon()
{
    auto png = pngOfSvg(QStringLiteral(":/assets/lbtc_logo.svg"), 128);
    if (!png) {
        return std::unexpected{png.error()};
    }
    m_state.assets().setOwnPolicyIcon(QString::fromLatin1(*png));
    return {};
}

base::Result<void> CorvantaWallet::addBtcAsset()
{
    auto png = pngOfSvg(QStringLiteral(":/assets/btc_logo.svg"), 64);
    if (!png) {
        return std::unexpected{png.error()};
    }

    addAsset(wallet::bitcoinAsset(png->toStdString()));
    return {};
}

void CorvantaWallet::addAsset(const proto::Asset& asset)
{
    const QString id = qtext(asset.asset_id());
    logger().d(QStringLiteral("ASSET: ") + qtext(asset.ticker()) + QStringLiteral(" id: ") + id);
    std::vector<Assets::AccountAsset> pairs;
    if (asset.swap_market()) {
        pairs.push_back({Assets::Account::Reg, id});
    }
    if (asset.amp_market()) {
        pairs.push_back({Assets::Account::Amp, id});
    }
    m_state.assets().addDefaultAccounts(pairs);
    m_state.assets().insertAsset(asset);
}

base::Result<void> CorvantaWallet::processPendingPushMessages()
{
    if (!m_clientStarted) {
        return {};
    }
    if (m_sendingPush) {
        return base::fail(base::ErrorCode::internal, "pending push messages changed while sending");
    }
    m_sendingPush = true;
    const QStringList pending = std::exchange(m_pendingPushMessages, {});
    base::Result<void> result;
    for (const QString& text : pending) {
        proto::To to;
        to.set_push_message(ptext(text));
        if (auto sent = sendMsg(to); !sent && result) {
            result = sent;
        }
    }
    m_sendingPush = false;
    return result;
}

base::Result<void> CorvantaWallet::sendMsg(const proto::To& message)
{
    const quint64 client = handle();
    if (client == 0) {
        return base::fail(base::ErrorCode::unsupported, CLIENT_NOT_INITIALIZED);
    }
    if (message.msg_case() == proto::To::MSG_NOT_SET) {
        // The library would stop the process with "empty message".
        return base::fail(base::ErrorCode::internal, "empty message");
    }
    const std::string bytes = encodeMessage(message);
    // A buffer of our own, zero-filled and exactly as long as the encoding; it is
    // released on return (the library has decoded and queued it by then).
    std::vector<std::uint8_t> buffer(bytes.size(), 0);
    std::copy(bytes.begin(), bytes.end(), buffer.begin());
    logger().d(QStringLiteral("send: ") + whichMember(message, "msg"));
    auto sent = m_library->sendRequest(client, buffer.data(), buffer.size());
    // Requests may carry a PIN or a mnemonic: leave no copy behind.
    OPENSSL_cleanse(buffer.data(), buffer.size());
    OPENSSL_cleanse(const_cast<char*>(bytes.data()), bytes.size());
    return sent;
}

void CorvantaWallet::releaseEvent(std::uint64_t id)
{
    if (auto freed = m_library->msgFree(id); !freed) {
        logger().e(QStringLiteral("freeing event failed: ") + QString::fromStdString(freed.error().text()));
    }
}

void CorvantaWallet::receive(std::uint64_t id)
{
    if (id == 0) {
        // Never an event id; the library would stop the process on any use of it.
        logger().e(QStringLiteral("event id 0 ignored"));
        return;
    }
    base::Result<proto::From> decoded = base::fail(base::ErrorCode::internal, "event not read");
    {
        auto data = m_library->msgPtr(id);
        auto length = data ? m_library->msgLen(id) : base::Result<std::uint64_t>{std::unexpected{data.error()}};
        if (length) {
            decoded = decodeFrom(*data, static_cast<std::size_t>(*length));
        } else {
            decoded = std::unexpected{length.error()};
        }
    }
    // Exactly once, after the decode, whatever it gave: the decoded message owns
    // copies of everything it holds.
    releaseEvent(id);
    if (!decoded) {
        logger().e(QStringLiteral("event not handled: ") + QString::fromStdString(decoded.error().text()));
        emit eventUndecodable(id);
        return;
    }
    const QString variant = whichMsg(*decoded);
    auto handled = m_dispatcher->dispatch(*decoded);
    wipeSecretFields(*decoded);
    if (!handled) {
        logger().e(QString::fromStdString(handled.error().text()));
    }
    emit eventHandled(variant, handled.has_value());
}

}  // namespace corvanta::app
