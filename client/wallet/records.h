#pragma once
// Conversions of the single-signature session's records into app-protocol records.
// Pure functions; any thread. Variable time (blinding factors are already public to
// the UI in the blinded-values text; nothing here is logged).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/protocol/messages.h"
#include "client/wallet/single_sig.h"

namespace corvanta::client::wallet {

/// A transaction for the UI. `tip_height` gives the confirmations ({0, 2} unconfirmed
/// or above the tip, {1, 2} in the tip block, absent from two confirmations on);
/// `memos` by txid. Balances per asset are own outputs minus own inputs in
/// ascending asset-byte order, zero sums included; `balances_all` lists the inputs
/// (negative) first, then the outputs. Sums that would overflow are clamped and logged
/// rather than stopping the process.
[[nodiscard]] protocol::TransItem to_trans_item(const WalletTx& tx, std::uint32_t tip_height,
                                                const std::map<liquid::Txid, std::string>& memos);

/// One Balance per asset of `utxos`, in key order; amounts clamped as above.
[[nodiscard]] std::vector<protocol::Balance> utxo_balances(const UtxoMap& utxos);

/// Every output, assets in key order.
[[nodiscard]] std::vector<protocol::From::LoadUtxos::Utxo> to_protocol_utxos(const UtxoMap& utxos);

[[nodiscard]] protocol::From::LoadAddresses::Address to_protocol_address(const WalletAddress& address);

/// One output's part of the blinded-values text: value in decimal, then the asset id,
/// the value blinding factor and the asset blinding factor in Elements' byte-reversed
/// display hex, joined with ",". The text reveals the output's amount: never log it.
[[nodiscard]] std::string blinded_values_part(std::uint64_t value, const liquid::AssetId& asset,
                                              base::ByteSpan value_bf, base::ByteSpan asset_bf);

}  // namespace corvanta::client::wallet
