// The device flows against the Jade double and the PIN-server double: unlocking through
// the relay, keys, message and transaction signing with anti-exfil, and the refusal of
// a signature that does not match the device's commitment; the host side of anti-exfil
// cross-checked with wallycore.
#include <gtest/gtest.h>

#include "jade/anti_exfil.h"
#include "jade/jade_ops.h"
#include "liquid/crypto/hash.h"
#include "liquid/tx/script.h"
#include "liquid/tx/sighash.h"
#include "liquid/tx/transaction.h"
#include "tests/jade/double_rig.h"
#include "tests/support/oracle.h"

namespace corvanta::jade {
namespace {

using namespace std::chrono_literals;
using test::Doubles;
using test::Manager;

// The top bit of a BIP 32 index marks a hardened child: 84 | H is 0x80000054, while plain 84 is
// the ordinary child.
constexpr std::uint32_t H = 0x8000'0000U;

class JadeFlows : public testing::Test {
protected:
    Doubles doubles;
    // Declared after the doubles and before the handle, since it needs the PIN server's URL and
    // the handle is opened through it.
    Manager manager{doubles.pin_url};
    std::shared_ptr<JadeHandle> jade = manager.open(doubles.tcp_id);

    // ASSERT needs a function returning void and leaves only this helper; the test that called it
    // goes on.
    void unlock()
    {
        auto unlocked = unlock_jade(*jade, JadeNetwork::Liquid);
        ASSERT_TRUE(unlocked) << unlocked.error().text();
    }
    // Needs an unlocked device. A hardened child can't be derived from an extended public key, so
    // a path with such a step is asked of the device; another path is derived here from the root
    // key. For example {82604462} is below H and is derived on the host, while {84 | H, ...} is
    // fetched. The root is requested in both cases, so the call leaves requests in the double's
    // log.
    liquid::PublicKey key_at(const Path& path)
    {
        auto root = jade_xpub(*jade, JadeNetwork::Liquid, {});
        EXPECT_TRUE(root);
        bool hardened = false;
        for (auto i : path) hardened = hardened || (i & H) != 0;
        if (!hardened) return root->derive_path(path)->public_key();
        return jade_xpub(*jade, JadeNetwork::Liquid, path)->public_key();
    }
};

TEST_F(JadeFlows, UnlockThroughThePinServerThenAgainAfterLocking)
{
    unlock();  // first unlock: the PIN is set on the server
    // The log was cleared by this read, so the next comparison sees the second unlock alone.
    EXPECT_EQ(doubles.methods(), (std::vector<std::string>{"get_version_info", "auth_user", "handshake_init", "pin"}));
    EXPECT_EQ(manager.statuses, (std::vector<JadeStatus>{JadeStatus::AuthUser, JadeStatus::Idle}));
    unlock();  // already unlocked: nothing more than the state
    EXPECT_EQ(doubles.methods(), std::vector<std::string>{"get_version_info"});

    doubles.control({{"cmd", "lock"}});
    unlock();  // the PIN is checked by the server this time
    EXPECT_EQ(doubles.methods(), (std::vector<std::string>{"get_version_info", "auth_user", "handshake_init", "pin"}));

    doubles.control({{"cmd", "lock"}});
    // Makes the PIN differ from the one set at the first unlock, so the server's check fails and
    // the flow ends in its general error, not in a device error.
    doubles.control({{"cmd", "pin"}, {"pin", "000000"}});
    auto wrong = unlock_jade(*jade, JadeNetwork::Liquid);
    ASSERT_FALSE(wrong);
    EXPECT_EQ(wrong.error().text(), "unlock failed");
}

TEST_F(JadeFlows, AnOversizedPinServerAnswerEndsTheUnlock)
{
    // Sent to the PIN peer, not to the Jade: the fault is in the answer that the host relays
    // between the two.
    doubles.pin.control({{"cmd", "fault"}, {"mode", "reply_huge"}, {"count", 1}});
    auto r = unlock_jade(*jade, JadeNetwork::Liquid);
    ASSERT_FALSE(r);
    // Nothing of the answer reaches the device.
    EXPECT_EQ(doubles.methods(), (std::vector<std::string>{"get_version_info", "auth_user", "handshake_init"}));
    // The status returns to Idle on the failing path as well, so a display is not left asking for
    // the PIN.
    EXPECT_EQ(manager.statuses, (std::vector<JadeStatus>{JadeStatus::AuthUser, JadeStatus::Idle}));
}

TEST_F(JadeFlows, UnlockRefusesOtherStatesWithoutAskingForThePin)
{
    // An uninitialized device gets a text that tells the user what to do; the other two states are
    // named in a general error.
    const struct {
        const char* state;
        const char* error;
    } cases[] = {{"UNINIT", "please initialize Jade first"},
                 {"TEMP", "unexpected jade state: Temp"},
                 {"UNSAVED", "unexpected jade state: Unsaved"}};
    for (const auto& c : cases) {
        doubles.control({{"cmd", "state"}, {"state", c.state}});
        auto r = unlock_jade(*jade, JadeNetwork::Liquid);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().text(), c.error);
        EXPECT_EQ(doubles.methods(), std::vector<std::string>{"get_version_info"});
    }
    // The status is raised only after the state has been accepted, so a refusal shows no activity.
    EXPECT_TRUE(manager.statuses.empty());
}

TEST_F(JadeFlows, KeysAndAddresses)
{
    unlock();
    const Path account{84 | H, 1776 | H, 0 | H};
    auto xpub = jade_xpub(*jade, JadeNetwork::Liquid, account);
    ASSERT_TRUE(xpub);
    // The double derives the expected key itself from the same path numbers, with the hardened bit
    // included, so a path encoded wrongly on the link would give another key.
    EXPECT_EQ(xpub->to_base58(), doubles.control({{"cmd", "xpub"}, {"path", account}}).get<std::string>());

    auto key = jade_master_blinding_key(*jade);
    ASSERT_TRUE(key);
    // One byte less than the 32 expected: the length must be checked before the bytes are used as
    // a key, and the error gives the size received.
    doubles.fault("short_key", "get_master_blinding_key");
    auto short_key = jade_master_blinding_key(*jade);
    ASSERT_FALSE(short_key);
    EXPECT_EQ(short_key.error().text(), "unexpected master blinding key size: 31");

    const Path path{84 | H, 1776 | H, 0 | H, 0, 3};
    // The variant is an enum value here and the text "wpkh(k)" in the double's command; both must
    // lead to the same address.
    GetReceiveAddressParams params{.network = JadeNetwork::Liquid, .variant = JadeVariant::Wpkh, .path = path};
    auto address = request_get_receive_address(*jade, params);
    ASSERT_TRUE(address);
    EXPECT_EQ(*address, doubles.control({{"cmd", "address"}, {"variant", "wpkh(k)"}, {"path", path}}).get<std::string>());
}

TEST_F(JadeFlows, MessageSignaturesAreCheckedAgainstTheCommitmentAndTheKey)
{
    unlock();
    // A single unhardened step, so the key used for checking is derived on the host from the root
    // and not taken from the device at this path.
    const Path path{82604462};
    const auto key = key_at(path);
    const std::string text = "Corvanta market login textabc";

    auto sig = sign_message_flow(*jade, path, text, key, SignatureForm::compact64);
    ASSERT_TRUE(sig) << sig.error().text();
    // The digest is computed again from the text, so this fails if the device signed anything but
    // that message.
    EXPECT_TRUE(liquid::ecdsa_verify(key, liquid::signed_message_digest(text), *sig));

    // Fresh entropy every time: the two commitments sent differ.
    (void)doubles.methods();
    ASSERT_TRUE(sign_message_flow(*jade, path, text, key, SignatureForm::compact64));
    ASSERT_TRUE(sign_message_flow(*jade, path, text, key, SignatureForm::compact64));
    auto requests = doubles.control({{"cmd", "requests"}, {"clear", true}});
    // Two requests for each signature. Entries 0 and 2 open the two flows and carry the host's
    // commitment; equal commitments there would mean the same entropy was used twice.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_NE(requests[0]["params"]["ae_host_commitment"], requests[2]["params"]["ae_host_commitment"]);

    // The first two rows have different texts, which shows whether the commitment check or the key
    // check caught the signature. A signature of 65 bytes appears twice: refused for compact64,
    // accepted when the caller allows both sizes.
    const struct {
        const char* mode;
        SignatureForm form;
        const char* error;
    } cases[] = {
        {"bad_ae", SignatureForm::compact64, "signature does not match its commitment"},
        {"wrong_key", SignatureForm::compact64, "signature does not verify"},
        {"sig65", SignatureForm::compact64, "unexpected signature size: 65"},
        {"sig65", SignatureForm::compact64or65, nullptr},
        {"error", SignatureForm::compact64, "Jade error: user declined"},
    };
    for (const auto& c : cases) {
        // The error is tied to sign_message, so the flow fails at its first step; for the other
        // modes the empty string leaves the method out of the fault command.
        doubles.fault(c.mode, c.mode == std::string_view{"error"} ? "sign_message" : "");
        auto r = sign_message_flow(*jade, path, text, key, c.form);
        if (c.error == nullptr) {
            // The text after << is evaluated only when the expectation fails, so error() is not
            // called on a good result.
            EXPECT_TRUE(r) << c.mode << ": " << r.error().text();
        } else {
            ASSERT_FALSE(r) << c.mode;
            EXPECT_EQ(r.error().text(), c.error) << c.mode;
        }
    }
}

// A transaction of three inputs of which only the second is the wallet's.
struct TxCase {
    liquid::Transaction tx;
    base::Bytes txn;
    std::optional<InputToSign> input;
};

// Builds the transaction and, for input 1, what the device needs to sign it together with the
// digest the host will check against. The digest is computed here and not taken from the device,
// so a signature over other data is refused.
TxCase make_tx(const liquid::PublicKey& key, const Path& path)
{
    TxCase c;
    for (std::uint8_t i = 0; i < 3; ++i) {
        liquid::TxIn in;
        // Input i spends output i of a made-up txid of 32 bytes equal to i + 1, which keeps the
        // three outpoints distinct.
        in.prevout.txid = liquid::Txid::from_internal(base::Bytes(32, static_cast<std::uint8_t>(i + 1)));
        in.prevout.index = i;
        c.tx.inputs.push_back(in);
    }
    liquid::TxOut fee;
    fee.asset = liquid::ConfidentialAsset::from_id(liquid::AssetId::from_internal(base::Bytes(32, 7)));
    fee.value = liquid::ConfidentialValue::from_amount(liquid::Amount{1000});
    c.tx.outputs.push_back(fee);
    // Serialized once the inputs and the output are in place: the device gets these bytes while
    // the digest below is taken from the structure, and both must describe the same transaction.
    c.txn = *c.tx.serialize();
    const auto compressed = key.compressed();
    const auto hash = liquid::hash160(compressed);
    liquid::Commitment33 commitment{};
    // An Elements value commitment is a prefix byte, 0x08 or 0x09, and a 32-byte x coordinate,
    // here 1. It has to parse, because the result is dereferenced unchecked.
    commitment[0] = 0x08;
    commitment[32] = 1;
    const auto value = *liquid::ConfidentialValue::from_commitment(commitment);
    // A segwit v0 digest covers the value of the output being spent, so the commitment given to
    // the device must be the one hashed here. The index 1 must also match the slot in which the
    // test passes this input.
    auto digest = liquid::segwit_v0_sighash(c.tx, 1, liquid::p2wpkh_script_code(hash), value, liquid::SighashType::all());
    const auto script = liquid::p2wpkh_script(hash);
    c.input = InputToSign{TxInputParams{.is_witness = true, .path = path, .script = script.bytes(),
                                        .value_commitment = commitment},
                          key, digest->bytes()};
    return c;
}

TEST_F(JadeFlows, TransactionSignaturesOnlyForTheWalletsInput)
{
    unlock();
    const Path path{84 | H, 1776 | H, 0 | H, 0, 0};
    const auto key = key_at(path);
    auto c = make_tx(key, path);
    // The count, the inputs inside txn and the slots passed to the flow must agree: three of each.
    SignLiquidTxParams params{.network = JadeNetwork::Liquid, .txn = c.txn, .num_inputs = 3};
    (void)doubles.methods();
    // One slot per input, in transaction order; an empty slot stands for an input of somebody
    // else. The result keeps the same positions, so only entry 1 holds a signature.
    auto sigs = sign_liquid_tx_flow(*jade, params, {std::nullopt, c.input, std::nullopt});
    ASSERT_TRUE(sigs) << sigs.error().text();
    ASSERT_EQ(sigs->size(), 3u);
    EXPECT_FALSE(sigs->at(0));
    ASSERT_TRUE(sigs->at(1));
    EXPECT_FALSE(sigs->at(2));
    EXPECT_TRUE(liquid::ecdsa_verify(key, c.input->digest, *sigs->at(1)));

    const auto requests = doubles.control({{"cmd", "requests"}, {"clear", true}});
    std::vector<std::string> methods;
    for (const auto& r : requests) methods.push_back(r["method"]);
    // The inputs go first and the signatures are asked for afterwards, so no entropy is revealed
    // until the whole transaction has been sent. Foreign inputs take part in both rounds: 1 + 3 +
    // 3 = 7 requests.
    EXPECT_EQ(methods, (std::vector<std::string>{"sign_liquid_tx", "tx_input", "tx_input", "tx_input", "get_signature",
                                                 "get_signature", "get_signature"}));
    EXPECT_TRUE(requests[1]["params"].empty());
    EXPECT_EQ(requests[2]["params"].size(), 7u);
    // Requests 4 to 6 ask for the signatures of inputs 0 to 2. Input 0 is foreign and gets a null
    // in place of entropy; request 5 is for the wallet's input and reveals the real entropy.
    EXPECT_TRUE(requests[4]["params"]["ae_host_entropy"].is_null());
    EXPECT_FALSE(requests[5]["params"]["ae_host_entropy"].is_null());

    // A device that refuses, and one whose signature does not match its commitment.
    doubles.fault("refuse", "sign_liquid_tx");
    auto refused = sign_liquid_tx_flow(*jade, params, {std::nullopt, c.input, std::nullopt});
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().text(), "sign_tx failed");
    // The flow stops at the refusal: no input is sent.
    EXPECT_EQ(doubles.methods(), std::vector<std::string>{"sign_liquid_tx"});

