/*
 * Writes to the state holders pass through here: a write first records an entry in the container's
 * journal through Holder::note, then stores the value and signals the views. The text, bool,
 * integer, double and text list holders signal only when the value differs, so a repeated write
 * shows in the journal but not in the views. The holders of messages, maps and calls signal on
 * each write.
 */
#include "app/state/holder.h"

#include "app/state/state_container.h"

namespace corvanta::app {

Holder::Holder(StateContainer& container, QString name, QString arg)
    : m_container{container}, m_name{std::move(name)}, m_arg{std::move(arg)}
{
}

// A keyed holder named "price" with argument "abc" records "price[abc]=1" for the entry "=1";
// without an argument it records "price=1".
void Holder::note(const QString& entry) const
{
    QString id = m_name;
    if (!m_arg.isEmpty()) {
        id += QLatin1Char('[') + m_arg + QLatin1Char(']');
    }
    m_container.record(id + entry);
}

// `initial` is copied into m_initial before it is moved into m_value. This relies on m_initial
// being declared first in the class, since members are initialized in declaration order.
TextHolder::TextHolder(StateContainer& container, QString name, QString arg, QString initial)
    : Holder{container, std::move(name), std::move(arg)}, m_initial{initial}, m_value{std::move(initial)}
{
}

void TextHolder::set(const QString& value)
{
    note(QLatin1Char('=') + value);
    if (value != m_value) {
        m_value = value;
        emit changed();
    }
}

BoolHolder::BoolHolder(StateContainer& container, QString name, QString arg, bool initial)
    : Holder{container, std::move(name), std::move(arg)}, m_initial{initial}, m_value{initial}
{
}

void BoolHolder::set(bool value)
{
    note(value ? QStringLiteral("=true") : QStringLiteral("=false"));
    if (value != m_value) {
        m_value = value;
        emit changed();
    }
}

IntHolder::IntHolder(StateContainer& container, QString name, QString arg, qint64 initial)
    : Holder{container, std::move(name), std::move(arg)}, m_initial{initial}, m_value{initial}
{
}

void IntHolder::set(qint64 value)
{
    note(QLatin1Char('=') + QString::number(value));
    if (value != m_value) {
        m_value = value;
        emit changed();
    }
}

RealHolder::RealHolder(StateContainer& container, QString name, QString arg, double initial)
    : Holder{container, std::move(name), std::move(arg)}, m_initial{initial}, m_value{initial}
{
}

void RealHolder::set(double value)
{
    // 17 significant digits identify a double exactly, so 0.1 is recorded as 0.10000000000000001.
    note(QLatin1Char('=') + QString::number(value, 'g', 17));
    // Exact comparison on purpose: any new value is news to the views.
    if (!(value == m_value)) {
        m_value = value;
        emit changed();
    }
}

CaseHolder::CaseHolder(StateContainer& container, QString name, QString arg, QString initialKind)
    : Holder{container, std::move(name), std::move(arg)},
      m_initialKind{initialKind},
      m_kind{std::move(initialKind)}
{
}

// Kind, fields and message are replaced together. A call that gives only a kind, as reset() does,
// therefore drops the fields and message of the previous case.
void CaseHolder::set(const QString& kind, QVariantMap fields, MessagePtr message)
{
    note(QLatin1Char('=') + kind);
    m_kind = kind;
    m_fields = std::move(fields);
    m_message = std::move(message);
    // A case may carry a new message of equal text: always tell the views.
    emit changed();
}

void MessageHolder::set(MessagePtr message)
{
    // The pointer must be tested before the move below empties it.
    note(message ? QStringLiteral("=message") : QStringLiteral("=none"));
    m_message = std::move(message);
    emit changed();
}

QStringList MessageMapHolder::keys() const
{
    QStringList out;
    for (const auto& [key, message] : m_entries) {
        out.append(key);
    }
    return out;
}

// A null result means an absent key or a null message stored under it; contains() treats both as
// absent.
MessagePtr MessageMapHolder::value(const QString& key) const
{
    for (const auto& [k, message] : m_entries) {
        if (k == key) {
            return message;
        }
    }
    return {};
}

void MessageMapHolder::insert(const QString& key, MessagePtr message)
{
    note(QLatin1Char('+') + key);
    for (auto& [k, held] : m_entries) {
        if (k == key) {
            // Assigning in place keeps the key's position: inserting a again into a, b leaves the
            // order a, b.
            held = std::move(message);
            emit changed();
            return;
        }
    }
    m_entries.emplace_back(key, std::move(message));
    emit changed();
}

void MessageMapHolder::remove(const QString& key)
{
    note(QLatin1Char('-') + key);
    std::erase_if(m_entries, [&](const auto& entry) { return entry.first == key; });
    emit changed();
}

void MessageMapHolder::replaceAll(std::vector<std::pair<QString, MessagePtr>> entries)
{
    // The size is read before the move. The entries are taken as given, so with a duplicate key
    // value() finds the first.
    note(QStringLiteral("=entries(%1)").arg(entries.size()));
    m_entries = std::move(entries);
    emit changed();
}

void TextListHolder::set(const QStringList& values)
{
    note(QLatin1Char('=') + values.join(QLatin1Char(',')));
    if (values != m_values) {
        m_values = values;
        emit changed();
    }
}

void RealMapHolder::set(const QVariantMap& values)
{
    note(QStringLiteral("=map(%1)").arg(values.size()));
    m_values = values;
    emit changed();
}

void StubHolder::call(const QString& operation, QVariantMap fields, MessagePtr message)
{
    note(QLatin1Char('.') + operation);
    m_operation = operation;
    m_fields = std::move(fields);
    m_message = std::move(message);
    // The count tells two identical calls apart, and reset() leaves it running.
    ++m_calls;
    emit changed();
}

void StubHolder::reset()
{
    note(QStringLiteral(".reset"));
    m_operation.clear();
    m_fields.clear();
    m_message.reset();
    emit changed();
}

void TextStream::publish(const QString& text)
{
    // The journal notes that something was published, but not the text itself.
    note(QStringLiteral(".publish"));
    emit published(text);
}

}  // namespace corvanta::app
