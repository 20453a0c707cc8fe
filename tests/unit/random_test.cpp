#include "platform/random.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/error.h"

namespace {

using platform::TwisterRandom;

// Chi-square values that a fair die with k faces exceeds once in a thousand
// trials, for k - 1 = 1 to 9 degrees of freedom.
constexpr double kChiSquareLimit[] = {10.83, 13.82, 16.27, 18.47, 20.52, 22.46, 24.32, 26.12, 27.88};

TEST(RandomTest, EveryOutcomeComesUpAboutEquallyOften) {
    TwisterRandom random;
    random.Seed(20240611);
    for (int n = 1; n <= 10; ++n) {
        const int draws = 6000 * n;
        std::vector<int> counts(static_cast<std::size_t>(n));
        for (int i = 0; i < draws; ++i) {
            const int d = random.Draw(n);
            ASSERT_GE(d, 0);
            ASSERT_LT(d, n);
            ++counts[static_cast<std::size_t>(d)];
        }
        if (n == 1) continue;
        const double expected = static_cast<double>(draws) / n;
        double chi_square = 0;
        for (int c : counts) chi_square += (c - expected) * (c - expected) / expected;
        EXPECT_LT(chi_square, kChiSquareLimit[n - 2]) << "n = " << n;
    }
}

TEST(RandomTest, LargeRangesAreNotBiasedTowardLowValues) {
    // 2^32 = 2n + 2^30 for this n: reducing raw output modulo n would make the
    // values below 2^30 turn up three times in four instead of two in three.
    constexpr int kN = 1610612736;
    TwisterRandom random;
    random.Seed(7);
    constexpr int kDraws = 20000;
    int low = 0;
    for (int i = 0; i < kDraws; ++i) low += random.Draw(kN) < (1 << 30) ? 1 : 0;
    EXPECT_NEAR(static_cast<double>(low) / kDraws, 2.0 / 3.0, 0.015);
}

TEST(RandomTest, SeedFixesTheSequenceAndDrawOfOneStillAdvances) {
    constexpr int kWhole = 1 << 30;  // divides 2^32: every draw takes exactly one raw number
    TwisterRandom a;
    TwisterRandom b;
    a.Seed(99);
    b.Seed(99);
    std::vector<int> plain;
    for (int i = 0; i < 8; ++i) plain.push_back(a.Draw(kWhole));
    EXPECT_EQ(b.Draw(1), 0);
    std::vector<int> after_one;
    for (int i = 0; i < 7; ++i) after_one.push_back(b.Draw(kWhole));
    EXPECT_EQ(after_one, std::vector<int>(plain.begin() + 1, plain.end()));

    a.Seed(99);
    EXPECT_EQ(a.Draw(kWhole), plain[0]);
    a.Seed(99 + (std::uint64_t{1} << 32));  // the high half of a seed counts too
    EXPECT_NE(a.Draw(kWhole), plain[0]);
}

TEST(RandomTest, DrawNeedsAtLeastOneOutcome) {
    TwisterRandom random;
    EXPECT_THROW(random.Draw(0), platform::Error);
    EXPECT_THROW(random.Draw(-3), platform::Error);
}

class ScriptedRandom final : public platform::RandomSource {
public:
    int Draw(int) override { return 4; }
    void Seed(std::uint64_t) override {}
};

TEST(RandomTest, ProgramGeneratorIsReplacedForAScopeAndRestoredInNestedOrder) {
    platform::RandomSource& standard = platform::Random();
    ScriptedRandom outer;
    TwisterRandom inner;
    {
        const platform::ScopedRandom outer_in_place(outer);
        {
            const platform::ScopedRandom inner_in_place(inner);
            EXPECT_EQ(&platform::Random(), &inner);
        }
        EXPECT_EQ(&platform::Random(), &outer);
        EXPECT_EQ(platform::Random().Draw(10), 4);
    }
    EXPECT_EQ(&platform::Random(), &standard);
}

TEST(RandomTest, TimeOfDaySeedChangesWithinASecond) {
    const std::uint64_t first = platform::TimeOfDaySeed();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_NE(platform::TimeOfDaySeed(), first);
}

}  // namespace
