// The program of the wallet screens' end-to-end tests: start-up's objects over the tree's
// real libcorvanta_client on the local network (code 4), its window, and the helpers that
// press, type and wait in it as a person would.
#pragma once

#include "app/connect/connect_hub.h"
#include "app/core/asset_images.h"
#include "app/core/corvanta_wallet.h"
#include "app/core/options.h"
#include "app/core/qml_types.h"
#include "app/core/translations.h"
#include "app/desktop/desktop_types.h"
#include "app/desktop/wallet_screens.h"
#include "app/kit/kit.h"
#include "app/security/key_store.h"
#include "app/state/prompts.h"
#include "client/wallet/helpers.h"
#include "tests/app/quick_items.h"
#include "tests/app/recording_platform.h"
#include "tests/e2e/app/screens/case_folders.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace corvanta::test {

using namespace corvanta::app;

constexpr int LOCAL_LIQUID = 4;

/// The wallet the tests log in with.
constexpr const char* MNEMONIC = "legal winner thank year wave sausage worth useful legal winner thank yellow";

inline bool demo() { return qEnvironmentVariableIsSet("CORVANTA_DEMO"); }

/// Lets a person follow the demo; nothing in a test run.
inline void pause()
{
    if (!demo()) return;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 1500) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

/// Runs the UI thread's event loop until `done` or the limit.
inline bool waitFor(const std::function<bool()>& done, int limitMs = 60'000)
{
    return app::test::runEventsUntil(done, std::chrono::milliseconds{limitMs}, std::chrono::milliseconds{5});
}

inline QQuickItem* findItem(QQuickItem* root, const QString& name) { return app::test::findItem(root, name, true); }

inline void findAll(QQuickItem* root, const QString& name, QList<QQuickItem*>& out)
{
    if (root == nullptr) return;
    if (root->objectName() == name && root->isVisible()) out.append(root);
    for (QQuickItem* child : root->childItems()) findAll(child, name, out);
}

/// The program as start-up builds it, with the real library, on the test's platform.
struct Program {
    Program()
        : wallet{state, std::make_unique<ClientLibrary>(QStringList{QStringLiteral(CORVANTA_REAL_CLIENT)})},
          kit{platform, state, wallet, dir.filePath(QStringLiteral("work"))},
          connect{state, wallet}
    {
        wallet.setWorkDirectory(dir.filePath(QStringLiteral("work")));
        // A stored phrase is sealed under a key in memory, never the session's key ring.
        wallet.setKeyStore(std::make_unique<security::MemoryKeyStore>());
        state.configuration().setEnv(LOCAL_LIQUID);
        registerQmlTypes(state, wallet, flavor, &translations);
        kit.install();
        desktop::registerDesktopTypes();
        ConnectHub::registerQml(connect);
        // The test answers the questions a root view would show (the PIN dialog).
        state.prompts().setHostReady(true);
    }

    CaseFolder dir;
    AppState state;
    CorvantaWallet wallet;
    FlavorView flavor;
    TranslationHost translations{TranslationHost::builtInTexts()};
    app::test::RecordingPlatform platform;
    kit::Kit kit;
    ConnectHub connect;
};

class Screen {
public:
    explicit Screen(Program& program)
    {
        kit::Kit::addToEngine(m_engine);
        m_engine.addImageProvider(QStringLiteral("asset"), new AssetImageProvider{program.state.assets()});
        m_engine.load(QUrl::fromLocalFile(QStringLiteral(CORVANTA_SOURCE_DIR "/app/qml/Main.qml")));
        m_window = m_engine.rootObjects().isEmpty() ? nullptr
                                                    : qobject_cast<QQuickWindow*>(m_engine.rootObjects().first());
        if (m_window == nullptr) return;
        m_window->resize(1088, 880);
        m_window->show();
        m_window->requestActivate();
        m_window->findChild<QObject*>(QStringLiteral("rootLoader"))->setProperty("active", true);
    }
    [[nodiscard]] QQuickWindow* window() const { return m_window; }
    [[nodiscard]] QQuickItem* item(const QString& name) const { return findItem(m_window->contentItem(), name); }
    bool waitItem(const QString& name, int limitMs = 20'000) const
    {
        return waitFor([&] { return item(name) != nullptr; }, limitMs);
    }
    /// A press of the left button in the middle of the item, as a person would.
    void click(QQuickItem* target) const
    {
        ASSERT_NE(target, nullptr);
        const QPointF centre = target->mapToScene(QPointF{target->width() / 2, target->height() / 2});
        QTest::mouseClick(static_cast<QWindow*>(m_window), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QCoreApplication::processEvents();
    }
    void click(const QString& name) const { click(item(name)); }
    /// Presses a control once it shows and takes input.
    void press(const QString& name, int limitMs = 60'000) const
    {
        ASSERT_TRUE(waitFor(
            [&] {
            QQuickItem* target = item(name);
            return target != nullptr && target->isVisible() && target->isEnabled();
            },
            limitMs))
            << name.toStdString() << " is not pressable";
        click(name);
    }
    /// The PIN on the key pad, then its accept key.
    void pad(const QString& pin) const
    {
        for (const QString& key : app::test::pinPadKeys(pin)) {
            ASSERT_NO_FATAL_FAILURE(press(key));
        }
    }
    /// The phone layout's top page ("page:" and its name; empty without one).
    [[nodiscard]] QString topPage() const
    {
        QQuickItem* pages = item(QStringLiteral("mobilePages"));
        auto* current = pages == nullptr ? nullptr : pages->property("currentItem").value<QQuickItem*>();
        return current == nullptr ? QString{} : current->objectName();
    }
    bool waitPage(const QString& page, int limitMs = 60'000) const
    {
        return waitFor([&] { return topPage() == page; }, limitMs);
    }
    /// Opens the menu behind `opener` with a press, once the opener has settled where it
    /// shows, and presses its entry `choice` once the menu shows it.
    void pick(const QString& opener, const QString& choice) const
    {
        ASSERT_TRUE(settled(opener)) << opener.toStdString() << " does not settle";
        click(opener);
        QQuickItem* entry = nullptr;
        ASSERT_TRUE(waitFor([&] {
            entry = item(choice);
            // The menu's entries are pressable once its opening transition is over.
            QObject* menu = entry == nullptr ? nullptr : entry->property("menu").value<QObject*>();
            return menu != nullptr && menu->property("opened").toBool();
        })) << choice.toStdString()
            << " does not show after pressing " << opener.toStdString();
        click(entry);
    }
    /// Opens the menu behind `opener` and, once it shows its entry `entry`, closes it
    /// without a pick by a press in the middle of `beside` (an item outside the menu that
    /// takes the press).
    void dismiss(const QString& opener, const QString& entry, const QString& beside) const
    {
        ASSERT_TRUE(settled(opener)) << opener.toStdString() << " does not settle";
        click(opener);
        QObject* menu = nullptr;
        ASSERT_TRUE(waitFor([&] {
            QQuickItem* shown = item(entry);
            menu = shown == nullptr ? nullptr : shown->property("menu").value<QObject*>();
            return menu != nullptr && menu->property("opened").toBool();
        })) << entry.toStdString()
            << " does not show after pressing " << opener.toStdString();
        QQuickItem* target = item(beside);
        ASSERT_NE(target, nullptr);
        click(target);
        ASSERT_TRUE(waitFor([&] { return !menu->property("visible").toBool(); })) << "the menu stays open";
    }
    /// The item exists and has kept its place and size in the window for a moment (a
    /// pop-up that grows moves what it holds).
    [[nodiscard]] bool settled(const QString& name) const
    {
        QRectF last;
        int still = 0;
        return waitFor([&] {
            QQuickItem* target = item(name);
            const QRectF now = target == nullptr ? QRectF{} : target->mapRectToScene(target->boundingRect());
            still = target != nullptr && now == last ? still + 1 : 0;
            last = now;
            (void)waitFor([] { return false; }, 50);
            return still >= 5;
        });
    }
    /// Types into the item after giving it the keyboard focus.
    void type(QQuickItem* field, const QString& text) const
    {
        ASSERT_NE(field, nullptr);
        QMetaObject::invokeMethod(field, "forceActiveFocus");
        QMetaObject::invokeMethod(field, "selectAll");
        QTest::keyClick(static_cast<QWindow*>(m_window), Qt::Key_Backspace);
        for (const QChar c : text) QTest::keyClick(static_cast<QWindow*>(m_window), c.toLatin1());
        QCoreApplication::processEvents();
    }
    /// The address the receive page shows (text and QR code) once it has one; empty if none
    /// comes.
    [[nodiscard]] std::string shownReceiveAddress() const
    {
        QString address;
        (void)waitFor([&] {
            QQuickItem* qr = item(QStringLiteral("receiveQr"));
            address = qr == nullptr ? QString{} : qr->property("text").toString();
            return !address.isEmpty();
        });
        return address.toStdString();
    }
    /// The colour the window shows at (fx, fy) of the asset icon inside `row` (fractions
    /// of the icon's size): the first image of "image://asset/..." under it; invalid when
    /// the row draws none yet.
    [[nodiscard]] QColor assetIconColour(const QString& row, double fx, double fy) const
    {
        QQuickItem* root = item(row);
        if (root == nullptr) return {};
        const std::function<QQuickItem*(QQuickItem*)> icon = [&icon](QQuickItem* at) -> QQuickItem* {
            if (at->property("source").toString().startsWith(QStringLiteral("image://asset/")) &&
                at->property("status").toInt() == 1 /* Image.Ready */) {
                return at;
            }
            for (QQuickItem* child : at->childItems()) {
                if (QQuickItem* found = icon(child)) return found;
            }
            return nullptr;
        };
        QQuickItem* image = icon(root);
        if (image == nullptr || image->width() <= 0 || !image->isVisible()) return {};
        const QImage window = m_window->grabWindow();
        const QPointF at =
            image->mapToScene({image->width() * fx, image->height() * fy}) * m_window->devicePixelRatio();
        if (!window.rect().contains(at.toPoint())) return {};
        return window.pixelColor(at.toPoint());
    }
    void shot(const QString& name) const
    {
        const QString dir = qEnvironmentVariable("CORVANTA_KIT_SHOTS");
        if (!dir.isEmpty()) (void)m_window->grabWindow().save(dir + QStringLiteral("/e2e_") + name + QStringLiteral(".png"));
        pause();
    }

private:
    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
};

/// The program's own Liquid Bitcoin icon, near the top of its disc: teal.
inline bool ownPolicyIconColour(const QColor& c)
{
    return c.isValid() && c.green() > 120 && c.blue() > 100 && c.red() < 90;
}

/// The library's default coin, on its face: a light grey-blue, not the help icon's white.
inline bool defaultCoinColour(const QColor& c)
{
    return c.isValid() && c.red() > 110 && c.red() < 210 && std::abs(c.red() - c.blue()) < 45 &&
        std::abs(c.green() - c.blue()) < 30;
}

/// A picture once the opening page or dialog has settled.
inline void settledShot(const Screen& screen, const QString& name)
{
    (void)waitFor([] { return false; }, 500);
    screen.shot(name);
}

/// The Electrum double as the library's chain on the local network; `liquidPort` is where
/// the trading server's side answers.
inline void useLocalChain(const LocalPeer& electrum, int liquidPort)
{
    ::setenv("CORVANTA_LOCAL_HOST", "127.0.0.1", 1);
    ::setenv("CORVANTA_LOCAL_ELECTRUM_PORT", std::to_string(electrum.port()).c_str(), 1);
    ::setenv("CORVANTA_LOCAL_LIQUID_PORT", std::to_string(liquidPort).c_str(), 1);
}

/// Has the Electrum double open the outputs of the wallet of `mnemonic`, those blinded
/// with `otherKeys` and those of the outside address (whose blinding key is 32 bytes of
/// 0x41, see externalAddress).
inline void watchTheWallet(LocalPeer& electrum, nlohmann::json otherKeys = nlohmann::json::array(),
                           std::string_view mnemonic = MNEMONIC)
{
    const auto master = client::wallet::wallet_master_blinding_key(mnemonic);
    ASSERT_TRUE(master);
    std::string outsideBlinding;
    for (int i = 0; i < 32; ++i) outsideBlinding += "41";
    otherKeys.push_back(outsideBlinding);
    electrum.control({{"cmd", "watch"}, {"slip77", master->to_hex()}, {"blinding_keys", otherKeys}});
}

/// The double pays `address` each (value, asset) in one transaction and mines it; its
/// txid (empty, the test failed, when the double refuses).
inline std::string fund(LocalPeer& electrum, const std::string& address,
                        std::initializer_list<std::pair<std::int64_t, std::string>> amounts)
{
    nlohmann::json outputs = nlohmann::json::array();
    for (const auto& [value, asset] : amounts) outputs.push_back({{"address", address}, {"value", value}, {"asset", asset}});
    const nlohmann::json funded = electrum.control({{"cmd", "fund"}, {"outputs", outputs}, {"mine", true}});
    return funded.is_object() ? funded.value("txid", std::string{}) : std::string{};
}

/// Starts the library and, once it knows the network's `policy` asset, logs MNEMONIC's
/// wallet in until the page `landing` shows.
inline void logIn(Program& program, const Screen& screen, const std::string& policy, const QString& landing)
{
    ASSERT_TRUE(program.wallet.startClient());
    ASSERT_TRUE(waitFor([&] { return program.state.assets().liquidAssetId() == QString::fromStdString(policy); }));
    proto::To login;
    login.mutable_login()->set_mnemonic(MNEMONIC);
    ASSERT_TRUE(program.wallet.sendMsg(login));
    ASSERT_TRUE(screen.waitItem(landing, 60'000)) << landing.toStdString() << " does not show after the login";
}

/// The transaction the library made of the send page's request, or the test fails with
/// the library's reason.
inline void awaitCreatedTx(Program& program, proto::CreatedTx& created)
{
    Payments& payments = program.state.payments();
    ASSERT_TRUE(waitFor([&] { return payments.createTxState() != Payments::CreateTxState::Creating; }));
    ASSERT_EQ(payments.createTxState(), Payments::CreateTxState::Created) << payments.createTxError().toStdString();
    created = *payments.createdTx();
}

/// Presses `button`, says yes to the question of `kind` it asks, and waits up to
/// `answerMs` for the library's answer to the send, which must not be a refusal.
inline void sendAfterYes(Program& program, const Screen& screen, const QString& button, Prompts::Kind kind,
                         int answerMs = 60'000)
{
    const std::string name = button.toStdString();
    screen.click(button);
    int asked = 0;
    ASSERT_TRUE(waitFor([&] { return (asked = program.state.prompts().newest(kind)) != 0; })) << name << " asked nothing";
    program.state.prompts().answer(asked, true);
    Payments& payments = program.state.payments();
    ASSERT_TRUE(waitFor([&] { return payments.sendTxState() == Payments::SendTxState::Sending; })) << name << " sent nothing";
    ASSERT_TRUE(waitFor([&] { return payments.sendTxState() == Payments::SendTxState::Empty; }, answerMs))
        << "no answer to " << name;
    const auto& refused = program.state.dialogs().lastErrorDialog();
    ASSERT_FALSE(refused.has_value()) << "the send was refused: " << refused->text.toStdString();
}

/// The Electrum double has the transaction `txid`.
inline void expectOnChain(LocalPeer& electrum, const std::string& txid)
{
    const nlohmann::json onChain = electrum.control({{"cmd", "tx"}, {"txid", txid}});
    ASSERT_FALSE(onChain.value("hex", std::string{}).empty()) << "the double has not the transaction";
}

/// The library's worker outlives the test: the doubles go first. The events it still
/// posts are taken (and their buffers freed) before the application goes: a queued one
/// would be dropped with Qt's event queue.
inline void stopDoubles(std::initializer_list<LocalPeer*> doubles)
{
    for (LocalPeer* peer : doubles) peer->process().kill();
    (void)waitFor([] { return false; }, 1500);
}

/// The AMP account's tests: the Electrum double is the chain, the Green double (over it)
/// registers the wallet's AMP account at the login and co-signs its spends, and the trading
/// double lists SECURITY as an AMP security of ROZi's (its domain agent ROZi's domain).
class AmpEndToEnd : public ::testing::Test {
protected:
    /// ROZi's share, whole units only.
    static inline const std::string SECURITY = std::string(64, 'c');

    void SetUp() override
    {
        useLocalChain(electrum, trading.port());
        ::setenv("CORVANTA_LOCAL_GREEN_PORT", std::to_string(green.port()).c_str(), 1);
        policy = electrum.control({{"cmd", "policy_asset"}}).get<std::string>();
        trading.control({{"cmd", "add_asset"},
                         {"asset",
                          {{"asset_id", SECURITY},
                           {"name", "ROZi share"},
                           {"ticker", "CRVT"},
                           {"icon", nullptr},
                           {"precision", 0},
                           {"domain", "rozi.io"},
                           {"domain_agent", "rozi.io"},
                           {"market_type", "Amp"}}}});
    }

    /// How many transactions the Green double has co-signed.
    std::size_t coSignatures()
    {
        // Held: a loop over a part of the temporary would read it after its end.
        const nlohmann::json state = green.control({{"cmd", "state"}});
        std::size_t signs = 0;
        for (const auto& call : state["calls"]) {
            signs += call["procedure"] == "com.greenaddress.vault.sign_raw_tx" ? 1 : 0;
        }
        return signs;
    }

    /// The three doubles go first (see the free stopDoubles).
    void stopDoubles() { corvanta::test::stopDoubles({&electrum, &green, &trading}); }

    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    LocalPeer green{"green.mjs", {"--electrum", std::to_string(electrum.port())}};
    LocalPeer trading{"trading_server.mjs", {}, {"CORVANTA_MARKET_ENV=local_liquid"}};
    /// The chain's policy asset.
    std::string policy;
};

}  // namespace corvanta::test
