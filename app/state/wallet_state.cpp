/*
 * Holds the wallet's transactions, balances and payment form for QML and turns backend answers
 * into changes of them. Transactions puts answers into one store and passes the row changes on to
 * the history and to the asset lists made so far, which keep ids and look the entries up on
 * demand. Balances derives visible assets and totals from balances, prices and the assets found in
 * transactions. Payments uses those balances with the send form, outputs and chosen inputs to work
 * out fee defaults on each read. A store has to change before its signals go out, since listeners
 * read straight from it.
 */
#include "app/state/key_translation.h"
#include "app/state/wallet_state.h"

#include "app/logger/logger.h"
#include "app/money/amount_text.h"
#include "app/state/app_state.h"
#include "app/state/configuration.h"
#include "app/state/view_scopes.h"
#include "app/wallet/accounts.h"
#include "app/wallet/csv_export.h"
#include "app/wallet/payjoin.h"

#include "app/money/satoshi.h"

#include <QDateTime>
#include <QJSEngine>

#include <algorithm>

namespace corvanta::app {

namespace {

// The cast goes by number, so both enums must list their values in the same order; a type added to
// one needs its counterpart at the same position in the other.
TransactionList::Kind kindOf(wallet::TxType type)
{
    return static_cast<TransactionList::Kind>(static_cast<int>(type));
}

wallet::AddressesWalletTypeFlag walletFlagOf(Payments::WalletFilter filter)
{
    switch (filter) {
    case Payments::WalletFilter::All: return wallet::AddressesWalletTypeFlag::all;
    case Payments::WalletFilter::Regular: return wallet::AddressesWalletTypeFlag::regular;
    case Payments::WalletFilter::Amp: return wallet::AddressesWalletTypeFlag::amp;
    }
    // Reached only by a number outside the enum, which then filters nothing out. With no default
    // case in the switch, compilers can warn when a new enumerator is not handled.
    return wallet::AddressesWalletTypeFlag::all;
}

wallet::AddressesAddressTypeFlag typeFlagOf(Payments::TypeFilter filter)
{
    switch (filter) {
    case Payments::TypeFilter::All: return wallet::AddressesAddressTypeFlag::all;
    case Payments::TypeFilter::Internal: return wallet::AddressesAddressTypeFlag::internal;
    case Payments::TypeFilter::External: return wallet::AddressesAddressTypeFlag::external;
    }
    return wallet::AddressesAddressTypeFlag::all;
}

// Index into the two-element arrays of receive addresses and of outstanding address requests: Amp
// uses slot 1, the regular account slot 0.
std::size_t slotOf(Assets::Account account)
{
    return account == Assets::Account::Amp ? 1 : 0;
}

}  // namespace

// ---- TransactionList ------------------------------------------------------------------

TransactionList::TransactionList(const Transactions& owner, std::string assetId, QObject* parent)
    : KeyedList{parent}, m_owner{owner}, m_assetId{std::move(assetId)}
{
    // A list made long after the history was loaded starts complete, because it reads the rows the
    // store holds at this moment; from then on it follows through apply().
    reload();
}

// An empty asset id stands for the whole history. This method and storeAt() must make the same
// choice, or the rows counted would not be the rows read.
std::size_t TransactionList::storeRowCount() const
{
    const auto& store = m_owner.store();
    return m_assetId.empty() ? store.rowCount() : store.assetRowCount(m_assetId);
}

const proto::TransItem& TransactionList::storeAt(std::size_t row) const
{
    const auto& store = m_owner.store();
    return m_assetId.empty() ? store.at(row) : store.assetAt(m_assetId, row);
}

int TransactionList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

// Rows hold ids instead of pointers, so a change inside the store leaves nothing dangling. The
// result is null outside the list, which data() relies on when it asks for the row above row 0,
// and also for a row inserted by apply() whose id is not filled in yet.
const proto::TransItem* TransactionList::itemAt(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_rows.size())) return nullptr;
    const std::string& id = m_rows[static_cast<std::size_t>(row)].id;
    return id.empty() ? nullptr : m_owner.store().find(id);
}

QHash<int, QByteArray> TransactionList::roleNames() const
{
    return {
        {IdRole, "id"},
        {TxidRole, "txid"},
        {IsPegRole, "isPeg"},
        {KindRole, "kind"},
        {TypeNameRole, "typeName"},
        {StatusTextRole, "statusText"},
        {DoneRole, "done"},
        {CreatedAtRole, "createdAt"},
        {DayRole, "day"},
        {DateRole, "date"},
        {ShowDateRole, "showDate"},
        {DateTimeRole, "dateTime"},
        {SentRole, "sent"},
        {ReceivedRole, "received"},
        {MultipleOutputsRole, "multipleOutputs"},
        {NetworkFeeRole, "networkFee"},
        {PriceRole, "price"},
        {PegRateRole, "pegRate"},
        {MemoRole, "memo"},
        {IconRole, "icon"},
        {FromActionRole, "fromAction"},
        {ToActionRole, "toAction"},
        {SwapReceivedRole, "swapReceived"},
        {SwapSentRole, "swapSent"},
        {SentMultipleRole, "sentMultiple"},
        {ReceivedMultipleRole, "receivedMultiple"},
        {PegAmountRole, "pegAmount"},
        {PegAddressRole, "pegAddress"},
    };
}

QVariant TransactionList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const proto::TransItem* item = itemAt(index.row());
    if (item == nullptr) return {};
    // The first switch answers the roles that need just the item itself. The helper is built after
    // it, for the roles that have to be worked out from the item and the asset context.
    switch (role) {
    case IdRole: return qtext(item->id());
    case IsPegRole: return item->has_peg();
    case CreatedAtRole: return QString::number(item->created_at());
    case DayRole: return QString::number(wallet::localDayOfItem(*item));
    case ShowDateRole: {
        const proto::TransItem* above = itemAt(index.row() - 1);
        // The heading shows on the top row and wherever the local day differs from the row above:
        // for days 12, 12, 11 the answers are true, false, true. A row's heading therefore depends
        // on its neighbour, and apply() marks the following row too.
        return above == nullptr || wallet::localDayOfItem(*above) != wallet::localDayOfItem(*item);
    }
    case MemoRole: return item->has_tx() ? qtext(item->tx().memo()) : QString{};
    default: break;
    }
    const wallet::TransItemHelper helper{*item, m_owner.context()};
    switch (role) {
    case TxidRole: return qtext(helper.detailsTxid());
    case KindRole: return QVariant::fromValue(kindOf(helper.txType()));
    case TypeNameRole: return qtext(transactionTexts()(wallet::txTypeName(helper.txType())));
    case StatusTextRole: return qtext(helper.txStatus(transactionTexts()).text);
    case DoneRole: return helper.txStatus(transactionTexts()).done;
    case DateTimeRole: return qtext(helper.txDateTimeStr());
    case DateRole:
        return qtext(wallet::formatLocalTime(item->created_at(), "MMM d, yyyy"));
    case SentRole: return qtext(helper.txSendBalance());
    case ReceivedRole:
        return qtext(helper.txReceivedBalance(transactionTexts()).second);
    case MultipleOutputsRole: return helper.txReceivedBalance().first || helper.sentMultipleOutputs();
    case NetworkFeeRole: return qtext(helper.networkFee().amount);
    case PriceRole: return qtext(helper.txTargetPrice());
    case PegRateRole: return item->has_peg() ? qtext(helper.txPegInConversionRate()) : QString{};
    case IconRole:
        return qtext(std::string{wallet::txImageAssetName(helper.txType())});
    case FromActionRole:
        return qtext(transactionTexts()(wallet::txFromAction(helper.txType())));
    case ToActionRole:
        return qtext(transactionTexts()(wallet::txToAction(helper.txType())));
    case SwapReceivedRole:
        return qtext(helper.txSwapBalancesString().first);
    case SwapSentRole:
        return qtext(helper.txSwapBalancesString().second);
    case SentMultipleRole:
        return helper.sentMultipleOutputs();
    case ReceivedMultipleRole:
        return helper.txReceivedBalance().first;
    case PegAmountRole:
        // Amount and address exist for pegs alone; other entries give an empty text. The direction
        // then selects the peg-in or the peg-out figure.
        if (!item->has_peg()) return QString{};
        return qtext(item->peg().is_peg_in() ? helper.txPegInBalance().amount : helper.txPegOutBalance().amount);
    case PegAddressRole:
        if (!item->has_peg()) return QString{};
        return qtext(item->peg().is_peg_in() ? helper.txPegInAddress() : helper.txPegOutAddress());
    default: return {};
    }
}

