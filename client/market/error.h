#pragma once
// The error of the market checks run before an order or a quote reaches the server; its
// display texts are what the user and the logs see.

#include <optional>
#include <string>

#include "api/shared.h"
#include "base/error.h"
#include "common/types/request_error.h"

namespace corvanta::client::market {

/// Plain value. Variable time.
class Error {
public:
    enum class Kind { ServerRequest, AssetNotRegistered, MinOrderAmountsUnknown, AssetNotInMinOrderAmounts, NoWalletData, Other };

    [[nodiscard]] static Error server_request(common::types::RequestError e) { return Error{Kind::ServerRequest, e.display()}; }
    [[nodiscard]] static Error asset_not_registered(const api::AssetId& asset)
    {
        return Error{Kind::AssetNotRegistered, "asset is not registered, asset_id: " + asset.to_display_hex()};
    }
    [[nodiscard]] static Error min_order_amounts_unknown() { return Error{Kind::MinOrderAmountsUnknown, "min_order_amounts is not known"}; }
    [[nodiscard]] static Error asset_not_in_min_order_amounts()
    {
        return Error{Kind::AssetNotInMinOrderAmounts, "can't find asset in min_order_amounts"};
    }
    [[nodiscard]] static Error no_wallet_data() { return Error{Kind::NoWalletData, "no wallet_data"}; }
    /// A lower layer's failure, with the text of what caused it when there is one.
    [[nodiscard]] static Error other(std::string text, std::optional<std::string> cause = std::nullopt)
    {
        Error e{Kind::Other, std::move(text)};
        e.m_cause = std::move(cause);
        return e;
    }

    [[nodiscard]] Kind kind() const { return m_kind; }
    /// The text shown and logged (lower case, no final full stop).
    [[nodiscard]] const std::string& display() const { return m_text; }
    [[nodiscard]] const std::optional<std::string>& cause() const { return m_cause; }
    friend bool operator==(const Error&, const Error&) = default;

private:
    Error(Kind kind, std::string text) : m_kind{kind}, m_text{std::move(text)} {}
    Kind m_kind;
    std::string m_text;
    std::optional<std::string> m_cause;
};

/// The swap-amount check's outcome as seen when the user accepts a quote: success passes, a
/// failure becomes "swap amount error" with the check's own text as its cause.
[[nodiscard]] inline std::expected<void, Error> swap_amount_context(const base::Result<void>& check)
{
    if (check) return {};
    return std::unexpected(Error::other("swap amount error", check.error().text()));
}

}  // namespace corvanta::client::market
