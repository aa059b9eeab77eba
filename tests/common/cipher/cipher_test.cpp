#include "common/cipher/cipher.h"

#include <gtest/gtest.h>

namespace corvanta::common::cipher {
namespace {

TEST(Cipher, HkdfMatchesRfc5869Shape)
{
    // RFC 5869 test case 3 uses an empty salt (equivalent to the all-zero salt) and empty
    // info; its first 32 bytes of output are what derive_key gives for an empty label.
    const base::Bytes ikm(22, 0x0b);
    EXPECT_EQ(base::to_hex(derive_key(ikm, "").span()),
              "8da4e775a563c18f715f802a063c5a31b8a11f5c5ee1879ec3454e5f3c738d2d");
    EXPECT_FALSE(derive_key(ikm, "amp password") == derive_key(ikm, "amp login"));
}

TEST(Cipher, BlobsUseFreshNoncesAndRefuseOtherKeys)
{
    const Cipher cipher{derive_key(base::as_bytes("wallet secret"), "cache key")};
    const Cipher other{derive_key(base::as_bytes("wallet secret"), "another key")};
    const auto plaintext = base::as_bytes("hello cache");
    const auto a = cipher.encrypt(plaintext);
    const auto b = cipher.encrypt(plaintext);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.size(), 12 + plaintext.size() + 16);
    EXPECT_EQ(cipher.decrypt(a)->view(), "hello cache");
    EXPECT_EQ(cipher.decrypt(b)->view(), "hello cache");
    EXPECT_FALSE(other.decrypt(a));
    EXPECT_FALSE(cipher.decrypt(base::ByteSpan{a}.first(11)));
    EXPECT_FALSE(cipher.decrypt(base::ByteSpan{a}.first(12)));
}

}  // namespace
}  // namespace corvanta::common::cipher
