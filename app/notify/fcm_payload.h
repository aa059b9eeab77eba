#pragma once
// The payload of a notification: what it is about (a sent, received, swapped or
// pegged transaction, or a waiting connect or sign request) and which transaction.

#include <QString>

#include <optional>

namespace corvanta::app {

enum class FcmPayloadType { send, recv, swap, redeposit, unknown, pegin, pegout, tolvaneConnect, tolvaneSign };

struct FcmPayload {
    std::optional<FcmPayloadType> type;
    std::optional<QString> txid;
    /// A JSON text with further data (the request's "notificationId" for the two
    /// request kinds).
    std::optional<QString> data;
    friend bool operator==(const FcmPayload&, const FcmPayload&) = default;
};

/// "Send", "Recv", "Swap", "Redeposit", "Unknown", "Peg-in", "Peg-out",
/// "TolvaneConnect", "TolvaneSign".
[[nodiscard]] QString jsonText(FcmPayloadType type);
/// The compact JSON object {"type":..,"txid":..,"data":..} (absent values null).
[[nodiscard]] QString toJsonString(const FcmPayload& payload);
/// A JSON object of that form; none for any other text or a field of the wrong kind
/// or an unknown type.
[[nodiscard]] std::optional<FcmPayload> readPayload(const QString& text);
/// What a clicked notification's payload says: the JSON form, or (a payload that is
/// not JSON) a word, a colon and a transaction id read as an `unknown` payload.
[[nodiscard]] std::optional<FcmPayload> readClickedPayload(const QString& text);
/// "FCMPayload(type: FCMPayloadType.swap, txid: .., data: ..)".
[[nodiscard]] QString textOf(const FcmPayload& payload);

}  // namespace corvanta::app
