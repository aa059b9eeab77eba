// The settings store and the settings record: save passes commit whole or not at all,
// keys read with their defaults and fallbacks, and the multi-field changes.
#include "app/security/settings_record.h"
#include "app/security/settings_store.h"
#include "tests/app/security/test_util.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace corvanta::app::security {
namespace {

using test::LogCapture;

// Starts from the defaults read out of an empty store, so the fields not set here hold what a
// later read would give and whole records can be compared. The fields set below differ from those
// defaults, so a lost or reset value shows up.
CorvantaSettings pinProtectedWallet()
{
    CorvantaSettings s = readSettings(MemorySettingsStore{}).settings;
    s.env = 5;
    s.licenseAccepted = true;
    s.usePinProtection = true;
    s.pinData = PinData{QStringLiteral("salt"), QStringLiteral("data"), QStringLiteral("id"), QStringLiteral("hmac")};
    s.proxySettings = ProxySettings{QStringLiteral("127.0.0.1"), 9050};
    s.useProxy = true;
    s.autosignDomains = {{QStringLiteral("example.org"), true}};
    s.desktopWindowGeometry = DesktopWindowGeometry{10, 20, 1088, 880, false, QStringLiteral("display-1")};
    s.defaultCurrency = QStringLiteral("EUR");
    return s;
}

// The refused keys stand for different roles in the pass: the flag is rewritten, the sealed
// mnemonic is added, the salt is removed, and the auto-sign list has nothing to do with the PIN. A
// refusal of any of them has to fail the whole pass.
TEST(SettingsStore, RefusedKeyLeavesEveryKeyOfThePassUnwritten)
{
    // Turning PIN protection off writes the sealed mnemonic, removes the PIN data and
    // clears "pinProtectionField": a refusal of any one of them must store none, or the
    // wallet is left with PIN protection on and no PIN data.
    for (const QString& refused : {QStringLiteral("pinProtectionField"), QStringLiteral("mnemonic_encrypted"),
                                  QStringLiteral("pinSalt"), QStringLiteral("autosign_domains")}) {
        SCOPED_TRACE(refused.toStdString());
        MemorySettingsStore store;
        const CorvantaSettings before = pinProtectedWallet();
        ASSERT_TRUE(saveSettings(store, before));
        // Taken from the raw map after a successful pass, so the comparison below also catches a
        // stray key that reading the record would overlook.
        const QVariantMap stored = store.values();

        // Refusing starts after the first save, because that save needs the same keys to set up
        // the wallet.
        store.refuse(refused);
        LogCapture log;
        const auto saved = saveSettings(store, withoutPinProtection(before, QByteArray(40, '\x5a')));
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.error().text(), "The settings store refused the write of " + refused.toStdString());
        EXPECT_TRUE(log.all().contains(QStringLiteral("The settings round failed")));
        // Checked twice on purpose: the raw values must be untouched, and the record read from
        // them must still have PIN protection on with its PIN data.
        EXPECT_EQ(store.values(), stored);
        EXPECT_EQ(readSettings(store).settings, before);

        // The same change goes through once the key is accepted, so the failed pass left nothing
        // behind that blocks a retry.
        store.accept(refused);
        ASSERT_TRUE(saveSettings(store, withoutPinProtection(before, QByteArray(40, '\x5a'))));
        const CorvantaSettings after = readSettings(store).settings;
        EXPECT_FALSE(after.usePinProtection);
        EXPECT_FALSE(after.pinData);
        EXPECT_EQ(after.mnemonicEncrypted, QByteArray(40, '\x5a'));
    }
}

TEST(SettingsStore, FileStoreReadsBackWhatAPassWrote)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    const CorvantaSettings written = pinProtectedWallet();
    {
        // The inner scope destroys the first store before the file is opened again, so the values
        // compared come from the file and not from the object that wrote them.
        auto store = QSettingsStore::openFile(path);
        ASSERT_TRUE(saveSettings(*store, written));
    }
    // A fresh store reads the file: every value comes back as text and must read the same.
    auto reopened = QSettingsStore::openFile(path);
    EXPECT_EQ(readSettings(*reopened).settings, written);
}

