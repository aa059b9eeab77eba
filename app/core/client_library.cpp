/*
 * Loads the client library at run time and forwards calls to its C exports. A forwarding call
 * first passes through `bind`, which returns a cached function pointer or calls `open` and then
 * resolves the name. `open` walks the candidates and keeps the first one that loads and carries
 * the same release text as this program. That text is read from an ELF note in the mapped image,
 * so a mismatch is found before an export is called. Failures come back as `base::Result` errors,
 * and the wrappers add the argument checks and string conversions the C side needs.
 */
#include "app/core/client_library.h"

#include "app/logger/logger.h"

#include "client/ffi/release.h"

#include <QCoreApplication>
#include <QDir>

#include <link.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace corvanta::app {

namespace {

// Carries data through the `dl_iterate_phdr` callback: the caller fills in `address`, and
// `searchImage` fills in the rest. `release` stays empty when the image has no matching note.
struct NoteSearch {
    std::uintptr_t address = 0;
    bool imageFound = false;
    std::optional<std::string> release;
};

// Rounds `size` up to a multiple of `alignment`, which must not be zero: with alignment 4, 5
// becomes 8, while 8 and 0 stay as they are.
std::size_t padded(std::size_t size, std::size_t alignment) { return (size + alignment - 1) / alignment * alignment; }

/// The release note among the notes of one PT_NOTE segment (`size` bytes at `notes`,
/// entries padded to `alignment`); none when it holds none. Every length is checked
/// against the segment before it is followed.
std::optional<std::string> releaseNote(const unsigned char* notes, std::size_t size, std::size_t alignment)
{
    // `sizeof` counts the literal's closing NUL, as the name size of an ELF note does, so the
    // comparison below covers the terminator too.
    constexpr std::string_view owner{CORVANTA_RELEASE_NOTE_OWNER, sizeof CORVANTA_RELEASE_NOTE_OWNER};
    std::size_t at = 0;
    // `at` never passes `size`, because the padded lengths are checked before it advances, so this
    // unsigned subtraction cannot wrap. With alignment 4, a note at 0 with name size 9 and
    // description size 6 has its name at 12, its description at 24 and the next note at 32.
    while (size - at >= 12) {
        std::uint32_t header[3];
        std::memcpy(header, notes + at, sizeof header);
        const std::size_t nameSize = header[0];
        const std::size_t descSize = header[1];
        const std::size_t name = at + 12;
        if (padded(nameSize, alignment) > size - name) return std::nullopt;
        const std::size_t desc = name + padded(nameSize, alignment);
        // Only the unpadded length is required here, so a matching last note is accepted even if
        // its trailing padding is cut off. The padded length matters only for stepping to the next
        // note.
        if (descSize > size - desc) return std::nullopt;
        if (header[2] == CORVANTA_RELEASE_NOTE_TYPE &&
            std::string_view{reinterpret_cast<const char*>(notes + name), nameSize} == owner) {
            const auto* text = reinterpret_cast<const char*>(notes + desc);
            // Stops at the first NUL or at `descSize`, so a description without a terminator is
            // not read past its end.
            return std::string{text, ::strnlen(text, descSize)};
        }
        if (padded(descSize, alignment) > size - desc) return std::nullopt;
        at = desc + padded(descSize, alignment);
    }
    return std::nullopt;
}

// Called by `dl_iterate_phdr` once per loaded image; returning 0 moves on to the next image and
// non-zero ends the walk.
int searchImage(dl_phdr_info* info, std::size_t, void* data)
{
    auto& search = *static_cast<NoteSearch*>(data);
    bool holds = false;
    for (int i = 0; i < info->dlpi_phnum && !holds; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
        // The lower bound is tested first so that the subtraction cannot wrap. The end is
        // exclusive: a segment at 0x1000 of size 0x200 holds 0x11ff but not 0x1200.
        holds = segment.p_type == PT_LOAD && search.address >= start && search.address - start < segment.p_memsz;
    }
    if (!holds) return 0;
    search.imageFound = true;
    for (int i = 0; i < info->dlpi_phnum && !search.release; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_NOTE) continue;
        search.release = releaseNote(reinterpret_cast<const unsigned char*>(info->dlpi_addr + segment.p_vaddr),
                                     segment.p_memsz, segment.p_align == 8 ? 8 : 4);
    }
    // Ends the walk even when no note was found: this image holds the address, so a note in
    // another image would say nothing about the library.
    return 1;
}

