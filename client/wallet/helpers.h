#pragma once
// Conversions between the worker's wallet records and what signers, the trading
// server and the PSET code expect. Stateless; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "api/shared.h"
#include "base/error.h"
#include "client/wallet/single_sig.h"
#include "liquid/crypto/bip32.h"
#include "liquid/crypto/slip77.h"
#include "liquid/tx/network.h"
#include "liquid/pset/pset.h"
#include "liquid/tx/script.h"

namespace corvanta::client::wallet {

/// The SLIP-77 master blinding key of a mnemonic's BIP39 seed (empty passphrase).
/// Errors: the mnemonic's. Constant time in: mnemonic.
[[nodiscard]] base::Result<liquid::MasterBlindingKey> wallet_master_blinding_key(std::string_view mnemonic);

/// The BIP32 master key of a mnemonic's BIP39 seed (empty passphrase) with `network`'s key
/// versions. Errors: the mnemonic's. Constant time in: mnemonic.
[[nodiscard]] base::Result<liquid::ExtendedPrivateKey> wallet_master_key(std::string_view mnemonic,
                                                                        liquid::Bip32Network network);

/// The redeem script of an input spending `utxo`: none for native segwit, the P2WPKH
/// program of its key for nested segwit. Errors: a nested output without its key.
/// Variable time.
[[nodiscard]] base::Result<std::optional<liquid::Script>> input_redeem_script(const WalletUtxo& utxo);

/// The script signature of such an input: empty for native segwit, otherwise one push
/// of the redeem script (23 bytes for nested segwit). Errors as input_redeem_script.
[[nodiscard]] base::Result<liquid::Script> input_script_sig(const WalletUtxo& utxo);

/// An AMP account address.
struct AmpAddress {
    std::string address;
    std::uint32_t pointer = 0;
    liquid::Script multisig_script;  ///< 2-of-2: service key, user key
};

/// The P2SH-P2WSH 2-of-2 address of `pointer` (both keys derived at that unhardened
/// child), confidential with the SLIP-77 key of its script when a master blinding key
/// is given. Errors: a hardened pointer, a derivation or encoding error. Variable time
/// (constant time in the master blinding key).
[[nodiscard]] base::Result<AmpAddress> amp_address(const liquid::ExtendedPublicKey& service_key,
                                                   const liquid::ExtendedPublicKey& user_key, liquid::Network network,
                                                   std::uint32_t pointer,
                                                   const liquid::MasterBlindingKey* master_blinding_key);

/// The trading server's record of an input: outpoint, secrets and redeem script (none
/// for native segwit). Errors as input_redeem_script. Variable time.
[[nodiscard]] base::Result<api::market_api::Utxo> to_server_utxo(const WalletUtxo& utxo);

/// A PSET from its base64 text. Errors: the text is not base64, or the bytes not a PSET.
[[nodiscard]] base::Result<liquid::Pset> decode_pset(std::string_view base64);
/// The base64 text of a PSET's consensus encoding.
[[nodiscard]] std::string encode_pset(const liquid::Pset& pset);

}  // namespace corvanta::client::wallet
