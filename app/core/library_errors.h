#pragma once
// The library reports some failures only as text. Those texts are turned into kinds
// here, in one place, and the rest of the program decides by kind.

#include <string_view>

namespace corvanta::app {

enum class LoginErrorKind {
    /// The stored Jade cannot be used as it is: not initialised, its port could not be
    /// opened or written to, or it was set up for another network. The program forgets
    /// the stored Jade id.
    jadeUnusable,
    /// The Jade was reached but did not do its part: unplugged or silent while in use,
    /// its unlock refused, or an error of its own. The stored Jade stays.
    jadeFailed,
    /// Anything else: the network or the servers behind it among them.
    other,
};

/// The kind of a login's `errorMsg`; only the failure of a login with a Jade id
/// (`jadeLogin`) can be about the Jade.
[[nodiscard]] LoginErrorKind loginErrorKind(std::string_view errorMsg, bool jadeLogin);

}  // namespace corvanta::app