/// The release the loaded library carries (release.h), found through the image that
/// holds one of its exports; none without the export or the note. Reads the mapped image
/// only: nothing of the library runs.
std::optional<std::string> releaseOf(QLibrary& library)
{
    // `storePostFunction` binds this same export, so a library without it could not be used
    // anyway; `open` refuses it as having no release.
    QFunctionPointer address = library.resolve("store_post_function");
    if (address == nullptr) return std::nullopt;
    NoteSearch search;
    search.address = reinterpret_cast<std::uintptr_t>(address);
    ::dl_iterate_phdr(&searchImage, &search);
    return search.release;
}

}  // namespace

ClientLibrary::ClientLibrary(QStringList candidates) : m_candidates{std::move(candidates)} {}

QStringList ClientLibrary::defaultCandidates()
{
    QStringList candidates;
    // `applicationDirPath` needs an application object; without one, only the bare name is tried.
    if (QCoreApplication::instance() != nullptr) {
        candidates.append(QDir{QCoreApplication::applicationDirPath()}.absoluteFilePath(
            QStringLiteral("libcorvanta_client.so")));
    }
    // The loader's usual search (LD_LIBRARY_PATH, the system directories).
    candidates.append(QStringLiteral("libcorvanta_client.so"));
    return candidates;
}

base::Result<void> ClientLibrary::open()
{
    if (m_library) {
        return {};
    }
    // Collects one reason per refused candidate. They are logged only if none is accepted; a later
    // success drops them.
    QStringList errors;
    for (const QString& candidate : m_candidates) {
        auto library = std::make_unique<QLibrary>(candidate);
        // Opened once and kept until the process ends: event buffers and the worker
        // thread live inside it.
        library->setLoadHints(QLibrary::PreventUnloadHint);
        if (!library->load()) {
            errors.append(library->errorString());
            continue;
        }
        // Another release may read the messages differently: it is never called. It stays
        // mapped (it cannot be unloaded safely), so only a new start of the program takes
        // a file put there meanwhile.
        const std::optional<std::string> release = releaseOf(*library);
        // An empty optional compares unequal to any text, so a library without a release note is
        // refused as well.
        if (release != std::string_view{CORVANTA_RELEASE}) {
            errors.append(library->fileName() + QStringLiteral(": the library of release ") +
                          (release ? QString::fromStdString(*release) : QStringLiteral("(none)")) +
                          QStringLiteral(", this program is release ") + QStringLiteral(CORVANTA_RELEASE));
            continue;
        }
        // The only place `m_library` is set, so `isOpen()` means both loaded and of the matching
        // release.
        m_library = std::move(library);
        return {};
    }
    logger().e(QStringLiteral("Uncaught error runZoneGuard: ") + errors.join(QStringLiteral("; ")));
    return base::fail(base::ErrorCode::not_found, UNABLE_TO_LOAD_LIBRARY);
}

QString ClientLibrary::fileName() const
{
    return m_library ? m_library->fileName() : QString{};
}

// `Fn` is deduced from the member passed as `slot`, which also serves as the cache. A filled slot
// implies an open library, so later calls skip both the opening and the lookup. On failure the
// slot stays null.
template <typename Fn>
base::Result<Fn> ClientLibrary::bind(const char* name, Fn& slot)
{
    if (slot != nullptr) {
        return slot;
    }
    if (auto opened = open(); !opened) {
        return std::unexpected{opened.error()};
    }
    QFunctionPointer address = m_library->resolve(name);
    if (address == nullptr) {
        return base::fail(base::ErrorCode::not_found, m_library->errorString().toStdString());
    }
    // Nothing checks the signature: the slot's declared type must match the export exactly, or the
    // call through it is undefined.
    slot = reinterpret_cast<Fn>(address);
    return slot;
}

base::Result<void> ClientLibrary::storePostFunction(CorvantaPostFunction post)
{
    auto fn = bind("store_post_function", m_storePost);
    if (!fn) {
        return std::unexpected{fn.error()};
    }
    (*fn)(post);
    return {};
}

