#pragma once
// The Jade's request and reply records: the request envelope, the parameter records
// the library writes, the results it reads, and the evaluation of a reply. Records are
// CBOR maps with text keys in table order; optional entries are left out, or written as
// null where the device expects the key. Any thread; variable time.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"
#include "base/cbor/cbor.h"

namespace corvanta::jade {

enum class JadeNetwork : std::uint8_t { Mainnet, Testnet, Localtest, Liquid, TestnetLiquid, LocaltestLiquid };
enum class JadeVariant : std::uint8_t { Pkh, Wpkh, ShWpkh, WshMulti, ShMulti, ShWshMulti };
enum class JadeTxType : std::uint8_t { Swap, SendPayment };
enum class JadeState : std::uint8_t { Ready, Temp, Unsaved, Locked, Uninit };
enum class StatusNetwork : std::uint8_t { All, Main, Test };

[[nodiscard]] std::string_view to_text(JadeNetwork v);
[[nodiscard]] std::string_view to_text(JadeVariant v);
[[nodiscard]] std::string_view to_text(JadeTxType v);
/// "Ready", "Temp", "Unsaved", "Locked", "Uninit" (the log form).
[[nodiscard]] std::string_view log_name(JadeState v);

using Path = std::vector<std::uint32_t>;
using Bytes32 = std::array<std::uint8_t, 32>;
using Bytes33 = std::array<std::uint8_t, 33>;

struct GetReceiveAddressParams {
    JadeNetwork network = JadeNetwork::Liquid;
    std::optional<JadeVariant> variant;
    std::optional<Path> path;
    std::optional<std::uint32_t> subaccount;
    std::optional<std::uint32_t> pointer;
    std::optional<std::uint32_t> branch;
};

struct JadeCommitment {
    Bytes32 asset_id{};
    std::uint64_t value = 0;
    Bytes33 asset_generator{};
    Bytes33 value_commitment{};
    Bytes33 blinding_key{};
    std::optional<Bytes32> abf;
    std::optional<Bytes32> vbf;
    std::optional<base::Bytes> asset_blind_proof;
    std::optional<base::Bytes> value_blind_proof;
};

struct JadeChange {
    std::optional<JadeVariant> variant;
    Path path;
    std::optional<std::string> recovery_xpub;
    bool is_change = true;
};

struct JadeAssetInfo {
    std::string asset_id;
    cbor::Item contract;
    std::string prevout_txid;
    std::uint32_t prevout_vout = 0;
};

struct JadeAssetSummary {
    Bytes32 asset_id{};
    std::uint64_t satoshi = 0;
};

struct JadeAdditionalInfo {
    bool is_partial = false;
    JadeTxType tx_type = JadeTxType::Swap;
    std::vector<JadeAssetSummary> wallet_input_summary;
    std::vector<JadeAssetSummary> wallet_output_summary;
};

struct SignLiquidTxParams {
    JadeNetwork network = JadeNetwork::Liquid;
    bool use_ae_signatures = true;
    base::Bytes txn;
    std::uint32_t num_inputs = 0;
    std::vector<std::optional<JadeCommitment>> trusted_commitments;
    std::vector<std::optional<JadeChange>> change;
    std::vector<JadeAssetInfo> asset_info;
    std::optional<JadeAdditionalInfo> additional_info;
};

/// One wallet input of "tx_input"; the anti-exfil values are added by the signing flow.
struct TxInputParams {
    bool is_witness = true;
    Path path;
    base::Bytes script;
    std::optional<std::uint8_t> sighash;
    Bytes32 ae_host_commitment{};
    Bytes32 ae_host_entropy{};
    std::optional<Bytes32> asset_id;
    std::optional<std::uint64_t> value;
    std::optional<Bytes32> abf;
    std::optional<Bytes32> vbf;
    std::optional<Bytes33> asset_generator;
    Bytes33 value_commitment{};
};

// ---- Parameter records as CBOR items.
[[nodiscard]] cbor::Item auth_user_params(JadeNetwork network);
[[nodiscard]] cbor::Item get_xpub_params(JadeNetwork network, const Path& path);
[[nodiscard]] cbor::Item to_item(const GetReceiveAddressParams& p);
[[nodiscard]] cbor::Item sign_message_params(const Path& path, std::string_view message, const Bytes32& host_commitment);
[[nodiscard]] cbor::Item get_signature_params(const std::optional<Bytes32>& host_entropy);
[[nodiscard]] cbor::Item to_item(const SignLiquidTxParams& p);
[[nodiscard]] cbor::Item to_item(const TxInputParams& p);
[[nodiscard]] cbor::Item path_item(const Path& path);

/// The request envelope {"id", "method", "params"}.
[[nodiscard]] cbor::Item request_envelope(std::string id, std::string method, cbor::Item params);

// ---- Replies.

/// Evaluates a reply frame whose "id" matched: "Jade error: <message>" when it holds an
/// error, "empty resp" without a result (null and undefined count as none), the
/// decoder's error when the envelope does not read; otherwise the "result" item.
[[nodiscard]] base::Result<cbor::Item> evaluate_reply(const cbor::Item& frame);

struct JadeVersionInfo {
    std::string jade_version;
    JadeState jade_state = JadeState::Uninit;
    StatusNetwork jade_networks = StatusNetwork::All;
    bool jade_has_pin = false;
    std::string efusemac;
};

struct HttpRequestParams {
    std::vector<std::string> urls;
    std::string method;
    std::string accept;
    cbor::Item data;
};
struct HttpRequest {
    HttpRequestParams params;
    std::string on_reply;
};

// Result readers; errors (invalid_input) carry the decoder's reason.
[[nodiscard]] base::Result<bool> read_bool(const cbor::Item& result);
[[nodiscard]] base::Result<std::string> read_text(const cbor::Item& result);
/// A byte string, or an array of unsigned integers 0..255.
[[nodiscard]] base::Result<base::Bytes> read_bytes(const cbor::Item& result);
/// A byte string, or Base64 text; anything else: "unexpected response".
[[nodiscard]] base::Result<base::Bytes> read_signature(const cbor::Item& result);
[[nodiscard]] base::Result<JadeVersionInfo> read_version_info(const cbor::Item& result);
/// The "http_request" record of an HttpRequestResult.
[[nodiscard]] base::Result<HttpRequest> read_http_request_result(const cbor::Item& result);

}  // namespace corvanta::jade
