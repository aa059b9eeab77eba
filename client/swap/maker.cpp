/*
 * Nets, per asset, what a PSET takes from the wallet's recorded outputs against what it pays to
 * wallet scripts, and refuses it unless the net stays within the limits. Signing follows only when
 * that check succeeds. The signed swap's txid then goes into SignedSwaps, which later decides
 * whether a transaction given as hex may be relayed, so signing and the broadcast check must share
 * one SignedSwaps object.
 */
#include "client/swap/maker.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "liquid/pset/unblind.h"

namespace corvanta::client::swap {
namespace {

base::Error refused(std::string text) { return base::Error{base::ErrorCode::invalid_input, std::move(text)}; }

/// The asset and value an output pays the wallet, or none when the output is not ours.
base::Result<std::optional<std::pair<liquid::AssetId, std::uint64_t>>> wallet_receipt(
    const liquid::PsetOutput& out, std::size_t index, const WalletBlindingKey& blinding_key)
{
    using Receipt = std::optional<std::pair<liquid::AssetId, std::uint64_t>>;
    const liquid::Script script = out.script();
    auto key = blinding_key(script);
    // An empty receipt is a success and the caller skips the output. An error stops the whole
    // check, so an output to the wallet that can't be read is not silently left out of the sum.
    if (!key) return Receipt{};
    auto fail = [&](std::string_view why) {
        return std::unexpected(refused(fmt::format("maker swap output {} to the wallet does not unblind: {}", index, why)));
    };
    const auto value_commitment = out.value_commitment();
    const auto asset_commitment = out.asset_commitment();
    if (!value_commitment && !asset_commitment) {
        // Explicit in the transaction itself, so the amount is what the network sees.
        const auto amount = out.amount();
        const auto asset = out.asset();
        if (!amount || !asset) return fail("no amount");
        return Receipt{std::pair{*asset, amount->sat()}};
    }
    auto opened = liquid::unblind_pset_output(out, *key);
    // Two layers to test: an empty outer value is reported as partly blinded, while an inner error
    // brings its own text.
    if (!opened) return fail("partly blinded");
    if (!*opened) return fail(opened->error().text());
    return Receipt{std::pair{liquid::AssetId{(*opened)->asset_id}, (*opened)->value}};
}

}  // namespace

base::Result<void> check_maker_pset(const liquid::Pset& pset, std::span<const WalletOutput> wallet,
                                    const WalletBlindingKey& blinding_key, const MakerLimits& limits)
{
    struct Flow {
        std::uint64_t in = 0;   ///< leaves the wallet
        std::uint64_t out = 0;  ///< comes back to it
    };
    std::map<liquid::AssetId, Flow> flows;
    const auto add = [](std::uint64_t& total, std::uint64_t value) {
        // Compares before adding, so a sum can't wrap to a small number and slip under a limit:
        // with 5 left below the maximum, a value of 6 is refused and the total stays as it was.
        if (value > UINT64_MAX - total) return false;
        total += value;
        return true;
    };
    for (const auto& input : pset.inputs()) {
        const auto prevout = input.prevout();
        const auto found = std::find_if(wallet.begin(), wallet.end(),
                                        [&](const WalletOutput& w) { return w.outpoint == prevout; });
        if (found != wallet.end() && !add(flows[found->asset].in, found->value.sat())) {
            return std::unexpected(refused("maker swap amounts overflow"));
        }
    }
    for (std::size_t i = 0; i < pset.outputs().size(); ++i) {
        auto receipt = wallet_receipt(pset.outputs()[i], i, blinding_key);
        if (!receipt) return std::unexpected(receipt.error());
        if (*receipt && !add(flows[(*receipt)->first].out, (*receipt)->second)) {
            return std::unexpected(refused("maker swap amounts overflow"));
        }
    }
    const auto flow = [&](const liquid::AssetId& asset) {
        // An asset that never moved reads as zero in and zero out, so a PSET that pays no
        // get_asset at all still fails a get_total above zero.
        const auto found = flows.find(asset);
        return found == flows.end() ? Flow{} : found->second;
    };
    const std::uint64_t give_total = limits.give_total.sat();
    // The first comparison keeps the unsigned subtraction from wrapping when more comes back than
    // leaves. With 1000 in and 300 back as change the net is 700: a give_total of 700 passes, 699
    // is refused.
    if (const auto give = flow(limits.give_asset); give.in > give.out && give.in - give.out > give_total) {
        return std::unexpected(refused(fmt::format("maker swap takes {} of {}, the fills give {}", give.in - give.out,
                                                   limits.give_asset.to_display_hex(), give_total)));
    }
    const std::uint64_t get_total = limits.get_total.sat();
    // A net loss of get_asset fails whatever get_total is, and testing it first also guards the
    // subtraction. With 50 in and 250 out, the swap pays 200.
    if (const auto get = flow(limits.get_asset); get.out < get.in || get.out - get.in < get_total) {
        const std::uint64_t paid = get.out < get.in ? 0 : get.out - get.in;
        return std::unexpected(refused(fmt::format("maker swap pays {} of {}, the fills get {}", paid,
                                                   limits.get_asset.to_display_hex(), get_total)));
    }
    // Another asset may pass through the swap if it comes back in full: 500 in and 500 out passes,
    // 499 out is refused.
    for (const auto& [asset, f] : flows) {
        if (asset == limits.give_asset || asset == limits.get_asset || f.in <= f.out) continue;
        return std::unexpected(refused(fmt::format("maker swap takes {} of {}, which the fills do not trade",
                                                   f.in - f.out, asset.to_display_hex())));
    }
    return {};
}

base::Result<liquid::Pset> check_and_sign_maker_swap(const liquid::Pset& pset, std::span<const WalletOutput> wallet,
                                                     const WalletBlindingKey& blinding_key,
                                                     const MakerLimits& limits, const SigningKey& key,
                                                     SignedSwaps& signed_swaps)
{
    if (auto ok = check_maker_pset(pset, wallet, blinding_key, limits); !ok) return std::unexpected(ok.error());
    liquid::Pset signed_pset = pset;
    auto count = sign_wallet_inputs(signed_pset, wallet, key, std::nullopt);
    if (!count) return std::unexpected(count.error());
    // Runs after signing has succeeded, so a swap that was refused or failed to sign doesn't
    // become relayable here.
    signed_swaps.remember(signed_pset);
    return signed_pset;
}

namespace {

/// The txid with every scriptSig emptied: nested inputs get theirs only when signed, so
/// the same swap must be recognised before and after any party's finalisation.
liquid::Txid unsigned_txid(liquid::Transaction tx)
{
    // The parameter is a by-value copy, so check_broadcast still returns its transaction with the
    // scriptSigs in place. Witnesses need no such step because a txid doesn't cover them.
    for (auto& input : tx.inputs) input.script_sig = liquid::Script{};
    return tx.txid();
}

}  // namespace

void SignedSwaps::remember(const liquid::Pset& signed_pset)
{
    if (auto tx = signed_pset.to_transaction()) m_txids.insert(unsigned_txid(std::move(*tx)));
}

base::Result<liquid::Transaction> SignedSwaps::check_broadcast(std::string_view tx_hex) const
{
    auto tx = liquid::Transaction::from_hex(tx_hex);
    if (!tx) return std::unexpected(tx.error());
    if (!m_txids.contains(unsigned_txid(*tx))) {
        return std::unexpected(refused("tx broadcast refused: not a swap this wallet signed"));
    }
    return tx;
}

}  // namespace corvanta::client::swap
