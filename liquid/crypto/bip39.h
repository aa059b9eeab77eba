#pragma once
// BIP39 mnemonics with the English word list: entropy <-> words, checksum validation,
// seeds (PBKDF2-HMAC-SHA512, 2048 rounds) and fresh 12/24-word mnemonics.
//
// A mnemonic is lower-case English words separated by single ASCII spaces, nothing
// else (no leading, trailing or repeated blanks). The English list is ASCII, so the
// NFKD normalisation BIP39 asks for changes nothing in a valid mnemonic.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "base/bytes.h"
#include "base/error.h"
#include "base/secret.h"

namespace corvanta::liquid {

/// The 2048 English words in BIP39 order (the index is the 11-bit value).
[[nodiscard]] std::span<const std::string_view, 2048> bip39_english_words();

/// Words of `entropy` (16, 20, 24, 28 or 32 bytes -> 12 to 24 words), single-space separated.
/// Errors: another length ("invalid entropy length: expected 16, 20, 24, 28 or 32 bytes").
/// Constant time in: entropy.
[[nodiscard]] base::Result<base::SecretBytes> mnemonic_from_entropy(base::ByteSpan entropy);

/// The entropy of a mnemonic of 12, 15, 18, 21 or 24 words, checksum verified.
/// Errors (invalid_input), checked in this order:
///  - a blank at the start or end, or two blanks in a row: "mnemonic words must be separated by single spaces"
///  - another word count: "invalid mnemonic word count: N (expected 12, 15, 18, 21 or 24)"
///  - a word not in the list: "unknown mnemonic word at position P" (P counts from 1; the word itself is
///    secret and not repeated)
///  - checksum mismatch: "invalid mnemonic checksum"
/// Constant time in: the words' contents (each lookup scans the whole list); variable in their lengths.
[[nodiscard]] base::Result<base::SecretBytes> mnemonic_to_entropy(std::string_view mnemonic);

/// The 64-byte BIP39 seed of a valid mnemonic and a passphrase (may be empty).
/// Errors: the mnemonic's, as mnemonic_to_entropy; a passphrase with a byte above 0x7f
/// ("mnemonic passphrase must be ASCII"): NFKD of non-ASCII text needs Unicode tables we
/// do not carry, and a silently different seed would lose funds.
/// Constant time in: mnemonic contents, passphrase contents.
[[nodiscard]] base::Result<base::Secret<64>> mnemonic_to_seed(std::string_view mnemonic, std::string_view passphrase);

/// A fresh mnemonic of 12 or 24 words from the OS random source.
/// Errors: another count ("unsupported mnemonic word count"), the random source fails.
[[nodiscard]] base::Result<base::SecretBytes> generate_mnemonic(std::size_t word_count);

}  // namespace corvanta::liquid