void TransactionList::markDirty(std::size_t row)
{
    // Callers mark row + 1 without checking whether there is such a row; a mark past the end is
    // dropped here.
    if (row >= m_rows.size()) return;
    m_rows[row].dirty = true;
    m_lowestDirty = std::min(m_lowestDirty, row);
    // The highest mark means something only once a row is marked in this batch, so the first mark
    // sets it and later ones raise it.
    m_highestDirty = m_anyDirty ? std::max(m_highestDirty, row) : row;
    m_anyDirty = true;
}

// The dirty flags sit in the rows and travel with them, so just the upper bound of the later scan
// needs correcting. With the highest mark at 5, an insertion at row 2 makes it 6 and a removal at
// row 2 makes it 4. The lower bound needs no shift, because apply() also marks the row where the
// change took place.
void TransactionList::shiftDirty(std::size_t row, bool inserted)
{
    // Rows at or below a change shift with it; the highest marked row follows them.
    if (!m_anyDirty) return;
    if (inserted && row <= m_highestDirty) ++m_highestDirty;
    if (!inserted && row < m_highestDirty) --m_highestDirty;
}

// Replays store changes in their order; each row number refers to the list as the changes before
// it left it. The store already holds the final state, so an id cannot be read by row in
// mid-batch: row 3 here may not yet be row 3 there. New rows stay blank until the loop at the end,
// when both sides agree.
void TransactionList::apply(std::span<const wallet::RowChange> changes)
{
    if (changes.empty()) return;
    const std::size_t before = m_rows.size();
    // Starts at the old size as the highest sensible lower bound; marks can only bring it down.
    m_lowestDirty = m_rows.size();
    m_anyDirty = false;
    using K = wallet::RowChange::Kind;
    for (std::size_t next = 0; next < changes.size(); ++next) {
        const wallet::RowChange& change = changes[next];
        const std::size_t row = change.row;
        const auto at = [&](std::size_t r) { return m_rows.begin() + static_cast<std::ptrdiff_t>(r); };
        switch (change.kind) {
        case K::inserted: {
            // Insertions at consecutive rows (a load's new entries) go as one block.
            std::size_t count = 1;
            while (next + count < changes.size() && changes[next + count].kind == K::inserted &&
                   changes[next + count].row == row + count) {
                ++count;
            }
            // The loop's own increment accounts for one change, so the rest of the block is
            // skipped here. Insertions at rows 4, 5 and 6 give a count of 3, a single insert
            // signal for 4 to 6 and a skip of 2.
            next += count - 1;
            beginInsertRows({}, static_cast<int>(row), static_cast<int>(row + count - 1));
            // The new rows have an empty id. A view that reads them as soon as endInsertRows()
            // signals gets empty values, and the dataChanged at the end of the batch makes it read
            // again.
            m_rows.insert(at(row), count, Row{{}, false});
            endInsertRows();
            for (std::size_t r = row; r < row + count; ++r) {
                shiftDirty(r, true);
                markDirty(r);
            }
            markDirty(row + count);  // its day heading may go
            break;
        }
        case K::removed:
            beginRemoveRows({}, static_cast<int>(row), static_cast<int>(row));
            m_rows.erase(at(row));
            endRemoveRows();
            shiftDirty(row, false);
            // The row that followed the removed one now stands here with a new neighbour above, so
            // its day heading may appear or go.
            markDirty(row);
            break;
        case K::changed:
            markDirty(row);
            // A changed time can move the entry to another day, which affects the heading of the
            // row below as well.
            markDirty(row + 1);
            break;
        case K::moved: {
            const std::size_t to = change.toRow;
            // Qt names the place before the move: below the row it is one further down.
            const int destination = static_cast<int>(to > row ? to + 1 : to);
            beginMoveRows({}, static_cast<int>(row), static_cast<int>(row), {}, destination);
            Row moved = std::move(m_rows[row]);
            m_rows.erase(at(row));
            shiftDirty(row, false);
            m_rows.insert(at(to), std::move(moved));
            shiftDirty(to, true);
            endMoveRows();
            // After a move down, the row that used to follow stands at the old index; after a move
            // up, it stands one further on. Marking both covers either direction, and the two
            // marks at the new place cover the moved row and the one now below it.
            markDirty(row);
            markDirty(row + 1);
            markDirty(to);
            markDirty(to + 1);
            break;
        }
        }
    }
    // Fill the rows inserted in this batch and tell the views of every row whose texts
    // or heading changed, in runs.
    std::size_t runStart = m_rows.size();
    const auto flush = [&](std::size_t end) {
        // The run is half open: a start of 2 and an end of 4 tell the views of rows 2 to 3. A
        // start equal to the list size means that no run is open, so the call does nothing.
        if (runStart < end) emit dataChanged(index(static_cast<int>(runStart)), index(static_cast<int>(end - 1)));
        runStart = m_rows.size();
    };
    // The bound is exclusive and cut to the list size, because the highest marked row may itself
    // have been removed from the end later in the batch.
    const std::size_t last = m_anyDirty ? std::min(m_highestDirty + 1, m_rows.size()) : 0;
    for (std::size_t row = m_lowestDirty; row < last; ++row) {
        Row& r = m_rows[row];
        if (!r.dirty) {
            flush(row);
            continue;
        }
        // Changes have all been replayed by now, so the row number means the same in the store as
        // here; rows that already have an id keep it.
        if (r.id.empty()) r.id = storeAt(row).id();
        r.dirty = false;
        if (runStart == m_rows.size()) runStart = row;
    }
    flush(last);
    if (m_rows.size() != before) emit countChanged();
}

// Rebuilds the list with a model reset, which makes views drop their delegates and start over. It
// serves cases without row changes to replay: a new list, a cleared store, or pegs filed under
// another asset. The count signal is left out when the size stays the same.
void TransactionList::reload()
{
    const std::size_t before = m_rows.size();
    beginResetModel();
    m_rows.clear();
    const std::size_t count = storeRowCount();
    m_rows.reserve(count);
    for (std::size_t row = 0; row < count; ++row) m_rows.push_back(Row{storeAt(row).id(), false});
    endResetModel();
    if (m_rows.size() != before) emit countChanged();
}

void TransactionList::refreshAll()
{
    // An empty list has no last row to name, so nothing is emitted. Leaving out the roles makes Qt
    // treat the whole row as changed.
    if (!m_rows.empty()) emit dataChanged(index(0), index(static_cast<int>(m_rows.size()) - 1));
}

// Needs ascending row numbers, since a run grows while the next number is one higher: 3, 4, 5, 9
// gives one signal for 3 to 5 and one for 9. A run that ends past the list is skipped.
void TransactionList::refreshRows(std::span<const std::size_t> rows)
{
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t end = first + 1;
        while (end < rows.size() && rows[end] == rows[end - 1] + 1) ++end;
        if (rows[end - 1] < m_rows.size()) {
            emit dataChanged(index(static_cast<int>(rows[first])), index(static_cast<int>(rows[end - 1])));
        }
        first = end;
    }
}

// ---- Transactions ---------------------------------------------------------------------

Transactions::Transactions(StateJournal& journal, ViewScopes& scopes, const Assets& assets, QObject* parent)
    : Family{journal, parent}, m_scopes{scopes}, m_assets{assets}
{
    // The context keeps a pointer to the asset map, so the assets must outlive this object; in
    // return the helpers see later changes of the map without a copy.
    m_context.assets = &assets.map();
    m_history = std::make_unique<TransactionList>(*this, std::string{}, this);
    // A load error belongs to the views that show it: once they are gone the error goes
    // with them (the next cause loads anyway).
    scopes.onRelease(Scope::TransactionsLoad, [this] {
        if (m_loads.state() == wallet::TransactionLoads::State::error) {
            // A default answer carries no error message, so it takes the state out of the error
            // just as a good load would, without touching the stored entries.
            m_loads.answered(proto::From_LoadTransactions{});
            // With the error gone, this call does not write into the scope again, so the release
            // does not schedule itself anew.
            loadStateTouched();
        }
    });
    connect(&assets, &Assets::specialAssetIdsChanged, this, &Transactions::refreshContext);
    connect(&assets, &Assets::assetUpdated, this, &Transactions::refreshAsset);
}

