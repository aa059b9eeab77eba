#pragma once
// The wallet's addresses with the unspent outputs paid to each, per account, assembled
// from the library's two answers (addresses, outputs), merged across the two accounts and
// filtered by the addresses page's three choices. The join goes through a hash map of the
// outputs by address, so one answer of A addresses and U outputs costs O(A + U).
//
// UI thread only. Variable time.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/messages/message_glue.h"

namespace corvanta::app::wallet {

/// One unspent output as the program holds it; all seven fields are its identity.
struct UtxosItem {
    std::string txid;
    std::uint32_t vout = 0;
    std::string assetId;
    std::int64_t amount = 0;  ///< smallest units of the asset
    bool isInternal = false;
    bool isConfidential = false;
    proto::Account account = proto::REG;

    friend bool operator==(const UtxosItem&, const UtxosItem&) = default;
};

/// "UtxosItem(txid: .., vout: .., assetId: .., amount: .., isInternal: .., isConfidential: ..,
/// account: REG)".
[[nodiscard]] std::string toText(const UtxosItem& item);

struct UtxosItemHash {
    std::size_t operator()(const UtxosItem& item) const noexcept;
};

/// One address with its outputs in the order of the outputs answer.
struct AddressesItem {
    proto::Account account = proto::REG;
    std::string address;
    std::string unconfidentialAddress;
    std::uint32_t index = 0;
    bool isInternal = false;
    std::vector<UtxosItem> utxos;

    friend bool operator==(const AddressesItem&, const AddressesItem&) = default;
};

/// Hash over every field, outputs included in order: an address whose outputs change gets
/// a new hash (the coin-control dialog keys its collapsed rows by it).
[[nodiscard]] std::size_t addressesItemHash(const AddressesItem& item);

using AddressesModel = std::vector<AddressesItem>;

/// The outputs' amount as a signed count; the protocol carries it unsigned, and no real
/// output comes near 2^63, so a larger value is held at the int64 maximum.
[[nodiscard]] std::int64_t utxoAmount(std::uint64_t amount);

/// The list of one account: every address of `addresses` in answer order, each with the
/// outputs of `utxos` whose `address` is exactly its address, in answer order, all tagged
/// with `account`. Outputs at no listed address appear nowhere. O(A + U).
[[nodiscard]] AddressesModel joinAddresses(proto::Account account, const proto::From_LoadAddresses& addresses,
                                           const proto::From_LoadUtxos& utxos);

/// The latest answer of one kind, whichever account it came from.
struct LoadAddressesState {
    enum class Kind { empty, loading, data, error };
    Kind kind = Kind::empty;
    proto::From_LoadAddresses answer;  ///< meaningful for data
    std::string errorMsg;              ///< meaningful for error
};

struct LoadUtxosState {
    enum class Kind { empty, data, error };
    Kind kind = Kind::empty;
    proto::From_LoadUtxos answer;
    std::string errorMsg;
};

/// Addresses answer: error when its error text is not empty, data otherwise.
[[nodiscard]] LoadAddressesState loadAddressesStateOf(const proto::From_LoadAddresses& answer);
/// Outputs answer: error when it carries an error text at all (even an empty one).
[[nodiscard]] LoadUtxosState loadUtxosStateOf(const proto::From_LoadUtxos& answer);

/// The address lists while views that need them are open. The first view to open asks
/// for both accounts (addresses, then outputs; regular first); later views share the
/// answers; when the last view closes everything returns to empty, so the next opening
/// asks afresh. Each account has its own pair of slots, and an answer is taken only for
/// an account whose request of that kind is still outstanding: answers of the two
/// accounts may interleave in any order, and an answer nobody asked for (a view that
/// closed, an answer twice) changes nothing. An account's list is built once both of its
/// answers hold data, and kept while a later error answer of that account is shown.
class AddressLoads {
public:
    /// One request to send: `To.loadAddresses` or `To.loadUtxos` of `account`.
    struct Request {
        enum class Kind { addresses, utxos };
        Kind kind;
        proto::Account account;
        friend bool operator==(const Request&, const Request&) = default;
    };

