#pragma once
// The picture sent as an asset's icon when the asset has none of its own: a plain coin
// (default_icon.png, drawn by draw_default_icon.py), 128 x 128 PNG. The UI program
// links the same bytes to tell it from an icon the registry gave.

#include <cstdint>
#include <span>

namespace corvanta::client::assets {

/// The PNG file's bytes.
[[nodiscard]] std::span<const std::uint8_t> default_icon_png();

}  // namespace corvanta::client::assets
