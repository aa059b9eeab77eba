// Two-step orders: the quote amount a price gives, the pre-signed spend of the funding output
// (one input, one output, SINGLE|ANYONECANPAY), and the session's offline path with its checks
// in order, the funding retry without exclusions, and the add_offline request it sends. The
// spend's signature is checked over the transaction rebuilt from the request alone, as the
// server must rebuild it; the trading-server double checks the same with wallycore end to end.
#include <gtest/gtest.h>

#include <cmath>

#include "client/market/offline_order.h"
#include "liquid/tx/sign.h"
#include "tests/client/market/fake_market.h"

namespace corvanta::client::market::test {
namespace {

using From = protocol::From;

// The base amount is scaled down by its precision, multiplied by the price and scaled up by the
// quote precision: 150000000 at precision 8 is 1.5, times 30000 is 45000, and at precision 2 that
// gives 4500000.
TEST(OfflineOrder, QuoteAmount)
{
    struct Case {
        std::uint64_t base;
        double price;
        std::uint8_t pb, pq;
        // Empty where the call must fail because the amount rounds to zero.
        std::optional<std::uint64_t> quote;
    };
    const Case cases[] = {
        {100000, 0.5, 8, 8, 50000},
        {150000000, 30000, 8, 2, 4500000},   // 1.5 units at 30000.00
        {1, 0.5, 0, 0, 1},                   // halves round away from zero
        {1, 2.5, 0, 0, 3},
        {3, 0.4, 0, 0, 1},                   // 1.2
        {1, 0.4, 0, 0, std::nullopt},        // 0.4 rounds to nothing
        {100, 1e-7, 8, 8, std::nullopt},
        {UINT64_MAX, 1e10, 0, 8, UINT64_MAX},  // saturates
    };
    for (const auto& c : cases) {
        auto quote = offline_quote_amount(liquid::Amount{c.base}, c.price, c.pb, c.pq);
        if (c.quote) {
            ASSERT_TRUE(quote) << c.base << " at " << c.price;
            EXPECT_EQ(quote->sat(), *c.quote) << c.base << " at " << c.price;
        } else {
            ASSERT_FALSE(quote);
            EXPECT_EQ(quote.error().text(), "Condition failed: `quote_amount > 0`");
        }
    }
}

// Built from two fixed keys, one for blinding and one owning the script, so repeated calls return
// the same confidential address.
liquid::Address receive_address()
{
    std::array<std::uint8_t, 32> fill{};
    fill.fill(0x51);
    const auto blinding = *liquid::PrivateKey::from_bytes(fill);
    fill.fill(0x52);
    const auto owner = *liquid::PrivateKey::from_bytes(fill);
    return liquid::Address{liquid::Network::liquid, liquid::p2wpkh_of_pubkey(owner.public_key().compressed()),
                           blinding.public_key().compressed()};
}

/// The spend a server rebuilds from what add_offline carries: the funding outpoint, and the
/// output from the receive asset and amount, the two blinders and the ephemeral key.
liquid::Transaction rebuilt(const liquid::OutPoint& input, const liquid::Address& to, const liquid::AssetId& asset,
                            std::uint64_t amount, const base::Secret<32>& abf, const base::Secret<32>& vbf,
                            const base::Secret<32>& ephemeral)
{
    // Version, lock time and input sequence keep their defaults here. The signature covers them,
    // so build_offline_spend has to sign with the same values or the rebuilt transaction would not
    // verify.
    liquid::Transaction tx;
    tx.inputs.emplace_back();
    tx.inputs[0].prevout = input;
    // The generator comes first because the value commitment is made on top of it. A wrong asset
    // blinder therefore changes both the asset and the value field.
    auto generator = *liquid::ct::generator_generate_blinded(std::span<const std::uint8_t, 32>{asset.bytes()}, abf);
    auto commitment = *liquid::ct::pedersen_commit(vbf, amount, generator);
    liquid::TxOut out;
    out.asset = *liquid::ConfidentialAsset::from_commitment(liquid::ct::generator_serialize(generator));
    out.value = *liquid::ConfidentialValue::from_commitment(liquid::ct::commitment_serialize(commitment));
    // The output's nonce field holds the public half of the ephemeral key, and the signature
    // covers it too, which is why the server needs that key as well as the blinders.
    out.nonce = *liquid::ConfidentialNonce::from_pubkey(liquid::PrivateKey::from_secret(ephemeral.clone())->public_key().compressed());
    out.script_pubkey = to.script_pubkey;
    tx.outputs.push_back(out);
    return tx;
}

TEST(OfflineOrder, SpendHasOneInputOneOutputAndSignsSingleAnyoneCanPay)
{
    const auto funding = FakeHost::make_funding(asset(1), 100000);
    const auto to = receive_address();
    const liquid::AssetId receive_asset = asset(2);
    auto spend = build_offline_spend(funding.output, to, receive_asset, liquid::Amount{50000}, *funding.key);
    ASSERT_TRUE(spend) << spend.error().text();
    ASSERT_EQ(spend->tx.inputs.size(), 1u);
    ASSERT_EQ(spend->tx.outputs.size(), 1u);
    const auto& witness = spend->tx.inputs[0].witness;
    ASSERT_EQ(witness.size(), 2u);
    // The witness is the signature followed by the public key. The signature's last byte is the
    // hash type: 0x03 for SINGLE plus 0x80 for ANYONECANPAY gives 0x83.
    EXPECT_EQ(witness[0].back(), 0x83);
    // A native segwit input carries its proof in the witness, so the script field stays empty.
    EXPECT_TRUE(spend->tx.inputs[0].script_sig.empty());

    // The signature holds for the transaction rebuilt from the secrets handed to the server...
    auto tx = rebuilt(funding.output.outpoint, to, receive_asset, 50000, spend->output_asset_bf, spend->output_value_bf,
                      spend->output_ephemeral_sk);
    // The witness can be attached after the rebuild, since a segwit signature does not cover the
    // witness holding it.
    tx.inputs[0].witness = witness;
    // A segwit signature also commits to the value being spent, here the funding output's
    // commitment, so the verifier needs that field in addition to the transaction.
    EXPECT_TRUE(liquid::verify_p2wpkh_input(tx, 0, funding.output.value_field));
    // ...with anything added after the order's own input and output (what SINGLE|ANYONECANPAY
    // allows the taker), and not for another amount.
    tx.inputs.emplace_back();
    tx.outputs.push_back(tx.outputs[0]);
    tx.outputs[1].script_pubkey = liquid::Script{base::Bytes{0x51}};
    EXPECT_TRUE(liquid::verify_p2wpkh_input(tx, 0, funding.output.value_field));
    // One unit more with the same blinders gives another value commitment, so the signed output no
    // longer matches.
    auto other = rebuilt(funding.output.outpoint, to, receive_asset, 50001, spend->output_asset_bf, spend->output_value_bf,
                         spend->output_ephemeral_sk);
    other.inputs[0].witness = witness;
    EXPECT_FALSE(liquid::verify_p2wpkh_input(other, 0, funding.output.value_field));

    // Fresh blinders and key every time.
    auto again = build_offline_spend(funding.output, to, receive_asset, liquid::Amount{50000}, *funding.key);
    ASSERT_TRUE(again);
    EXPECT_NE(again->output_asset_bf, spend->output_asset_bf);
    EXPECT_NE(again->output_value_bf, spend->output_value_bf);
    EXPECT_NE(again->output_ephemeral_sk, spend->output_ephemeral_sk);
}

TEST(OfflineOrder, SpendRefusals)
{
    const auto funding = FakeHost::make_funding(asset(1), 100000);
    const liquid::AssetId receive_asset = asset(2);
    auto explicit_funding = FakeHost::make_funding(asset(1), 100000);
    // The amount stays at 100000 and loses its blinding alone, so the refusal is about the
    // explicit value and nothing else.
    explicit_funding.output.value_field = liquid::ConfidentialValue::from_amount(liquid::Amount{100000});
    std::array<std::uint8_t, 32> fill{};
    fill.fill(0x43);
    const auto stranger = *liquid::PrivateKey::from_bytes(fill);
    struct Case {
        // The rows point at the funding outputs and keys declared above, which have to outlive the
        // table.
        const FundingOutput* funding;
        liquid::Address to;
        std::uint64_t amount;
        const liquid::PrivateKey* key;
        std::string error;
    };
    // Starting from arguments that would succeed, each row spoils exactly one: the funding value,
    // the address, the amount or the key.
    const Case cases[] = {
        {&explicit_funding.output, receive_address(), 1, &*funding.key, "input must be blinded"},
        {&funding.output, receive_address().unconfidential(), 1, &*funding.key, "address must be confidential"},
        {&funding.output, receive_address(), 0, &*funding.key, "Condition failed: `amount > 0`"},
        {&funding.output, receive_address(), 1, &stranger, "signing key does not match the funding output"},
    };
    for (const auto& c : cases) {
        auto spend = build_offline_spend(*c.funding, c.to, receive_asset, liquid::Amount{c.amount}, *c.key);
        ASSERT_FALSE(spend);
        EXPECT_EQ(spend.error().text(), c.error);
    }
}

// Brings the session up and delivers the waiting notifications first, so that a later deliver
// carries just what the test itself caused.
struct Fixture {
    FakeMarket server;
    FakeHost host;
    MarketSession session{server, host, MarketConfig{"prod", PREFIX, std::chrono::seconds{40}}};
    explicit Fixture(bool software = true)
    {
        // Quote amounts need the precision of both assets. There is no entry for asset(9), which
        // the refusal cases use as the unknown asset.
        host.precisions = {{asset(1), 8}, {asset(2), 8}};
        if (software) session.set_keys(software_keys());
        session.start_session();
        server.deliver(session);
    }
    // Condenses the latest submit result into one string. The bracketed words stand for no result
    // yet and for success, so a single comparison covers every outcome and prints the real error
    // on a mismatch.
    std::string error()
    {
        const auto results = host.of<From::Msg::OrderSubmit>();
        if (results.empty()) return "<none>";
        const auto* e = std::get_if<From::OrderSubmit::Result::Error>(&results.back().result);
        return e ? e->value : "<success>";
    }
};

// The defaults describe a sell, direction 1, of 100000 base units at 0.5. With both precisions at
// 8 that asks for 50000 quote units; direction 2 turns it into a buy.
protocol::To::OrderSubmit two_step(std::optional<double> price = 0.5, std::int32_t dir = 1)
{
    protocol::To::OrderSubmit s;
    s.asset_pair = protocol::AssetPair{asset(1).to_display_hex(), asset(2).to_display_hex()};
    s.base_amount = 100000;
    s.price = price;
    s.trade_dir = dir;
    s.ttl_seconds = 90;
    s.two_step = true;
    return s;
}

TEST(OfflineOrder, SellFundsTheBaseAndAsksForTheQuote)
{
    Fixture f;
    f.session.submit_order(two_step());
    ASSERT_EQ(f.error(), "<success>");
    const auto ok = std::get<From::OrderSubmit::Result::SubmitSucceed>(f.host.of<From::Msg::OrderSubmit>()[0].result);
    EXPECT_TRUE(ok.value.two_step);

    ASSERT_EQ(f.host.funding_calls.size(), 1u);
    EXPECT_EQ(f.host.funding_calls[0].asset, asset(1));
    EXPECT_EQ(f.host.funding_calls[0].amount, 100000u);
    // The funding transaction is broadcast once, and the request below must carry exactly those
    // bytes and name that txid as its input.
    ASSERT_EQ(f.host.broadcasts.size(), 1u);
    const auto sent = f.server.sent_of<mapi::AddOfflineRequest>();
    ASSERT_EQ(sent.size(), 1u);
    const auto& add = *sent[0];
    EXPECT_EQ(add.output_amount, 50000u);
    // The 90 seconds of the interface request become 90000 milliseconds for the server.
    EXPECT_EQ(add.ttl, api::DurationMs{90000});
    ASSERT_TRUE(add.funding_tx);
    EXPECT_EQ(add.funding_tx->bytes, *f.host.broadcasts[0].serialize());
    EXPECT_EQ(add.input_utxo.txid.to_display_hex(), f.host.broadcasts[0].txid().to_display_hex());
    EXPECT_EQ(add.input_utxo.value, 100000u);
    // The funding output is native segwit, so there is no redeem script to pass along.
    EXPECT_FALSE(add.input_utxo.redeem_script);
    ASSERT_EQ(add.input_witness.size(), 2u);
    EXPECT_EQ(add.input_witness[0].bytes.back(), 0x83);

    // The signature holds for the spend rebuilt from the request.
    auto to = liquid::parse_address_any(add.output_address.text());
    ASSERT_TRUE(to);
    // Relies on make_funding giving the same outpoint and value commitment for the same arguments
    // as it did for the session; otherwise the signature check below could not succeed.
    const auto funding = FakeHost::make_funding(asset(1), 100000);
    auto tx = rebuilt(funding.output.outpoint, *to, asset(2), add.output_amount, add.output_asset_bf.secret(),
                      add.output_value_bf.secret(), add.output_ephemeral_sk.secret());
    for (const auto& item : add.input_witness) tx.inputs[0].witness.push_back(item.bytes);
    EXPECT_TRUE(liquid::verify_p2wpkh_input(tx, 0, funding.output.value_field));

    // No event is signed for an offline order; the own-order notification follows.
    EXPECT_TRUE(f.server.sent_of<mapi::AddOrderRequest>().empty());
    f.server.deliver(f.session);
    ASSERT_EQ(f.host.of<From::Msg::OwnOrderCreated>().size(), 1u);
    EXPECT_TRUE(f.host.of<From::Msg::OwnOrderCreated>()[0].two_step);
}

TEST(OfflineOrder, BuyFundsTheQuoteAndAJadeMayPlaceIt)
{
    // No software keys are set, yet the order goes through: the spend is signed with the key that
    // belongs to the funding output, and the market key takes no part.
    Fixture f{false};
    f.session.submit_order(two_step(2.0, 2));
    ASSERT_EQ(f.error(), "<success>");
    ASSERT_EQ(f.host.funding_calls.size(), 1u);
    EXPECT_EQ(f.host.funding_calls[0].asset, asset(2));
    // A buy gives away the quote, so 100000 base units at 2.0 need 200000 units of asset(2), while
    // the order receives the plain base amount.
    EXPECT_EQ(f.host.funding_calls[0].amount, 200000u);
    EXPECT_EQ(f.server.sent_of<mapi::AddOfflineRequest>()[0]->output_amount, 100000u);
}

TEST(OfflineOrder, OutputsOfOtherTwoStepOrdersAreSpentOnlyAsALastResort)
{
    Fixture f;
    f.session.submit_order(two_step());
    // Delivers the own-order notification before the second order, whose first funding attempt
    // must leave out this order's output.
    f.server.deliver(f.session);
    const auto funded = f.server.sent_of<mapi::AddOfflineRequest>()[0]->input_utxo.txid;

    f.host.funding_error = "insufficient funds";
    // Together these make the host refuse the first attempt and fund the second.
    f.host.fund_on_retry = true;
    f.session.submit_order(two_step());
    ASSERT_EQ(f.error(), "<success>");
    // One call belongs to the first order and two to the second: the attempt with the exclusion,
    // then the retry with an empty set.
    ASSERT_EQ(f.host.funding_calls.size(), 3u);
    ASSERT_EQ(f.host.funding_calls[1].excluded.size(), 1u);
    EXPECT_EQ(f.host.funding_calls[1].excluded.begin()->txid.to_display_hex(), funded.to_display_hex());
    EXPECT_TRUE(f.host.funding_calls[2].excluded.empty());

    // Now the retry fails too. The host's error reaches the user, and the number of requests sent
    // stays at two.
    f.host.fund_on_retry = false;
    f.session.submit_order(two_step());
    EXPECT_EQ(f.error(), "insufficient funds");
    EXPECT_EQ(f.server.sent_of<mapi::AddOfflineRequest>().size(), 2u);
}

// Refusals are compared by text, so the table also fixes which check speaks first. The order is
// price present, price representable, amounts above zero, assets known, and a quote amount that
// does not round to zero.
TEST(OfflineOrder, RefusalsInTheirOrder)
{
    Fixture f;
    auto no_amount = two_step();
    no_amount.base_amount = 0;
    auto unknown_base = two_step();
    unknown_base.asset_pair.base = asset(9).to_display_hex();
    auto unknown_quote = two_step();
    unknown_quote.asset_pair.quote = asset(9).to_display_hex();
    // Wrong in two ways at once: the expected price error shows that the price is checked before
    // the assets are looked up.
    auto zero_and_unknown = two_step(0.0);
    zero_and_unknown.asset_pair.base = asset(9).to_display_hex();
    struct Case {
        protocol::To::OrderSubmit request;
        std::string error;
    };
    const Case cases[] = {
        {two_step(std::nullopt), "price must be set"},
        {two_step(1e-310), api::NormalFloat::make(1e-310).error().text()},
        {two_step(std::nan("")), api::NormalFloat::make(std::nan("")).error().text()},
        {no_amount, "Condition failed: `base_amount > 0`"},
        {two_step(0.0), "Condition failed: `price.value() > 0.0`"},
        {two_step(-1.0), "Condition failed: `price.value() > 0.0`"},
        {zero_and_unknown, "Condition failed: `price.value() > 0.0`"},
        {unknown_base, "can't find base asset"},
        {unknown_quote, "can't find quote asset"},
        {two_step(1e-12), "Condition failed: `quote_amount > 0`"},
    };
    for (const auto& c : cases) {
        f.session.submit_order(c.request);
        EXPECT_EQ(f.error(), c.error);
    }
    // These checks come before funding, so a refused request has not caused a transaction to be
    // built.
    EXPECT_TRUE(f.host.funding_calls.empty());

    // Funding and broadcast failures stop before the server hears of the order.
    f.host.funding_error = "jade is not set";
    f.session.submit_order(two_step());
    EXPECT_EQ(f.error(), "jade is not set");
    // Cleared so that funding succeeds and the next submit gets as far as the broadcast.
    f.host.funding_error.reset();
    f.host.broadcast_error = "not connected to the Electrum server";
    f.session.submit_order(two_step());
    EXPECT_EQ(f.error(), "not connected to the Electrum server");
    EXPECT_TRUE(f.server.sent_of<mapi::AddOfflineRequest>().empty());

    // The server's refusal is reported with its text.
    f.host.broadcast_error.reset();
    // Funding and broadcast work again at this point, so the failure comes from the add_offline
    // request, the last step.
    f.server.up = false;
    f.session.submit_order(two_step());
    EXPECT_EQ(f.error(), "Disconnected");
}

}  // namespace
}  // namespace corvanta::client::market::test
