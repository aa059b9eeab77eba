// A quote accepted against the trading server's swap desk (tests/doubles/lib/swap.mjs):
// start_quotes, the quote notification, get_quote, the checks and signing, taker_sign,
// with the desk honest and with each of its cheats.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/swap/accept.h"
#include "tests/client/swap/swap_wallet.h"

namespace corvanta::test::swap {
namespace {

// Reverses the byte order, turning "0102ff" into "ff0201". Coins keep their blinding factors in
// internal order while the desk's records use display order. Text that is not hex makes value()
// fail.
std::string display_of(const std::string& internal_hex)
{
    auto b = base::from_hex(internal_hex).value();
    std::reverse(b.begin(), b.end());
    return base::to_hex(b);
}

// Describes a coin, with the secrets that open its commitments, in the form the desk reads. It
// serves both for the offered coins and for the extra input that a cheat slips in. The ids convert
// themselves with to_display_hex; the two blinding factors need display_of.
json utxo_record(const Coin& c)
{
    return {{"txid", c.outpoint.txid.to_display_hex()}, {"vout", c.outpoint.index}, {"asset", c.asset.to_display_hex()},
            {"asset_bf", display_of(c.abf)}, {"value", c.value}, {"value_bf", display_of(c.vbf)},
            {"redeem_script", nullptr}};
}

/// The coins' value commitments, as the wallet recorded them when it received them.
void record_value_fields(World& w)
{
    auto& oracle = Oracle::shared();
    for (auto& c : w.coins) {
        // The commitment takes two steps, because the value is committed to under a generator that
        // depends on the asset and its blinding factor. The oracle gets the id's own bytes here,
        // not the display form used in utxo_record.
        const auto generator = oracle.call("ct_generator", {{"asset", base::to_hex(c.asset.bytes())}, {"abf", c.abf}});
        const auto commitment =
            oracle.call("ct_value_commitment", {{"value", c.value}, {"vbf", c.vbf}, {"generator", generator}});
        // The loop holds the coins by reference, so the field lands in the World itself. Both
        // tests do this before calling wallet_outputs, so that the wallet's view is made from
        // coins that already carry it.
        c.value_field = liquid::ConfidentialValue::from_bytes(base::from_hex(commitment.get<std::string>()).value()).value();
    }
}

// A handle to one desk living in the oracle, which `id` picks out on each call. The state of a
// swap stays on the oracle's side; here only the signing requests are counted.
struct Desk {
    int id = 0;
    int taker_signs = 0;

    json request(const std::string& kind, const json& params, const json& settings = json::object())
    {
        // Settings sit at the top level beside the id, kind and params, not inside the params.
        // Those three are written afterwards, so a setting of the same name cannot replace them.
        json args = settings;
        args["id"] = id;
        args["kind"] = kind;
        args["params"] = params;
        return Oracle::shared().call("swap_desk", args);
    }

