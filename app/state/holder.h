#pragma once
// Observable state holders: QObjects with a `changed` signal that views watch.
// They hold values only; no widget, dialog or request ever lives in one.
//
// 64-bit integers are handed to QML as decimal text only (`text`), never as QML
// numbers, which are doubles and would round ids and amounts above 2^53.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <google/protobuf/message.h>

#include <memory>
#include <vector>

namespace corvanta::app {

class StateContainer;

/// A shared, immutable protocol message held by a holder.
using MessagePtr = std::shared_ptr<const google::protobuf::Message>;

/// Copies `message` into a new shared immutable object.
template <typename M>
MessagePtr shareMessage(const M& message)
{
    return std::make_shared<const M>(message);
}

/// Base of every holder. Owner: the StateContainer that made it; UI thread only.
class Holder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString arg READ arg CONSTANT)

public:
    Holder(StateContainer& container, QString name, QString arg);

    [[nodiscard]] const QString& name() const { return m_name; }
    /// The family argument of a keyed holder; empty for a plain one.
    [[nodiscard]] const QString& arg() const { return m_arg; }

    /// Back to the initial value; emits `changed` when the value differs.
    virtual void reset() = 0;

signals:
    void changed();

protected:
    /// Records "<name>[<arg>]<entry>" in the container's journal.
    void note(const QString& entry) const;
    [[nodiscard]] StateContainer& container() const { return m_container; }

private:
    StateContainer& m_container;
    QString m_name;
    QString m_arg;
};

/// Text value, initially `initial`.
class TextHolder : public Holder {
    Q_OBJECT
    Q_PROPERTY(QString value READ value NOTIFY changed)

public:
    TextHolder(StateContainer& container, QString name, QString arg, QString initial = {});
    [[nodiscard]] const QString& value() const { return m_value; }
    void set(const QString& value);
    void reset() override { set(m_initial); }

private:
    QString m_initial;
    QString m_value;
};

/// Boolean value, initially `initial`.
class BoolHolder : public Holder {
    Q_OBJECT
    Q_PROPERTY(bool value READ value NOTIFY changed)

public:
    BoolHolder(StateContainer& container, QString name, QString arg, bool initial = false);
    [[nodiscard]] bool value() const { return m_value; }
    void set(bool value);
    void reset() override { set(m_initial); }

private:
    bool m_initial;
    bool m_value;
};

/// Signed 64-bit value; QML reads it as decimal `text` only.
class IntHolder : public Holder {
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    IntHolder(StateContainer& container, QString name, QString arg, qint64 initial = 0);
    [[nodiscard]] qint64 value() const { return m_value; }
    [[nodiscard]] QString text() const { return QString::number(m_value); }
    void set(qint64 value);
    void reset() override { set(m_initial); }

private:
    qint64 m_initial;
    qint64 m_value;
};

/// Double value, initially `initial`.
class RealHolder : public Holder {
    Q_OBJECT
    Q_PROPERTY(double value READ value NOTIFY changed)

public:
    RealHolder(StateContainer& container, QString name, QString arg, double initial = 0.0);
    [[nodiscard]] double value() const { return m_value; }
    void set(double value);
    void reset() override { set(m_initial); }

private:
    double m_initial;
    double m_value;
};

/// One case of a closed set of states ("LoadUtxosStateError", ...), with the case's
/// plain fields and, for cases that carry one, a protocol message. Fields never hold
/// secrets or 64-bit integers as numbers.
class CaseHolder : public Holder {
    Q_OBJECT
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(QVariantMap fields READ fields NOTIFY changed)

public:
    CaseHolder(StateContainer& container, QString name, QString arg, QString initialKind);
    [[nodiscard]] const QString& kind() const { return m_kind; }
    [[nodiscard]] const QVariantMap& fields() const { return m_fields; }
    [[nodiscard]] const MessagePtr& message() const { return m_message; }
    /// Typed view of the carried message; null when none or of another type.
    template <typename M>
    [[nodiscard]] const M* messageAs() const
    {
        return dynamic_cast<const M*>(m_message.get());
    }
    void set(const QString& kind, QVariantMap fields = {}, MessagePtr message = {});
    void reset() override { set(m_initialKind); }

private:
    QString m_initialKind;
    QString m_kind;
    QVariantMap m_fields;
    MessagePtr m_message;
};

