/*
 * Hands the UI's peg requests to the peg tracker of the server link, together with a PegWallet: a
 * set of callbacks through which the tracker gets payout addresses, makes payments and asks for
 * fees without knowing the worker. If there is no server link, each request is answered at once
 * with "not connected".
 */
#include "client/worker/peg_requests.h"

#include "client/env/env.h"
#include "client/pegs/tracking.h"
#include "client/worker/send_requests.h"
#include "client/worker/server_wiring.h"
#include "client/worker/worker_state.h"
#include "common/log/log.h"

namespace corvanta::client::worker {
namespace {

using protocol::From;
using protocol::To;

constexpr std::string_view NOT_CONNECTED = "not connected";

// A new external address of the REG account for a peg-in payout. It stays within the
// wallet's scan gap like every receive address: a payout beyond it would never be found.
base::Result<std::string> new_receive_address(WorkerState& state)
{
    auto address = fresh_external_address(state);
    if (!address) return std::unexpected(address.error());
    return address->address;
}

pegs::PegWallet peg_wallet(WorkerState& state)
{
    // Without a wallet the callbacks stay unset. Otherwise they capture the state by reference and
    // read it when called, so the state must outlive any copy of them.
    pegs::PegWallet wallet;
    if (!state.wallet_data) return wallet;
    wallet.new_receive_address = [&state] { return new_receive_address(state); };
    wallet.pay = [&state](const std::string& address, std::int64_t amount) -> base::Result<std::string> {
        protocol::CreateTx request;
        request.addressees.push_back(
            protocol::AddressAmount{address, amount, std::string{env::network_data(state.env).policy_asset_id}});
        // Paying takes two steps: create_tx builds the transaction and send_tx sends it by the
        // txid just returned. If the first fails, nothing is sent.
        auto created = create_tx(state, request);
        if (!created) return std::unexpected(created.error());
        auto txid = send_tx(state, created->txid);
        if (!txid) return std::unexpected(txid.error());
        return txid->to_display_hex();
    };
    wallet.payment_fee = [&state](std::int64_t amount, bool deduct) -> base::Result<std::int64_t> {
        // Must come before the cast to unsigned, where -1 would become 18446744073709551615.
        if (amount <= 0) return base::fail(base::ErrorCode::invalid_input, "amount must be positive");
        auto fee = policy_payment_fee(state, liquid::Amount{static_cast<std::uint64_t>(amount)}, deduct);
        if (!fee) return std::unexpected(fee.error());
        return static_cast<std::int64_t>(fee->sat());
    };
    return wallet;
}

void swap_failed(const WorkerState& state, std::string_view log_prefix)
{
    // The prefix goes to the log alone; the UI gets the bare text.
    CORVANTA_LOG(error, MODULE, "{}{}", log_prefix, NOT_CONNECTED);
    state.ui.send_msg(From::Msg::SwapFailed{.value = std::string{NOT_CONNECTED}});
}

}  // namespace

void process_server_request(WorkerState& state, To::Msg::PegInRequest&&)
{
    auto* pegs = server_pegs(state);
    if (pegs == nullptr) return swap_failed(state, "starting peg-in failed: ");
    pegs->peg_in_request(peg_wallet(state));
}

void process_server_request(WorkerState& state, To::Msg::PegOutRequest&& m)
{
    auto* pegs = server_pegs(state);
    if (pegs == nullptr) return swap_failed(state, "starting peg-out failed: ");
    pegs->peg_out_request(m.value, peg_wallet(state));
}

void process_server_request(WorkerState& state, To::Msg::PegOutAmount&& m)
{
    auto* pegs = server_pegs(state);
    // This request has an answer type of its own with an error case, so it does not go through
    // swap_failed.
    if (pegs == nullptr) {
        CORVANTA_LOG(error, MODULE, "peg-out amount failed: {}", NOT_CONNECTED);
        From::PegOutAmount answer;
        answer.result = From::PegOutAmount::Result::ErrorMsg{.value = std::string{NOT_CONNECTED}};
        return state.ui.send_msg(From::Msg::PegOutAmount{.value = std::move(answer)});
    }
    pegs->peg_out_amount(m.value, peg_wallet(state));
}

}  // namespace corvanta::client::worker