Transactions::~Transactions() = default;

Transactions* Transactions::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Transactions>();
}

void Transactions::refreshContext()
{
    const std::string liquid = ptext(m_assets.liquidAssetId());
    // The signal can arrive without a new L-BTC id; the store and the lists are left alone then.
    if (m_context.liquidAssetId == liquid) return;
    m_context.liquidAssetId = liquid;
    m_store.setLiquidAssetId(liquid);
    // Pegs moved to the new L-BTC list and every kind may read differently.
    m_history->refreshAll();
    for (auto& [id, list] : m_assetLists) list->reload();
    emit assetKeysChanged();
}

// Brings rows up to date after an asset's details arrive. No row is added or moved, so the lists
// get dataChanged signals and keep their scroll position.
void Transactions::refreshAsset(const QString& assetId)
{
    const std::string id = ptext(assetId);
    // Every row shows its fee in L-BTC and a peg shows L-BTC and BTC; other assets show
    // only in the rows with a balance of theirs. Assets arrive one by one at start-up,
    // so a large history is not looked at whole for each.
    if (id.empty() || id == m_context.liquidAssetId || id == m_context.bitcoinAssetId) {
        m_history->refreshAll();
        for (auto& [key, list] : m_assetLists) list->refreshAll();
        return;
    }
    // The rows of the entries with a balance in it, in the history and in each asset's list.
    const std::size_t count = m_store.assetRowCount(id);
    // Translates the asset's entries into row numbers of the given list. The rowOf argument
    // answers for one list and gives no value for an entry that list does not contain, which is
    // then left out.
    const auto refresh = [&](TransactionList& list, auto rowOf) {
        std::vector<std::size_t> rows;
        rows.reserve(count);
        for (std::size_t n = 0; n < count; ++n) {
            if (const auto row = rowOf(m_store.assetAt(id, n).id())) rows.push_back(*row);
        }
        // The entries come in the asset list's order, while refreshRows() needs rising row numbers
        // of the target list.
        std::sort(rows.begin(), rows.end());
        list.refreshRows(rows);
    };
    refresh(*m_history, [&](const std::string& entry) { return m_store.rowOf(entry); });
    for (auto& [key, list] : m_assetLists) {
        // In the asset's own list each row has a balance in it, so the look-up is not needed.
        if (key == id) {
            list->refreshAll();
        } else if (count > 0) {
            refresh(*list, [&](const std::string& entry) { return m_store.assetRowOf(key, entry); });
        }
    }
}

// Row texts are looked up in data() and not stored in the lists, so telling the views to read
// again is enough after a change of language.
void Transactions::retranslate()
{
    m_history->refreshAll();
    for (auto& [key, list] : m_assetLists) list->refreshAll();
    emit textsChanged();
}

TransactionList* Transactions::assetTransactions(const QString& assetId)
{
    const std::string id = ptext(assetId);
    // The lookup creates an empty slot for a new id, and the list is built on first use. Later
    // calls give the same object, so QML may keep the pointer. An empty id would give a second
    // list over the whole history.
    auto& slot = m_assetLists[id];
    if (!slot) {
        // The list has both a unique_ptr and a QObject parent. That is no double delete: the
        // pointer, as a member, goes first, and a destroyed child takes itself off its parent.
        slot = std::make_unique<TransactionList>(*this, id, this);
        // Handed to QML by a call: the family keeps it, the JavaScript collector never does.
        QJSEngine::setObjectOwnership(slot.get(), QJSEngine::CppOwnership);
    }
    return slot.get();
}

// Takes a snapshot of one entry with its texts. An unknown id gives the default view with valid
// still false. The snapshot does not follow the store, so a view has to ask again after a change
// of the entry, the assets or the language.
TxDetailsView Transactions::details(const QString& id) const
{
    TxDetailsView view;
    const proto::TransItem* item = m_store.find(ptext(id));
    if (item == nullptr) return view;
    const wallet::TransItemHelper helper{*item, m_context};
    const wallet::TxStatus status = helper.txStatus(transactionTexts());
    const auto amountText = [](const wallet::AssetAmountText& text) {
        return AssetAmountTextView{
            .amount = qtext(text.amount), .assetId = qtext(text.assetId), .ticker = qtext(text.ticker)};
    };
    const auto amountTexts = [&amountText](const std::vector<wallet::AssetAmountText>& texts) {
        QList<AssetAmountTextView> list;
        for (const auto& text : texts) list.append(amountText(text));
        return list;
    };
    const bool swap = helper.txType() == wallet::TxType::swap;
    view.valid = true;
    view.id = id;
    view.txid = qtext(helper.detailsTxid());
    view.kind = static_cast<int>(kindOf(helper.txType()));
    view.typeName = qtext(transactionTexts()(wallet::txTypeName(helper.txType())));
    view.fromAction = qtext(transactionTexts()(wallet::txFromAction(helper.txType())));
    view.toAction = qtext(transactionTexts()(wallet::txToAction(helper.txType())));
    view.icon = qtext(std::string{wallet::txImageAssetName(helper.txType())});
    view.statusText = qtext(status.text);
    view.done = status.done;
    view.dateTime = qtext(helper.txDateTimeStr());
    view.sent = qtext(helper.txSendBalance());
    view.received = qtext(helper.txReceivedBalance(transactionTexts()).second);
    view.networkFee = qtext(helper.networkFee().amount);
    view.price = qtext(helper.txTargetPrice());
    view.memo = item->has_tx() ? qtext(item->tx().memo()) : QString{};
    view.balances = amountTexts(helper.balances(true));
    view.balancesWithFee = amountTexts(helper.balances(false));
    view.txBalances = amountTexts(helper.txBalances());
    view.fee = amountText(helper.networkFee());
    // The delivered and received amounts are filled for swaps; for other kinds they stay at their
    // defaults.
    if (swap) {
        view.delivered = amountText(helper.swapDeliveredAmount());
        view.swapReceived = amountText(helper.swapReceivedAmount());
    }
    view.hasConfs = item->has_confs();
    view.isPeg = item->has_peg();
    view.isTx = item->has_tx();
    return view;
}

// Passes changes that the store has already made on to the lists. The argument must come straight
// from that store call, with no other store change in between, because the lists read new ids from
// the store by row at the end of their batch.
void Transactions::apply(const wallet::StoreChanges& changes)
{
    if (changes.empty()) return;
    const int before = m_history->count();
    m_history->apply(changes.history);
    if (!m_assetLists.empty()) {
        // Each asset's changes in their order, one batch per list.
        std::map<std::string, std::vector<wallet::RowChange>> perAsset;
        for (const auto& change : changes.assets) {
            // Changes for an asset without a list are dropped: should one be made later, it reads
            // the store from the start.
            if (m_assetLists.contains(change.assetId)) perAsset[change.assetId].push_back(change.change);
        }
        for (const auto& [id, list] : perAsset) m_assetLists[id]->apply(list);
    }
    // Balances listens to this signal, since the assets that appear in transactions influence
    // which account assets are visible.
    if (changes.assetKeysChanged) emit assetKeysChanged();
    if (m_history->count() != before) emit historyCountChanged();
}

void Transactions::update(const proto::From_UpdatedTxs& updated)
{
    note("updatedTxsNotifier", QStringLiteral(".update"));
    if (logger().enabled()) {
        logger().d(QStringLiteral("[UpdatedTxsNotifier] update: ") + textForm(updated));
    }
    // Replaces the previous batch instead of adding to it; unconfirmed() combines this latest
    // batch with the store. The signal goes out after the store has the entries too, so a listener
    // finds both in step.
    m_lastUpdate.assign(updated.items().begin(), updated.items().end());
    apply(m_store.upsert(m_lastUpdate));
    emit lastUpdateChanged();
}

bool Transactions::setMemo(const QString& id, const QString& memo)
{
    const proto::TransItem* found = m_store.find(id.toStdString());
    // A memo belongs to a plain transaction; a peg or an unknown id is refused before anything is
    // changed.
    if (found == nullptr || !found->has_tx()) {
        return false;
    }
    note("allTxsNotifier", QStringLiteral(".updateList"));
    // Works on a copy, since the found pointer leads into the store. The copy then takes the same
    // way as an update from the backend, so each list that holds the entry refreshes its row.
    proto::TransItem changed = *found;
    changed.mutable_tx()->set_memo(memo.toStdString());
    apply(m_store.upsert(std::vector<proto::TransItem>{std::move(changed)}));
    return true;
}

