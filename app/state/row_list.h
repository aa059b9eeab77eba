#pragma once
// Lists of rows for the views whose rows come and go as the library reports changes:
// every update is turned into row removals, insertions, moves and data changes (never a
// reset), so a view keeps its scroll position, its selection and its delegates. Rows are
// typed records under a unique key; roles are given once by the owning family.

#include "app/state/keyed_list.h"
#include "app/trading/row_plan.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QVariant>

#include <functional>
#include <utility>
#include <vector>

namespace corvanta::app {

/// Rows of `Row` keyed by `Key` (unique). UI thread; owned by its family. Reaches QML as
/// a KeyedList (rows with named roles and a count).
template <typename Row, typename Key>
class RowList : public KeyedList {
public:
    using Role = typename ListRoles<Row>::Role;
    using KeyOf = std::function<Key(const Row&)>;
    /// Whether two rows with the same key show the same data (else the row's roles change).
    using SameData = std::function<bool(const Row&, const Row&)>;

    RowList(std::vector<Role> roles, KeyOf keyOf, SameData sameData, QObject* parent = nullptr)
        : KeyedList{parent}, m_roles{std::move(roles)}, m_keyOf{std::move(keyOf)}, m_sameData{std::move(sameData)}
    {
    }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override
    {
        const int row = index.row();
        if (!index.isValid() || row < 0 || row >= rowCount()) {
            return {};
        }
        return m_roles.read(m_rows[static_cast<std::size_t>(row)], role);
    }

    [[nodiscard]] QHash<int, QByteArray> roleNames() const override { return m_roles.names(); }

    /// The role number of a role name; -1 when there is none.
    [[nodiscard]] int roleOf(const QByteArray& name) const { return m_roles.roleOf(name); }

    [[nodiscard]] const std::vector<Row>& rows() const { return m_rows; }

    /// Every row's data changed (its texts changed language).
    void refreshAll()
    {
        if (!m_rows.empty()) {
            emit dataChanged(index(0), index(rowCount() - 1));
        }
    }

    /// The rows become `target`: rows of keys that went are removed, new keys inserted,
    /// reordered keys moved, and rows whose data differ announce a data change.
    void setRows(std::vector<Row> target)
    {
        const int before = rowCount();
        std::vector<Key> currentKeys;
        currentKeys.reserve(m_rows.size());
        for (const Row& row : m_rows) {
            currentKeys.push_back(m_keyOf(row));
        }
        std::vector<Key> targetKeys;
        targetKeys.reserve(target.size());
        for (const Row& row : target) {
            targetKeys.push_back(m_keyOf(row));
        }
        using Step = trading::RowStep;
        for (const Step& step : trading::planRows<Key>(currentKeys, targetKeys)) {
            switch (step.kind) {
            case Step::Kind::remove:
                beginRemoveRows({}, step.first, step.last);
                m_rows.erase(m_rows.begin() + step.first, m_rows.begin() + step.last + 1);
                endRemoveRows();
                break;
            case Step::Kind::insert:
                beginInsertRows({}, step.first, step.last);
                m_rows.insert(m_rows.begin() + step.first, target.begin() + step.source,
                              target.begin() + step.source + (step.last - step.first) + 1);
                endInsertRows();
                break;
            case Step::Kind::move: {
                beginMoveRows({}, step.first, step.first, {}, step.last);
                Row moved = std::move(m_rows[static_cast<std::size_t>(step.first)]);
                m_rows.erase(m_rows.begin() + step.first);
                m_rows.insert(m_rows.begin() + step.last, std::move(moved));
                endMoveRows();
                break;
            }
            }
        }
        // Same keys in the same order now: carry over the data, announcing changed runs.
        int runStart = -1;
        for (int i = 0; i < static_cast<int>(target.size()); ++i) {
            auto& row = m_rows[static_cast<std::size_t>(i)];
            const bool changed = !m_sameData(row, target[static_cast<std::size_t>(i)]);
            row = std::move(target[static_cast<std::size_t>(i)]);
            if (changed && runStart < 0) {
                runStart = i;
            }
            if (!changed && runStart >= 0) {
                emit dataChanged(index(runStart), index(i - 1));
                runStart = -1;
            }
        }
        if (runStart >= 0) {
            emit dataChanged(index(runStart), index(rowCount() - 1));
        }
        if (before != rowCount()) {
            emit countChanged();
        }
    }

    /// Appends rows at the end.
    void append(std::vector<Row> rows)
    {
        if (rows.empty()) {
            return;
        }
        const int first = rowCount();
        beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
        for (Row& row : rows) {
            m_rows.push_back(std::move(row));
        }
        endInsertRows();
        emit countChanged();
    }

    /// Replaces the row at `at` in place.
    void replace(int at, Row row)
    {
        if (at < 0 || at >= rowCount()) {
            return;
        }
        m_rows[static_cast<std::size_t>(at)] = std::move(row);
        emit dataChanged(index(at), index(at));
    }

    /// The rows [first, last] show new values of `roles` (their records are unchanged).
    void touch(int first, int last, const QList<int>& roles)
    {
        if (first < 0 || last < first || last >= rowCount()) {
            return;
        }
        emit dataChanged(index(first), index(last), roles);
    }

    /// Every row announces a change of `roles` (the texts depend on something outside the
    /// records, such as the assets).
    void touchAll(const QList<int>& roles = {})
    {
        if (rowCount() > 0) {
            emit dataChanged(index(0), index(rowCount() - 1), roles);
        }
    }

    void clear() { setRows({}); }

private:
    ListRoles<Row> m_roles;
    KeyOf m_keyOf;
    SameData m_sameData;
    std::vector<Row> m_rows;
};

}  // namespace corvanta::app
