// AMP keys, 2-of-2 scripts and addresses checked with the oracle (wallycore), the
// software signer, and the turning of backend outputs and transactions into unblinded
// records.
#include <gtest/gtest.h>

#include "amp/keys/network.h"
#include "amp/keys/scripts.h"
#include "amp/keys/signer.h"
#include "liquid/crypto/hash.h"
#include "liquid/ct/nonce.h"
#include "liquid/ct/unblind.h"
#include "tests/support/oracle.h"

namespace corvanta::amp {
namespace {

// Checks key derivation, scripts, signing and unblinding for accounts that all come from one fixed
// mnemonic. A signer gives the user's key and the master blinding key, the gait path gives the
// service's key, and both meet in an AccountKeys from which addresses are derived by pointer. The
// derivation and signing tests compare results with the oracle, which computes them independently
// from the same public inputs. The unblinding tests instead blind an output to an account address
// themselves, then check that the account can open it and that altered copies are refused or
// skipped.
constexpr const char* MNEMONIC = "legal winner thank year wave sausage worth useful legal winner thank yellow";

// Each call builds a new signer, but the mnemonic is fixed, so signers for the same network hold
// the same keys. That is why the helpers below can each make their own and still agree with one
// another.
std::shared_ptr<SwSigner> signer(AmpNetwork network = AmpNetwork::liquid)
{
    auto s = SwSigner::create(network, MNEMONIC);
    EXPECT_TRUE(s);
    return *s;
}

// Joins the two halves of a 2-of-2 account: the user's key comes from the signer, the service's
// key from its public key and chain code walked along the gait path. Both must use the same
// subaccount number, or the scripts would match no real account.
AccountKeys account(const ServiceKey& service, AmpNetwork network, const std::string& gait, std::uint32_t subaccount)
{
    auto s = signer(network);
    auto user = user_xpub_for_subaccount(*s, subaccount);
    auto svc = service_xpub_for_subaccount(service, network, gait, subaccount);
    EXPECT_TRUE(user && svc);
    return AccountKeys{network, *s->get_master_blinding_key(), *user, *svc, subaccount};
}

// The path depends on the signer alone, not on the service or subaccount, so one value serves all
// the cases below.
std::string gait_hex()
{
    auto gait = gait_path_for_signer(*signer());
    return base::to_hex(*gait);
}

TEST(AmpKeys, GaitPathAndAddressesMatchTheOracle)
{
    auto& oracle = test::Oracle::shared();
    const auto s = signer();
    const std::array<std::uint32_t, 1> registration{REGISTRATION_PATH};
    const auto reg = *s->get_xpub(registration);
    // The oracle gets only the chain code and compressed public key at the registration path, so
    // the gait path needs no private key once that xpub is known.
    EXPECT_EQ(gait_hex(), oracle.call("amp_gait_path", {{"chain_code", base::to_hex(reg.chain_code())},
                                                        {"pub", base::to_hex(reg.public_key().compressed())}})
                              .get<std::string>());

    struct Case {
        const char* name;
        ServiceKey service;
        AmpNetwork network;
        const char* oracle_network;
        std::uint32_t subaccount;
    };
    // Each case has its own subaccount (1, 3 and 2), so a derivation that ignored the number or
    // fixed it at 1 would fail.
    const std::vector<Case> cases{
        {"liquid", default_backend(AmpNetwork::liquid)->service, AmpNetwork::liquid, "liquid", 1},
        {"testnet", default_backend(AmpNetwork::liquid_testnet)->service, AmpNetwork::liquid_testnet, "liquid_testnet", 3},
        {"local service key", local_service_key(), AmpNetwork::liquid, "liquid", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The gait path comes from a liquid signer even in the testnet case. This works because
        // the network alters how extended keys are serialized, not the chain code or public key
        // the path is made from.
        const auto keys = account(c.service, c.network, gait_hex(), c.subaccount);
        // Zero is the first address of an account and must not be treated as missing; 1000 does
        // not fit in one byte, so truncation would show.
        for (const std::uint32_t pointer : {0U, 1U, 7U, 1000U}) {
            auto mine = amp_address_for_pointer(keys, pointer);
            ASSERT_TRUE(mine);
            const auto expected = oracle.call(
                "amp_address", {{"service_pub", base::to_hex(c.service.public_key)},
                                {"service_chain_code", base::to_hex(c.service.chain_code)},
                                {"gait_path", gait_hex()},
                                {"subaccount", c.subaccount},
                                {"user_xpub", keys.user_key.to_base58()},
                                {"pointer", pointer},
                                {"master_blinding_key", base::to_hex(keys.master_blinding_key.span())},
                                {"network", c.oracle_network}});
            EXPECT_EQ(mine->witness_script.to_hex(), expected["witness_script"].get<std::string>());
            EXPECT_EQ(mine->script_pubkey.to_hex(), expected["script_pubkey"].get<std::string>());
            EXPECT_EQ(mine->address, expected["confidential_address"].get<std::string>());
            // OP_2 takes 1 byte, each of the two compressed keys 1 length byte plus 33, then OP_2
            // and OP_CHECKMULTISIG 1 each: 1 + 34 + 34 + 1 + 1 = 71.
            EXPECT_EQ(mine->witness_script.size(), 71U);
            // This is the user's signing path. Only the first two steps are hardened; the branch 1
            // and the pointer are not, so the public account key is enough to derive addresses.
            // For subaccount 1 and pointer 7 it reads 3', 1', 1, 7.
            EXPECT_EQ(mine->path, (std::vector<std::uint32_t>{3 | HARDENED, c.subaccount | HARDENED, 1, pointer}));
            // The service's key comes first.
            const auto service_pub = keys.service_key.derive(pointer)->public_key().compressed();
            // The offset of 2 skips OP_2 and the length byte of the first push. Key order matters:
            // swapping the keys gives another script hash and so another address.
            EXPECT_TRUE(std::equal(service_pub.begin(), service_pub.end(), mine->witness_script.bytes().begin() + 2));
        }
        // Checks the service's account key itself, before any pointer is applied. The oracle call
        // still needs a pointer, and 0 will do because this key is the same for all of them.
        EXPECT_EQ(base::to_hex(keys.service_key.public_key().compressed()),
                  oracle.call("amp_address", {{"service_pub", base::to_hex(c.service.public_key)},
                                              {"service_chain_code", base::to_hex(c.service.chain_code)},
                                              {"gait_path", gait_hex()},
                                              {"subaccount", c.subaccount},
                                              {"user_xpub", keys.user_key.to_base58()},
                                              {"pointer", 0},
                                              {"master_blinding_key", base::to_hex(keys.master_blinding_key.span())},
                                              {"network", c.oracle_network}})["service_xpub_pub"]
                      .get<std::string>());
    }
}

TEST(AmpKeys, GaitPathErrorsAndPairOrder)
{
    const auto service = local_service_key();
    // The cases fail at different stages: "zz" has no hex digits, "abc" has an odd number of them,
    // and "abcdef" decodes to 3 bytes but has a size the path cannot have.
    const std::vector<std::pair<std::string, std::string>> refused{
        {"zz", "protocol error: invalid gait_path hex"},
        {"abc", "protocol error: invalid gait_path hex"},
        {"abcdef", "protocol error: invalid gait_path size"},
    };
    for (const auto& [gait, text] : refused) {
        auto key = service_xpub_for_subaccount(service, AmpNetwork::liquid, gait, 1);
        ASSERT_FALSE(key);
        EXPECT_EQ(key.error().display(), text);
    }
    // Both paths hold the same two-byte groups, 0001 and 0002, in opposite order. Child derivation
    // is not commutative, so equal keys here would mean the order was lost.
    auto ab = service_xpub_for_subaccount(service, AmpNetwork::liquid, "00010002", 1);
    auto ba = service_xpub_for_subaccount(service, AmpNetwork::liquid, "00020001", 1);
    ASSERT_TRUE(ab && ba);
    EXPECT_NE(ab->public_key().compressed(), ba->public_key().compressed());
    // Pointers from 2^31 on cannot be derived unhardened: refused, never hardened.
    const auto keys = account(service, AmpNetwork::liquid, gait_hex(), 1);
    // This is the smallest refused pointer, 2^31; one less, 0x7fffffff, is the highest index of
    // the unhardened range.
    auto hardened = amp_address_for_pointer(keys, 0x80000000U);
    ASSERT_FALSE(hardened);
    EXPECT_EQ(hardened.error().kind(), ErrorKind::protocol_error);
}

TEST(AmpSigner, SignsLoginMessagesTheOracleVerifies)
{
    auto& oracle = test::Oracle::shared();
    const auto s = signer();
    const std::string message = std::string{login_message_prefix()} + "0123456789abcdef";
    // The lengths pin fixed protocol texts. A character lost or added in one of them would change
    // what is signed or compared, and it shows here first.
    EXPECT_EQ(login_message_prefix().size(), 27U);
    EXPECT_EQ(gait_path_key().size(), 30U);
    EXPECT_EQ(user_not_found_uri().size(), 44U);
    const std::array<std::uint32_t, 1> path{LOGIN_PATH};
    auto sig = s->sign_message(path, message);
    ASSERT_TRUE(sig);
    // The oracle gets the root xpub and the path and derives the verifying key itself, so this
    // checks the signature and the choice of key together. It can only work for an unhardened
    // path, since an xpub has no hardened children.
    EXPECT_TRUE(oracle.call("amp_verify_message", {{"xpub", s->get_xpub({})->to_base58()},
                                                   {"path", {LOGIN_PATH}},
                                                   {"message", message},
                                                   {"der", base::to_hex(sig->der())}})
                    .get<bool>());
    // An empty path names the root key, so this also checks the step from mnemonic to seed to
    // root.
    EXPECT_EQ(s->get_xpub({})->to_base58(),
              oracle.call("amp_xpub", {{"mnemonic", MNEMONIC}, {"path", nlohmann::json::array()}, {"testnet", false}})
                  .get<std::string>());
    // The network changes the key versions only.
    const auto t = signer(AmpNetwork::liquid_testnet);
    EXPECT_EQ(*t->get_master_blinding_key(), *s->get_master_blinding_key());
    EXPECT_EQ(t->get_xpub(path)->public_key().compressed(), s->get_xpub(path)->public_key().compressed());
    EXPECT_NE(t->get_xpub({})->to_base58(), s->get_xpub({})->to_base58());
    EXPECT_FALSE(SwSigner::create(AmpNetwork::liquid, "not a mnemonic"));
}

// The first byte is 0x25 and the other 31 are zero, in internal byte order.
const liquid::AssetId ASSET = liquid::AssetId::from_internal(std::array<std::uint8_t, 32>{0x25});

// Plays the sender: blinds `value` to the account's address at `pointer` and returns the output as
// the backend would list it. The result is consistent as returned; tests then change single fields
// to break it in one way at a time.
Utxo blinded_utxo(const AccountKeys& keys, std::uint32_t pointer, std::uint64_t value)
{
    auto address = amp_address_for_pointer(keys, pointer);
    auto blinding = blinding_private_key(keys.master_blinding_key, address->script_pubkey.span());
    std::array<std::uint8_t, 32> eph_bytes{};
    eph_bytes.fill(0x42);
    auto ephemeral = liquid::PrivateKey::from_bytes(eph_bytes);
    const auto receiver = blinding->public_key().compressed();
    // The sender combines the receiver's public blinding key with the ephemeral secret. The
    // receiver reaches the same nonce from its private blinding key and the ephemeral public key,
    // which is why the latter is stored as the nonce commitment below.
    auto nonce = liquid::ct::ecdh_nonce(receiver, ephemeral->secret());
    // Constant blinding factors make the commitments repeatable: two calls with equal arguments
    // commit to the asset and value identically, so secrets opened from one output fit the other.
    std::array<std::uint8_t, 32> abf{};
    abf.fill(0x11);
    std::array<std::uint8_t, 32> vbf{};
    vbf.fill(0x22);
    auto out = liquid::ct::blind_output(ASSET.bytes(), base::Secret<32>{std::span<const std::uint8_t, 32>{abf}},
                                        base::Secret<32>{std::span<const std::uint8_t, 32>{vbf}}, value, *nonce,
                                        address->script_pubkey.span());
    EXPECT_TRUE(out);
    Utxo u;
    u.txhash = liquid::Txid::from_internal(std::array<std::uint8_t, 32>{7});
    // The output index follows the pointer, so outputs at different pointers also have different
    // outpoints although they share a transaction id.
    u.pt_idx = pointer;
    u.pointer = pointer;
    u.subaccount = keys.subaccount;
    u.asset_tag = *liquid::ConfidentialAsset::from_commitment(out->asset_commitment);
    u.commitment = *liquid::ConfidentialValue::from_commitment(out->value_commitment);
    u.nonce_commitment = *liquid::ConfidentialNonce::from_pubkey(ephemeral->public_key().compressed());
    u.script = address->script_pubkey;
    u.range_proof = out->range_proof;
    return u;
}

TEST(AmpUnblinding, OutputsOfTheAccountOnly)
{
    const auto keys = account(local_service_key(), AmpNetwork::liquid, gait_hex(), 1);
    auto mine = blinded_utxo(keys, 3, 5000);
    auto opened = unblind_amp_utxo(keys, mine);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->secrets.value, 5000U);
    EXPECT_EQ(opened->secrets.asset, ASSET);
    EXPECT_EQ(opened->redeem_script, liquid::p2wsh_of(opened->witness_script));

    // A script that is not the account's for the pointer named: refused.
    auto foreign = blinded_utxo(keys, 3, 5000);
    // The script stays the one for pointer 3, while the account now derives the one for pointer 4,
    // so they no longer match.
    foreign.pointer = 4;
    EXPECT_FALSE(unblind_amp_utxo(keys, foreign));
    // Mixed explicit and confidential fields: refused.
    auto mixed = blinded_utxo(keys, 3, 5000);
    mixed.commitment = liquid::ConfidentialValue::from_amount(liquid::Amount{5000});
    EXPECT_FALSE(unblind_amp_utxo(keys, mixed));
    // Explicit both: zero blinding factors.
    auto plain = blinded_utxo(keys, 5, 1);
    // The value becomes 77 rather than the blinded 1, so the check below can tell which one was
    // read. The leftover range proof and nonce must not matter once both fields are explicit.
    plain.commitment = liquid::ConfidentialValue::from_amount(liquid::Amount{77});
    plain.asset_tag = liquid::ConfidentialAsset::from_id(ASSET);
    auto explicit_out = unblind_amp_utxo(keys, plain);
    ASSERT_TRUE(explicit_out);
    EXPECT_EQ(explicit_out->secrets.value, 77U);
    EXPECT_FALSE(explicit_out->secrets.value_blinded());

    // Known secrets open an output without rewinding it (this one has no range proof
    // left); secrets that do not open it are not taken.
    auto proofless = blinded_utxo(keys, 3, 5000);
    // Without a proof there is nothing to rewind, so only secrets supplied from outside can open
    // the output.
    proofless.range_proof.reset();
    EXPECT_FALSE(unblind_amp_utxo(keys, proofless));
    const OutputSecrets good = opened->secrets.clone();
    OutputSecrets bad = opened->secrets.clone();
    // The commitment is to 5000, so 4999 with the same blinding factors does not reproduce it.
    // Supplied secrets are thus checked against the output before use.
    bad.value = 4999;
    EXPECT_TRUE(unblind_amp_utxo(keys, proofless, [&](const liquid::OutPoint&) { return &good; }));
    EXPECT_FALSE(unblind_amp_utxo(keys, proofless, [&](const liquid::OutPoint&) { return &bad; }));

    // An output that cannot be opened is left out instead of failing the whole list, and the rest
    // keep their order: 5000, then 77.
    const auto list = unblind_amp_utxo_list(keys, {mine, foreign, plain});
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[0].secrets.value, 5000U);
    EXPECT_EQ(list[1].secrets.value, 77U);
}

TEST(AmpUnblinding, TransactionAmountsAndEntries)
{
    const auto keys = account(local_service_key(), AmpNetwork::liquid, gait_hex(), 1);
    const auto blinded = blinded_utxo(keys, 3, 30);
    Transaction tx;
    tx.txhash = liquid::Txid::from_internal(std::array<std::uint8_t, 32>{9});
    tx.created_at_ts = 5;
    TransactionEp spent;  // 100 of the asset spent
    spent.is_relevant = true;
    spent.prevtxhash = liquid::Txid::from_internal(std::array<std::uint8_t, 32>{8});
    spent.previdx = 0;
    spent.asset_tag = liquid::ConfidentialAsset::from_id(ASSET);
    spent.commitment = liquid::ConfidentialValue::from_amount(liquid::Amount{100});
    // The copy still carries the previous transaction id, so it has to be reset to give the input
    // no outpoint.
    TransactionEp nameless = spent;  // a blinded input without its previous outpoint: not unblinded
    nameless.prevtxhash.reset();
    nameless.asset_tag = blinded.asset_tag;
    nameless.commitment = blinded.commitment;
    TransactionEp other = spent;  // someone else's input
    other.is_relevant = false;
    other.previdx = 1;
    TransactionEp change;  // 30 received back, blinded
    change.is_output = true;
    change.is_relevant = true;
    change.pt_idx = 3;
    change.asset_tag = blinded.asset_tag;
    change.commitment = blinded.commitment;
    change.nonce_commitment = blinded.nonce_commitment;
    change.script = blinded.script;
    change.range_proof = blinded.range_proof;
    tx.eps = {spent, nameless, other, change};

    // The caller owns this map and passes it to both calls; it carries opened secrets from one to
    // the next.
    std::map<liquid::OutPoint, OutputSecrets> secrets;
    auto record = unblind_amp_transaction(keys.master_blinding_key, secrets, tx);
    // 30 received minus 100 spent gives -70. The nameless and the foreign input add nothing to it.
    EXPECT_EQ(record.amounts.at(ASSET), -70);
    // Of three inputs, the nameless one is dropped and the other two stay in order, so index 1
    // below is the foreign one.
    ASSERT_EQ(record.inputs.size(), 2U);
    EXPECT_TRUE(record.inputs[0].unblinded);
    EXPECT_FALSE(record.inputs[1].unblinded);  // not relevant: no secrets, no amount
    ASSERT_EQ(record.outputs.size(), 1U);
    EXPECT_EQ(record.outputs[0].unblinded->value, 30U);
    // The explicit input needs no rewinding and leaves no entry.
    EXPECT_EQ(secrets.size(), 1U);  // the rewound output, for the next time

    // The next time the cache answers: no range proof needed.
    tx.eps[3].range_proof.reset();
    // Entry 3 is the blinded output. It can no longer be rewound, so the 30 must come from the map
    // filled by the first call.
    auto again = unblind_amp_transaction(keys.master_blinding_key, secrets, tx);
    EXPECT_EQ(again.outputs[0].unblinded->value, 30U);
}

}  // namespace
}  // namespace corvanta::amp
