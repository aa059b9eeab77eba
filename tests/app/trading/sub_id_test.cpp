// Client sub-ids of the quote requests.
#include <gtest/gtest.h>

#include <set>

#include "app/trading/sub_id.h"

namespace corvanta::app::trading::test {
namespace {

TEST(SubIds, NonNegativeAndFresh)
{
    std::set<std::int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::int64_t id = randomSubId();
        EXPECT_GE(id, 0);
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 2000U);
}

}  // namespace
}  // namespace corvanta::app::trading::test
