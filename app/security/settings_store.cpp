#include "app/security/settings_store.h"

#include <QSettings>

namespace corvanta::app::security {

QString refusedWriteText(const QString& key)
{
    return QStringLiteral("The settings store refused the write of ") + key;
}

namespace {

QString statusText(QSettings::Status status)
{
    switch (status) {
    case QSettings::NoError:
        return QStringLiteral("no error");
    case QSettings::AccessError:
        return QStringLiteral("the settings file could not be written");
    case QSettings::FormatError:
        return QStringLiteral("the settings file is malformed");
    }
    return QStringLiteral("unknown settings status");
}

}  // namespace

QSettingsStore::QSettingsStore(std::unique_ptr<QSettings> settings) : m_settings{std::move(settings)}
{
    // A pass must reach the file whole or not at all.
    m_settings->setAtomicSyncRequired(true);
    for (const QString& key : m_settings->allKeys()) m_values.insert(key, m_settings->value(key));
}

QSettingsStore::~QSettingsStore() = default;

std::unique_ptr<QSettingsStore> QSettingsStore::openFile(const QString& path)
{
    return std::make_unique<QSettingsStore>(std::make_unique<QSettings>(path, QSettings::IniFormat));
}

QString QSettingsStore::fileName() const { return m_settings->fileName(); }

QVariant QSettingsStore::value(const QString& key) const { return m_values.value(key); }

base::Result<void> QSettingsStore::commit(const SettingsPass& pass)
{
    if (m_stale) {
        const QString file = m_settings->fileName();
        const QSettings::Format format = m_settings->format();
        m_settings.reset();
        m_settings = std::make_unique<QSettings>(file, format);
        m_settings->setAtomicSyncRequired(true);
        m_stale = false;
    }
    QVariantMap next = m_values;
    for (const auto& op : pass.ops()) {
        if (op.value) {
            m_settings->setValue(op.key, *op.value);
            next.insert(op.key, *op.value);
        } else {
            m_settings->remove(op.key);
            next.remove(op.key);
        }
    }
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError) {
        m_values = std::move(next);
        return {};
    }
    const QString reason = statusText(m_settings->status());
    // Put the pass back in QSettings' own memory too, so that no later sync (its own
    // on destruction included) writes what this pass failed to store.
    for (const auto& op : pass.ops()) {
        if (const auto old = m_values.constFind(op.key); old != m_values.constEnd()) {
            m_settings->setValue(op.key, old.value());
        } else {
            m_settings->remove(op.key);
        }
    }
    // QSettings keeps its first error for good: the next pass gets a fresh object, made
    // only then so that it reads the file as it is by that time.
    m_stale = true;
    return base::fail(base::ErrorCode::io, ("The settings store refused the save pass: " + reason).toStdString());
}

base::Result<void> MemorySettingsStore::commit(const SettingsPass& pass)
{
    ++m_passes;
    for (const auto& op : pass.ops()) {
        if (m_refused.contains(op.key)) {
            ++m_refusedPasses;
            return base::fail(base::ErrorCode::io, refusedWriteText(op.key).toStdString());
        }
    }
    for (const auto& op : pass.ops()) {
        if (op.value) {
            m_values.insert(op.key, *op.value);
        } else {
            m_values.remove(op.key);
        }
    }
    return {};
}

}  // namespace corvanta::app::security