    // Armed three times because each input sends its own tx_input. With a count of one the fault
    // would be spent on input 0, which is not signed.
    doubles.fault("bad_ae", "tx_input", 3);
    auto tampered = sign_liquid_tx_flow(*jade, params, {std::nullopt, c.input, std::nullopt});
    ASSERT_FALSE(tampered);
    // The error names the input by its index in the transaction, counted from zero.
    EXPECT_EQ(tampered.error().text(), "input 1: signature does not match its commitment");
}

TEST(AntiExfilHost, AgreesWithWallycore)
{
    corvanta::test::Oracle oracle;
    for (int i = 0; i < 4; ++i) {
        auto host = anti_exfil::fresh_entropy();
        ASSERT_TRUE(host);
        // The commitment depends on the entropy alone, so two implementations must give identical
        // bytes for it.
        EXPECT_EQ(base::to_hex(host->commitment), oracle.call("ae_host_commit", {{"entropy", base::to_hex(host->entropy)}}));

        auto priv = liquid::PrivateKey::generate();
        ASSERT_TRUE(priv);
        liquid::Digest32 digest{};
        ASSERT_TRUE(liquid::random_fill(digest));
        // Here wallycore plays the device: it signs with the host's entropy mixed in and returns
        // the commitment that the host would have received earlier. The underscore is there
        // because signed is a keyword.
        const auto signed_ = oracle.call("ae_sign", {{"priv", base::to_hex(priv->secret().span())},
                                                      {"digest", base::to_hex(digest)},
                                                      {"entropy", base::to_hex(host->entropy)}});
        const auto pub = *liquid::PublicKey::from_hex(signed_["pub"].get<std::string>());
        const auto commitment = *base::from_hex(signed_["signer_commitment"].get<std::string>());
        auto signature = *base::from_hex(signed_["signature"].get<std::string>());
        // Takes as parameters just the values that are tampered with below; the key and the digest
        // stay fixed for the round.
        const auto wally_verify = [&](const anti_exfil::Bytes32& entropy, const base::Bytes& signer_commitment,
                                      const base::Bytes& sig) -> bool {
            return oracle.call("ae_verify",
                               {{"pub", pub.to_hex()},
                                {"digest", base::to_hex(digest)},
                                {"entropy", base::to_hex(entropy)},
                                {"signer_commitment", base::to_hex(signer_commitment)},
                                {"signature", base::to_hex(sig)}});
        };
        // The untampered signature: both checks accept it (so a refusal below is the
        // tampering's, not a check that refuses everything).
        EXPECT_TRUE(wally_verify(host->entropy, commitment, signature));
        EXPECT_TRUE(anti_exfil::verify(pub, digest, host->entropy, commitment, signature));

        // Every tampering wallycore's check refuses, ours refuses too.
        auto other_entropy = host->entropy;
        other_entropy[0] ^= 1;
        auto other_sig = signature;
        // Byte 40 of the 64 lies in the second half, the s value; r takes bytes 0 to 31.
        other_sig[40] ^= 1;
        auto other_commitment = commitment;
        // Changes the x coordinate behind the prefix byte. The result may not be a point on the
        // curve at all, and that too must come back as a plain refusal.
        other_commitment[5] ^= 1;
        // Each row changes one value and keeps the other two, so a refusal can be traced to that
        // change.
        const struct {
            anti_exfil::Bytes32 entropy;
            base::Bytes commitment;
            base::Bytes signature;
        } tampered[] = {{other_entropy, commitment, signature},
                        {host->entropy, commitment, other_sig},
                        {host->entropy, other_commitment, signature}};
        for (const auto& t : tampered) {
            EXPECT_FALSE(wally_verify(t.entropy, t.commitment, t.signature));
            EXPECT_FALSE(anti_exfil::verify(pub, digest, t.entropy, t.commitment, t.signature));
        }
    }
}

}  // namespace
}  // namespace corvanta::jade
