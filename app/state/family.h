#pragma once
// The base of every typed state family and the journal of their changes.
//
// A family is one QObject per group of related holders (page status, client, assets,
// login, ...). Each holder is a typed Q_PROPERTY with its own NOTIFY signal, a closed
// set of cases is an `enum class` with Q_ENUM, and lists are QAbstractListModels. The
// families hold values only: no widget, dialog or request ever lives in one. They are
// built once by AppState, live for the run and are reached by type, never by a name
// text.
//
// 64-bit integers reach QML as decimal text only: QML numbers are doubles and would
// round ids and amounts above 2^53.

#include <QMetaEnum>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace corvanta::app {

/// An enumerator's name as declared ("LoginProcessing"), for the journal; empty for a
/// value outside the enum.
template <typename E>
[[nodiscard]] QString enumKey(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value)));
}

/// The name with a lower-case first letter ("loginProcessing"), as the journal and the
/// log write values; empty for a value outside the enum.
template <typename E>
[[nodiscard]] QString enumValueText(E value)
{
    QString name = enumKey(value);
    if (!name.isEmpty()) {
        name[0] = name[0].toLower();
    }
    return name;
}

/// Every change of every family as "<holder><change>" ("pageStatus=registered",
/// "markets.addMarketInfo"), recorded only while enabled. Tests compare it row by row;
/// it never holds a secret (families note that a secret changed, not what it is).
/// Owner: AppState; UI thread.
class StateJournal {
public:
    void setEnabled(bool enabled) { m_enabled = enabled; }
    [[nodiscard]] bool enabled() const { return m_enabled; }
    void record(const QString& entry)
    {
        if (m_enabled) {
            m_entries.append(entry);
        }
    }
    [[nodiscard]] const QStringList& entries() const { return m_entries; }
    void clear() { m_entries.clear(); }

private:
    bool m_enabled = false;
    QStringList m_entries;
};

/// Base of the families. Owner: AppState; UI thread only. Families name it with its
/// namespace (`public corvanta::app::Family`): the QML type registrar resolves a base
/// class by the name as written, and without it qmllint would not know a family is a
/// QObject.
///
/// Cases reach QML by their enum's name, `Jade.LockState.Error`: several cases of one
/// family share a name (Empty, Error), and unscoped they would shadow one another.
class Family : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

public:
    explicit Family(StateJournal& journal, QObject* parent = nullptr) : QObject{parent}, m_journal{journal} {}

    /// Every field back to its initial value (notifying the fields that change).
    virtual void reset() = 0;

    /// The language changed (AppShell's locale): the family re-announces the texts it
    /// makes in C++ (looked up when they are read), so that every open view shows them
    /// in the new language at once, not when a row next changes.
    virtual void retranslate() {}

protected:
    /// Records `holder` + `change` in the journal ("serverLogin" + "=ServerLoginStateLogin").
    void note(const char* holder, const QString& change) const
    {
        if (m_journal.enabled()) {
            m_journal.record(QLatin1String(holder) + change);
        }
    }

    /// Whether notes are kept: a note whose text costs a walk over a long list is built
    /// only then.
    [[nodiscard]] bool journaling() const { return m_journal.enabled(); }

    /// Assigns `value` to `field`; true when it changed.
    template <typename T>
    bool assign(T& field, const T& value)
    {
        if (field == value) {
            return false;
        }
        field = value;
        return true;
    }

private:
    StateJournal& m_journal;
};

}  // namespace corvanta::app
