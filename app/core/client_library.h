#pragma once
// Binding to libcorvanta_client: opened at run time by path (never linked), each
// export resolved by name on its first call.

#include "base/error.h"
#include "base/secret.h"

#include <QLibrary>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

extern "C" {
/// The value the library posts to a receive port: kind 3 marks a 64-bit integer,
/// the event id.
struct CorvantaPostedValue {
    std::int32_t kind;
    std::int32_t padding;
    std::int64_t value;
};
/// The UI's post function: queues `value` to port `port`; non-zero when queued.
using CorvantaPostFunction = std::int8_t (*)(std::int64_t port, const CorvantaPostedValue* value);
}

namespace corvanta::app {

inline constexpr std::int32_t POSTED_KIND_INT64 = 3;
inline constexpr const char* UNABLE_TO_LOAD_LIBRARY = "Unable to load corvanta_client library";

/// Address kinds of corvanta_check_addr.
enum class AddressKind : std::int32_t { bitcoin = 1, liquid = 2 };

/// Owner: the UI thread; every call is synchronous. The opened library is never
/// closed. A failed open is retried on the next call; a missing export fails only
/// the calls of that export (and is looked up again next time).
class ClientLibrary {
public:
    /// `candidates`: files or names tried in order with the platform loader.
    explicit ClientLibrary(QStringList candidates);
    ClientLibrary(const ClientLibrary&) = delete;
    ClientLibrary& operator=(const ClientLibrary&) = delete;

    /// The library file next to the executable, then the loader's default search.
    [[nodiscard]] static QStringList defaultCandidates();

    /// Opens the library if not yet open. Fails with UNABLE_TO_LOAD_LIBRARY (the
    /// loader's errors are logged).
    [[nodiscard]] base::Result<void> open();
    [[nodiscard]] bool isOpen() const { return m_library != nullptr; }
    /// The file that was opened; empty while not open.
    [[nodiscard]] QString fileName() const;

    [[nodiscard]] base::Result<void> storePostFunction(CorvantaPostFunction post);
    /// env: 0, 4, 5 or 6 (other values stop the process inside the library).
    [[nodiscard]] base::Result<std::uint64_t> clientStart(std::int32_t env, const QString& workDir,
                                                          const QString& version, std::int64_t port);
    /// `data` must be non-null and `client` non-zero (checked here, not left to the
    /// library, which would stop the process).
    [[nodiscard]] base::Result<void> sendRequest(std::uint64_t client, const std::uint8_t* data,
                                                 std::uint64_t length);
    [[nodiscard]] base::Result<bool> checkAddr(std::uint64_t client, const QString& address, AddressKind kind);
    [[nodiscard]] base::Result<const std::uint8_t*> msgPtr(std::uint64_t id);
    [[nodiscard]] base::Result<std::uint64_t> msgLen(std::uint64_t id);
    [[nodiscard]] base::Result<void> msgFree(std::uint64_t id);
    /// A new 12-word mnemonic, copied out of the library's text, which is then freed.
    [[nodiscard]] base::Result<base::SecretBytes> generateMnemonic12();
    [[nodiscard]] base::Result<bool> verifyMnemonic(const base::SecretBytes& mnemonic);

private:
    template <typename Fn>
    base::Result<Fn> bind(const char* name, Fn& slot);

    QStringList m_candidates;
    std::unique_ptr<QLibrary> m_library;

    using StorePostFn = void (*)(CorvantaPostFunction);
    using ClientStartFn = std::uint64_t (*)(std::int32_t, const char*, const char*, std::int64_t);
    using SendRequestFn = void (*)(std::uint64_t, const std::uint8_t*, std::uint64_t);
    using CheckAddrFn = bool (*)(std::uint64_t, const char*, std::int32_t);
    using MsgPtrFn = const std::uint8_t* (*)(std::uint64_t);
    using MsgLenFn = std::uint64_t (*)(std::uint64_t);
    using MsgFreeFn = void (*)(std::uint64_t);
    using GenerateMnemonicFn = char* (*)();
    using VerifyMnemonicFn = bool (*)(const char*);
    using StringFreeFn = void (*)(char*);

    StorePostFn m_storePost = nullptr;
    ClientStartFn m_clientStart = nullptr;
    SendRequestFn m_sendRequest = nullptr;
    CheckAddrFn m_checkAddr = nullptr;
    MsgPtrFn m_msgPtr = nullptr;
    MsgLenFn m_msgLen = nullptr;
    MsgFreeFn m_msgFree = nullptr;
    GenerateMnemonicFn m_generateMnemonic = nullptr;
    VerifyMnemonicFn m_verifyMnemonic = nullptr;
    StringFreeFn m_stringFree = nullptr;
};

}  // namespace corvanta::app
