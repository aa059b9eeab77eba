#pragma once
// Reading what an Electrum server sends: one JSON-RPC reply line (a single reply, a
// batch of replies or a notification) and the result shapes the wallet uses. Every
// reader takes hostile input: any text gives a value or an error, never a crash.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "liquid/tx/block_header.h"
#include "liquid/tx/types.h"

namespace corvanta::wallet_kit {

/// One answer to a request: its id and either a result or the server's error text.
struct RpcReply {
    std::uint64_t id = 0;
    nlohmann::json result;             ///< null when `error` is set
    std::optional<std::string> error;  ///< the server's error message
};

/// A parsed line. A notification (a method and no id) has no replies.
struct ReplyLine {
    std::vector<RpcReply> replies;
    bool notification = false;
};

/// Reads one line. Errors (invalid_input): not JSON, not an object or an array of
/// objects, a reply without an unsigned id, with neither result nor error. Variable time.
[[nodiscard]] base::Result<ReplyLine> parse_reply_line(std::string_view line);
/// The general JSON reader parse_reply_line falls back to for anything but the plain
/// successful replies it reads directly; the same answer for every line (tests compare).
[[nodiscard]] base::Result<ReplyLine> parse_reply_line_general(std::string_view line);

/// One entry of a script's history: a height above 0 is the confirming block, 0 or
/// below (-1: unconfirmed parent) means the mempool.
struct HistoryItem {
    liquid::Txid txid;
    std::optional<std::uint32_t> height;
    friend bool operator==(const HistoryItem&, const HistoryItem&) = default;
};

/// The result of blockchain.scripthash.get_history. Errors: wrong shape, a bad txid,
/// a height outside 32 bits.
[[nodiscard]] base::Result<std::vector<HistoryItem>> read_history(const nlohmann::json& result);

/// A hex text result (transaction, header). Errors: not a string, not hex.
[[nodiscard]] base::Result<base::Bytes> read_hex(const nlohmann::json& result);
/// Decodes hex text into `out`, which holds half as many bytes as `text` has digits.
/// Errors: another length, a character that is not a hex digit (`out` then holds
/// whatever was decoded).
[[nodiscard]] base::Result<void> decode_hex(std::string_view text, std::span<std::uint8_t> out);

/// The tip from blockchain.headers.subscribe ({height, hex}): its header, checked to
/// carry the stated height. Errors: wrong shape, a header that does not parse.
[[nodiscard]] base::Result<liquid::BlockHeader> read_tip(const nlohmann::json& result);

/// A txid text result of a broadcast. Errors: not 64 hex digits.
[[nodiscard]] base::Result<liquid::Txid> read_txid(const nlohmann::json& result);

/// The Electrum script hash of a scriptPubKey: SHA-256, shown byte-reversed.
[[nodiscard]] std::string script_hash(base::ByteSpan script_pubkey);

}  // namespace corvanta::wallet_kit
