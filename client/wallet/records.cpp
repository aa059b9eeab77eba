/*
 * Converts wallet records into the protocol messages and text that leave the wallet. Unsigned
 * chain amounts pass through as_signed before they are summed, and add_clamped does the summing,
 * so hostile or corrupt values saturate rather than wrap. Ids are written in display hex
 * throughout, and blinding factors are reversed to match that byte order.
 */
#include "client/wallet/records.h"

#include <limits>

#include "common/log/log.h"

namespace corvanta::client::wallet {
namespace {

constexpr std::string_view MODULE = "corvanta_client::wallet";

// Amounts come from the chain; an overflowing sum is outside input, not a broken
// invariant, so it saturates instead of stopping the process.
std::int64_t add_clamped(std::int64_t a, std::int64_t b)
{
    std::int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out)) {
        CORVANTA_LOG(error, MODULE, "amount sum overflow, clamped");
        // Addition can only overflow when both operands have the same sign, so the sign of b alone
        // tells which limit was crossed: the maximum plus 1 stays at the maximum.
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return out;
}

std::int64_t as_signed(std::uint64_t value)
{
    return value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
               ? std::numeric_limits<std::int64_t>::max()
               : static_cast<std::int64_t>(value);
}

}  // namespace

// Inputs count as negative and outputs as positive. An input of 1000 and an output of 690 in the
// same asset give two balances_all entries, -1000 and 690, but a single balances entry of -310. An
// asset that nets to zero still gets its entry.
protocol::TransItem to_trans_item(const WalletTx& tx, std::uint32_t tip_height,
                                  const std::map<liquid::Txid, std::string>& memos)
{
    protocol::TransItem item;
    const std::string txid = tx.txid.to_display_hex();
    item.id = txid;
    item.created_at = tx.created_at_ms;
    protocol::Tx body;
    body.txid = txid;
    body.network_fee = as_signed(tx.network_fee);
    body.vsize = as_signed(tx.vsize);
    if (auto memo = memos.find(tx.txid); memo != memos.end()) body.memo = memo->second;
    std::map<liquid::AssetId, std::int64_t> sums;
    for (const auto& in : tx.inputs) {
        // Negation cannot overflow here, because as_signed never returns less than zero and the
        // negated maximum still fits.
        const std::int64_t value = -as_signed(in.value);
        sums[in.asset] = add_clamped(sums[in.asset], value);
        body.balances_all.push_back({in.asset.to_display_hex(), value});
    }
    for (const auto& out : tx.outputs) {
        const std::int64_t value = as_signed(out.value);
        sums[out.asset] = add_clamped(sums[out.asset], value);
        body.balances_all.push_back({out.asset.to_display_hex(), value});
    }
    for (const auto& [asset, amount] : sums) body.balances.push_back({asset.to_display_hex(), amount});
    item.item = protocol::TransItem::Item::Tx{.value = std::move(body)};
    const std::uint32_t h = tx.block_height;
    // Height 0 and heights above the tip count as unconfirmed. This test must come before the
    // subtraction, which is unsigned: with tip 100 and height 102 it would wrap to 4294967295 and
    // the transaction would pass for confirmed. At tip 100, height 100 reports 1 of 2, and height
    // 99 leaves confs unset, which marks the transaction as settled.
    if (h == 0 || h > tip_height) {
        item.confs = protocol::Confs{.count = 0, .total = 2};
    } else if (tip_height - h + 1 < 2) {
        item.confs = protocol::Confs{.count = tip_height - h + 1, .total = 2};
    }
    return item;
}

std::vector<protocol::Balance> utxo_balances(const UtxoMap& utxos)
{
    std::vector<protocol::Balance> balances;
    // An asset whose list is empty still yields a balance of 0, whereas to_protocol_utxos emits
    // nothing for it.
    for (const auto& [asset, list] : utxos) {
        std::int64_t sum = 0;
        for (const auto& utxo : list) sum = add_clamped(sum, as_signed(utxo.secrets.value));
        balances.push_back({asset.to_display_hex(), sum});
    }
    return balances;
}

std::vector<protocol::From::LoadUtxos::Utxo> to_protocol_utxos(const UtxoMap& utxos)
{
    std::vector<protocol::From::LoadUtxos::Utxo> out;
    for (const auto& [asset, list] : utxos) {
        for (const auto& utxo : list) {
            out.push_back({.txid = utxo.outpoint.txid.to_display_hex(),
                           .vout = utxo.outpoint.index,
                           .asset_id = asset.to_display_hex(),
                           .amount = utxo.secrets.value,
                           .address = utxo.address,
                           .is_internal = utxo.is_internal,
                           .is_confidential = utxo.is_confidential});
        }
    }
    return out;
}

// Builds "value,asset,value blinder,asset blinder". The blinders are reversed bytewise before hex
// encoding, so bytes 01 02 03 become "030201". Both are plain byte spans, so the compiler will not
// notice swapped arguments.
std::string blinded_values_part(std::uint64_t value, const liquid::AssetId& asset, base::ByteSpan value_bf,
                                base::ByteSpan asset_bf)
{
    const auto reversed = [](base::ByteSpan bytes) {
        base::Bytes out(bytes.rbegin(), bytes.rend());
        return base::to_hex(out);
    };
    return std::to_string(value) + "," + asset.to_display_hex() + "," + reversed(value_bf) + "," + reversed(asset_bf);
}

protocol::From::LoadAddresses::Address to_protocol_address(const WalletAddress& address)
{
    return {.address = address.address,
            .unconfidential_address = address.unconfidential_address,
            .index = address.index,
            .is_internal = address.is_internal,
            .script_type = static_cast<std::int32_t>(address.account_type == AccountType::native_segwit
                                                         ? protocol::ScriptType::P2WPKH
                                                         : protocol::ScriptType::P2SH)};
}

}  // namespace corvanta::client::wallet
