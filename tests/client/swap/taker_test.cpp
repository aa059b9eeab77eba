// Accepting a quote: the server's swap PSET (built by wallycore) is signed only when it
// moves exactly the quoted amounts and spends only offered outputs; the signatures
// verify in wallycore.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "client/swap/market_records.h"
#include "client/swap/taker.h"
#include "common/log/log.h"
#include "tests/client/swap/swap_wallet.h"
#include "tests/support/log_lines.h"

namespace corvanta::test::swap {
namespace {

using client::swap::FeeAsset;
using client::swap::StoredQuote;
using client::swap::SwapOffer;
using client::swap::TakerTerms;

constexpr std::uint64_t RECV = 50'000'000;
constexpr std::uint64_t CHANGE = 79'700;  // 3 x 60000 - (100000 + 300 fees)
constexpr const char* MISMATCH = "Condition failed: `actual_swap_amounts == expected_swap_amount`";

struct Plan {
    json inputs;
    json outputs;
};

Plan honest_plan(const World& w)
{
    Plan p;
    p.inputs = json::array({w.coin_input(0), w.coin_input(1), w.coin_input(2),
                            {{"asset", w.usdt.to_display_hex()}, {"value", 60'000'000}}});
    p.outputs = json::array({w.to_client(w.receive, w.usdt, RECV, w.receive_eph),
                             w.to_client(w.change, w.lbtc, CHANGE, w.change_eph), w.to_server(w.lbtc, 100'250),
                             w.to_server(w.usdt, 10'000'000), w.fee(50)});
    return p;
}

/// The taker sells 100000 of the base (L-BTC) for 50 USDt, paying 300 in fees in the base.
StoredQuote quote_for(const World& w, std::size_t offered)
{
    auto terms = std::make_shared<TakerTerms>();
    terms->send_asset = w.lbtc;
    terms->recv_asset = w.usdt;
    terms->receive_base = false;
    terms->fee_asset = FeeAsset::base;
    terms->utxos = w.offered(offered);
    terms->receive_address = w.receive;
    terms->change_address = w.change;
    return StoredQuote{100'000, RECV, 200, 100, terms, std::chrono::steady_clock::now() + std::chrono::seconds(30)};
}

SwapOffer offer_of(const Built& built, const World& w)
{
    return SwapOffer{built.pset, secret_of(w.receive_eph), secret_of(w.change_eph)};
}

TEST(TakerSwap, HonestSwapIsSignedAndVerifiesInWallycore)
{
    World w{3};
    auto built = build(w, honest_plan(w).inputs, honest_plan(w).outputs);
    const auto wallet = wallet_outputs(w);
    auto signed_pset = client::swap::check_and_sign_taker_swap(offer_of(built, w), quote_for(w, 3), wallet,
                                                               signing_keys(w));
    ASSERT_TRUE(signed_pset) << signed_pset.error().text();

    json checks = json::array();
    for (std::size_t i = 0; i < 3; ++i) {
        checks.push_back({{"index", i}, {"script", w.coins[i].script.to_hex()},
                          {"value_commitment", built.raw["inputs"][i]["value_commitment"]}});
    }
    const json verdict = Oracle::shared().call(
        "swap_verify_signed", {{"pset", base::to_hex(signed_pset->serialize())}, {"checks", checks}});
    ASSERT_TRUE(verdict["ok"].get<bool>()) << verdict.dump();
    EXPECT_EQ(verdict["types"], json::array({1, 1, 1}));
    // The server's own input is left for the server.
    EXPECT_FALSE(signed_pset->inputs()[3].final_scriptwitness().value().has_value());
    EXPECT_TRUE(signed_pset->inputs()[2].final_scriptsig().has_value());  // the nested coin
}

/// Changes the honest swap's plan.
using Bend = std::function<void(const World&, Plan&)>;

/// The honest swap bent by `bend`, put to the taker's check with the standard log filter: the
/// check's result, the lines it logged and the PSET as the server built it (for its signatures).
struct BentSwap {
    base::Result<liquid::Pset> result;
    std::string log;
    Built built;
};

BentSwap check_bent_swap(const Bend& bend)
{
    auto log = std::make_shared<LogLines>();
    common::log::install(log, common::log::Filter::standard());
    World w{4};
    Plan p = honest_plan(w);
    bend(w, p);
    auto built = build(w, p.inputs, p.outputs);
    const auto wallet = wallet_outputs(w);
    auto result = client::swap::check_and_sign_taker_swap(offer_of(built, w), quote_for(w, 3), wallet, signing_keys(w));
    common::log::install(nullptr, {});
    return {std::move(result), log->all(), std::move(built)};
}

TEST(TakerSwap, CheatingServerGetsNoSignature)
{
    struct Case {
        const char* name;
        Bend bend;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"an extra wallet input that was not offered",
         [](const World& w, Plan& p) {
             p.inputs.push_back(w.coin_input(3));
             p.outputs[2]["value"] = 100'250 + 60'000;
         },
         "PSET spends a wallet output that was not offered: "},
        {"a receive output with a lower value",
         [](const World&, Plan& p) {
             p.outputs[0]["value"] = RECV - 1'000;
             p.outputs[3]["value"] = 10'001'000;
         },
         MISMATCH},
        {"the receive output in a wrong asset",
         [](const World& w, Plan& p) {
             p.inputs.push_back({{"asset", w.eurx.to_display_hex()}, {"value", RECV}});
             p.outputs[0]["asset"] = w.eurx.to_display_hex();
             p.outputs[3]["value"] = 60'000'000;
         },
         MISMATCH},
        {"a commitment that does not match the revealed secrets",
         [](const World&, Plan& p) { p.outputs[0]["cheat"] = "lie_abf"; }, "unexpected asset commitment"},
        {"a wrong ephemeral key", [](const World&, Plan& p) { p.outputs[0]["cheat"] = "wrong_nonce"; },
         "unexpected output nonce"},
        {"change paid to a foreign script", [](const World& w, Plan& p) { p.outputs[1] = w.to_server(w.lbtc, CHANGE); },
         MISMATCH},
        {"a missing receive output", [](const World&, Plan& p) { p.outputs.erase(0); }, "no receive output found"},
        {"a missing change output", [](const World&, Plan& p) { p.outputs.erase(1); }, MISMATCH},
        {"a fee taken from the client beyond the quote",
         [](const World&, Plan& p) {
             p.outputs[1]["value"] = CHANGE - 100;
             p.outputs[2]["value"] = 100'350;
         },
         MISMATCH},
    };
    for (const auto& c : cases) {
        const auto [result, log, built] = check_bent_swap(c.bend);
        ASSERT_FALSE(result) << c.name;
        // What the amount check finds is shown as its context, the reason logged.
        const auto& text = result.error().text();
        if (text == "swap amount error") {
            EXPECT_NE(log.find("swap amount error: " + c.error), std::string::npos) << c.name;
        } else {
            EXPECT_TRUE(text.starts_with(c.error)) << c.name << ": " << text;
        }
        EXPECT_FALSE(any_signature(built.pset)) << c.name;
    }
}

// Outputs the amount check cannot open as the quote says: the user is shown the check's
// context, the log says what was bent.
TEST(TakerSwap, OutputsThatDoNotOpenAreASwapAmountErrorWithTheReasonLogged)
{
    struct Case {
        const char* name;
        Bend bend;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"a commitment that does not match the revealed secrets",
         [](const World&, Plan& p) { p.outputs[0]["cheat"] = "lie_abf"; }, "unexpected asset commitment"},
        {"a wrong ephemeral key", [](const World&, Plan& p) { p.outputs[0]["cheat"] = "wrong_nonce"; },
         "unexpected output nonce"},
        {"a missing receive output", [](const World&, Plan& p) { p.outputs.erase(0); }, "no receive output found"},
    };
    for (const auto& c : cases) {
        const auto [result, log, built] = check_bent_swap(c.bend);
        ASSERT_FALSE(result) << c.name;
        EXPECT_EQ(result.error().text(), "swap amount error") << c.name;
        EXPECT_NE(log.find("WARN corvanta_client::swap swap amount error: " + c.reason), std::string::npos)
            << c.name << ": " << log;
        EXPECT_FALSE(any_signature(built.pset)) << c.name;
    }
}

TEST(TakerSwap, SignsOnlyOfferedOutpointsAndLeavesThePsetOnRefusal)
{
    World w{4};
    Plan p = honest_plan(w);
    p.inputs.push_back(w.coin_input(3));
    auto built = build(w, p.inputs, p.outputs);
    const auto wallet = wallet_outputs(w);
    const std::vector<liquid::OutPoint> offered{w.coins[0].outpoint, w.coins[1].outpoint, w.coins[2].outpoint};
    liquid::Pset pset = built.pset;
    auto refused = client::swap::sign_wallet_inputs(pset, wallet, signing_keys(w),
                                                    std::span<const liquid::OutPoint>{offered});
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().text(), "PSET spends a wallet output that was not offered: " +
                                          client::swap::outpoint_text(w.coins[3].outpoint));
    EXPECT_EQ(pset.serialize(), built.pset.serialize());