void Transactions::remove(const proto::From_RemovedTxs& removed)
{
    note("updatedTxsNotifier", QStringLiteral(".remove"));
    note("allTxsNotifier", QStringLiteral(".remove"));
    const std::vector<std::string> ids{removed.txids().begin(), removed.txids().end()};
    // Without ids the last batch stays as it is, and its listeners are not woken.
    if (!ids.empty()) {
        m_lastUpdate = wallet::removeFromUpdated(std::move(m_lastUpdate), ids);
        emit lastUpdateChanged();
    }
    apply(m_store.remove(ids));
}

void Transactions::loadAnswered(const proto::From_LoadTransactions& answer)
{
    // A failed answer leaves the loaded entries in place and changes just the load state. On
    // success the entries go in first, so a listener to the load state already finds the rows.
    if (!answer.has_error_msg()) {
        note("allTxsNotifier", QStringLiteral(".updateList"));
        const std::vector<proto::TransItem> items{answer.txs().begin(), answer.txs().end()};
        apply(m_store.upsert(items));
    }
    m_loads.answered(answer);
    loadStateTouched();
}

void Transactions::upsertPegs(std::span<const proto::TransItem> items)
{
    apply(m_store.upsert(items));
}

std::vector<proto::TransItem> Transactions::unconfirmed() const
{
    return wallet::unconfirmedTxs(m_lastUpdate, m_store);
}

void Transactions::showTransaction(const proto::TransItem& item)
{
    note("showTransactionNotifier", QStringLiteral(".setState"));
    m_shown = item;
    // The entry goes into the store before the signal, so a popup that reacts by calling details()
    // with its id finds it even if the history had not loaded it.
    apply(m_store.upsert(std::span{&item, 1}));
    emit transactionShown();
}

void Transactions::newBlock()
{
    note("newBlockNotifier", QStringLiteral(".update"));
    ++m_newBlockTicks;
    emit newBlockTicksChanged();
    // The tick is told on each block, but whether a load follows is for m_loads to decide, which
    // is told if entries are still pending.
    requestLoad(m_loads.newBlock(m_store.hasPending()));
}

void Transactions::newTx()
{
    note("newTxNotifier", QStringLiteral(".update"));
    ++m_newTxTicks;
    emit newTxTicksChanged();
    requestLoad(m_loads.newTx());
}

void Transactions::historyShown()
{
    requestLoad(m_loads.historyShown());
}

void Transactions::exportOpened()
{
    // Starts from Empty, so that loadStateTouched() works out the next export state afresh and not
    // from what an earlier export left.
    if (assign(m_exportState, ExportState::Empty)) emit exportStateChanged();
    const bool wanted = m_loads.request();
    requestLoad(wanted);
    if (!wanted && m_loads.state() == wallet::TransactionLoads::State::loading) {
        // A load already under way serves the export too.
        if (assign(m_exportState, ExportState::Loading)) emit exportStateChanged();
    }
}

// Dresses a failure without a backend answer as a failed one, so that it takes the same path
// through the load state, the scope and the export state.
void Transactions::loadFailed(const QString& error)
{
    proto::From_LoadTransactions failed;
    failed.set_error_msg(ptext(error));
    m_loads.answered(failed);
    loadStateTouched();
}

void Transactions::requestLoad(bool wanted)
{
    if (!wanted) return;
    // m_loads is already in its loading state here. Views hear of it before the request goes out,
    // so a handler that answers at once has its result told last.
    loadStateTouched();
    emit loadRequested();
}

void Transactions::loadStateTouched()
{
    // Indexed by the state's number: the names must stand in the order of the LoadState values.
    // The same holds for the other name tables below.
    static constexpr const char* NAMES[] = {"LoadTransactionsStateEmpty", "LoadTransactionsStateLoading",
                                            "LoadTransactionsStateError"};
    note("loadTransactionsState", QLatin1Char('=') + QLatin1String(NAMES[static_cast<int>(loadState())]));
    emit loadStateChanged();
    // An error that no open view can show is released at the end of the turn; one that a view is
    // showing stays until that view goes.
    if (m_loads.state() == wallet::TransactionLoads::State::error) m_scopes.written(Scope::TransactionsLoad);
    // An export waits on the load, so each touch of the load state recomputes the export state.
    // The casts go by number and need the two export enums to list their values in the same order.
    const auto next = static_cast<ExportState>(static_cast<int>(
        wallet::exportStateAfter(static_cast<wallet::ExportCsvState>(static_cast<int>(m_exportState)), m_loads.state())));
    if (assign(m_exportState, next)) emit exportStateChanged();
}

Transactions::LoadState Transactions::loadState() const
{
    return static_cast<LoadState>(static_cast<int>(m_loads.state()));
}

QString Transactions::loadError() const
{
    return qtext(m_loads.errorMsg());
}

void Transactions::setCurrentTxPopupItem(const QString& id, const QString& entryId)
{
    note("currentTxPopupItem", QLatin1Char('=') + id);
    // Stored in a variable first so that both assignments run. Joined directly with ||, a changed
    // id would skip the assignment of the entry id. One signal covers both.
    const bool idChanged = assign(m_currentTxPopupItem, id);
    if (assign(m_currentTxPopupEntry, entryId) || idChanged) {
        emit currentTxPopupItemChanged();
    }
}

void Transactions::setCsvState(CsvState state, const QString& error)
{
    static constexpr const char* NAMES[] = {"empty", "loading", "success", "error"};
    note("csvState", QLatin1Char('=') + QLatin1String(NAMES[static_cast<int>(state)]));
    m_csvState = state;
    m_csvError = error;
    // Sent even when the state is the same as before, so a second failure in a row is told again
    // with its own error text.
    emit csvStateChanged();
}

std::string Transactions::csvText() const
{
    return wallet::csvText(wallet::csvTable(m_store, m_assets.map(), m_context.liquidAssetId, transactionTexts()));
}

void Transactions::reset()
{
    // The store is emptied before the lists reload, because reload() copies whatever rows the
    // store has.
    m_store.clear();
    m_loads.reset();
    m_history->reload();
    for (auto& [id, list] : m_assetLists) list->reload();
    m_lastUpdate.clear();
    m_shown.reset();
    setCurrentTxPopupItem({});
    loadStateTouched();
    // Set after loadStateTouched(), which works out an export state of its own; the other order
    // could leave a derived state behind instead of Empty.
    m_exportState = ExportState::Empty;
    m_csvState = CsvState::Empty;
    m_csvError.clear();
    emit exportStateChanged();
    emit csvStateChanged();
    emit historyCountChanged();
    emit assetKeysChanged();
}

// ---- Balances -------------------------------------------------------------------------

Balances::Balances(StateJournal& journal, const Assets& assets, const Transactions& transactions,
                   Configuration& configuration, QObject* parent)
    : Family{journal, parent}, m_assets{assets}, m_transactions{transactions}, m_configuration{configuration}
{
    // The listed assets and the totals follow the assets, the history's asset lists and the
    // default currency as well as the balances.
    connect(&assets, &Assets::assetsChanged, this, &Balances::balancesChanged);
    connect(&assets, &Assets::specialAssetIdsChanged, this, &Balances::balancesChanged);
    connect(&assets, &Assets::defaultAccountsChanged, this, &Balances::balancesChanged);
    connect(&transactions, &Transactions::assetKeysChanged, this, &Balances::balancesChanged);
    // A change of the default currency reaches the views by this route. The signal stands for a
    // change of settings in general, so prices may be announced again although they are the same.
    connect(&configuration, &Configuration::settingsChanged, this, &Balances::pricesChanged);
    // Totals rest on both balances and prices. Chaining the two signals here spares the emitters
    // from announcing totals themselves.
    connect(this, &Balances::balancesChanged, this, &Balances::totalsChanged);
    connect(this, &Balances::pricesChanged, this, &Balances::totalsChanged);
}

Balances* Balances::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Balances>();
}

void Balances::updateBalances(const proto::From_BalanceUpdate& update)
{
    note("balancesNotifier", QStringLiteral(".updateBalances"));
    // An update that alters nothing raises neither the revision nor a signal, so the visible lists
    // and totals that hang on it are not worked out again.
    if (m_store.update(update)) {
        ++m_balancesRevision;
        emit balancesChanged();
    }
}

