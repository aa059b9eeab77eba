/*
 * Turns JSON text into a Value tree and back. read_value builds the tree by recursion over a
 * Reader, and write_value walks it with a Writer; parse_value and to_text wrap the two for whole
 * texts. The Reader records an error once and the calls hand false upward, so parse_value takes
 * its message from there.
 */
#include "api/json/value.h"

namespace corvanta::api::json {

// The next byte picks the kind. begin_array and begin_object count depth, which bounds the
// recursion: deep nesting ends in an error, not a stack overflow.
bool read_value(Reader& r, Value& out)
{
    switch (r.peek()) {
    case 'n':
        out.data = nullptr;
        return r.read_null();
    case 't':
    case 'f': {
        bool b = false;
        if (!r.read_bool(b)) return false;
        out.data = b;
        return true;
    }
    case '"': {
        std::string s;
        if (!r.read_string(s)) return false;
        out.data = std::move(s);
        return true;
    }
    case '[': {
        if (!r.begin_array()) return false;
        Array arr;
        Cursor cur;
        bool done = false;
        while (r.next_element(cur, done) && !done) {
            arr.emplace_back();
            if (!read_value(r, arr.back())) return false;
        }
        // The loop ends at ']' and also on an error; failed() tells them apart and keeps a partly
        // read array out of `out`.
        if (r.failed()) return false;
        out.data = std::move(arr);
        return true;
    }
    case '{': {
        if (!r.begin_object()) return false;
        Object obj;
        Cursor cur;
        bool done = false;
        std::string_view key;
        while (r.next_key(cur, key, done) && !done) {
            obj.emplace_back(std::string{key}, Value{});
            if (!read_value(r, obj.back().second)) return false;
        }
        if (r.failed()) return false;
        out.data = std::move(obj);
        return true;
    }
    default: {
        NumberToken tok;
        if (!r.read_number(tok)) return false;
        double ignored = 0;
        // The double is discarded. The conversion runs to reject numbers such as 1e999, while the
        // digits are stored as written.
        if (!number_to_f64(r, tok, ignored)) return false;
        out.data = Number{std::string{tok.text}};
        return true;
    }
    }
}

void write_value(Writer& w, const Value& v)
{
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                w.null();
            } else if constexpr (std::is_same_v<T, bool>) {
                w.boolean(x);
            } else if constexpr (std::is_same_v<T, Number>) {
                w.raw_value(x.text);
            } else if constexpr (std::is_same_v<T, std::string>) {
                w.string(x);
            } else if constexpr (std::is_same_v<T, Array>) {
                w.begin_array();
                for (const auto& e : x) write_value(w, e);
                w.end_array();
            } else {
                w.begin_object();
                for (const auto& [k, e] : x) {
                    w.key(k);
                    write_value(w, e);
                }
                w.end_object();
            }
        },
        v.data);
}

std::string to_text(const Value& v)
{
    Writer w;
    write_value(w, v);
    return w.take();
}

bool parse_value(std::string_view text, Value& out, std::string& error)
{
    Reader r{text};
    // Without finish(), the text `1 2` would pass as 1. When finish() fails, `out` already holds
    // the first value, so use it only after true.
    if (!read_value(r, out) || !r.finish()) {
        error = r.error();
        return false;
    }
    return true;
}

}  // namespace corvanta::api::json