    // Without a list of offered outpoints (the maker's path) every wallet input is signed.
    auto count = client::swap::sign_wallet_inputs(pset, wallet, signing_keys(w), std::nullopt);
    ASSERT_TRUE(count) << count.error().text();
    EXPECT_EQ(*count, 4u);
}

// An offered output spent since the quote was started (a send, or a swap signed before a
// restart) is no longer the wallet's: the swap could never be valid, and signing the other
// inputs would hand the server signatures over coins it may still use elsewhere.
TEST(TakerSwap, AnOfferedOutputSpentMeanwhileSignsNothing)
{
    World w{3};
    auto built = build(w, honest_plan(w).inputs, honest_plan(w).outputs);
    auto wallet = wallet_outputs(w);
    wallet.erase(wallet.begin() + 1);
    auto refused =
        client::swap::check_and_sign_taker_swap(offer_of(built, w), quote_for(w, 3), wallet, signing_keys(w));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().text(),
              "PSET spends an offered output the wallet no longer holds: " +
                  client::swap::outpoint_text(w.coins[1].outpoint));

    // Not one of the inputs the wallet still holds is signed.
    liquid::Pset pset = built.pset;
    const std::vector<liquid::OutPoint> offered{w.coins[0].outpoint, w.coins[1].outpoint, w.coins[2].outpoint};
    ASSERT_FALSE(
        client::swap::sign_wallet_inputs(pset, wallet, signing_keys(w), std::span<const liquid::OutPoint>{offered}));
    EXPECT_FALSE(any_signature(pset));
}

