// What a site's PSET does to the wallet, summed over every account the signer holds.

#include <gtest/gtest.h>

#include "client/wallet_connect/pset_sign_requests.h"
#include "common/types/text_forms.h"

namespace corvanta::client::wallet_connect {
namespace {

// One repeated byte gives a readable, distinct id: 1 to 3 are coins of the wallet and 9 is a coin
// it does not own.
liquid::Txid txid(std::uint8_t fill)
{
    std::array<std::uint8_t, 32> bytes{};
    bytes.fill(fill);
    return liquid::Txid{bytes};
}

liquid::AssetId asset(std::uint8_t fill)
{
    std::array<std::uint8_t, 32> bytes{};
    bytes.fill(fill);
    return liquid::AssetId{bytes};
}

// Builds a version 0 witness program: 0x00, a push of 20 bytes (0x14), then resize pads the script
// to 22 bytes with the fill, which stands in for the key hash.
liquid::Script p2wpkh(std::uint8_t fill)
{
    base::Bytes bytes{0x00, 0x14};
    bytes.resize(22, fill);
    return liquid::Script{std::move(bytes)};
}

// Since all 32 bytes are equal, the display hex reads the same in either byte order, and 6f
// sorting before ce holds for both forms.
const liquid::AssetId LBTC = asset(0x6f);
const liquid::AssetId USDT = asset(0xce);

/// An account with a few coins and scripts.
struct FakeAccount final : AccountView {
    std::map<liquid::OutPoint, OwnedCoin> coins;
    std::vector<liquid::Script> scripts;
    // An unknown outpoint gives nullopt, which is how an input is recognised as not belonging to
    // this account.
    std::optional<OwnedCoin> coin(const liquid::OutPoint& outpoint) const override
    {
        auto it = coins.find(outpoint);
        return it == coins.end() ? std::nullopt : std::optional<OwnedCoin>{it->second};
    }
    // A key comes back just for scripts the account holds, so the answer also tells whether an
    // output is the wallet's. The key itself is the same constant for each script.
    std::optional<base::Secret<32>> blinding_key(const liquid::Script& script) const override
    {
        for (const auto& s : scripts) {
            if (s.bytes() == script.bytes()) {
                std::array<std::uint8_t, 32> key{};
                key[31] = 1;
                return base::Secret<32>{key};
            }
        }
        return std::nullopt;
    }
};

// The wallet used by all tests here: 50,000 and 70,000 LBTC in different accounts, 9,000 USDT in
// the second, and one receiving script in each.
struct Accounts {
    FakeAccount first;   // native segwit
    FakeAccount second;  // nested segwit
    Accounts()
    {
        first.coins[{txid(1), 0}] = {LBTC, 50'000};
        first.scripts.push_back(p2wpkh(0xa1));
        second.coins[{txid(2), 1}] = {LBTC, 70'000};
        second.coins[{txid(3), 0}] = {USDT, 9'000};
        second.scripts.push_back(p2wpkh(0xb1));
    }
    // The pointers refer to members of this object, so it has to outlive whatever holds the list.
    std::vector<const AccountView*> all() const { return {&first, &second}; }
};

// Mixes own and foreign inputs and outputs to pin down the net: what comes back to either account
// minus what either account spends. Looking at the first account alone would show -50,000 LBTC and
// miss the 70,000 spent from the second.
TEST(SignCheck, NetCountsEveryAccountTheSignerHolds)
{
    Accounts accounts;
    auto pset = liquid::Pset::create();
    pset.add_input({txid(1), 0});
    pset.add_input({txid(2), 1});   // the second account's coin: a first-account-only view would hide it
    pset.add_input({txid(9), 4});   // the site's own input
    pset.add_output(p2wpkh(0x77), liquid::Amount{100'000}, LBTC);  // the site
    pset.add_output(p2wpkh(0xb1), liquid::Amount{19'700}, LBTC);   // change to the second account
    pset.add_output(p2wpkh(0xa1), liquid::Amount{2'500}, USDT);    // what the site pays back
    // In Elements a transaction's fee is an explicit output with an empty script, so it is counted
    // under fees and is not a recipient.
    pset.add_output(liquid::Script{}, liquid::Amount{300}, LBTC);  // fee

    auto summary = summarize_pset(pset, accounts.all(), liquid::Network::liquid);
    ASSERT_TRUE(summary.has_value()) << summary.error().text();
    // 19,700 - 50,000 - 70,000 = -100,300, which equals the 100,000 paid to the site plus the fee
    // of 300.
    EXPECT_EQ(summary->net.at(LBTC), 19'700 - 50'000 - 70'000);
    EXPECT_EQ(summary->net.at(USDT), 2'500);
    // These are positions in the PSET. The site's input at position 2 is left out, and its lack of
    // known coin data does not make the summary fail.
    EXPECT_EQ(summary->own_inputs, (std::vector<std::uint32_t>{0, 1}));
    // Of the four outputs just the one to the site counts: two pay the wallet's own scripts and
    // one is the fee.
    ASSERT_EQ(summary->recipients.size(), 1u);
    EXPECT_TRUE(summary->recipients[0].address.has_value());
    EXPECT_EQ(summary->recipients[0].value, 100'000u);
    EXPECT_EQ(summary->fees.at(LBTC), 300u);

    const auto message = to_sign_message(*summary, LBTC);
    ASSERT_EQ(message.balances.size(), 2u);
    EXPECT_EQ(message.balances[0].asset_id, LBTC.to_display_hex());  // 6f.. sorts before ce..
    // The balance already includes the fee of 300; network_fee repeats it for display and must not
    // be subtracted again.
    EXPECT_EQ(message.balances[0].amount, -100'300);
    EXPECT_EQ(message.network_fee, 300u);
    EXPECT_EQ(message.recipients.at(0).asset_id, LBTC.to_display_hex());
}

TEST(SignCheck, OnlySighashAllIsSignedOnTheWalletsInputs)
{
    struct Case {
        std::uint32_t input;
        std::uint32_t sighash;
        bool refused;
    };
    // 1 is SIGHASH_ALL. 0x81 is the same with the ANYONECANPAY bit and is still refused, so the
    // whole value has to match, not just its low bits. The last case puts a non-ALL type on the
    // foreign input and passes.
    const Case cases[] = {{0, 1, false}, {0, 2, true}, {0, 3, true}, {0, 0x81, true}, {1, 0x83, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "input " << c.input << " sighash " << c.sighash);
        Accounts accounts;
        auto pset = liquid::Pset::create();
        pset.add_input({txid(1), 0});
        pset.add_input({txid(9), 0});  // not the wallet's: its sighash is the site's business
        pset.add_output(p2wpkh(0x77), liquid::Amount{49'000}, LBTC);
        pset.inputs()[c.input].set_sighash_type(c.sighash);
        auto summary = summarize_pset(pset, accounts.all(), liquid::Network::liquid);
        EXPECT_EQ(!summary.has_value(), c.refused);
        if (c.refused) {
            // The text can name input 0 because all the refused cases use it. The type is printed
            // in decimal, so 0x81 reads as 129.
            EXPECT_EQ(summary.error().text(), "input 0 declares unsupported sighash type " + std::to_string(c.sighash));
        }
    }
}

/// Signs by recording which inputs it was asked for.
struct RecordingSigner final : InputSigner {
    std::vector<std::uint32_t> asked;
    base::Result<void> sign_inputs(liquid::Pset&, std::span<const std::uint32_t> inputs) override
    {
        // Replaces the list on each call, so asked holds the latest request. The PSET is left as
        // it was and success is reported, so no real signature is involved.
        asked.assign(inputs.begin(), inputs.end());
        return {};
    }
};

TEST(SignCheck, SigningTouchesExactlyTheCountedInputs)
{
    Accounts accounts;
    RecordingSigner signer;
    std::vector<liquid::AssetId> looked_up;
    // Accounts are supplied through a function and not as a fixed list. Both lambdas capture
    // locals by reference, so accounts, signer and looked_up are declared before requests and
    // outlive it.
    PsetSignRequests requests{liquid::Network::liquid, LBTC, [&] { return accounts.all(); }, signer,
                              [&](const liquid::AssetId& a) { looked_up.push_back(a); }};
    auto pset = liquid::Pset::create();
    // The foreign input comes first on purpose: the wallet's coin then sits at index 1, and a
    // signer asked for index 0 or for all inputs would fail the check below.
    pset.add_input({txid(9), 0});
    pset.add_input({txid(3), 0});
    pset.add_output(p2wpkh(0x77), liquid::Amount{9'000}, USDT);
    api::connect_api::SignRequest request{"S1", "shop.example", common::types::base64_encode(pset.serialize()),
                                          common::types::DurationMs{1000}};
    auto shown = requests.inspect(request);
    ASSERT_TRUE(shown.has_value()) << shown.error().text();
    EXPECT_EQ(shown->balances.at(0).amount, -9'000);
    // The callback is told about USDT, the asset whose balance changes. This is compared before
    // sign runs, so it covers inspect alone.
    EXPECT_EQ(looked_up, std::vector<liquid::AssetId>{USDT});
    // Takes the same request again, not the result of inspect, so the own inputs have to be found
    // from the PSET text.
    auto signed_pset = requests.sign(request);
    ASSERT_TRUE(signed_pset.has_value());
    EXPECT_EQ(signer.asked, std::vector<std::uint32_t>{1});

    // A PSET without any coin of the wallet, or one that does not decode, is not shown.
    auto foreign = liquid::Pset::create();
    // The coin at txid(9) is in neither account, so there is nothing for the wallet to sign.
    foreign.add_input({txid(9), 0});
    request.pset = common::types::base64_encode(foreign.serialize());
    EXPECT_FALSE(requests.inspect(request).has_value());
    request.pset = "not base64!";
    EXPECT_FALSE(requests.inspect(request).has_value());
}

TEST(SignCheck, BlindedOutputToTheWalletMustUnblindWithItsKey)
{
    Accounts accounts;
    auto pset = liquid::Pset::create();
    pset.add_input({txid(1), 0});
    // The output is created with a readable amount of 1,000,000 and gets a commitment below, so
    // both are present and the summary has to choose which one to believe.
    const auto index = pset.add_output(p2wpkh(0xa1), liquid::Amount{1'000'000}, LBTC);
    // A value commitment without a proof the wallet can open: the claimed amount is not taken.
    std::array<std::uint8_t, 33> commitment{};
    commitment[0] = 0x08;
    commitment[1] = 0x01;
    // Written as a raw keyed field, which leaves the explicit amount in place beside the
    // commitment.
    pset.outputs()[index].set(liquid::pset_key(liquid::PsetElementsOutputKey::value_commitment),
                              base::Bytes(commitment.begin(), commitment.end()));
    auto summary = summarize_pset(pset, accounts.all(), liquid::Network::liquid);
    ASSERT_FALSE(summary.has_value());
    // The script belongs to the first account, so its blinding key is tried, fails, and the whole
    // summary is an error. Just the start of the text is compared; the detail after it is left
    // open.
    EXPECT_TRUE(summary.error().text().starts_with("output 0 of the wallet cannot be unblinded"));
}

}  // namespace
}  // namespace corvanta::client::wallet_connect
