// Elements transaction parser: no crash on any input, and whatever parses writes back
// byte for byte (the format has exactly one encoding of each transaction).
#include <cstdint>
#include <cstdlib>

#include "liquid/tx/sighash.h"
#include "liquid/tx/transaction.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvanta::liquid;
    const corvanta::base::ByteSpan input{data, size};
    auto tx = Transaction::parse(input);
    if (!tx) return 0;
    auto bytes = tx->serialize();
    if (!bytes || *bytes != corvanta::base::Bytes(input.begin(), input.end())) std::abort();
    if (tx->size() != size || tx->discount_weight() > tx->weight()) std::abort();
    (void)tx->txid();
    if (!tx->inputs.empty()) {
        (void)segwit_v0_sighash(*tx, 0, Script{}, ConfidentialValue::from_amount(Amount{1}), SighashType{data[0]});
        (void)legacy_sighash(*tx, tx->inputs.size() - 1, Script{}, SighashType{size > 1 ? data[1] : 1u});
    }
    return 0;
}
