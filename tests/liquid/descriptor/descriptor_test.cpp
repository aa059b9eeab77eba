/*
 * Parses, prints and derives from ct(slip77(...),...) descriptors and compares the results with
 * JSON vectors and with a shared oracle. Texts come from the vectors, from literals, or from
 * account_descriptor, which joins them by hand so that the parser is not tested on its own output.
 * Each text goes through CtDescriptor::parse, and the scripts and addresses derived from it are
 * compared with what the oracle gives for the same text, branch and index. Where the oracle cannot
 * answer, range results are compared with single derivations instead. Failures are mostly checked
 * by exact text, so rewording an error in the library breaks these tests.
 */
#include "liquid/descriptor/descriptor.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "liquid/crypto/bip39.h"
#include "tests/liquid/crypto/random_seed.h"
#include "tests/support/oracle.h"

namespace corvanta::liquid {
namespace {

using base::to_hex;

// Reads the file again on each call. If it cannot be opened the stream is empty and json::parse
// throws, so a wrong path shows up as an exception and not as a test that loops over nothing.
nlohmann::json vectors()
{
    std::ifstream in{CORVANTA_SOURCE_DIR "/tests/liquid/descriptor/vectors/descriptor_checksums.json"};
    return nlohmann::json::parse(in);
}

// What the single-signature session builds for one account: the account key from a
// mnemonic, its origin, and the text with receive and change chains.
struct Account {
    // The complete descriptor, checksum included.
    std::string text;
    // The account key without its private part, kept so that a test can derive the expected child
    // keys without going through the descriptor.
    ExtendedPublicKey xpub;
};

// Nested picks purpose 49 and elsh(wpkh()), otherwise 84 and elwpkh. Mainnet picks coin type 1776,
// otherwise 1, and also the network of the extended key. A native mainnet account has the origin
// 84h/1776h/0h, a nested test account 49h/1h/0h.
Account account_descriptor(std::string_view mnemonic, bool nested, bool mainnet)
{
    const auto seed = mnemonic_to_seed(mnemonic, "").value();
    const auto master = ExtendedPrivateKey::from_seed(seed.span(), mainnet ? Bip32Network::mainnet : Bip32Network::testnet).value();
    const std::string origin = std::string{nested ? "49h/" : "84h/"} + (mainnet ? "1776" : "1") + "h/0h";
    // All three steps are hardened and need the private key, so neuter() can only come after the
    // derivation.
    const auto xpub = master.derive_path(parse_bip32_path(origin).value()).value().neuter();
    // Taken from the seed and not from the account path, so accounts of one mnemonic share this
    // key whatever their script type.
    const auto blinding = MasterBlindingKey::from_seed(seed.span());
    // The fingerprint is that of the master key, where the origin path starts, not that of the
    // account key which follows it. In <0;1> branch 0 is the receive chain and branch 1 the change
    // chain.
    const std::string key = "[" + to_hex(master.fingerprint()) + "/" + origin + "]" + xpub.to_base58() + "/<0;1>/*";
    // The closing brackets must match the wrapper: three for the nested form (wpkh, elsh, ct) and
    // two for the native one (elwpkh, ct). The bracket of slip77 is already closed before the
    // comma.
    const std::string body = "ct(slip77(" + blinding.to_hex() + ")," + (nested ? "elsh(wpkh(" : "elwpkh(") + key +
                             (nested ? ")))" : "))");
    return {add_descriptor_checksum(body).value(), xpub};
}

TEST(Descriptor, ChecksumVectors)
{
    // The document needs a name here: vectors() returns by value, and looping over
    // vectors()["cases"] directly would leave a reference into a destroyed temporary.
    const auto v = vectors();
    for (const auto& c : v["cases"]) {
        const auto text = c["descriptor"].get<std::string>();
        auto checksum = descriptor_checksum(text);
        ASSERT_TRUE(checksum) << text;
        EXPECT_EQ(*checksum, c["checksum"].get<std::string>()) << text;
    }
    // The two escaped bytes are one accented letter in UTF-8. Descriptor checksums cover a fixed
    // set of ASCII characters, so such text must give an error and not a checksum.
    auto bad = descriptor_checksum("elwpkh(\xc3\xa9)");
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().text(), "invalid character in descriptor");
}

TEST(Descriptor, Slip77ExamplesGiveTheirAddresses)
{
    auto& oracle = test::Oracle::shared();
    const auto v = vectors();
    for (const auto& c : v["slip77_examples"]) {
        const auto text = c["descriptor"].get<std::string>();
        auto d = CtDescriptor::parse(text);
        ASSERT_TRUE(d) << d.error().text();
        // Holds only because the vector texts are already in the form to_string writes, checksum
        // included.
        EXPECT_EQ(d->to_string(), text);
        EXPECT_FALSE(d->is_ranged());
        EXPECT_EQ(d->branch_count(), 1u);
        auto address = d->address(Network::liquid, 0, 0);
        ASSERT_TRUE(address) << address.error().text();
        EXPECT_EQ(*address, c["address"].get<std::string>());
        // The address is compared with the stored one above and with the oracle here, so an
        // outdated vector can be told from a wrong derivation.
        EXPECT_EQ(oracle.call("descriptor_derive", {{"descriptor", text}, {"network", "liquid"}, {"branch", 0}, {"index", 0}})["address"],
                  *address);
    }
}

TEST(Descriptor, AccountDescriptorsAgreeWithOracle)
{
    auto& oracle = test::Oracle::shared();
    test::SeededRandom rng{"AccountDescriptorsAgreeWithOracle"};
    struct Case {
        bool nested;
        bool mainnet;
        Network network;
        const char* network_name;
    };
    // The mainnet flag has to suit the network, since address() refuses a key of the wrong kind.
    // Test keys serve both liquid_testnet and elements_regtest.
    const Case cases[] = {
        {false, true, Network::liquid, "liquid"},
        {true, true, Network::liquid, "liquid"},
        {false, false, Network::liquid_testnet, "liquid_testnet"},
        {true, false, Network::elements_regtest, "elements_regtest"},
    };
    for (const auto& c : cases) {
        const auto mnemonic = mnemonic_from_entropy(rng.bytes(16)).value();
        const auto account = account_descriptor(mnemonic.view(), c.nested, c.mainnet);
        auto d = CtDescriptor::parse(account.text);
        ASSERT_TRUE(d) << d.error().text();
        EXPECT_EQ(d->to_string(), account.text);
        EXPECT_EQ(d->script_kind(), c.nested ? DescriptorScript::elsh_wpkh : DescriptorScript::elwpkh);
        EXPECT_EQ(d->branch_count(), 2u);
        EXPECT_TRUE(d->is_ranged());
        EXPECT_EQ(d->key().origin->path.size(), 3u);

        const auto info = oracle.call("descriptor_info", {{"descriptor", account.text}, {"network", c.network_name}});
        // A descriptor ends in '#' and eight checksum characters, so the last eight are the
        // checksum alone.
        EXPECT_EQ(info["checksum"], account.text.substr(account.text.size() - 8));
        EXPECT_EQ(info["canonical"], account.text);

        for (int i = 0; i < 4; ++i) {
            // Both branches can come up. The first round is fixed to index 0, the edge that a
            // random draw below 100000 would seldom hit.
            const std::uint32_t branch = rng.below(2);
            const std::uint32_t index = i == 0 ? 0 : rng.below(100000);
            const auto theirs = oracle.call("descriptor_derive", {{"descriptor", account.text},
                                                                  {"network", c.network_name},
                                                                  {"branch", branch},
                                                                  {"index", index}});
            auto script = d->script_pubkey(branch, index);
            ASSERT_TRUE(script);
            EXPECT_EQ(theirs["script"], script->to_hex());
            auto address = d->address(c.network, branch, index);
            ASSERT_TRUE(address) << address.error().text();
            EXPECT_EQ(theirs["address"], *address);

            // The key and blinding key are the expected ones.
            const auto key = account.xpub.derive_path(Bip32Path{branch, index}).value().public_key();
            EXPECT_EQ(d->derive_key(branch, index).value(), key);
            // SLIP-77 derives a blinding key per script, so the script must be known first, and
            // two indexes of one descriptor have different blinding keys.
            const auto blinding = d->master_blinding_key().blinding_public_key(script->span()).value();
            EXPECT_EQ(d->blinding_public_key(branch, index).value(), blinding);
            auto redeem = d->redeem_script(branch, index);
            ASSERT_TRUE(redeem);
            // The call succeeds for both kinds; the optional inside tells them apart. Only
            // elsh(wpkh()) has a redeem script, and elwpkh gives an empty optional, not an error.
            EXPECT_EQ(redeem->has_value(), c.nested);
        }
        // The opposite kind is needed here. Swapping testnet for regtest would prove nothing,
        // because the same test keys are accepted on both.
        const auto other = c.mainnet ? Network::liquid_testnet : Network::liquid;
        auto wrong = d->address(other, 0, 0);
        ASSERT_FALSE(wrong);
        EXPECT_EQ(wrong.error().text(), "descriptor key belongs to another network");
        // Refused for mainnet keys as well, so a matching key type alone is not enough for an
        // address.
        EXPECT_FALSE(d->address(Network::bitcoin, 0, 0));
        // The descriptor has two branches, 0 and 1, so 2 is the first one out of range.
        auto out_of_range = d->script_pubkey(2, 0);
        ASSERT_FALSE(out_of_range);
        EXPECT_EQ(out_of_range.error().text(), "descriptor branch out of range");
        // BIP32_HARDENED is 2^31, the first index that is not a normal one.
        auto hardened_index = d->script_pubkey(0, BIP32_HARDENED);
        ASSERT_FALSE(hardened_index);
        EXPECT_EQ(hardened_index.error().text(), "descriptor index must be below 2^31");
    }
}

// Checks script_pubkeys, which derives the scripts of a half-open range of indexes in one call,
// against the oracle's answer for each index.
TEST(Descriptor, ScriptRangesAgreeWithOracle)
{
    auto& oracle = test::Oracle::shared();
    test::SeededRandom rng{"ScriptRangesAgreeWithOracle"};
    const auto mnemonic = mnemonic_from_entropy(rng.bytes(16)).value();
    const auto native = account_descriptor(mnemonic.view(), false, true).text;
    const auto nested = account_descriptor(mnemonic.view(), true, true).text;
    const std::string key =
        "xpub69H7F5d8KSRgmmdJg2KhpAK8SR3DjMwAdkxj3ZuxV27CprR9LgpeyGmXUbC6w"
        "b7ERfvrnKZjXoUmmDznezpbZb7ap6r1D3tgFxHmwMkQTPH";
    const std::string slip = "slip77(b2396b3ee20509cdb64fe24180a14a72dbd671728eaa49bac69d2bdecb5f5a04)";
    // A fixed step after the multipath group.
    const std::string inner_step = "ct(" + slip + ",elwpkh(" + key + "/<3;9>/5/*))";
    // Points at one of the strings above, which have to outlive the table. The range runs from
    // first up to but not including end.
    struct Case {
        const std::string* text;
        std::uint32_t branch;
        std::uint32_t first;
        std::uint32_t end;
    };
    // The inner_step row uses branch 1, which is the second number of <3;9>, so its paths are
    // 9/5/40 to 9/5/43. Mixing up the branch number with the step it selects would give other
    // scripts.
    const Case cases[] = {
        {&native, 0, 0, 24},                 // several runs of the shared inversion
        {&native, 1, 0, 1},                  // one
        {&nested, 1, 990, 997},              // nested segwit
        {&nested, 0, 1'000'000, 1'000'003},  // far along
        {&inner_step, 1, 40, 44},            // a step between group and wildcard
        {&native, 0, 5, 5},                  // empty
        {&native, 1, 9, 2},                  // empty
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.text + " " + std::to_string(c.branch) + " " + std::to_string(c.first));
        auto d = CtDescriptor::parse(*c.text);
        ASSERT_TRUE(d) << d.error().text();
        auto scripts = d->script_pubkeys(c.branch, c.first, c.end);
        ASSERT_TRUE(scripts) << scripts.error().text();
        // The comparison guards an unsigned subtraction. For 990 to 997 it gives 7; for 9 to 2 the
        // difference would wrap to 4294967289, while the expected answer is an empty list and no
        // error.
        ASSERT_EQ(scripts->size(), c.end > c.first ? c.end - c.first : 0u);
        for (std::uint32_t i = 0; i < scripts->size(); ++i) {
            const auto theirs = oracle.call(
                "descriptor_derive",
                {{"descriptor", *c.text}, {"network", "liquid"}, {"branch", c.branch}, {"index", c.first + i}});
            EXPECT_EQ(theirs["script"], (*scripts)[i].to_hex()) << "index " << c.first + i;
        }
    }