/// An optional protocol message.
class MessageHolder : public Holder {
    Q_OBJECT
    Q_PROPERTY(bool present READ present NOTIFY changed)

public:
    using Holder::Holder;
    [[nodiscard]] bool present() const { return m_message != nullptr; }
    [[nodiscard]] const MessagePtr& message() const { return m_message; }
    template <typename M>
    [[nodiscard]] const M* messageAs() const
    {
        return dynamic_cast<const M*>(m_message.get());
    }
    void set(MessagePtr message);
    void reset() override { set({}); }

private:
    MessagePtr m_message;
};

/// Protocol messages by text key, in insertion order (assets by id, sessions by id).
class MessageMapHolder : public Holder {
    Q_OBJECT
    Q_PROPERTY(QStringList keys READ keys NOTIFY changed)

public:
    using Holder::Holder;
    [[nodiscard]] QStringList keys() const;
    [[nodiscard]] MessagePtr value(const QString& key) const;
    template <typename M>
    [[nodiscard]] const M* valueAs(const QString& key) const
    {
        return dynamic_cast<const M*>(value(key).get());
    }
    [[nodiscard]] bool contains(const QString& key) const { return value(key) != nullptr; }
    /// Replaces the entry of `key` in place, or appends it.
    void insert(const QString& key, MessagePtr message);
    void remove(const QString& key);
    void replaceAll(std::vector<std::pair<QString, MessagePtr>> entries);
    [[nodiscard]] const std::vector<std::pair<QString, MessagePtr>>& entries() const { return m_entries; }
    void reset() override { replaceAll({}); }

private:
    std::vector<std::pair<QString, MessagePtr>> m_entries;
};

/// A list of texts.
class TextListHolder : public Holder {
    Q_OBJECT
    Q_PROPERTY(QStringList values READ values NOTIFY changed)

public:
    using Holder::Holder;
    [[nodiscard]] const QStringList& values() const { return m_values; }
    void set(const QStringList& values);
    void reset() override { set({}); }

private:
    QStringList m_values;
};

/// A map from text to double (prices and rates); doubles are safe as QML numbers.
class RealMapHolder : public Holder {
    Q_OBJECT
    Q_PROPERTY(QVariantMap values READ values NOTIFY changed)

public:
    using Holder::Holder;
    [[nodiscard]] const QVariantMap& values() const { return m_values; }
    void set(const QVariantMap& values);
    void reset() override { set({}); }

private:
    QVariantMap m_values;
};

/// Stand-in for a holder whose real behaviour a later part of the program brings:
/// it keeps the last operation called on it with its argument, so the dispatcher's
/// routing is observable now. The real holder replaces it under the same name.
class StubHolder : public Holder {
    Q_OBJECT
    Q_PROPERTY(QString lastOperation READ lastOperation NOTIFY changed)
    Q_PROPERTY(QVariantMap lastFields READ lastFields NOTIFY changed)
    Q_PROPERTY(int callCount READ callCount NOTIFY changed)

public:
    using Holder::Holder;
    [[nodiscard]] const QString& lastOperation() const { return m_operation; }
    [[nodiscard]] const QVariantMap& lastFields() const { return m_fields; }
    [[nodiscard]] const MessagePtr& lastMessage() const { return m_message; }
    [[nodiscard]] int callCount() const { return m_calls; }
    void call(const QString& operation, QVariantMap fields = {}, MessagePtr message = {});
    void reset() override;

private:
    QString m_operation;
    QVariantMap m_fields;
    MessagePtr m_message;
    int m_calls = 0;
};

/// A stream of texts (explorer links): subscribers get each published text once;
/// nothing is kept.
class TextStream : public Holder {
    Q_OBJECT

public:
    using Holder::Holder;
    void publish(const QString& text);
    void reset() override {}

signals:
    void published(const QString& text);
};

}  // namespace corvanta::app
