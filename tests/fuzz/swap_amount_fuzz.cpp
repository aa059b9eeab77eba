// A server's swap PSET is hostile input: any bytes that parse as a PSET go through the
// swap amount check and the offered-input signing without crashing. Outputs 0 and 1
// are taken as the client's receive and change outputs so that rewinds are reached.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "client/swap/sign.h"
#include "common/swap_amount/swap_amount.h"
#include "liquid/crypto/keys.h"
#include "liquid/pset/pset.h"

using namespace corvanta;

namespace {

base::Secret<32> fixed(std::uint8_t n)
{
    std::array<std::uint8_t, 32> b{};
    b.fill(n);
    return base::Secret<32>{std::span<const std::uint8_t, 32>{b}};
}

liquid::Address address_of(const liquid::Pset& pset, std::size_t index, std::uint8_t key)
{
    liquid::Address a;
    if (index < pset.outputs().size()) a.script_pubkey = pset.outputs()[index].script();
    a.blinding_pubkey = liquid::PrivateKey::from_secret(fixed(key)).value().public_key().compressed();
    return a;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto pset = liquid::Pset::parse(base::ByteSpan{data, size});
    if (!pset) return 0;
    std::vector<common::swap_amount::OfferedUtxo> offered;
    std::vector<client::swap::WalletOutput> wallet;
    const auto key = liquid::PrivateKey::from_secret(fixed(9)).value();
    for (std::size_t i = 0; i < pset->inputs().size() && i < 3; ++i) {
        const auto prevout = pset->inputs()[i].prevout();
        offered.push_back({prevout, liquid::AssetId{}, 1000 * (i + 1)});
        client::swap::WalletOutput w;
        w.outpoint = prevout;
        w.script_pubkey = liquid::p2wpkh_of_pubkey(key.public_key().compressed());
        w.value_field = liquid::ConfidentialValue::from_amount(liquid::Amount{1000});
        wallet.push_back(std::move(w));
    }
    (void)common::swap_amount::verify_swap_amounts(*pset, offered, address_of(*pset, 0, 1), address_of(*pset, 1, 2),
                                                   fixed(3), fixed(4));
    if (!offered.empty()) offered.pop_back();
    std::vector<liquid::OutPoint> outpoints;
    for (const auto& o : offered) outpoints.push_back(o.outpoint);
    (void)client::swap::sign_wallet_inputs(
        *pset, wallet, [&](const client::swap::WalletOutput&) -> base::Result<liquid::PrivateKey> { return key.clone(); },
        std::span<const liquid::OutPoint>{outpoints});
    return 0;
}
