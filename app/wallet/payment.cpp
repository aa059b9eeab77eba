/*
 * Builds createTx requests from typed text or from loaded outputs, and formats a created
 * transaction for display. Both builders only fill and return values, so a refusal or an error
 * reaches the caller in the result and never as a half-filled request. The deduction index ties
 * the two sides together: buildOutputsPayment reads it as a position among the addressees, so it
 * has to pass through deductIndexAfterRemoval whenever an output row goes away.
 */
#include "app/wallet/payment.h"

#include <array>
#include <charconv>
#include <cmath>

#include "app/money/amount_text.h"
#include "app/money/fiat.h"
#include "app/money/satoshi.h"

namespace corvanta::app::wallet {

namespace {

// Trailing zeroes are kept so that fees line up at eight decimals: 250 reads 0.00000250, not
// 0.0000025.
std::string feeText(std::int64_t amount)
{
    return money::amountToString(
        {.amount = amount, .forceSign = false, .precision = 8, .trailingZeroes = true, .useNumberFormatter = false});
}

// std::to_chars ignores the locale, so the decimal separator is a dot on every system.
std::string fixed3(double value)
{
    // to_chars would write NaN and infinities as words, which must not reach the fee text.
    if (!std::isfinite(value)) value = 0;
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 3);
    // Fixed notation of a huge double can need over 300 digits; one that does not fit the buffer
    // reads as zero.
    if (result.ec != std::errc{}) return "0.000";
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::variant<proto::CreateTx, PaymentRefusal> buildSinglePayment(std::string_view amountText,
                                                                 const proto::Asset& asset, std::string_view address,
                                                                 std::int64_t availableBalance,
                                                                 const LiquidAddressCheck& isLiquidAddress)
{
    // The callback is tested before the call because an empty std::function throws when invoked;
    // without a checker every address is refused.
    if (address.empty() || !isLiquidAddress || !isLiquidAddress(address))
        return PaymentRefusal{PaymentRefusal::Kind::invalidAddress, "Invalid address " + std::string{address}};
    // The comparison is made on the unsigned value, before the cast, so a huge precision becomes 8
    // and cannot turn into a negative int.
    const int precision = asset.precision() > 8U ? 8 : static_cast<int>(asset.precision());
    const auto amount = money::parseAssetAmount(amountText, precision);
    // The parsed amount and availableBalance are compared directly, so both must be in the asset's
    // smallest unit.
    if (!amount || *amount <= 0 || *amount > availableBalance)
        return PaymentRefusal{PaymentRefusal::Kind::incorrectAmount, "Incorrect amount " + std::string{amountText}};
    proto::CreateTx request;
    auto* addressee = request.add_addressees();
    addressee->set_address(std::string{address});
    addressee->set_amount(*amount);
    addressee->set_asset_id(asset.asset_id());
    return request;
}

OutputsPaymentResult buildOutputsPayment(const OutputsState& outputs, std::span<const UtxosItem> selectedInputs,
                                         const FeeChoices& fees, std::string_view policyAssetId)
{
    OutputsPaymentResult result;
    if (const auto* error = std::get_if<OutputsError>(&outputs)) {
        result.kind = OutputsPaymentResult::Kind::error;
        result.message = error->message;
        return result;
    }
    const auto* receivers = receiversOf(outputs);
    // The result still has its default kind here, which is nothing.
    if (receivers == nullptr) return result;

    result.kind = OutputsPaymentResult::Kind::send;
    for (const auto& receiver : *receivers) {
        auto* addressee = result.request.add_addressees();
        if (receiver.address) addressee->set_address(*receiver.address);
        // A receiver without an amount is still added, with 0, instead of being skipped; this
        // keeps addressee positions equal to receiver positions, which the deduction index below
        // relies on.
        addressee->set_amount(receiver.satoshi.value_or(0));
        if (receiver.assetId) addressee->set_asset_id(*receiver.assetId);
    }
    for (const auto& input : selectedInputs) {
        auto* outpoint = result.request.add_utxos();
        outpoint->set_txid(input.txid);
        outpoint->set_vout(input.vout);
    }
    // An L-BTC fee is an ordinary payment: naming it would ask the library for a payjoin.
    if (fees.feeAssetId && !fees.feeAssetId->empty() && *fees.feeAssetId != policyAssetId)
        result.request.set_fee_asset_id(*fees.feeAssetId);
    // An index past the end, such as 2 with two receivers, leaves the field unset, so the request
    // goes out without a deduction.
    if (fees.deductFeeFromOutput && fees.deductIndex && *fees.deductIndex < receivers->size())
        result.request.set_deduct_fee_output(static_cast<std::uint32_t>(*fees.deductIndex));
    return result;
}

std::optional<std::size_t> deductIndexAfterRemoval(std::optional<std::size_t> index, std::size_t removedRow)
{
    // With index 3, removing row 5 keeps 3, removing row 3 clears it and removing row 1 gives 2.
    // The subtraction at the end cannot wrap, since the index is then greater than removedRow.
    if (!index || *index < removedRow) return index;
    if (*index == removedRow) return std::nullopt;
    return *index - 1;
}

CreatedTxTexts createdTxTexts(const proto::CreatedTx* created, const AssetUtils& assets)
{
    CreatedTxTexts texts;
    const std::int64_t networkFee = created ? created->network_fee() : 0;
    const std::int64_t serverFee = created ? created->server_fee() : 0;
    texts.networkFee = feeText(networkFee) + " L-BTC";
    // The ticker comes from the request echoed inside the created transaction, not from the
    // current form. Without a fee asset it is empty and the server fee text ends in a blank.
    const std::string feeTicker =
        created && created->req().has_fee_asset_id() ? assets.tickerForAssetId(created->req().fee_asset_id()) : "";
    texts.serverFee = feeText(serverFee) + " " + feeTicker;
    texts.feePerByte = fixed3(created ? created->fee_per_byte() : 0) + " s/b";
    texts.txSize = std::to_string(created ? created->size() : 0) + " Bytes / " +
                   std::to_string(created ? created->vsize() : 0) + " VBytes";
    texts.vsize = (created ? std::to_string(created->discount_vsize()) : std::string{}) + " vB";
    texts.inputCount = created ? std::to_string(created->input_count()) : std::string{};
    texts.outputCount = created ? std::to_string(created->output_count()) : std::string{};
    texts.hasServerFee = serverFee != 0;
    return texts;
}

// 12.5 gives 0.125. The value is not clamped, so keeping it within 0..100 is up to the caller.
money::Decimal mapRange(double percent)
{
    return money::decimalOfDouble(percent / 100.0);
}

}  // namespace corvanta::app::wallet
