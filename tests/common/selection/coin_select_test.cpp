#include "common/selection/coin_select.h"

#include <gtest/gtest.h>

#include <vector>

namespace cs = corvanta::common::coin_select;
using V = std::vector<std::uint64_t>;

TEST(CoinSelect, SearchCases)
{
    struct Case {
        V values;
        std::uint64_t target;
        std::uint64_t range;
        std::optional<V> expected;
    };
    const std::vector<Case> cases{
        {{5, 3, 2}, 5, 0, V{3, 2}},         // a later solution of equal excess wins
        {{7, 5, 4, 3}, 10, 3, V{7, 3}},     // excess 0 beats 7+5 and 7+4
        {{4, 4}, 5, 0, std::nullopt},       // range 0 needs an exact hit
        {{4, 4}, 8, 0, V{4, 4}},
        {{1, 2}, 4, 10, std::nullopt},      // total below target
        {{10, 1, 1}, 2, 0, V{1, 1}},
        {{}, 0, 0, V{}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cs::branch_and_bound(c.target, c.range, c.values), c.expected) << c.target;
    }
}

TEST(CoinSelect, GreedyAndFallback)
{
    EXPECT_EQ(cs::greedy(5, V{4, 4, 4}), (V{4, 4}));
    EXPECT_EQ(cs::greedy(13, V{4, 4, 4}), std::nullopt);
    EXPECT_EQ(cs::select_exact_or_greedy(5, V{4, 4}), (V{4, 4}));
    EXPECT_EQ(cs::select_exact_or_greedy(7, V{4, 1, 3}), (V{4, 3}));
    for (auto* fn : {&cs::exact_match, &cs::greedy, &cs::select_exact_or_greedy})
        EXPECT_EQ(fn(100, V{1, 2, 3}), std::nullopt);
    EXPECT_EQ(cs::branch_and_bound(100, 5, V{1, 2, 3}), std::nullopt);
}

TEST(CoinSelect, StepLimitBoundsTheSearchButKeepsTheBest)
{
    // 60 odd values and an odd target of an even count cannot be hit; the search must
    // stop at the step limit and still return nothing rather than loop.
    V values(60, 3);
    EXPECT_EQ(cs::exact_match(100, values), std::nullopt);
    // A hit is found long before the limit.
    V many(5000, 7);
    auto hit = cs::branch_and_bound(70, 0, many);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->size(), 10u);
}
