/*
 * Performs one blocking HTTP request with libcurl and gathers the status, the body and the
 * last-modified header in a Response. perform checks the proxy, sets up a fresh handle and runs
 * the transfer on the calling thread; curl then calls back into on_body, on_header and
 * on_progress. These reach their state through raw pointers to perform's locals and to the
 * caller's cancel flag, all of which must live until the transfer ends. The flag is only read
 * here, so another thread may set it meanwhile.
 */
#include "registry/http/http.h"

#include <curl/curl.h>

#include <atomic>
#include <charconv>
#include <memory>
#include <mutex>

namespace corvanta::registry::http {
namespace {

// First requests may come from several threads at once; call_once lets one of them initialise curl
// and makes the others wait until it is done.
void global_init()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What on_body needs: the string to append to, which it does not own, and the most bytes that
// string may hold.
struct Body {
    std::string* text;
    std::size_t limit;
};

// The body arrives in pieces, so the limit is tested on the running total before appending. With a
// limit of 10 and 8 bytes held, a piece of 2 fits and a piece of 3 ends the transfer; perform then
// returns an error and the part already read is dropped.
std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* body = static_cast<Body*>(user);
    if (body->text->size() + size * count > body->limit) return 0;  // curl stops with a write error
    body->text->append(data, size * count);
    return size * count;
}

// Header names are case-insensitive. Only ASCII letters are folded ('L' is 76, plus 32 gives 'l'),
// so the locale has no influence.
bool iequals_prefix(std::string_view line, std::string_view name)
{
    if (line.size() < name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        auto a = static_cast<unsigned char>(line[i]);
        auto b = static_cast<unsigned char>(name[i]);
        if (a >= 'A' && a <= 'Z') a = static_cast<unsigned char>(a + 32);
        if (b >= 'A' && b <= 'Z') b = static_cast<unsigned char>(b + 32);
        if (a != b) return false;
    }
    return true;
}

// curl passes one header line per call without a terminating null, hence the view with its length.
// Returning less than the full size would abort the transfer.
std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* response = static_cast<Response*>(user);
    const std::string_view line{data, size * count};
    // A redirect produces several header blocks: only the final response's header counts.
    if (line.starts_with("HTTP/")) response->last_modified.reset();
    // The colon is part of the name, so a longer header name that merely starts the same does not
    // match.
    constexpr std::string_view NAME = "last-modified:";
    if (iequals_prefix(line, NAME)) {
        auto value = line.substr(NAME.size());
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        // The line still carries its CR LF, which would otherwise become part of the stored value.
        while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' '))
            value.remove_suffix(1);
        response->last_modified = std::string{value};
    }
    return size * count;
}

// curl calls this at least about once a second while a transfer runs, waiting or not.
int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* cancel = static_cast<const std::atomic<bool>*>(user);
    return cancel->load() ? 1 : 0;  // non-zero ends the transfer
}

}  // namespace

// Checks syntax only and contacts nothing. Scheme, host and port are all required; the port has no
// default.
base::Result<void> check_proxy(const std::string& proxy)
{
    std::string_view rest{proxy};
    if (rest.starts_with("socks5://")) rest.remove_prefix(9);
    else if (rest.starts_with("socks5h://")) rest.remove_prefix(10);
    else return base::fail(base::ErrorCode::invalid_input, "unsupported proxy scheme");
    std::string_view host;
    if (rest.starts_with('[')) {
        const auto close = rest.find(']');
        // The bounds test comes before the index. For "[h]:80" `close` is 2, the host is "h", and
        // dropping close + 2 = 4 characters leaves "80".
        if (close == std::string_view::npos || close + 1 >= rest.size() || rest[close + 1] != ':')
            return base::fail(base::ErrorCode::invalid_input, "invalid proxy address syntax");
        host = rest.substr(1, close - 1);
        rest.remove_prefix(close + 2);
    } else {
        const auto colon = rest.rfind(':');
        if (colon == std::string_view::npos)
            return base::fail(base::ErrorCode::invalid_input, "invalid proxy address syntax");
        host = rest.substr(0, colon);
        rest.remove_prefix(colon + 1);
    }
    // These characters would start a path, user data, a query or a fragment, so a proxy given with
    // a user name is refused.
    if (host.empty() || host.find_first_of("/@?# ") != std::string_view::npos)
        return base::fail(base::ErrorCode::invalid_input, "invalid proxy address syntax");
    unsigned port = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), port);
    // from_chars stops at the first non-digit, so "80x" parses as 80 and is caught by the `end`
    // test. Empty or overflowing text sets `ec`.
    if (ec != std::errc{} || end != rest.data() + rest.size() || port == 0 || port > 65535)
        return base::fail(base::ErrorCode::invalid_input, "invalid port number");
    return {};
}

base::Result<Response> perform(const Request& request)
{
    global_init();
    std::string proxy;
    if (request.proxy && !request.proxy->empty()) {
        if (auto checked = check_proxy(*request.proxy); !checked) return std::unexpected{checked.error()};
        proxy = *request.proxy;
        // The proxy resolves host names: nothing is looked up outside it.
        if (proxy.starts_with("socks5://")) proxy = "socks5h://" + proxy.substr(9);
    }

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl{curl_easy_init(), &curl_easy_cleanup};
    if (!curl) return base::fail(base::ErrorCode::internal, "cannot create an HTTP client");
    CURL* h = curl.get();
    Response response;
    curl_slist* header_list = nullptr;
    for (const auto& line : request.headers) header_list = curl_slist_append(header_list, line.c_str());
    // curl keeps the pointer and does not copy the list, so it has to live until the transfer is
    // over.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{header_list, &curl_slist_free_all};

    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirect targets are held to the same schemes, so a server cannot send the request on to a
    // file URL.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its timeouts, which does not go well with several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connect_timeout.count()));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(request.total_timeout.count()));
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, request.max_redirects > 0 ? 1L : 0L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, request.max_redirects);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &on_body);
    Body body{&response.body, request.max_body_bytes};
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &on_header);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &response);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_PROXY, proxy.c_str());  // "" disables proxies from the environment
    if (request.method == "POST") {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        // The size must be set before COPYPOSTFIELDS, which copies that many bytes; without it
        // curl would stop at the first null byte.
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(h, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    if (request.cancel != nullptr) {
        // A flag that is already set ends the request before any connection is made.
        if (request.cancel->load()) return base::fail(base::ErrorCode::network, "the request was cancelled");
        // The progress callback is off by default; without this line the flag would go unread
        // during the transfer.
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &on_progress);
        // curl hands the pointer back unchanged; the callback only reads through it.
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(request.cancel));
    }
    const CURLcode rc = curl_easy_perform(h);
    // Only transport failures count as errors. A 404 comes back as a Response with status 404, so
    // callers must look at the status.
    if (rc != CURLE_OK) return base::fail(base::ErrorCode::network, curl_easy_strerror(rc));
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

}  // namespace corvanta::registry::http
