#pragma once
// A comparison form of any app-protocol message, built the same way by
// tests/client/protocol/pb_oracle.py from python3-protobuf's view of the bytes:
// every field by its schema name; integers and enumerations as decimal text,
// doubles as the decimal text of their 64 bits, texts as hex of their UTF-8 bytes,
// optional fields null when absent, a one-of group as null or {"member": value},
// a map as an object keyed by the hex of each key.

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <map>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/bytes.h"
#include "base/secret.h"
#include "client/protocol/messages_visit.h"

namespace corvanta::client::protocol::test {

template <typename M>
nlohmann::json canonical(const M& message);

inline nlohmann::json canonical_value(std::int32_t v) { return std::to_string(v); }
inline nlohmann::json canonical_value(std::uint32_t v) { return std::to_string(v); }
inline nlohmann::json canonical_value(std::int64_t v) { return std::to_string(v); }
inline nlohmann::json canonical_value(std::uint64_t v) { return std::to_string(v); }
inline nlohmann::json canonical_value(bool v) { return v; }
inline nlohmann::json canonical_value(double v) { return std::to_string(std::bit_cast<std::uint64_t>(v)); }
inline nlohmann::json canonical_value(const std::string& v) { return base::to_hex(base::as_bytes(v)); }
inline nlohmann::json canonical_value(const base::SecretBytes& v) { return base::to_hex(v.span()); }
inline nlohmann::json canonical_value(const std::map<std::string, double>& map)
{
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [k, v] : map) out[base::to_hex(base::as_bytes(k))] = canonical_value(v);
    return out;
}
template <typename M>
nlohmann::json canonical_value(const M& message)
{
    return canonical(message);
}
template <typename T>
nlohmann::json canonical_value(const std::optional<T>& v)
{
    return v ? canonical_value(*v) : nlohmann::json(nullptr);
}
template <typename T>
nlohmann::json canonical_value(const std::vector<T>& list)
{
    nlohmann::json out = nlohmann::json::array();
    for (const auto& v : list) out.push_back(canonical_value(v));
    return out;
}

struct CanonicalVisitor {
    nlohmann::json& out;

    template <typename T>
    void field(const FieldInfo& info, const T& value)
    {
        out[std::string{info.name}] = canonical_value(value);
    }

    template <typename Variant>
    void oneof(const OneofInfo& info, const Variant& slot)
    {
        nlohmann::json value = nullptr;
        std::visit(
            [&](const auto& member) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(member)>, std::monostate>) {
                    value = nlohmann::json::object();
                    value[std::string{member.INFO.name}] = canonical_value(member.value);
                }
            },
            slot);
        out[std::string{info.name}] = value;
    }
};

template <typename M>
nlohmann::json canonical(const M& message)
{
    nlohmann::json out = nlohmann::json::object();
    visit_fields(message, CanonicalVisitor{out});
    return out;
}

}  // namespace corvanta::client::protocol::test
