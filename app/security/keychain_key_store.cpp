/*
 * Reads and writes one binary key as an item of the system key store, through QtKeychain jobs.
 * Each call sets up a job, connects its finished signal and starts it; the callback runs from that
 * signal. QtKeychain's errors become the error codes of KeyStore, and the byte arrays that carried
 * the key are wiped once it has been copied out or written.
 */
#include "app/security/keychain_key_store.h"

#include "app/logger/logger.h"

#include <openssl/crypto.h>
#include <qt6keychain/keychain.h>

#include <QByteArray>

namespace corvanta::app::security {

namespace {

// QByteArray shares its buffer with every copy: wiping through the shared pointer
// clears the job's copy as well.
void wipeShared(const QByteArray& bytes)
{
    // constData does not detach. A detaching data() call would make a new copy and wipe that one,
    // leaving the shared bytes in memory.
    if (!bytes.isEmpty()) OPENSSL_cleanse(const_cast<char*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
}

// Sorts job errors by what a caller can conclude: no usable backend reads as no key store running,
// a refusal or other failure as io. EntryNotFound must be handled before this call, or it would
// end up as an io failure.
base::Error jobError(const QKeychain::Job& job)
{
    switch (job.error()) {
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return keyStoreNotRunning();
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
        return base::Error{base::ErrorCode::io, "the key store refused access"};
    default:
        return base::Error{base::ErrorCode::io, "the key store failed: " + job.errorString().toStdString()};
    }
}

}  // namespace

KeychainKeyStore::KeychainKeyStore(QString service, QString key) : m_service{std::move(service)}, m_key{std::move(key)}
{
}

void KeychainKeyStore::load(LoadDone done)
{
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setInsecureFallback(false);
    // The job deletes itself after finishing, so nothing here owns or frees it.
    job->setAutoDelete(true);
    job->setKey(m_key);
    QObject::connect(job, &QKeychain::Job::finished, job, [done = std::move(done)](QKeychain::Job* finished) {
        auto* read = static_cast<QKeychain::ReadPasswordJob*>(finished);
        // A missing item is not a failure: the empty optional lets the caller create a first key.
        // Reporting a real failure this way would invite it to write a new key over an existing
        // one.
        if (read->error() == QKeychain::EntryNotFound) {
            done(std::optional<MnemonicKey>{});
            return;
        }
        if (read->error() != QKeychain::NoError) {
            const base::Error error = jobError(*read);
            logger().w(QStringLiteral("key store read failed: ") + QString::fromStdString(error.text()));
            done(std::unexpected{error});
            return;
        }
        const QByteArray bytes = read->binaryData();
        // The size must match exactly, because the copy below fills the fixed-size key buffer
        // without a check of its own.
        if (bytes.size() != static_cast<qsizetype>(MnemonicKey::size())) {
            wipeShared(bytes);
            done(std::unexpected{base::Error{base::ErrorCode::invalid_input, "the key store item is not a key"}});
            return;
        }
        MnemonicKey key;
        std::copy(bytes.constBegin(), bytes.constEnd(), key.data());
        wipeShared(bytes);
        done(std::optional<MnemonicKey>{std::move(key)});
    });
    job->start();
}

void KeychainKeyStore::save(const MnemonicKey& key, SaveDone done)
{
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    job->setKey(m_key);
    // A deep copy of the key, so the caller's key need not outlive this call although the job runs
    // later.
    const QByteArray bytes(reinterpret_cast<const char*>(key.data()), static_cast<qsizetype>(key.size()));
    job->setBinaryData(bytes);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [done = std::move(done), bytes](QKeychain::Job* finished) {
                         // The lambda's copy of bytes shares its buffer with the array made in
                         // save, so the wipe reaches it. It comes before the error check, so a
                         // failed write is wiped as well.
                         wipeShared(bytes);
                         if (finished->error() != QKeychain::NoError) {
                             const base::Error error = jobError(*finished);
                             logger().w(QStringLiteral("key store write failed: ") +
                                        QString::fromStdString(error.text()));
                             done(std::unexpected{error});
                             return;
                         }
                         done({});
                     });
    job->start();
}

}  // namespace corvanta::app::security