    struct Failure {
        std::uint32_t branch;
        std::uint32_t first;
        std::uint32_t end;
        const char* error;
    };
    // The second row starts at the valid index 2^31 - 1 and runs one past it. The whole range is
    // refused; the caller does not get a shortened list.
    const Failure failures[] = {
        {2, 0, 1, "descriptor branch out of range"},
        {0, BIP32_HARDENED - 1, BIP32_HARDENED + 1, "descriptor index must be below 2^31"},
        {1, BIP32_HARDENED, BIP32_HARDENED + 5, "descriptor index must be below 2^31"},
    };
    auto d = CtDescriptor::parse(native).value();
    // The last indexes there are (the oracle refuses them): as one at a time.
    auto last = d.script_pubkeys(1, BIP32_HARDENED - 2, BIP32_HARDENED);
    ASSERT_TRUE(last) << last.error().text();
    // An end of exactly 2^31 is allowed because it is exclusive: the two scripts are those of 2^31
    // - 2 and 2^31 - 1.
    ASSERT_EQ(last->size(), 2u);
    EXPECT_EQ((*last)[0], d.script_pubkey(1, BIP32_HARDENED - 2).value());
    EXPECT_EQ((*last)[1], d.script_pubkey(1, BIP32_HARDENED - 1).value());
    // A key with no wildcard: one script at every index (the oracle takes no index there).
    auto fixed = CtDescriptor::parse("ct(" + slip + ",elsh(wpkh(" + key + "/2/7)))").value();
    // The range 4 to 7 still yields three entries, all equal to the script at index 0, so a caller
    // can match results to indexes without treating fixed descriptors apart.
    EXPECT_EQ(fixed.script_pubkeys(0, 4, 7).value(), std::vector<Script>(3, fixed.script_pubkey(0, 0).value()));
    for (const auto& f : failures) {
        auto scripts = d.script_pubkeys(f.branch, f.first, f.end);
        ASSERT_FALSE(scripts) << f.error;
        EXPECT_EQ(scripts.error().text(), f.error);
    }
}

