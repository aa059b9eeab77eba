/*
 * Carries one HTTP request of the device to the PIN server and translates between CBOR and JSON on
 * the way. relay_http_request checks the URL, turns the device's data into JSON text, posts it,
 * parses the answer and turns that back into CBOR. The two converters visit the value's variant
 * and call themselves for nested arrays and maps, so the first element that can't be converted
 * ends the whole conversion with its error. Nothing is kept between calls.
 */
#include "jade/http_request.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "api/json/writer.h"
#include "common/log/log.h"
#include "registry/http/http.h"

namespace corvanta::jade {
namespace {

constexpr std::string_view MODULE = "corvanta_jade::http_request";
namespace json = api::json;

std::unexpected<base::Error> bad(std::string text) { return base::fail(base::ErrorCode::invalid_input, std::move(text)); }

// CBOR integers and floats all pass through here. JSON has no text for NaN or the infinities, so
// they are refused before the number is formatted.
base::Result<json::Value> number(double d)
{
    if (!std::isfinite(d)) return bad("float number conversion failed");
    json::Value v;
    v.data = json::Number{json::format_f64(d)};
    return v;
}

}  // namespace

base::Result<json::Value> cbor_to_json(const cbor::Item& item)
{
    using R = base::Result<json::Value>;
    return std::visit(
        [&]<typename T>(const T& v) -> R {
            json::Value out;
            if constexpr (std::same_as<T, std::uint64_t>) {
                // A double holds integers exactly up to 2^53. Above that neighbours can fall
                // together: 9007199254740993 becomes 9007199254740992.
                return number(static_cast<double>(v));
            } else if constexpr (std::same_as<T, cbor::Negative>) {
                // CBOR stores a negative integer as n, meaning -1 - n: n = 0 is -1 and n = 9 is
                // -10. Working in double keeps the largest n from overflowing a signed integer.
                return number(-1.0 - static_cast<double>(v.n));
            } else if constexpr (std::same_as<T, double>) {
                return number(v);
            } else if constexpr (std::same_as<T, std::string>) {
                out.data = v;
                return out;
            } else if constexpr (std::same_as<T, cbor::Simple>) {
                // CBOR's simple values 20 and 21 are false and true. 22 is null, for which the
                // untouched default Value is returned; others, such as 23 (undefined), are errors.
                if (v.value == 20 || v.value == 21) {
                    out.data = v.value == 21;
                    return out;
                }
                if (v.value == 22) return out;
                return bad("unsupported CBOR value");
            } else if constexpr (std::same_as<T, cbor::Array>) {
                json::Array a;
                for (const auto& e : v) {
                    auto c = cbor_to_json(e);
                    if (!c) return c;
                    a.push_back(std::move(*c));
                }
                out.data = std::move(a);
                return out;
            } else if constexpr (std::same_as<T, cbor::Map>) {
                // Ascending byte order of the keys; of two equal keys the later one stays.
                std::vector<std::pair<std::string, json::Value>> members;
                for (const auto& [k, e] : v) {
                    auto c = cbor_to_json(e);
                    if (!c) return c;
                    // A key without text is taken as an empty one, so several such keys count as
                    // equal and share one member.
                    std::string key = k.text() != nullptr ? *k.text() : std::string{};
                    // The search is what makes a later duplicate overwrite the earlier value: b=1,
                    // a=2, b=3 gathers as b=3, a=2 and is sorted to a=2, b=3.
                    auto it = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.first == key; });
                    if (it != members.end()) {
                        it->second = std::move(*c);
                    } else {
                        members.emplace_back(std::move(key), std::move(*c));
                    }
                }
                // Names are unique by now, so it doesn't matter that std::sort is not stable.
                // Strings compare as unsigned bytes, which puts "Z" before "a".
                std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
                out.data = json::Object{std::make_move_iterator(members.begin()), std::make_move_iterator(members.end())};
                return out;
            } else {
                return bad("unsupported CBOR value");
            }
        },
        item.data);
}

