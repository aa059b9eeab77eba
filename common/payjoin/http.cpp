#include "common/payjoin/http.h"

#include <curl/curl.h>

#include <mutex>

namespace corvanta::common::payjoin {
namespace {

// A service answer is a PSET of at most a few megabytes; a body beyond this bound is
// cut off (the transfer fails) instead of growing without limit.
constexpr std::size_t MAX_BODY = 32u << 20;

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* body = static_cast<std::string*>(user);
    if (body->size() + size * count > MAX_BODY) return 0;
    body->append(data, size * count);
    return size * count;
}

base::Error transport_error(const std::string& text)
{
    return base::Error{base::ErrorCode::network, "unexpected HTTP transport error: " + text};
}

}  // namespace

std::string curl_proxy_url(const types::ProxyAddress& proxy)
{
    std::string text = proxy.to_string();
    constexpr std::string_view scheme = "socks5://";
    if (text.starts_with(scheme)) text.erase(0, scheme.size());
    return "socks5h://" + text;
}

base::Result<HttpReply> post_json(const std::string& url, const std::string& body, const HttpOptions& options)
{
    static std::once_flag once;
    static CURLcode init = CURLE_OK;
    std::call_once(once, [] { init = curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (init != CURLE_OK) return std::unexpected(transport_error(curl_easy_strerror(init)));

    CURL* curl = curl_easy_init();
    if (!curl) return std::unexpected(transport_error("cannot create a request"));
    HttpReply reply;
    char error_text[CURL_ERROR_SIZE] = {};
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    const std::string proxy = options.proxy ? curl_proxy_url(*options.proxy) : std::string{};

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_text);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connect_timeout.count() * 1000));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count() * 1000));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Only http(s): a redirect or a hostile URL must not reach other protocols.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // An explicit empty proxy keeps libcurl from taking one from the environment: the
    // user's proxy setting is the only one that counts.
    curl_easy_setopt(curl, CURLOPT_PROXY, proxy.c_str());

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) return std::unexpected(transport_error(error_text[0] ? error_text : curl_easy_strerror(code)));
    reply.status = status;
    return reply;
}

}  // namespace corvanta::common::payjoin