// No value means that the store has no entry for this account and asset, which differs from a
// stored 0; balanceText() shows both as 0.
std::optional<qint64> Balances::balance(Assets::Account account, const QString& assetId) const
{
    return m_store.find(wallet::AccountAsset{protoAccount(account), ptext(assetId)});
}

QString Balances::balanceText(Assets::Account account, const QString& assetId) const
{
    return QString::number(balance(account, assetId).value_or(0));
}

QString Balances::assetBalanceText(const QString& assetId) const
{
    const proto::Asset* asset = m_assets.asset(assetId);
    // Without the asset's details its own formatting cannot be used, so the text falls back to the
    // one looked up by id.
    if (asset == nullptr) return availableBalanceText(assetId);
    return qtext(wallet::assetBalanceString(*asset, assetBalances()));
}

QString Balances::availableBalance(const QString& assetId) const
{
    return QString::number(assetBalances().available(ptext(assetId)));
}

QString Balances::availableBalanceText(const QString& assetId) const
{
    // Kept in a local variable because the string_view passed below points into it; a temporary
    // made inside the conditional would be gone before the call.
    const std::string id = ptext(assetId);
    return qtext(wallet::availableBalanceForAssetIdAsString(
        assetId.isEmpty() ? std::nullopt : std::optional<std::string_view>{id}, m_assets.map(), assetBalances()));
}

bool Balances::swapOffered(const QString& assetId) const
{
    const proto::Asset* asset = m_assets.asset(assetId);
    // The null test comes first and guards the dereference: an asset that is not listed is not
    // offered for a swap.
    return asset != nullptr &&
           wallet::assetSwapOffered(*asset, assetId == m_assets.liquidAssetId(),
                                    assetBalances().available(ptext(assetId)));
}

QString Balances::defaultCurrencyValueText(const QString& assetId) const
{
    const proto::Asset* asset = m_assets.asset(assetId);
    if (asset == nullptr) return QStringLiteral("0.00");
    return qtext(wallet::assetBalanceInDefaultCurrencyString(*asset, assetBalances(), m_prices,
                                                             wallet::defaultConversionRateMultiplier(defaultRate())));
}

void Balances::setConversionRates(const proto::From_ConversionRates& rates)
{
    note("conversionRates", QStringLiteral(".setConversionRates"));
    const wallet::RatesMerge merged = wallet::mergeConversionRates(m_rates, rates);
    for (const auto& warning : merged.warnings) logger().w(qtext(warning));
    // Warnings are logged in either case, but without merged rates the old ones stay and views are
    // not told.
    if (merged.rates) {
        m_rates = *merged.rates;
        ++m_pricesRevision;
        emit pricesChanged();
    }
}

void Balances::setPortfolioPrices(const proto::From_PortfolioPrices& prices)
{
    note("portfolioPrices", QStringLiteral("=map(%1)").arg(prices.prices_usd().size()));
    // The new map replaces the old one as a whole, so an asset missing from this message no longer
    // has a price afterwards.
    m_prices = wallet::PortfolioPrices{prices.prices_usd().begin(), prices.prices_usd().end()};
    ++m_pricesRevision;
    emit pricesChanged();
}

std::optional<double> Balances::portfolioPriceUsd(const QString& assetId) const
{
    return wallet::priceOf(m_prices, ptext(assetId));
}

// Picked anew from the rates on each call, so it follows both new rates and a new setting. An
// empty setting is passed as no value, which leaves the choice of currency to
// wallet::defaultConversionRate().
std::optional<wallet::ConversionRate> Balances::defaultRate() const
{
    const QString setting = m_configuration.defaultCurrency();
    return wallet::defaultConversionRate(
        m_rates, setting.isEmpty() ? std::nullopt : std::optional<std::string>{ptext(setting)});
}

QStringList Balances::currencies() const
{
    QStringList names;
    for (const auto& rate : m_rates) names.append(qtext(rate.name));
    return names;
}

QString Balances::defaultCurrencyTicker() const
{
    return qtext(wallet::defaultCurrencyTicker(defaultRate()));
}

void Balances::setDefaultCurrency(const QString& name)
{
    // An empty name is ignored. The choice is kept in the configuration, not here; its
    // settingsChanged signal brings the new currency back to the prices and totals.
    if (name.isEmpty()) return;
    note("defaultCurrency", QLatin1Char('=') + name);
    m_configuration.setDefaultCurrency(name);
}

std::vector<proto::Asset> Balances::visibleAssets() const
{
    return wallet::allVisibleAssets(ptext(m_assets.liquidAssetId()), m_assets.map(), assetBalances());
}

QStringList Balances::visibleAssetIds() const
{
    QStringList ids;
    for (const auto& asset : visibleAssets()) ids.append(qtext(asset.asset_id()));
    return ids;
}

// Joins three sources: assets that appear in the history or are otherwise to be shown, the default
// accounts, and the balances. Payments builds the fee asset list from the result, so a change here
// also changes which fee assets are offered.
std::vector<wallet::AccountAsset> Balances::visibleAccountAssets() const
{
    std::vector<wallet::AccountAsset> withTransactions;
    for (const auto& assetId : m_transactions.store().assetIds()) {
        // Every transaction is filed under the regular account.
        withTransactions.push_back(wallet::AccountAsset{proto::REG, assetId});
    }
    const std::string liquid = ptext(m_assets.liquidAssetId());
    const auto alwaysShow = wallet::allAlwaysShowAccountAssets(liquid, m_assets.map(), withTransactions);
    wallet::AccountAssetSet defaults;
    for (const auto& pair : m_assets.defaultAccounts()) {
        defaults.insert(wallet::AccountAsset{protoAccount(pair.account), ptext(pair.assetId)});
    }
    return wallet::allVisibleAccountAssets(alwaysShow, defaults, m_store);
}

// Works the sums out at each call and keeps nothing, so there is no stored total to invalidate;
// the two text getters below each take one field of a fresh result.
wallet::PortfolioTotals Balances::totals() const
{
    const std::vector<proto::Asset> assets = visibleAssets();
    return wallet::portfolioTotals(assets, assetBalances(), m_prices,
                                   wallet::defaultConversionRateMultiplier(defaultRate()),
                                   ptext(m_assets.liquidAssetId()), m_assets.utils());
}

QString Balances::totalDefaultCurrency() const
{
    return qtext(totals().defaultCurrencyText);
}

QString Balances::totalLbtc() const
{
    return qtext(totals().lbtcText);
}

void Balances::reset()
{
    // Prices and rates outlive a closed wallet; the balances are the wallet's.
    if (m_store.clear()) {
        ++m_balancesRevision;
        emit balancesChanged();
    }
}

// ---- Payments -------------------------------------------------------------------------

namespace {

std::vector<KeyedRecordList<wallet::AddressesItem>::Role> addressRoles(const Assets& assets)
{
    using A = wallet::AddressesItem;
    // The role functions keep a reference to the assets, which therefore must outlive the list
    // they are handed to. The asset id and the amount come from the same display result, so they
    // describe the same output or sum.
    const auto display = [&assets](const A& a) {
        return wallet::addressRowDisplay(a, [&](const std::string& id) { return assets.utils().precisionForAssetId(id); });
    };
    return {
        {"account", [](const A& a) { return QVariant::fromValue(accountOf(a.account)); }},
        {"address", [](const A& a) { return QVariant{qtext(a.address)}; }},
        {"unconfidentialAddress", [](const A& a) { return QVariant{qtext(a.unconfidentialAddress)}; }},
        {"index", [](const A& a) { return QVariant{static_cast<qint64>(a.index)}; }},
        {"isInternal", [](const A& a) { return QVariant{a.isInternal}; }},
        {"utxoCount", [](const A& a) { return QVariant{static_cast<int>(a.utxos.size())}; }},
        {"multiple", [](const A& a) { return QVariant{a.utxos.size() > 1}; }},
        {"assetId", [display](const A& a) { return QVariant{qtext(display(a).assetId)}; }},
        {"amount", [display](const A& a) { return QVariant{qtext(display(a).amountText)}; }},
        {"hash", [](const A& a) { return QVariant{QString::number(wallet::addressesItemHash(a))}; }},
    };
}

}  // namespace