base::Result<std::uint64_t> ClientLibrary::clientStart(std::int32_t env, const QString& workDir,
                                                       const QString& version, std::int64_t port)
{
    auto fn = bind("corvanta_client_start", m_clientStart);
    if (!fn) {
        return std::unexpected{fn.error()};
    }
    // Named variables keep the UTF-8 bytes alive until the call returns; the library receives
    // pointers into them.
    const QByteArray dir = workDir.toUtf8();
    const QByteArray ver = version.toUtf8();
    return (*fn)(env, dir.constData(), ver.constData(), port);
}

base::Result<void> ClientLibrary::sendRequest(std::uint64_t client, const std::uint8_t* data, std::uint64_t length)
{
    // Tested before `bind`, so a refused request does not cause the library to be opened. A zero
    // `length` with non-null data is passed on.
    if (client == 0 || data == nullptr) {
        return base::fail(base::ErrorCode::internal, "request without client or data");
    }
    auto fn = bind("corvanta_send_request", m_sendRequest);
    if (!fn) {
        return std::unexpected{fn.error()};
    }
    (*fn)(client, data, length);
    return {};
}

base::Result<bool> ClientLibrary::checkAddr(std::uint64_t client, const QString& address, AddressKind kind)
{
    if (client == 0) {
        return base::fail(base::ErrorCode::internal, "address check without client");
    }
    auto fn = bind("corvanta_check_addr", m_checkAddr);
    if (!fn) {
        return std::unexpected{fn.error()};
    }
    const QByteArray text = address.toUtf8();
    return (*fn)(client, text.constData(), static_cast<std::int32_t>(kind));
}

// Gives the library's own pointer, not a copy. The caller must finish reading before it passes the
// same id to `msgFree`.
base::Result<const std::uint8_t*> ClientLibrary::msgPtr(std::uint64_t id)
{
    auto fn = bind("corvanta_msg_ptr", m_msgPtr);
    if (!fn) {
        return std::unexpected{fn.error()};
    }
    return (*fn)(id);
}

base::Result<std::uint64_t> ClientLibrary::msgLen(std::uint64_t id)
{
    auto fn = bind("corvanta_msg_len", m_msgLen);
    if (!fn) {
        return std::unexpected{fn.error()};
    }
    return (*fn)(id);
}

base::Result<void> ClientLibrary::msgFree(std::uint64_t id)
{
    auto fn = bind("corvanta_msg_free", m_msgFree);
    if (!fn) {
        return std::unexpected{fn.error()};
    }
    (*fn)(id);
    return {};
}

base::Result<base::SecretBytes> ClientLibrary::generateMnemonic12()
{
    auto generate = bind("corvanta_generate_mnemonic12", m_generateMnemonic);
    if (!generate) {
        return std::unexpected{generate.error()};
    }
    // Both exports are resolved before the text is made, so a mnemonic is never created that could
    // not be handed back.
    auto release = bind("corvanta_string_free", m_stringFree);
    if (!release) {
        return std::unexpected{release.error()};
    }
    char* text = (*generate)();
    if (text == nullptr) {
        return base::fail(base::ErrorCode::internal, "no mnemonic");
    }
    // The copy must be complete before the release call, after which `text` is no longer valid.
    base::SecretBytes words{std::string_view{text, std::strlen(text)}};
    (*release)(text);
    return words;
}

base::Result<bool> ClientLibrary::verifyMnemonic(const base::SecretBytes& mnemonic)
{
    auto fn = bind("corvanta_verify_mnemonic", m_verifyMnemonic);
    if (!fn) {
        return std::unexpected{fn.error()};
    }
    // The export takes a NUL-terminated string, while `mnemonic` is passed by length. The extra
    // byte holds the terminator, and the temporary copy is itself a `SecretBytes` rather than an
    // ordinary string.
    base::SecretBytes text{mnemonic.size() + 1};
    std::memcpy(text.data(), mnemonic.data(), mnemonic.size());
    text.data()[mnemonic.size()] = 0;
    return (*fn)(reinterpret_cast<const char*>(text.data()));
}

}  // namespace corvanta::app
