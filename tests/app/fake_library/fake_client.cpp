// A stand-in for libcorvanta_client with the same exported C functions.
#include "tests/app/fake_library/fake_client.h"
#include "client/ffi/release.h"
#include "liquid/crypto/bip39.h"

#include "tests/app/fake_library/message_json.h"
#include "tests/app/fake_library/script.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// C linkage keeps the names unmangled, so they can be looked up by plain text, and default
// visibility exports them even when the build hides symbols.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

// The program refuses a library without its own release (release.h).
CORVANTA_RELEASE_NOTE();

namespace {

// The layout is shared with the receiving program: two 32-bit fields put `value` at offset 8, and
// the whole takes 16 bytes. Changing a field here breaks the reader on the other side.
struct PostedValue {
    std::int32_t kind;
    std::int32_t padding;
    std::int64_t value;
};
using PostFunction = std::int8_t (*)(std::int64_t, const PostedValue*);

// One posted event. Its own address, as an integer, is the id that travels through the post
// function, and `freeBuffer` releases both the bytes and this header.
struct EventBuffer {
    std::uint64_t capacity;
    std::uint8_t* data;
    std::uint64_t length;
};

// The recorded state of the fake, guarded by `mutex` except for `poster`. That thread takes the
// mutex for each post, so joining it with the mutex held would deadlock.
struct Fake {
    std::mutex mutex;
    PostFunction post = nullptr;
    // Ids of buffers handed out and not yet freed. Membership decides whether a free is genuine,
    // without reading the memory behind the id.
    std::set<std::uint64_t> live;
    int badFrees = 0;
    int refused = 0;
    int misuse = 0;
    std::vector<std::vector<std::uint8_t>> requests;
    std::map<int, std::vector<std::uint8_t>> scripts;
    int starts = 0;
    int lastEnv = -1;
    std::int64_t lastPort = 0;
    std::string lastWorkDir;
    std::string lastVersion;
    std::uint64_t nextHandle = 0x7000000000000001ULL;
    int stringsFreed = 0;
    std::thread poster;
    // Every request in JSON form; a deque, so the texts handed out stay in place.
    std::deque<std::string> requestLog;
    // Opened at the first logged request that finds a path in the environment, then kept, also
    // across `fake_reset`. Changing the variable after that has no effect.
    int requestLogFile = -1;
    std::string lastError;
};

// The scripted events. Apart from `Fake` because stopping a runner waits for its
// thread, which may be posting (and so taking Fake's mutex) at that moment.
struct Scripting {
    // Where both mutexes are held together, this one is taken first, as in
    // `corvanta_client_start`. Taking them the other way round could deadlock.
    std::mutex mutex;
    std::optional<fake_library::Script> script;
    std::unique_ptr<fake_library::ScriptRunner> runner;
    // Lets a script loaded before any client start wait: `restartScript` makes no runner until
    // this is set.
    bool clientStarted = false;
};

// A function-local static is built on first use, and the language makes that initialisation
// thread-safe.
Fake& fake()
{
    static Fake instance;
    return instance;
}

Scripting& scripting()
{
    static Scripting instance;
    return instance;
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The caller takes the id out of `live`, or clears the whole set, so that a buffer is not freed a
// second time.
void freeBuffer(std::uint64_t id)
{
    auto* buffer = reinterpret_cast<EventBuffer*>(id);
    delete[] buffer->data;
    delete buffer;
}

int postCopy(const std::uint8_t* data, std::size_t size)
{
    // An empty event still gets one byte of storage, while its length stays 0.
    auto* buffer = new EventBuffer{size, new std::uint8_t[size > 0 ? size : 1], size};
    if (size > 0) {
        std::memcpy(buffer->data, data, size);
    }
    const auto id = reinterpret_cast<std::uint64_t>(buffer);
    PostFunction post = nullptr;
    std::int64_t port = 0;
    {
        std::lock_guard lock{fake().mutex};
        // Registered before posting, because the receiver may free the event from another thread
        // before `post` has even returned.
        fake().live.insert(id);
        post = fake().post;
        port = fake().lastPort;
    }
    // The function and port were copied out so that the call runs without the mutex. A receiver
    // that calls `corvanta_msg_free` from inside its post function would otherwise block on a lock
    // its own thread holds.
    const PostedValue value{3, 0, static_cast<std::int64_t>(id)};
    const bool queued = post != nullptr && post(port, &value) != 0;
    if (!queued) {
        // Not delivered: the library keeps the buffer and frees it.
        std::lock_guard lock{fake().mutex};
        fake().live.erase(id);
        ++fake().refused;
        freeBuffer(id);
    }
    return queued ? 1 : 0;
}

int postEvent(const std::string& bytes)
{
    return postCopy(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// Starts the current script from its first step (caller holds Scripting's mutex).
void restartScript(Scripting& s)
{
    // The old runner is destroyed before the new one is made, so two timelines do not post at
    // once. Without a script or a started client this simply leaves no runner.
    s.runner.reset();
    if (s.script && s.clientStarted) {
        // `s.script` is kept after this, which is what lets a later start play the same script
        // again from its first step.
        s.runner = std::make_unique<fake_library::ScriptRunner>(
            *s.script, [](const std::string& bytes) { postEvent(bytes); },
            fake_library::ShotGate{environment("CORVANTA_FAKE_SHOT_DIR")});
    }
}

// The script named by CORVANTA_FAKE_SCRIPT, read again at every client start.
void loadScriptFile(Scripting& s)
{
    const std::string path = environment("CORVANTA_FAKE_SCRIPT");
    // Without the variable the current script is left alone, so one given through
    // `fake_load_script` survives a client start.
    if (path.empty()) {
        return;
    }
    std::ifstream in{path};
    std::stringstream text;
    text << in.rdbuf();
    auto script = in ? fake_library::parseScript(text.str()) : std::unexpected{std::string{"cannot read the file"}};
    if (!script) {
        // An unreadable file drops the earlier script as well, so the start does not play a stale
        // timeline, and the reason is reported through the shot folder's gate.
        s.script.reset();
        fake_library::ShotGate{environment("CORVANTA_FAKE_SHOT_DIR")}.failed("script " + path + ": " + script.error());
        return;
    }
    s.script = std::move(*script);
}

// Appends one request's JSON form to the log (caller holds Fake's mutex).
void logRequest(Fake& f, const std::string& json)
{
    // The in-memory log is filled first, so it is complete even when no file is named or the file
    // cannot be opened.
    f.requestLog.push_back(json);
    if (f.requestLogFile < 0) {
        const std::string path = environment("CORVANTA_FAKE_TO_LOG");
        if (path.empty()) {
            return;
        }
        // `O_APPEND` adds after what the file already holds, the mode applies only when the file
        // is created, and `O_CLOEXEC` keeps the descriptor out of programs started from this
        // process.
        f.requestLogFile = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (f.requestLogFile < 0) {
            std::fprintf(stderr, "fake client: cannot open %s\n", path.c_str());
            return;
        }
    }
    // The newline is joined to the text so that a line goes out in one write.
    const std::string line = json + "\n";
    if (::write(f.requestLogFile, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        std::fprintf(stderr, "fake client: cannot write the request log\n");
    }
}

// The field number of the one variant of an encoded To (its first key).
int firstFieldNumber(const std::uint8_t* data, std::size_t size)
{
    std::uint64_t key = 0;
    int shift = 0;
    for (std::size_t i = 0; i < size && shift < 64; ++i, shift += 7) {
        // Protobuf keys are varints: seven bits per byte, lowest group first, with the top bit
        // meaning that more follow. Bytes 0x92 0x01 give 18 + (1 << 7) = 146, and dropping the
        // three wire-type bits leaves field 18.
        key |= static_cast<std::uint64_t>(data[i] & 0x7f) << shift;
        if ((data[i] & 0x80) == 0) {
            return static_cast<int>(key >> 3);
        }
    }
    // Reached when the bytes end inside the key or ten bytes pass without a last one. Protobuf has
    // no field 0, so this cannot be mistaken for a real variant.
    return 0;
}

}  // namespace

FAKE_EXPORT void store_post_function(PostFunction post)
{
    std::lock_guard lock{fake().mutex};
    fake().post = post;
}

FAKE_EXPORT std::uint64_t corvanta_client_start(std::int32_t env, const char* work_dir, const char* version,
                                                std::int64_t port)
{
    // The library stops the running worker before it starts the next: the old
    // timeline ends before the new port is known.
    std::lock_guard scriptLock{scripting().mutex};
    scripting().runner.reset();
    std::uint64_t handle = 0;
    {
        std::lock_guard lock{fake().mutex};
        ++fake().starts;
        fake().lastEnv = env;
        fake().lastWorkDir = work_dir ? work_dir : "";
        fake().lastVersion = version ? version : "";
        fake().lastPort = port;
        // The handle is returned and then advanced, so successive starts get different handles
        // unless a test sets one.
        handle = fake().nextHandle++;
    }
    // The order matters: `restartScript` starts nothing unless this flag is set, and the script
    // file has to be read before it. The new port is already stored, and Fake's mutex released,
    // because the first scripted post needs both.
    scripting().clientStarted = true;
    loadScriptFile(scripting());
    restartScript(scripting());
    return handle;
}

FAKE_EXPORT void corvanta_send_request(std::uint64_t client, const std::uint8_t* data, std::uint64_t length)
{
    std::vector<std::uint8_t> reply;
    std::optional<std::string> json;
    {
        std::lock_guard lock{fake().mutex};
        // Such a call leaves no trace but the counter: it is neither recorded nor answered.
        if (client == 0 || data == nullptr || length == 0) {
            ++fake().misuse;
            return;
        }
        // The raw bytes are kept before decoding, so a request that does not decode still appears
        // in `fake_request_count`.
        fake().requests.emplace_back(data, data + length);
        auto decoded = fake_library::toRequestJson({data, static_cast<std::size_t>(length)});
        if (decoded) {
            logRequest(fake(), *decoded);
            json = std::move(*decoded);
        } else {
            // The library stops the process here ("message decode failed", "empty message").
            ++fake().misuse;
            std::fprintf(stderr, "fake client: %s\n", decoded.error().c_str());
        }
        // The reply is looked up from the raw bytes, independently of the decoding above. It is
        // copied here because `postCopy` takes the same mutex and has to wait until the block
        // ends.
        const auto it = fake().scripts.find(firstFieldNumber(data, length));
        if (it != fake().scripts.end()) {
            reply = it->second;
        }
    }
    // Posted on the caller's thread before the runner hears of the request, so a binary reply
    // comes ahead of the events the script posts in answer to it.
    if (!reply.empty()) {
        postCopy(reply.data(), reply.size());
    }
    if (json) {
        std::lock_guard scriptLock{scripting().mutex};
        if (scripting().runner) {
            scripting().runner->request(std::move(*json));
        }
    }
}

FAKE_EXPORT void corvanta_process_background(const char*) {}

// A zero id is counted as misuse; another id is used directly as an address, so it has to be live.
// The returned pointer is good until the event is freed.
FAKE_EXPORT const std::uint8_t* corvanta_msg_ptr(std::uint64_t msg)
{
    if (msg == 0) {
        std::lock_guard lock{fake().mutex};
        ++fake().misuse;
        return nullptr;
    }
    return reinterpret_cast<EventBuffer*>(msg)->data;
}

FAKE_EXPORT std::uint64_t corvanta_msg_len(std::uint64_t msg)
{
    if (msg == 0) {
        std::lock_guard lock{fake().mutex};
        ++fake().misuse;
        return 0;
    }
    return reinterpret_cast<EventBuffer*>(msg)->length;
}

FAKE_EXPORT void corvanta_msg_free(std::uint64_t msg)
{
    std::lock_guard lock{fake().mutex};
    // A second free of the same id finds nothing to erase, so it raises `badFrees` and leaves the
    // memory alone.
    if (fake().live.erase(msg) == 0) {
        ++fake().badFrees;
        return;
    }
    freeBuffer(msg);
}

#ifndef FAKE_WITHOUT_CHECK_ADDR
// Defining FAKE_WITHOUT_CHECK_ADDR builds a library that lacks this symbol. Kind 2 is matched by
// prefix alone, with no checksum, and kinds other than 1 and 2 are refused.
FAKE_EXPORT bool corvanta_check_addr(std::uint64_t client, const char* addr, std::int32_t kind)
{
    if (client == 0 || addr == nullptr) {
        std::lock_guard lock{fake().mutex};
        ++fake().misuse;
        return false;
    }
    // Liquid confidential addresses of the test vectors start like this; the one Bitcoin
    // address taken is the testnet P2WPKH vector of BIP 173.
    if (kind == 1) {
        return std::strcmp(addr, "tb1qw508d6qejxtdg4y5r3zarvary0c5xw7kxpjzsx") == 0;
    }
    return kind == 2 && (std::strncmp(addr, "lq1", 3) == 0 || std::strncmp(addr, "VJL", 3) == 0);
}
#endif

FAKE_EXPORT char* corvanta_generate_mnemonic12()
{
    // The copy comes from `malloc`, matching the `std::free` in `corvanta_string_free`. The phrase
    // is constant, so tests can rely on its value.
    return strdup("abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about");
}

FAKE_EXPORT bool corvanta_verify_mnemonic(const char* mnemonic)
{
    if (mnemonic == nullptr) {
        return false;
    }
    const std::string_view text{mnemonic};
    // Words are counted as spaces plus one, so 11 spaces make 12 words and a doubled space counts
    // as an extra word. Other lengths, such as 15, are refused before the conversion is tried.
    const auto words = std::count(text.begin(), text.end(), ' ') + 1;
    return (words == 12 || words == 24) && corvanta::liquid::mnemonic_to_entropy(text).has_value();
}

FAKE_EXPORT void corvanta_string_free(char* text)
{
    std::lock_guard lock{fake().mutex};
    // Null is counted as well, though `std::free` ignores it.
    ++fake().stringsFreed;
    std::free(text);
}

FAKE_EXPORT void fake_reset()
{
    {
        std::lock_guard scriptLock{scripting().mutex};
        scripting().runner.reset();
        scripting().script.reset();
        scripting().clientStarted = false;
    }
    // Both the script runner and the posting thread have to be finished before the buffers are
    // released below. The join comes before Fake's mutex is taken, since the thread may be waiting
    // for it.
    fake_join();
    // The values of the last start, such as its port and work folder, are not cleared, so a post
    // after a reset still goes to the old port.
    std::lock_guard lock{fake().mutex};
    fake().requestLog.clear();
    fake().lastError.clear();
    for (std::uint64_t id : fake().live) {
        freeBuffer(id);
    }
    fake().live.clear();
    fake().badFrees = 0;
    fake().refused = 0;
    fake().misuse = 0;
    fake().requests.clear();
    fake().scripts.clear();
    fake().starts = 0;
    fake().stringsFreed = 0;
    fake().nextHandle = 0x7000000000000001ULL;
}

FAKE_EXPORT int fake_post(const std::uint8_t* data, std::size_t size)
{
    return postCopy(data, size);
}

FAKE_EXPORT void fake_post_from_thread(const std::uint8_t* data, std::size_t size, int count)
{
    // Assigning to a `std::thread` that is still joinable ends the process, so an earlier batch is
    // waited for first.
    fake_join();
    std::vector<std::uint8_t> bytes(data, data + size);
    fake().poster = std::thread{[bytes = std::move(bytes), count] {
        for (int i = 0; i < count; ++i) {
            postCopy(bytes.data(), bytes.size());
        }
    }};
}

FAKE_EXPORT void fake_join()
{
    // False when no thread was started or it has been joined already, so repeated calls do
    // nothing.
    if (fake().poster.joinable()) {
        fake().poster.join();
    }
}

FAKE_EXPORT void fake_script_reply(int to_field, const std::uint8_t* data, std::size_t size)
{
    std::lock_guard lock{fake().mutex};
    fake().scripts[to_field] = std::vector<std::uint8_t>(data, data + size);
}

FAKE_EXPORT int fake_live_buffers()
{
    std::lock_guard lock{fake().mutex};
    return static_cast<int>(fake().live.size());
}

FAKE_EXPORT int fake_bad_frees()
{
    std::lock_guard lock{fake().mutex};
    return fake().badFrees;
}

FAKE_EXPORT int fake_refused_posts()
{
    std::lock_guard lock{fake().mutex};
    return fake().refused;
}

FAKE_EXPORT int fake_misuse_count()
{
    std::lock_guard lock{fake().mutex};
    return fake().misuse;
}

FAKE_EXPORT int fake_request_count()
{
    std::lock_guard lock{fake().mutex};
    return static_cast<int>(fake().requests.size());
}

FAKE_EXPORT void fake_request(int index, const std::uint8_t** data, std::size_t* size)
{
    std::lock_guard lock{fake().mutex};
    // `at` throws for an index out of range, a negative one included, as it becomes a huge
    // unsigned number. Later requests do not move these bytes: growing the outer vector moves the
    // inner ones with their storage intact.
    const auto& request = fake().requests.at(static_cast<std::size_t>(index));
    *data = request.data();
    *size = request.size();
}

FAKE_EXPORT int fake_start_count()
{
    std::lock_guard lock{fake().mutex};
    return fake().starts;
}

FAKE_EXPORT int fake_last_env()
{
    std::lock_guard lock{fake().mutex};
    return fake().lastEnv;
}

FAKE_EXPORT std::int64_t fake_last_port()
{
    std::lock_guard lock{fake().mutex};
    return fake().lastPort;
}

FAKE_EXPORT const char* fake_last_work_dir()
{
    std::lock_guard lock{fake().mutex};
    // Points into the stored string, so it holds until the next client start assigns a new one.
    return fake().lastWorkDir.c_str();
}

FAKE_EXPORT const char* fake_last_version()
{
    std::lock_guard lock{fake().mutex};
    return fake().lastVersion.c_str();
}

FAKE_EXPORT void fake_set_next_handle(std::uint64_t handle)
{
    std::lock_guard lock{fake().mutex};
    fake().nextHandle = handle;
}

FAKE_EXPORT int fake_strings_freed()
{
    std::lock_guard lock{fake().mutex};
    return fake().stringsFreed;
}

FAKE_EXPORT int fake_post_json(const char* from_json)
{
    // Null becomes empty text before it reaches the encoder.
    auto bytes = fake_library::encodeEventJson(from_json != nullptr ? from_json : "");
    if (!bytes) {
        std::lock_guard lock{fake().mutex};
        fake().lastError = bytes.error();
        return -1;
    }
    return postEvent(*bytes);
}

FAKE_EXPORT int fake_load_script(const char* json)
{
    // Parsed before Scripting's mutex is taken, so a bad script changes nothing but `lastError`
    // and a running timeline goes on undisturbed.
    auto script = fake_library::parseScript(json != nullptr ? json : "");
    if (!script) {
        std::lock_guard lock{fake().mutex};
        fake().lastError = script.error();
        return 0;
    }
    std::lock_guard scriptLock{scripting().mutex};
    scripting().script = std::move(*script);
    restartScript(scripting());
    return 1;
}

FAKE_EXPORT const char* fake_last_error()
{
    std::lock_guard lock{fake().mutex};
    return fake().lastError.c_str();
}

FAKE_EXPORT int fake_script_pending()
{
    std::lock_guard scriptLock{scripting().mutex};
    // Before a client has started there is no runner, and all steps count as pending: a script of
    // two steps reports 2.
    if (scripting().runner) {
        return scripting().runner->pendingSteps();
    }
    return scripting().script ? static_cast<int>(scripting().script->steps.size()) : 0;
}

FAKE_EXPORT int fake_shots_taken()
{
    std::lock_guard scriptLock{scripting().mutex};
    return scripting().runner ? scripting().runner->shotsTaken() : 0;
}

FAKE_EXPORT int fake_request_log_count()
{
    std::lock_guard lock{fake().mutex};
    return static_cast<int>(fake().requestLog.size());
}

FAKE_EXPORT const char* fake_request_log_line(int index)
{
    std::lock_guard lock{fake().mutex};
    if (index < 0 || static_cast<std::size_t>(index) >= fake().requestLog.size()) {
        return nullptr;
    }
    return fake().requestLog[static_cast<std::size_t>(index)].c_str();
}

// The counters, scripted replies and the log file on disk are left as they are.
FAKE_EXPORT void fake_clear_requests()
{
    std::lock_guard lock{fake().mutex};
    fake().requests.clear();
    fake().requestLog.clear();
}
