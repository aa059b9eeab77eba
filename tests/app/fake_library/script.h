#pragma once
// Scripted events of the fake library: what it posts, and when, as a JSON text.
//
//   {
//     "steps": [                                   run in order, each once
//       {"post": {"envSettings": {...}}},          no trigger: right after the step
//                                                  before (the first: at the start)
//       {"waitMs": 300, "screenshot": "loading"},  300 ms after the step before
//       {"waitTo": "login",                        the next request of that variant
//        "post": [{"login": {"success": {}}}, {"walletLoaded": {}}]},
//       {"waitTo": {"appState": {"active": true}}} the next request that holds these
//     ],                                           fields (a partial To in JSON form)
//     "replies": [                                 answer every matching request
//       {"to": "loadUtxos", "post": {...}}
//     ],
//     "settings": {"env": 5}                       stored settings the program starts
//   }                                              with (scripts/screens); ignored here
//
// `post` holds one `From` or a list of them, in protobuf JSON form. A step has at
// most one trigger (`waitMs` or `waitTo`) and at least one action (`post`,
// `screenshot`). `screenshot` names a picture (letters, digits, '.', '_', '-'); the
// timeline stops there until the picture is taken (see ShotGate). A `waitTo`
// step takes the first request after the one its predecessor took, so a request
// that arrived early is not missed. A client start runs the timeline from the top.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace fake_library {

/// A request pattern: a variant name alone, or a partial request whose fields must
/// all be present with these values (objects compare key by key, lists item by item).
struct RequestPattern {
    std::string variant;
    /// The canonical JSON form of the partial request; empty for a bare variant.
    std::string fields;
};

struct Step {
    std::optional<std::chrono::milliseconds> wait;
    std::optional<RequestPattern> request;
    /// Encoded `From` messages.
    std::vector<std::string> events;
    std::string screenshot;
};

struct Reply {
    RequestPattern request;
    std::vector<std::string> events;
};

struct Script {
    std::vector<Step> steps;
    std::vector<Reply> replies;
};

/// Reads a script; fails with a text naming the faulty step or message.
[[nodiscard]] std::expected<Script, std::string> parseScript(std::string_view json);

/// Whether the request `requestJson` (as toRequestJson writes it) matches `pattern`.
[[nodiscard]] bool matches(const RequestPattern& pattern, std::string_view requestJson);

/// How a screenshot point is taken. Without a directory the point is only counted.
/// With one (scripts/screens), the runner writes "shot-NNN.request" holding the name
/// and waits until the file is gone (the picture is taken); at the end of the
/// timeline it writes "done", and a script that does not load leaves "error".
class ShotGate {
public:
    explicit ShotGate(std::string directory) : m_directory{std::move(directory)} {}
    /// Blocks until the picture is taken or `stop` holds (checked every 20 ms).
    void take(const std::string& name, const std::function<bool()>& stop);
    void finished() const;
    void failed(const std::string& text) const;

private:
    std::string m_directory;
    int m_count = 0;
};

/// Plays one script on a thread of its own, as the library's worker posts events.
/// `post` hands one encoded event to the program; it runs on that thread.
class ScriptRunner {
public:
    using Post = std::function<void(const std::string& bytes)>;
    ScriptRunner(Script script, Post post, ShotGate gate);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    /// A request the program sent, in JSON form.
    void request(std::string json);
    /// Steps not yet run.
    [[nodiscard]] int pendingSteps() const;
    [[nodiscard]] int shotsTaken() const;

private:
    void run();
    // The next step, when its trigger holds (consumes the request it took).
    bool stepReady(const Step& step, std::chrono::steady_clock::time_point now);

    const Script m_script;
    const Post m_post;
    ShotGate m_gate;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::string> m_requests;
    std::size_t m_replied = 0;
    std::size_t m_taken = 0;
    std::size_t m_next = 0;
    int m_shots = 0;
    std::chrono::steady_clock::time_point m_armed = std::chrono::steady_clock::now();
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace fake_library
