/*
 * Decides whether a sign request may skip the user's confirmation, by adding up in exact decimals
 * what leaves the wallet. checkAutosign passes each balance and then the fee through one helper,
 * which looks up the asset, has worth() price it and adds the result to a shared total. The first
 * obstacle met ends the check and becomes the reason, so a later one goes unreported. Whatever
 * cannot be computed counts as over the limit, which leaves the decision to the user.
 */
#include "app/connect/autosign.h"

#include "app/money/decimal.h"
#include "app/state/asset_state.h"

namespace corvanta::app {

using money::Decimal;

QString autosignFallthroughText(AutosignFallthrough reason)
{
    switch (reason) {
    case AutosignFallthrough::emptyPayload:
        return QStringLiteral("degenerate empty payload");
    case AutosignFallthrough::unknownAsset:
        return QStringLiteral("unknown or unrecognised asset");
    case AutosignFallthrough::missingPrice:
        return QStringLiteral("missing price for asset");
    case AutosignFallthrough::overLimit:
        return QStringLiteral("outflow with fee exceeds 100 USD cap");
    }
    return {};
}

namespace {

/// The USD worth of `units` (positive) of `assetId`, or why it has none.
std::variant<Decimal, AutosignFallthrough> worth(const QString& assetId, std::int64_t units, int precision,
                                                 const PriceUsd& priceUsd)
{
    const std::optional<double> price = priceUsd(assetId);
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused along with negative prices. A price of zero passes and makes the amount worth
    // nothing.
    if (!price || !(*price >= 0.0)) {
        return AutosignFallthrough::missingPrice;
    }
    auto priceDecimal = Decimal::fromDouble(*price);
    auto amount = Decimal::fromUnits(units, precision);
    if (!priceDecimal || !amount) {
        return AutosignFallthrough::overLimit;
    }
    auto value = amount->multiply(*priceDecimal);
    if (!value) {
        // Too many digits to be exact: far from any small amount, so not within the limit.
        return AutosignFallthrough::overLimit;
    }
    return *value;
}

}  // namespace

std::optional<AutosignFallthrough> checkAutosign(const proto::From_SignerRequest_Sign& sign, const Assets& assets,
                                                 const QString& policyAssetId, const PriceUsd& priceUsd)
{
    if (sign.balances().empty()) {
        return AutosignFallthrough::emptyPayload;
    }
    Decimal total;
    const auto addWorth = [&](const QString& assetId, std::int64_t units) -> std::optional<AutosignFallthrough> {
        const proto::Asset* asset = assetId.isEmpty() ? nullptr : assets.asset(assetId);
        if (asset == nullptr) {
            return AutosignFallthrough::unknownAsset;
        }
        // Tested after the asset lookup and before pricing: an incoming balance arrives here as
        // zero units, so it needs a known asset but no price.
        if (units == 0) {
            return std::nullopt;
        }
        auto value = worth(assetId, units, static_cast<int>(asset->precision()), priceUsd);
        if (auto* reason = std::get_if<AutosignFallthrough>(&value)) {
            return *reason;
        }
        auto sum = total.add(std::get<Decimal>(value));
        if (!sum) {
            return AutosignFallthrough::overLimit;
        }
        total = *sum;
        return std::nullopt;
    };
    for (const auto& balance : sign.balances()) {
        const QString assetId = qtext(balance.asset_id());
        // Only what leaves the wallet counts; an incoming amount is not valued, but its
        // asset must still be one the wallet knows.
        const std::int64_t outgoing = balance.amount() < 0 ? balance.amount() : 0;
        // |INT64_MIN| does not fit: such an amount is far over any limit.
        if (outgoing == std::numeric_limits<std::int64_t>::min()) {
            return AutosignFallthrough::overLimit;
        }
        // The minimum was ruled out above, so the negation cannot overflow: a balance of -500 is
        // valued as 500 units, one of +500 as 0.
        if (auto reason = addWorth(assetId, -outgoing)) {
            return reason;
        }
    }
    // A zero fee skips the lookup, so the policy asset has to be known and priced only when there
    // is a fee to pay.
    if (sign.network_fee() > 0) {
        // The fee is unsigned; above the signed maximum, the cast below would turn it negative and
        // lower the total.
        if (sign.network_fee() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return AutosignFallthrough::overLimit;
        }
        if (auto reason = addWorth(policyAssetId, static_cast<std::int64_t>(sign.network_fee()))) {
            return reason;
        }
    }
    // Exactly 100 still passes: outflows worth 60 and 39 with a fee worth 1 are signed, while a
    // fee worth 1.01 brings the user in.
    if (total > Decimal{AUTOSIGN_LIMIT_USD}) {
        return AutosignFallthrough::overLimit;
    }
    return std::nullopt;
}

}  // namespace corvanta::app
