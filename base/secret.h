#pragma once
// Homes for private values (keys, seeds, mnemonics, blinding factors, PINs, tokens).
// Move-only, wiped on destruction, compared in constant time, never printed.

#include <openssl/crypto.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvanta::base {

/// Fixed-size secret. Constant time in: contents (comparison, copy).
/// Copy only with clone(); the moved-from object is wiped.
template <std::size_t N>
class Secret {
public:
    Secret() = default;
    explicit Secret(std::span<const std::uint8_t, N> bytes) { std::copy(bytes.begin(), bytes.end(), m_bytes.begin()); }
    ~Secret() { wipe(); }

    Secret(const Secret&) = delete;
    Secret& operator=(const Secret&) = delete;
    Secret(Secret&& other) noexcept : m_bytes{other.m_bytes} { other.wipe(); }
    Secret& operator=(Secret&& other) noexcept
    {
        if (this != &other) {
            m_bytes = other.m_bytes;
            other.wipe();
        }
        return *this;
    }

    [[nodiscard]] Secret clone() const { return Secret{std::span<const std::uint8_t, N>{m_bytes}}; }

    [[nodiscard]] std::uint8_t* data() { return m_bytes.data(); }
    [[nodiscard]] const std::uint8_t* data() const { return m_bytes.data(); }
    [[nodiscard]] static constexpr std::size_t size() { return N; }
    [[nodiscard]] std::span<const std::uint8_t, N> span() const { return std::span<const std::uint8_t, N>{m_bytes}; }
    [[nodiscard]] std::span<std::uint8_t, N> mutable_span() { return std::span<std::uint8_t, N>{m_bytes}; }

    void wipe() { OPENSSL_cleanse(m_bytes.data(), N); }

    friend bool operator==(const Secret& a, const Secret& b) { return CRYPTO_memcmp(a.data(), b.data(), N) == 0; }
    friend std::ostream& operator<<(std::ostream& os, const Secret&) { return os << '<' << N << " bytes>"; }

private:
    std::array<std::uint8_t, N> m_bytes{};
};

/// Variable-size secret (mnemonic text, seed, PIN, token). Same rules as Secret<N>;
/// the length itself is not secret.
class SecretBytes {
public:
    SecretBytes() = default;
    explicit SecretBytes(std::span<const std::uint8_t> bytes) : m_bytes(bytes.begin(), bytes.end()) {}
    explicit SecretBytes(std::string_view text) : m_bytes(text.begin(), text.end()) {}
    explicit SecretBytes(std::size_t size) : m_bytes(size) {}
    ~SecretBytes() { wipe(); }

    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;
    SecretBytes(SecretBytes&& other) noexcept : m_bytes{std::move(other.m_bytes)} { other.m_bytes.clear(); }
    SecretBytes& operator=(SecretBytes&& other) noexcept
    {
        if (this != &other) {
            wipe();
            m_bytes = std::move(other.m_bytes);
            other.m_bytes.clear();
        }
        return *this;
    }

    [[nodiscard]] SecretBytes clone() const { return SecretBytes{std::span<const std::uint8_t>{m_bytes}}; }

    [[nodiscard]] std::uint8_t* data() { return m_bytes.data(); }
    [[nodiscard]] const std::uint8_t* data() const { return m_bytes.data(); }
    [[nodiscard]] std::size_t size() const { return m_bytes.size(); }
    [[nodiscard]] bool empty() const { return m_bytes.empty(); }
    [[nodiscard]] std::span<const std::uint8_t> span() const { return m_bytes; }
    /// The contents as text (for mnemonics and PINs handed to parsers). The view dies with this object.
    [[nodiscard]] std::string_view view() const
    {
        return {reinterpret_cast<const char*>(m_bytes.data()), m_bytes.size()};
    }

    /// Wipes and empties. Growth never reallocates silently: callers size up front.
    void wipe()
    {
        if (!m_bytes.empty()) OPENSSL_cleanse(m_bytes.data(), m_bytes.size());
        m_bytes.clear();
    }

    friend bool operator==(const SecretBytes& a, const SecretBytes& b)
    {
        return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
    }
    friend std::ostream& operator<<(std::ostream& os, const SecretBytes& s) { return os << '<' << s.size() << " bytes>"; }

private:
    std::vector<std::uint8_t> m_bytes;
};

/// The masked form used in every log line: "<N bytes>".
[[nodiscard]] inline std::string mask_length(std::size_t size) { return "<" + std::to_string(size) + " bytes>"; }

}  // namespace corvanta::base
