/*
 * Turns the endpoint's JSON texts into typed records and builds its replies as JSON bytes. Reading
 * has two layers: readSessionRequest takes the outer frame, and readRequest takes the plaintext
 * decrypted from that frame's data. Both lean on textField, which keeps an absent field apart from
 * one of the wrong kind. The reply builders go through reply and quoted, so key order and escaping
 * are decided in one place. No state is kept between calls.
 */
#include "app/connect/endpoint_messages.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace corvanta::app::endpoint {

namespace {

/// A field that must be a text when present: nullopt-in-optional for "absent", none
/// for "of another kind".
std::optional<std::optional<QString>> textField(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // For the key "pk", {} and {"pk":null} both give a filled outer optional holding an empty one,
    // {"pk":"x"} fills both, and {"pk":7} leaves the outer one empty. Callers test the outer level
    // to reject, then copy the inner one.
    if (value.isUndefined() || value.isNull()) {
        return std::optional<QString>{};
    }
    if (!value.isString()) {
        return std::nullopt;
    }
    return std::optional<QString>{value.toString()};
}

QString shown(const std::optional<QString>& value)
{
    if (!value) {
        return QStringLiteral("null");
    }
    // A text of up to 24 characters is shown whole; one of 392 becomes its first 12 characters
    // followed by …(392).
    return value->size() > 24 ? value->left(12) + QStringLiteral("…(%1)").arg(value->size()) : *value;
}

/// A JSON string literal.
QByteArray quoted(const QString& text)
{
    QByteArray out{"\""};
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20 || u > 0x7e) {
                // Replies are ASCII: each byte of them is one character on the wire.
                out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0')).toLatin1();
            } else {
                out += static_cast<char>(u);
            }
        }
    }
    out += '"';
    return out;
}

QByteArray reply(const QString& id, const char* type, const QByteArray& data)
{
    // Only id is escaped here. type and data go in as they are, so type must need no escaping and
    // data must already be valid JSON.
    return QByteArray{"{\"reply\":{\"id\":"} + quoted(id) + ",\"type\":\"" + type + "\",\"data\":" + data + "}}";
}

const char* errorTypeText(ErrorType type)
{
    return type == ErrorType::server ? "server" : "handler";
}

}  // namespace

std::optional<SessionRequest> readSessionRequest(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    SessionRequest request;
    const auto id = textField(object, "id");
    const auto type = textField(object, "type");
    const auto data = textField(object, "data");
    const auto pk = textField(object, "pk");
    const auto clientId = textField(object, "clientId");
    // One field of the wrong kind rejects the whole frame: {"id":7,"type":"init"} gives none
    // although its type is fine. Past this check the outer optionals can be dereferenced.
    if (!id || !type || !data || !pk || !clientId) {
        return std::nullopt;
    }
    request.id = *id;
    request.data = *data;
    request.pk = *pk;
    request.clientId = *clientId;
    // An absent type is no failure here: request.type stays empty and the caller decides. For a
    // frame with an id, EndpointServer::onText closes the session when the type is absent but
    // ignores the frame when the type is an unknown text.
    if (*type) {
        if (**type == QLatin1String("init")) {
            request.type = SessionType::init;
        } else if (**type == QLatin1String("data")) {
            request.type = SessionType::data;
        } else {
            return std::nullopt;
        }
    }
    return request;
}

QString textOf(const SessionRequest& request)
{
    QString type = QStringLiteral("null");
    if (request.type) {
        type = *request.type == SessionType::init ? QStringLiteral("EndpointSessionRequestType.init")
                                                  : QStringLiteral("EndpointSessionRequestType.data");
    }
    return QStringLiteral("EndpointSessionRequest(id: ") + (request.id ? *request.id : QStringLiteral("null")) +
           QStringLiteral(", type: ") + type + QStringLiteral(", data: ") + shown(request.data) +
           QStringLiteral(", pk: ") + shown(request.pk) + QStringLiteral(", clientId: ") +
           (request.clientId ? *request.clientId : QStringLiteral("null")) + QLatin1Char(')');
}

