/*
 * Binds the C control functions of the fake client library to typed pointers and turns their raw
 * results into owned strings. The constructor loads the library and looks up its functions by
 * name, aborting on the first failure, so later calls need no null checks. `waitFor` is separate:
 * it keeps the event loop turning while a test waits for work that may finish on another thread.
 */
#include "tests/app/fake_control.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace corvanta::app::test {

// `Fn` comes from the member being filled, through `decltype` in the constructor, so a lookup
// cannot drift from its own field's type.
template <typename Fn>
Fn FakeControl::get(const char* name)
{
    auto fn = reinterpret_cast<Fn>(m_library.resolve(name));
    if (fn == nullptr) {
        std::fprintf(stderr, "fake client lacks %s\n", name);
        std::abort();
    }
    return fn;
}

FakeControl::FakeControl(const QString& path) : m_library{path}
{
    // Set before `load`, because hints take effect when the library is loaded. The library then
    // stays mapped, and the resolved pointers with it.
    m_library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!m_library.load()) {
        std::fprintf(stderr, "cannot load the fake client: %s\n", m_library.errorString().toUtf8().constData());
        std::abort();
    }
    m_reset = get<decltype(m_reset)>("fake_reset");
    m_post = get<decltype(m_post)>("fake_post");
    m_postFromThread = get<decltype(m_postFromThread)>("fake_post_from_thread");
    m_join = get<decltype(m_join)>("fake_join");
    m_script = get<decltype(m_script)>("fake_script_reply");
    m_live = get<decltype(m_live)>("fake_live_buffers");
    m_badFrees = get<decltype(m_badFrees)>("fake_bad_frees");
    m_refused = get<decltype(m_refused)>("fake_refused_posts");
    m_misuse = get<decltype(m_misuse)>("fake_misuse_count");
    m_requestCount = get<decltype(m_requestCount)>("fake_request_count");
    m_request = get<decltype(m_request)>("fake_request");
    m_startCount = get<decltype(m_startCount)>("fake_start_count");
    m_lastEnv = get<decltype(m_lastEnv)>("fake_last_env");
    m_lastPort = get<decltype(m_lastPort)>("fake_last_port");
    m_lastWorkDir = get<decltype(m_lastWorkDir)>("fake_last_work_dir");
    m_lastVersion = get<decltype(m_lastVersion)>("fake_last_version");
    m_setNextHandle = get<decltype(m_setNextHandle)>("fake_set_next_handle");
    m_stringsFreed = get<decltype(m_stringsFreed)>("fake_strings_freed");
    m_postJson = get<decltype(m_postJson)>("fake_post_json");
    m_loadScript = get<decltype(m_loadScript)>("fake_load_script");
    m_scriptPending = get<decltype(m_scriptPending)>("fake_script_pending");
    m_shotsTaken = get<decltype(m_shotsTaken)>("fake_shots_taken");
    m_lastError = get<decltype(m_lastError)>("fake_last_error");
    m_requestLogCount = get<decltype(m_requestLogCount)>("fake_request_log_count");
    m_requestLogLine = get<decltype(m_requestLogLine)>("fake_request_log_line");
    m_clearRequests = get<decltype(m_clearRequests)>("fake_clear_requests");
}

QStringList FakeControl::requestLog() const
{
    QStringList lines;
    const int count = m_requestLogCount();
    for (int i = 0; i < count; ++i) {
        // The count is read before the lines, so a line that has gone by the time it is asked for
        // comes back null and is skipped.
        if (const char* line = m_requestLogLine(i)) {
            lines.append(QString::fromUtf8(line));
        }
    }
    return lines;
}

std::string FakeControl::request(int index) const
{
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    m_request(index, &data, &size);
    // Copies the bytes, since `data` points into storage the fake owns and drops on a reset or
    // clear.
    return std::string{reinterpret_cast<const char*>(data), size};
}

bool waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the time, so one that already holds succeeds even with `ms`
    // at 0.
    while (!done()) {
        if (timer.elapsed() > ms) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // `processEvents` returns at once when nothing is pending; the short sleep keeps the loop
        // from spinning.
        QThread::usleep(200);
    }
    return true;
}

}  // namespace corvanta::app::test
