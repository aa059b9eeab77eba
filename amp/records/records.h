#pragma once
// The records the Green backend sends as call results and event arguments, and their
// reader. A record comes as a map keyed by field names (or field positions) or as an
// array of its fields; unknown keys are skipped, a repeated field or a missing required
// one fails. Hex fields (transaction ids, confidential values, proofs, scripts) are
// checked and decoded here. Plain values; any thread; variable time.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "amp/msgpack/msgpack.h"
#include "amp/wamp/error.h"
#include "base/bytes.h"
#include "liquid/tx/confidential.h"
#include "liquid/tx/script.h"
#include "liquid/tx/types.h"

namespace corvanta::amp {

/// A decoding failure of the record reader: its text.
using DecodeResult = std::expected<void, std::string>;
template <typename T>
using Decoded = std::expected<T, std::string>;

/// One unspent output of the account ("com.greenaddress.txs.get_all_unspent_outputs").
struct Utxo {
    std::optional<std::uint32_t> block_height;
    liquid::Txid txhash;
    std::uint32_t pt_idx = 0;
    std::uint32_t subaccount = 0;
    std::uint32_t pointer = 0;
    std::uint32_t script_type = 0;
    std::uint32_t user_status = 0;
    std::optional<std::string> value;
    std::uint32_t subtype = 0;
    liquid::ConfidentialAsset asset_tag;
    liquid::Script script;  ///< the output's script public key
    liquid::ConfidentialValue commitment;
    liquid::ConfidentialNonce nonce_commitment;
    std::optional<base::Bytes> surj_proof;
    std::optional<base::Bytes> range_proof;
};

/// One input (`is_output` false) or output of a listed transaction.
struct TransactionEp {
    bool is_output = false;
    bool is_relevant = false;
    std::uint32_t pt_idx = 0;
    bool is_spent = false;
    std::uint32_t script_type = 0;
    std::uint32_t subtype = 0;
    std::uint32_t pointer = 0;
    std::uint32_t subaccount = 0;
    std::optional<liquid::Txid> prevtxhash;
    std::optional<std::uint32_t> previdx;
    std::optional<std::uint32_t> prevsubaccount;
    std::optional<std::uint32_t> prevpointer;
    liquid::ConfidentialAsset asset_tag;
    liquid::Script script;
    liquid::ConfidentialValue commitment;
    liquid::ConfidentialNonce nonce_commitment;
    std::optional<base::Bytes> surj_proof;
    std::optional<base::Bytes> range_proof;
};

/// One wallet transaction of a history page.
struct Transaction {
    std::vector<TransactionEp> eps;
    std::uint32_t block_height = 0;
    std::uint64_t created_at_ts = 0;  ///< microseconds since the epoch
    liquid::Txid txhash;
    std::uint64_t transaction_vsize = 0;
    std::uint64_t fee = 0;
    bool rbf_optin = false;
};

/// One history page ("com.greenaddress.txs.get_list_v3").
struct Transactions {
    std::vector<Transaction> list;
    bool more = false;
};

struct Subaccount {
    std::string name;
    std::uint32_t pointer = 0;
    std::string receiving_id;
    std::string type;
    std::optional<std::uint32_t> required_ca;
    [[nodiscard]] std::string debug() const;
};

/// The answer of the login calls.
struct AuthenticateResult {
    std::string gait_path;
    std::string receiving_id;
    std::vector<Subaccount> subaccounts;
    std::uint32_t block_height = 0;
    std::string block_hash;
};

/// An event of "com.greenaddress.blocks".
struct BlockEvent {
    std::uint32_t count = 0;
    std::uint32_t diverged_count = 0;
    std::string block_hash;
    std::string previous_hash;
    [[nodiscard]] std::string debug() const;
};

/// An event of the wallet's transaction topic.
struct TransactionEvent {
    std::vector<std::uint32_t> subaccounts;
    liquid::Txid txhash;
    [[nodiscard]] std::string debug() const;
};

/// A fresh receive address ("com.greenaddress.vault.fund").
struct ReceiveAddress {
    std::uint32_t branch = 0;
    std::uint32_t subaccount = 0;
    std::uint32_t pointer = 0;
    liquid::Script script;  ///< the 2-of-2 witness script
    std::string addr_type;
};

/// One of the account's addresses ("com.greenaddress.addressbook.get_my_addresses").
struct PreviousAddress {
    std::uint32_t branch = 0;
    std::uint32_t pointer = 0;
    liquid::Script script;
};

/// The answer of the signing calls: the transaction as hex.
struct Output {
    std::string tx;
};

/// The answer of "com.greenaddress.vault.broadcast_raw_tx": a bare transaction id text.
struct BroadcastResult {
    liquid::Txid txid;
};

/// Readers of one MessagePack value. Errors are the reader's texts ("missing field
/// `txhash`", "duplicate field `txhash`", "invalid length 3, expected struct BlockEvent
/// with 4 elements", "invalid hex txid: ...", invalid type and value texts).
[[nodiscard]] Decoded<std::vector<Utxo>> read_utxo_list(const msgpack::Value& value);
[[nodiscard]] Decoded<Transactions> read_transactions(const msgpack::Value& value);
[[nodiscard]] Decoded<AuthenticateResult> read_authenticate_result(const msgpack::Value& value);
[[nodiscard]] Decoded<BlockEvent> read_block_event(const msgpack::Value& value);
[[nodiscard]] Decoded<TransactionEvent> read_transaction_event(const msgpack::Value& value);
[[nodiscard]] Decoded<ReceiveAddress> read_receive_address(const msgpack::Value& value);
[[nodiscard]] Decoded<std::vector<PreviousAddress>> read_previous_address_list(const msgpack::Value& value);
[[nodiscard]] Decoded<Output> read_output(const msgpack::Value& value);
[[nodiscard]] Decoded<BroadcastResult> read_broadcast_result(const msgpack::Value& value);
/// Single records, for tests and the list readers.
[[nodiscard]] Decoded<Utxo> read_utxo(const msgpack::Value& value);
[[nodiscard]] Decoded<TransactionEp> read_transaction_ep(const msgpack::Value& value);
[[nodiscard]] Decoded<Subaccount> read_subaccount(const msgpack::Value& value);

/// The first argument of a result read with `reader`: an empty (or absent) list gives
/// BackendUnexpectedCount (0, 1); a failure gives BackendMsgPackError naming `type_name`.
template <typename Reader>
[[nodiscard]] auto read_first(const std::vector<msgpack::Value>& args, Reader reader, std::string_view type_name)
    -> Result<typename std::invoke_result_t<Reader, const msgpack::Value&>::value_type>
{
    if (args.empty()) return fail(Error::unexpected_count(0, 1));
    auto decoded = reader(args.front());
    if (!decoded) return fail(Error::backend_msgpack(std::move(decoded.error()), std::string{type_name}));
    return std::move(*decoded);
}

/// The first argument as a MessagePack boolean (BackendMsgPackError for "bool" otherwise).
[[nodiscard]] Result<bool> read_first_bool(const std::vector<msgpack::Value>& args);
/// The first argument as a text (BackendMsgPackError for "String" otherwise).
[[nodiscard]] Result<std::string> read_first_text(const std::vector<msgpack::Value>& args);

}  // namespace corvanta::amp