// A failed pass has to be undone in two places, on disk and in the open store object. QSettings
// keeps unsynced changes in memory, so without a rollback the object would report the new values
// although the file still holds the old ones.
TEST(SettingsStore, FailedFileSyncLeavesTheFileAndTheReadsAsBefore)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath(QStringLiteral("config"));
    const QString moved = root.filePath(QStringLiteral("config-away"));
    ASSERT_TRUE(QDir{}.mkpath(folder));
    const QString path = folder + QStringLiteral("/settings.ini");

    auto store = QSettingsStore::openFile(path);
    const CorvantaSettings before = pinProtectedWallet();
    ASSERT_TRUE(saveSettings(*store, before));
    QFile file{path};
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Read while the folder is still in place. The comparison later is byte for byte, so even a
    // rewrite with equal values but another layout would fail it.
    const QByteArray bytesBefore = file.readAll();
    file.close();

    // A regular file where the folder was: no write can succeed, even as root.
    ASSERT_TRUE(QDir{}.rename(folder, moved));
    QFile blocker{folder};
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    LogCapture log;
    // The change that must not stick removes the PIN data and adds the sealed mnemonic, so a
    // leftover of it would be visible in the next read.
    const auto failed = saveSettings(*store, withoutPinProtection(before, QByteArray(40, '\x5a')));
    EXPECT_FALSE(failed);
    EXPECT_TRUE(log.all().contains(QStringLiteral("The settings round failed")));
    // Reads through the same store object while the folder is still blocked, which shows that its
    // values in memory were put back as well.
    EXPECT_EQ(readSettings(*store).settings, before);

    // The blocking file has to go first, since it occupies the name that the folder gets back.
    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir{}.rename(moved, folder));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytesBefore);
    file.close();

    // The next pass writes again, and nothing of the failed one sneaks in with it.
    CorvantaSettings next = before;
    // One harmless field changes, so the record read at the end must equal this one exactly. If
    // the PIN removal of the failed pass were still pending, this save would write it too and
    // protection would come back switched off.
    next.jadeId = QStringLiteral("jade-1");
    ASSERT_TRUE(saveSettings(*store, next));
    // Destroys the writing store before the file is reopened, so that nothing it still holds can
    // stand in for the file.
    store.reset();
    auto reopened = QSettingsStore::openFile(path);
    EXPECT_EQ(readSettings(*reopened).settings, next);
}

// Not all defaults are false or empty: the endpoint flag and the first-run flag start as true.
// Optional values such as the proxy, the PIN data and the window geometry are absent instead of
// being filled with zeros.
TEST(SettingsRecord, EmptyStoreGivesTheDefaults)
{
    MemorySettingsStore store;
    const SettingsRead read = readSettings(store);
    const CorvantaSettings& s = read.settings;
    EXPECT_FALSE(read.mnemonicUnreadable);
    EXPECT_TRUE(s.mnemonicEncrypted.isEmpty());
    EXPECT_TRUE(s.jadeId.isEmpty());
    EXPECT_FALSE(s.licenseAccepted);
    EXPECT_TRUE(s.enableEndpoint) << "the program's flag is the local endpoint's opt-in";
    EXPECT_FALSE(s.useBiometricProtection);
    EXPECT_EQ(s.env, 0);
    EXPECT_FALSE(s.usePinProtection);
    EXPECT_FALSE(s.pinData);
    EXPECT_EQ(s.networkType, SettingsNetworkType::corvanta);
    EXPECT_EQ(s.networkPort, 0);
    EXPECT_EQ(s.knownNewReleaseBuild, 0);
    // The pending model is never missing. Without a stored one it has the empty kind and carries
    // the network type and environment of the settings in use.
    EXPECT_EQ(s.networkSettingsModel,
              (NetworkSettingsModel{NetworkSettingsModel::Kind::empty, SettingsNetworkType::corvanta, 0, {}, {}, {}}));
    EXPECT_FALSE(s.proxySettings);
    EXPECT_FALSE(s.defaultCurrency);
    EXPECT_EQ(s.stokrFirstRun, std::optional<bool>{true});
    EXPECT_FALSE(s.desktopWindowGeometry);
    EXPECT_TRUE(s.autosignDomains.empty());

    // The locale option moves the default network type while the store is empty.
    EXPECT_EQ(readSettings(store, {.chineseLocale = true}).settings.networkType, SettingsNetworkType::corvantaChina);
}

