#include "wallet_kit/electrum_reply.h"

#include <algorithm>
#include <limits>

#include "liquid/crypto/hash.h"

namespace corvanta::wallet_kit {

using base::ErrorCode;
using base::fail;
using nlohmann::json;

namespace {

base::Result<RpcReply> read_reply(const json& item)
{
    if (!item.is_object()) return fail(ErrorCode::invalid_input, "electrum reply is not an object");
    auto id = item.find("id");
    if (id == item.end() || !id->is_number_unsigned())
        return fail(ErrorCode::invalid_input, "electrum reply without a request id");
    RpcReply reply;
    reply.id = id->get<std::uint64_t>();
    auto error = item.find("error");
    if (error != item.end() && !error->is_null()) {
        std::string text = "server error";
        if (error->is_object()) {
            auto message = error->find("message");
            if (message != error->end() && message->is_string()) text = message->get<std::string>();
        } else if (error->is_string()) {
            text = error->get<std::string>();
        }
        reply.error = std::move(text);
        return reply;
    }
    auto result = item.find("result");
    if (result == item.end()) return fail(ErrorCode::invalid_input, "electrum reply with neither result nor error");
    reply.result = *result;
    return reply;
}

}  // namespace

base::Result<ReplyLine> parse_reply_line(std::string_view line)
{
    json doc = json::parse(line.begin(), line.end(), nullptr, false);
    if (doc.is_discarded()) return fail(ErrorCode::invalid_input, "electrum reply is not JSON");
    ReplyLine out;
    if (doc.is_object() && doc.contains("method") && !doc.contains("id")) {
        out.notification = true;
        return out;
    }
    if (doc.is_array()) {
        out.replies.reserve(doc.size());
        for (const auto& item : doc) {
            auto reply = read_reply(item);
            if (!reply) return std::unexpected(reply.error());
            out.replies.push_back(std::move(*reply));
        }
        return out;
    }
    auto reply = read_reply(doc);
    if (!reply) return std::unexpected(reply.error());
    out.replies.push_back(std::move(*reply));
    return out;
}

base::Result<std::vector<HistoryItem>> read_history(const json& result)
{
    if (!result.is_array()) return fail(ErrorCode::invalid_input, "history is not a list");
    std::vector<HistoryItem> items;
    items.reserve(result.size());
    for (const auto& entry : result) {
        if (!entry.is_object()) return fail(ErrorCode::invalid_input, "history entry is not an object");
        auto hash = entry.find("tx_hash");
        auto height = entry.find("height");
        if (hash == entry.end() || !hash->is_string() || height == entry.end() || !height->is_number_integer())
            return fail(ErrorCode::invalid_input, "history entry without tx_hash and height");
        auto txid = liquid::Txid::from_display_hex(hash->get_ref<const std::string&>());
        if (!txid) return fail(ErrorCode::invalid_input, "history entry with an invalid tx_hash");
        HistoryItem item{*txid, std::nullopt};
        if (height->is_number_unsigned()) {
            auto h = height->get<std::uint64_t>();
            if (h > std::numeric_limits<std::uint32_t>::max())
                return fail(ErrorCode::invalid_input, "history entry with an invalid height");
            if (h > 0) item.height = static_cast<std::uint32_t>(h);
        } else if (height->get<std::int64_t>() < -1) {
            return fail(ErrorCode::invalid_input, "history entry with an invalid height");
        }
        items.push_back(item);
    }
    return items;
}

base::Result<base::Bytes> read_hex(const json& result)
{
    if (!result.is_string()) return fail(ErrorCode::invalid_input, "expected a hex text");
    auto bytes = base::from_hex(result.get_ref<const std::string&>());
    if (!bytes) return fail(ErrorCode::invalid_input, "expected a hex text");
    return *bytes;
}

base::Result<liquid::BlockHeader> read_tip(const json& result)
{
    if (!result.is_object()) return fail(ErrorCode::invalid_input, "tip is not an object");
    auto height = result.find("height");
    auto hex = result.find("hex");
    if (height == result.end() || !height->is_number_unsigned() || hex == result.end())
        return fail(ErrorCode::invalid_input, "tip without height and header");
    auto bytes = read_hex(*hex);
    if (!bytes) return std::unexpected(bytes.error());
    auto header = liquid::BlockHeader::parse(*bytes);
    if (!header) return fail(ErrorCode::invalid_input, "tip header: " + header.error().text());
    if (header->height != height->get<std::uint64_t>())
        return fail(ErrorCode::invalid_input, "tip header does not carry the stated height");
    return header;
}

base::Result<liquid::Txid> read_txid(const json& result)
{
    if (!result.is_string()) return fail(ErrorCode::invalid_input, "broadcast answer is not a txid");
    auto txid = liquid::Txid::from_display_hex(result.get_ref<const std::string&>());
    if (!txid) return fail(ErrorCode::invalid_input, "broadcast answer is not a txid");
    return *txid;
}

std::string script_hash(base::ByteSpan script_pubkey)
{
    auto digest = liquid::sha256(script_pubkey);
    std::reverse(digest.begin(), digest.end());
    return base::to_hex(digest);
}

}  // namespace corvanta::wallet_kit
