#pragma once
// The lists compiled into the library, one asset list and one icon list per network.
// They seed the registry files on first start, repair a damaged file, and are laid
// over the local lists in every answer. Trusted as built: not subject to the contract
// check. Variable time. A full snapshot of the public registry is not part of the build (see README).

#include <string_view>

#include "registry/records.h"

namespace corvanta::registry::hard_coded {

/// The compiled-in JSON text of a list.
[[nodiscard]] std::string_view assets_text(RegistryNetwork network);
[[nodiscard]] std::string_view icons_text(RegistryNetwork network);

/// The built-in lists, parsed at every call. The texts are checked by the tests; should
/// one fail to parse, the process stops ("checked at test time").
[[nodiscard]] AssetsMap assets(RegistryNetwork network);
[[nodiscard]] IconsMap icons(RegistryNetwork network);

}  // namespace corvanta::registry::hard_coded
