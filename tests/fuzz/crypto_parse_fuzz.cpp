// Outside text and bytes the key layer reads: extended keys (from a hardware wallet or
// an import), derivation paths, mnemonics typed by the user, DER signatures and public
// keys from peers. The first byte picks the parser; every accepted input must write
// back to the same text or bytes, since each of these encodings is canonical.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "liquid/crypto/bip32.h"
#include "liquid/crypto/bip39.h"
#include "liquid/crypto/keys.h"

namespace {

void check(bool ok)
{
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvanta;
    using namespace corvanta::liquid;
    if (size == 0) return 0;
    const base::ByteSpan bytes{data + 1, size - 1};
    const std::string_view text{reinterpret_cast<const char*>(data + 1), size - 1};
    switch (data[0] % 6) {
    case 0:
        if (auto key = ExtendedPublicKey::from_base58(text)) {
            check(key->to_base58() == text);
            if (key->depth() < 255) (void)key->derive(7);
        }
        break;
    case 1:
        if (auto key = ExtendedPrivateKey::from_base58(text)) check(key->to_base58().view() == text);
        break;
    case 2:
        if (auto path = parse_bip32_path(text)) check(parse_bip32_path(format_bip32_path(*path)).value() == *path);
        break;
    case 3:
        if (auto entropy = mnemonic_to_entropy(text)) check(mnemonic_from_entropy(entropy->span()).value().view() == text);
        break;
    case 4:
        if (auto sig = EcdsaSignature::from_der(bytes)) {
            const auto der = sig->der();
            check(base::ByteSpan{der}.size() == bytes.size() && std::equal(der.begin(), der.end(), bytes.begin()));
        }
        break;
    case 5:
        if (auto key = PublicKey::parse(bytes)) {
            check(bytes.size() == 33 ? key->compressed().size() == 33 &&
                                           std::equal(bytes.begin(), bytes.end(), key->compressed().begin())
                                     : std::equal(bytes.begin(), bytes.end(), key->uncompressed().begin()));
        }
        break;
    }
    return 0;
}
