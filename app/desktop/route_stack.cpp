/*
 * Holds an ordered list of routes and reports changes to it as row insertions and removals, so a
 * view can keep its items for routes that stay. The replacing operations are built from push() and
 * removeRows(), while pop() goes through remove(). Every removal signals in the same order: the
 * rows, the placement roles, countChanged, then routeRemoved. Keys count up from 1, so they still
 * identify a route after its row has shifted.
 */
#include "app/desktop/route_stack.h"

namespace corvanta::app::desktop {

RouteStack::RouteStack(QObject* parent) : QAbstractListModel{parent} {}

int RouteStack::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is one of its rows, which has no children.
    return parent.isValid() ? 0 : count();
}

QVariant RouteStack::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    const Entry& entry = m_entries[row];
    switch (role) {
    case KeyRole:
        return entry.key;
    case NameRole:
        return entry.spec.name;
    case ViewRole:
        return entry.spec.view;
    case DialogRole:
        return entry.spec.kind == RouteKind::Dialog;
    case BarrierClosesRole:
        return entry.spec.barrierCloses;
    case ArgumentsRole:
        return entry.arguments;
    case CoveredRole:
        // Only pages above the row count. In page, dialog, page the lower two are covered; in
        // page, dialog neither is.
        return std::any_of(m_entries.begin() + static_cast<std::ptrdiff_t>(row) + 1, m_entries.end(),
                           [](const Entry& above) { return above.spec.kind == RouteKind::Page; });
    case TopRole:
        return row + 1 == m_entries.size();
    default:
        return {};
    }
}

QHash<int, QByteArray> RouteStack::roleNames() const
{
    return {{KeyRole, "key"},
            {NameRole, "name"},
            {ViewRole, "view"},
            {DialogRole, "dialog"},
            {BarrierClosesRole, "barrierCloses"},
            {ArgumentsRole, "routeArguments"},
            {CoveredRole, "covered"},
            {TopRole, "isTop"}};
}

QString RouteStack::topName() const
{
    return m_entries.empty() ? QString{} : m_entries.back().spec.name;
}

QStringList RouteStack::names() const
{
    QStringList names;
    for (const Entry& entry : m_entries) {
        names.append(entry.spec.name);
    }
    return names;
}

const RouteStack::Entry* RouteStack::find(int key) const
{
    const auto it =
        std::find_if(m_entries.begin(), m_entries.end(), [key](const Entry& entry) { return entry.key == key; });
    return it == m_entries.end() ? nullptr : &*it;
}

int RouteStack::push(const RouteSpec& spec, const QVariantMap& arguments)
{
    const int row = count();
    beginInsertRows({}, row, row);
    m_entries.push_back(Entry{m_nextKey++, spec, arguments});
    endInsertRows();
    refreshPlacement();
    emit countChanged();
    return m_entries.back().key;
}

int RouteStack::replaceAll(const RouteSpec& spec)
{
    const int key = push(spec);
    // The new route is the last row, so this range is everything below it. If the stack was empty
    // before, the range is 0 to -1 and removeRows ignores it.
    removeRows(0, count() - 2);
    return key;
}

int RouteStack::overFirst(const RouteSpec& spec)
{
    // With no route or just one, the range is empty and nothing is removed.
    removeRows(1, count() - 1);
    return push(spec);
}

int RouteStack::toFirstThenReplace(const RouteSpec& spec)
{
    removeRows(1, count() - 1);
    // The new route comes in before the old one goes, so the window is never without one.
    const int key = push(spec);
    removeRows(0, count() - 2);
    return key;
}

int RouteStack::apply(NavOperation::Kind kind, const RouteSpec& spec)
{
    switch (kind) {
    case NavOperation::Kind::ReplaceAll:
        return replaceAll(spec);
    case NavOperation::Kind::OverFirst:
        return overFirst(spec);
    case NavOperation::Kind::ToFirstThenReplace:
        return toFirstThenReplace(spec);
    case NavOperation::Kind::FlowOnly:
    case NavOperation::Kind::Unhandled:
        break;
    }
    // Keys start at 1, so 0 cannot be mistaken for a route.
    return 0;
}

bool RouteStack::pop(const QVariant& result)
{
    if (count() < 2) {
        return false;
    }
    return remove(m_entries.back().key, result);
}

bool RouteStack::remove(int key, const QVariant& result)
{
    if (count() < 2) {
        return false;
    }
    const auto it =
        std::find_if(m_entries.begin(), m_entries.end(), [key](const Entry& entry) { return entry.key == key; });
    if (it == m_entries.end()) {
        return false;
    }
    // The row is worked out before the erase, which invalidates the iterator, and beginRemoveRows
    // must announce it while the entry is still there.
    const int row = static_cast<int>(it - m_entries.begin());
    beginRemoveRows({}, row, row);
    m_entries.erase(it);
    endRemoveRows();
    refreshPlacement();
    emit countChanged();
    // Sent last, so a listener finds the model consistent and the route already gone.
    emit routeRemoved(key, result);
    return true;
}

int RouteStack::popWhileNamed(const QString& name)
{
    int removed = 0;
    // The count check also ends the loop: pop() refuses to remove the last route, so a matching
    // name alone would repeat for ever.
    while (count() > 1 && m_entries.back().spec.name == name) {
        (void)pop();
        ++removed;
    }
    return removed;
}

void RouteStack::removeRows(int first, int last)
{
    // Turning away empty ranges here lets callers pass computed bounds without checking the count
    // first.
    if (first > last || first < 0 || last >= count()) {
        return;
    }
    // The keys are collected first because the entries are gone by the time routeRemoved is
    // emitted.
    std::vector<int> keys;
    for (int row = first; row <= last; ++row) {
        keys.push_back(m_entries[static_cast<std::size_t>(row)].key);
    }
    beginRemoveRows({}, first, last);
    m_entries.erase(m_entries.begin() + first, m_entries.begin() + last + 1);
    endRemoveRows();
    refreshPlacement();
    emit countChanged();
    for (int key : keys) {
        emit routeRemoved(key, {});
    }
}

void RouteStack::refreshPlacement()
{
    if (!m_entries.empty()) {
        // Both roles depend on the routes above a row, so adding or removing one can change rows
        // that did not move. All rows are therefore reported, but just for these two roles.
        emit dataChanged(index(0), index(count() - 1), {CoveredRole, TopRole});
    }
}

}  // namespace corvanta::app::desktop
