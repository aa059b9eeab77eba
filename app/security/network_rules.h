#pragma once
// Proxy and network-setting rules: what the client is told, what the pages store,
// and whether a network choice needs saving or a restart.

#include "app/security/settings_record.h"
#include "corvanta.pb.h"

#include <QStringView>

#include <optional>

namespace corvanta::app::security {

// Environments.

/// "Liquid" (0), "Local Liquid" (4), "Testnet" (5), "Local Testnet" (6); none otherwise.
[[nodiscard]] std::optional<QString> envName(int env);
[[nodiscard]] bool envIsTestnet(int env);

// Proxy.

/// The port field's value: 1 to 65535 in at most five digits; none for an empty or
/// any other text.
[[nodiscard]] std::optional<int> proxyPortFromText(QStringView text);
/// What the proxy page stores after an edit: none when both fields are empty.
[[nodiscard]] std::optional<ProxySettings> proxyFromFields(const QString& host, QStringView port);
/// `To.proxySettings`: a proxy only when it is switched on, has a host and a port
/// from 1 to 65535; otherwise the message without one (connect directly).
[[nodiscard]] proto::To proxySettingsRequest(const CorvantaSettings& settings);

// Network settings.

/// `To.networkSettings` from the effective fields.
[[nodiscard]] proto::To networkSettingsRequest(const CorvantaSettings& settings);
/// The `empty` model carrying the effective values (what the page shows).
[[nodiscard]] NetworkSettingsModel effectiveModel(const CorvantaSettings& settings);
/// The model the page holds: a stored pending choice, else the effective values.
[[nodiscard]] NetworkSettingsModel currentNetworkModel(const CorvantaSettings& settings);
/// A choice of the page as it is held and stored: the `empty` case, or a choice
/// equal to the effective settings, becomes the effective `empty` model.
[[nodiscard]] NetworkSettingsModel chosenNetworkModel(const NetworkSettingsModel& choice,
                                                      const CorvantaSettings& settings);
/// A save button is needed: a pending choice whose server set, environment, or (for a
/// personal server) host, port or TLS differs from what is in effect.
[[nodiscard]] bool networkSettingsNeedSave(const NetworkSettingsModel& model, const CorvantaSettings& settings);
/// Saving needs a restart: a pending choice of another environment.
[[nodiscard]] bool networkSettingsNeedRestart(const NetworkSettingsModel& model, int currentEnv);
/// The record with a pending choice made effective and no choice pending; none when
/// `model` is not a pending choice. Hand it to the settings as a whole (`withSettings`).
[[nodiscard]] std::optional<CorvantaSettings> appliedNetworkSettings(const CorvantaSettings& settings,
                                                                     const NetworkSettingsModel& model);

}  // namespace corvanta::app::security
