// PSETs come from the trading server, the payjoin service and other wallets: parsing
// never crashes, whatever parses is written back byte for byte, and its transaction
// can be asked for.
#include <cstdint>
#include <cstdlib>

#include "liquid/pset/pset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvanta::liquid;
    const corvanta::base::ByteSpan bytes{data, size};
    auto pset = Pset::parse(bytes);
    if (!pset) return 0;
    const auto written = pset->serialize();
    if (written.size() != size || !std::equal(written.begin(), written.end(), data)) std::abort();
    (void)pset->to_transaction();
    for (const auto& in : pset->inputs()) {
        (void)in.utxo();
        (void)in.bip32_derivations();
    }
    return 0;
}