    /// A view that needs addresses opened. The requests to send now (four for the first
    /// view; none while others are open). Both accounts' addresses become loading.
    [[nodiscard]] std::vector<Request> viewOpened();
    /// A view closed; the last one returns every state and list to empty.
    void viewClosed();

    /// Applies an answer. True when the merged list changed (the caller then puts the
    /// balance filter back to hideEmpty). An answer for an account not asked is dropped.
    bool onAddresses(const proto::From_LoadAddresses& answer);
    bool onUtxos(const proto::From_LoadUtxos& answer);

    [[nodiscard]] const LoadAddressesState& addressesState(proto::Account account) const;
    [[nodiscard]] const LoadUtxosState& utxosState(proto::Account account) const;
    /// Over both accounts: loading while either account's addresses are loading, else the
    /// first error (regular first), else data when both hold data, else empty.
    [[nodiscard]] LoadAddressesState::Kind addressesKind() const;
    /// The first error text of either kind and account, empty when none.
    [[nodiscard]] std::string errorMsg() const;
    /// The account's list, none until both of its answers have arrived.
    [[nodiscard]] const std::optional<AddressesModel>& model(proto::Account account) const;
    /// Regular addresses then AMP addresses; none while neither account has a list.
    [[nodiscard]] std::optional<AddressesModel> merged() const;
    [[nodiscard]] int openViews() const { return m_openViews; }

private:
    struct Slots {
        LoadAddressesState addresses;
        LoadUtxosState utxos;
        bool addressesAsked = false;
        bool utxosAsked = false;
        std::optional<AddressesModel> model;
    };
    bool rebuild(Slots& side, proto::Account account);

    int m_openViews = 0;
    std::array<Slots, 2> m_slots;
};

enum class AddressesWalletTypeFlag { all, regular, amp };
enum class AddressesAddressTypeFlag { all, internal, external };
enum class AddressesBalanceFlag { showAll, hideEmpty };

/// "AddressesWalletTypeFlag.all()" and so on.
[[nodiscard]] std::string toText(AddressesWalletTypeFlag flag);
[[nodiscard]] std::string toText(AddressesAddressTypeFlag flag);
[[nodiscard]] std::string toText(AddressesBalanceFlag flag);

/// The balance filter after an answer: back to hideEmpty when the merged list changed
/// (onAddresses/onUtxos returned true), the user's choice otherwise.
[[nodiscard]] AddressesBalanceFlag balanceFlagAfterAnswer(AddressesBalanceFlag current, bool mergedChanged);

/// The three filters in order (wallet, address type, balance), each keeping order.
[[nodiscard]] AddressesModel filterAddresses(const AddressesModel& merged, AddressesWalletTypeFlag wallet,
                                             AddressesAddressTypeFlag type, AddressesBalanceFlag balance);

/// Display of one address row: how many outputs, and the one output's asset and amount
/// when it has exactly one ("Multiple" shows for two and more, nothing for none).
struct AddressRowDisplay {
    enum class Asset { none, single, multiple };
    std::size_t utxoCount = 0;
    Asset asset = Asset::none;
    std::string assetId;     ///< single only
    std::string amountText;  ///< single only: the amount with all the asset's decimals
};

/// `precision` gives the precision of an asset id (8 for an unknown one).
template <typename PrecisionOf>
[[nodiscard]] AddressRowDisplay addressRowDisplay(const AddressesItem& item, PrecisionOf precision);

/// The amount of one output with all its asset's decimals, no sign forced.
[[nodiscard]] std::string utxoAmountText(std::int64_t amount, int precision);

template <typename PrecisionOf>
AddressRowDisplay addressRowDisplay(const AddressesItem& item, PrecisionOf precision)
{
    AddressRowDisplay display;
    display.utxoCount = item.utxos.size();
    if (item.utxos.size() == 1) {
        display.asset = AddressRowDisplay::Asset::single;
        display.assetId = item.utxos.front().assetId;
        display.amountText = utxoAmountText(item.utxos.front().amount, precision(display.assetId));
    } else if (item.utxos.size() > 1) {
        display.asset = AddressRowDisplay::Asset::multiple;
    }
    return display;
}

}  // namespace corvanta::app::wallet
