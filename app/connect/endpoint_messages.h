#pragma once
// The local endpoint's wire records: the plain JSON session envelope a client sends,
// the request inside its encrypted "data", and the replies (compact JSON, keys in a
// fixed order) that go out encrypted to the client's key.

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

namespace corvanta::app::endpoint {

enum class SessionType { init, data };

/// A client's frame. Every field optional; null counts as absent.
struct SessionRequest {
    std::optional<QString> id;
    std::optional<SessionType> type;
    std::optional<QString> data;
    std::optional<QString> pk;
    std::optional<QString> clientId;
};

/// None for a text that is not such an object: a field of another JSON kind, or a
/// "type" other than "init" and "data".
[[nodiscard]] std::optional<SessionRequest> readSessionRequest(const QByteArray& text);
/// "EndpointSessionRequest(id: .., type: EndpointSessionRequestType.init, data: ..,
/// pk: .., clientId: ..)" with the data and key shortened: they are long and say
/// nothing to a reader.
[[nodiscard]] QString textOf(const SessionRequest& request);

enum class RequestType { ping, newAddress, createTransaction };

struct CreateTransactionData {
    std::optional<QString> address;
    std::optional<QString> assetId;
    std::optional<QString> amount;
};

struct Request {
    RequestType type = RequestType::ping;
    /// Only for createTransaction.
    std::optional<CreateTransactionData> data;
};

/// Why a decrypted request does not read.
enum class RequestError {
    /// No "request" key.
    missingTypeParameter,
    /// "type" present and not a text.
    invalidTypeValue,
    /// A "create_transaction" whose "data" is not an object.
    invalidDataParameterType,
    /// A "create_transaction" without "data".
    missingOrInvalidDataParameter,
    /// Anything else: not JSON, "request" not an object, an unknown type, a field of
    /// the wrong kind.
    undecodable,
};

[[nodiscard]] std::variant<Request, RequestError> readRequest(const QByteArray& plaintext);
/// "EndpointRequest(type: EndpointRequestType.newAddress, data: null)".
[[nodiscard]] QString textOf(const Request& request);

enum class ErrorType { server, handler };

/// The JSON texts of the replies: {"reply":{"id":..,"type":..,"data":..}}.
[[nodiscard]] QByteArray pkReply(const QString& id, const QString& publicKeyBase64);
[[nodiscard]] QByteArray successReply(const QString& id);
[[nodiscard]] QByteArray errorReply(const QString& id, const QString& message, ErrorType type);
[[nodiscard]] QByteArray newAddressReply(const QString& id, const QString& address);

}  // namespace corvanta::app::endpoint
