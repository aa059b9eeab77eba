// Key-layer throughput: BIP32 derivations (what address discovery and signing do most),
// plus ECDSA and the seed stretch for scale, next to wallycore's WASM build timed in the
// same run (node, tests/oracle/ops/crypto.mjs op crypto_bench). The ratio lines at the
// end are wallycore time / our time; the machine is shared, so read them as rough.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "bench/oracle.h"
#include "liquid/crypto/bip32.h"
#include "liquid/crypto/bip39.h"
#include "liquid/crypto/keys.h"
#include "liquid/descriptor/descriptor.h"

namespace {

using namespace corvanta::liquid;

// The well-known BIP39 test phrase; being fixed, it gives the same keys on every run.
const char* const MNEMONIC =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";

ExtendedPrivateKey master()
{
    const auto seed = mnemonic_to_seed(MNEMONIC, "").value();
    return ExtendedPrivateKey::from_seed(seed.span(), Bip32Network::mainnet).value();
}

// A hardened index has the top bit set, and BIP32 then hashes the parent's private key, so a
// public key cannot derive such a child. The counter asks for a new child in each pass.
void bip32_private_hardened(benchmark::State& state)
{
    const auto key = master();
    std::uint32_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(key.derive(BIP32_HARDENED | i++).value());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(bip32_private_hardened);

void bip32_private_normal(benchmark::State& state)
{
    const auto key = master();
    std::uint32_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(key.derive(i++).value());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(bip32_private_normal);

void bip32_public_normal(benchmark::State& state)
{
    // `neuter` drops the private part, so the loop measures derivation from the public key alone.
    const auto key = master().neuter();
    std::uint32_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(key.derive(i++).value());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(bip32_public_normal);

// One receive address from an account descriptor: two public derivations, SLIP-77 and
// the address encoding.
void descriptor_address(benchmark::State& state)
{
    // All three steps are hardened, so they must be derived before `neuter` removes the private
    // key.
    const auto account = master().derive_path(parse_bip32_path("84h/1776h/0h").value()).value().neuter();
    const auto seed = mnemonic_to_seed(MNEMONIC, "").value();
    // `<0;1>` stands for two branches and `*` for the address index. The call in the loop picks
    // branch 0, so i = 5 is the address at 0/5 below the account key.
    const std::string text = "ct(slip77(" + MasterBlindingKey::from_seed(seed.span()).to_hex() + "),elwpkh(" +
                             account.to_base58() + "/<0;1>/*))";
    const auto descriptor = CtDescriptor::parse(text).value();
    std::uint32_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(descriptor.address(Network::liquid, 0, i++).value());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(descriptor_address);

void ecdsa_sign_and_verify(benchmark::State& state)
{
    // `master()` returns a temporary, so the key is cloned to outlive this statement.
    const auto key = master().private_key().clone();
    const auto pub = key.public_key();
    Digest32 digest = sha256(corvanta::base::as_bytes("bench"));
    for (auto _ : state) {
        const auto sig = ecdsa_sign(key, digest);
        benchmark::DoNotOptimize(ecdsa_verify(pub, digest, sig));
        // Changes the message, so that consecutive passes do not sign the same digest. One item
        // counts a signature and its verification together.
        ++digest[0];
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ecdsa_sign_and_verify);

void bip39_seed(benchmark::State& state)
{
    // BIP39 stretches the phrase with 2048 rounds of HMAC-SHA512, which makes this slow by design.
    for (auto _ : state) benchmark::DoNotOptimize(mnemonic_to_seed(MNEMONIC, "").value());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(bip39_seed);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // The oracle finishes before our benchmarks start, so the two do not compete for the
    // processor.
    const auto oracle = corvanta::bench::oracle_timings("crypto", "crypto_bench({ iterations: 300 })");  // microseconds
    // Microseconds, to match the oracle's unit; the ratio below divides the two directly.
    corvanta::bench::TimeKeeper reporter{benchmark::kMicrosecond};
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (oracle.empty()) {
        std::cout << "wallycore timings unavailable (node or tests/node_modules missing)\n";
        return 0;
    }
    std::printf("\n%-24s %12s %14s %8s %14s\n", "operation", "ours (us)", "wallycore (us)", "ratio", "ours per s");
    for (const auto& [name, theirs] : oracle) {
        const auto ours = reporter.times.find(name);
        // Rows are matched by benchmark name, which is the function's name, so renaming a function
        // drops its row without an error. A benchmark left out by a filter is skipped too, and the
        // check for zero protects the divisions.
        if (ours == reporter.times.end() || ours->second <= 0) continue;
        // A ratio above 1 means ours is faster: 20 us against 50 us prints 2.5x and 50000 per
        // second.
        std::printf("%-24s %12.1f %14.1f %7.1fx %14.0f\n", name.c_str(), ours->second, theirs, theirs / ours->second,
                    1e6 / ours->second);
    }
    benchmark::Shutdown();
    return 0;
}
