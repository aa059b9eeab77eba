/*
 * Checks addresses and mnemonics passed in as C strings, creates new mnemonics, and releases the
 * text handed out. Misuse by the caller, such as a null pointer, invalid UTF-8 or an unknown
 * address type, ends in common::panic, while a well-formed text that merely fails its check
 * returns false. Text from generate_mnemonic12 belongs to the caller until it is given to
 * string_free.
 */
#include <sys/random.h>

#include <cerrno>
#include <cstring>

#include <openssl/crypto.h>

#include "base/secret.h"
#include "client/ffi/ffi_core.h"
#include "common/log/log.h"
#include "common/log/panic_handler.h"
#include "liquid/crypto/bip39.h"
#include "liquid/tx/address.h"

namespace corvanta::client::ffi {
namespace {

// Translates the environment's network into the enum of the liquid library, where regtest is
// called elements_regtest.
liquid::Network liquid_network(env::Env env)
{
    switch (env::env_data(env).network) {
    case env::Network::liquid: return liquid::Network::liquid;
    case env::Network::liquid_testnet: return liquid::Network::liquid_testnet;
    case env::Network::liquid_regtest: return liquid::Network::elements_regtest;
    }
    return liquid::Network::liquid;
}

// The OS random source, in requests of at most 256 bytes (getrandom never returns
// short for those once the pool is initialised).
void os_random(std::span<std::uint8_t> out)
{
    std::size_t done = 0;
    while (done < out.size()) {
        const std::size_t want = std::min<std::size_t>(256, out.size() - done);
        const ssize_t n = ::getrandom(out.data() + done, want, 0);
        if (n < 0) {
            // A signal interrupted the call before any byte was written, so the same request is
            // repeated; other errors stop the program.
            if (errno == EINTR) continue;
            common::panic(std::string{"generating random bytes failed: "} + std::strerror(errno));
        }
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

// `text` must not be null, which callers test first. The result is a view of the caller's memory,
// not a copy, so it is valid only as long as that memory.
std::string_view checked_c_str(const char* text, std::string_view stop_prefix)
{
    const std::string_view view{text};
    if (const auto position = utf8_error_position(view)) {
        common::panic(std::string{stop_prefix} + ": invalid utf-8 sequence at byte " + std::to_string(*position));
    }
    return view;
}

// The client's environment decides the network. Type 2 checks against that Liquid network, type 1
// against the Bitcoin network paired with it.
bool check_addr(std::uint64_t client, const char* addr, std::int32_t addr_type)
{
    const ClientHandle& handle = handle_from(client);
    if (addr == nullptr) common::panic("assertion failed: !addr.is_null()");
    const std::string_view text = checked_c_str(addr, "invalid c-str");
    const liquid::Network network = liquid_network(handle.env);
    switch (addr_type) {
    case 1: return liquid::address_passes_check(text, liquid::paired_bitcoin_network(network));
    case 2: return liquid::address_passes_check(text, network);
    default: common::panic("unexpected type");
    }
}

char* generate_mnemonic12()
{
    CORVANTA_LOG(debug, MODULE, "generate new mnemonic...");
    base::Secret<16> entropy;
    os_random(entropy.mutable_span());
    const auto words = liquid::mnemonic_from_entropy(entropy.span());
    if (!words) common::panic("generating mnemonic failed: " + words.error().text());
    // Allocated with new[] to match the delete[] in string_free; releasing it with free() would be
    // undefined behaviour.
    auto* text = new char[words->size() + 1];
    std::memcpy(text, words->data(), words->size());
    text[words->size()] = '\0';
    return text;
}

bool verify_mnemonic(const char* mnemonic)
{
    if (mnemonic == nullptr) common::panic("assertion failed: !mnemonic.is_null()");
    const std::string_view text{mnemonic};
    if (utf8_error_position(text)) common::panic("unexpected error: mnemonic is not valid UTF-8");
    // Yields no entropy for an invalid phrase, which makes the result false. A valid 15-word
    // phrase has 20 bytes and is false too.
    const auto entropy = liquid::mnemonic_to_entropy(text);
    // 16 bytes of entropy make 12 words, 32 bytes 24; the other valid lengths are refused.
    return entropy && (entropy->size() == 16 || entropy->size() == 32);
}

void string_free(char* text)
{
    if (text == nullptr) return;
    // A plain memset before delete[] could be optimised away; OPENSSL_cleanse is not. The length
    // comes from strlen, so the text must still be terminated.
    OPENSSL_cleanse(text, std::strlen(text));
    delete[] text;
}

}  // namespace corvanta::client::ffi
