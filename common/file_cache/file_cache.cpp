/*
 * Loads and saves encrypted CBOR cache files. Loading reads the file, decrypts it and hashes the
 * plaintext; load_document also parses it, while load_plaintext hands over the bytes unparsed. A
 * load failure becomes a warning and a default-constructed result, so callers carry on without a
 * cache. Saving compares the plaintext hash with the caller's last one and skips the write when
 * nothing changed.
 */
#include "common/file_cache/file_cache.h"

#include "common/file_cache/blake3.h"
#include "common/files/files.h"

namespace corvanta::common::file_cache {
namespace {

// Refuses documents nested deeper than 256 levels before nlohmann's recursive
// builder sees them, so a crafted file cannot exhaust the stack.
class DepthLimit : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    // Returning false stops the parse at level 257. No matching end call follows, so m_depth stays
    // above the limit and too_deep() can tell this stop from a syntax error.
    bool start_object(std::size_t) override { return ++m_depth <= MAX_DEPTH; }
    bool key(string_t&) override { return true; }
    // The comma discards the new depth and returns true; returning the depth itself would abort
    // the parse when the outermost container closes at 0.
    bool end_object() override { return --m_depth, true; }
    bool start_array(std::size_t) override { return ++m_depth <= MAX_DEPTH; }
    bool end_array() override { return --m_depth, true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override
    {
        m_error = e.what();
        return false;
    }
    [[nodiscard]] bool too_deep() const { return m_depth > MAX_DEPTH; }
    [[nodiscard]] const std::string& error() const { return m_error; }

private:
    static constexpr int MAX_DEPTH = 256;
    int m_depth = 0;
    std::string m_error;
};

}  // namespace

std::string Error::display() const
{
    switch (kind) {
    case ErrorKind::io:
        return "IO error: " + detail;
    case ErrorKind::cipher:
        return "Cipher error: " + detail;
    case ErrorKind::cbor:
        return "CBOR error: " + detail;
    }
    // Fallback for a value without a case above: the detail goes out without a prefix.
    return detail;
}

Loaded load_document(const std::filesystem::path& path, const cipher::Cipher& cipher, const WarnSink& warn)
{
    auto fail = [&](ErrorKind kind, std::string detail) {
        if (warn) warn("loading cache failed: " + Error{kind, std::move(detail)}.display());
        return Loaded{};
    };
    const auto blob = files::read_all(path);
    if (!blob) return fail(ErrorKind::io, blob.error().text());
    const auto plaintext = cipher.decrypt(*blob);
    if (!plaintext) return fail(ErrorKind::cipher, "decryption failed");
    DepthLimit limit;
    // This first pass builds nothing and just checks depth and syntax. It must run before
    // from_cbor, which has no depth limit of its own.
    const bool ok = nlohmann::json::sax_parse(plaintext->span(), &limit, nlohmann::json::input_format_t::cbor);
    if (!ok) return fail(ErrorKind::cbor, limit.too_deep() ? "nesting deeper than 256 levels" : limit.error());
    Loaded loaded;
    // The arguments demand that the whole input is consumed and turn exceptions off, so a failure
    // shows up as a discarded value, tested next.
    loaded.document = nlohmann::json::from_cbor(plaintext->span(), true, false);
    if (loaded.document.is_discarded()) return fail(ErrorKind::cbor, "invalid document");
    loaded.hash = blake3(plaintext->span());
    return loaded;
}

LoadedPlaintext load_plaintext(const std::filesystem::path& path, const cipher::Cipher& cipher, const WarnSink& warn)
{
    auto fail = [&](ErrorKind kind, std::string detail) {
        if (warn) warn("loading cache failed: " + Error{kind, std::move(detail)}.display());
        return LoadedPlaintext{};
    };
    const auto blob = files::read_all(path);
    if (!blob) return fail(ErrorKind::io, blob.error().text());
    auto plaintext = cipher.decrypt(*blob);
    if (!plaintext) return fail(ErrorKind::cipher, "decryption failed");
    LoadedPlaintext loaded;
    // The hash has to be taken before the move below empties the plaintext.
    loaded.hash = blake3(plaintext->span());
    loaded.plaintext = std::move(*plaintext);
    return loaded;
}

std::expected<void, Error> save_document(const std::filesystem::path& path, const cipher::Cipher& cipher,
                                         const base::Bytes& cbor, Hash& last_hash)
{
    // The hash covers the plaintext because encrypt draws a new nonce each time, so the encrypted
    // bytes differ even for an unchanged document.
    const auto hash = blake3(cbor);
    if (hash == last_hash) return {};
    if (auto written = files::write_atomic(path, cipher.encrypt(cbor)); !written)
        return std::unexpected(Error{ErrorKind::io, written.error().text()});
    // Updated only after a successful write; otherwise a failed save would make the next call with
    // the same content skip writing.
    last_hash = hash;
    return {};
}

}  // namespace corvanta::common::file_cache
