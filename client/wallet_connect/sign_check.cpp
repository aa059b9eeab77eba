/*
 * Works out what a PSET does to the wallet. Inputs whose coin an account knows are subtracted per
 * asset, outputs to the accounts' scripts are added, outputs with an empty script count as fees,
 * and the rest become recipients. Spending a coin of 100 with 30 back, 65 to a shop and a fee of 5
 * gives net -70, one recipient of 65 and a fee of 5.
 */
#include "client/wallet_connect/sign_check.h"

#include <fmt/format.h>

#include "liquid/pset/unblind.h"
#include "liquid/tx/address.h"

namespace corvanta::client::wallet_connect {
namespace {

base::Error invalid(std::string text) { return base::Error{base::ErrorCode::invalid_input, std::move(text)}; }

/// Adds `delta` to `net[asset]`, refusing sums outside the money range (no overflow).
base::Result<void> add(std::map<liquid::AssetId, std::int64_t>& net, const liquid::AssetId& asset, std::uint64_t value,
                       bool incoming)
{
    // Also keeps the cast to a signed integer below from turning a huge value negative.
    if (value > liquid::MAX_MONEY_SAT) return std::unexpected(invalid("amount out of range"));
    // Creates the entry at zero on first use, so an asset stays in the map even when its sum
    // returns to zero.
    auto& slot = net[asset];
    const auto signed_value = static_cast<std::int64_t>(value);
    const std::int64_t next = incoming ? slot + signed_value : slot - signed_value;
    // Each step moves at most MAX_MONEY, so bounding the running sum keeps it far from overflow.
    constexpr auto LIMIT = static_cast<std::int64_t>(liquid::MAX_MONEY_SAT) * 64;
    if (next > LIMIT || next < -LIMIT) return std::unexpected(invalid("amount sum out of range"));
    slot = next;
    return {};
}

/// The amount and asset of an output to the wallet, unblinded with the account's key when
/// blinded: a PSET's explicit fields beside commitments are the site's word, not the chain's.
base::Result<OwnedCoin> own_output_value(const liquid::PsetOutput& out, std::size_t index,
                                         const base::Secret<32>& blinding_key)
{
    const auto value_commitment = out.value_commitment();
    // No commitment means the output is not blinded, and its explicit fields are the amount
    // itself. Both must be present, or the net would be wrong without notice.
    if (!value_commitment) {
        const auto amount = out.amount();
        const auto asset = out.asset();
        if (!amount || !asset) return std::unexpected(invalid(fmt::format("output {} of the wallet has no amount", index)));
        return OwnedCoin{*asset, amount->sat()};
    }
    auto opened = liquid::unblind_pset_output(out, blinding_key);
    if (!opened) return std::unexpected(invalid(fmt::format("output {} of the wallet cannot be unblinded", index)));
    // The result has two layers: the outer one gives no reason when it is empty, the inner one
    // carries an error whose text is passed on.
    if (!*opened) {
        return std::unexpected(
            invalid(fmt::format("output {} of the wallet cannot be unblinded: {}", index, opened->error().text())));
    }
    return OwnedCoin{liquid::AssetId{(*opened)->asset_id}, (*opened)->value};
}

}  // namespace

base::Result<SignSummary> summarize_pset(const liquid::Pset& pset, std::span<const AccountView* const> accounts,
                                         liquid::Network network)
{
    SignSummary summary;
    for (std::size_t i = 0; i < pset.inputs().size(); ++i) {
        const auto& in = pset.inputs()[i];
        std::optional<OwnedCoin> coin;
        for (const auto* account : accounts) {
            coin = account->coin(in.prevout());
            // The first account that knows the coin wins, so a coin seen by two accounts is
            // subtracted once.
            if (coin) break;
        }
        if (!coin) continue;
        // A missing type passes, since signing uses SIGHASH_ALL anyway. Inputs of others are
        // skipped above, so their type does not matter here.
        if (const auto type = in.sighash_type(); type && *type != SIGHASH_ALL) {
            return std::unexpected(invalid(fmt::format("input {} declares unsupported sighash type {}", i, *type)));
        }
        if (auto ok = add(summary.net, coin->asset, coin->value, false); !ok) return std::unexpected(ok.error());
        // Recorded after the amount is counted: this list is what gets signed, so no input is
        // signed that the net leaves out.
        summary.own_inputs.push_back(static_cast<std::uint32_t>(i));
    }
    for (std::size_t i = 0; i < pset.outputs().size(); ++i) {
        const auto& out = pset.outputs()[i];
        const auto script = out.script();
        // In Liquid an output with an empty script is the fee. It is kept out of the net, where it
        // already shows as the part of the inputs that does not come back.
        if (script.empty()) {
            const auto amount = out.amount();
            const auto asset = out.asset();
            if (amount && asset) summary.fees[*asset] += amount->sat();
            continue;
        }
        std::optional<base::Secret<32>> key;
        for (const auto* account : accounts) {
            key = account->blinding_key(script);
            if (key) break;
        }
        // Having a blinding key is what marks an output as the wallet's own, blinded or not. If
        // its value cannot be established the whole summary fails, as the net could not be
        // trusted.
        if (key) {
            auto value = own_output_value(out, i, *key);
            if (!value) return std::unexpected(value.error());
            if (auto ok = add(summary.net, value->asset, value->value, true); !ok) return std::unexpected(ok.error());
            continue;
        }
        Recipient recipient;
        recipient.output = static_cast<std::uint32_t>(i);
        std::optional<liquid::BlindingPubKey> blinding;
        if (const auto pub = out.blinding_pubkey()) blinding = *pub;
        // A script with no address form leaves the address empty; check_recipients_shown later
        // decides whether that is acceptable. The blinding key, when present, makes the address
        // the confidential one.
        if (auto address = liquid::encode_address(network, script, blinding)) recipient.address = std::move(*address);
        recipient.asset = out.asset();
        // A missing amount stays empty instead of becoming zero, so that it can be shown as
        // unknown.
        if (const auto amount = out.amount()) recipient.value = amount->sat();
        summary.recipients.push_back(std::move(recipient));
    }
    // An asset that nets to zero (sent and returned in full) is still shown: the user sees
    // every asset the PSET touches.
    return summary;
}

}  // namespace corvanta::client::wallet_connect
