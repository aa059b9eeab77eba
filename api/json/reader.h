#pragma once
// Strict pull reader for one JSON text. Records are read straight into typed values (no tree),
// so duplicate and missing members, exact integer kinds and the depth limit can be enforced
// with the exact error texts. The first error wins; the text gets " at line L column C".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "liquid/tx/network.h"

namespace corvanta::api::json {

/// Where the text came from. `value` is a value that was stored as read (settings members);
/// a few length and map texts differ there.
enum class Mode { text, value };

/// One number as written; `integer` when it has no fraction and no exponent.
struct NumberToken {
    std::string_view text;
    bool integer = false;
    bool negative = false;
};

/// An open object or array being walked.
struct Cursor {
    bool first = true;
};

/// Reads one JSON text. Functions return false after recording the first error; later calls
/// keep failing. The input must outlive the reader. Not thread-safe. Variable time.
class Reader {
public:
    static constexpr int DEPTH_BUDGET = 128;

    explicit Reader(std::string_view text, Mode mode = Mode::text) : m_text{text}, m_mode{mode} {}

    [[nodiscard]] Mode mode() const { return m_mode; }
    /// The network whose addresses the text may hold (the client's); none: any Liquid network.
    void set_address_network(std::optional<liquid::Network> network) { m_address_network = network; }
    [[nodiscard]] std::optional<liquid::Network> address_network() const { return m_address_network; }
    [[nodiscard]] bool failed() const { return m_error.has_value(); }
    [[nodiscard]] const std::string& error() const { return *m_error; }

    /// Skips whitespace; the next byte or '\0' at the end.
    [[nodiscard]] char peek();

    /// Records `message` + position. Always returns false.
    bool fail(std::string message);
    /// "invalid type: <what comes next>, expected <expected>".
    bool fail_invalid_type(std::string_view expected);
    /// "invalid value: <found>, expected <expected>".
    bool fail_invalid_value(std::string_view found, std::string_view expected);

    bool begin_object();                                      ///< consumes '{' (depth counted)
    bool next_key(Cursor& c, std::string_view& key, bool& done);  ///< key of the next member, or done at '}'
    bool begin_array();                                       ///< consumes '[' (depth counted)
    bool next_element(Cursor& c, bool& done);                 ///< positions on the next element, or done at ']'
    /// After a fixed number of elements: ']' must follow, else "trailing characters"
    /// (value mode: "invalid length N, expected fewer elements in array").
    bool end_fixed_array(std::size_t count);
    /// Inside an object that must end after one member ('}' next).
    bool end_single_member_object();

    bool read_null();
    bool read_bool(bool& out);
    /// The decoded string; the view lives until the next read call.
    bool read_string(std::string_view& out);
    bool read_string(std::string& out);
    bool read_number(NumberToken& out);
    /// Skips one whole value of any kind (iterative, so no stack use per level); its levels count
    /// toward the depth limit like read ones: "recursion limit exceeded" past it.
    bool skip_value();
    /// The exact text of the next value after skipping it (for values kept as read).
    bool capture_value(std::string_view& raw);
    /// Only whitespace may remain: else "trailing characters".
    bool finish();

    /// Depth bookkeeping for values that are read (not skipped).
    bool enter();
    void leave() { ++m_depth; }

private:
    bool expect_literal(std::string_view word);
    bool scan_number(NumberToken& out);
    bool scan_string(std::string_view& out, bool decode);
    [[nodiscard]] std::string describe_next();
    [[nodiscard]] std::string position_suffix(std::size_t at) const;

    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_depth = DEPTH_BUDGET;
    Mode m_mode;
    std::optional<liquid::Network> m_address_network;
    std::string m_scratch;
    std::optional<std::string> m_error;
};

/// serde-style "found" descriptions used in error texts.
[[nodiscard]] std::string describe_integer(std::string_view digits);
[[nodiscard]] std::string describe_float(double v);
[[nodiscard]] std::string describe_string(std::string_view s);

/// "unknown variant `x`, expected ..." over the declared names.
[[nodiscard]] std::string unknown_variant_text(std::string_view name, const std::string_view* names, std::size_t count);

/// Parses a number token as a double, as serde does: huge values are "number out of range",
/// tiny ones become 0.
bool number_to_f64(Reader& r, const NumberToken& tok, double& out);

}  // namespace corvanta::api::json