Payments::Payments(StateJournal& journal, ViewScopes& scopes, const Assets& assets, const Balances& balances,
                   QObject* parent)
    : Family{journal, parent}, m_scopes{scopes}, m_assets{assets}, m_balances{balances},
      m_addressRows{std::make_unique<KeyedRecordList<wallet::AddressesItem>>(addressRoles(assets), this)}
{
    m_sendAssetId = assets.liquidAssetId();
    connect(&assets, &Assets::specialAssetIdsChanged, this, [this] {
        // A new send starts with the network's policy asset.
        setSendAssetId(m_assets.liquidAssetId());
        // Called even though setSendAssetId() may have done so: if the send asset stays the same,
        // the fee assets still depend on the new L-BTC id.
        inputsOfFeesChanged();
    });
    connect(&assets, &Assets::assetsChanged, this, &Payments::inputsOfFeesChanged);
    connect(&balances, &Balances::balancesChanged, this, &Payments::inputsOfFeesChanged);
    scopes.onRelease(Scope::SendFee, [this] { resetFeeChoices(); });
}

Payments::~Payments() = default;

Payments* Payments::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Payments>();
}

// -- receive --

void Payments::setReceiveAccount(Assets::Account account)
{
    note("selectedAccountType", account == Assets::Account::Amp ? QStringLiteral("=AMP_") : QStringLiteral("=REG"));
    // The address shown is that of the chosen account, so a switch of account counts as a change
    // of address, though neither stored address has changed.
    if (assign(m_receiveAccount, account)) emit receiveAddressChanged();
}

QString Payments::receiveAddress(Assets::Account account) const
{
    return m_receive[slotOf(account)];
}

QStringList Payments::receiveAddressGroups() const
{
    QStringList groups;
    for (const auto& group : wallet::recvAddressList(ptext(receiveAddress()))) groups.append(qtext(group));
    return groups;
}

// Counts requests under way for each account. The caller must call this for each address it asks
// for, or setReceiveAddress() will discard the answer.
void Payments::receiveAddressAsked(Assets::Account account) { ++m_receiveAsked[slotOf(account)]; }

bool Payments::setReceiveAddress(Assets::Account account, const QString& address)
{
    const std::size_t slot = slotOf(account);
    // One answer is accepted per request: after two requests two answers pass and a third is
    // ignored. A reset sets the counts to zero, so late answers for a closed wallet are discarded
    // as well.
    if (m_receiveAsked[slot] == 0) {
        logger().w(QStringLiteral("receive address of an account not asked ignored"));
        return false;
    }
    note("currentReceiveAddress", QStringLiteral("=ReceiveAddress"));
    --m_receiveAsked[slot];
    if (assign(m_receive[slot], address)) emit receiveAddressChanged();
    // Emitted even if the address equals the stored one, so that whoever waits for the answer is
    // not left waiting.
    emit receiveAddressAnswered(account);
    return true;
}

void Payments::resetReceive()
{
    note("currentReceiveAddress", QStringLiteral(".reset"));
    // The single | is deliberate: all three assignments must run. With || the first change would
    // end the expression and leave an old address in place.
    const bool changed = assign(m_receiveAccount, Assets::Account::Reg) | assign(m_receive[0], QString{}) |
                         assign(m_receive[1], QString{});
    if (changed) emit receiveAddressChanged();
}

// -- create and send --

void Payments::setCreateTx(CreateTxState state, const QString& error, std::optional<proto::CreatedTx> created)
{
    static constexpr const char* NAMES[] = {"CreateTxStateEmpty", "CreateTxStateCreating", "CreateTxStateCreated",
                                            "CreateTxStateError"};
    note("createTxState", QLatin1Char('=') + QLatin1String(NAMES[static_cast<int>(state)]));
    // State, error and transaction are replaced together, so an error text cannot remain beside a
    // created transaction, nor an old transaction beside an error. The four methods below supply
    // the matching combinations.
    m_createTxState = state;
    m_createTxError = error;
    m_createdTx = std::move(created);
    // A new created transaction may equal the last one in every field shown: tell the
    // views anyway.
    emit createTxStateChanged();
}

CreatedTxTextsView Payments::createdTxTexts() const
{
    // Without a created transaction a null pointer goes in and the same function supplies the
    // texts for that case.
    const wallet::CreatedTxTexts texts =
        wallet::createdTxTexts(m_createdTx ? &*m_createdTx : nullptr, m_assets.utils());
    return {
        .networkFee = qtext(texts.networkFee),
        .serverFee = qtext(texts.serverFee),
        .feePerByte = qtext(texts.feePerByte),
        .txSize = qtext(texts.txSize),
        .vsize = qtext(texts.vsize),
        .inputCount = qtext(texts.inputCount),
        .outputCount = qtext(texts.outputCount),
        .hasServerFee = texts.hasServerFee,
    };
}

void Payments::setCreating()
{
    setCreateTx(CreateTxState::Creating, {}, std::nullopt);
}

void Payments::setCreated(const proto::CreatedTx& created)
{
    setCreateTx(CreateTxState::Created, {}, created);
}

void Payments::setCreateError(const QString& error)
{
    setCreateTx(CreateTxState::Error, error, std::nullopt);
}

void Payments::resetCreateTx()
{
    setCreateTx(CreateTxState::Empty, {}, std::nullopt);
}

void Payments::setSendTxState(SendTxState state)
{
    note("sendTxState", state == SendTxState::Sending ? QStringLiteral("=SendTxStateSending")
                                                      : QStringLiteral("=SendTxStateEmpty"));
    // Unlike the create state, repeating the same send state is silent.
    if (assign(m_sendTxState, state)) {
        emit sendTxStateChanged();
    }
}

// -- addresses --

std::vector<wallet::AddressLoads::Request> Payments::addressesViewOpened()
{
    // Hands the requests back for the caller to send. An empty result means that this view needs
    // no new load, so the state is not announced again.
    auto requests = m_addressLoads.viewOpened();
    if (!requests.empty()) {
        note("loadAddressesState", QStringLiteral("=LoadAddressesStateLoading"));
        emit addressesChanged();
    }
    return requests;
}

void Payments::addressesViewClosed()
{
    m_addressLoads.viewClosed();
    if (m_addressLoads.openViews() == 0) {
        // Everything the pages asked for goes with the last of them; the filters start again.
        note("loadAddressesState", QStringLiteral("=LoadAddressesStateEmpty"));
        // The filters are set directly and not through their setters, so the list is rebuilt once
        // instead of up to three times.
        m_walletFilter = WalletFilter::All;
        m_typeFilter = TypeFilter::All;
        m_balanceFilter = BalanceFilter::HideEmpty;
        // The selection is the send flow's: it outlives the coin-control dialog.
        refilter();
    }
}

void Payments::setAddresses(const proto::From_LoadAddresses& loaded)
{
    note("loadAddressesState", loaded.error_msg().empty() ? QStringLiteral("=LoadAddressesStateData")
                                                          : QStringLiteral("=LoadAddressesStateError"));
    // Addresses and outputs arrive as separate answers, which m_addressLoads merges. It reports
    // whether the merged list changed, and that decides whether the rows are rebuilt.
    addressesAnswered(m_addressLoads.onAddresses(loaded));
}

void Payments::setUtxos(const proto::From_LoadUtxos& loaded)
{
    note("loadUtxosState",
         loaded.has_error_msg() ? QStringLiteral("=LoadUtxosStateError") : QStringLiteral("=LoadUtxosStateData"));
    addressesAnswered(m_addressLoads.onUtxos(loaded));
}

void Payments::addressesAnswered(bool mergedChanged)
{
    // A changed list shows only the addresses with outputs again.
    const auto flag = wallet::balanceFlagAfterAnswer(m_balanceFilter == BalanceFilter::ShowAll
                                                         ? wallet::AddressesBalanceFlag::showAll
                                                         : wallet::AddressesBalanceFlag::hideEmpty,
                                                     mergedChanged);
    m_balanceFilter = flag == wallet::AddressesBalanceFlag::showAll ? BalanceFilter::ShowAll : BalanceFilter::HideEmpty;
    if (mergedChanged) {
        refilter();
    } else {
        // The rows are the same, but the load state or error may be new. The other branch needs no
        // signal of its own, as refilter() ends with the same one.
        emit addressesChanged();
    }
}

