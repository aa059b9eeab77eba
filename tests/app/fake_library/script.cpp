/*
 * Reads a JSON script into steps and replies and plays it on a thread. parseScript does the
 * checking and encoding up front, so the runner handles only ready bytes and canonical patterns.
 * ScriptRunner::request appends to a queue that run() reads through two separate positions, one
 * for replies and one for steps, so the same request can be answered and also trigger a step. One
 * mutex guards the queue, the positions and the counters; it is released while events are posted
 * or a screenshot is awaited. Screenshot points go through ShotGate, which signals through files
 * in a directory.
 */
#include "tests/app/fake_library/script.h"

#include "tests/app/fake_library/message_json.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fake_library {

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// The first event that fails to encode discards the whole list. An empty list is accepted and
// gives no events.
std::expected<std::vector<std::string>, std::string> readEvents(const json& post)
{
    std::vector<std::string> events;
    const auto add = [&](const json& event) -> std::optional<std::string> {
        auto bytes = encodeEventJson(event.dump());
        if (!bytes) {
            return bytes.error();
        }
        events.push_back(std::move(*bytes));
        return std::nullopt;
    };
    if (post.is_array()) {
        for (const json& event : post) {
            if (auto error = add(event)) {
                return std::unexpected{*error};
            }
        }
    } else if (auto error = add(post)) {
        return std::unexpected{*error};
    }
    return events;
}

std::expected<RequestPattern, std::string> readPattern(const json& value)
{
    if (value.is_string()) {
        const auto name = value.get<std::string>();
        if (!isRequestVariant(name)) {
            return std::unexpected{"\"" + name + "\" is no variant of To"};
        }
        // Empty fields tell matches() to look only for the variant's key.
        return RequestPattern{name, {}};
    }
    if (!value.is_object() || value.size() != 1) {
        return std::unexpected{std::string{"a request pattern is a variant name or an object with one variant"}};
    }
    auto canonical = canonicalRequestJson(value.dump());
    if (!canonical) {
        return std::unexpected{canonical.error()};
    }
    // The canonical text holds at least the variant, so fields is not empty here and matches()
    // compares by it. The key is kept as the script spelled it.
    return RequestPattern{value.begin().key(), std::move(*canonical)};
}

// Accepts "a.b-1", but not ".b", "a/b" or a name of 101 characters. Line breaks are refused too,
// which keeps the name on one line in the request file.
bool validShotName(const std::string& name)
{
    if (name.empty() || name.size() > 100 || name.front() == '.') {
        return false;
    }
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '-';
        if (!ok) {
            return false;
        }
    }
    return true;
}

std::expected<Step, std::string> readStep(const json& entry)
{
    if (!entry.is_object()) {
        return std::unexpected{std::string{"a step is an object"}};
    }
    Step step;
    for (const auto& [key, value] : entry.items()) {
        if (key == "waitMs") {
            // True for 300 and 0, false for -1, 1.5 and "300". With 0 the step is ready at once.
            if (!value.is_number_unsigned()) {
                return std::unexpected{std::string{"waitMs is a whole number of milliseconds"}};
            }
            step.wait = std::chrono::milliseconds{value.get<std::int64_t>()};
        } else if (key == "waitTo") {
            auto pattern = readPattern(value);
            if (!pattern) {
                return std::unexpected{pattern.error()};
            }
            step.request = std::move(*pattern);
        } else if (key == "post") {
            auto events = readEvents(value);
            if (!events) {
                return std::unexpected{events.error()};
            }
            step.events = std::move(*events);
        } else if (key == "screenshot") {
            if (!value.is_string() || !validShotName(value.get<std::string>())) {
                return std::unexpected{std::string{"a screenshot name has only letters, digits, '.', '_' and '-'"}};
            }
            step.screenshot = value.get<std::string>();
        } else {
            return std::unexpected{"unknown key \"" + key + "\""};
        }
    }
    // stepReady looks at the time first, so with both set the request would be ignored.
    if (step.wait && step.request) {
        return std::unexpected{std::string{"a step waits for time or for a request, not both"}};
    }
    // An empty post list counts as no action: {"waitMs": 300, "post": []} is refused.
    if (step.events.empty() && step.screenshot.empty()) {
        return std::unexpected{std::string{"a step posts events or takes a screenshot"}};
    }
    return step;
}

std::expected<Reply, std::string> readReply(const json& entry)
{
    // With both keys known to be there, a size of 2 rules out any further key.
    if (!entry.is_object() || !entry.contains("to") || !entry.contains("post") || entry.size() != 2) {
        return std::unexpected{std::string{"a reply is {\"to\": pattern, \"post\": events}"}};
    }
    auto pattern = readPattern(entry.at("to"));
    if (!pattern) {
        return std::unexpected{pattern.error()};
    }
    auto events = readEvents(entry.at("post"));
    if (!events) {
        return std::unexpected{events.error()};
    }
    return Reply{std::move(*pattern), std::move(*events)};
}

