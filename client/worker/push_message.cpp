/*
 * Parses a push payload into a typed FcmMessage and acknowledges it to the waiting background
 * caller. read_fcm_message parses the JSON, read_message picks the kind from the single key,
 * record_fields lays the record out as pointers by position, and the small readers check and
 * convert each value. Those helpers report a bad value by throwing ReadError, which
 * read_fcm_message turns into an ordinary error result. The field pointers refer into the parsed
 * tree, which is a local of read_fcm_message and outlives them.
 */
#include "client/worker/push_message.h"

#include <nlohmann/json.hpp>

#include <set>
#include <vector>

#include "base/bytes.h"
#include "client/worker/channel_helpers.h"
#include "common/log/log.h"

namespace corvanta::client::worker {
namespace {

using nlohmann::json;
constexpr std::string_view MODULE = "corvanta_client::worker";

// Carries a finished error text from the nested readers to read_fcm_message. It does not derive
// from std::exception, so it needs its own handler there.
struct ReadError {
    std::string text;
};

// The noreturn mark lets read_tx_kind end on this call without a return value.
[[noreturn]] void fail_read(std::string text) { throw ReadError{std::move(text)}; }

Id32 read_id32(const json& value, std::string_view field)
{
    if (!value.is_string()) fail_read("invalid type for `" + std::string{field} + "`, expected a hex string");
    const auto& text = value.get_ref<const std::string&>();
    const auto bytes = base::from_hex_fixed<32>(text);
    if (!bytes) fail_read("invalid `" + std::string{field} + "`: " + bytes.error().text());
    Id32 id{};
    // The text is last byte first, so the order is reversed: a text ending in "ab" gives id[0] =
    // 0xab.
    for (std::size_t i = 0; i < 32; ++i) id[i] = (*bytes)[31 - i];
    return id;
}

bool read_bool(const json& value, std::string_view field)
{
    if (!value.is_boolean()) fail_read("invalid type for `" + std::string{field} + "`, expected a boolean");
    return value.get<bool>();
}

std::string read_string(const json& value, std::string_view field)
{
    if (!value.is_string()) fail_read("invalid type for `" + std::string{field} + "`, expected a string");
    return value.get<std::string>();
}

std::uint32_t read_u32(const json& value, std::string_view field)
{
    // The type check runs first and refuses -1 and 1.0 before any conversion. 4294967295 passes
    // and 4294967296 fails, so the cast below cannot truncate.
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > 0xFFFF'FFFFU) {
        fail_read("invalid value for `" + std::string{field} + "`, expected u32");
    }
    return static_cast<std::uint32_t>(value.get<std::uint64_t>());
}

std::int64_t read_i64(const json& value, std::string_view field)
{
    if (!value.is_number_integer()) fail_read("invalid value for `" + std::string{field} + "`, expected i64");
    // The library holds parsed non-negative integers as unsigned. 9223372036854775808 would turn
    // negative in the conversion below if it were not refused here.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
        fail_read("invalid value for `" + std::string{field} + "`, expected i64");
    }
    return value.get<std::int64_t>();
}

TxKind read_tx_kind(const json& value)
{
    static constexpr std::pair<std::string_view, TxKind> NAMES[] = {{"Send", TxKind::send},
                                                                     {"Recv", TxKind::recv},
                                                                     {"Swap", TxKind::swap},
                                                                     {"Redeposit", TxKind::redeposit},
                                                                     {"Unknown", TxKind::unknown}};
    if (!value.is_string()) fail_read("invalid type for `tx_type`, expected a string");
    const auto& text = value.get_ref<const std::string&>();
    // The match is exact and case-sensitive: "Send" is read, "send" is refused.
    for (const auto& [name, kind] : NAMES) {
        if (text == name) return kind;
    }
    fail_read("unknown variant for `tx_type`, expected one of `Send`, `Recv`, `Swap`, `Redeposit`, `Unknown`");
}

// A record's fields, by name, after the object or array form has been taken apart.
// Absent entries are null pointers. Error texts name fields, never payload values:
// payloads are not written to the log.
std::vector<const json*> record_fields(const json& value, std::string_view record,
                                       const std::vector<std::string_view>& names)
{
    // One slot per name, in the order of `names`. Unknown object keys are never looked up, which
    // is how they are skipped.
    std::vector<const json*> fields(names.size(), nullptr);
    if (value.is_array()) {
        // The array form has no way to leave a field out: a peg record needs all seven entries,
        // with null in place of an absent payout_txid.
        if (value.size() != names.size()) {
            fail_read("invalid length " + std::to_string(value.size()) + ", expected struct " + std::string{record} +
                      " with " + std::to_string(names.size()) + " elements");
        }
        for (std::size_t i = 0; i < names.size(); ++i) fields[i] = &value[i];
        return fields;
    }
    if (!value.is_object()) fail_read("invalid type, expected struct " + std::string{record});
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto it = value.find(names[i]);
        if (it != value.end()) fields[i] = &*it;
    }
    return fields;
}

const json& required(const std::vector<const json*>& fields, std::size_t index, std::string_view name)
{
    // Only an absent key is caught here. A JSON null is present, passes, and is then refused by
    // the type check of the reader that follows.
    if (fields[index] == nullptr) fail_read("missing field `" + std::string{name} + "`");
    return *fields[index];
}