Payments::LoadState Payments::addressesState() const
{
    using K = wallet::LoadAddressesState::Kind;
    switch (m_addressLoads.addressesKind()) {
    case K::empty: return LoadState::Empty;
    case K::loading: return LoadState::Loading;
    case K::data: return LoadState::Data;
    case K::error: return LoadState::Error;
    }
    return LoadState::Empty;
}

QString Payments::addressesError() const
{
    return qtext(m_addressLoads.errorMsg());
}

KeyedList* Payments::addressList()
{
    return m_addressRows.get();
}

void Payments::setWalletFilter(WalletFilter filter)
{
    if (assign(m_walletFilter, filter)) refilter();
}

void Payments::setTypeFilter(TypeFilter filter)
{
    if (assign(m_typeFilter, filter)) refilter();
}

void Payments::setBalanceFilter(BalanceFilter filter)
{
    if (assign(m_balanceFilter, filter)) refilter();
}

// Rebuilds the shown rows from the merged list and the three filters. Until a merged list exists
// the result is empty, which also clears the rows once the last view has closed or the wallet is
// reset.
void Payments::refilter()
{
    const auto merged = m_addressLoads.merged();
    m_filtered = merged ? wallet::filterAddresses(*merged, walletFlagOf(m_walletFilter), typeFlagOf(m_typeFilter),
                                                  m_balanceFilter == BalanceFilter::ShowAll
                                                      ? wallet::AddressesBalanceFlag::showAll
                                                      : wallet::AddressesBalanceFlag::hideEmpty)
                        : wallet::AddressesModel{};
    std::vector<std::pair<QString, wallet::AddressesItem>> rows;
    rows.reserve(m_filtered.size());
    for (const auto& item : m_filtered) {
        // The row key joins the account number and the address, such as 1:abc, so the same address
        // text under two accounts would still make two distinct rows.
        rows.emplace_back(QString::number(static_cast<int>(item.account)) + QLatin1Char(':') + qtext(item.address), item);
    }
    m_addressRows->replaceAll(std::move(rows));
    emit addressesChanged();
}

// -- coin control --

void Payments::setInputsAccount(Assets::Account account)
{
    // Choosing the same account again keeps the selection; what follows runs for a real change.
    if (!assign(m_inputsAccount, account)) return;
    // Coin control spends from one account: another account's choice starts empty.
    m_selection.removeAll();
    selectionTouched();
}

// Reads the merged list and not the filtered one, so the filters of the address page do not limit
// what coin control offers.
wallet::AddressesModel Payments::inputAddresses() const
{
    const auto merged = m_addressLoads.merged();
    return merged ? wallet::inputsAddresses(*merged, protoAccount(m_inputsAccount)) : wallet::AddressesModel{};
}

QList<AssetAmountTextView> Payments::selectionTotals() const
{
    QList<AssetAmountTextView> totals;
    for (const auto& total : wallet::selectionTotals(m_selection, m_assets.utils())) {
        totals.append(
            {.amount = qtext(total.amountText), .assetId = qtext(total.assetId), .ticker = qtext(total.ticker)});
    }
    return totals;
}

namespace {

// An output is identified by its transaction id together with its output number. The pointer leads
// into the list passed in, which the caller must keep alive while using it.
const wallet::UtxosItem* findOutput(const wallet::AddressesModel& addresses, const std::string& txid,
                                    std::uint32_t vout)
{
    for (const auto& address : addresses) {
        for (const auto& utxo : address.utxos) {
            if (utxo.txid == txid && utxo.vout == vout) return &utxo;
        }
    }
    return nullptr;
}

}  // namespace

bool Payments::setInputSelected(const QString& txid, int vout, bool selected)
{
    // Refused before the cast to unsigned, where -1 would turn into 4294967295.
    if (vout < 0) return false;
    // inputAddresses() returns a new list, so it is kept in a variable as long as the item pointer
    // into it is used. An output outside the chosen account is not found and cannot be selected.
    const wallet::AddressesModel offered = inputAddresses();
    const wallet::UtxosItem* item = findOutput(offered, ptext(txid), static_cast<std::uint32_t>(vout));
    if (item == nullptr) return false;
    // False means that the selection stayed as it was, for example on removing an output that was
    // not selected; the caller gets the same answer as for an unknown output.
    const bool changed = selected ? m_selection.addItem(*item) : m_selection.removeItem(*item);
    if (changed) selectionTouched();
    return changed;
}

bool Payments::isInputSelected(const QString& txid, int vout) const
{
    if (vout < 0) return false;
    // Asks the selection itself and not the offered list, so an item still counts as selected
    // while no addresses are loaded.
    for (const auto& item : m_selection.items()) {
        if (item.txid == ptext(txid) && item.vout == static_cast<std::uint32_t>(vout)) return true;
    }
    return false;
}

int Payments::selectAllInputs(const QString& address)
{
    std::vector<wallet::UtxosItem> items;
    for (const auto& offered : inputAddresses()) {
        // An empty address takes the outputs of the account's whole list; otherwise those of the
        // one address.
        if (!address.isEmpty() && offered.address != ptext(address)) continue;
        items.insert(items.end(), offered.utxos.begin(), offered.utxos.end());
    }
    const std::size_t added = m_selection.addAllItems(items);
    if (added > 0) selectionTouched();
    return static_cast<int>(added);
}

void Payments::removeAllInputs()
{
    if (m_selection.removeAll()) selectionTouched();
}

bool Payments::addInputs(std::span<const wallet::UtxosItem> items)
{
    // The items are taken as given, without the look-up among the offered outputs that
    // setInputSelected() makes, so the addresses need not be loaded.
    const bool added = m_selection.addAllItems(items) > 0;
    if (added) selectionTouched();
    return added;
}

// The common end of changes to the selection. Chosen inputs alter what can be spent, so the fee
// defaults and the user's deduction choice are affected as well.
void Payments::selectionTouched()
{
    note("selectedInputs", QStringLiteral("=count(%1)").arg(m_selection.count()));
    emit selectionChanged();
    inputsOfFeesChanged();
}

// -- outputs --

void Payments::setSendAssetId(const QString& assetId)
{
    if (assign(m_sendAssetId, assetId)) {
        emit sendFormChanged();
        inputsOfFeesChanged();
    }
}

void Payments::chooseSendAsset(const QString& assetId)
{
    // The asset asked for is a wish: sendAssetFor() also weighs the balances and L-BTC, so the
    // asset that is set may be another one.
    setSendAssetId(qtext(wallet::sendAssetFor(ptext(assetId), m_balances.assetBalances(),
                                              ptext(m_assets.liquidAssetId()))));
}

void Payments::setSendAmount(const QString& amount)
{
    // The text is stored as typed, without a check; derivedOutputs() interprets it together with
    // the asset and address on each read.
    if (assign(m_sendAmount, amount)) {
        emit sendFormChanged();
        inputsOfFeesChanged();
    }
}

void Payments::setSendAddress(const QString& address)
{
    if (assign(m_sendAddress, address)) {
        emit sendFormChanged();
        inputsOfFeesChanged();
    }
}

bool Payments::decodeOutputs(const QString& text)
{
    // A text that fails to decode replaces the earlier outputs with the error, which
    // outputsError() can then report; the earlier outputs are not kept.
    setOutputsReader(wallet::decodeOutputsJson(ptext(text)));
    return std::holds_alternative<wallet::OutputsData>(m_reader);
}

void Payments::setOutputsReader(wallet::OutputsState state)
{
    // Both this test and the note below have to look at the state before it is moved into
    // m_reader. An error without a message is not logged.
    if (const auto* error = std::get_if<wallet::OutputsError>(&state); error && error->message) {
        logger().e(qtext(wallet::toText(*error)));
    }
    note("outputsReader", std::holds_alternative<wallet::OutputsData>(state) ? QStringLiteral("=data")
                                                                              : QStringLiteral("=error"));
    m_reader = std::move(state);
    inputsOfFeesChanged();
}

