#pragma once
// Lists of records for the views: a QAbstractListModel whose rows are typed records
// (protocol messages or small structs) under a text key, in insertion order. The
// roles are given once by the family that owns the list; each role reads one field
// of the record. Views bind to the roles; C++ reads the records themselves.

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <utility>
#include <vector>

namespace corvanta::app {

/// The QML face of every keyed list: rows with named roles, and their count.
class KeyedList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("lists belong to their state family")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;
    [[nodiscard]] int count() const { return rowCount({}); }

signals:
    void countChanged();
};

/// The roles of a list of `Record`, given once by the family that owns the list: role
/// Qt::UserRole + i reads the field `roles[i]` names.
template <typename Record>
class ListRoles {
public:
    struct Role {
        QByteArray name;
        std::function<QVariant(const Record&)> read;
    };

    explicit ListRoles(std::vector<Role> roles) : m_roles{std::move(roles)} {}

    /// The value of `role` for `record`; invalid for a role the list does not have.
    [[nodiscard]] QVariant read(const Record& record, int role) const
    {
        const int column = role - Qt::UserRole;
        if (column < 0 || column >= static_cast<int>(m_roles.size())) {
            return {};
        }
        return m_roles[static_cast<std::size_t>(column)].read(record);
    }

    [[nodiscard]] QHash<int, QByteArray> names() const
    {
        QHash<int, QByteArray> names;
        for (std::size_t i = 0; i < m_roles.size(); ++i) {
            names.insert(Qt::UserRole + static_cast<int>(i), m_roles[i].name);
        }
        return names;
    }

    /// The role number of a role name; -1 when there is none.
    [[nodiscard]] int roleOf(const QByteArray& name) const
    {
        for (std::size_t i = 0; i < m_roles.size(); ++i) {
            if (m_roles[i].name == name) {
                return Qt::UserRole + static_cast<int>(i);
            }
        }
        return -1;
    }

private:
    std::vector<Role> m_roles;
};

/// Rows of `Record` under a text key. UI thread; owned by its family. A key finds its
/// row through a hash kept in step with every change, so a list of thousands of rows
/// filled one record at a time stays linear overall.
template <typename Record>
class KeyedRecordList : public KeyedList {
public:
    using Role = typename ListRoles<Record>::Role;

    explicit KeyedRecordList(std::vector<Role> roles, QObject* parent = nullptr)
        : KeyedList{parent}, m_roles{std::move(roles)}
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
        return m_roles.read(m_rows[static_cast<std::size_t>(row)].second, role);
    }

    [[nodiscard]] QHash<int, QByteArray> roleNames() const override { return m_roles.names(); }

    /// The record of `key` (the first row under it), or null.
    [[nodiscard]] const Record* find(const QString& key) const
    {
        const qsizetype row = rowOf(key);
        return row < 0 ? nullptr : &m_rows[static_cast<std::size_t>(row)].second;
    }
    [[nodiscard]] bool contains(const QString& key) const { return rowOf(key) >= 0; }
    [[nodiscard]] const std::vector<std::pair<QString, Record>>& rows() const { return m_rows; }
    [[nodiscard]] QStringList keys() const
    {
        QStringList out;
        out.reserve(static_cast<qsizetype>(m_rows.size()));
        for (const auto& row : m_rows) {
            out.append(row.first);
        }
        return out;
    }

    /// Replaces the record of `key` in place, or appends it.
    void upsert(const QString& key, Record record)
    {
        if (const qsizetype row = rowOf(key); row >= 0) {
            m_rows[static_cast<std::size_t>(row)].second = std::move(record);
            const QModelIndex at = index(static_cast<int>(row));
            emit dataChanged(at, at);
            return;
        }
        const int row = rowCount();
        beginInsertRows({}, row, row);
        m_rows.emplace_back(key, std::move(record));
        m_slots.insert(key, row - m_shift);
        endInsertRows();
        emit countChanged();
    }

    /// Puts a record in front (the key must not be listed yet; if it is, the new row is
    /// the one its key finds until it goes).
    void prepend(const QString& key, Record record)
    {
        beginInsertRows({}, 0, 0);
        m_rows.emplace(m_rows.begin(), key, std::move(record));
        // Every row moves down by one: moving the base does that for all of them at once.
        ++m_shift;
        if (m_slots.contains(key)) {
            ++m_shadowed;
        }
        m_slots.insert(key, -m_shift);
        endInsertRows();
        emit countChanged();
    }

    /// Removes the record of `key`; false when there is none.
    bool remove(const QString& key)
    {
        const qsizetype found = rowOf(key);
        if (found < 0) {
            return false;
        }
        const int row = static_cast<int>(found);
        beginRemoveRows({}, row, row);
        m_rows.erase(m_rows.begin() + row);
        forget(key, row);
        endRemoveRows();
        emit countChanged();
        return true;
    }

    void replaceAll(std::vector<std::pair<QString, Record>> rows)
    {
        const int before = rowCount();
        beginResetModel();
        m_rows = std::move(rows);
        reindex();
        endResetModel();
        if (before != rowCount()) {
            emit countChanged();
        }
    }

    void clear() { replaceAll({}); }

private:
    // A row's number is its key's slot plus m_shift; a prepend moves every row by changing
    // only m_shift.
    [[nodiscard]] qsizetype rowOf(const QString& key) const
    {
        const auto it = m_slots.constFind(key);
        return it == m_slots.constEnd() ? -1 : it.value() + m_shift;
    }

    // The row `row` of `key` is gone from m_rows: drop the key and renumber the rows on
    // the shorter side of the gap.
    void forget(const QString& key, int row)
    {
        if (m_shadowed > 0) {
            // A later row under the same key now answers for it: look again from the top.
            reindex();
            return;
        }
        m_slots.remove(key);
        const auto size = static_cast<int>(m_rows.size());
        if (row <= size - row) {
            // The rows above keep their numbers while the base drops for those below.
            --m_shift;
            for (int i = 0; i < row; ++i) {
                ++m_slots[m_rows[static_cast<std::size_t>(i)].first];
            }
        } else {
            for (int i = row; i < size; ++i) {
                --m_slots[m_rows[static_cast<std::size_t>(i)].first];
            }
        }
    }

    void reindex()
    {
        m_slots.clear();
        m_slots.reserve(static_cast<qsizetype>(m_rows.size()));
        m_shift = 0;
        m_shadowed = 0;
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            const QString& key = m_rows[i].first;
            if (m_slots.contains(key)) {
                ++m_shadowed;
            } else {
                m_slots.insert(key, static_cast<qsizetype>(i));
            }
        }
    }

    ListRoles<Record> m_roles;
    std::vector<std::pair<QString, Record>> m_rows;
    QHash<QString, qsizetype> m_slots;  // key -> its first row, less m_shift
    qsizetype m_shift = 0;
    qsizetype m_shadowed = 0;  // rows whose key an earlier row also has
};

}  // namespace corvanta::app
