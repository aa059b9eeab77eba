/*
 * Renders selection arguments, results and errors as one-line text. The public debug_form
 * overloads fill one format string per record and leave nested records to the form overloads,
 * which list joins for vectors. Nothing here changes its input.
 */
#include "common/selection/debug_form.h"

#include <fmt/format.h>

namespace corvanta::common::utxo_select {
namespace {

std::string_view wallet_name(WalletType w)
{
    switch (w) {
    case WalletType::Native: return "Native";
    case WalletType::Nested: return "Nested";
    case WalletType::AMP: return "AMP";
    }
    // Reached only for a value outside the enumerators; keeping the switch without a default lets
    // the compiler warn when a new wallet type is not handled.
    return "AMP";
}

std::string form(const Utxo& u)
{
    return fmt::format("Utxo {{ wallet: {}, asset_id: {}, value: {}, txid: {}, vout: {} }}", wallet_name(u.wallet),
                       u.asset_id.to_display_hex(), u.value, u.txid.to_display_hex(), u.vout);
}

std::string form(const Recipient& r)
{
    std::string address;
    if (const auto* known = std::get_if<liquid::Address>(&r.address)) {
        auto text = liquid::encode_address(*known);
        // An address that cannot be encoded is shown as its script in hex, so the record is still
        // printed.
        address = fmt::format("Known({})", text ? *text : known->script_pubkey.to_hex());
    } else {
        address = fmt::format("Unknown({})", wallet_name(std::get<UnknownAddress>(r.address).wallet));
    }
    return fmt::format("Recipient {{ address: {}, asset_id: {}, amount: {} }}", address, r.asset_id.to_display_hex(),
                       r.amount);
}

std::string form(const Change& c)
{
    return fmt::format("Change {{ wallet: {}, asset_id: {}, value: {} }}", wallet_name(c.wallet),
                       c.asset_id.to_display_hex(), c.value);
}

// The form overloads have to be declared above this template: they sit in an unnamed namespace,
// where argument-dependent lookup would not find later ones.
template <typename T>
std::string list(const std::vector<T>& items)
{
    std::string out = "[";
    // The parentheses are needed: without them the + would bind to the empty string alone, and
    // items after the first would print as just a comma. No items give "[]".
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + form(items[i]);
    return out + "]";
}

// Index 0 prints as Some(0), which keeps it distinct from an unset index.
std::string optional_index(const std::optional<std::size_t>& i) { return i ? fmt::format("Some({})", *i) : "None"; }

// Entries follow the key order of the map, so equal maps print the same text whatever the order of
// insertion.
std::string forced(const std::map<liquid::AssetId, WalletType>& m)
{
    std::string out = "{";
    bool first = true;
    for (const auto& [asset, wallet] : m) {
        out += fmt::format("{}{}: {}", first ? "" : ", ", asset.to_display_hex(), wallet_name(wallet));
        first = false;
    }
    return out + "}";
}

}  // namespace

std::string debug_form(const Args& a)
{
    // Doubled braces print as single ones. Placeholders take the arguments by position, so a new
    // field must go into the string and the argument list at the same place; two swapped texts
    // would still compile.
    return fmt::format("Args {{ policy_asset: {}, utxos: {}, recipients: {}, deduct_fee: {}, force_change_wallets: {}, "
                       "use_all_utxos: {} }}",
                       a.policy_asset.to_display_hex(), list(a.utxos), list(a.recipients), optional_index(a.deduct_fee),
                       forced(a.force_change_wallets), a.use_all_utxos);
}

std::string debug_form(const Res& r)
{
    return fmt::format("Res {{ inputs: {}, updated_recipients: {}, change: {}, network_fee: {} }}", list(r.inputs),
                       list(r.updated_recipients), list(r.change), r.network_fee);
}

// Prints the same leading name as the plain Args; the fee_asset and server fields tell the two
// apart in a log.
std::string debug_form(const payjoin::Args& a)
{
    return fmt::format("Args {{ policy_asset: {}, fee_asset: {}, utxos: {}, recipients: {}, server_utxos: {}, price: {}, "
                       "fixed_fee: {}, deduct_fee: {}, force_change_wallets: {}, use_all_utxos: {} }}",
                       a.policy_asset.to_display_hex(), a.fee_asset.to_display_hex(), list(a.utxos), list(a.recipients),
                       list(a.server_utxos), a.price, a.fixed_fee, optional_index(a.deduct_fee),
                       forced(a.force_change_wallets), a.use_all_utxos);
}

std::string debug_form(const payjoin::Res& r)
{
    return fmt::format("Res {{ inputs: {}, updated_recipients: {}, change: {}, server_inputs: {}, server_change: {}, "
                       "network_fee: {}, server_fee: {} }}",
                       list(r.inputs), list(r.updated_recipients), list(r.change), list(r.server_inputs),
                       r.server_change ? "Some(" + form(*r.server_change) + ")" : std::string{"None"}, r.network_fee,
                       r.server_fee);
}

std::string debug_form(const Error& e)
{
    switch (e.kind) {
    // The ? format puts the detail in quotes and escapes special characters, so a line break
    // inside it stays on one log line.
    case Error::Kind::InvalidArgs: return fmt::format("InvalidArgs({:?})", e.detail);
    case Error::Kind::InsufficientFunds: return "InsufficientFunds";
    case Error::Kind::NoUtxosForNetworkFee: return "NoUtxosForNetworkFee";
    }
    return "InsufficientFunds";
}

}  // namespace corvanta::common::utxo_select
