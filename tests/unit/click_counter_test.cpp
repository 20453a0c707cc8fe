/*
 * Tests ClickCounter, which turns a stream of presses into a click count. A press continues the
 * run when it comes from the same window and button, near the previous spot and soon enough after
 * it; otherwise the count starts again at 1. Each table case feeds a fresh counter in order and
 * compares every returned count. Timestamps are unsigned 32-bit values that wrap, so the spacing
 * is expected to be measured across the wrap.
 */
#include "platform/click_counter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using platform::ClickCounter;
using platform::MouseButton;
using platform::Point;
using platform::Press;

// This is the largest 32-bit timestamp; the one after it wraps to 0.
constexpr std::uint32_t kWrapEnd = 0xFFFFFFFFu;

TEST(ClickCounterTest, CountsQuickPressesOfOneButtonAtOneSpotOfOneWindow) {
    const struct {
        const char* name;
        std::vector<Press> presses;
        std::vector<int> counts;
    } cases[] = {
        {"a single press", {{1, MouseButton::Left, {10, 10}, 1000}}, {1}},
        {"double click", {{1, MouseButton::Left, {10, 10}, 1000}, {1, MouseButton::Left, {10, 10}, 1200}}, {1, 2}},
        {"triple and a fourth",
         {{1, MouseButton::Left, {10, 10}, 0},
          {1, MouseButton::Left, {10, 10}, 100},
          {1, MouseButton::Left, {10, 10}, 200},
          {1, MouseButton::Left, {10, 10}, 300}},
         {1, 2, 3, 4}},
        {"spacing at the limit and just past it",
         {{1, MouseButton::Left, {10, 10}, 1000},
          {1, MouseButton::Left, {10, 10}, 1500},
          {1, MouseButton::Left, {10, 10}, 2001}},
         {1, 2, 1}},
        {"spacing counts from the press before, not the first",
         {{1, MouseButton::Left, {10, 10}, 0},
          {1, MouseButton::Left, {10, 10}, 400},
          {1, MouseButton::Left, {10, 10}, 800}},
         {1, 2, 3}},
        {"the pointer wandered the slop and then further",
         {{1, MouseButton::Left, {10, 10}, 0},
          {1, MouseButton::Left, {14, 6}, 100},
          {1, MouseButton::Left, {19, 6}, 200}},
         {1, 2, 1}},
        {"another button starts anew",
         {{1, MouseButton::Left, {10, 10}, 0}, {1, MouseButton::Right, {10, 10}, 100}},
         {1, 1}},
        {"a quick press on another window starts anew",
         {{1, MouseButton::Left, {10, 10}, 0},
          {2, MouseButton::Left, {10, 10}, 100},
          {1, MouseButton::Left, {10, 10}, 200}},
         {1, 1, 1}},
        {"across the server clock's wrap",
         {{1, MouseButton::Left, {10, 10}, kWrapEnd - 99}, {1, MouseButton::Left, {10, 10}, 200}},
         {1, 2}},
        {"across the wrap but too slow",
         {{1, MouseButton::Left, {10, 10}, kWrapEnd - 299}, {1, MouseButton::Left, {10, 10}, 300}},
         {1, 1}},
        {"a press stamped before the last one",
         {{1, MouseButton::Left, {10, 10}, 1000}, {1, MouseButton::Left, {10, 10}, 900}},
         {1, 1}},
        {"the very first press at time zero and spot zero",
         {{1, MouseButton::Left, {0, 0}, 0}, {1, MouseButton::Left, {0, 0}, 0}},
         {1, 2}},
    };
    // Worked spacing: 1000 to 1500 continues but 1500 to 2001 does not, so a gap of 500 is within
    // the limit. From kWrapEnd - 99 to 200 is 100 + 200 = 300 after the wrap, which continues,
    // while kWrapEnd - 299 to 300 is 600, which does not. A move of 4 on each axis stays near; a
    // further 5 does not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new counter for every case keeps one case's presses out of the next.
        ClickCounter counter;
        std::vector<int> counts;
        for (const Press& press : c.presses) counts.push_back(counter.Count(press));
        EXPECT_EQ(counts, c.counts);
    }
}

// FreshFrom gives the first stamp that no longer continues the run. The press lies 100 before the
// wrap, so the boundary is checked where the stamps wrap, and the stamp just before it must still
// continue.
TEST(ClickCounterTest, APressFromTheFreshTimeOnStartsAnew) {
    ClickCounter counter;
    counter.Count({1, MouseButton::Left, {5, 5}, kWrapEnd - 100});
    const Press before{1, MouseButton::Left, {5, 5}, counter.FreshFrom() - 1};
    const Press at{1, MouseButton::Left, {5, 5}, counter.FreshFrom()};
    EXPECT_TRUE(counter.Continues(before));
    EXPECT_FALSE(counter.Continues(at));
    EXPECT_EQ(counter.Count(at), 1);
}

}  // namespace
