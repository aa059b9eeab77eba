// Address derivation and transaction parsing: the work a wallet repeats per address
// and per synced transaction.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "liquid/crypto/hash.h"
#include "liquid/crypto/keys.h"
#include "liquid/tx/address.h"
#include "liquid/tx/sighash.h"
#include "liquid/tx/transaction.h"

namespace {

using namespace corvanta::liquid;
namespace base = corvanta::base;

// Times single address and transaction operations, each in its own benchmark. Fixed keys, scripts
// and corpus bytes are prepared before the loop, so file reading and setup stay out of the
// figures, and every result goes through DoNotOptimize so that the compiler cannot drop the work.
// The item counts set after each loop turn the timings into rates per address, transaction or
// hash.
base::Bytes read_corpus(const std::string& name)
{
    std::ifstream in{std::string{CORVANTA_SOURCE_DIR} + "/tests/fuzz/corpus/tx_parse/" + name, std::ios::binary};
    return base::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The secret is constant, so every run measures the same input. Some benchmarks also use this key
// as the spending key, since only the cost of encoding or hashing matters there.
BlindingPubKey fixed_blinding_key()
{
    std::array<std::uint8_t, 32> secret{};
    secret.fill(0x22);
    return PrivateKey::from_bytes(secret)->public_key().compressed();
}

// Private key -> public key -> P2WPKH -> confidential blech32 address.
void derive_confidential_address(benchmark::State& state)
{
    const auto blinding = fixed_blinding_key();
    std::array<std::uint8_t, 32> secret{};
    secret.fill(0x11);
    std::uint32_t counter = 0;
    for (auto _ : state) {
        // Writes the counter big-endian into the last four bytes, so each iteration derives a
        // different key: 258 gives 0, 0, 1, 2. Only the last line increments it, so all four bytes
        // come from the same value. The leading 0x11 bytes keep the key valid for every counter.
        secret[28] = static_cast<std::uint8_t>(counter >> 24);
        secret[29] = static_cast<std::uint8_t>(counter >> 16);
        secret[30] = static_cast<std::uint8_t>(counter >> 8);
        secret[31] = static_cast<std::uint8_t>(counter++);
        const auto pub = PrivateKey::from_bytes(secret)->public_key().compressed();
        auto text = encode_address(Network::liquid, p2wpkh_of_pubkey(pub), blinding);
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(derive_confidential_address);

// Script -> address text only (keys already derived), both encodings.
void encode_addresses(benchmark::State& state)
{
    const auto blinding = fixed_blinding_key();
    const auto script = p2wpkh_of_pubkey(blinding);
    for (auto _ : state) {
        auto plain = encode_address(Network::liquid, script);
        auto confidential = encode_address(Network::liquid, script, blinding);
        benchmark::DoNotOptimize(plain);
        benchmark::DoNotOptimize(confidential);
    }
    // Each iteration encodes two addresses, so the rate is per address, averaged over the plain
    // and the confidential form.
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(encode_addresses);

void parse_confidential_address(benchmark::State& state)
{
    const auto blinding = fixed_blinding_key();
    const auto text = *encode_address(Network::liquid, p2wpkh_of_pubkey(blinding), blinding);
    for (auto _ : state) {
        auto address = parse_address(text, Network::liquid);
        benchmark::DoNotOptimize(address);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(parse_confidential_address);

void parse_transaction(benchmark::State& state, const char* name)
{
    const auto bytes = read_corpus(name);
    for (auto _ : state) {
        auto tx = Transaction::parse(bytes);
        benchmark::DoNotOptimize(tx);
    }
    state.SetItemsProcessed(state.iterations());
    // Bytes per second lets transactions of different sizes be compared, which the item rate alone
    // does not.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
// The second argument only labels the case in the report; the third is the corpus file passed as
// `name`.
BENCHMARK_CAPTURE(parse_transaction, confidential_1in_2out, "elip200_1_input_2_outputs");
BENCHMARK_CAPTURE(parse_transaction, explicit_2in_2out, "txformat_example_1");
BENCHMARK_CAPTURE(parse_transaction, issuance, "txformat_example_2");

void parse_and_txid(benchmark::State& state)
{
    const auto bytes = read_corpus("elip200_1_input_2_outputs");
    for (auto _ : state) {
        auto tx = Transaction::parse(bytes);
        // Parses the same file as the confidential_1in_2out case, so the difference between the
        // two timings is roughly the cost of the txid.
        auto id = tx->txid();
        benchmark::DoNotOptimize(id);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(parse_and_txid);

void segwit_sighash(benchmark::State& state)
{
    const auto tx = *Transaction::parse(read_corpus("txformat_example_1"));
    const auto code = p2wpkh_script_code(hash160(fixed_blinding_key()));
    const auto value = ConfidentialValue::from_amount(Amount{100000});
    for (auto _ : state) {
        // Signs off on input index 1, the second one, so the transaction needs at least two
        // inputs. The value is passed separately because a segwit v0 hash commits to the spent
        // amount, which the input itself does not carry.
        auto h = segwit_v0_sighash(tx, 1, code, value, SighashType::all());
        benchmark::DoNotOptimize(h);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(segwit_sighash);

}  // namespace

BENCHMARK_MAIN();
