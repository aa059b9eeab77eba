// Proxy and network-setting rules.
#include "app/security/network_rules.h"

#include <gtest/gtest.h>

namespace corvanta::app::security {
namespace {

// The switch and the stored proxy are set separately, so a row can pair a switched-off proxy with
// a complete host and port, or leave out just one of the two.
CorvantaSettings withProxy(bool on, std::optional<QString> host, std::optional<int> port)
{
    CorvantaSettings s;
    s.useProxy = on;
    s.proxySettings = ProxySettings{std::move(host), port};
    return s;
}

// A proxy reaches the client when the switch is on, the host is not empty and the port lies in 1
// to 65535. Ports 1 and 65535 are sent, while 0 and 65536 drop the whole proxy rather than being
// clamped into range.
TEST(ProxyRules, WhatTheClientIsTold)
{
    struct Case {
        const char* name;
        CorvantaSettings settings;
        bool proxy;
    };
    const QString local = QStringLiteral("127.0.0.1");
    const std::vector<Case> cases{
        {"on, host and port", withProxy(true, local, 9050), true},
        {"on, port 65535", withProxy(true, local, 65535), true},
        {"on, port 1", withProxy(true, local, 1), true},
        {"on, port 0 from an old store", withProxy(true, local, 0), false},
        {"on, port 65536", withProxy(true, local, 65536), false},
        {"on, no port", withProxy(true, local, std::nullopt), false},
        {"on, empty host", withProxy(true, QString{}, 9050), false},
        {"off with a stored proxy", withProxy(false, local, 9050), false},
        {"on, nothing stored", withProxy(true, std::nullopt, std::nullopt), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const proto::To request = proxySettingsRequest(c.settings);
        // The outer message is required in every row. Leaving out the inner proxy is how the
        // request says that none is to be used, so a missing outer message would not mean the
        // same.
        ASSERT_TRUE(request.has_proxy_settings());
        EXPECT_EQ(request.proxy_settings().has_proxy(), c.proxy);
        if (c.proxy) {
            EXPECT_EQ(request.proxy_settings().proxy().host(), "127.0.0.1");
            // Dereferencing the port holds because the rows that expect a proxy all store one; a
            // new row with proxy true needs a port too.
            EXPECT_EQ(request.proxy_settings().proxy().port(), *c.settings.proxySettings->port);
        }
    }
}

// The field parser takes plain digits and answers nullopt for a sign, a letter, empty text or a
// number out of range. It never repairs the input, so "80a" does not become 80.
TEST(ProxyRules, PortField)
{
    EXPECT_EQ(proxyPortFromText(u"65535"), 65535);
    EXPECT_EQ(proxyPortFromText(u"1"), 1);
    EXPECT_EQ(proxyPortFromText(u"0"), std::nullopt);
    EXPECT_EQ(proxyPortFromText(u"65536"), std::nullopt);
    EXPECT_EQ(proxyPortFromText(u"099999"), std::nullopt) << "at most five digits";
    EXPECT_EQ(proxyPortFromText(u"80a"), std::nullopt);
    EXPECT_EQ(proxyPortFromText(u"-1"), std::nullopt);
    EXPECT_EQ(proxyPortFromText(u""), std::nullopt);

    // Two empty fields mean no proxy at all, but one filled field is kept as a half-filled value.
    // Host "h" without a port is such a value, and the request test above shows that it is not
    // sent.
    EXPECT_EQ(proxyFromFields(QString{}, u""), std::nullopt);
    EXPECT_EQ(proxyFromFields(QStringLiteral("h"), u""), (ProxySettings{QStringLiteral("h"), std::nullopt}));
    EXPECT_EQ(proxyFromFields(QString{}, u"9050"), (ProxySettings{std::nullopt, 9050}));
}

// Fills the plain network fields, which describe the server in use, and leaves the pending
// networkSettingsModel as the record's default.
CorvantaSettings effective(SettingsNetworkType type, int env, QString host = {}, int port = 0, bool tls = false)
{
    CorvantaSettings s;
    s.networkType = type;
    s.env = env;
    s.networkHost = std::move(host);
    s.networkPort = port;
    s.networkUseTls = tls;
    return s;
}

// Builds the model of a choice not yet in effect. Presets leave host, port and TLS at nullopt, and
// a personal server gives all three.
NetworkSettingsModel apply(SettingsNetworkType type, int env, std::optional<QString> host = {},
                           std::optional<int> port = {}, std::optional<bool> tls = {})
{
    return NetworkSettingsModel{NetworkSettingsModel::Kind::apply, type, env, std::move(host), port, tls};
}

// A choice is first normalised against the settings, so picking what is already in effect
// collapses to the effective empty model and needs no save. Restart follows the environment: going
// from 0 to 5 or from 5 to 0 needs one, while another server within environment 0 needs a save
// alone.
TEST(NetworkRules, SaveAndRestartNeeds)
{
    using T = SettingsNetworkType;
    const QString host = QStringLiteral("electrum.example");
    struct Case {
        const char* name;
        CorvantaSettings settings;
        NetworkSettingsModel choice;
        bool empty;  // the choice becomes the effective `empty` model
        bool needSave;
        bool needRestart;
    };
    const std::vector<Case> cases{
        {"the effective preset", effective(T::corvanta, 0), apply(T::corvanta, 0), true, false, false},
        {"another server set", effective(T::corvanta, 0), apply(T::blockstream, 0), false, true, false},
        {"a testnet preset on Liquid", effective(T::corvanta, 0), apply(T::corvanta, 5), false, true, true},
        {"a personal server on testnet", effective(T::corvanta, 5), apply(T::personal, 0, host, 50002, true), false,
         true, true},
        {"the effective personal server", effective(T::personal, 0, host, 50002, true),
         apply(T::personal, 0, host, 50002, true), true, false, false},
        {"a personal server's host changed", effective(T::personal, 0, host, 50002, true),
         apply(T::personal, 0, QStringLiteral("other.example"), 50002, true), false, true, false},
        {"a personal server's port changed", effective(T::personal, 0, host, 50002, true),
         apply(T::personal, 0, host, 50001, true), false, true, false},
        {"a personal server's TLS changed", effective(T::personal, 0, host, 50002, true),
         apply(T::personal, 0, host, 50002, false), false, true, false},
        {"the empty case", effective(T::blockstream, 5), NetworkSettingsModel{}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NetworkSettingsModel held = chosenNetworkModel(c.choice, c.settings);
        EXPECT_EQ(held.kind == NetworkSettingsModel::Kind::empty, c.empty);
        if (c.empty) {
            EXPECT_EQ(held, effectiveModel(c.settings));
        }
        // Both questions are put to the normalised model, not to the raw choice; otherwise
        // reselecting the current preset could ask for a save.
        EXPECT_EQ(networkSettingsNeedSave(held, c.settings), c.needSave);
        EXPECT_EQ(networkSettingsNeedRestart(held, c.settings.env), c.needRestart);
    }
}

TEST(NetworkRules, ApplyingAPendingChoice)
{
    CorvantaSettings s = effective(SettingsNetworkType::corvanta, 0);
    s.usePinProtection = true;
    s.networkSettingsModel = apply(SettingsNetworkType::personal, 5, QStringLiteral("h"), 50001, true);
    // While a choice is pending it wins over the plain fields, which still describe the old
    // server.
    EXPECT_EQ(currentNetworkModel(s), *s.networkSettingsModel);

    // An empty model holds nothing to apply, so the result is no settings instead of an unchanged
    // copy.
    EXPECT_FALSE(appliedNetworkSettings(s, NetworkSettingsModel{}));
    const auto applied = appliedNetworkSettings(s, *s.networkSettingsModel);
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->networkType, SettingsNetworkType::personal);
    EXPECT_EQ(applied->env, 5);
    EXPECT_EQ(applied->networkHost, QStringLiteral("h"));
    EXPECT_EQ(applied->networkPort, 50001);
    EXPECT_TRUE(applied->networkUseTls);
    // Applying copies the choice into the plain fields and then empties the pending model. If it
    // stayed, the same choice would still count as pending after it took effect.
    EXPECT_EQ(applied->networkSettingsModel, NetworkSettingsModel{});
    EXPECT_EQ(currentNetworkModel(*applied), effectiveModel(*applied));

    const proto::To request = networkSettingsRequest(*applied);
    ASSERT_TRUE(request.network_settings().has_custom());
    EXPECT_EQ(request.network_settings().custom().host(), "h");
    EXPECT_EQ(request.network_settings().custom().port(), 50001);
    EXPECT_TRUE(request.network_settings().custom().use_tls());
    EXPECT_TRUE(networkSettingsRequest(effective(SettingsNetworkType::corvantaChina, 0)).network_settings().has_corvanta_cn());
    EXPECT_TRUE(networkSettingsRequest(effective(SettingsNetworkType::blockstream, 0)).network_settings().has_blockstream());
}

// The numbers have gaps: 0, 4, 5 and 6 have names and 1 has none, so callers must handle a missing
// name. Local Liquid, 4, is no testnet, but Local Testnet, 6, is.
TEST(NetworkRules, Environments)
{
    EXPECT_EQ(envName(0), QStringLiteral("Liquid"));
    EXPECT_EQ(envName(4), QStringLiteral("Local Liquid"));
    EXPECT_EQ(envName(5), QStringLiteral("Testnet"));
    EXPECT_EQ(envName(6), QStringLiteral("Local Testnet"));
    EXPECT_EQ(envName(1), std::nullopt);
    EXPECT_FALSE(envIsTestnet(4));
    EXPECT_TRUE(envIsTestnet(6));
}

}  // namespace
}  // namespace corvanta::app::security
