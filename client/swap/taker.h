#pragma once
// Accepting a quote: the server's swap PSET is opened and compared with the quote, and
// only then are the offered inputs signed.

#include <optional>
#include <span>

#include "base/error.h"
#include "base/secret.h"
#include "client/swap/quotes.h"
#include "client/swap/sign.h"
#include "liquid/pset/pset.h"

namespace corvanta::client::swap {

/// The server's "get_quote" answer, decoded.
struct SwapOffer {
    liquid::Pset pset;
    base::Secret<32> receive_ephemeral_sk;
    std::optional<base::Secret<32>> change_ephemeral_sk;
};

/// Checks `offer` against the accepted quote and signs the wallet's inputs. In order:
/// verify_swap_amounts with the subscription's offered UTXOs, addresses and the two
/// ephemeral keys (its texts end the accept); the amounts it finds must equal the
/// quote's exactly ("Condition failed: `actual_swap_amounts == expected_swap_amount`");
/// then only the offered outpoints are signed, and a PSET spending any other wallet
/// output is refused ("PSET spends a wallet output that was not offered: ...").
/// Returns the signed PSET; nothing is signed on any failure.
/// Timing: one range-proof rewind per client output plus one signature per client input.
[[nodiscard]] base::Result<liquid::Pset> check_and_sign_taker_swap(const SwapOffer& offer, const StoredQuote& quote,
                                                                   std::span<const WalletOutput> wallet,
                                                                   const SigningKey& key);

}  // namespace corvanta::client::swap