std::variant<Request, RequestError> readRequest(const QByteArray& plaintext)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(plaintext, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return RequestError::undecodable;
    }
    const QJsonValue inner = document.object().value(QStringLiteral("request"));
    if (inner.isUndefined() || inner.isNull()) {
        return RequestError::missingTypeParameter;
    }
    if (!inner.isObject()) {
        return RequestError::undecodable;
    }
    const QJsonObject object = inner.toObject();
    const QJsonValue typeValue = object.value(QStringLiteral("type"));
    if (!typeValue.isUndefined() && !typeValue.isNull() && !typeValue.isString()) {
        return RequestError::invalidTypeValue;
    }
    // An absent or null type becomes an empty string here, matches no known name and so ends as
    // undecodable, not as invalidTypeValue.
    const QString type = typeValue.toString();
    Request request;
    // ping and new_address return before "data" is looked at, so whatever it holds is ignored and
    // request.data stays empty.
    if (type == QLatin1String("ping")) {
        request.type = RequestType::ping;
        return request;
    }
    if (type == QLatin1String("new_address")) {
        request.type = RequestType::newAddress;
        return request;
    }
    if (type != QLatin1String("create_transaction")) {
        return RequestError::undecodable;
    }
    request.type = RequestType::createTransaction;
    const QJsonValue dataValue = object.value(QStringLiteral("data"));
    if (dataValue.isUndefined() || dataValue.isNull()) {
        return RequestError::missingOrInvalidDataParameter;
    }
    if (!dataValue.isObject()) {
        return RequestError::invalidDataParameterType;
    }
    const QJsonObject data = dataValue.toObject();
    const auto address = textField(data, "address");
    const auto assetId = textField(data, "asset_id");
    const auto amount = textField(data, "amount");
    const auto runtimeType = textField(data, "runtimeType");
    // runtimeType is checked for its kind and then dropped. {"amount":5} fails here because an
    // amount has to be a text.
    if (!address || !assetId || !amount || !runtimeType) {
        return RequestError::undecodable;
    }
    // Absent fields stay empty instead of failing: a "data" of {} gives a request whose address,
    // assetId and amount are all empty, so whoever receives the request has to check them.
    request.data = CreateTransactionData{*address, *assetId, *amount};
    return request;
}

QString textOf(const Request& request)
{
    switch (request.type) {
    case RequestType::ping:
        return QStringLiteral("EndpointRequest(type: EndpointRequestType.ping, data: null)");
    case RequestType::newAddress:
        return QStringLiteral("EndpointRequest(type: EndpointRequestType.newAddress, data: null)");
    case RequestType::createTransaction:
        break;
    }
    QString data = QStringLiteral("null");
    if (request.data) {
        const auto field = [](const std::optional<QString>& v) { return v ? *v : QStringLiteral("null"); };
        data = QStringLiteral("EndpointRequestData.createTransaction(address: ") + field(request.data->address) +
               QStringLiteral(", assetId: ") + field(request.data->assetId) + QStringLiteral(", amount: ") +
               field(request.data->amount) + QLatin1Char(')');
    }
    return QStringLiteral("EndpointRequest(type: EndpointRequestType.createTransaction, data: ") + data +
           QLatin1Char(')');
}

QByteArray pkReply(const QString& id, const QString& publicKeyBase64)
{
    // For id 7 and key QUJD the text is {"reply":{"id":"7","type":"pk","data":{"pk":"QUJD"}}}.
    return reply(id, "pk", QByteArray{"{\"pk\":"} + quoted(publicKeyBase64) + "}");
}

QByteArray successReply(const QString& id)
{
    return reply(id, "success", QByteArray{"{\"type\":\"server\"}"});
}

QByteArray errorReply(const QString& id, const QString& message, ErrorType type)
{
    return reply(id, "error",
                 QByteArray{"{\"message\":"} + quoted(message) + ",\"type\":\"" + errorTypeText(type) + "\"}");
}

QByteArray newAddressReply(const QString& id, const QString& address)
{
    return reply(id, "new_address", QByteArray{"{\"address\":"} + quoted(address) + "}");
}

}  // namespace corvanta::app::endpoint