TEST(TakerSwap, AmpInputCarriesThePlaceholderInTheServiceSlot)
{
    World w{3};
    Plan p = honest_plan(w);
    p.inputs = json::array({w.coin_input(0), {{"asset", w.usdt.to_display_hex()}, {"value", 60'000'000}}});
    auto built = build(w, p.inputs, p.outputs);
    auto wallet = wallet_outputs(w);
    const auto user = w.coin_key(0).public_key().compressed();
    const auto service = derive_key("amp-service").public_key().compressed();
    wallet[0].type = client::swap::WalletType::amp;
    wallet[0].witness_script = liquid::multisig_script(2, {base::Bytes(service.begin(), service.end()),
                                                           base::Bytes(user.begin(), user.end())})
                                   .value();
    liquid::Pset pset = built.pset;
    ASSERT_TRUE(client::swap::sign_wallet_inputs(pset, wallet, signing_keys(w), std::nullopt));
    const auto witness = pset.inputs()[0].final_scriptwitness().value().value();
    ASSERT_EQ(witness.size(), 4u);
    EXPECT_TRUE(witness[0].empty());
    ASSERT_EQ(witness[1].size(), 71u);
    EXPECT_EQ(witness[1][4], 0x7f);
    EXPECT_EQ(witness[1].back(), 0x01);
    EXPECT_EQ(witness[3], wallet[0].witness_script->bytes());
    // scriptSig: one push of OP_0 <sha256(witness script)>.
    EXPECT_EQ(pset.inputs()[0].final_scriptsig()->size(), 35u);

    // A script whose user key is not the signing key (here the keys swapped) is refused unsigned.
    wallet[0].witness_script = liquid::multisig_script(2, {base::Bytes(user.begin(), user.end()),
                                                           base::Bytes(service.begin(), service.end())})
                                   .value();
    liquid::Pset foreign = built.pset;
    auto refused = client::swap::sign_wallet_inputs(foreign, wallet, signing_keys(w), std::nullopt);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().text(), "signing key does not match the wallet output");
    EXPECT_EQ(foreign.serialize(), built.pset.serialize());
}

TEST(TakerSwap, GetQuoteAnswerReadsIntoAnOfferThatIsChecked)
{
    World w{3};
    auto built = build(w, honest_plan(w).inputs, honest_plan(w).outputs);
    api::market_api::GetQuoteResponse response;
    response.pset = client::swap::pset_text(built.pset);
    response.receive_ephemeral_sk = api::SecretKey::from_hex(w.receive_eph).value();
    response.change_ephemeral_sk = api::SecretKey::from_hex(w.change_eph).value();
    auto offer = client::swap::swap_offer(response);
    ASSERT_TRUE(offer) << offer.error().text();
    EXPECT_EQ(offer->pset.serialize(), built.pset.serialize());

    // Offered records as the market API carries them give the same check.
    auto quote = quote_for(w, 0);
    auto terms = std::make_shared<TakerTerms>(*quote.terms);
    for (std::size_t i = 0; i < 3; ++i) {
        api::market_api::Utxo record;
        record.txid = w.coins[i].outpoint.txid;
        record.vout = w.coins[i].outpoint.index;
        record.asset = w.coins[i].asset;
        record.value = w.coins[i].value;
        terms->utxos.push_back(client::swap::offered_utxo(record));
    }
    quote.terms = terms;
    const auto wallet = wallet_outputs(w);
    EXPECT_TRUE(client::swap::check_and_sign_taker_swap(*offer, quote, wallet, signing_keys(w)));

    response.change_ephemeral_sk.reset();
    offer = client::swap::swap_offer(response);
    ASSERT_TRUE(offer);
    auto refused = client::swap::check_and_sign_taker_swap(*offer, quote, wallet, signing_keys(w));
    ASSERT_FALSE(refused);
    // Without the change key the amounts cannot be checked: a swap amount error.
    EXPECT_EQ(refused.error().text(), "swap amount error");
    response.pset = "not base64!";
    EXPECT_FALSE(client::swap::swap_offer(response));
}

}  // namespace
}  // namespace corvanta::test::swap
