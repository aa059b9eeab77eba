// The `To.createTx` request of a payment, byte for byte, and the created-transaction texts.

#include <limits>

#include <gtest/gtest.h>

#include "app/wallet/payment.h"
#include "base/bytes.h"
#include "tests/app/wallet/wallet_fixtures.h"

namespace corvanta::app::wallet {
namespace {

using namespace testing;

// Checks how a payment becomes a `CreateTx` request and how a created transaction is shown as
// text. Amounts, addresses, chosen inputs and fee choices go into the two build functions, whose
// results are either a request or a refusal. Two tests compare the serialized request as hex, so a
// changed field number, field order or length shows up there. The remaining tests use tables to
// cover refusals, fields that must be left out, and the row index of the fee deduction.
const std::string ASSET_X = assetIdOf('a');
const std::string TXID = assetIdOf('c');

// The span only borrows the characters; the cast is needed because the string holds `char` while
// the span wants unsigned bytes.
std::string hexOf(std::string_view bytes)
{
    return base::to_hex(base::ByteSpan{reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

// Wraps the request in its `To` envelope, so the outer tag and length are compared as well.
std::string encodedTo(const proto::CreateTx& request)
{
    proto::To to;
    *to.mutable_create_tx() = request;
    return hexOf(encodeMessage(to));
}

// Stands in for the real address check with a bare prefix test, so these tests depend on the
// builder's handling of the answer, not on address rules.
const LiquidAddressCheck acceptsLiquid = [](std::string_view address) { return address.starts_with("lq1"); };

TEST(SinglePayment, OneAddresseeEncodedExactly)
{
    // The amount 0.001 at 8 decimals is 100000, exactly the balance. The addressee takes 9 bytes
    // for the address, 4 for the amount and 66 for the asset id, 79 in all (4f). Its own tag and
    // length make the request 81 bytes (51). As a varint, 100000 is a0 8d 06: 32 + 13 * 128 + 6 *
    // 16384.
    const auto built = buildSinglePayment("0.001", makeAsset(LBTC, "L-BTC", 8), "lq1addr", 100000, acceptsLiquid);
    ASSERT_TRUE(std::holds_alternative<proto::CreateTx>(built));
    // To.create_tx (field 12) > CreateTx.addressees (1) > address (1), amount (2: 100000), asset_id (3).
    const std::string expected = "6251" "0a4f" "0a07" + hexOf("lq1addr") + "10a08d06" "1a40" + hexOf(LBTC);
    EXPECT_EQ(encodedTo(std::get<proto::CreateTx>(built)), expected);
}

// With 2 decimals a balance of 100 is 1.00, so "1.01" is one unit too much and "0.001" is finer
// than the asset allows. The row with both a bad amount and a bad address expects the address
// refusal, which fixes the order of the checks.
TEST(SinglePayment, RefusedForABadAddressOrAmount)
{
    const proto::Asset usdt = makeAsset(USDT, "USDt", 2);
    struct Case {
        const char* amount;
        const char* address;
        std::int64_t balance;
        std::optional<PaymentRefusal> refusal;
    };
    using K = PaymentRefusal::Kind;
    const Case cases[] = {
        {"1.00", "lq1x", 100, std::nullopt},
        {"1.01", "lq1x", 100, PaymentRefusal{K::incorrectAmount, "Incorrect amount 1.01"}},
        {"0", "lq1x", 100, PaymentRefusal{K::incorrectAmount, "Incorrect amount 0"}},
        {"-0.5", "lq1x", 100, PaymentRefusal{K::incorrectAmount, "Incorrect amount -0.5"}},
        {"abc", "lq1x", 100, PaymentRefusal{K::incorrectAmount, "Incorrect amount abc"}},
        {"0.001", "lq1x", 100, PaymentRefusal{K::incorrectAmount, "Incorrect amount 0.001"}},
        {"abc", "bc1qbitcoin", 100, PaymentRefusal{K::invalidAddress, "Invalid address bc1qbitcoin"}},
        {"1", "", 100, PaymentRefusal{K::invalidAddress, "Invalid address "}},
    };
    for (const auto& c : cases) {
        const auto built = buildSinglePayment(c.amount, usdt, c.address, c.balance, acceptsLiquid);
        if (c.refusal) {
            // The assertion ends the test on a mismatch; without it `std::get` would throw on the
            // wrong alternative.
            ASSERT_TRUE(std::holds_alternative<PaymentRefusal>(built)) << c.amount;
            EXPECT_EQ(std::get<PaymentRefusal>(built), *c.refusal);
        } else {
            ASSERT_TRUE(std::holds_alternative<proto::CreateTx>(built)) << c.amount;
            EXPECT_EQ(std::get<proto::CreateTx>(built).addressees(0).amount(), 100) << "the whole balance may go";
        }
    }
}

// Two rows that differ in asset, account and note. Valid deduction indexes are therefore 0 and 1,
// which the tables below build on.
OutputsData twoReceivers()
{
    return OutputsData{"corvanta_app", "2", std::nullopt,
                       std::vector<OutputsReceiver>{{"addrA", ASSET_X, 1000, std::nullopt, proto::REG},
                                                    {"addrB", USDT, 1, std::string{"note"}, proto::AMP_}}};
}

// The expected bytes contain neither the note nor the account of the second row, and the input
// appears as txid and output number without its amount of 5000.
TEST(OutputsPayment, SeveralRecipientsInputsFeeAssetAndDeductionEncodedExactly)
{
    const std::vector<UtxosItem> inputs{UtxosItem{TXID, 3, ASSET_X, 5000, false, true, proto::REG}};
    const auto result = buildOutputsPayment(twoReceivers(), inputs, FeeChoices{true, 1, USDT}, LBTC);
    ASSERT_EQ(result.kind, OutputsPaymentResult::Kind::send);
    const std::string receiverA = "0a4c" "0a05" + hexOf("addrA") + "10e807" "1a40" + hexOf(ASSET_X);
    const std::string receiverB = "0a4b" "0a05" + hexOf("addrB") + "1001" "1a40" + hexOf(USDT);
    const std::string outpoint = "1a44" "0a40" + hexOf(TXID) + "1003";
    const std::string feeAsset = "2240" + hexOf(USDT);
    const std::string deduct = "2801";
    // The parts take 78 + 77 + 70 + 66 + 2 = 293 bytes, written as the varint a5 02 (37 + 2 *
    // 128). Reordering or adding a field changes this prefix too.
    EXPECT_EQ(encodedTo(result.request), "62a502" + receiverA + receiverB + outpoint + feeAsset + deduct);
}

TEST(OutputsPayment, FeeAssetAndDeductionOnlyWhenTheyMeanSomething)
{
    struct Case {
        const char* what;
        FeeChoices fees;
        bool hasFeeAsset;
        // Optional, because index 0 is a real row and must not be confused with an absent
        // deduction.
        std::optional<std::uint32_t> deduct;
    };
    // The second case shows that the deduction does not depend on a fee asset being set. The last
    // one uses index 2 with two rows, so the index is dropped while the fee asset stays.
    const Case cases[] = {
        {"L-BTC fee is an ordinary payment", FeeChoices{false, 0, LBTC}, false, std::nullopt},
        {"no fee asset", FeeChoices{true, 0, std::nullopt}, false, 0U},
        {"deduction off keeps the index out", FeeChoices{false, 1, USDT}, true, std::nullopt},
        {"index of a removed row", FeeChoices{true, std::nullopt, USDT}, true, std::nullopt},
        {"index past the end", FeeChoices{true, 2, USDT}, true, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto result = buildOutputsPayment(twoReceivers(), std::vector<UtxosItem>{}, c.fees, LBTC);
        ASSERT_EQ(result.kind, OutputsPaymentResult::Kind::send) << c.what;
        EXPECT_EQ(result.request.has_fee_asset_id(), c.hasFeeAsset) << c.what;
        // Presence has to be asked first, since the getter of an unset field returns 0, which
        // would look like the first row.
        EXPECT_EQ(result.request.has_deduct_fee_output() ? std::optional{result.request.deduct_fee_output()}
                                                         : std::nullopt,
                  c.deduct)
            << c.what;
        EXPECT_EQ(result.request.utxos_size(), 0) << c.what;
    }

    const auto error = buildOutputsPayment(outputsError(OutputsErrorKind::wrongTypeOfFile), {}, {}, LBTC);
    EXPECT_EQ(error.kind, OutputsPaymentResult::Kind::error);
    EXPECT_EQ(error.message, "Wrong type of file");
    // Incomplete input is still an error but carries no message, unlike the wrong file type above.
    const auto silent = buildOutputsPayment(outputsError(OutputsErrorKind::requiredDataIsEmpty), {}, {}, LBTC);
    EXPECT_EQ(silent.kind, OutputsPaymentResult::Kind::error);
    EXPECT_EQ(silent.message, std::nullopt);
    // Outputs without receivers give a third result, separate from both sending and an error.
    EXPECT_EQ(buildOutputsPayment(OutputsData{}, {}, {}, LBTC).kind, OutputsPaymentResult::Kind::nothing);

    // A blank row leaves the address field unset, while the amount is written explicitly as 0.
    OutputsData partial{"corvanta_app", "2", std::nullopt, std::vector<OutputsReceiver>{OutputsReceiver{}}};
    const auto built = buildOutputsPayment(partial, {}, {}, LBTC);
    EXPECT_FALSE(built.request.addressees(0).has_address());
    EXPECT_TRUE(built.request.addressees(0).has_amount());
    EXPECT_EQ(built.request.addressees(0).amount(), 0);
}

TEST(OutputsPayment, TheDeductionFollowsItsRowWhenAnotherIsRemoved)
{
    struct Case {
        std::optional<std::size_t> index;
        std::size_t removed;
        std::optional<std::size_t> expected;
    };
    // Removing row 0 moves index 2 to 1, removing the indexed row itself clears it, and removing
    // row 3 leaves index 1 alone.
    const Case cases[] = {{2, 0, 1}, {2, 2, std::nullopt}, {1, 3, 1}, {0, 0, std::nullopt}, {std::nullopt, 0, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(deductIndexAfterRemoval(c.index, c.removed), c.expected);
}

TEST(CreatedTx, Texts)
{
    AssetMap assets = standardAssets();
    proto::CreatedTx created;
    created.set_network_fee(250);
    created.set_server_fee(1500);
    created.set_fee_per_byte(2.34567);
    created.set_size(1200);
    created.set_vsize(400);
    created.set_discount_vsize(180);
    created.set_input_count(2);
    created.set_output_count(3);
    // The server fee's ticker comes from the fee asset named in the request, so it reads USDt
    // while the network fee reads L-BTC.
    created.mutable_req()->set_fee_asset_id(USDT);
    const CreatedTxTexts texts = createdTxTexts(&created, AssetUtils{assets});
    EXPECT_EQ(texts.networkFee, "0.00000250 L-BTC");
    EXPECT_EQ(texts.serverFee, "0.00001500 USDt");
    // Rates are rounded to three decimals, 2.34567 to 2.346, and padded to three, as 0.1 shows
    // further down.
    EXPECT_EQ(texts.feePerByte, "2.346 s/b");
    EXPECT_EQ(texts.txSize, "1200 Bytes / 400 VBytes");
    // The discounted size of 180 is shown here; the plain virtual size of 400 appears only in the
    // combined size text.
    EXPECT_EQ(texts.vsize, "180 vB");
    EXPECT_EQ(texts.inputCount, "2");
    EXPECT_EQ(texts.outputCount, "3");
    EXPECT_TRUE(texts.hasServerFee);

    created.set_fee_per_byte(0.1);
    created.set_server_fee(0);
    EXPECT_EQ(createdTxTexts(&created, AssetUtils{assets}).feePerByte, "0.100 s/b");
    EXPECT_FALSE(createdTxTexts(&created, AssetUtils{assets}).hasServerFee);

    // With no transaction the texts still form: sizes and rates fall back to zero, counts stay
    // blank, and the server fee has no ticker after its space.
    const CreatedTxTexts none = createdTxTexts(nullptr, AssetUtils{assets});
    EXPECT_EQ(none.feePerByte, "0.000 s/b");
    EXPECT_EQ(none.txSize, "0 Bytes / 0 VBytes");
    EXPECT_EQ(none.vsize, " vB");
    EXPECT_EQ(none.inputCount, "");
    EXPECT_EQ(none.serverFee, "0.00000000 ");
}

TEST(MapRange, PercentToFraction)
{
    EXPECT_EQ(mapRange(50), *money::Decimal::parse("0.5"));
    EXPECT_EQ(mapRange(0), money::Decimal{});
    // NaN becomes zero instead of reaching the decimal conversion as a number.
    EXPECT_EQ(mapRange(std::numeric_limits<double>::quiet_NaN()), money::Decimal{});
}

}  // namespace
}  // namespace corvanta::app::wallet
