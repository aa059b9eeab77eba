/*
 * Joins the library's address and output answers into one list per account and tracks which
 * answers are still awaited. Opening the first view marks the requests as asked; each accepted
 * answer clears its mark, is stored in its account's slots and triggers a rebuild, which makes the
 * list once both answers hold data. The merged list puts the two accounts together, and the filter
 * then works on that list without touching the stored ones. Nothing is accepted while no view is
 * open.
 */
#include "app/wallet/addresses.h"

#include <functional>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "app/money/amount_text.h"

namespace corvanta::app::wallet {

namespace {

// Mixes one more value into a running hash. The shifted seed makes the result depend on order, so
// swapping two fields normally gives another hash.
std::size_t combine(std::size_t seed, std::size_t value)
{
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// Slot 0 is regular and slot 1 is AMP_. Any other account value also lands in slot 0, which is why
// the answer handlers check knownAccount before they call this.
std::size_t slotOf(proto::Account account)
{
    return account == proto::AMP_ ? 1 : 0;
}

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

}  // namespace

std::string toText(const UtxosItem& item)
{
    return "UtxosItem(txid: " + item.txid + ", vout: " + std::to_string(item.vout) + ", assetId: " + item.assetId +
           ", amount: " + std::to_string(item.amount) + ", isInternal: " + boolText(item.isInternal) +
           ", isConfidential: " + boolText(item.isConfidential) +
           ", account: " + enumName(item.account).toStdString() + ")";
}

// Feeds in the same seven fields that the defaulted equality compares. A field added to UtxosItem
// should be added here too, or items differing just in it will collide.
std::size_t UtxosItemHash::operator()(const UtxosItem& item) const noexcept
{
    std::size_t seed = std::hash<std::string>{}(item.txid);
    seed = combine(seed, std::hash<std::uint32_t>{}(item.vout));
    seed = combine(seed, std::hash<std::string>{}(item.assetId));
    seed = combine(seed, std::hash<std::int64_t>{}(item.amount));
    // The two flags take separate bits, so internal alone gives 1, confidential alone 2 and both
    // 3.
    seed = combine(seed, static_cast<std::size_t>(item.isInternal) | (static_cast<std::size_t>(item.isConfidential) << 1));
    return combine(seed, std::hash<int>{}(static_cast<int>(item.account)));
}

std::size_t addressesItemHash(const AddressesItem& item)
{
    std::size_t seed = std::hash<int>{}(static_cast<int>(item.account));
    seed = combine(seed, std::hash<std::string>{}(item.address));
    seed = combine(seed, std::hash<std::string>{}(item.unconfidentialAddress));
    seed = combine(seed, std::hash<std::uint32_t>{}(item.index));
    seed = combine(seed, static_cast<std::size_t>(item.isInternal));
    // No output count is mixed in; each output goes through combine in turn, so reordering the
    // same outputs also changes the hash.
    for (const auto& utxo : item.utxos) seed = combine(seed, UtxosItemHash{}(utxo));
    return seed;
}

std::int64_t utxoAmount(std::uint64_t amount)
{
    constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // The comparison is done unsigned, before the cast, so 2^63 becomes 9223372036854775807
    // instead of turning negative.
    return amount > max ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(amount);
}

// Indexes the outputs once, then looks up each address. With addresses a, b and outputs 0, 1, 2
// paid to b, a, b, the index holds b: 0, 2 and a: 1, so the list is a with output 1, then b with
// outputs 0 and 2. An address listed twice gets its outputs in both rows.
AddressesModel joinAddresses(proto::Account account, const proto::From_LoadAddresses& addresses,
                             const proto::From_LoadUtxos& utxos)
{
    // Outputs by address, each list in answer order; the views point into the answer.
    std::unordered_map<std::string_view, std::vector<int>> byAddress;
    // There can be no more distinct addresses than outputs, so this reservation avoids rehashing
    // while the index fills.
    byAddress.reserve(static_cast<std::size_t>(utxos.utxos_size()));
    for (int i = 0; i < utxos.utxos_size(); ++i) byAddress[utxos.utxos(i).address()].push_back(i);

    AddressesModel model;
    model.reserve(static_cast<std::size_t>(addresses.addresses_size()));
    for (const auto& address : addresses.addresses()) {
        AddressesItem item;
        item.account = account;
        item.address = address.address();
        item.unconfidentialAddress = address.unconfidential_address();
        item.index = address.index();
        item.isInternal = address.is_internal();
        // An address without outputs is still listed, with an empty utxos vector; the hideEmpty
        // filter relies on that.
        if (const auto found = byAddress.find(address.address()); found != byAddress.end()) {
            item.utxos.reserve(found->second.size());
            for (const int i : found->second) {
                const auto& utxo = utxos.utxos(i);
                item.utxos.push_back(UtxosItem{utxo.txid(), utxo.vout(), utxo.asset_id(), utxoAmount(utxo.amount()),
                                               utxo.is_internal(), utxo.is_confidential(), account});
            }
        }
        model.push_back(std::move(item));
    }
    return model;
}

LoadAddressesState loadAddressesStateOf(const proto::From_LoadAddresses& answer)
{
    LoadAddressesState state;
    if (!answer.error_msg().empty()) {
        state.kind = LoadAddressesState::Kind::error;
        state.errorMsg = answer.error_msg();
    } else {
        state.kind = LoadAddressesState::Kind::data;
        state.answer = answer;
    }
    return state;
}

LoadUtxosState loadUtxosStateOf(const proto::From_LoadUtxos& answer)
{
    LoadUtxosState state;
    if (answer.has_error_msg()) {
        state.kind = LoadUtxosState::Kind::error;
        state.errorMsg = answer.error_msg();
    } else {
        state.kind = LoadUtxosState::Kind::data;
        state.answer = answer;
    }
    return state;
}

// Counts the view and, for the first one, resets both accounts and marks all four requests as
// outstanding. The marks are set before the requests are handed back, so an answer is recognised
// however soon it follows the sending.
std::vector<AddressLoads::Request> AddressLoads::viewOpened()
{
    ++m_openViews;
    if (m_openViews > 1) return {};
    // Only empty states ask; after the last view closed they are empty again.
    m_slots = {};
    for (auto& side : m_slots) {
        side.addresses.kind = LoadAddressesState::Kind::loading;
        side.addressesAsked = true;
        // The outputs state has no loading kind: while this request is outstanding the state reads
        // empty, and this flag alone tells that an answer is due.
        side.utxosAsked = true;
    }
    using Kind = Request::Kind;
    return {Request{Kind::addresses, proto::REG}, Request{Kind::utxos, proto::REG},
            Request{Kind::addresses, proto::AMP_}, Request{Kind::utxos, proto::AMP_}};
}

void AddressLoads::viewClosed()
{
    // An extra close is ignored, so the count cannot go below zero and spoil the next opening.
    if (m_openViews == 0) return;
    if (--m_openViews > 0) return;
    // Dropping the slots also clears the asked flags, so answers arriving after the last close
    // find nothing outstanding.
    m_slots = {};
}

namespace {

bool knownAccount(proto::Account account)
{
    return account == proto::REG || account == proto::AMP_;
}

}  // namespace

// Checks the account before choosing a slot, then takes the answer and clears its flag so that a
// second copy is dropped. The return value speaks of the list, not of acceptance: the first of an
// account's two answers is stored but returns false.
bool AddressLoads::onAddresses(const proto::From_LoadAddresses& answer)
{
    if (m_openViews == 0 || !knownAccount(answer.account())) return false;
    Slots& side = m_slots[slotOf(answer.account())];
    if (!side.addressesAsked) return false;
    side.addressesAsked = false;
    side.addresses = loadAddressesStateOf(answer);
    return rebuild(side, answer.account());
}

// Mirrors onAddresses for the other half of the pair. Whichever half arrives second finds the
// first already stored and completes the list.
bool AddressLoads::onUtxos(const proto::From_LoadUtxos& answer)
{
    if (m_openViews == 0 || !knownAccount(answer.account())) return false;
    Slots& side = m_slots[slotOf(answer.account())];
    if (!side.utxosAsked) return false;
    side.utxosAsked = false;
    side.utxos = loadUtxosStateOf(answer);
    return rebuild(side, answer.account());
}

// Needs data from both halves. If either is empty, loading or an error, any list already built is
// left as it is.
bool AddressLoads::rebuild(Slots& side, proto::Account account)
{
    if (side.addresses.kind != LoadAddressesState::Kind::data || side.utxos.kind != LoadUtxosState::Kind::data) {
        return false;
    }
    auto fresh = joinAddresses(account, side.addresses.answer, side.utxos.answer);
    // The first list counts as a change even when it has no addresses, because an unset model
    // differs from an empty one.
    if (side.model && *side.model == fresh) return false;
    side.model = std::move(fresh);
    return true;
}

const LoadAddressesState& AddressLoads::addressesState(proto::Account account) const
{
    return m_slots[slotOf(account)].addresses;
}

const LoadUtxosState& AddressLoads::utxosState(proto::Account account) const
{
    return m_slots[slotOf(account)].utxos;
}

// Loading is sought in both accounts before errors, so an error in one stays hidden until the
// other has answered. Regular data with an AMP_ error gives error. Outputs are not considered
// here; their errors show through errorMsg.
LoadAddressesState::Kind AddressLoads::addressesKind() const
{
    using Kind = LoadAddressesState::Kind;
    for (const auto& side : m_slots) {
        if (side.addresses.kind == Kind::loading) return Kind::loading;
    }
    for (const auto& side : m_slots) {
        if (side.addresses.kind == Kind::error) return Kind::error;
    }
    const bool both = m_slots[0].addresses.kind == Kind::data && m_slots[1].addresses.kind == Kind::data;
    return both ? Kind::data : Kind::empty;
}

// Goes account by account, addresses before outputs, so a regular outputs error comes ahead of an
// AMP_ addresses error.
std::string AddressLoads::errorMsg() const
{
    for (const auto& side : m_slots) {
        if (side.addresses.kind == LoadAddressesState::Kind::error) return side.addresses.errorMsg;
        if (side.utxos.kind == LoadUtxosState::Kind::error) return side.utxos.errorMsg;
    }
    return {};
}

const std::optional<AddressesModel>& AddressLoads::model(proto::Account account) const
{
    return m_slots[slotOf(account)].model;
}

// One account's list is enough for a result, so the merged list may first appear with one account
// and grow when the other completes. The result is a copy, independent of the slots.
std::optional<AddressesModel> AddressLoads::merged() const
{
    if (!m_slots[0].model && !m_slots[1].model) return std::nullopt;
    AddressesModel merged;
    for (const auto& side : m_slots) {
        if (side.model) merged.insert(merged.end(), side.model->begin(), side.model->end());
    }
    return merged;
}

std::string toText(AddressesWalletTypeFlag flag)
{
    switch (flag) {
    case AddressesWalletTypeFlag::all: return "AddressesWalletTypeFlag.all()";
    case AddressesWalletTypeFlag::regular: return "AddressesWalletTypeFlag.regular()";
    case AddressesWalletTypeFlag::amp: return "AddressesWalletTypeFlag.amp()";
    }
    // Reached just for a value outside the enumerators. With no default case, compilers can warn
    // when a new enumerator is left out of the switch.
    return {};
}

std::string toText(AddressesAddressTypeFlag flag)
{
    switch (flag) {
    case AddressesAddressTypeFlag::all: return "AddressesAddressTypeFlag.all()";
    case AddressesAddressTypeFlag::internal: return "AddressesAddressTypeFlag.internal()";
    case AddressesAddressTypeFlag::external: return "AddressesAddressTypeFlag.external()";
    }
    return {};
}

std::string toText(AddressesBalanceFlag flag)
{
    switch (flag) {
    case AddressesBalanceFlag::showAll: return "AddressesBalanceFlag.showAll()";
    case AddressesBalanceFlag::hideEmpty: return "AddressesBalanceFlag.hideEmpty()";
    }
    return {};
}

AddressesBalanceFlag balanceFlagAfterAnswer(AddressesBalanceFlag current, bool mergedChanged)
{
    return mergedChanged ? AddressesBalanceFlag::hideEmpty : current;
}

// A row must pass all three choices; an "all" or showAll choice matches none of the tests and
// drops nothing. With amp, internal and hideEmpty, a row stays only if it is an AMP_ address, is
// internal and has at least one output.
AddressesModel filterAddresses(const AddressesModel& merged, AddressesWalletTypeFlag wallet,
                               AddressesAddressTypeFlag type, AddressesBalanceFlag balance)
{
    AddressesModel kept;
    for (const auto& item : merged) {
        if (wallet == AddressesWalletTypeFlag::regular && item.account != proto::REG) continue;
        if (wallet == AddressesWalletTypeFlag::amp && item.account != proto::AMP_) continue;
        if (type == AddressesAddressTypeFlag::internal && !item.isInternal) continue;
        if (type == AddressesAddressTypeFlag::external && item.isInternal) continue;
        if (balance == AddressesBalanceFlag::hideEmpty && item.utxos.empty()) continue;
        kept.push_back(item);
    }
    return kept;
}

std::string utxoAmountText(std::int64_t amount, int precision)
{
    return money::amountToString({.amount = amount, .forceSign = false, .precision = precision,
                                  .trailingZeroes = true, .useNumberFormatter = false});
}

}  // namespace corvanta::app::wallet