TEST(Descriptor, MakeWritesWhatParseReads)
{
    // A fixed mnemonic is used so that the fingerprint and origin can be written out as literals,
    // here and in the call to make().
    const auto account = account_descriptor(
        "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about", false, true);
    // The well-known fingerprint of this mnemonic's master key.
    EXPECT_NE(account.text.find("[73c5da0a/84h/1776h/0h]"), std::string::npos);
    auto parsed = CtDescriptor::parse(account.text).value();
    // Only the blinding key and the xpub are taken over from existing objects; origin, steps and
    // wildcard are spelled out. The final 'h' is the sign for hardened steps that to_string
    // writes, and without it the text and so the checksum could differ.
    auto made = CtDescriptor::make(parsed.master_blinding_key().clone(), DescriptorScript::elwpkh,
                                   DescriptorKey{KeyOrigin{{0x73, 0xc5, 0xda, 0x0a}, parse_bip32_path("84h/1776h/0h").value()},
                                                 account.xpub,
                                                 {{0, 1}},
                                                 true,
                                                 'h'});
    EXPECT_EQ(made.to_string(), account.text);

    // Without checksum, the apostrophe form and an origin without path parse too.
    const auto body = account.text.substr(0, account.text.find('#'));
    auto plain = CtDescriptor::parse(body);
    ASSERT_TRUE(plain);
    // Parsing without a checksum loses nothing, as to_string adds it again.
    EXPECT_EQ(plain->to_string(), account.text);
    std::string apostrophes = body;
    // Turns 84h/1776h/0h into 84'/1776'/0h; the last step is followed by ']' and is handled after
    // the loop. The bound on ']' protects the xpub, whose base58 text may end in an h right before
    // a slash. Each pass removes one match, so the loop ends.
    for (std::size_t at; (at = apostrophes.find("h/")) != std::string::npos && at < apostrophes.find(']');) {
        apostrophes.replace(at, 1, "'");
    }
    apostrophes.replace(apostrophes.find("h]"), 1, "'");
    auto with_apostrophes = CtDescriptor::parse(apostrophes);
    ASSERT_TRUE(with_apostrophes) << apostrophes;
    // The notation is kept, not normalised. The checksum covers the text as written, so the same
    // key has a different checksum in each notation.
    EXPECT_EQ(with_apostrophes->to_string(), add_descriptor_checksum(apostrophes).value());
}

