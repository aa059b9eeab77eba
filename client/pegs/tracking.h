#pragma once
// Peg tracking and the small server lookups the UI triggers: the followed pegs, their status
// turned into UI items, the peg-in the UI waits for, and the answers to peg edit, AMP id status,
// conversion rates and portfolio prices. Also the peg-in and peg-out requests themselves.
//
// Owner: the worker thread (everything here runs there). Variable time.

#include <functional>
#include <optional>
#include <string>

#include "api/server_api.h"
#include "base/error.h"
#include "client/pegs/amounts.h"
#include "client/protocol/messages.h"
#include "client/records/settings.h"
#include "client/session/session.h"

namespace corvanta::client::pegs {

inline constexpr std::string_view MODULE = "corvanta_client::pegs";

/// One transaction of a peg as a UI item: id "txid/vout", confirmations when both counts are
/// known, amounts and addresses.
[[nodiscard]] protocol::TransItem peg_tx_item(const api::server_api::PegStatus& status,
                                              const api::server_api::TxStatus& tx);

/// `peg_out_bitcoin_tx_vsize` x `fee_rate`, rounded half away from zero, clamped to [0, 2^64-1]
/// (NaN gives 0).
[[nodiscard]] std::uint64_t bitcoin_network_fee(std::uint64_t vsize, double fee_rate);

/// From.PegEdit: success only for a PegEdit answer; an error record gives its text, an answer
/// of another kind "Unexpected response".
[[nodiscard]] protocol::From peg_edit_result(const session::ResponseResult& outcome);
/// From.GaidStatus with the request's texts; the error as the Part says ("Unexpected response"
/// for another kind).
[[nodiscard]] protocol::From gaid_status_result(std::string gaid, std::string asset_id,
                                                const session::ResponseResult& outcome);
/// From.ConversionRates, or nothing for an error or another kind.
[[nodiscard]] std::optional<protocol::From> conversion_rates_result(const session::ResponseResult& outcome);
/// From.PortfolioPrices, or nothing for an error or another kind.
[[nodiscard]] std::optional<protocol::From> portfolio_prices_result(const session::ResponseResult& outcome);

/// The last successful peg-out quote (From.PegOutAmount).
struct PegOutQuote {
    std::int64_t send_amount = 0;
    std::int64_t recv_amount = 0;
    bool is_send_entered = true;
    double fee_rate = 0;
};

/// What the peg requests need from the wallet. Empty functions mean "no wallet_data".
struct PegWallet {
    /// A new external receive address of the REG account.
    std::function<base::Result<std::string>()> new_receive_address;
    /// Builds, signs and sends a transaction paying `amount` L-BTC to `address`; returns its txid.
    std::function<base::Result<std::string>(const std::string& address, std::int64_t amount)> pay;
    /// The Liquid network fee of paying `amount` L-BTC from the wallet to a peg address, taken
    /// out of `amount` when `deduct`, else paid on top of it. Never below the fee `pay` spends
    /// for the same amount. Errors: the selection's ("insufficient funds" ...).
    std::function<base::Result<std::int64_t>(std::int64_t amount, bool deduct)> payment_fee;
};

class PegTracker {
public:
    PegTracker(session::ServerSession& session, session::SessionHost& host) : m_session{session}, m_host{host} {}

    /// Follows a new peg: asks its status when connected, appends it to the settings and saves.
    void add_peg(const api::OrderId& order_id, records::PegDir dir);
    /// PegStatus without callback; the answer comes back through on_peg_status.
    void request_peg_status(const api::OrderId& order_id);
    /// A status notification or an uncalled-for PegStatus answer: From.UpdatedPegs, and the
    /// waited peg-in's From.SwapSucceed after it.
    void on_peg_status(const api::server_api::PegStatus& status);

    /// To.PegInRequest: From.PeginWaitTx or From.SwapFailed.
    void peg_in_request(const PegWallet& wallet);
    /// To.PegOutAmount: From.PegOutAmount with amounts or error_msg. An entered amount to send
    /// covers the Liquid network fee too: the fee `wallet` estimates comes out of it first.
    void peg_out_amount(const protocol::To::PegOutAmount& request, const PegWallet& wallet);
    /// To.PegOutRequest: on failure From.SwapFailed; success shows through peg tracking. The
    /// request must match the last quote, and the wallet must be able to pay it (with its
    /// network fee) before the server is asked for an order.
    void peg_out_request(const protocol::To::PegOutRequest& request, const PegWallet& wallet);

    [[nodiscard]] bool waiting_for_peg_in() const { return m_wait.has_value(); }
    [[nodiscard]] const std::optional<PegOutQuote>& last_quote() const { return m_quote; }

private:
    base::Result<void> run_peg_in(const PegWallet& wallet);
    base::Result<void> run_peg_out(const protocol::To::PegOutRequest& request, const PegWallet& wallet);

    session::ServerSession& m_session;
    session::SessionHost& m_host;
    std::optional<api::OrderId> m_wait;
    std::optional<PegOutQuote> m_quote;
};

/// Refuses a peg-out request whose amounts differ from the quote they were based on:
/// "Condition failed: `req.send_amount == quote.send_amount` (1000 != 999)" and likewise for
/// recv_amount, is_send_entered and fee_rate.
[[nodiscard]] base::Result<void> check_against_quote(const protocol::To::PegOutRequest& request, const PegOutQuote& quote);

}  // namespace corvanta::client::pegs
