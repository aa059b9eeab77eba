// Coin selection over 1,000 and 10,000 outputs (ordinary and payjoin) and blinding a
// PSET with 2, 10 and 50 blinded outputs.
#include <benchmark/benchmark.h>

#include <random>

#include "common/pset_blind/pset_blind.h"
#include "common/selection/coin_select.h"
#include "common/selection/utxo_select.h"
#include "liquid/crypto/keys.h"
#include "liquid/ct/unblind.h"
#include "liquid/tx/script.h"

namespace {

using namespace corvanta;
using namespace corvanta::common;

// Builds synthetic wallets and transactions in memory and times coin selection and PSET blinding
// on them. Small numbers stand for assets, and the same number gives the same asset in wallets,
// recipients and arguments. The selection benchmarks prepare their arguments once and call the
// selector on them repeatedly. The blinding benchmark prepares one unblinded PSET with the secrets
// of its inputs, then blinds a new copy per iteration.
liquid::AssetId asset(std::uint8_t n)
{
    liquid::AssetId::Array a{};
    a[0] = n;
    return liquid::AssetId{a};
}

// The fixed seed gives the same wallet on every run, and the 1,000-output wallet equals the start
// of the 10,000-output one, so the two sizes compare like with like.
std::vector<utxo_select::Utxo> wallet(std::size_t count)
{
    std::mt19937_64 rng{42};
    std::vector<utxo_select::Utxo> utxos;
    for (std::uint32_t i = 0; i < count; ++i) {
        liquid::Txid::Array t{};
        // The low 16 bits of the index make the txid, so it is distinct for up to 65,536 outputs:
        // 9,999 is 0x270F and gives the bytes 0F 27.
        t[0] = static_cast<std::uint8_t>(i);
        t[1] = static_cast<std::uint8_t>(i >> 8);
        // Braces evaluate left to right, which fixes the order of the three random draws: type,
        // asset, value. Assets run from 1 to 3 and values from 1,000 to 1,000,999.
        utxos.push_back({static_cast<utxo_select::WalletType>(rng() % 3), asset(static_cast<std::uint8_t>(1 + rng() % 3)),
                         1'000 + rng() % 1'000'000, liquid::Txid{t}, i});
    }
    return utxos;
}

utxo_select::Recipient recipient(std::uint8_t a, std::uint64_t amount)
{
    liquid::Address address;
    // A version 0 witness program: the version byte, a push of 20 bytes (0x14), then 20 filler
    // bytes, which makes 22.
    base::Bytes script{0x00, 0x14};
    script.resize(22, 0x33);
    address.script_pubkey = liquid::Script{script};
    return {address, asset(a), amount};
}

void BM_SelectUtxos(benchmark::State& state)
{
    utxo_select::Args args;
    args.policy_asset = asset(1);
    args.utxos = wallet(static_cast<std::size_t>(state.range(0)));
    // With 1,000 outputs, about a third hold asset 1 at a mean near 500,000, some 167 million in
    // all, so even the smaller wallet can cover both amounts.
    args.recipients = {recipient(1, 50'000'000), recipient(2, 20'000'000)};
    for (auto _ : state) benchmark::DoNotOptimize(utxo_select::select_utxos(args));
}
BENCHMARK(BM_SelectUtxos)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_SelectPayjoinUtxos(benchmark::State& state)
{
    utxo_select::payjoin::Args args;
    args.policy_asset = asset(1);
    args.fee_asset = asset(2);
    // The wallet's policy-asset outputs are dropped, leaving about two thirds of it; the only
    // policy asset on offer is the server's output below.
    for (auto& u : wallet(static_cast<std::size_t>(state.range(0))))
        if (u.asset_id != args.policy_asset) args.utxos.push_back(u);
    args.recipients = {recipient(2, 20'000'000), recipient(3, 10'000'000)};
    args.server_utxos = {{utxo_select::WalletType::Native, asset(1), 100'000, {}, 0}};
    args.price = 3.0;
    for (auto _ : state) benchmark::DoNotOptimize(utxo_select::select_payjoin_utxos(args));
}
BENCHMARK(BM_SelectPayjoinUtxos)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

// The search at its step limit: even values never sum to an odd target.
void BM_BranchAndBoundStepLimit(benchmark::State& state)
{
    // The values total 2,000 even at the smaller size, more than the target of 1,001, so a
    // shortage of funds cannot end the search early.
    std::vector<std::uint64_t> values(static_cast<std::size_t>(state.range(0)), 2);
    for (auto _ : state) benchmark::DoNotOptimize(coin_select::exact_match(1'001, values));
}
BENCHMARK(BM_BranchAndBoundStepLimit)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_BlindPset(benchmark::State& state)
{
    const auto outputs = static_cast<std::size_t>(state.range(0));
    const auto blinding = liquid::PrivateKey::generate().value().public_key();
    const auto spend = liquid::PrivateKey::generate().value().public_key().compressed();
    const auto script = liquid::p2wpkh_of_pubkey(spend);
    // Two confidential inputs that fund every output plus the fee.
    liquid::Pset base_pset = liquid::Pset::create();
    std::vector<TxOutSecrets> secrets;
    // Both inputs together must equal the outputs plus the fee of 200. For 10 outputs each input
    // holds 5,100, and 10,200 = 10 * 1,000 + 200.
    const std::uint64_t per_input = outputs * 1'000 / 2 + 100;
    for (std::uint32_t i = 0; i < 2; ++i) {
        TxOutSecrets s{asset(1), liquid::PrivateKey::generate().value().secret().clone(), per_input,
                       liquid::PrivateKey::generate().value().secret().clone()};
        auto blinded = liquid::ct::blind_output(std::span<const std::uint8_t, 32>{s.asset_id.bytes()}, s.asset_bf,
                                                s.value_bf, per_input, s.asset_bf, script.span())
                           .value();
        liquid::TxOut out;
        out.asset = liquid::ConfidentialAsset::from_commitment(blinded.asset_commitment).value();
        out.value = liquid::ConfidentialValue::from_commitment(blinded.value_commitment).value();
        out.script_pubkey = script;
        liquid::Txid::Array t{};
        t[0] = static_cast<std::uint8_t>(i + 1);
        base_pset.add_input(liquid::OutPoint{liquid::Txid{t}, i});
        base_pset.inputs().back().set_witness_utxo(out);
        // Moved only after its last use above, and pushed in input order, so secrets[i] belongs to
        // input i.
        secrets.push_back(std::move(s));
    }
    for (std::size_t i = 0; i < outputs; ++i) {
        base_pset.add_output(script, liquid::Amount{1'000}, asset(1));
        base_pset.outputs().back().set_blinding(blinding, 0);
    }
    // The empty script marks the fee output; it gets no blinding key, so its amount stays
    // explicit.
    base_pset.add_output(liquid::Script{}, liquid::Amount{200}, asset(1));
    for (auto _ : state) {
        // Starting from a copy gives every iteration unblinded outputs to work on; the cost of
        // copying is part of the measured time.
        auto pset = base_pset;
        auto result = pset_blind::blind_pset(pset, secrets, {});
        if (!result) state.SkipWithError(result.error().text().c_str());
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_BlindPset)->Arg(2)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
