/*
 * Holds the rules between the network settings, the fields the user edits and the request
 * messages. Proxy fields are parsed into settings, and settings into requests. For the network
 * choice, a model of kind apply is a change still to be made, while kind empty stands for the
 * settings as they are. The save, restart and apply functions act on the first kind only, and none
 * of the functions changes the settings it is given.
 */
#include "app/security/network_rules.h"

namespace corvanta::app::security {

std::optional<QString> envName(int env)
{
    switch (env) {
    case 0:
        return QStringLiteral("Liquid");
    case 4:
        return QStringLiteral("Local Liquid");
    case 5:
        return QStringLiteral("Testnet");
    case 6:
        return QStringLiteral("Local Testnet");
    default:
        return std::nullopt;
    }
}

bool envIsTestnet(int env) { return env == 5 || env == 6; }

// Accepts ASCII digits only, so a sign, a blank or a digit of another script is refused. Leading
// zeros pass: "00080" gives 80.
std::optional<int> proxyPortFromText(QStringView text)
{
    // Five digits reach at most 99999, which fits an int, so the sum below cannot overflow before
    // the range test.
    if (text.isEmpty() || text.size() > 5) return std::nullopt;
    int port = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        port = port * 10 + (c.unicode() - u'0');
    }
    if (port < 1 || port > 65535) return std::nullopt;
    return port;
}

// Half-filled fields are kept: a host with an unusable port gives settings without a port, which
// proxySettingsRequest later treats as no proxy. Only two empty fields give none.
std::optional<ProxySettings> proxyFromFields(const QString& host, QStringView port)
{
    if (host.isEmpty() && port.isEmpty()) return std::nullopt;
    ProxySettings proxy;
    if (!host.isEmpty()) proxy.host = host;
    proxy.port = proxyPortFromText(port);
    return proxy;
}

proto::To proxySettingsRequest(const CorvantaSettings& settings)
{
    proto::To request;
    // Calling the mutable accessor marks proxy_settings as present, so each early return below
    // still sends the message, without a proxy in it.
    auto* message = request.mutable_proxy_settings();
    if (!settings.useProxy || !settings.proxySettings) return request;
    const ProxySettings& proxy = *settings.proxySettings;
    if (!proxy.host || proxy.host->isEmpty()) return request;
    if (!proxy.port || *proxy.port < 1 || *proxy.port > 65535) return request;
    // Reached only once host and port have passed, because this call alone would already make the
    // proxy present.
    auto* target = message->mutable_proxy();
    target->set_host(proxy.host->toStdString());
    target->set_port(*proxy.port);
    return request;
}

proto::To networkSettingsRequest(const CorvantaSettings& settings)
{
    proto::To request;
    auto* message = request.mutable_network_settings();
    // In the first three cases the mutable call is the whole effect: it marks that choice as
    // present with no fields set. Only personal carries a host, port and TLS flag.
    switch (settings.networkType) {
    case SettingsNetworkType::blockstream:
        message->mutable_blockstream();
        break;
    case SettingsNetworkType::corvanta:
        message->mutable_corvanta();
        break;
    case SettingsNetworkType::corvantaChina:
        message->mutable_corvanta_cn();
        break;
    case SettingsNetworkType::personal: {
        auto* custom = message->mutable_custom();
        custom->set_host(settings.networkHost.toStdString());
        custom->set_port(settings.networkPort);
        custom->set_use_tls(settings.networkUseTls);
        break;
    }
    }
    return request;
}

// Filled with the current values but of kind empty, so it can be shown or compared, while
// networkSettingsNeedSave and appliedNetworkSettings take it as no change.
NetworkSettingsModel effectiveModel(const CorvantaSettings& s)
{
    return NetworkSettingsModel{NetworkSettingsModel::Kind::empty, s.networkType, s.env, s.networkHost, s.networkPort,
                                s.networkUseTls};
}

NetworkSettingsModel currentNetworkModel(const CorvantaSettings& settings)
{
    // A stored choice that is still to be applied wins over the plain fields.
    if (settings.networkSettingsModel && settings.networkSettingsModel->kind == NetworkSettingsModel::Kind::apply) {
        return *settings.networkSettingsModel;
    }
    return effectiveModel(settings);
}

NetworkSettingsModel chosenNetworkModel(const NetworkSettingsModel& choice, const CorvantaSettings& s)
{
    if (choice.kind == NetworkSettingsModel::Kind::empty) return effectiveModel(s);
    bool equal = false;
    // Host, port and TLS matter for a personal server only, so leftovers in them do not make
    // another type differ. An unset optional never equals a value, so a choice without a type
    // counts as different.
    if (choice.type != SettingsNetworkType::personal) {
        equal = choice.type == s.networkType && choice.env == s.env;
    } else {
        equal = s.networkType == SettingsNetworkType::personal && choice.env == s.env && choice.host == s.networkHost &&
                choice.port == s.networkPort && choice.useTls == s.networkUseTls;
    }
    // Choosing what is already set falls back to kind empty, so going back to the current network
    // leaves nothing to save.
    return equal ? effectiveModel(s) : choice;
}

bool networkSettingsNeedSave(const NetworkSettingsModel& model, const CorvantaSettings& s)
{
    if (model.kind != NetworkSettingsModel::Kind::apply) return false;
    if (model.type != s.networkType || model.env != s.env) return true;
    if (model.type == SettingsNetworkType::personal) {
        return model.host != s.networkHost || model.port != s.networkPort || model.useTls != s.networkUseTls;
    }
    return false;
}

bool networkSettingsNeedRestart(const NetworkSettingsModel& model, int currentEnv)
{
    // Only the environment counts: another server in the same environment needs a save but no
    // restart. With currentEnv 0, a model with env 5 needs one and a model with env 0 does not.
    return model.kind == NetworkSettingsModel::Kind::apply && model.env != currentEnv;
}

std::optional<CorvantaSettings> appliedNetworkSettings(const CorvantaSettings& settings,
                                                       const NetworkSettingsModel& model)
{
    if (model.kind != NetworkSettingsModel::Kind::apply) return std::nullopt;
    // Works on a copy, which the caller has to store. Fields the model leaves unset keep their
    // present values.
    CorvantaSettings next = settings;
    if (model.type) next.networkType = *model.type;
    if (model.host) next.networkHost = *model.host;
    if (model.port) next.networkPort = *model.port;
    if (model.useTls) next.networkUseTls = *model.useTls;
    if (model.env) next.env = *model.env;
    // The choice now lives in the plain fields, so the stored model is replaced by a default one.
    next.networkSettingsModel = NetworkSettingsModel{};
    return next;
}

}  // namespace corvanta::app::security
