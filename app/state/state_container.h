#pragma once
// The container of named state holders.
//
// Rules (they mirror how views and listeners use state):
// - A holder is made on first access, by name (and, for a keyed family, by name plus
//   a text argument), and starts at its initial value.
// - Kept holders live for the whole run; `reset` brings one back to its initial value.
// - On-demand holders live only while something watches them. A holder nobody
//   watches at the end of the current event-loop turn is released, and the next
//   access makes a new one at its initial value. So a value set on an on-demand
//   holder that nobody watches is lost at the next turn: whoever needs it to last
//   must watch the holder first.
// - `reset` of a holder that is not alive does nothing: it would start at its
//   initial value anyway.
// Owner: the UI thread. Holder references from `get` stay valid for kept holders;
// for on-demand holders only while a Watch is held.

#include "app/state/holder.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace corvanta::app {

enum class Life { kept, onDemand };

/// How to make one named holder (or one member of a keyed family).
struct HolderSpec {
    QString name;
    Life life = Life::kept;
    std::function<Holder*(StateContainer&, const QString& name, const QString& arg)> make;
};

/// The HolderSpec registered under `name`, or null.
[[nodiscard]] const HolderSpec* findHolderSpec(const QString& name);
/// Every registered holder name, sorted.
[[nodiscard]] QStringList registeredHolderNames();

/// A typed handle to a registered holder. Define keys as namespace-scope objects;
/// construction registers its HolderSpec by name (a second one of the same name aborts).
template <typename T>
class HolderKey {
public:
    using Factory = std::function<T*(StateContainer&, const QString& name, const QString& arg)>;
    HolderKey(const char* name, Life life, Factory make);
    [[nodiscard]] const HolderSpec& spec() const { return *m_spec; }
    [[nodiscard]] const QString& name() const { return m_spec->name; }

private:
    const HolderSpec* m_spec;
};

const HolderSpec* registerHolderSpec(HolderSpec spec);

template <typename T>
HolderKey<T>::HolderKey(const char* name, Life life, Factory make)
    : m_spec{registerHolderSpec(HolderSpec{
          QString::fromLatin1(name), life,
          [make](StateContainer& c, const QString& n, const QString& a) -> Holder* {
              return make(c, n, a);
          }})}
{
}

class Watch;

class StateContainer : public QObject {
    Q_OBJECT

public:
    explicit StateContainer(QObject* parent = nullptr);
    ~StateContainer() override;

    /// The holder, made at its initial value when not alive.
    template <typename T>
    T& get(const HolderKey<T>& key, const QString& arg = {})
    {
        return static_cast<T&>(obtain(key.spec(), arg));
    }
    /// Keeps the holder alive until the returned Watch is destroyed.
    template <typename T>
    [[nodiscard]] Watch watch(const HolderKey<T>& key, const QString& arg = {});
    template <typename T>
    void reset(const HolderKey<T>& key, const QString& arg = {})
    {
        resetByName(key.name(), arg);
    }

    void resetByName(const QString& name, const QString& arg = {});
    /// Resets every alive member of a keyed family.
    void resetFamily(const QString& name);
    [[nodiscard]] Watch watchByName(const QString& name, const QString& arg = {});

    /// For views: the holder by name (made when needed). Not a watch: use the QML
    /// element HolderWatch to keep an on-demand holder alive. Null for an unknown name.
    Q_INVOKABLE QObject* holder(const QString& name, const QString& arg = {});

    [[nodiscard]] bool alive(const QString& name, const QString& arg = {}) const;
    [[nodiscard]] int watchers(const QString& name, const QString& arg = {}) const;

    /// Journal of changes ("pageStatus=registered", "balancesNotifier.updateBalances"),
    /// kept only while enabled; tests and debugging read it.
    void setJournalEnabled(bool enabled) { m_journalEnabled = enabled; }
    [[nodiscard]] const QStringList& journal() const { return m_journal; }
    void clearJournal() { m_journal.clear(); }
    void record(const QString& entry);

    /// The container of the running program (QML elements fall back to it).
    static StateContainer* current();
    static void setCurrent(StateContainer* container);

signals:
    void released(const QString& name, const QString& arg);

private:
    friend class Watch;
    struct Entry {
        const HolderSpec* spec = nullptr;
        Holder* holder = nullptr;
        int watchers = 0;
    };

    Holder& obtain(const HolderSpec& spec, const QString& arg);
    Holder* obtainByName(const QString& name, const QString& arg);
    void addWatcher(const QString& id);
    void removeWatcher(const QString& id);
    [[nodiscard]] Holder* find(const QString& id) const;
    void scheduleSweep();
    void sweep();

    std::map<QString, Entry> m_entries;
    bool m_sweepPending = false;
    bool m_journalEnabled = false;
    QStringList m_journal;
};

/// Keeps one holder alive while it exists. Move-only.
class Watch {
public:
    Watch() = default;
    Watch(StateContainer* container, QString id);
    Watch(Watch&& other) noexcept;
    Watch& operator=(Watch&& other) noexcept;
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    ~Watch();

    /// The watched holder; null for an empty Watch.
    [[nodiscard]] Holder* holder() const;
    template <typename T>
    [[nodiscard]] T& as() const
    {
        return static_cast<T&>(*holder());
    }

private:
    void release();
    QPointer<StateContainer> m_container;
    QString m_id;
};

template <typename T>
Watch StateContainer::watch(const HolderKey<T>& key, const QString& arg)
{
    obtain(key.spec(), arg);
    return watchByName(key.name(), arg);
}

/// QML element that watches one holder by name while it exists:
///   HolderWatch { id: status; name: "pageStatus" }  ...  status.holder.value
class HolderWatch : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY holderChanged)
    Q_PROPERTY(QString arg READ arg WRITE setArg NOTIFY holderChanged)
    Q_PROPERTY(QObject* holder READ holder NOTIFY holderChanged)

public:
    explicit HolderWatch(QObject* parent = nullptr);
    [[nodiscard]] const QString& name() const { return m_name; }
    [[nodiscard]] const QString& arg() const { return m_arg; }
    void setName(const QString& name);
    void setArg(const QString& arg);
    [[nodiscard]] QObject* holder() const { return m_watch.holder(); }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void holderChanged();

private:
    void rewatch();
    bool m_complete = false;
    QString m_name;
    QString m_arg;
    Watch m_watch;
};

}  // namespace corvanta::app
