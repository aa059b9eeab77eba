// Time from accepting a quote to the signatures: the swap amount check (two range-proof
// rewinds) and one signature per client input, for 1, 10 and 50 client inputs.
#include <benchmark/benchmark.h>

#include "client/swap/taker.h"
#include "liquid/crypto/keys.h"
#include "liquid/ct/generator.h"
#include "liquid/ct/nonce.h"
#include "liquid/ct/pedersen.h"
#include "liquid/ct/unblind.h"
#include "liquid/tx/script.h"

namespace {

using namespace corvanta;
using client::swap::WalletOutput;

// Builds one complete swap in memory, then checks and signs it over and over. make_swap creates
// client keys, the wallet outputs they own, the stored quote and a pset with two blinded outputs;
// BM_AcceptToSignatures wraps that pset in an offer and hands it to check_and_sign_taker_swap with
// the quote, the wallet and a key lookup. Setup runs before the timed loop, so key generation and
// blinding are not measured. The two functions share the ephemeral secrets 0x77 and 0x78: the
// offer has to carry the ones the outputs were blinded with.
liquid::AssetId asset(std::uint8_t n)
{
    liquid::AssetId::Array a{};
    a.fill(n);
    return liquid::AssetId{a};
}

// Fills all 32 bytes with `n`. Several results become private keys, so `n` must give a valid
// secp256k1 scalar: 0 would be rejected, and so would 0xff, which lies above the group order.
base::Secret<32> secret(std::uint8_t n)
{
    std::array<std::uint8_t, 32> b{};
    b.fill(n);
    return base::Secret<32>{std::span<const std::uint8_t, 32>{b}};
}

struct Swap {
    // Parallel to `wallet`: keys[i] signs for wallet[i], which the key lookup in the benchmark
    // relies on.
    std::vector<liquid::PrivateKey> keys;
    std::vector<WalletOutput> wallet;
    client::swap::StoredQuote quote;
    liquid::Pset pset;
};

/// Adds an output blinded to `address` with the ephemeral key `eph`, as the server does.
void add_blinded(liquid::Pset& pset, const liquid::Address& address, const liquid::AssetId& id, std::uint64_t value,
                 const base::Secret<32>& eph)
{
    const std::size_t index = pset.add_output(address.script_pubkey, liquid::Amount{value}, id);
    // The address must carry a blinding key, as it is dereferenced unchecked. The nonce comes from
    // that key and `eph`, so whoever holds `eph` can derive it again and rewind the range proof.
    const auto nonce = liquid::ct::ecdh_nonce(*address.blinding_pubkey, eph).value();
    const auto blinded = liquid::ct::blind_output(id.bytes(), secret(0x11), secret(0x22), value, nonce,
                                                  address.script_pubkey.span())
                             .value();
    const auto eph_pub = liquid::PrivateKey::from_secret(eph.clone()).value().public_key();
    pset.outputs()[index].set_blinded(blinded.value_commitment, blinded.asset_commitment, blinded.range_proof, {},
                                      eph_pub, {}, {});
}

Swap make_swap(std::size_t inputs)
{
    const auto lbtc = asset(0x6d);
    const auto usdt = asset(0xce);
    Swap s;
    auto terms = std::make_shared<client::swap::TakerTerms>();
    terms->send_asset = lbtc;
    terms->recv_asset = usdt;
    terms->fee_asset = client::swap::FeeAsset::base;
    // Uses two neighbouring secrets, `n` for the script and `n + 1` for blinding, so calls need
    // values at least two apart: 0x31 takes 0x31 and 0x32, 0x33 takes 0x33 and 0x34.
    const auto address = [](std::uint8_t n) {
        liquid::Address a;
        a.script_pubkey = liquid::p2wpkh_of_pubkey(liquid::PrivateKey::from_secret(secret(n)).value().public_key().compressed());
        a.blinding_pubkey = liquid::PrivateKey::from_secret(secret(n + 1)).value().public_key().compressed();
        return a;
    };
    terms->receive_address = address(0x31);
    terms->change_address = address(0x33);

    s.pset = liquid::Pset::create();
    const auto generator = liquid::ct::generator_generate_blinded(lbtc.bytes(), secret(0x44)).value();
    for (std::size_t i = 0; i < inputs; ++i) {
        s.keys.push_back(liquid::PrivateKey::generate().value());
        liquid::Txid::Array t{};
        // The index makes each outpoint distinct for up to 256 inputs; the 0xab byte keeps them
        // all apart from the server's 0xee-filled txid.
        t[0] = static_cast<std::uint8_t>(i);
        t[1] = 0xab;
        WalletOutput w;
        w.outpoint = {liquid::Txid{t}, 0};
        w.script_pubkey = liquid::p2wpkh_of_pubkey(s.keys.back().public_key().compressed());
        w.asset = lbtc;
        w.value = liquid::Amount{100'000};
        const auto commitment = liquid::ct::pedersen_commit(secret(0x55), w.value.sat(), generator).value();
        w.value_field = liquid::ConfidentialValue::from_commitment(liquid::ct::commitment_serialize(commitment)).value();
        terms->utxos.push_back({w.outpoint, lbtc, w.value.sat()});
        s.pset.add_input(w.outpoint);
        // Comes last because the move empties `w`, whose outpoint and value the terms and the pset
        // still needed.
        s.wallet.push_back(std::move(w));
    }
    liquid::Txid::Array server{};
    server.fill(0xee);
    s.pset.add_input({liquid::Txid{server}, 1});
    const std::uint64_t total = inputs * 100'000;
    const std::uint64_t sent = total / 2;
    add_blinded(s.pset, terms->receive_address, usdt, 42'000'000, secret(0x77));
    add_blinded(s.pset, terms->change_address, lbtc, total - sent, secret(0x78));
    // The first figure plus 60 and 40 adds up to `sent`. With one input, total is 100,000, sent
    // and change are 50,000 each, and the quote holds 49,900.
    s.quote = client::swap::StoredQuote{sent - 100, 42'000'000, 60, 40, terms, {}};
    return s;
}

void BM_AcceptToSignatures(benchmark::State& state)
{
    const Swap swap = make_swap(static_cast<std::size_t>(state.range(0)));
    const auto key = [&](const WalletOutput& o) -> base::Result<liquid::PrivateKey> {
        // A linear search by outpoint, run inside the timed call; with 50 inputs a lookup compares
        // at most 50 outpoints.
        for (std::size_t i = 0; i < swap.wallet.size(); ++i) {
            if (swap.wallet[i].outpoint == o.outpoint) return swap.keys[i].clone();
        }
        return base::fail(base::ErrorCode::invalid_input, "no key");
    };
    for (auto _ : state) {
        client::swap::SwapOffer offer{swap.pset, secret(0x77), secret(0x78)};
        auto signed_pset = client::swap::check_and_sign_taker_swap(offer, swap.quote, swap.wallet, key);
        if (!signed_pset) {
            state.SkipWithError(signed_pset.error().text().c_str());
            break;
        }
        benchmark::DoNotOptimize(signed_pset);
    }
}
BENCHMARK(BM_AcceptToSignatures)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
