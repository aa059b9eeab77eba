/*
 * Turns one mnemonic into a master key and a blinding key, builds watch-only descriptors from
 * them, and signs a wallet's inputs. Both keys come from the same seed and are kept with the
 * network, which fixes the derivation path and key encoding. The origin written into a descriptor
 * closes the loop: signing compares its fingerprint with the master key and derives the account
 * from its path.
 */
#include "wallet_kit/signer.h"

#include "liquid/crypto/bip39.h"
#include "liquid/tx/sign.h"

namespace corvanta::wallet_kit {

using base::ErrorCode;
using base::fail;
using liquid::BIP32_HARDENED;
using liquid::DescriptorScript;

std::uint32_t coin_type(liquid::Network network) { return network == liquid::Network::liquid ? 1776 : 1; }

namespace {

// Three hardened steps: purpose, coin type, account 0. For elwpkh on the liquid network that is
// 84h/1776h/0h; other scripts take 49, other networks coin type 1.
liquid::Bip32Path account_path(DescriptorScript script, liquid::Network network)
{
    std::uint32_t purpose = script == DescriptorScript::elwpkh ? 84 : 49;
    return {purpose | BIP32_HARDENED, coin_type(network) | BIP32_HARDENED, 0 | BIP32_HARDENED};
}

}  // namespace

base::Result<SoftwareSigner> SoftwareSigner::from_mnemonic(std::string_view mnemonic, liquid::Network network)
{
    if (!liquid::network_params(network).is_elements) return fail(ErrorCode::invalid_input, "signer needs a Liquid network");
    auto seed = liquid::mnemonic_to_seed(mnemonic, "");
    if (!seed) return std::unexpected(seed.error());
    auto bip32_net = network == liquid::Network::liquid ? liquid::Bip32Network::mainnet : liquid::Bip32Network::testnet;
    auto master = liquid::ExtendedPrivateKey::from_seed(seed->span(), bip32_net);
    if (!master) return std::unexpected(master.error());
    auto blinding = liquid::MasterBlindingKey::from_seed(seed->span());
    return SoftwareSigner{std::move(*master), std::move(blinding), network};
}

base::Result<liquid::ExtendedPublicKey> SoftwareSigner::account_xpub(DescriptorScript script) const
{
    // Hardened steps can't be derived from a public key, so the private account is derived first
    // and only then reduced to its public half.
    auto account = m_master.derive_path(account_path(script, m_network));
    if (!account) return std::unexpected(account.error());
    return account->neuter();
}

base::Result<std::string> SoftwareSigner::descriptor(DescriptorScript script) const
{
    auto xpub = account_xpub(script);
    if (!xpub) return std::unexpected(xpub.error());
    std::string origin = base::to_hex(m_master.fingerprint()) + "/" +
                         liquid::format_bip32_path(account_path(script, m_network), 'h');
    // The two chains and the index after the xpub are unhardened, so addresses can be derived
    // without private keys; sign_transaction walks the same two steps.
    std::string key = "[" + origin + "]" + xpub->to_base58() + "/<0;1>/*";
    std::string body = script == DescriptorScript::elwpkh ? "elwpkh(" + key + ")" : "elsh(wpkh(" + key + "))";
    return liquid::add_descriptor_checksum("ct(slip77(" + m_blinding.to_hex() + ")," + body + ")");
}

base::Result<std::size_t> SoftwareSigner::sign_transaction(liquid::Transaction& tx, const Wallet& wallet) const
{
    const auto& key = wallet.descriptor().key();
    // Refused before tx is touched.
    if (!key.origin || key.origin->fingerprint != m_master.fingerprint())
        return fail(ErrorCode::invalid_input, "wallet descriptor belongs to another key");
    auto account = m_master.derive_path(key.origin->path);
    if (!account) return std::unexpected(account.error());
    std::map<liquid::OutPoint, WalletTxOut> own;
    for (auto& out : wallet.txos()) own.emplace(out.outpoint, std::move(out));
    std::size_t signed_count = 0;
    for (std::size_t i = 0; i < tx.inputs.size(); ++i) {
        auto it = own.find(tx.inputs[i].prevout);
        // Inputs the wallet doesn't own are skipped without error, so the count may be below the
        // number of inputs, even 0.
        if (it == own.end()) continue;
        // Chain 1, index 5 gives account/1/5.
        auto child = account->derive_path(liquid::Bip32Path{static_cast<std::uint32_t>(it->second.chain), it->second.index});
        if (!child) return std::unexpected(child.error());
        // The spent output's value goes in because a segwit signature commits to it.
        auto r = wallet.descriptor().script_kind() == DescriptorScript::elwpkh
                     ? liquid::sign_p2wpkh_input(tx, i, child->private_key(), it->second.value_field)
                     : liquid::sign_p2sh_p2wpkh_input(tx, i, child->private_key(), it->second.value_field);
        // Returns midway without undoing inputs already handled.
        if (!r) return std::unexpected(r.error());
        ++signed_count;
    }
    return signed_count;
}

base::Result<std::size_t> SoftwareSigner::sign_pset(base::ByteSpan, const Wallet&) const
{
    return fail(ErrorCode::unsupported, "signing a PSET is not supported yet");
}

}  // namespace corvanta::wallet_kit
