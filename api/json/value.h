#pragma once
// A JSON value kept as it was read (issuance contracts, stored event proofs): members keep their
// order and numbers keep their exact text, so writing it back gives the same value.

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "api/json/reader.h"
#include "api/json/writer.h"

namespace corvanta::api::json {

struct Value;
using Array = std::vector<Value>;
using Object = std::vector<std::pair<std::string, Value>>;

/// A number in its written form (valid JSON number text).
struct Number {
    std::string text;
    friend bool operator==(const Number&, const Number&) = default;
};

struct Value {
    // A user-provided constructor: clang cannot otherwise see that this recursive type is
    // default-constructible while the class is still being completed.
    Value() : data{nullptr} {}

    std::variant<std::nullptr_t, bool, Number, std::string, Array, Object> data;

    [[nodiscard]] bool is_null() const { return std::holds_alternative<std::nullptr_t>(data); }
    friend bool operator==(const Value&, const Value&) = default;
};

/// Reads any value (depth counted like every read value). Duplicate object keys are kept as read.
bool read_value(Reader& r, Value& out);
/// Writes compactly; numbers are copied as written.
void write_value(Writer& w, const Value& v);
/// Compact text of `v`.
[[nodiscard]] std::string to_text(const Value& v);
/// Parses a whole text as one value (errors as the reader's).
[[nodiscard]] bool parse_value(std::string_view text, Value& out, std::string& error);

}  // namespace corvanta::api::json
