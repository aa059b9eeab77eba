/*
 * Masks credentials in the text of a frame and shortens it for logging, in one pass over its
 * tokens and without building values. frame_for_log keeps a stack of Level entries for the open
 * brackets; a member name decides through masks_its_value whether the value after it is replaced,
 * and a nested object or array takes that decision over from its parent. Names, punctuation and
 * unmasked values are copied as they stand.
 */
#include "api/frame_log.h"

#include <array>
#include <vector>

#include "api/json/diag.h"

namespace corvanta::api::server_api {
namespace {

// The frame did not read, so nothing is known of its shape beyond its tokens: the walk below
// is lexical and errs on the side of masking. Names are compared as written on the wire.
constexpr std::array<std::string_view, 5> CREDENTIAL_MEMBERS{"cookie", "token", "api_key", "device_key", "push_token"};
constexpr std::array<std::string_view, 4> SECRET_BODIES{"LoginClient", "RegisterDevice", "register", "get_quote"};

bool masks_its_value(std::string_view raw_name)
{
    if (raw_name.find('\\') != std::string_view::npos) return true;
    if (raw_name.ends_with("_sk")) return true;
    for (auto name : CREDENTIAL_MEMBERS) {
        if (raw_name == name) return true;
    }
    for (auto name : SECRET_BODIES) {
        if (raw_name == name) return true;
    }
    return false;
}

bool is_ws(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool ends_scalar(char c)
{
    return is_ws(c) || c == ',' || c == ':' || c == '[' || c == ']' || c == '{' || c == '}' || c == '"';
}

struct Level {
    bool object = false;
    bool masked = false;         // everything inside is masked
    bool expect_name = false;    // in an object: the next string is a member name
    bool member_masked = false;  // in an object: the current member's value is masked
};

// Backs `cut` up to the start of a UTF-8 sequence.
std::size_t char_boundary(std::string_view text, std::size_t cut)
{
    while (cut > 0 && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80) --cut;
    return cut;
}

}  // namespace

std::string frame_for_log(std::string_view text, std::size_t limit)
{
    std::string out;
    std::vector<Level> levels;
    const auto value_masked = [&] {
        if (levels.empty()) return false;
        const auto& top = levels.back();
        return top.masked || (top.object && top.member_masked);
    };
    std::size_t i = 0;
    while (i < text.size() && out.size() <= limit) {
        const char c = text[i];
        if (is_ws(c) || c == ':') {
            out.push_back(c);
            ++i;
        } else if (c == '{' || c == '[') {
            const bool masked = value_masked();
            // The new level inherits the decision for the value it opens: in {"get_quote":{"x":1}}
            // the inner object starts masked, so 1 is replaced although "x" is not listed.
            levels.push_back(Level{c == '{', masked, c == '{', false});
            out.push_back(c);
            ++i;
        } else if (c == '}' || c == ']') {
            // A closing bracket with no open level is copied without touching the stack.
            if (!levels.empty()) levels.pop_back();
            out.push_back(c);
            ++i;
        } else if (c == ',') {
            if (!levels.empty() && levels.back().object) {
                levels.back().expect_name = true;
                // The comma ends the member, so its mask must not reach the next one.
                levels.back().member_masked = false;
            }
            out.push_back(c);
            ++i;
        } else if (c == '"') {
            // Steps over an escape as a pair, so an escaped quote does not end the string. A
            // backslash at the very end can carry end past the text, which counts as unclosed.
            std::size_t end = i + 1;
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            const bool closed = end < text.size();
            const std::size_t stop = closed ? end + 1 : text.size();
            const auto inner = text.substr(i + 1, (closed ? end : text.size()) - (i + 1));
            if (!levels.empty() && levels.back().object && levels.back().expect_name) {
                levels.back().expect_name = false;
                levels.back().member_masked = masks_its_value(inner);
                out.append(text.substr(i, stop - i));
            } else if (value_masked()) {
                out += "\"";
                out += json::REDACTED;
                out += "\"";
            } else {
                out.append(text.substr(i, stop - i));
            }
            i = stop;
        } else {
            // The first character is not a delimiter here, so end moves at least one step and the
            // outer loop always advances.
            std::size_t end = i;
            while (end < text.size() && !ends_scalar(text[end])) ++end;
            if (value_masked()) {
                out += json::REDACTED;
            } else {
                out.append(text.substr(i, end - i));
            }
            i = end;
        }
    }
    // A token is appended whole, so out can pass the limit before the loop stops; the excess is
    // cut off below.
    if (out.size() <= limit && i >= text.size()) return out;
    out.resize(char_boundary(out, std::min(limit, out.size())));
    return out + "... (" + std::to_string(text.size()) + " bytes in all)";
}

}  // namespace corvanta::api::server_api
