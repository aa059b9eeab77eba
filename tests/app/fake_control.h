/*
 * Gives tests a typed C++ handle on the fake client library: methods forward to function pointers
 * resolved at construction and convert between C++ or Qt strings and raw bytes. The state lives in
 * the loaded library, not in this object, so it is shared with whatever else in the process has
 * opened the same path. A test therefore calls `reset` to start from a known state, then scripts
 * or posts events and reads the counters back.
 */
#pragma once
// Reaches the fake client library's control functions and wires a CorvantaWallet to it.

#include "app/core/corvanta_wallet.h"

#include <QLibrary>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>

namespace corvanta::app::test {

class FakeControl {
public:
    /// Loads the fake at `path` (the same instance a ClientLibrary on that path opens).
    explicit FakeControl(const QString& path = QStringLiteral(CORVANTA_FAKE_CLIENT));

    void reset() const { m_reset(); }
    // Returns 1 when the stored post function took the event and 0 when it was refused. The size
    // travels with the bytes, so zero bytes inside the message are kept.
    int post(const std::string& bytes) const
    {
        return m_post(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    // Returns while the events may still be going out; call `join` before checking totals. The
    // fake copies the bytes first, so a temporary will do as the argument.
    void postFromThread(const std::string& bytes, int count) const
    {
        m_postFromThread(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), count);
    }
    void join() const { m_join(); }
    // A second call for the same field replaces the earlier reply. Empty `bytes` amount to no
    // reply, as the fake posts only a non-empty one.
    void scriptReply(int toField, const std::string& bytes) const
    {
        m_script(toField, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    [[nodiscard]] int liveBuffers() const { return m_live(); }
    [[nodiscard]] int badFrees() const { return m_badFrees(); }
    [[nodiscard]] int refusedPosts() const { return m_refused(); }
    [[nodiscard]] int misuse() const { return m_misuse(); }
    // Counts requests that did not decode as well, so it can be larger than the size of
    // `requestLog()`.
    [[nodiscard]] int requestCount() const { return m_requestCount(); }
    [[nodiscard]] std::string request(int index) const;
    [[nodiscard]] int startCount() const { return m_startCount(); }
    [[nodiscard]] int lastEnv() const { return m_lastEnv(); }
    [[nodiscard]] std::int64_t lastPort() const { return m_lastPort(); }
    // The conversion copies the text, so the result outlives a later start that overwrites the
    // fake's string.
    [[nodiscard]] QString lastWorkDir() const { return QString::fromUtf8(m_lastWorkDir()); }
    [[nodiscard]] QString lastVersion() const { return QString::fromUtf8(m_lastVersion()); }
    // Later starts count up from here: after `setNextHandle(5)` the next two starts return 5 and
    // 6.
    void setNextHandle(std::uint64_t handle) const { m_setNextHandle(handle); }
    [[nodiscard]] int stringsFreed() const { return m_stringsFreed(); }

    /// Posts a `From` in protobuf JSON form: 1 posted, 0 refused, -1 not a `From`.
    int postJson(const QByteArray& json) const { return m_postJson(json.constData()); }
    /// Takes a JSON script; false (and lastError) when it does not read.
    bool loadScript(const QByteArray& json) const { return m_loadScript(json.constData()) == 1; }
    [[nodiscard]] int scriptPending() const { return m_scriptPending(); }
    [[nodiscard]] int shotsTaken() const { return m_shotsTaken(); }
    [[nodiscard]] QString lastError() const { return QString::fromUtf8(m_lastError()); }
    /// The requests in JSON form, oldest first.
    [[nodiscard]] QStringList requestLog() const;
    void clearRequests() const { m_clearRequests(); }

private:
    template <typename Fn>
    Fn get(const char* name);

    QLibrary m_library;
    // These types are matched to the library by name alone when resolved, with no check of the
    // signature. A changed parameter in the fake has to be changed here too.
    void (*m_reset)() = nullptr;
    int (*m_post)(const std::uint8_t*, std::size_t) = nullptr;
    void (*m_postFromThread)(const std::uint8_t*, std::size_t, int) = nullptr;
    void (*m_join)() = nullptr;
    void (*m_script)(int, const std::uint8_t*, std::size_t) = nullptr;
    int (*m_live)() = nullptr;
    int (*m_badFrees)() = nullptr;
    int (*m_refused)() = nullptr;
    int (*m_misuse)() = nullptr;
    int (*m_requestCount)() = nullptr;
    void (*m_request)(int, const std::uint8_t**, std::size_t*) = nullptr;
    int (*m_startCount)() = nullptr;
    int (*m_lastEnv)() = nullptr;
    std::int64_t (*m_lastPort)() = nullptr;
    const char* (*m_lastWorkDir)() = nullptr;
    const char* (*m_lastVersion)() = nullptr;
    void (*m_setNextHandle)(std::uint64_t) = nullptr;
    int (*m_stringsFreed)() = nullptr;
    int (*m_postJson)(const char*) = nullptr;
    int (*m_loadScript)(const char*) = nullptr;
    int (*m_scriptPending)() = nullptr;
    int (*m_shotsTaken)() = nullptr;
    const char* (*m_lastError)() = nullptr;
    int (*m_requestLogCount)() = nullptr;
    const char* (*m_requestLogLine)(int) = nullptr;
    void (*m_clearRequests)() = nullptr;
};

/// Processes events until `done` holds or `ms` pass.
bool waitFor(const std::function<bool()>& done, int ms = 5000);

}  // namespace corvanta::app::test
