/*
 * Stateless steps of an account's registration: the text joined by market_login_message goes
 * unchanged into sign_login_message, which signs with a derived key.
 */
#include "client/market/market_key.h"

namespace corvanta::client::market {

base::Result<liquid::PrivateKey> derive_market_key(const liquid::ExtendedPrivateKey& master)
{
    auto child = master.derive(MARKET_KEY_INDEX);
    if (!child) return std::unexpected(child.error());
    // The child is a local that ends here, so the caller gets a clone.
    return child->private_key().clone();
}

std::string market_login_message(std::string_view prefix, std::string_view challenge)
{
    std::string text{prefix};
    text += challenge;
    return text;
}

std::string sign_login_message(const liquid::PrivateKey& key, std::string_view message)
{
    return base::to_hex(liquid::ecdsa_sign(key, liquid::signed_message_digest(message)).der());
}

}  // namespace corvanta::client::market
