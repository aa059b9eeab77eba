/*
 * Turns spendable inputs and wanted outputs into a blinded PSET. Pointers to the ordinary inputs
 * and outputs are shuffled, then pairs, ordinary entries and the fee output are appended in that
 * order, while the input secrets and fixed blinding are collected in lists parallel to the PSET.
 * blind_pset matches those lists by index, so nothing may be inserted or reordered between filling
 * them and blinding. A failed step returns its error and drops the half-built PSET.
 */
#include <algorithm>

#include "common/pset_blind/pset_blind.h"
#include "liquid/crypto/keys.h"

namespace corvanta::common {

namespace {

// With 3 items, i=3 draws j from 0..2 and fills slot 2, then i=2 draws from 0..1 and fills slot 1.
// Lists of 0 or 1 items need no draw, so random_index gets a bound of at least 2 here.
template <typename T>
base::Result<void> shuffle(std::vector<const T*>& items)
{
    // Fisher-Yates: the order of a new transaction's inputs and outputs tells nothing
    // about which are change.
    for (std::size_t i = items.size(); i > 1; --i) {
        auto j = random_index(i);
        if (!j) return std::unexpected(j.error());
        std::swap(items[i - 1], items[*j]);
    }
    return {};
}

// Each call adds one PSET input and one secrets entry, so secrets[k] belongs to input k.
void add_input(liquid::Pset& pset, const ConstructPsetInput& input, std::vector<TxOutSecrets>& secrets)
{
    const std::size_t index = pset.add_input(liquid::OutPoint{input.txid, input.vout});
    pset.inputs()[index].set_witness_utxo(input.txout);
    secrets.push_back(input.secrets.clone());
}

base::Result<void> add_output(liquid::Pset& pset, const ConstructPsetOutput& output)
{
    if (!output.address.is_confidential())
        return base::fail(base::ErrorCode::invalid_input, "only blinded addresses allowed");
    if (output.amount == 0) return base::fail(base::ErrorCode::invalid_input, "Condition failed: `amount > 0`");
    // The dereference relies on the is_confidential check above, which must stay first.
    auto key = liquid::PublicKey::parse(*output.address.blinding_pubkey);
    if (!key) return std::unexpected(key.error());
    const std::size_t index =
        pset.add_output(output.address.script_pubkey, liquid::Amount{output.amount}, output.asset_id);
    pset.outputs()[index].set_blinding(*key, 0);
    return {};
}

}  // namespace

// A bound of 10 makes the limit 18446744073709551610, a multiple of 10; the draws from there up
// are repeated, as they would favour the low remainders.
base::Result<std::size_t> random_index(std::size_t bound)
{
    // Rejection sampling keeps the draw uniform for any bound.
    const std::uint64_t limit = ~std::uint64_t{0} - (~std::uint64_t{0} % bound);
    for (;;) {
        std::array<std::uint8_t, 8> bytes{};
        if (auto ok = liquid::random_fill(bytes); !ok) return std::unexpected(ok.error());
        std::uint64_t v = 0;
        for (auto b : bytes) v = (v << 8) | b;
        if (v < limit) return static_cast<std::size_t>(v % bound);
    }
}

base::Result<ConstructedPset> construct_pset(const ConstructPsetArgs& args)
{
    std::vector<const ConstructPsetInput*> inputs;
    for (const auto& i : args.inputs) inputs.push_back(&i);
    std::vector<const ConstructPsetOutput*> outputs;
    for (const auto& o : args.outputs) outputs.push_back(&o);
    if (auto ok = shuffle(inputs); !ok) return std::unexpected(ok.error());
    if (auto ok = shuffle(outputs); !ok) return std::unexpected(ok.error());

    ConstructedPset result{liquid::Pset::create(), {}};
    auto& pset = result.pset;
    std::vector<TxOutSecrets> secrets;
    std::vector<pset_blind::FixedBlinding> fixed;
    // Pairs go in before anything else, so that fixed[i] lines up with output i.
    for (const auto& pair : args.pairs) {
        add_input(pset, pair.input, secrets);
        if (auto ok = add_output(pset, pair.output); !ok) return std::unexpected(ok.error());
        fixed.push_back(pset_blind::FixedBlinding{pair.blinding.asset_bf.clone(), pair.blinding.value_bf.clone(),
                                                  pair.blinding.ephemeral_sk.clone()});
    }
    for (const auto* input : inputs) add_input(pset, *input, secrets);
    for (const auto* output : outputs)
        if (auto ok = add_output(pset, *output); !ok) return std::unexpected(ok.error());
    // The fee output has an empty script and no blinding key, so blind_pset leaves it explicit.
    pset.add_output(liquid::Script{}, liquid::Amount{args.network_fee}, args.policy_asset);

    auto blinding = pset_blind::blind_pset(pset, secrets, fixed);
    if (!blinding) return base::fail(base::ErrorCode::invalid_input, blinding.error().text());
    result.blinding = std::move(*blinding);
    return result;
}

}  // namespace corvanta::common
