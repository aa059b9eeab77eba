/*
 * Checks that a secret leaves no copy behind when it is moved, is duplicated only through clone(),
 * and prints as its length instead of its content.
 */
#include "base/secret.h"

#include <gtest/gtest.h>

#include <sstream>

namespace corvanta::base {
namespace {

TEST(Secret, MoveWipesTheSourceAndCloneCopies)
{
    std::array<std::uint8_t, 4> raw{1, 2, 3, 4};
    Secret<4> a{std::span<const std::uint8_t, 4>{raw}};
    Secret<4> b = a.clone();
    EXPECT_TRUE(a == b);
    Secret<4> c = std::move(a);
    EXPECT_TRUE(c == b);
    // The clone b still equals c, so the zero here comes from the move and not from a shared
    // buffer.
    EXPECT_EQ(a.span()[0], 0);  // NOLINT(bugprone-use-after-move): the wipe is the point
    EXPECT_FALSE(a == b);
}

TEST(Secret, PrintsOnlyItsLength)
{
    SecretBytes words{std::string_view{"abandon abandon about"}};
    std::ostringstream out;
    out << words << ' ' << Secret<32>{};
    // 7 + 1 + 7 + 1 + 5 characters make 21; view() still gives the words themselves.
    EXPECT_EQ(out.str(), "<21 bytes> <32 bytes>");
    EXPECT_EQ(words.view(), "abandon abandon about");
    SecretBytes moved = std::move(words);
    EXPECT_TRUE(words.empty());  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(moved.size(), 21u);
}

}  // namespace
}  // namespace corvanta::base