FcmMessagePeg read_peg(const json& value)
{
    // This order fixes both the array layout and the numeric indexes below, so the three must
    // change together.
    static const std::vector<std::string_view> names = {"order_id",   "peg_in",      "tx_hash", "vout",
                                                        "created_at", "payout_txid", "payout"};
    const auto f = record_fields(value, "FcmMessagePeg", names);
    FcmMessagePeg peg;
    peg.order_id = read_id32(required(f, 0, names[0]), names[0]);
    peg.peg_in = read_bool(required(f, 1, names[1]), names[1]);
    peg.tx_hash = read_id32(required(f, 2, names[2]), names[2]);
    peg.vout = read_u32(required(f, 3, names[3]), names[3]);
    peg.created_at = read_i64(required(f, 4, names[4]), names[4]);
    // The one optional field: absent and null both leave it empty, while any other value must be a
    // complete id.
    if (f[5] != nullptr && !f[5]->is_null()) peg.payout_txid = read_id32(*f[5], names[5]);
    peg.payout = read_i64(required(f, 6, names[6]), names[6]);
    return peg;
}

FcmMessage read_message(const json& root)
{
    static constexpr std::string_view EXPECTED =
        "expected one of `tx`, `peg_detected`, `peg_payout`, `sign`, `order_cancelled`";
    if (root.is_string()) fail_read("invalid type: unit variant, expected a variant with a record");
    if (!root.is_object()) fail_read("invalid type, expected enum FcmMessage");
    // Refuses `{}` (0 keys) as well as two kinds in one payload, so `begin()` below is valid and
    // unambiguous.
    if (root.size() != 1) fail_read("invalid type: map with " + std::to_string(root.size()) + " keys, expected enum FcmMessage");
    const auto only = root.begin();
    const std::string& name = only.key();
    const json& value = only.value();
    FcmMessage message;
    if (name == "tx") {
        static const std::vector<std::string_view> names = {"txid", "tx_type"};
        const auto f = record_fields(value, "FcmMessageTx", names);
        message.kind = FcmKind::tx;
        message.record = FcmMessageTx{read_string(required(f, 0, names[0]), names[0]), read_tx_kind(required(f, 1, names[1]))};
    } else if (name == "peg_detected" || name == "peg_payout") {
        message.kind = name == "peg_detected" ? FcmKind::peg_detected : FcmKind::peg_payout;
        message.record = read_peg(value);
    } else if (name == "sign" || name == "order_cancelled") {
        static const std::vector<std::string_view> names = {"order_id"};
        // Both kinds have the same single-field record and differ in the name used in errors and
        // in the type stored.
        const bool sign = name == "sign";
        const auto f = record_fields(value, sign ? "FcmMessageSign" : "OrderCancelled", names);
        const Id32 id = read_id32(required(f, 0, names[0]), names[0]);
        message.kind = sign ? FcmKind::sign : FcmKind::order_cancelled;
        if (sign) {
            message.record = FcmMessageSign{id};
        } else {
            message.record = OrderCancelled{id};
        }
    } else {
        fail_read("unknown variant, " + std::string{EXPECTED});
    }
    return message;
}

}  // namespace

base::Result<FcmMessage> read_fcm_message(std::string_view text)
{
    // nlohmann keeps the last of two equal keys; a repeated key must be refused, so the
    // parser callback tracks the keys of every open object.
    std::vector<std::set<std::string>> open_objects;
    std::optional<std::string> duplicate;
    const json::parser_callback_t track_keys = [&](int, json::parse_event_t event, json& parsed) {
        switch (event) {
        case json::parse_event_t::object_start: open_objects.emplace_back(); break;
        case json::parse_event_t::object_end:
            if (!open_objects.empty()) open_objects.pop_back();
            break;
        // In {"tx":{"txid":"a","txid":"b"}} the second insert into the inner set fails and
        // `duplicate` becomes "txid". The same name at different depths goes into different sets
        // and is accepted. Only the first repeat is kept.
        case json::parse_event_t::key:
            if (!open_objects.empty() && !open_objects.back().insert(parsed.get<std::string>()).second && !duplicate) {
                duplicate = parsed.get<std::string>();
            }
            break;
        default: break;
        }
        // Returning false would make the parser drop the value from the tree.
        return true;
    };
    try {
        const json root = json::parse(text.begin(), text.end(), track_keys);
        // Checked before the record is read, so a repeated key is reported ahead of a missing or
        // mistyped field. It also covers objects nested under keys the readers skip.
        if (duplicate) return base::fail(base::ErrorCode::invalid_input, "duplicate field `" + *duplicate + "`");
        return read_message(root);
    } catch (const ReadError& e) {
        return base::fail(base::ErrorCode::invalid_input, e.text);
    } catch (const json::parse_error& e) {
        // The library's own text quotes the payload around the fault; payloads are
        // never logged, so only the position is kept.
        return base::fail(base::ErrorCode::invalid_input, "invalid JSON at byte " + std::to_string(e.byte));
    } catch (const json::exception&) {
        return base::fail(base::ErrorCode::invalid_input, "invalid JSON value");
    }
}

void process_background_message(std::string_view payload, std::optional<OneShotSender<PushHandled>> reply)
{
    const auto message = read_fcm_message(payload);
    if (!message) CORVANTA_LOG(error, MODULE, "parsing FCM message failed: {}", message.error().text());
    // A payload that reads starts nothing here: the server follows up over the
    // connection once the app is in the foreground.
    if (reply) channel_helpers::send_reply(std::move(*reply), PushHandled{});
}

}  // namespace corvanta::client::worker
