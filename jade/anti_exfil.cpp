/*
 * Draws the host's random entropy with its commitment, and later checks a returned signature
 * against that entropy. The caller keeps the HostEntropy from fresh_entropy() and passes its
 * entropy to verify() along with the signer's commitment point. verify() recomputes the nonce
 * point the signer had to use and compares its x coordinate with r before running the ordinary
 * ECDSA check. No state is held between calls, so pairing the right entropy with the right
 * signature is up to the caller.
 */
#include "jade/anti_exfil.h"

#include <algorithm>

namespace corvanta::jade::anti_exfil {
namespace {

// The group order n, big-endian.
constexpr Bytes32 ORDER = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                           0xff, 0xff, 0xff, 0xff, 0xfe, 0xba, 0xae, 0xdc, 0xe6, 0xaf, 0x48,
                           0xa0, 0x3b, 0xbf, 0xd2, 0x5e, 0x8c, 0xd0, 0x36, 0x41, 0x41};

// x mod n for a field element x < p (< 2n): at most one subtraction.
Bytes32 reduce_mod_order(Bytes32 x)
{
    // Both arrays are big-endian and equally long, so lexicographic order is numeric order. x
    // equal to n is not less than it and becomes zero.
    if (!std::lexicographical_compare(x.begin(), x.end(), ORDER.begin(), ORDER.end())) {
        int borrow = 0;
        for (int i = 31; i >= 0; --i) {
            // Subtracts from the last byte upwards: 0x00 - 0x41 gives -65, stored as 191 with a
            // borrow of 1 for the next byte.
            const int d = x[static_cast<std::size_t>(i)] - ORDER[static_cast<std::size_t>(i)] - borrow;
            borrow = d < 0 ? 1 : 0;
            x[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(d + (borrow ? 256 : 0));
        }
    }
    return x;
}

std::unexpected<base::Error> crypto_fail(std::string text) { return base::fail(base::ErrorCode::crypto, std::move(text)); }

}  // namespace

Bytes32 host_commitment(const Bytes32& entropy) { return liquid::tagged_hash("s2c/ecdsa/data", entropy); }

base::Result<HostEntropy> fresh_entropy()
{
    HostEntropy out;
    if (auto filled = liquid::random_fill(out.entropy); !filled) return std::unexpected(filled.error());
    out.commitment = host_commitment(out.entropy);
    return out;
}

base::Result<liquid::EcdsaSignature> verify(const liquid::PublicKey& key, const liquid::Digest32& digest,
                                            const Bytes32& entropy, base::ByteSpan signer_commitment,
                                            base::ByteSpan compact_signature)
{
    if (signer_commitment.size() != 33) return crypto_fail("invalid signer commitment");
    auto nonce_point = liquid::PublicKey::parse(signer_commitment);
    if (!nonce_point) return crypto_fail("invalid signer commitment");
    if (compact_signature.size() != 64) return crypto_fail("invalid signature");
    auto sig = liquid::EcdsaSignature::from_compact(compact_signature);
    if (!sig) return crypto_fail("invalid signature");

    // R = R0 + H(R0 || entropy)·G; the signature's r must be x(R) mod n.
    base::Bytes preimage(signer_commitment.begin(), signer_commitment.end());
    preimage.insert(preimage.end(), entropy.begin(), entropy.end());
    const auto tweak = liquid::tagged_hash("s2c/ecdsa/point", preimage);
    auto nonce = nonce_point->tweak_add(tweak);
    if (!nonce) return crypto_fail("signature does not match its commitment");
    const auto compressed = nonce->compressed();
    Bytes32 x{};
    // Skips the leading parity byte of the compressed point, leaving the 32-byte x coordinate.
    std::copy(compressed.begin() + 1, compressed.end(), x.begin());
    const auto r = reduce_mod_order(x);
    // Compares the first 32 bytes, which are r; the size check above guarantees they exist.
    if (!std::equal(r.begin(), r.end(), compact_signature.begin())) {
        return crypto_fail("signature does not match its commitment");
    }
    // Negating s leaves r unchanged, so the comparison above still holds for the normalized
    // signature, and the value returned is the very one verified.
    const auto low_s = sig->normalized();
    if (!liquid::ecdsa_verify(key, digest, low_s)) return crypto_fail("signature does not verify");
    return low_s;
}

}  // namespace corvanta::jade::anti_exfil
