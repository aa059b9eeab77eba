#pragma once
// The program's state and bridge on the fake library, for the flow, PIN and settings
// tests: settings in a file of a temporary folder (so a test can "restart" on the same
// file), the mnemonic key in an in-memory key store that outlives a restart, the
// recording platform (the exit is recorded), and a view that answers the prompts the
// test tells it to.

#include "app/core/corvanta_wallet.h"
#include "app/security/key_store.h"
#include "app/security/settings_store.h"
#include "tests/app/fake_control.h"
#include "tests/app/recording_platform.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace corvanta::app::test {

/// A key store that hands every call to another, which outlives the bridge.
class ForwardingKeyStore final : public security::KeyStore {
public:
    explicit ForwardingKeyStore(security::KeyStore& target) : m_target{target} {}
    void load(LoadDone done) override { m_target.load(std::move(done)); }
    void save(const security::MnemonicKey& key, SaveDone done) override { m_target.save(key, std::move(done)); }

private:
    security::KeyStore& m_target;
};

/// What runs of one test share: the fake library's controls, a fresh folder for the
/// settings file and an in-memory key store, renewed before every test function.
struct RunFolder {
    FakeControl fake;
    std::unique_ptr<QTemporaryDir> dir;
    security::MemoryKeyStore keys;

    [[nodiscard]] QString settingsFile() const { return dir->filePath(QStringLiteral("Corvanta.conf")); }
    void renew()
    {
        fake.reset();
        dir = std::make_unique<QTemporaryDir>();
        keys.forget();
    }
};

/// One run of the program: state, bridge and settings file. Several runs may follow
/// one another on the same folder and key store.
struct ProgramRun {
    ProgramRun(const QString& settingsFile, security::KeyStore& keys, bool host = true,
               const QString& library = QStringLiteral(CORVANTA_FAKE_CLIENT), const QString& workDir = {})
        : wallet{state, std::make_unique<ClientLibrary>(QStringList{library})}
    {
        state.configuration().open(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat));
        wallet.setKeyStore(std::make_unique<ForwardingKeyStore>(keys));
        wallet.setPlatform(platform);
        wallet.setWorkDirectory(workDir.isEmpty() ? QFileInfo{settingsFile}.absolutePath() + QStringLiteral("/work")
                                                  : workDir);
        state.prompts().setHostReady(host);
    }

    /// The newest open prompt of `kind`, once one is open (0 after `ms`).
    int waitPrompt(Prompts::Kind kind, int ms = 5000)
    {
        int id = 0;
        waitFor([&] { return (id = state.prompts().newest(kind)) != 0; }, ms);
        return id;
    }
    /// Answers the newest prompt of `kind`; false when none opened.
    bool answer(Prompts::Kind kind, bool result)
    {
        const int id = waitPrompt(kind);
        if (id == 0) {
            return false;
        }
        state.prompts().answer(id, result);
        return true;
    }
    /// Types a PIN into the open unlock dialog and presses enter.
    void typeUnlockPin(const QString& pin)
    {
        for (QChar c : pin) {
            state.pin().unlockKey(c == QLatin1Char('0') ? 10 : c.digitValue() - 1);
        }
        state.pin().unlockKey(11);
    }
    void typeSetupPin(const QString& pin)
    {
        for (QChar c : pin) {
            state.pin().setupKey(c == QLatin1Char('0') ? 10 : c.digitValue() - 1);
        }
        state.pin().setupKey(11);
    }

    /// The exit is recorded as "exit <code>".
    RecordingPlatform platform;
    AppState state;
    CorvantaWallet wallet;
};

/// The fake's requests of one variant, as JSON objects of that variant.
inline QList<QJsonObject> requestsOf(const FakeControl& fake, const QString& variant)
{
    QList<QJsonObject> out;
    for (const QString& line : fake.requestLog()) {
        const QJsonObject request = QJsonDocument::fromJson(line.toUtf8()).object();
        if (request.contains(variant)) {
            out.append(request.value(variant).toObject());
        }
    }
    return out;
}

/// The variants of the fake's requests, in order.
inline QStringList requestVariants(const FakeControl& fake)
{
    QStringList out;
    for (const QString& line : fake.requestLog()) {
        out.append(QJsonDocument::fromJson(line.toUtf8()).object().keys().value(0));
    }
    return out;
}

inline const char* const kPhrase12 = "legal winner thank year wave sausage worth useful legal winner thank yellow";

}  // namespace corvanta::app::test
