// Reloading an AMP account: the cache file with 10,000 transactions is read and
// decrypted, a new history page is merged, the 1,000 unspent outputs are unblinded and the
// cache is saved. Only what is new may be rewound (range proofs are the costly part), and
// the file is written once. The second benchmark shows what every reload would cost if
// nothing were remembered.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "amp/cache/cache.h"
#include "amp/keys/scripts.h"
#include "amp/keys/signer.h"
#include "liquid/ct/nonce.h"
#include "liquid/ct/unblind.h"

namespace corvanta::amp {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t CACHED_TXS = 10'000;
constexpr std::size_t OUTPUTS = 1'000;
// These outputs are left out of the saved cache's secrets, so they are the ones a reload has to
// open.
constexpr std::size_t NEW_OUTPUTS = 10;

// One byte repeated 32 times, so keys and blinding factors are the same in every run.
base::Secret<32> filled(std::uint8_t n)
{
    std::array<std::uint8_t, 32> b{};
    b.fill(n);
    return base::Secret<32>{std::span<const std::uint8_t, 32>{b}};
}

// Puts n little-endian into the first four bytes: 258 becomes 02 01 00 00. Different n give
// different ids, and the last byte keeps the id for 0 from being all zeros.
liquid::Txid txid_of(std::uint32_t n)
{
    std::array<std::uint8_t, 32> b{};
    for (int k = 0; k < 4; ++k) b[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(n >> (8 * k));
    b[31] = 0xaa;
    return liquid::Txid::from_internal(b);
}

// The state both benchmarks share. utxos[n] and opened[n] describe the same output, so the two
// lists must grow together. The paths are built from dir, which therefore has to be declared
// before them.
struct World {
    AccountKeys keys;
    std::vector<Utxo> utxos;            ///< OUTPUTS + NEW_OUTPUTS, blinded to the account
    std::vector<OutputSecrets> opened;  ///< their secrets
    fs::path dir = fs::temp_directory_path() / ("amp-bench-" + std::to_string(::getpid()));
    fs::path file = dir / "amp_cache.bin";
    fs::path pristine = dir / "pristine.bin";

    World() : keys{make_keys()}
    {
        const auto asset = liquid::AssetId::from_internal(std::array<std::uint8_t, 32>{0x25});
        for (std::uint32_t n = 0; n < OUTPUTS + NEW_OUTPUTS; ++n) {
            // The outputs share 500 scripts: output 500 uses pointer 0 again. The pointer stored
            // in the Utxo below must be the one its script was derived from.
            auto address = amp_address_for_pointer(keys, n % 500);
            auto blinding = blinding_private_key(keys.master_blinding_key, address->script_pubkey.span());
            // The byte runs from 1 to 200, since a private key of zero is not valid.
            auto ephemeral = liquid::PrivateKey::from_secret(filled(static_cast<std::uint8_t>(1 + n % 200)));
            // The sender's half of the key agreement: the account's blinding public key with the
            // ephemeral secret. The Utxo carries the ephemeral public key, from which the
            // account's blinding private key gives the same shared secret.
            auto nonce = liquid::ct::ecdh_nonce(blinding->public_key().compressed(), ephemeral->secret());
            const auto abf = filled(static_cast<std::uint8_t>(3 + n % 100));
            const auto vbf = filled(static_cast<std::uint8_t>(7 + n % 100));
            auto out = liquid::ct::blind_output(asset.bytes(), abf, vbf, 1000 + n, *nonce, address->script_pubkey.span());
            Utxo u;
            u.txhash = txid_of(n);
            u.pointer = n % 500;
            u.subaccount = 1;
            u.asset_tag = *liquid::ConfidentialAsset::from_commitment(out->asset_commitment);
            u.commitment = *liquid::ConfidentialValue::from_commitment(out->value_commitment);
            u.nonce_commitment = *liquid::ConfidentialNonce::from_pubkey(ephemeral->public_key().compressed());
            u.script = address->script_pubkey;
            u.range_proof = out->range_proof;
            utxos.push_back(std::move(u));
            opened.push_back(OutputSecrets{asset, abf.clone(), vbf.clone(), 1000 + n});
        }
        // The cache as the last run left it: 10,000 transactions, the old outputs' secrets.
        AmpCache cache;
        // Transaction n has the txid of output n. The first 1,000 carry their output's secrets and
        // the other 9,000 carry none.
        for (std::uint32_t n = 0; n < CACHED_TXS; ++n) {
            amp_cache::Transaction tx;
            tx.txid = txid_of(n);
            tx.created_at = 1'700'000'000'000'000ULL + n;
            tx.block_height = 100 + n / 10;
            tx.amounts[asset] = 1000 + n;
            tx.network_fee = 250;
            tx.vsize = 1000;
            tx.outputs.push_back({0, n < OUTPUTS ? std::optional{opened[n].clone()} : std::nullopt});
            cache.txs.push_back(std::move(tx));
        }
        // Stops at OUTPUTS, so the last ten entries of `opened` never reach the cache.
        for (std::uint32_t n = 0; n < OUTPUTS; ++n) cache.secrets.emplace(liquid::OutPoint{txid_of(n), 0}, opened[n].clone());
        fs::create_directories(dir);
        // The key must match the one BM_AmpReload loads with, or the saved cache could not be
        // decrypted there.
        auto fresh = AmpCacheFile::load(file, filled(9), {});
        fresh.value = std::move(cache);
        (void)fresh.save();
        // Each reload starts from this copy, because saving changes the working file.
        fs::copy_file(file, pristine, fs::copy_options::overwrite_existing);
    }
    ~World() { fs::remove_all(dir); }

    // Static because the constructor's initialiser list calls it before the object is complete.
    // Subaccount 1 here has to match the one written into each Utxo.
    static AccountKeys make_keys()
    {
        auto signer = *SwSigner::create(AmpNetwork::liquid,
                                        "legal winner thank year wave sausage worth useful legal winner thank yellow");
        const auto gait = base::to_hex(*gait_path_for_signer(*signer));
        return AccountKeys{AmpNetwork::liquid, *signer->get_master_blinding_key(), *user_xpub_for_subaccount(*signer, 1),
                           *service_xpub_for_subaccount(local_service_key(), AmpNetwork::liquid, gait, 1), 1};
    }

    /// The new history page: one transaction per new output, in the newest block.
    Transactions new_page() const
    {
        Transactions page;
        for (std::size_t n = OUTPUTS; n < OUTPUTS + NEW_OUTPUTS; ++n) {
            Transaction tx;
            // Gives ids 11,000 to 11,009, clear of the cached 0 to 9,999, so the merge meets
            // transactions it does not hold yet.
            tx.txhash = txid_of(static_cast<std::uint32_t>(CACHED_TXS + n));
            tx.created_at_ts = 1'800'000'000'000'000ULL + n;
            // Height 1,100, one above the newest cached block: the last cached transaction has 100
            // + 9,999 / 10 = 1,099.
            tx.block_height = 100 + CACHED_TXS / 10;
            TransactionEp ep;
            ep.is_output = true;
            ep.is_relevant = true;
            ep.asset_tag = utxos[n].asset_tag;
            ep.commitment = utxos[n].commitment;
            ep.nonce_commitment = utxos[n].nonce_commitment;
            ep.script = utxos[n].script;
            ep.range_proof = utxos[n].range_proof;
            tx.eps.push_back(std::move(ep));
            page.list.push_back(std::move(tx));
        }
        return page;
    }
};

// The whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string contents(const fs::path& file)
{
    std::ifstream in{file, std::ios::binary};
    return {std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
}

// Built on the first call and kept until the program exits, when its directory is removed. Both
// benchmarks call it before their loops, so the costly set-up is not timed.
World& world()
{
    static World w;
    return w;
}

void BM_AmpReload(benchmark::State& state)
{
    auto& w = world();
    const auto page = w.new_page();
    // The new outputs carry the txids of the new transactions (output 0 of each).
    std::vector<Utxo> utxos = w.utxos;
    // Entry 1,000 takes the txid of page entry 0, and so on. With their old ids these outputs
    // would not be found under the secrets that the page adds. The change is made on a copy, so
    // the shared list stays as it was.
    for (std::size_t n = OUTPUTS; n < OUTPUTS + NEW_OUTPUTS; ++n) utxos[n].txhash = page.list[n - OUTPUTS].txhash;
    std::size_t rewinds = 0;
    std::size_t writes = 0;
    std::size_t spendable = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Puts the old cache back, outside the timing. Otherwise the second round would already
        // know the new outputs and have nothing to rewind.
        fs::copy_file(w.pristine, w.file, fs::copy_options::overwrite_existing);
        state.ResumeTiming();

        auto cache = AmpCacheFile::load(w.file, filled(9), {});
        // Must be read before the page is unblinded, which adds to the same secrets: growth from
        // 1,000 to 1,010 counts as ten rewinds.
        const std::size_t known_before = cache.value.secrets.size();
        std::vector<amp_cache::Transaction> merged;
        for (const auto& tx : page.list) merged.push_back(unblind_amp_transaction(w.keys.master_blinding_key, cache.value.secrets, tx));
        amp_cache_merge_txs(cache.value, std::move(merged));
        rewinds = cache.value.secrets.size() - known_before;  // the history rewound only these
        std::size_t misses = 0;
        // Offers the remembered secrets for each outpoint. A miss is counted as one more rewind,
        // so an output that the page did not already open shows up in the result.
        const auto list = unblind_amp_utxo_list(w.keys, utxos, [&](const liquid::OutPoint& p) -> const OutputSecrets* {
            auto it = cache.value.secrets.find(p);
            if (it == cache.value.secrets.end()) {
                ++misses;
                return nullptr;
            }
            return &it->second;
        });
        spendable = list.size();
        rewinds += misses;
        // Each save is counted by the file's bytes: a real write seals the cache under a
        // fresh nonce, so its bytes change even when the record does not. The second save
        // follows no change and must not write.
        writes = 0;
        for (int save = 0; save < 2; ++save) {
            state.PauseTiming();
            // The file is read while the clock is stopped, before and after each save, so only the
            // saving is measured.
            const std::string before = contents(w.file);
            state.ResumeTiming();
            (void)cache.save();
            state.PauseTiming();
            writes += contents(w.file) != before ? 1 : 0;
            state.ResumeTiming();
        }
    }
    // The counters show the last round only, as each round sets the values afresh.
    state.counters["cached_txs"] = CACHED_TXS;
    state.counters["outputs"] = static_cast<double>(spendable);
    state.counters["rewinds"] = static_cast<double>(rewinds);
    state.counters["cache_writes"] = static_cast<double>(writes);
}
BENCHMARK(BM_AmpReload)->Unit(benchmark::kMillisecond)->Iterations(5);

// Calls the list without a lookup, so no remembered secrets are passed in. The rewind counter is
// taken from the length of the result, not counted separately.
void BM_AmpOutputsWithoutMemory(benchmark::State& state)
{
    auto& w = world();
    std::size_t spendable = 0;
    for (auto _ : state) {
        const auto list = unblind_amp_utxo_list(w.keys, w.utxos);
        spendable = list.size();
    }
    state.counters["outputs"] = static_cast<double>(spendable);
    state.counters["rewinds"] = static_cast<double>(spendable);
}
BENCHMARK(BM_AmpOutputsWithoutMemory)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace corvanta::amp

BENCHMARK_MAIN();
