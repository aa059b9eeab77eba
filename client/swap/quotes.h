#pragma once
// Quote arithmetic of the taker and the store of quotes that can still be accepted.

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/swap_amount/swap_amount.h"
#include "liquid/tx/address.h"
#include "liquid/tx/types.h"

namespace corvanta::client::swap {

/// Which asset of the pair pays the fee (the server's answer to "start_quotes").
enum class FeeAsset { base, quote };

struct QuoteAmounts {
    std::uint64_t send_amount = 0;
    std::uint64_t recv_amount = 0;
    friend bool operator==(const QuoteAmounts&, const QuoteAmounts&) = default;
};

/// What the taker sends and receives for a quote: the fees (server + fixed) are added
/// to the side the taker pays in the fee asset, or taken from the side it receives.
/// Additions saturate at the largest value, subtractions stop at 0. Constant time.
[[nodiscard]] QuoteAmounts quote_amounts(std::uint64_t base_amount, std::uint64_t quote_amount,
                                         std::uint64_t server_fee, std::uint64_t fixed_fee, FeeAsset fee_asset,
                                         bool receive_base);

/// The taker's price in quote units per base unit (only the server fee counts), scaled
/// by the assets' precisions. None when it has no defined value: a fee larger than the
/// side it is taken from, a side past 64 bits, or a zero base side.
[[nodiscard]] std::optional<double> quote_price(std::uint64_t base_amount, std::uint64_t quote_amount,
                                                std::uint64_t server_fee, FeeAsset fee_asset, bool receive_base,
                                                int base_precision, int quote_precision);

/// What a quote subscription offered the server; every quote of it refers to this.
struct TakerTerms {
    liquid::AssetId send_asset;
    liquid::AssetId recv_asset;
    bool receive_base = false;
    FeeAsset fee_asset = FeeAsset::quote;
    std::vector<common::swap_amount::OfferedUtxo> utxos;
    liquid::Address receive_address;
    liquid::Address change_address;
};

struct StoredQuote {
    std::uint64_t base_amount = 0;
    std::uint64_t quote_amount = 0;
    std::uint64_t server_fee = 0;
    std::uint64_t fixed_fee = 0;
    std::shared_ptr<const TakerTerms> terms;  ///< outlives a replaced subscription
    std::chrono::steady_clock::time_point expires_at;

    /// The amounts the swap must move: send asset with the send amount, receive asset
    /// with the receive amount.
    [[nodiscard]] common::swap_amount::SwapAmount expected() const;
};

/// Quotes that can be accepted, by quote id. Worker thread only.
class QuoteBook {
public:
    using Clock = std::chrono::steady_clock;

    void store(std::uint64_t quote_id, StoredQuote quote) { m_quotes.insert_or_assign(quote_id, std::move(quote)); }
    /// Drops every quote whose time is up (expires_at not later than `now`). Returns
    /// true while quotes remain (the caller keeps its clean-up timer running).
    bool clean(Clock::time_point now);
    /// Takes a live quote out of the book: a quote is accepted at most once, so a
    /// second accept of the same id finds nothing ("Quote expired" for the caller).
    [[nodiscard]] std::optional<StoredQuote> take(std::uint64_t quote_id, Clock::time_point now);
    [[nodiscard]] std::size_t size() const { return m_quotes.size(); }

private:
    std::map<std::uint64_t, StoredQuote> m_quotes;
};

}  // namespace corvanta::client::swap