// Keys fall into two groups. The first is written in each ordinary pass, even with default values;
// the second belongs to optional values and is absent while there is none. A new setting has to be
// put into one of the two lists.
TEST(SettingsRecord, FirstPassWritesEveryAlwaysWrittenKey)
{
    MemorySettingsStore store;
    ASSERT_TRUE(saveSettings(store, readSettings(store).settings));
    const QVariantMap& v = store.values();
    for (const char* key : {"jade_id", "license_accepted", "enable_endpoint", "biometric_protection", "env", "phoneKey",
                            "phoneNumber", "pinProtectionField", "settingsNetworkTypeFieldNew", "settingsHostFieldNew",
                            "settingsPortFieldNew", "settingsUseTLSFieldNew", "known_new_release",
                            "show_amp_onboarding", "network_settings_model", "hide_tx_chaining_prompt", "useProxy",
                            "stokrSettings"}) {
        EXPECT_TRUE(v.contains(QLatin1String(key))) << key;
    }
    for (const char* key : {"mnemonic_encrypted", "pinSalt", "pinEncryptedData", "pinIdentifierField", "pinHmac",
                            "proxyHost", "proxyPort", "defaultCurrency", "autosign_domains",
                            "desktop_window_geometry"}) {
        EXPECT_FALSE(v.contains(QLatin1String(key))) << key;
    }
    EXPECT_EQ(v.value(QStringLiteral("enable_endpoint")), QVariant{true});
    EXPECT_EQ(v.value(QStringLiteral("settingsNetworkTypeFieldNew")), QVariant{QStringLiteral("corvanta")});
    // The JSON is compared as text: compact, with keys in alphabetical order and absent values
    // written as null. A serialiser that reorders keys or leaves out nulls would fail here even
    // though the content is equal.
    EXPECT_EQ(v.value(QStringLiteral("network_settings_model")),
              QVariant{QStringLiteral(R"({"env":0,"host":null,"port":null,"runtimeType":"empty",)"
                                      R"("settingsNetworkType":"corvanta","useTls":null})")});
    EXPECT_EQ(v.value(QStringLiteral("stokrSettings")), QVariant{QStringLiteral(R"({"firstRun":true})")});
}

