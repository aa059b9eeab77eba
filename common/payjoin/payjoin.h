#pragma once
// The payjoin client: pays a transaction's network fee in another asset. The service
// adds one of its L-BTC outputs, which pays the network fee and takes its change; the
// wallet pays the service in the fee asset. create_payjoin runs the whole exchange
// (start, coin selection, construction and blinding, the service's signature) and
// returns the PSET with the service's input signed and the wallet's inputs unsigned.
//
// Blocking: at most two HTTP(S) POSTs of at most 30 s each, on the calling thread.
// No state between calls. What the service sends is checked before use: its outputs
// must be L-BTC, its addresses confidential, and its signed PSET must be the
// transaction we built, with only its own inputs signed (and those signatures valid
// for our transaction where the script form lets us check them).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/secret.h"
#include "common/pset_blind/pset_blind.h"
#include "common/selection/utxo_select.h"
#include "common/types/proxy_address.h"
#include "liquid/pset/pset.h"
#include "liquid/tx/network.h"

namespace corvanta::common::payjoin {

/// One of the wallet's spendable outputs.
struct ClientUtxo {
    liquid::Txid txid;
    std::uint32_t vout = 0;
    liquid::Script script_pub_key;
    liquid::AssetId asset_id;
    std::uint64_t value = 0;
    base::Secret<32> asset_bf;  ///< all zero with value_bf for an explicit output
    base::Secret<32> value_bf;
    utxo_select::WalletType wallet = utxo_select::WalletType::Native;
};

struct CreatePayjoin {
    std::optional<std::size_t> deduct_fee;  ///< this recipient pays the service fee
    std::string base_url;                   ///< "https://host" without a trailing slash
    std::string user_agent;
    std::vector<ClientUtxo> client_utxos;  ///< must not be empty
    std::vector<utxo_select::Recipient> recipients;  ///< confidential Known addresses, amounts > 0, not L-BTC
    liquid::AssetId fee_asset;
    bool use_all_utxos = false;
    liquid::Network network = liquid::Network::liquid;
    std::optional<types::ProxyAddress> proxy;  ///< the user's SOCKS5 proxy, when set
};

struct CreatedPayjoin {
    liquid::Pset pset;
    std::vector<std::string> blinding_nonces;  ///< one per output, "" for explicit ones
    /// The service's inputs' secrets (selection order), then those of every blinded output.
    std::vector<TxOutSecrets> secrets;
    std::uint64_t server_fee = 0;   ///< in units of fee_asset
    std::uint64_t network_fee = 0;  ///< L-BTC
};

/// Returns a fresh confidential change address of the sending wallet.
using ChangeAddressFn = std::function<base::Result<liquid::Address>()>;

/// Runs the exchange. Errors: the argument conditions ("Condition failed: ..."), the
/// HTTP texts ("unexpected HTTP transport error: ", "unexpected server error: ",
/// "unexpected HTTP status: N: body"), "unexpected response " + debug form, the
/// selection's and construction's texts, the change callback's error, the merge
/// conditions, and the refusals of a service PSET that is not ours ("payjoin service
/// changed the transaction", "payjoin service did not sign its input N",
/// "payjoin service signature does not verify for input N").
[[nodiscard]] base::Result<CreatedPayjoin> create_payjoin(const CreatePayjoin& args,
                                                          const ChangeAddressFn& get_change_address);

/// The merge step on its own: takes the service's final scriptSig and witness at the
/// positions of `service_inputs` (matched by outpoint) after checking that `src`
/// describes the same transaction as `dst` and that each such input is signed.
/// `service_spent` are the spent outputs of those inputs, in the same order.
[[nodiscard]] base::Result<void> merge_service_signatures(liquid::Pset& dst, const liquid::Pset& src,
                                                          const std::vector<liquid::OutPoint>& service_inputs,
                                                          const std::vector<liquid::TxOut>& service_spent);

}  // namespace corvanta::common::payjoin
