/*
 * Converts notification payloads to and from JSON text, and to a readable form for the log. One
 * table of type names serves both writing and reading, so what toJsonString produces, readPayload
 * accepts. readClickedPayload tries the JSON reading first and falls back to the colon form only
 * when that fails.
 */
#include "app/notify/fcm_payload.h"

#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>

#include <array>
#include <utility>

namespace corvanta::app {

namespace {

// Searched by value when writing and by name when reading, so the order of the rows is free; a
// type without a row would be written as an empty string and could not be read back.
constexpr std::array<std::pair<FcmPayloadType, const char*>, 9> TYPES{{
    {FcmPayloadType::send, "Send"},
    {FcmPayloadType::recv, "Recv"},
    {FcmPayloadType::swap, "Swap"},
    {FcmPayloadType::redeposit, "Redeposit"},
    {FcmPayloadType::unknown, "Unknown"},
    {FcmPayloadType::pegin, "Peg-in"},
    {FcmPayloadType::pegout, "Peg-out"},
    {FcmPayloadType::tolvaneConnect, "TolvaneConnect"},
    {FcmPayloadType::tolvaneSign, "TolvaneSign"},
}};

// Indexed by the numeric value of the type, so unlike the table above it must follow the
// declaration order of FcmPayloadType exactly.
constexpr std::array<const char*, 9> NAMES{"send",    "recv",   "swap",           "redeposit",  "unknown",
                                           "pegin",   "pegout", "tolvaneConnect", "tolvaneSign"};

QJsonValue valueOf(const std::optional<QString>& text)
{
    return text ? QJsonValue{*text} : QJsonValue{QJsonValue::Null};
}

}  // namespace

QString jsonText(FcmPayloadType type)
{
    for (const auto& [value, text] : TYPES) {
        if (value == type) {
            return QString::fromLatin1(text);
        }
    }
    return {};
}

QString toJsonString(const FcmPayload& payload)
{
    // Written by hand: the keys keep this order.
    const auto json = [](const QJsonValue& v) {
        // The value is wrapped in a one-element array so that Qt does the quoting and escaping,
        // then the two brackets are cut off: ["a"] becomes "a" with its quotes.
        return v.isNull() ? QStringLiteral("null")
                          : QString::fromUtf8(QJsonDocument{QJsonArray{v}}.toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    };
    return QStringLiteral("{\"type\":") + json(payload.type ? QJsonValue{jsonText(*payload.type)} : QJsonValue{}) +
           QStringLiteral(",\"txid\":") + json(valueOf(payload.txid)) + QStringLiteral(",\"data\":") +
           json(valueOf(payload.data)) + QLatin1Char('}');
}

std::optional<FcmPayload> readPayload(const QString& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    FcmPayload payload;
    const QJsonValue type = object.value(QStringLiteral("type"));
    // A missing key and an explicit null mean the same, so the object {} reads as a payload with
    // nothing set.
    if (!type.isUndefined() && !type.isNull()) {
        if (!type.isString()) {
            return std::nullopt;
        }
        // The match is exact and case-sensitive: "Peg-in" is found, while "pegin" leaves the type
        // unset and the whole payload is refused below.
        for (const auto& [value, name] : TYPES) {
            if (type.toString() == QLatin1String(name)) {
                payload.type = value;
            }
        }
        if (!payload.type) {
            return std::nullopt;
        }
    }
    // The pairs hold pointers to the members of payload, so the loop fills both optional fields
    // under the same rules.
    for (auto [key, field] : {std::pair{"txid", &payload.txid}, std::pair{"data", &payload.data}}) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull()) {
            continue;
        }
        if (!value.isString()) {
            return std::nullopt;
        }
        *field = value.toString();
    }
    return payload;
}

std::optional<FcmPayload> readClickedPayload(const QString& text)
{
    if (auto payload = readPayload(text)) {
        return payload;
    }
    const QStringList parts = text.split(QLatin1Char(':'));
    // The word before the colon is ignored. "tx:abc" gives the id abc, while "tx:" and "a:b:c"
    // give nothing.
    if (parts.size() == 2 && !parts[1].trimmed().isEmpty()) {
        return FcmPayload{FcmPayloadType::unknown, parts[1].trimmed(), std::nullopt};
    }
    return std::nullopt;
}

QString textOf(const FcmPayload& payload)
{
    const auto field = [](const std::optional<QString>& v) { return v ? *v : QStringLiteral("null"); };
    return QStringLiteral("FCMPayload(type: ") +
           (payload.type ? QStringLiteral("FCMPayloadType.") + QLatin1String(NAMES[static_cast<std::size_t>(*payload.type)])
                         : QStringLiteral("null")) +
           QStringLiteral(", txid: ") + field(payload.txid) + QStringLiteral(", data: ") + field(payload.data) +
           QLatin1Char(')');
}

}  // namespace corvanta::app
