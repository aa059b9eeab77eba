#pragma once
// The worker's persisted record ("settings.json"): sixteen members, always all written, in
// this order, compact. Reading is strict (one bad member fails the whole text) or lenient
// (every member that reads is kept and each failure is reported), so a single malformed member
// never costs the user every other setting.
//
//   std::string text = write_settings(settings);
//   auto strict = read_settings(text);             // base::Result<Settings>
//   auto lenient = read_settings_lenient(text);    // {settings, errors}
//
// Owner: the worker thread (the only reader and writer). The file I/O belongs to the worker.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "api/shared.h"
#include "base/error.h"
#include "base/secret.h"

namespace corvanta::client::records {

#define CV_F CORVANTA_FIELD

enum class PegDir { In, Out };
constexpr auto enum_info(PegDir) { return api::unit_enum("PegDir", "In", "Out"); }

struct Peg {
    api::OrderId order_id;
    PegDir dir = PegDir::In;
    CORVANTA_RECORD(Peg, "Peg", CV_F(order_id), CV_F(dir))
};

/// A BIP32 extended public key as base58check text (78-byte payload).
struct ExtendedPubKey {
    std::string text;
    [[nodiscard]] static base::Result<ExtendedPubKey> parse(std::string_view text);
    friend bool operator==(const ExtendedPubKey&, const ExtendedPubKey&) = default;
};

/// The SLIP-77 master blinding key: secret, 64 hex digits in byte order, never shown.
struct MasterBlindingKey {
    base::Secret<32> key;
    friend bool operator==(const MasterBlindingKey&, const MasterBlindingKey&) = default;
};

using Fingerprint = api::FixedBytes<4, struct FingerprintTag>;

struct WatchOnly {
    MasterBlindingKey master_blinding_key;
    ExtendedPubKey native_xpub;
    ExtendedPubKey nested_xpub;
    ExtendedPubKey amp_user_xpub;
    Fingerprint master_xpub_fingerprint;
    CORVANTA_RECORD(WatchOnly, "WatchOnly", CV_F(master_blinding_key), CV_F(native_xpub), CV_F(nested_xpub),
                    CV_F(amp_user_xpub), CV_F(master_xpub_fingerprint))
};

struct RegInfo {
    std::optional<WatchOnly> watch_only;
    ExtendedPubKey amp_service_xpub;
    std::vector<std::uint32_t> amp_user_path;
    CORVANTA_RECORD(RegInfo, "RegInfo", CV_F(watch_only), CV_F(amp_service_xpub), CV_F(amp_user_path))
};

/// The blinding secrets of one output.
struct TxOutSecrets {
    api::AssetId asset;
    api::BlindingFactor asset_bf;
    std::uint64_t value = 0;
    api::BlindingFactor value_bf;
    CORVANTA_RECORD(TxOutSecrets, "TxOutSecrets", CV_F(asset), CV_F(asset_bf), CV_F(value), CV_F(value_bf))
    [[nodiscard]] TxOutSecrets clone() const { return TxOutSecrets{asset, asset_bf.clone(), value, value_bf.clone()}; }
};

/// Registered-address counts of the external (0) and internal (1) chain: exactly two integers.
struct ChainCounts {
    std::array<std::uint32_t, 2> counts{};
    friend bool operator==(const ChainCounts&, const ChainCounts&) = default;
};

struct Settings {
    std::optional<std::vector<Peg>> pegs;
    std::optional<api::SecretText> device_key;
    std::optional<api::SecretText> market_token;
    ChainCounts single_sig_registered;
    ChainCounts single_sig_registered_native;
    std::uint32_t multi_sig_registered = 0;
    std::optional<api::SessionId> session_id;
    std::optional<ExtendedPubKey> master_pub_key;
    std::optional<RegInfo> reg_info;
    /// Kept uninterpreted; see event_proofs_from_value.
    std::optional<api::json::Value> event_proofs;
    std::optional<api::MinOrderAmounts> min_order_amounts;
    /// Ordered by the id's stored bytes (not by its display text).
    std::map<api::Txid, std::string> tx_memos;
    std::uint32_t next_recv_address_index = 0;
    std::optional<std::string> login_id;
    std::optional<api::InstallId> install_id;
    std::map<api::Txid, std::vector<TxOutSecrets>> tx_secrets;
    CORVANTA_RECORD(Settings, "Settings", CV_F(pegs), CV_F(device_key, api::json::REDACT),
                    CV_F(market_token, api::json::REDACT), CV_F(single_sig_registered, api::json::DEFAULTED),
                    CV_F(single_sig_registered_native, api::json::DEFAULTED),
                    CV_F(multi_sig_registered, api::json::DEFAULTED), CV_F(session_id), CV_F(master_pub_key),
                    CV_F(reg_info), CV_F(event_proofs), CV_F(min_order_amounts), CV_F(tx_memos, api::json::DEFAULTED),
                    CV_F(next_recv_address_index, api::json::DEFAULTED), CV_F(login_id), CV_F(install_id),
                    CV_F(tx_secrets, api::json::DEFAULTED))
};

#undef CV_F

/// Compact text with all sixteen members in order; empty optionals as null. Never fails;
/// the same value always gives the same bytes.
[[nodiscard]] std::string write_settings(const Settings& settings);

/// Strict: any bad member, duplicate key or trailing text fails the whole read
/// (invalid_input, reader's text).
[[nodiscard]] base::Result<Settings> read_settings(std::string_view text);

struct LenientSettings {
    Settings settings;
    /// One line per member that did not read ("tx_memos: invalid type: ..."), or the reason the
    /// text as a whole did not read. Empty when the text read cleanly.
    std::vector<std::string> errors;
    /// False when nothing could be used (not JSON, not an object): settings are the defaults.
    bool usable = true;
};

/// Lenient: keeps every member that reads; a member that fails keeps its default and is
/// reported; a repeated key keeps the first value and is reported. The caller logs the errors
/// and keeps the unreadable file aside before the next save replaces it.
[[nodiscard]] LenientSettings read_settings_lenient(std::string_view text);

}  // namespace corvanta::client::records

namespace corvanta::api::json {
template <>
struct Codec<client::records::ExtendedPubKey> {
    static bool read(Reader& r, client::records::ExtendedPubKey& v);
    static void write(Writer& w, const client::records::ExtendedPubKey& v) { w.string(v.text); }
    static void diag(std::string& out, const client::records::ExtendedPubKey& v) { out += v.text; }
};
template <>
struct Codec<client::records::MasterBlindingKey> {
    static bool read(Reader& r, client::records::MasterBlindingKey& v);
    static void write(Writer& w, const client::records::MasterBlindingKey& v);
    static void diag(std::string& out, const client::records::MasterBlindingKey&) { out += base::mask_length(32); }
};
template <>
struct Codec<client::records::ChainCounts> {
    static bool read(Reader& r, client::records::ChainCounts& v);
    static void write(Writer& w, const client::records::ChainCounts& v);
    static void diag(std::string& out, const client::records::ChainCounts& v);
};
}  // namespace corvanta::api::json
