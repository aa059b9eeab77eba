#include "app/security/settings_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include <atomic>
#include <cstdint>
#include <cstdio>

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
    QVariantMap next = m_values;
    for (const auto& op : pass.ops()) {
        if (op.value) {
            next.insert(op.key, *op.value);
        } else {
            next.remove(op.key);
        }
    }
    // The pass goes to a file of its own, is read back, and only then takes the real
    // file's place: on a full disk QSettings can cut its write short and still report no
    // error, and its own replacement would then put the cut file in place of a whole one.
    const QString file = m_settings->fileName();
    const QSettings::Format format = m_settings->format();
    // QSettings keeps what it wrote for each file name and hands it to the next reader of
    // that name: the read-back opens the written bytes under a name never used before.
    static std::atomic<std::uint64_t> passes{0};
    const QString unique = QStringLiteral(".%1-%2").arg(QCoreApplication::applicationPid()).arg(++passes);
    const QString written = file + QStringLiteral(".tmp") + unique;
    const QString check = file + QStringLiteral(".check") + unique;
    auto refused = [&](const QString& reason) {
        QFile::remove(written);
        QFile::remove(check);
        return base::fail(base::ErrorCode::io, ("The settings store refused the save pass: " + reason).toStdString());
    };
    {
        QSettings out{written, format};
        for (auto it = next.constBegin(); it != next.constEnd(); ++it) out.setValue(it.key(), it.value());
        out.sync();
        if (out.status() != QSettings::NoError) return refused(statusText(out.status()));
    }
    // The replacement keeps the file's permissions, as an in-place save would.
    if (QFile::exists(file)) (void)QFile::setPermissions(written, QFile::permissions(file));
    if (::rename(QFile::encodeName(written).constData(), QFile::encodeName(check).constData()) != 0) {
        return refused(QStringLiteral("the settings file could not be written"));
    }
    {
        const QSettings back{check, format};
        if (back.status() != QSettings::NoError) return refused(statusText(back.status()));
        bool same = back.allKeys().size() == next.size();
        for (auto it = next.constBegin(); same && it != next.constEnd(); ++it) {
            const QVariant stored = back.value(it.key());
            same = stored.isValid() && stored.toString() == it.value().toString() &&
                stored.toByteArray() == it.value().toByteArray();
        }
        if (!same) return refused(QStringLiteral("the settings file did not read back whole"));
    }
    if (::rename(QFile::encodeName(check).constData(), QFile::encodeName(file).constData()) != 0) {
        return refused(QStringLiteral("the settings file could not be replaced"));
    }
    m_values = std::move(next);
    return {};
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