bool Payments::insertOutput(const QString& address, const QString& assetId, const QString& amount)
{
    const proto::Asset* asset = m_assets.asset(assetId);
    const int precision = m_assets.utils().precisionForAssetId(ptext(assetId));
    // The amount is converted to the asset's smallest unit: with precision 8, 0.5 becomes
    // 50000000. A text that does not parse becomes 0 and is left to wallet::insertOutput() to
    // judge.
    const std::int64_t satoshi = money::parseAssetAmount(ptext(amount), precision).value_or(0);
    // An unlisted asset counts as regular, since its details cannot say otherwise.
    const proto::Account account = asset != nullptr && asset->amp_market() ? proto::AMP_ : proto::REG;
    auto next = wallet::insertOutput(m_reader, account, ptext(address), ptext(assetId), satoshi,
                                     QDateTime::currentMSecsSinceEpoch());
    // The new state is built beside the old one, so a refused output leaves the existing outputs
    // untouched.
    if (!next) {
        logger().w(qtext(wallet::invalidInsertWarning(ptext(assetId), ptext(address), satoshi)));
        return false;
    }
    setOutputsReader(std::move(*next));
    return true;
}

bool Payments::removeOutput(int index)
{
    if (index < 0) return false;
    auto next = wallet::removeOutput(m_reader, static_cast<std::size_t>(index));
    if (!next) return false;
    // The index names the output that bears the fee by position, and positions shift on a removal.
    // It is corrected before setOutputsReader() tells the views, so they do not pair the new
    // outputs with the old index.
    m_deductIndex = wallet::deductIndexAfterRemoval(m_deductIndex, static_cast<std::size_t>(index));
    setOutputsReader(std::move(*next));
    return true;
}

void Payments::resetOutputs()
{
    // The fields are cleared directly so that one signal covers the whole form instead of one per
    // setter. The call at the end then announces outputs and fees and also drops the deduction
    // choice.
    m_sendAmount.clear();
    m_sendAddress.clear();
    m_sendAssetId = m_assets.liquidAssetId();
    emit sendFormChanged();
    m_deductIndex = 0;
    // A new send pays its fee as the defaults say, whatever the last one chose.
    m_feeAssetChoice.reset();
    setOutputsReader(wallet::initialOutputsState());
}

// Combines the outputs entered so far with the form still being typed, and leaves m_reader
// unchanged. Count, error, fee defaults and remaining balance all start from this result, so they
// agree with one another without a stored copy.
wallet::OutputsState Payments::derivedOutputs() const
{
    return wallet::deriveOutputs(m_reader,
                                 wallet::SendForm{ptext(m_sendAssetId), ptext(m_sendAmount), ptext(m_sendAddress)},
                                 m_assets.map());
}

int Payments::outputsCount() const
{
    return static_cast<int>(wallet::outputsLength(derivedOutputs()));
}

QString Payments::outputsError() const
{
    const auto outputs = derivedOutputs();
    const auto* error = std::get_if<wallet::OutputsError>(&outputs);
    return error != nullptr ? shownOutputsError(*error) : QString{};
}

QString Payments::shownOutputsError(const wallet::OutputsError& error)
{
    // Some errors have no message meant for the user; they give an empty text, the same as no
    // error at all.
    const auto shown = wallet::shownMessage(error, translatorOf("OutputsError"));
    return shown ? qtext(*shown) : QString{};
}

QString Payments::balanceTextWithInputs(const QString& assetId) const
{
    return qtext(wallet::balanceStringWithInputsForAsset(ptext(assetId), m_assets.map(), m_balances.assetBalances(),
                                                         m_selection, derivedOutputs()));
}

// -- fees --

std::vector<proto::Asset> Payments::feeAssets() const
{
    return wallet::payjoinFeeAssets(m_assets.map(), ptext(m_assets.liquidAssetId()),
                                    m_balances.visibleAccountAssets());
}

QStringList Payments::feeAssetIds() const
{
    QStringList ids;
    for (const auto& asset : feeAssets()) ids.append(qtext(asset.asset_id()));
    return ids;
}

QString Payments::feeAssetId() const
{
    const auto list = feeAssets();
    // The fallback follows the outputs, balances and selected inputs, and the user's choice is
    // weighed against the current list on each read. The stored choice is not erased here. An
    // empty id means that no fee asset can be named.
    const auto fallback = wallet::defaultFeeAsset(list, ptext(m_assets.liquidAssetId()), derivedOutputs(),
                                                  m_balances.assetBalances(), m_selection);
    const auto chosen = wallet::feeAssetAfterChange(m_feeAssetChoice, list, fallback);
    return chosen ? qtext(*chosen) : QString{};
}

bool Payments::setFeeAsset(const QString& assetId)
{
    if (!wallet::isFeeAssetChoice(feeAssets(), ptext(assetId))) return false;
    m_feeAssetChoice = ptext(assetId);
    // The deduction choice was made for the previous fee asset, so it returns to the default along
    // with the change.
    m_deductChoice.reset();
    // Outside an open send view the choice lasts only until the end of the turn, when
    // resetFeeChoices() runs as this scope's reset.
    m_scopes.written(Scope::SendFee);
    emit feeChoicesChanged();
    return true;
}

void Payments::resetFeeChoices()
{
    // Silent when there is nothing to drop. It does not write into the scope, so running as a
    // release does not schedule another one.
    if (m_feeAssetChoice || m_deductChoice) {
        m_feeAssetChoice.reset();
        m_deductChoice.reset();
        emit feeChoicesChanged();
    }
}

bool Payments::deductFeeEnabled() const
{
    const QString fee = feeAssetId();
    return wallet::deductFeeFromOutputEnabled(derivedOutputs(),
                                              fee.isEmpty() ? std::nullopt : std::optional<std::string>{ptext(fee)},
                                              m_balances.assetBalances(), m_selection);
}

bool Payments::deductFee() const
{
    // The user's choice wins as far as it is possible: true while deduction is disabled gives
    // false, and false gives false. Without a choice the default decides.
    if (m_deductChoice) return *m_deductChoice && deductFeeEnabled();
    const QString fee = feeAssetId();
    return wallet::defaultDeductFeeFromOutput(derivedOutputs(), m_deductIndex,
                                              fee.isEmpty() ? std::nullopt : std::optional<std::string>{ptext(fee)},
                                              m_balances.assetBalances(), m_selection);
}

void Payments::setDeductFee(bool on)
{
    // While deduction is not possible neither on nor off is recorded, so the default applies again
    // once it becomes possible.
    if (!deductFeeEnabled()) return;
    m_deductChoice = on;
    m_scopes.written(Scope::SendFee);
    emit feeChoicesChanged();
}

void Payments::setDeductIndex(int index)
{
    // A negative index from QML means that no output is named.
    const std::optional<std::size_t> next =
        index < 0 ? std::nullopt : std::optional<std::size_t>{static_cast<std::size_t>(index)};
    if (assign(m_deductIndex, next)) {
        // The choice was made with another output in view. The index itself is not among what
        // resetFeeChoices() clears; resetOutputs() puts it back to 0.
        m_deductChoice.reset();
        emit feeChoicesChanged();
    }
}

// Gathers the effective values and not the raw choices, so whoever builds the transaction gets the
// same fee asset and deduction that the views show.
wallet::FeeChoices Payments::feeChoices() const
{
    const QString fee = feeAssetId();
    return wallet::FeeChoices{deductFee(), m_deductIndex,
                              fee.isEmpty() ? std::nullopt : std::optional<std::string>{ptext(fee)}};
}

void Payments::inputsOfFeesChanged()
{
    // A change of what the defaults rest on drops the user's deduction choice; the fee
    // asset choice stays while it is still possible.
    m_deductChoice.reset();
    // Sent without comparing old and new values: the outputs and fee figures are not stored, so
    // there is nothing to compare with, and views simply read again.
    emit outputsChanged();
    emit feeChoicesChanged();
}

void Payments::reset()
{
    resetReceive();
    m_receiveAsked = {};
    setCreateTx(CreateTxState::Empty, {}, std::nullopt);
    setSendTxState(SendTxState::Empty);
    while (m_addressLoads.openViews() > 0) m_addressLoads.viewClosed();
    m_walletFilter = WalletFilter::All;
    m_typeFilter = TypeFilter::All;
    m_balanceFilter = BalanceFilter::HideEmpty;
    // The views have been closed and the filters restored by now, so one rebuild clears the rows
    // and announces the state.
    refilter();
    m_inputsAccount = Assets::Account::Reg;
    m_selection.removeAll();
    // Called even if nothing was selected, because the inputs account was set directly above and
    // its views need to hear of it.
    selectionTouched();
    resetOutputs();
}

}  // namespace corvanta::app
