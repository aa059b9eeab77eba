#pragma once
// Push-notification payloads (`FcmMessage`) as the trading server sends them to
// registered devices, and what the worker does with one.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/error.h"
#include "client/worker/channel.h"

namespace corvanta::client::worker {

/// 32-byte id (order id, transaction id) in stored order; its text is 64 hex digits,
/// last byte first.
using Id32 = std::array<std::uint8_t, 32>;

enum class TxKind : std::uint8_t { send, recv, swap, redeposit, unknown };

struct FcmMessageTx {
    std::string txid;  ///< taken as it is, not checked
    TxKind tx_type = TxKind::unknown;
};

struct FcmMessagePeg {
    Id32 order_id{};
    bool peg_in = false;
    Id32 tx_hash{};
    std::uint32_t vout = 0;
    std::int64_t created_at = 0;
    std::optional<Id32> payout_txid;
    std::int64_t payout = 0;
};

struct FcmMessageSign {
    Id32 order_id{};
};

struct OrderCancelled {
    Id32 order_id{};
};

enum class FcmKind : std::uint8_t { tx, peg_detected, peg_payout, sign, order_cancelled };

struct FcmMessage {
    FcmKind kind = FcmKind::tx;
    std::variant<FcmMessageTx, FcmMessagePeg, FcmMessageSign, OrderCancelled> record;
};

/// Reads a payload: an object with exactly one key (the kind's name) whose value is the
/// kind's record. Records take keys in any order, skip unknown keys, refuse repeated
/// keys, and may be given as an array of all their values in order. Nothing but
/// whitespace may follow. Errors: a text naming what is wrong (never the payload's
/// values). Variable time.
[[nodiscard]] base::Result<FcmMessage> read_fcm_message(std::string_view text);

/// The reply value of a background payload: the worker has finished with it.
struct PushHandled {};

/// `process_background_message`: reads the payload (logging "parsing FCM message
/// failed: <error>" at error level when it does not read); a payload that reads starts
/// no action. Then, when a reply sender is given, sends it the PushHandled value so the
/// waiting background caller learns the payload was handled (it logs "wait timeout"
/// only when it really timed out). Worker thread; touches no worker state.
void process_background_message(std::string_view payload, std::optional<OneShotSender<PushHandled>> reply);

}  // namespace corvanta::client::worker
