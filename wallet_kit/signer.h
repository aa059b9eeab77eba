#pragma once
// The software signer of single-signature wallets: keys from a BIP39 mnemonic (no
// passphrase), the SLIP-77 master blinding key, the account descriptors, and signing
// of the transaction inputs that spend the wallet's own outputs.
//
// Thread safety: const members may be called from any thread.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/error.h"
#include "liquid/crypto/bip32.h"
#include "liquid/crypto/slip77.h"
#include "liquid/descriptor/descriptor.h"
#include "liquid/tx/network.h"
#include "liquid/tx/transaction.h"
#include "wallet_kit/wallet.h"

namespace corvanta::wallet_kit {

/// 1776 on Liquid, 1 on Liquid Testnet and regtest.
[[nodiscard]] std::uint32_t coin_type(liquid::Network network);

class SoftwareSigner {
public:
    /// Errors: the mnemonic's (bip39.h), a non-Liquid network. Constant time in: mnemonic.
    [[nodiscard]] static base::Result<SoftwareSigner> from_mnemonic(std::string_view mnemonic, liquid::Network network);

    SoftwareSigner(SoftwareSigner&&) noexcept = default;
    SoftwareSigner& operator=(SoftwareSigner&&) noexcept = default;

    [[nodiscard]] liquid::Fingerprint fingerprint() const { return m_master.fingerprint(); }
    [[nodiscard]] const liquid::MasterBlindingKey& master_blinding_key() const { return m_blinding; }
    /// The account key at purpose'/coin'/0' (84' native, 49' nested segwit).
    [[nodiscard]] base::Result<liquid::ExtendedPublicKey> account_xpub(liquid::DescriptorScript script) const;
    /// ct(slip77(K),elwpkh([F/84h/Ch/0h]X/<0;1>/*))#checksum, or the elsh(wpkh(...)) form.
    /// The text contains the master blinding key: never log it.
    [[nodiscard]] base::Result<std::string> descriptor(liquid::DescriptorScript script) const;

    /// Signs every input of `tx` that spends an output of `wallet` whose descriptor key
    /// comes from this signer (P2WPKH or P2SH-P2WPKH, SIGHASH_ALL). Returns how many
    /// inputs were signed. Errors: a derivation failure, a descriptor of another key.
    [[nodiscard]] base::Result<std::size_t> sign_transaction(liquid::Transaction& tx, const Wallet& wallet) const;

    /// PSET signing; PSETs are not wired in yet. Errors: unsupported.
    [[nodiscard]] base::Result<std::size_t> sign_pset(base::ByteSpan pset, const Wallet& wallet) const;

private:
    SoftwareSigner(liquid::ExtendedPrivateKey master, liquid::MasterBlindingKey blinding, liquid::Network network)
        : m_master{std::move(master)}, m_blinding{std::move(blinding)}, m_network{network}
    {
    }
    liquid::ExtendedPrivateKey m_master;
    liquid::MasterBlindingKey m_blinding;
    liquid::Network m_network;
};

}  // namespace corvanta::wallet_kit