// A damaged value must never make the whole read fail. Each row puts a few raw values into an
// otherwise empty store and checks that the affected setting falls back, so one bad key costs that
// setting and not the others.
TEST(SettingsRecord, UnreadableValuesFallBack)
{
    struct Case {
        const char* name;
        QVariantMap stored;
        std::function<void(const SettingsRead&)> check;
    };
    const QString key = QStringLiteral("k");
    const std::vector<Case> cases{
        {"mnemonic that is no base64 counts as absent and asks for the reset path",
         {{QStringLiteral("mnemonic_encrypted"), QStringLiteral("not base64!")}},
         [](const SettingsRead& r) {
             // The bytes are as empty as in a store without a wallet, and the flag is what tells
             // the two apart. Ignoring it would make a damaged wallet look like a new
             // installation.
             EXPECT_TRUE(r.settings.mnemonicEncrypted.isEmpty());
             EXPECT_TRUE(r.mnemonicUnreadable);
         }},
        {"mnemonic in base64 is read as bytes",
         {{QStringLiteral("mnemonic_encrypted"), QStringLiteral("AAECAw==")}},
         [](const SettingsRead& r) {
             // The mnemonic is stored as base64 text, and "AAECAw==" stands for the four bytes 00
             // 01 02 03.
             EXPECT_EQ(r.settings.mnemonicEncrypted, QByteArray::fromHex("00010203"));
             EXPECT_FALSE(r.mnemonicUnreadable);
         }},
        {"window geometry without a number is none",
         {{QStringLiteral("desktop_window_geometry"), QStringLiteral(R"({"left":1,"top":2,"width":3})")}},
         [](const SettingsRead& r) { EXPECT_FALSE(r.settings.desktopWindowGeometry); }},
        {"window geometry defaults maximized and display",
         {{QStringLiteral("desktop_window_geometry"), QStringLiteral(R"({"left":1,"top":2,"width":3,"height":4})")}},
         [](const SettingsRead& r) {
             // The four numbers are required and the other two values are not. The row before
             // lacks the height and therefore loses the whole geometry, while this one gets false
             // and no display name.
             EXPECT_EQ(r.settings.desktopWindowGeometry, (DesktopWindowGeometry{1, 2, 3, 4, false, std::nullopt}));
         }},
        {"auto-sign as an array is the empty map",
         {{QStringLiteral("autosign_domains"), QStringLiteral(R"(["a.org"])")}},
         [](const SettingsRead& r) { EXPECT_TRUE(r.settings.autosignDomains.empty()); }},
        {"auto-sign entry that is no bool is dropped",
         {{QStringLiteral("autosign_domains"), QStringLiteral(R"({"a.org":true,"b.org":"yes"})")}},
         [](const SettingsRead& r) {
             // Bad entries are dropped one at a time: "b.org" holds a string and goes, "a.org"
             // stays. With the wrong outer shape, as in the array above, nothing can be kept.
             EXPECT_EQ(r.settings.autosignDomains, (std::map<QString, bool>{{QStringLiteral("a.org"), true}}));
         }},
        {"STOKR settings that are no JSON mean first run",
         {{QStringLiteral("stokrSettings"), QStringLiteral("{")}},
         [](const SettingsRead& r) { EXPECT_EQ(r.settings.stokrFirstRun, std::optional<bool>{true}); }},
        {"STOKR settings with null first run mean first run",
         {{QStringLiteral("stokrSettings"), QStringLiteral(R"({"firstRun":null})")}},
         [](const SettingsRead& r) { EXPECT_EQ(r.settings.stokrFirstRun, std::optional<bool>{true}); }},
        {"network type is matched without regard to case",
         {{QStringLiteral("settingsNetworkTypeFieldNew"), QStringLiteral("BlockStream")}},
         [](const SettingsRead& r) { EXPECT_EQ(r.settings.networkType, SettingsNetworkType::blockstream); }},
        {"unknown network type keeps the default",
         {{QStringLiteral("settingsNetworkTypeFieldNew"), QStringLiteral("elsewhere")}},
         [](const SettingsRead& r) { EXPECT_EQ(r.settings.networkType, SettingsNetworkType::corvanta); }},
        {"network model type is matched exactly, so another case is unreadable",
         {{QStringLiteral("env"), 5},
          {QStringLiteral("network_settings_model"),
           QStringLiteral(R"({"runtimeType":"apply","settingsNetworkType":"Corvanta","env":0})")}},
         [](const SettingsRead& r) {
             // The type "Corvanta" differs from the known name by its capital letter. The plain
             // network type key would accept that, but here it makes the whole model unreadable.
             // The replacement takes its environment from the stored env, 5, and not from the 0
             // inside the rejected JSON.
             EXPECT_EQ(r.settings.networkSettingsModel,
                       (NetworkSettingsModel{NetworkSettingsModel::Kind::empty, SettingsNetworkType::corvanta, 5, {},
                                             {}, {}}));
         }},
        {"network model numbers are truncated",
         {{QStringLiteral("network_settings_model"),
           QStringLiteral(R"({"runtimeType":"apply","settingsNetworkType":"blockstream","env":5.0,"port":50001.7})")}},
         [](const SettingsRead& r) {
             // 50001.7 is cut to 50001, not rounded to 50002, and 5.0 is read as 5. The missing
             // host and TLS values become none and do not make the model unreadable.
             EXPECT_EQ(r.settings.networkSettingsModel,
                       (NetworkSettingsModel{NetworkSettingsModel::Kind::apply, SettingsNetworkType::blockstream, 5,
                                             {}, 50001, {}}));
         }},
        {"proxy host without port is no proxy",
         {{QStringLiteral("proxyHost"), QStringLiteral("127.0.0.1")}},
         [](const SettingsRead& r) { EXPECT_FALSE(r.settings.proxySettings); }},
        {"PIN data without salt is not whole and counts as none",
         {{QStringLiteral("pinEncryptedData"), QStringLiteral("d")}, {QStringLiteral("pinIdentifierField"), QStringLiteral("i")}},
         [](const SettingsRead& r) { EXPECT_FALSE(r.settings.pinData); }},
        {"PIN data with an empty HMAC is whole",
         {{QStringLiteral("pinSalt"), QStringLiteral("s")},
          {QStringLiteral("pinEncryptedData"), QStringLiteral("d")},
          {QStringLiteral("pinIdentifierField"), QStringLiteral("i")}},
         [](const SettingsRead& r) {
             // Salt, sealed data and identifier are all required. The HMAC may be missing
             // altogether, in which case it is read as an empty string.
             EXPECT_EQ(r.settings.pinData, (PinData{QStringLiteral("s"), QStringLiteral("d"), QStringLiteral("i"), {}}));
         }},
        {"a flag that is no bool keeps its default",
         {{QStringLiteral("license_accepted"), QStringLiteral("yes")}},
         [](const SettingsRead& r) { EXPECT_FALSE(r.settings.licenseAccepted); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // A new store for each row keeps the values of one case out of the next.
        MemorySettingsStore store{c.stored};
        c.check(readSettings(store));
    }
}

// Reading and saving once clears out the damaged keys. Four of them vanish because their settings
// count as absent, while stokrSettings is replaced by its default since an ordinary pass writes
// that key. The unreadable mnemonic goes as well, so mnemonicUnreadable has to be acted on before
// the save; a later read would find no key and report nothing.
TEST(SettingsRecord, UnreadableValuesAreDroppedAtTheNextPass)
{
    MemorySettingsStore store{{{QStringLiteral("proxyHost"), QStringLiteral("127.0.0.1")},
                               {QStringLiteral("desktop_window_geometry"), QStringLiteral("[]")},
                               {QStringLiteral("autosign_domains"), QStringLiteral("3")},
                               {QStringLiteral("stokrSettings"), QStringLiteral("x")},
                               {QStringLiteral("mnemonic_encrypted"), QStringLiteral("%%%")}}};
    LogCapture log;
    ASSERT_TRUE(saveSettings(store, readSettings(store).settings));
    for (const char* key : {"proxyHost", "desktop_window_geometry", "autosign_domains", "mnemonic_encrypted"}) {
        EXPECT_FALSE(store.values().contains(QLatin1String(key))) << key;
    }
    EXPECT_EQ(store.values().value(QStringLiteral("stokrSettings")), QVariant{QStringLiteral(R"({"firstRun":true})")});
}

// Parsing the model directly returns an error with the type and the offending value, whereas
// readSettings turns an unreadable model into the empty one. The wording is compared exactly.
TEST(SettingsRecord, InvalidUnionTypeIsNamed)
{
    const auto model = networkSettingsModelFromJson(QStringLiteral(R"({"runtimeType":"later"})"));
    ASSERT_FALSE(model);
    EXPECT_EQ(model.error().text(), "runtimeType of NetworkSettingsModel: Invalid union type \"later\"!");
}

// These helpers return a changed copy and leave the given record alone, so the same wallet serves
// as the starting point of each change below.
TEST(SettingsRecord, MultiFieldChanges)
{
    const CorvantaSettings wallet = pinProtectedWallet();

    // Without a salt the data is not whole, and the helper gives no record at all, so PIN
    // protection cannot be switched on with data that could not be read back.
    PinData noSalt{{}, QStringLiteral("d"), QStringLiteral("i"), QStringLiteral("h")};
    EXPECT_FALSE(withPinProtection(wallet, noSalt));
    PinData noHmac{QStringLiteral("s"), QStringLiteral("d"), QStringLiteral("i"), {}};
    // Biometric protection is switched on first to show that turning the PIN on switches it off;
    // each of the two helpers clears the flag of the other protection.
    CorvantaSettings biometric = wallet;
    biometric.useBiometricProtection = true;
    const auto pinOn = withPinProtection(biometric, noHmac);
    ASSERT_TRUE(pinOn);
    EXPECT_TRUE(pinOn->usePinProtection);
    EXPECT_FALSE(pinOn->useBiometricProtection);
    EXPECT_EQ(pinOn->pinData, noHmac);

    const CorvantaSettings bio = withBiometricProtection(wallet);
    EXPECT_TRUE(bio.useBiometricProtection);
    EXPECT_FALSE(bio.usePinProtection);
    // Switching to biometrics clears the PIN flag but keeps the PIN data. Whether a PIN is in
    // force is therefore told by usePinProtection, not by the presence of the data.
    EXPECT_EQ(bio.pinData, wallet.pinData);

    // The replacement asks for environment 0 and for no PIN. The environment is taken over, but
    // the wallet keeps its own PIN flag and PIN data, so an ordinary settings change cannot switch
    // protection off.
    CorvantaSettings replacement;
    replacement.env = 0;
    replacement.usePinProtection = false;
    const CorvantaSettings replaced = withSettings(wallet, replacement);
    EXPECT_TRUE(replaced.usePinProtection);
    EXPECT_EQ(replaced.pinData, wallet.pinData);
    EXPECT_EQ(replaced.env, 0);

    // Switching a domain off removes its entry instead of storing false. The last entry leaves an
    // empty map, and for that the key is not written at all.
    const CorvantaSettings off = withAutosign(wallet, QStringLiteral("example.org"), false);
    EXPECT_TRUE(off.autosignDomains.empty());
    MemorySettingsStore store;
    ASSERT_TRUE(saveSettings(store, off));
    EXPECT_FALSE(store.values().contains(QStringLiteral("autosign_domains")));
}

TEST(SettingsRecord, DeletingKeepsEnvironmentAndWindowOnly)
{
    MemorySettingsStore store;
    CorvantaSettings wallet = pinProtectedWallet();
    wallet.mnemonicEncrypted = QByteArray(40, '\x01');
    // The pending choice names environment 0 while the wallet runs on 5, so the check for 5 below
    // also proves that deleting does not apply a choice still waiting.
    wallet.networkSettingsModel = NetworkSettingsModel{NetworkSettingsModel::Kind::apply,
                                                       SettingsNetworkType::blockstream, 0, {}, {}, {}};
    // The full wallet is saved first, so the second pass really has keys to remove; on an empty
    // store the absence checks below would pass without any deletion.
    ASSERT_TRUE(saveSettings(store, wallet));
    ASSERT_TRUE(saveSettings(store, deletedSettings(wallet)));

    const QVariantMap& v = store.values();
    EXPECT_EQ(v.value(QStringLiteral("env")), QVariant{5});
    EXPECT_TRUE(v.contains(QStringLiteral("desktop_window_geometry")));
    // The list includes network_settings_model and stokrSettings, which an ordinary pass writes
    // even for defaults. A deleted record therefore differs from a default one and must leave
    // these keys out too.
    for (const char* gone : {"mnemonic_encrypted", "pinSalt", "pinEncryptedData", "pinIdentifierField", "pinHmac",
                             "network_settings_model", "proxyHost", "proxyPort", "defaultCurrency", "stokrSettings",
                             "autosign_domains"}) {
        EXPECT_FALSE(v.contains(QLatin1String(gone))) << gone;
    }
    // The removed settings read as their defaults again. The wallet had its licence accepted, the
    // PIN on and the proxy on, so the three false values show a real reset.
    const CorvantaSettings read = readSettings(store).settings;
    EXPECT_FALSE(read.usePinProtection);
    EXPECT_FALSE(read.licenseAccepted);
    EXPECT_TRUE(read.enableEndpoint) << "back to its default";
    EXPECT_FALSE(read.useProxy);
    EXPECT_EQ(read.env, 5);
    EXPECT_EQ(read.desktopWindowGeometry, wallet.desktopWindowGeometry);
}

}  // namespace
}  // namespace corvanta::app::security
