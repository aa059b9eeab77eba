#pragma once
// The key-value store under the settings record. A save pass is one commit: every
// key of the pass is stored, or none is, so the PIN keys and "pinProtectionField"
// can never be left at odds by a write that fails half way.

#include "base/error.h"

#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSettings;

namespace corvanta::app::security {

/// The writes of one save pass, in order. A key may appear more than once; the last
/// operation on it wins.
class SettingsPass {
public:
    struct Op {
        QString key;
        std::optional<QVariant> value;  ///< none: remove the key
    };

    void set(const QString& key, const QVariant& value) { m_ops.push_back({key, value}); }
    void remove(const QString& key) { m_ops.push_back({key, std::nullopt}); }

    [[nodiscard]] const std::vector<Op>& ops() const { return m_ops; }
    [[nodiscard]] bool empty() const { return m_ops.empty(); }

private:
    std::vector<Op> m_ops;
};

/// A key-value settings store. Values read back may come in the store's own form
/// (an ini file gives every value as text): readers coerce.
/// Thread: the UI thread only.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    /// The stored value, or an invalid QVariant when the key is absent.
    [[nodiscard]] virtual QVariant value(const QString& key) const = 0;
    [[nodiscard]] bool contains(const QString& key) const { return value(key).isValid(); }

    /// Applies the whole pass or nothing. Errors (io): the store refused it; the
    /// text names the cause ("The settings store refused the write of <key>" or the
    /// store's own status). After an error every key reads as before the pass.
    [[nodiscard]] virtual base::Result<void> commit(const SettingsPass& pass) = 0;
};

/// The platform store: a QSettings file. Each pass writes every key to a file beside
/// it, reads that back, and renames it over the real one: a failed or cut-short write
/// leaves the file as it was, and the pass is rolled back in memory as well.
class QSettingsStore final : public SettingsStore {
public:
    /// `open` makes the QSettings (start-up: the program's own file; tests: a
    /// file in a temporary folder).
    explicit QSettingsStore(std::unique_ptr<QSettings> settings);
    ~QSettingsStore() override;

    /// A store on an ini file at `path`.
    [[nodiscard]] static std::unique_ptr<QSettingsStore> openFile(const QString& path);

    [[nodiscard]] QVariant value(const QString& key) const override;
    [[nodiscard]] base::Result<void> commit(const SettingsPass& pass) override;

    /// The file behind the store (for messages and tests).
    [[nodiscard]] QString fileName() const;

private:
    std::unique_ptr<QSettings> m_settings;
    /// What the last successful commit left: reads never see a half-done pass,
    /// whatever QSettings re-read while it failed.
    QVariantMap m_values;
};

/// In-memory store: the double of the tests and the store of a run without a
/// settings file. It records every pass and refuses the keys it is told to.
class MemorySettingsStore final : public SettingsStore {
public:
    MemorySettingsStore() = default;
    explicit MemorySettingsStore(QVariantMap values) : m_values{std::move(values)} {}

    [[nodiscard]] QVariant value(const QString& key) const override { return m_values.value(key); }
    [[nodiscard]] base::Result<void> commit(const SettingsPass& pass) override;

    /// Every later pass that writes or removes `key` is refused whole.
    void refuse(const QString& key) { m_refused.insert(key); }
    void accept(const QString& key) { m_refused.remove(key); }

    [[nodiscard]] const QVariantMap& values() const { return m_values; }
    /// Passes offered so far, refused ones included.
    [[nodiscard]] int passes() const { return m_passes; }
    [[nodiscard]] int refusedPasses() const { return m_refusedPasses; }

private:
    QVariantMap m_values;
    QSet<QString> m_refused;
    int m_passes = 0;
    int m_refusedPasses = 0;
};

/// The error text of a refused key.
[[nodiscard]] QString refusedWriteText(const QString& key);

}  // namespace corvanta::app::security