    // Turns the desk's JSON answers into the typed results accept_quote expects. The lambdas hold
    // `this`, so the Desk must outlive them.
    client::swap::AcceptRequests requests()
    {
        return {[this](std::uint64_t quote_id) -> base::Result<api::market_api::GetQuoteResponse> {
                    const json answer = request("get_quote", {{"quote_id", quote_id}});
                    // A refusal by the desk becomes an ordinary failed Result with the desk's JSON
                    // as its text, so it reaches the test as an error of accept_quote.
                    if (answer.contains("err")) return base::fail(base::ErrorCode::invalid_input, answer["err"].dump());
                    const json& ok = answer["ok"];
                    api::market_api::GetQuoteResponse r;
                    r.pset = ok["pset"].get<std::string>();
                    r.receive_ephemeral_sk = api::SecretKey::from_hex(ok["receive_ephemeral_sk"].get<std::string>()).value();
                    // A null key leaves the optional empty, which is how an answer without a
                    // change output is passed on.
                    if (!ok["change_ephemeral_sk"].is_null()) {
                        r.change_ephemeral_sk = api::SecretKey::from_hex(ok["change_ephemeral_sk"].get<std::string>()).value();
                    }
                    return r;
                },
                [this](std::uint64_t quote_id, const std::string& pset) -> base::Result<api::market_api::TakerSignResponse> {
                    // Counted before the desk is asked, so a request the desk refuses counts as
                    // well. Zero then means that the client sent no signature at all.
                    ++taker_signs;
                    const json answer = request("taker_sign", {{"quote_id", quote_id}, {"pset", pset}});
                    if (answer.contains("err")) return base::fail(base::ErrorCode::invalid_input, answer["err"].dump());
                    return api::market_api::TakerSignResponse{
                        api::Txid::from_display_hex(answer["ok"]["txid"].get<std::string>()).value()};
                }};
    }
};

/// Sells 100000 L-BTC for USDt at 500 per unit, the fee (300) in L-BTC; returns the quote
/// id after storing the notified quote.
std::uint64_t start_quotes(Desk& desk, World& w, client::swap::QuoteBook& book)
{
    json utxos = json::array();
    // Only the first three coins are offered. The cheat test has a fourth coin in its World, which
    // must stay out of this list for its appearance in a PSET to count as not offered.
    for (std::size_t i = 0; i < 3; ++i) utxos.push_back(utxo_record(w.coins[i]));
    const json request = {
        {"asset_pair", {{"base", w.lbtc.to_display_hex()}, {"quote", w.usdt.to_display_hex()}}},
        {"asset_type", "Base"}, {"amount", 100'000}, {"trade_dir", "Sell"}, {"utxos", utxos},
        {"receive_address", liquid::encode_address(w.receive).value()},
        {"change_address", liquid::encode_address(w.change).value()},
        {"order_id", nullptr}, {"private_id", nullptr}, {"instant_swap", true}, {"dealer_filter", nullptr}};
    const json answer = desk.request("start_quotes", request);
    // The terms below name the base as fee asset without reading it from the answer, so a desk
    // that chose otherwise must show up here.
    EXPECT_EQ(answer["ok"]["fee_asset"], "Base");
    // The desk returns the notifications that follow a request in `after`; the first one carries
    // the quote.
    const json success = answer["after"][0]["Market"]["quote"]["status"]["Success"];

    auto terms = std::make_shared<client::swap::TakerTerms>();
    terms->send_asset = w.lbtc;
    terms->recv_asset = w.usdt;
    // Selling an amount given in the base means that the quote asset is received.
    terms->receive_base = false;
    terms->fee_asset = client::swap::FeeAsset::base;
    // These must be the same three coins as in the request, or an honest PSET would not match the
    // stored offer.
    terms->utxos = w.offered(3);
    terms->receive_address = w.receive;
    terms->change_address = w.change;
    const std::uint64_t quote_id = success["quote_id"];
    // Amounts and fees come from the desk's own notification, so the later check compares its PSET
    // with what the desk itself quoted.
    book.store(quote_id, client::swap::StoredQuote{success["base_amount"], success["quote_amount"],
                                                   success["server_fee"], success["fixed_fee"], terms,
                                                   std::chrono::steady_clock::now() + std::chrono::seconds(30)});
    return quote_id;
}

TEST(SwapDesk, HonestInstantSwapIsSignedAndAcceptedByTheServer)
{
    World w{3};
    record_value_fields(w);
    Desk desk{Oracle::shared().call("swap_desk_new", json::object()).get<int>()};
    client::swap::QuoteBook book;
    client::swap::SignedSwaps signed_swaps;
    const auto quote_id = start_quotes(desk, w, book);
    const auto wallet = wallet_outputs(w);
    auto txid = client::swap::accept_quote(book, signed_swaps, quote_id, std::chrono::steady_clock::now(), wallet,
                                           signing_keys(w), desk.requests());
    ASSERT_TRUE(txid) << txid.error().text();
    // Success needs the desk's agreement too: the txid comes from its answer to this one signing
    // request.
    EXPECT_EQ(desk.taker_signs, 1);
}

TEST(SwapDesk, EveryCheatIsRefusedBeforeTakerSign)
{
    struct Case {
        const char* cheat;
        // Compared as a prefix, because some messages go on with details of the case, such as the
        // output concerned.
        std::string error;
    };
    const std::string mismatch = "Condition failed: `actual_swap_amounts == expected_swap_amount`";
    const std::vector<Case> cases = {
        {"extra_input", "PSET spends a wallet output that was not offered: "},
        {"lower_receive", mismatch},
        {"wrong_asset", mismatch},
        {"lie_abf", "swap amount error"},
        {"wrong_nonce", "swap amount error"},
        {"foreign_change", mismatch},
        {"no_receive", "swap amount error"},
        {"extra_fee", mismatch},
    };
    for (const auto& c : cases) {
        // The fourth coin belongs to the wallet but is not offered, which gives the "extra_input"
        // case something to take.
        World w{4};
        record_value_fields(w);
        // Each case gets its own World, desk and book, so neither a used quote nor a cheat carries
        // over to the next one.
        Desk desk{Oracle::shared().call("swap_desk_new", json::object()).get<int>()};
        client::swap::QuoteBook book;
        client::swap::SignedSwaps signed_swaps;
        const auto quote_id = start_quotes(desk, w, book);
        // The cheat is switched on after the quote has been stored. The client thus holds honest
        // terms and meets the dishonest PSET at get_quote. The other asset and the extra input are
        // sent in each case, whichever cheat is named.
        desk.request("stop_quotes", json::object(),
                     {{"cheat", c.cheat}, {"other_asset", w.eurx.to_display_hex()}, {"extra_input", utxo_record(w.coins[3])}});
        const auto wallet = wallet_outputs(w);
        auto result = client::swap::accept_quote(book, signed_swaps, quote_id, std::chrono::steady_clock::now(), wallet,
                                                 signing_keys(w), desk.requests());
        ASSERT_FALSE(result) << c.cheat;
        EXPECT_TRUE(result.error().text().starts_with(c.error)) << c.cheat << ": " << result.error().text();
        // Being refused is not enough: the refusal has to come before the signed PSET leaves the
        // client.
        EXPECT_EQ(desk.taker_signs, 0) << c.cheat;
    }
}

}  // namespace
}  // namespace corvanta::test::swap