TEST(Descriptor, Errors)
{
    const std::string key = "xpub69H7F5d8KSRgmmdJg2KhpAK8SR3DjMwAdkxj3ZuxV27CprR9LgpeyGmXUbC6wb7ERfvrnKZjXoUmmDznezpbZb7ap6r1D3tgFxHmwMkQTPH";
    const std::string slip = "slip77(b2396b3ee20509cdb64fe24180a14a72dbd671728eaa49bac69d2bdecb5f5a04)";
    const std::string good = "ct(" + slip + ",elwpkh(" + key + "/<0;1>/*))";
    // The unaltered text must parse, otherwise the refusals below could come from something other
    // than the change each row makes.
    ASSERT_TRUE(CtDescriptor::parse(good));
    struct Case {
        std::string text;
        const char* error;
    };
    // A '#' with nothing after it counts as a wrong checksum, not as a missing one, and a correct
    // checksum with one more character is refused too. A bracket too few and a bracket too many
    // end in the same message. A hex key takes no derivation step, so its row with /0 fails as an
    // invalid key.
    const Case cases[] = {
        {good + "#00000000", "invalid descriptor checksum"},
        {good + "#", "invalid descriptor checksum"},
        {good + "#" + descriptor_checksum(good).value() + "x", "invalid descriptor checksum"},
        {"ct(" + slip + ",elwpkh(" + key + "/\xe2\x82\xac))", "invalid character in descriptor"},
        {"elwpkh(" + key + ")", "invalid descriptor: expected ct(...)"},
        {"ct(" + key + ",elwpkh(" + key + "))", "invalid descriptor: unsupported blinding key (only slip77)"},
        {"ct(slip77(b2396b3e),elwpkh(" + key + "))", "invalid descriptor: invalid slip77 key"},
        {"ct(" + slip + ",elwsh(multi(1," + key + ")))", "invalid descriptor: unsupported script (only elwpkh and elsh(wpkh))"},
        {"ct(" + slip + ",elwpkh(" + key + ")", "invalid descriptor: unexpected text after the descriptor"},
        {"ct(" + slip + ",elwpkh(" + key + ")))", "invalid descriptor: unexpected text after the descriptor"},
        {"ct(" + slip + ",elwpkh(" + key.substr(0, 100) + "))", "invalid descriptor: invalid extended key: bad checksum"},
        {"ct(" + slip + ",elwpkh(notakey))", "invalid descriptor: invalid key"},
        {"ct(" + slip + ",elwpkh(" + key + "/0h/*))", "invalid descriptor: hardened step after an extended key"},
        {"ct(" + slip + ",elwpkh(" + key + "/*'))", "invalid descriptor: hardened step after an extended key"},
        {"ct(" + slip + ",elwpkh(" + key + "/*/0))", "invalid descriptor: wildcard must be the last step"},
        {"ct(" + slip + ",elwpkh(" + key + "/<0;1>/<2;3>/*))", "invalid descriptor: more than one multipath group"},
        {"ct(" + slip + ",elwpkh(" + key + "/<0;0>/*))", "invalid descriptor: multipath group needs two or more distinct indexes"},
        {"ct(" + slip + ",elwpkh(" + key + "/<0>/*))", "invalid descriptor: multipath group needs two or more distinct indexes"},
        {"ct(" + slip + ",elwpkh(" + key + "/<0;x>/*))", "invalid descriptor: invalid derivation step"},
        {"ct(" + slip + ",elwpkh(" + key + "//*))", "invalid descriptor: invalid derivation step"},
        {"ct(" + slip + ",elwpkh([73c5da0a/84x]" + key + "))", "invalid descriptor: invalid key origin"},
        {"ct(" + slip + ",elwpkh([73c5da]" + key + "))", "invalid descriptor: invalid key origin"},
        {"ct(" + slip + ",elwpkh([73c5da0a/84h" + key + "))", "invalid descriptor: invalid key origin"},
        {"ct(" + slip + ",elwpkh(03774eec7a3d550d18e9f89414152025b3b0ad6a342b19481f702d843cff06dfc4/0))", "invalid descriptor: invalid key"},
        {"ct(" + slip + ",elwpkh(04774eec7a3d550d18e9f89414152025b3b0ad6a342b19481f702d843cff06dfc4))", "invalid descriptor: invalid key"},
        {"ct(" + slip + ",elwpkh(xprv9s21ZrQH143K3QTDL4LXw2F7HEK3wJUD2nW2nRk4stbPy6cq3jPPqjiChkVvvNKmPGJxWUtg6LnF5kejMRNNU3TGtRBeJgk33yuGBxrMPHi))",
         "invalid descriptor: private keys are not supported"},
    };
    for (const auto& c : cases) {
        auto d = CtDescriptor::parse(c.text);
        ASSERT_FALSE(d) << c.text;
        EXPECT_EQ(d.error().text(), c.error) << c.text;
        // The master blinding key never shows up in an error.
        EXPECT_EQ(d.error().text().find("b2396b3e"), std::string::npos);
    }
    // A hex key: not ranged, one branch, same key at every index.
    auto hex = CtDescriptor::parse("ct(" + slip + ",elwpkh(03774eec7a3d550d18e9f89414152025b3b0ad6a342b19481f702d843cff06dfc4))");
    ASSERT_TRUE(hex);
    // Index 7 is accepted although nothing varies with it, like the fixed xpub path in the range
    // test.
    EXPECT_EQ(hex->script_pubkey(0, 0).value(), hex->script_pubkey(0, 7).value());
}

}  // namespace
}  // namespace corvanta::liquid
