// Wallet helpers, cross-checked against wallycore.
#include <gtest/gtest.h>

#include "client/wallet/helpers.h"
#include "common/types/text_forms.h"
#include "liquid/crypto/hash.h"
#include "tests/support/oracle.h"

namespace corvanta::client::wallet {
namespace {

// Compares the wallet's key, script, address and PSET helpers with results computed by wallycore
// through the shared test oracle. Each test feeds the same input to both sides and compares the
// hex or text forms, so an encoding difference shows as well as a wrong value. Where the oracle
// has no single call for a result, as with the AMP address, the test assembles the script by hand
// from oracle keys first.
constexpr const char* MNEMONIC = "legal winner thank year wave sausage worth useful legal winner thank yellow";

test::Oracle& oracle() { return test::Oracle::shared(); }

TEST(Helpers, MasterBlindingKeyMatchesWallycore)
{
    const auto seed = oracle().call("bip39_seed", {{"mnemonic", MNEMONIC}}).get<std::string>();
    const auto node = oracle().call("slip77_node", {{"seed", seed}}).get<std::string>();
    auto key = wallet_master_blinding_key(MNEMONIC);
    ASSERT_TRUE(key);
    // wallycore returns the whole 64-byte SLIP-21 node; the key is its second half.
    EXPECT_EQ(key->to_hex(), node.substr(64));
    EXPECT_FALSE(wallet_master_blinding_key("not a mnemonic"));
}

TEST(Helpers, RedeemScriptsAndScriptSigsByAccountType)
{
    WalletUtxo native;
    native.account_type = AccountType::native_segwit;
    // The call succeeds but holds no script: a native input has nothing to redeem, which is
    // different from the failure expected below for a nested input without its key.
    EXPECT_FALSE(input_redeem_script(native).value());
    EXPECT_TRUE(input_script_sig(native)->empty());

    const auto pub = oracle().call("ec_public_key", {{"priv", std::string(63, '0') + "7"}}).get<std::string>();
    WalletUtxo nested;
    nested.account_type = AccountType::nested_segwit;
    EXPECT_FALSE(input_redeem_script(nested));  // the key is part of the signing data
    nested.public_key = liquid::PublicKey::from_hex(pub).value();
    const auto scripts = oracle().call("standard_scripts", {{"pubkey", pub}});
    EXPECT_EQ(input_redeem_script(nested).value()->to_hex(), scripts["p2wpkh"].get<std::string>());
    const auto sig = input_script_sig(nested).value();
    EXPECT_EQ(sig.size(), 23u);
    // The scriptSig is one push of the redeem script. That script is 22 bytes (OP_0, a push opcode
    // and a 20-byte key hash), hence the push opcode 0x16 and 23 bytes in total.
    EXPECT_EQ(sig.to_hex(), "16" + scripts["p2wpkh"].get<std::string>());
}

TEST(Helpers, AmpAddressMatchesWallycore)
{
    const auto service = oracle().call("bip32_from_seed", {{"seed", std::string(64, 'a')}})["xpub"].get<std::string>();
    const auto user = oracle().call("bip32_from_seed", {{"seed", std::string(64, 'b')}})["xpub"].get<std::string>();
    const auto service_key = liquid::ExtendedPublicKey::from_base58(service).value();
    const auto user_key = liquid::ExtendedPublicKey::from_base58(user).value();
    const auto master = wallet_master_blinding_key(MNEMONIC).value();
    // Two pointers show that the child keys, and with them the address, follow the pointer.
    for (const std::uint32_t pointer : {1u, 77u}) {
        const auto path = "m/" + std::to_string(pointer);
        const auto s = oracle().call("bip32_derive", {{"key", service}, {"path", path}})["pub"].get<std::string>();
        const auto u = oracle().call("bip32_derive", {{"key", user}, {"path", path}})["pub"].get<std::string>();
        // A 2-of-2 multisig: OP_2, two 33-byte key pushes (0x21), OP_2, OP_CHECKMULTISIG. The
        // service key comes first, and the order matters because swapped keys hash to another
        // address.
        const std::string multisig = "5221" + s + "21" + u + "52ae";
        const auto multisig_bytes = base::from_hex(multisig).value();
        // The multisig is wrapped twice: its SHA-256 becomes a version 0 witness program, and the
        // HASH160 of that program goes into the P2SH output script.
        const auto program = base::from_hex("0020" + base::to_hex(liquid::sha256(multisig_bytes))).value();
        const std::string script = "a914" + base::to_hex(liquid::hash160(program)) + "87";

        // Without a master blinding key the result is the plain, unconfidential address.
        auto plain = amp_address(service_key, user_key, liquid::Network::liquid, pointer, nullptr);
        ASSERT_TRUE(plain) << plain.error().text();
        EXPECT_EQ(plain->multisig_script.to_hex(), multisig);
        EXPECT_EQ(plain->pointer, pointer);
        EXPECT_EQ(plain->address,
                  oracle().call("address_encode", {{"script", script}, {"network", "liquid"}})["address"].get<std::string>());

        // wallycore takes the 64-byte SLIP-21 node and uses its second half as the key.
        const auto blinding_priv =
            oracle().call("slip77_private", {{"node", std::string(64, '0') + master.to_hex()}, {"script", script}}).get<std::string>();
        // The blinding key is derived from the output script, so each pointer's address gets its
        // own. The address carries only the public half.
        const auto blinding_pub = oracle().call("ec_public_key", {{"priv", blinding_priv}}).get<std::string>();
        auto confidential = amp_address(service_key, user_key, liquid::Network::liquid, pointer, &master);
        ASSERT_TRUE(confidential);
        EXPECT_EQ(confidential->address,
                  oracle()
                      .call("address_encode", {{"script", script}, {"network", "liquid"}, {"blinding_pubkey", blinding_pub}})["confidential"]
                      .get<std::string>());
    }
    // Indexes from 0x80000000 up are hardened in BIP32 and cannot be derived from a public key, so
    // the call has to fail.
    EXPECT_FALSE(amp_address(service_key, user_key, liquid::Network::liquid, 0x80000000u, nullptr));
}

TEST(Helpers, ServerUtxoCarriesSecretsAndRedeemScript)
{
    const auto pub = oracle().call("ec_public_key", {{"priv", std::string(63, '0') + "9"}}).get<std::string>();
    WalletUtxo utxo;
    utxo.outpoint.txid = liquid::Txid{liquid::Txid::Array{7}};
    utxo.outpoint.index = 3;
    std::array<std::uint8_t, 32> abf{};
    // A nonzero byte lets the asset_bf check below tell a carried blinding factor from one left at
    // zero.
    abf[0] = 1;
    utxo.secrets = wallet_kit::TxOutSecrets{liquid::AssetId{liquid::AssetId::Array{9}}, base::Secret<32>{abf}, base::Secret<32>{}, 500};
    utxo.account_type = AccountType::native_segwit;
    auto native = to_server_utxo(utxo).value();
    EXPECT_EQ(native.txid.to_display_hex(), utxo.outpoint.txid.to_display_hex());
    EXPECT_EQ(native.vout, 3u);
    EXPECT_EQ(native.asset.to_display_hex(), utxo.secrets.asset.to_display_hex());
    EXPECT_EQ(native.value, 500u);
    EXPECT_EQ(native.asset_bf.secret(), utxo.secrets.abf);
    EXPECT_FALSE(native.redeem_script);
    // The same output is now treated as nested. It needs the public key as well, because the
    // redeem script is built from it.
    utxo.account_type = AccountType::nested_segwit;
    utxo.public_key = liquid::PublicKey::from_hex(pub).value();
    auto nested = to_server_utxo(utxo).value();
    ASSERT_TRUE(nested.redeem_script);
    EXPECT_EQ(base::to_hex(nested.redeem_script->bytes),
              oracle().call("standard_scripts", {{"pubkey", pub}})["p2wpkh"].get<std::string>());
}

TEST(Helpers, PsetBase64RoundTripWithWallycore)
{
    // Counts the seeds that were really compared, since the loop may skip some; without the check
    // after the loop, skipping all of them would pass unnoticed.
    int checked = 0;
    for (int seed = 1; seed <= 8; ++seed) {
        const std::string tx = oracle().call("tx_random", {{"seed", seed}})["hex"];
        const std::string error = oracle().call_error("pset_from_tx", {{"tx", tx}});
        if (!error.empty()) continue;  // wallycore makes PSETs of unsigned transactions only
        const auto theirs = base::from_hex(oracle().call("pset_from_tx", {{"tx", tx}}).get<std::string>()).value();
        auto pset = decode_pset(common::types::base64_encode(theirs));
        ASSERT_TRUE(pset) << pset.error().text();
        const auto text = encode_pset(*pset);
        // wallycore decodes our text back to its own bytes, so this covers both the base64 form
        // and a byte-exact PSET serialization, including field order.
        EXPECT_EQ(oracle().call("base64_to_hex", {{"text", text}}).get<std::string>(), base::to_hex(theirs));
        ++checked;
    }
    EXPECT_GT(checked, 0);
    EXPECT_FALSE(decode_pset("not base64!"));
    // Valid base64 is not enough: three bytes are shorter than the five-byte PSET magic, so this
    // fails in the PSET parser and not in the text decoding.
    EXPECT_FALSE(decode_pset(common::types::base64_encode(base::Bytes{1, 2, 3})));
}

}  // namespace
}  // namespace corvanta::client::wallet
