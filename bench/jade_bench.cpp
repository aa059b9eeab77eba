// Signing a 50-input transaction on the Jade double (TCP): "sign_liquid_tx", 50
// "tx_input" and 50 "get_signature" requests, each signature checked against its
// anti-exfil commitment and key. The double answers at once, or after 50 ms per request
// (a device's own signing time); the difference is the loop's overhead per request.
#include <benchmark/benchmark.h>

#include <memory>

#include "jade/jade_ops.h"
#include "liquid/crypto/bip32.h"
#include "liquid/crypto/hash.h"
#include "liquid/tx/script.h"
#include "liquid/tx/sighash.h"
#include "liquid/tx/transaction.h"
#include "tests/support/child_process.h"

namespace {

using namespace corvanta;
using namespace corvanta::jade;

// Times the whole signing flow against one shared Rig. The Rig starts the device double, opens a
// handle to it and builds an unsigned transaction, together with the path, script, public key and
// digest for each input. That setup runs once, on the first call to rig(), so the timed loop only
// replays the same parameters through sign_liquid_tx_flow. Transaction, request parameters and
// expected digests are derived from the same values and must stay in step.
constexpr std::uint32_t H = 0x8000'0000U;
constexpr std::size_t INPUTS = 50;

struct Rig {
    // Members initialise in declaration order: opening the handle needs both the manager and the
    // double's port, so these three cannot be reordered.
    test::LocalPeer jade{"jade.mjs", {"--state", "READY"}};
    std::shared_ptr<JadeMng> mng = JadeMng::create([](JadeStatus) {}, MngOptions{{}, {}, {}, "http://127.0.0.1:1"});
    std::shared_ptr<JadeHandle> handle = *mng->open_jade("tcp:127.0.0.1:" + std::to_string(jade.port()), std::nullopt);
    SignLiquidTxParams params;
    std::vector<std::optional<InputToSign>> inputs;

    Rig()
    {
        const Path account{84 | H, 1776 | H, 0 | H};
        const auto xpub = jade_xpub(*handle, JadeNetwork::Liquid, account).value();
        liquid::Transaction tx;
        for (std::uint32_t i = 0; i < INPUTS; ++i) {
            liquid::TxIn in;
            liquid::Txid::Array id{};
            id[0] = static_cast<std::uint8_t>(i);
            in.prevout = liquid::OutPoint{liquid::Txid{id}, i};
            tx.inputs.push_back(in);
        }
        liquid::TxOut fee;
        fee.asset = liquid::ConfidentialAsset::from_id(liquid::AssetId{liquid::AssetId::Array{7}});
        fee.value = liquid::ConfidentialValue::from_amount(liquid::Amount{1000});
        tx.outputs.push_back(fee);
        params.network = JadeNetwork::Liquid;
        params.txn = tx.serialize().value();
        params.num_inputs = INPUTS;
        params.trusted_commitments = {std::nullopt};
        params.change = {std::nullopt};
        // The same 33 bytes go into the digest and into p.value_commitment; if they differed, the
        // signature would be checked against a different hash.
        liquid::Commitment33 commitment{};
        commitment[0] = 0x08;
        commitment[32] = 1;
        const auto value = liquid::ConfidentialValue::from_commitment(commitment).value();
        for (std::uint32_t i = 0; i < INPUTS; ++i) {
            // The tail is unhardened, so it can be derived from the account xpub alone. It must
            // match the end of p.path: input 7 is 84'/1776'/0'/0/7.
            const std::array<std::uint32_t, 2> tail{0, i};
            const auto key = xpub.derive_path(tail).value().public_key();
            const auto hash = liquid::hash160(key.compressed());
            // SIGHASH_ALL commits to the inputs and outputs as a whole, so the transaction must be
            // complete before the first digest is taken.
            const auto digest =
                liquid::segwit_v0_sighash(tx, i, liquid::p2wpkh_script_code(hash), value, liquid::SighashType::all()).value();
            TxInputParams p;
            p.path = {84 | H, 1776 | H, 0 | H, 0, i};
            p.script = liquid::p2wpkh_script(hash).bytes();
            p.value_commitment = commitment;
            inputs.push_back(InputToSign{std::move(p), key, digest.bytes()});
        }
    }
};

Rig& rig()
{
    static Rig r;
    return r;
}

void BM_SignFiftyInputs(benchmark::State& state)
{
    auto& r = rig();
    // The double is shared between runs and would keep the previous delay, so each run sets its
    // own, zero included.
    r.jade.control({{"cmd", "latency"}, {"ms", state.range(0)}});
    for (auto _ : state) {
        auto signatures = sign_liquid_tx_flow(*r.handle, r.params, r.inputs);
        if (!signatures) state.SkipWithError(signatures.error().text().c_str());
        benchmark::DoNotOptimize(signatures);
    }
    // One opening request plus two per input: 1 + 2 * 50 = 101. At 50 ms each, the delay alone
    // comes to 5,050 ms per iteration.
    state.counters["requests"] = static_cast<double>(1 + 2 * INPUTS);
}
// Waiting for the double uses hardly any CPU time, hence wall-clock time; the fixed count keeps
// the slow case to three iterations.
BENCHMARK(BM_SignFiftyInputs)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