// Every key of `pattern` is in `value` with a matching value.
bool contains(const json& value, const json& pattern)
{
    if (pattern.is_object()) {
        if (!value.is_object()) {
            return false;
        }
        // Keys found only in `value` are ignored, and an empty object matches any object:
        // {"login": {}} accepts a login request whatever its fields.
        for (const auto& [key, item] : pattern.items()) {
            const auto found = value.find(key);
            if (found == value.end() || !contains(*found, item)) {
                return false;
            }
        }
        return true;
    }
    if (pattern.is_array()) {
        // Lists must agree in length and order, so [1] does not match [1, 2]. Items that are
        // objects may still hold extra keys.
        if (!value.is_array() || value.size() != pattern.size()) {
            return false;
        }
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            if (!contains(value[i], pattern[i])) {
                return false;
            }
        }
        return true;
    }
    // Values of different JSON types differ, "5" from 5 for instance, which is why both sides must
    // come from the same printer.
    return value == pattern;
}

}  // namespace

std::expected<Script, std::string> parseScript(std::string_view text)
{
    // The last argument turns exceptions off; malformed text gives a discarded value instead.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return std::unexpected{std::string{"a script is a JSON object"}};
    }
    Script script;
    // Checking the shape of each entry first lets the loops below index the lists without testing
    // their type. No key is mandatory: {} gives an empty script.
    for (const auto& [key, value] : root.items()) {
        // "settings" is for scripts/screens, which stores them before the program starts.
        const bool known = ((key == "steps" || key == "replies") && value.is_array()) ||
                           (key == "settings" && value.is_object());
        if (!known) {
            return std::unexpected{"unknown or malformed entry \"" + key +
                                   "\" (a script has the lists steps and replies, and a settings object)"};
        }
    }
    if (const auto steps = root.find("steps"); steps != root.end()) {
        for (std::size_t i = 0; i < steps->size(); ++i) {
            auto step = readStep((*steps)[i]);
            if (!step) {
                return std::unexpected{"step " + std::to_string(i + 1) + ": " + step.error()};
            }
            script.steps.push_back(std::move(*step));
        }
    }
    if (const auto replies = root.find("replies"); replies != root.end()) {
        for (std::size_t i = 0; i < replies->size(); ++i) {
            auto reply = readReply((*replies)[i]);
            if (!reply) {
                return std::unexpected{"reply " + std::to_string(i + 1) + ": " + reply.error()};
            }
            script.replies.push_back(std::move(*reply));
        }
    }
    return script;
}

bool matches(const RequestPattern& pattern, std::string_view requestJson)
{
    const json request = json::parse(requestJson, nullptr, false);
    // Text that did not parse is no object either, so it matches nothing.
    if (!request.is_object()) {
        return false;
    }
    if (pattern.fields.empty()) {
        return request.contains(pattern.variant);
    }
    // Unlike the parse above, this one throws on malformed text, so fields must hold the JSON that
    // readPattern stored.
    return contains(request, json::parse(pattern.fields));
}

void ShotGate::take(const std::string& name, const std::function<bool()>& stop)
{
    ++m_count;
    if (m_directory.empty()) {
        return;
    }
    namespace fs = std::filesystem;
    // The longest name takes 5 characters for "shot-", 11 for an int, 8 for ".request" and the end
    // mark, 25 in all.
    char file[32];
    std::snprintf(file, sizeof file, "shot-%03d.request", m_count);
    const fs::path request = fs::path{m_directory} / file;
    // Written under another name and then renamed, so whoever watches for the .request file does
    // not find it half written. The inner block closes the stream before the rename.
    const fs::path partial = fs::path{m_directory} / (std::string{file} + ".part");
    {
        std::ofstream out{partial};
        out << name << '\n';
        if (!out) {
            std::fprintf(stderr, "fake client: cannot write %s\n", partial.c_str());
            return;
        }
    }
    std::error_code error;
    fs::rename(partial, request, error);
    if (error) {
        std::fprintf(stderr, "fake client: cannot write %s\n", request.c_str());
        return;
    }
    // An error while checking makes exists() return false, which ends the wait as if the file were
    // gone.
    while (fs::exists(request, error) && !stop()) {
        std::this_thread::sleep_for(std::chrono::milliseconds{20});
    }
}

void ShotGate::finished() const
{
    if (!m_directory.empty()) {
        std::ofstream{std::filesystem::path{m_directory} / "done"} << "done\n";
    }
}

