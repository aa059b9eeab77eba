#pragma once
// Addresses of Bitcoin and Elements networks: base58 (P2PKH/P2SH), segwit
// (bech32/bech32m) and, on Elements, their confidential forms (blinded base58,
// blech32/blech32m) that carry the receiver's blinding public key.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "liquid/tx/network.h"
#include "liquid/tx/script.h"

namespace corvanta::liquid {

/// A compressed public key used to blind outputs to an address (33 bytes, valid point).
using BlindingPubKey = std::array<std::uint8_t, 33>;

/// A parsed address: the network it belongs to, the output script it pays, and the
/// blinding key when it is confidential. Variable time.
struct Address {
    Network network = Network::liquid;
    Script script_pubkey;
    std::optional<BlindingPubKey> blinding_pubkey;

    [[nodiscard]] bool is_confidential() const { return blinding_pubkey.has_value(); }
    /// The same address without the blinding key.
    [[nodiscard]] Address unconfidential() const { return Address{network, script_pubkey, std::nullopt}; }
    friend bool operator==(const Address&, const Address&) = default;
};

/// The text of an address: base58 for P2PKH/P2SH, bech32 (v0) or bech32m (v1+) for
/// witness programs; with a blinding key, blinded base58 or blech32/blech32m.
/// Errors (ErrorCode::invalid_input): a script with no address form ("script has no
/// address form"), a blinding key on a Bitcoin network ("network has no confidential
/// addresses"), a blinding key that is not a valid point ("invalid blinding public key").
[[nodiscard]] base::Result<std::string> encode_address(const Address& address);
[[nodiscard]] base::Result<std::string> encode_address(Network network, const Script& script_pubkey,
                                                       const std::optional<BlindingPubKey>& blinding_pubkey = {});

/// Parses `text` as an address of `network` only. Errors (ErrorCode::invalid_input):
/// "address belongs to another network" when the prefix or human-readable part is
/// another known network's; "invalid address" with a reason otherwise (bad checksum,
/// mixed case, wrong encoding for the witness version, bad program length, invalid
/// blinding key, unknown prefix). Variable time.
[[nodiscard]] base::Result<Address> parse_address(std::string_view text, Network network);

/// Parses `text` as an address of whichever network it belongs to (network detection).
/// Bitcoin testnet and regtest share base58 prefixes: such an address reports
/// testnet. Errors: "invalid address" with a reason. Variable time.
[[nodiscard]] base::Result<Address> parse_address_any(std::string_view text);

/// The address check offered to the UI: true when `text` is an address of `network`
/// and, on an Elements network, confidential. Any text (even hostile) is safe.
/// Variable time.
[[nodiscard]] bool address_passes_check(std::string_view text, Network network);

/// The two kinds of address the UI asks about.
enum class AddressKind { bitcoin, liquid };

/// The UI's address check for a client working on `liquid_network`: kind bitcoin passes
/// any address of paired_bitcoin_network(liquid_network) (base58 of the main or test
/// kind accordingly, segwit with that network's human-readable part); kind liquid
/// passes only a confidential address of `liquid_network`. Variable time.
[[nodiscard]] bool check_address(std::string_view text, AddressKind kind, Network liquid_network);

}  // namespace corvanta::liquid
