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
#include "tests/app/quick_items.h"
#include "tests/app/recording_platform.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>

namespace corvanta::test {

using namespace corvanta::app;

constexpr int LOCAL_LIQUID = 4;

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

    QTemporaryDir dir;
    AppState state;
    CorvantaWallet wallet;
    FlavorView flavor;
    TranslationHost translations;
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

}  // namespace corvanta::test
