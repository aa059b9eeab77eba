/*
 * Converts between raw entropy and English word sentences, checks a sentence's checksum, and
 * stretches a sentence into a 64-byte seed. Both directions share one layout: the entropy bytes
 * followed by the leading bits of their SHA-256, cut into 11-bit groups, most significant bit
 * first, with each group indexing the 2048-word table. Generation draws random bytes and hands
 * them to the encoder. Seed derivation runs the decoder first, purely as validation, and then
 * hashes the original text.
 */
#include "liquid/crypto/bip39.h"

#include <openssl/crypto.h>

#include <cstring>
#include <string>
#include <vector>

#include "liquid/crypto/hash.h"
#include "liquid/crypto/keys.h"

namespace corvanta::liquid {
namespace detail {
extern const std::array<std::string_view, 2048> BIP39_ENGLISH;
}  // namespace detail

namespace {

using base::ErrorCode;
using base::fail;

constexpr std::size_t MAX_WORD = 8;  // longest English word

// Index of `word` in the list, or -1. Compares against every entry with a masked select
// so the time does not depend on which word it is.
int lookup_word(std::string_view word)
{
    // The length test keeps the copy below inside the eight-byte buffer. Zero padding then lets
    // short words be compared over the full width.
    if (word.empty() || word.size() > MAX_WORD) return -1;
    std::array<unsigned char, MAX_WORD> padded{};
    std::memcpy(padded.data(), word.data(), word.size());
    unsigned found = 0;
    unsigned index = 0;
    for (unsigned i = 0; i < 2048; ++i) {
        const auto& entry = detail::BIP39_ENGLISH[i];
        // Lengths take part in the comparison, so a word ending in a zero byte cannot match the
        // shorter entry that pads to the same eight bytes.
        unsigned diff = static_cast<unsigned>(entry.size() ^ word.size());
        for (std::size_t j = 0; j < MAX_WORD; ++j) {
            const unsigned char e = j < entry.size() ? static_cast<unsigned char>(entry[j]) : 0;
            diff |= static_cast<unsigned>(e ^ padded[j]);
        }
        // A nonzero diff has bit 31 set in itself or in its negation: 3 negates to 0xfffffffd, so
        // the shift gives 1 and the xor 0.
        const unsigned equal = ((diff | (0u - diff)) >> 31) ^ 1u;  // 1 when diff == 0
        const unsigned mask = 0u - equal;
        index |= i & mask;
        found |= equal;
    }
    OPENSSL_cleanse(padded.data(), padded.size());
    // Index 0 is a real word, so a separate flag is needed to tell it from no match.
    return found ? static_cast<int>(index) : -1;
}

bool valid_entropy_size(std::size_t n) { return n >= 16 && n <= 32 && n % 4 == 0; }

}  // namespace

std::span<const std::string_view, 2048> bip39_english_words() { return detail::BIP39_ENGLISH; }

base::Result<base::SecretBytes> mnemonic_from_entropy(base::ByteSpan entropy)
{
    if (!valid_entropy_size(entropy.size())) {
        return fail(ErrorCode::invalid_input, "invalid entropy length: expected 16, 20, 24, 28 or 32 bytes");
    }
    // entropy || checksum bits, read 11 bits at a time.
    base::Secret<33> data;
    std::memcpy(data.data(), entropy.data(), entropy.size());
    const auto digest = sha256(entropy);
    // The whole digest byte is stored although only size / 4 of its bits count: 4 for 16 bytes, 8
    // for 32. The word loop ends before the spare low bits.
    data.data()[entropy.size()] = digest[0];
    // Every 32 entropy bits gain one checksum bit, and 33 bits make three words, so 16 bytes give
    // 12 words and 32 bytes give 24.
    const std::size_t words = entropy.size() * 3 / 4;

    std::array<unsigned, 24> indices{};
    std::size_t length = words - 1;  // blanks
    for (std::size_t w = 0; w < words; ++w) {
        unsigned value = 0;
        for (std::size_t bit = w * 11; bit < w * 11 + 11; ++bit) {
            // Bit 0 is the top bit of byte 0. Word 1 covers bits 11 to 21: the low five bits of
            // byte 1, then the top six of byte 2.
            value = (value << 1) | ((data.data()[bit / 8] >> (7 - bit % 8)) & 1u);
        }
        indices[w] = value;
        length += detail::BIP39_ENGLISH[value].size();
    }
    base::SecretBytes out{length};
    std::size_t at = 0;
    for (std::size_t w = 0; w < words; ++w) {
        if (w > 0) out.data()[at++] = ' ';
        const auto& word = detail::BIP39_ENGLISH[indices[w]];
        std::memcpy(out.data() + at, word.data(), word.size());
        at += word.size();
    }
    OPENSSL_cleanse(indices.data(), sizeof indices);
    return out;
}

base::Result<base::SecretBytes> mnemonic_to_entropy(std::string_view mnemonic)
{
    std::vector<std::string_view> words;
    words.reserve(24);
    std::size_t start = 0;
    for (;;) {
        const std::size_t blank = mnemonic.find(' ', start);
        const std::string_view word = mnemonic.substr(start, blank == std::string_view::npos ? blank : blank - start);
        if (word.empty()) {
            // Empty input leaves the loop with no words, so it gets the word count error below and
            // not the spacing error.
            if (mnemonic.empty()) break;
            return fail(ErrorCode::invalid_input, "mnemonic words must be separated by single spaces");
        }
        words.push_back(word);
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    const std::size_t count = words.size();
    if (count < 12 || count > 24 || count % 3 != 0) {
        return fail(ErrorCode::invalid_input, "invalid mnemonic word count: " + std::to_string(count) +
                                                  " (expected 12, 15, 18, 21 or 24)");
    }
    base::Secret<33> data;
    for (std::size_t w = 0; w < count; ++w) {
        const int index = lookup_word(words[w]);
        if (index < 0) {
            return fail(ErrorCode::invalid_input, "unknown mnemonic word at position " + std::to_string(w + 1));
        }
        for (std::size_t b = 0; b < 11; ++b) {
            const std::size_t bit = w * 11 + b;
            const unsigned value = (static_cast<unsigned>(index) >> (10 - b)) & 1u;
            data.data()[bit / 8] = static_cast<std::uint8_t>(data.data()[bit / 8] | (value << (7 - bit % 8)));
        }
    }
    const std::size_t entropy_size = count * 4 / 3;
    const std::size_t checksum_bits = count / 3;
    const auto digest = sha256(base::ByteSpan{data.data(), entropy_size});
    // Keeps only the checksum bits of the last byte: 12 words give 16 bytes and 4 bits, mask 0xf0;
    // 24 words give 32 bytes and mask 0xff.
    const auto mask = static_cast<std::uint8_t>(0xff << (8 - checksum_bits));
    if (((digest[0] ^ data.data()[entropy_size]) & mask) != 0) {
        return fail(ErrorCode::invalid_input, "invalid mnemonic checksum");
    }
    return base::SecretBytes{base::ByteSpan{data.data(), entropy_size}};
}

base::Result<base::Secret<64>> mnemonic_to_seed(std::string_view mnemonic, std::string_view passphrase)
{
    // The decoded entropy is not used further; the seed comes from the mnemonic's text, so this
    // call only rejects invalid sentences.
    auto entropy = mnemonic_to_entropy(mnemonic);
    if (!entropy) return std::unexpected(entropy.error());
    for (const char c : passphrase) {
        if (static_cast<unsigned char>(c) > 0x7f) {
            return fail(ErrorCode::invalid_input, "mnemonic passphrase must be ASCII");
        }
    }
    base::SecretBytes salt{8 + passphrase.size()};
    std::memcpy(salt.data(), "mnemonic", 8);
    if (!passphrase.empty()) std::memcpy(salt.data() + 8, passphrase.data(), passphrase.size());
    return pbkdf2_hmac_sha512(base::as_bytes(mnemonic), salt.span(), 2048);
}

base::Result<base::SecretBytes> generate_mnemonic(std::size_t word_count)
{
    if (word_count != 12 && word_count != 24) return fail(ErrorCode::invalid_input, "unsupported mnemonic word count");
    base::Secret<32> entropy;
    const std::size_t size = word_count * 4 / 3;
    auto filled = random_fill(std::span<std::uint8_t>{entropy.data(), size});
    if (!filled) return std::unexpected(filled.error());
    return mnemonic_from_entropy(base::ByteSpan{entropy.data(), size});
}

}  // namespace corvanta::liquid
