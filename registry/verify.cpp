/*
 * Decides whether a registry entry agrees with its own contract. The contract is put into
 * canonical text and hashed, and the asset id derived from that hash and the issuance outpoint
 * must equal the entry's id before a display field is looked at. The field checks then run one by
 * one and stop at the first mismatch, with absent members handled by the comparison helpers or
 * replaced by a default value.
 */
#include "registry/verify.h"

#include "liquid/crypto/hash.h"
#include "liquid/tx/issuance.h"

namespace corvanta::registry::asset_entry {
namespace {

const JsonValue* member(const api::json::Object& object, std::string_view name)
{
    for (const auto& [key, value] : object)
        if (key == name) return &value;
    return nullptr;
}

// A number whose text is a plain unsigned decimal integer equal to `expected`.
bool number_equals(const JsonValue* value, std::uint64_t expected)
{
    if (value == nullptr) return false;
    const auto* number = std::get_if<api::json::Number>(&value->data);
    if (number == nullptr || number->text.empty()) return false;
    for (const char c : number->text)
        if (c < '0' || c > '9') return false;
    // Comparing text also refuses leading zeros: "08" passes the digit loop but differs from "8".
    return number->text == std::to_string(expected);
}

bool text_equals(const JsonValue* value, std::string_view expected)
{
    if (value == nullptr) return false;
    const auto* text = std::get_if<std::string>(&value->data);
    return text != nullptr && *text == expected;
}

}  // namespace

RegistryResult<std::string> canonical_contract(const JsonValue& contract)
{
    if (!std::holds_alternative<api::json::Object>(contract.data))
        return registry_fail(RegistryErrorKind::Json, "invalid type: expected a contract object");
    // Sorted on a copy, so the caller's contract keeps its member order.
    JsonValue sorted = contract;
    normalize(sorted);
    return api::json::to_text(sorted);
}

RegistryResult<bool> verify(const AssetEntry& entry)
{
    auto text = canonical_contract(entry.contract);
    if (!text) return std::unexpected{text.error()};
    const auto contract_hash = liquid::sha256(base::as_bytes(*text));

    const liquid::OutPoint outpoint{entry.issuance_prevout.txid, entry.issuance_prevout.vout};
    const auto entropy = liquid::issuance_entropy(outpoint, liquid::Hash256{contract_hash});
    const auto computed = liquid::issued_asset_id(entropy);
    if (computed != entry.asset_id) return false;

    // This std::get cannot throw: canonical_contract has already refused a contract that is not an
    // object.
    const auto& object = std::get<api::json::Object>(entry.contract.data);
    if (!number_equals(member(object, "version"), entry.version)) return false;
    if (!text_equals(member(object, "issuer_pubkey"), entry.issuer_pubkey)) return false;
    if (!text_equals(member(object, "name"), entry.name)) return false;
    const JsonValue* ticker = member(object, "ticker");
    JsonValue expected_ticker;
    if (entry.ticker) expected_ticker.data = *entry.ticker;
    // An absent member counts as a default JsonValue, so an entry without a ticker matches a
    // contract that leaves the key out.
    if ((ticker == nullptr ? JsonValue{} : *ticker) != expected_ticker) return false;
    if (!number_equals(member(object, "precision"), entry.precision)) return false;
    const JsonValue* entity = member(object, "entity");
    if ((entity == nullptr ? JsonValue{} : *entity) != entry.entity) return false;
    return true;
}

}  // namespace corvanta::registry::asset_entry
