#pragma once
// What signing a site's PSET would do to the user's wallet: the net amount per asset over
// every account the signer holds keys for, the outside recipients and the network fee, and
// the inputs that signing may touch. Only the inputs counted here are ever signed, so the
// amounts shown are the amounts spent.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/secret.h"
#include "liquid/pset/pset.h"
#include "liquid/tx/network.h"
#include "liquid/tx/script.h"
#include "liquid/tx/types.h"

namespace corvanta::client::wallet_connect {

/// The value of one of the wallet's coins.
struct OwnedCoin {
    liquid::AssetId asset;
    std::uint64_t value = 0;
};

/// One account the signer can sign for, read-only. Owner: the caller, for one call.
class AccountView {
public:
    virtual ~AccountView() = default;
    /// The account's unspent coin at `outpoint`, or none.
    [[nodiscard]] virtual std::optional<OwnedCoin> coin(const liquid::OutPoint& outpoint) const = 0;
    /// The blinding private key of `script` when the script is one of the account's, else none.
    [[nodiscard]] virtual std::optional<base::Secret<32>> blinding_key(const liquid::Script& script) const = 0;
};

/// An outside recipient.
struct Recipient {
    std::uint32_t output = 0;  ///< its index among the PSET's outputs
    std::optional<std::string> address;
    std::optional<liquid::AssetId> asset;
    std::optional<std::uint64_t> value;
};

struct SignSummary {
    /// Outputs to the wallet minus inputs of the wallet, per asset.
    std::map<liquid::AssetId, std::int64_t> net;
    std::vector<Recipient> recipients;
    /// Fee outputs per asset.
    std::map<liquid::AssetId, std::uint64_t> fees;
    /// The inputs of the wallet: the only ones signing may touch.
    std::vector<std::uint32_t> own_inputs;
};

/// Sighash types the wallet signs with; anything else lets the site change what is signed.
inline constexpr std::uint32_t SIGHASH_ALL = 1;

/// Summarises `pset` over every account in `accounts`. Errors (invalid_input):
/// "input {i} declares unsupported sighash type {t}" for an input of the wallet;
/// "output {i} of the wallet ..." when an output to the wallet has no readable amount (a
/// blinded one must unblind with the account's key, so a PSET cannot claim more than it pays);
/// an amount sum beyond the money range. Variable time.
[[nodiscard]] base::Result<SignSummary> summarize_pset(const liquid::Pset& pset,
                                                       std::span<const AccountView* const> accounts,
                                                       liquid::Network network);

}  // namespace corvanta::client::wallet_connect