// Mirrors cbor_to_json except for numbers: a whole number that came from CBOR may be refused on
// the way back, depending on how its JSON text is written.
base::Result<cbor::Item> json_to_cbor(const json::Value& value)
{
    using R = base::Result<cbor::Item>;
    return std::visit(
        [&]<typename T>(const T& v) -> R {
            if constexpr (std::same_as<T, std::nullptr_t>) {
                return cbor::Item::null();
            } else if constexpr (std::same_as<T, bool>) {
                return cbor::Item{v};
            } else if constexpr (std::same_as<T, json::Number>) {
                // The spelling decides, not the value: "1.0" and "1e3" become the doubles 1 and
                // 1000, while "1" is refused. A text too large for a double, such as "1e999",
                // reads as infinity and ends in the same error.
                if (v.text.find_first_of(".eE") != std::string::npos) {
                    const double d = std::strtod(v.text.c_str(), nullptr);
                    if (std::isfinite(d)) return cbor::Item{d};
                }
                return bad("unsupported number: " + v.text);
            } else if constexpr (std::same_as<T, std::string>) {
                return cbor::Item{v};
            } else if constexpr (std::same_as<T, json::Array>) {
                cbor::Array a;
                for (const auto& e : v) {
                    auto c = json_to_cbor(e);
                    if (!c) return c;
                    a.push_back(std::move(*c));
                }
                return cbor::Item{std::move(a)};
            } else {
                // What remains is an object. As in the other direction, the later of two equal
                // names wins and the members are sorted by name before the map is built.
                std::vector<std::pair<std::string, cbor::Item>> members;
                for (const auto& [k, e] : v) {
                    auto c = json_to_cbor(e);
                    if (!c) return c;
                    auto it = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.first == k; });
                    if (it != members.end()) {
                        it->second = std::move(*c);
                    } else {
                        members.emplace_back(k, std::move(*c));
                    }
                }
                std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
                return cbor::text_map(std::move(members));
            }
        },
        value.data);
}

namespace {

// Trailing slashes of the base are trimmed and exactly one is put back, so a base B written with
// or without them gives the same prefix "B/". Then "B/x" passes while "Bx" and a bare "B" do not;
// without the slash, "Bx" could be another host whose name merely begins the same. The comparison
// is byte by byte and case-sensitive.
bool allowed(const std::string& base, const std::string& url)
{
    std::string prefix = base;
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    // An empty base, or one of slashes alone, permits no URL at all, instead of leaving "/" as the
    // prefix.
    if (prefix.empty()) return false;
    prefix += '/';
    return url.starts_with(prefix);
}

}  // namespace

// Of the device's params only the first URL and the data are used; the method, headers, proxy and
// limits are set by the host. The URL is checked before anything is converted or sent.
base::Result<cbor::Item> relay_http_request(const RelayClient& client, const HttpRequestParams& params)
{
    if (params.urls.empty()) return bad("empty urls array");
    const auto& url = params.urls.front();
    // The device picks the URL; only the PIN server this build trusts is ever contacted,
    // so a tampered device cannot make the host post to an address of its choosing.
    if (!allowed(client.allowed_base_url, url)) return bad("pin server url not allowed: " + url);
    auto body = cbor_to_json(params.data);
    if (!body) return std::unexpected(body.error());

    registry::http::Request request;
    request.method = "POST";
    request.url = url;
    request.headers = {"Content-Type: application/json", "Accept: application/json"};
    request.body = json::to_text(*body);
    request.proxy = client.proxy;
    request.connect_timeout = client.connect_timeout;
    request.total_timeout = client.total_timeout;
    request.max_body_bytes = client.max_body_bytes;
    CORVANTA_LOG(debug, MODULE, "relay http request to {}", url);
    auto response = registry::http::perform(request);
    if (!response) return std::unexpected(response.error());
    // Answers below 400 go on to the JSON reader, which decides whether the body is usable.
    if (response->status >= 400) {
        return base::fail(base::ErrorCode::network, "http status " + std::to_string(response->status));
    }
    json::Value parsed;
    std::string error;
    if (!json::parse_value(response->body, parsed, error)) return bad(error);
    // The answer is subject to json_to_cbor's limits: one integer anywhere in it fails the whole
    // relay.
    return json_to_cbor(parsed);
}

}  // namespace corvanta::jade
