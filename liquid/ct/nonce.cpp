#include "liquid/ct/nonce.h"

#include <openssl/crypto.h>
#include <secp256k1.h>
#include <secp256k1_ecdh.h>

#include "liquid/crypto/hash.h"

namespace corvanta::liquid::ct {
namespace {

const secp256k1_context* context()
{
    static secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    return ctx;
}

}  // namespace

base::Result<base::Secret<32>> ecdh_nonce(std::span<const std::uint8_t, 33> public_key,
                                          const base::Secret<32>& private_key)
{
    secp256k1_pubkey pub;
    if (secp256k1_ec_pubkey_parse(context(), &pub, public_key.data(), public_key.size()) != 1) {
        return base::fail(base::ErrorCode::invalid_input, "invalid ECDH public key");
    }
    // The default hash of libsecp256k1's ECDH is SHA256 of the compressed shared point,
    // which is the first of the two hashes.
    base::Secret<32> shared;
    if (secp256k1_ecdh(context(), shared.data(), &pub, private_key.data(), nullptr, nullptr) != 1) {
        return base::fail(base::ErrorCode::invalid_input, "invalid ECDH private key");
    }
    Digest32 nonce = sha256(shared.span());
    base::Secret<32> out{std::span<const std::uint8_t, 32>{nonce}};
    OPENSSL_cleanse(nonce.data(), nonce.size());
    return out;
}

}  // namespace corvanta::liquid::ct
