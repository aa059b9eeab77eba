/*
 * Checks AES-256-GCM-SIV sealing and opening against fixed vectors and then against damaged input.
 * The vector test seals a plaintext, compares the hex and opens the same bytes again, which ties
 * both directions to one fixed result. The tamper test expects opening to refuse a blob with one
 * flipped bit, other associated data, or too few bytes.
 */
#include "common/cipher/aes_gcm_siv.h"

#include <gtest/gtest.h>

namespace corvanta::common::cipher {
namespace {

base::Secret<32> key_from_hex(std::string_view hex)
{
    const auto bytes = base::from_hex_fixed<32>(hex).value();
    return base::Secret<32>{std::span<const std::uint8_t, 32>{bytes}};
}

// RFC 8452 appendix C.2 (AES-256-GCM-SIV).
struct Vector {
    const char* plaintext;
    const char* aad;
    const char* key;
    const char* nonce;
    // Ciphertext followed by the 16-byte tag: the empty plaintext gives 16 bytes, the 8-byte one
    // gives 24.
    const char* result;
};

const Vector RFC_VECTORS[] = {
    {"", "", "0100000000000000000000000000000000000000000000000000000000000000", "030000000000000000000000",
     "07f5f4169bbf55a8400cd47ea6fd400f"},
    {"0100000000000000", "", "0100000000000000000000000000000000000000000000000000000000000000",
     "030000000000000000000000", "c2ef328e5c71c83b843122130f7364b761e0b97427e3df28"},
    {"010000000000000000000000", "", "0100000000000000000000000000000000000000000000000000000000000000",
     "030000000000000000000000", "9aab2aeb3faa0a34aea8e2b18ca50da9ae6559e48fd10f6e5c9ca17e"},
};

TEST(AesGcmSiv, Rfc8452Vectors)
{
    for (const auto& v : RFC_VECTORS) {
        const auto key = key_from_hex(v.key);
        const auto nonce = base::from_hex_fixed<12>(v.nonce).value();
        const auto plaintext = base::from_hex(v.plaintext).value();
        const auto aad = base::from_hex(v.aad).value();
        const auto sealed = aes256_gcm_siv_seal(key, nonce, plaintext, aad);
        EXPECT_EQ(base::to_hex(sealed), v.result) << v.plaintext;
        const auto opened = aes256_gcm_siv_open(key, nonce, sealed, aad);
        // ASSERT, because the next line dereferences opened.
        ASSERT_TRUE(opened);
        EXPECT_EQ(base::to_hex(opened->span()), v.plaintext);
    }
}

TEST(AesGcmSiv, RefusesEveryTamperedByteAndShortInput)
{
    const auto key = key_from_hex("0100000000000000000000000000000000000000000000000000000000000000");
    const std::array<std::uint8_t, 12> nonce{3};
    // 37 is not a multiple of 16, so the last block is partial. With the tag the loop flips one
    // bit in 53 positions, covering ciphertext and tag alike.
    const base::Bytes message(37, 0x5a);
    const auto sealed = aes256_gcm_siv_seal(key, nonce, message, base::as_bytes("aad"));
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        auto damaged = sealed;
        damaged[i] ^= 0x01;
        EXPECT_FALSE(aes256_gcm_siv_open(key, nonce, damaged, base::as_bytes("aad"))) << "byte " << i;
    }
    EXPECT_FALSE(aes256_gcm_siv_open(key, nonce, sealed, base::as_bytes("other aad")));
    // 15 bytes are one short of the tag alone.
    EXPECT_FALSE(aes256_gcm_siv_open(key, nonce, base::ByteSpan{sealed}.first(15)));
}

}  // namespace
}  // namespace corvanta::common::cipher