void ShotGate::failed(const std::string& text) const
{
    std::fprintf(stderr, "fake client: %s\n", text.c_str());
    if (!m_directory.empty()) {
        std::ofstream{std::filesystem::path{m_directory} / "error"} << text << '\n';
    }
}

ScriptRunner::ScriptRunner(Script script, Post post, ShotGate gate)
    : m_script{std::move(script)}, m_post{std::move(post)}, m_gate{std::move(gate)}
{
    // Started in the body, when the other members are initialized, since run() uses them at once.
    m_thread = std::thread{[this] { run(); }};
}

// Waits for a post in progress to return, so it must not run on the runner's own thread, for
// example from inside m_post.
ScriptRunner::~ScriptRunner()
{
    {
        // Setting the flag under the lock keeps it from falling between the runner's check and its
        // sleep, where the wake-up would be lost.
        std::lock_guard lock{m_mutex};
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void ScriptRunner::request(std::string json)
{
    {
        std::lock_guard lock{m_mutex};
        // Entries are never removed, because m_replied and m_taken are indices into this queue.
        m_requests.push_back(std::move(json));
    }
    m_wake.notify_all();
}

int ScriptRunner::pendingSteps() const
{
    std::lock_guard lock{m_mutex};
    // m_next moves on only after a step's posts and screenshot, so a step in progress still
    // counts. With 3 steps and m_next at 1 this gives 2.
    return static_cast<int>(m_script.steps.size() - m_next);
}

int ScriptRunner::shotsTaken() const
{
    std::lock_guard lock{m_mutex};
    return m_shots;
}

// Call with m_mutex held: it reads the queue and may advance m_taken.
bool ScriptRunner::stepReady(const Step& step, Clock::time_point now)
{
    if (step.wait) {
        return now >= m_armed + *step.wait;
    }
    if (step.request) {
        for (std::size_t i = m_taken; i < m_requests.size(); ++i) {
            if (matches(*step.request, m_requests[i])) {
                // Requests passed over are gone for later steps: a match at index 2 sets m_taken
                // to 3, so 0 and 1 are not looked at again. Without a match m_taken stays put.
                m_taken = i + 1;
                return true;
            }
        }
        return false;
    }
    return true;
}

void ScriptRunner::run()
{
    std::unique_lock lock{m_mutex};
    // The loop reports the end only after running a last step, which an empty script never has.
    if (m_script.steps.empty()) {
        m_gate.finished();
    }
    while (!m_stopping) {
        // Replies first: they answer requests as they come, whatever the timeline does.
        while (m_replied < m_requests.size()) {
            const std::string request = m_requests[m_replied++];
            // Released so that m_post may call request() or the counters without deadlock.
            // m_script is const, so reading it needs no lock.
            lock.unlock();
            for (const Reply& reply : m_script.replies) {
                if (matches(reply.request, request)) {
                    for (const std::string& event : reply.events) {
                        m_post(event);
                    }
                }
            }
            lock.lock();
        }
        // A stop may have been requested while the lock was released for replies.
        if (m_stopping) {
            break;
        }
        if (m_next < m_script.steps.size() && stepReady(m_script.steps[m_next], Clock::now())) {
            const Step& step = m_script.steps[m_next];
            lock.unlock();
            for (const std::string& event : step.events) {
                m_post(event);
            }
            if (!step.screenshot.empty()) {
                // take() runs unlocked because this callback locks the mutex itself, and so that
                // requests can still be queued during the wait.
                m_gate.take(step.screenshot, [this] {
                    std::lock_guard stopLock{m_mutex};
                    return m_stopping;
                });
            }
            lock.lock();
            m_shots += step.screenshot.empty() ? 0 : 1;
            ++m_next;
            // The next waitMs counts from here, after any screenshot wait: a step that ends at
            // 1000 ms followed by waitMs 300 makes the next one due at 1300 ms.
            m_armed = Clock::now();
            if (m_next == m_script.steps.size()) {
                m_gate.finished();
            }
            continue;
        }
        // A new request makes m_replied smaller than the queue size, so this also wakes a waitTo
        // step; the loop answers the request first and then tries the step.
        const auto woken = [this] { return m_stopping || m_replied < m_requests.size(); };
        if (m_next < m_script.steps.size() && m_script.steps[m_next].wait) {
            // At the deadline this returns even though `woken` is false, and the next pass finds
            // the step ready.
            m_wake.wait_until(lock, m_armed + *m_script.steps[m_next].wait, woken);
        } else {
            // Also reached when the steps are used up: the thread stays to answer requests until
            // it is stopped.
            m_wake.wait(lock, woken);
        }
    }
}

}  // namespace fake_library
