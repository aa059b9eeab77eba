#include "client/assets/default_icon.h"

namespace corvanta::client::assets {
namespace {

// Written from default_icon.png when the tree is configured.
constexpr std::uint8_t PNG[] = {
#include "default_icon_png.inc"
};

}  // namespace

std::span<const std::uint8_t> default_icon_png() { return PNG; }

}  // namespace corvanta::client::assets
