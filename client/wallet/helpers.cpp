/*
 * Derives a wallet's keys and AMP addresses, and converts its UTXOs and PSETs into the forms that
 * signers and the trading server take. The script helpers build on one another:
 * input_redeem_script decides per account type, and both input_script_sig and to_server_utxo reuse
 * its answer, so a new account type is handled there first. Errors pass through to the caller
 * unchanged.
 */
#include "client/wallet/helpers.h"

#include "common/types/text_forms.h"
#include "liquid/crypto/bip39.h"
#include "liquid/crypto/hash.h"
#include "liquid/tx/address.h"

namespace corvanta::client::wallet {

base::Result<liquid::MasterBlindingKey> wallet_master_blinding_key(std::string_view mnemonic)
{
    auto seed = liquid::mnemonic_to_seed(mnemonic, "");
    if (!seed) return std::unexpected(seed.error());
    // The full 64-byte BIP39 seed goes in, the same one wallet_master_key uses, so one mnemonic
    // restores both the spending and the blinding keys.
    return liquid::MasterBlindingKey::from_seed(std::span<const std::uint8_t>{seed->data(), 64});
}

base::Result<liquid::ExtendedPrivateKey> wallet_master_key(std::string_view mnemonic, liquid::Bip32Network network)
{
    auto seed = liquid::mnemonic_to_seed(mnemonic, "");
    if (!seed) return std::unexpected(seed.error());
    return liquid::ExtendedPrivateKey::from_seed(seed->span(), network);
}

// The result has two layers: an error means the record lacks data its account type needs, while a
// successful empty optional means the input has no redeem script. Callers must test both.
base::Result<std::optional<liquid::Script>> input_redeem_script(const WalletUtxo& utxo)
{
    switch (utxo.account_type) {
    case AccountType::native_segwit:
        return std::optional<liquid::Script>{};
    case AccountType::nested_segwit:
        break;
    case AccountType::amp:
        if (!utxo.witness_script) return base::fail(base::ErrorCode::internal, "AMP output without its witness script");
        return std::optional<liquid::Script>{liquid::p2wsh_of(*utxo.witness_script)};
    }
    if (!utxo.public_key) return base::fail(base::ErrorCode::internal, "nested segwit output without its public key");
    const auto key = utxo.public_key->compressed();
    return std::optional<liquid::Script>{liquid::p2wpkh_of_pubkey(key)};
}

base::Result<liquid::Script> input_script_sig(const WalletUtxo& utxo)
{
    auto redeem = input_redeem_script(utxo);
    if (!redeem) return std::unexpected(redeem.error());
    if (!*redeem) return liquid::Script{};
    base::Bytes script;
    // The redeem script is pushed as a single data item, as P2SH spending requires: a 22-byte
    // P2WPKH program gives 23 bytes, a 34-byte P2WSH program gives 35.
    liquid::append_push(script, (*redeem)->span());
    return liquid::Script{std::move(script)};
}

base::Result<AmpAddress> amp_address(const liquid::ExtendedPublicKey& service_key, const liquid::ExtendedPublicKey& user_key,
                                     liquid::Network network, std::uint32_t pointer,
                                     const liquid::MasterBlindingKey* master_blinding_key)
{
    auto service = service_key.derive(pointer);
    if (!service) return std::unexpected(service.error());
    auto user = user_key.derive(pointer);
    if (!user) return std::unexpected(user.error());
    const auto service_bytes = service->public_key().compressed();
    const auto user_bytes = user->public_key().compressed();
    // Key order is part of the address, because swapping the keys changes the script hash. Swap
    // signing also relies on it: it expects the user's key at byte 36, after the threshold opcode
    // (1), the service key with its push byte (34) and the user key's own push byte (1).
    auto multisig = liquid::multisig_script(2, {base::Bytes(service_bytes.begin(), service_bytes.end()),
                                                base::Bytes(user_bytes.begin(), user_bytes.end())});
    if (!multisig) return std::unexpected(multisig.error());
    const liquid::Script witness_program = liquid::p2wsh_of(*multisig);
    const liquid::Script script_pubkey = liquid::p2sh_of(witness_program);
    std::optional<liquid::BlindingPubKey> blinding;
    if (master_blinding_key != nullptr) {
        // The blinding key is derived from the final P2SH script, so the script has to be complete
        // first. Without a master key the address is encoded unblinded.
        auto key = master_blinding_key->blinding_public_key(script_pubkey.span());
        if (!key) return std::unexpected(key.error());
        blinding = key->compressed();
    }
    auto text = liquid::encode_address(network, script_pubkey, blinding);
    if (!text) return std::unexpected(text.error());
    return AmpAddress{std::move(*text), pointer, std::move(*multisig)};
}

base::Result<api::market_api::Utxo> to_server_utxo(const WalletUtxo& utxo)
{
    auto redeem = input_redeem_script(utxo);
    if (!redeem) return std::unexpected(redeem.error());
    api::market_api::Utxo record;
    record.txid = utxo.outpoint.txid;
    record.vout = utxo.outpoint.index;
    record.asset = utxo.secrets.asset;
    // The blinding factors are cloned because the wallet's record is const and keeps its own.
    record.asset_bf = api::BlindingFactor{utxo.secrets.abf.clone()};
    record.value = utxo.secrets.value;
    record.value_bf = api::BlindingFactor{utxo.secrets.vbf.clone()};
    if (*redeem) record.redeem_script = api::HexBytes{(*redeem)->bytes()};
    return record;
}

base::Result<liquid::Pset> decode_pset(std::string_view base64)
{
    auto bytes = common::types::base64_decode(base64);
    if (!bytes) return std::unexpected(bytes.error());
    return liquid::Pset::parse(*bytes);
}

std::string encode_pset(const liquid::Pset& pset) { return common::types::base64_encode(pset.serialize()); }

}  // namespace corvanta::client::wallet
