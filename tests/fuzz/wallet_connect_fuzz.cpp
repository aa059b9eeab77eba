// Links and relay frames come from outside (other apps and the relay). Any text: the link
// parser returns a link or an error, never crashes, and a link that reads is read back the
// same from its canonical pendrel form; a URL that parses reads back from its serialisation
// unchanged; the same text as a relay frame changes the state machine without crashing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/wallet_connect/link.h"
#include "common/wallet_connect/state.h"
#include "common/wallet_connect/web_url.h"

namespace {

namespace wc = corvanta::common::wallet_connect;

constexpr std::string_view WEB_HOST = "corvanta.app";

std::string percent_encoded(std::string_view text)
{
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                           byte == '-' || byte == '_' || byte == '.' || byte == '~';
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += DIGITS[byte >> 4];
            out += DIGITS[byte & 0xf];
        }
    }
    return out;
}

wc::WalletConnectState make_state()
{
    std::array<std::uint8_t, 32> secret{};
    secret[31] = 7;
    auto key = corvanta::liquid::PrivateKey::from_bytes(secret);
    if (!key) std::abort();
    return wc::WalletConnectState{"ct(slip77(00),elwpkh(x))", corvanta::api::InstallId{}, std::move(*key)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text{reinterpret_cast<const char*>(data), size};
    const auto link = wc::parse_wallet_connect_link(text, WEB_HOST);
    if (link) {
        const std::string canonical = std::string{"pendrel://"} + (link->link_type == wc::LinkType::Login ? "login" : "sign") +
                                      "/?request_id=" + percent_encoded(link->request_id) +
                                      (link->is_mobile ? "&mobile=true" : "");
        const auto again = wc::parse_wallet_connect_link(canonical, WEB_HOST);
        if (!again || !(*again == *link)) std::abort();
    }

    // A URL's serialisation reads back as itself: what the error texts show is what was read.
    if (const auto url = wc::web_url::parse(text)) {
        const auto href = url->text();
        const auto again = wc::web_url::parse(href);
        if (!again || again->text() != href) std::abort();
    }

    static auto state = make_state();
    (void)wc::handle_wallet_connect_request(state, {wc::input::Transport{corvanta::common::ws_client::event::Connected{}}});
    for (const auto& effect :
         wc::handle_wallet_connect_request(state, {wc::input::Transport{corvanta::common::ws_client::event::Recv{std::string{text}}}})) {
        (void)wc::debug_form(effect);
    }
    return 0;
}
