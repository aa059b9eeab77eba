#pragma once
// RouteStack: the routes of one desktop navigator, bottom first, as a list model.
// The views keep one live item per route (a page under a dialog stays drawn, a page
// under a page stays alive but unseen); the stack decides which routes exist.

#include "app/desktop/route_table.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace corvanta::app::desktop {

/// Owner: the desktop shell; UI thread. Never empty once it has a first route: the
/// last route is only ever replaced, not popped.
class RouteStack : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the desktop shell owns its navigators")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    /// The top route's name; empty while there is none.
    Q_PROPERTY(QString topName READ topName NOTIFY countChanged)
    /// Every route's name, bottom first.
    Q_PROPERTY(QStringList names READ names NOTIFY countChanged)

public:
    enum Role {
        KeyRole = Qt::UserRole,
        NameRole,
        ViewRole,
        DialogRole,
        BarrierClosesRole,
        ArgumentsRole,
        /// A page route lies above this one: it is alive but not drawn.
        CoveredRole,
        TopRole,
    };

    struct Entry {
        int key = 0;
        RouteSpec spec;
        QVariantMap arguments;
    };

    explicit RouteStack(QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return static_cast<int>(m_entries.size()); }
    [[nodiscard]] QString topName() const;
    [[nodiscard]] QStringList names() const;
    [[nodiscard]] const std::vector<Entry>& entries() const { return m_entries; }
    /// The route of `key`, or null.
    [[nodiscard]] const Entry* find(int key) const;

    /// Adds a route on top; answers its key.
    int push(const RouteSpec& spec, const QVariantMap& arguments = {});
    /// Pushes, then removes every route below the new one.
    int replaceAll(const RouteSpec& spec);
    /// Removes every route above the first, then pushes.
    int overFirst(const RouteSpec& spec);
    /// Removes every route above the first, then puts the new route in the first's place.
    int toFirstThenReplace(const RouteSpec& spec);
    /// Applies a navigating operation (ReplaceAll, OverFirst, ToFirstThenReplace) with
    /// `spec`; answers the new route's key, or 0 for an operation without a route.
    int apply(NavOperation::Kind kind, const RouteSpec& spec);

    /// Removes the top route with `result`; false (nothing removed) for the last route.
    Q_INVOKABLE bool pop(const QVariant& result = {});
    /// Removes the route of `key` with `result`, wherever it lies; false when there is
    /// no such route or it is the last one.
    Q_INVOKABLE bool remove(int key, const QVariant& result = {});
    /// Removes the top route while it is named `name` (never the last); answers how many.
    Q_INVOKABLE int popWhileNamed(const QString& name);

signals:
    void countChanged();
    /// A route left the stack; `result` is what it closed with (invalid when it was
    /// removed without one, as every replaced or cleared route is).
    void routeRemoved(int key, const QVariant& result);

private:
    void removeRows(int first, int last);
    void refreshPlacement();

    std::vector<Entry> m_entries;
    int m_nextKey = 1;
};

}  // namespace corvanta::app::desktop
