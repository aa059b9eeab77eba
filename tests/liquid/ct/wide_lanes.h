#pragma once
// Tests: the vector lanes switched on or off for a scope, the processor check restored
// however the test ends.

#include "liquid/ct/lanes.h"

namespace corvanta::liquid::ct::test {

struct WideLanes {
    explicit WideLanes(bool on) { set_wide_lanes(on); }
    ~WideLanes() { set_wide_lanes(true); }
    WideLanes(const WideLanes&) = delete;
    WideLanes& operator=(const WideLanes&) = delete;
};

}  // namespace corvanta::liquid::ct::test
