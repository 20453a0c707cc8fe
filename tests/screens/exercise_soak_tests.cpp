// A long random session: clicks, keys, level changes, closing and Play, on the
// virtual clock. After every event the exercise's state must still make sense,
// and memory must not grow with the number of problems played. The heap is
// compared between two late checkpoints: what the first events allocate once
// (pictures decoded on first use, the allocator's own pools) is no leak.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <random>
#include <string>

#include "menu/mainUnit.h"
#include "tests/screens/exercise_fixture.h"

namespace countup_test {
namespace {

// Real draws, but the same ones every run: reseeding from the time of day is ignored.
class FixedTwister final : public platform::RandomSource {
public:
    int Draw(int n) override { return inner_.Draw(n); }
    void Seed(std::uint64_t) override {}

private:
    platform::TwisterRandom inner_;
};

::testing::AssertionResult StateMakesSense(bool started) {
    if (Level < 1 || Level > 3) return ::testing::AssertionFailure() << "Level " << Level;
    if (Stage < 1 || Stage > 5) return ::testing::AssertionFailure() << "Stage " << Stage;
    if (RewardNo < 1 || RewardNo > 20) return ::testing::AssertionFailure() << "RewardNo " << RewardNo;
    if (DigitPos < 1 || DigitPos > 2) return ::testing::AssertionFailure() << "DigitPos " << DigitPos;
    if (Stage == 4) return ::testing::AssertionFailure() << "stage 4 outlived its cue";
    if (!started) return ::testing::AssertionSuccess();
    if (Sum != OperandA + OperandB) return ::testing::AssertionFailure() << "Sum " << Sum;
    if (OperandA < 1 || OperandA > 10 || OperandB < 1 || OperandB > 10)
        return ::testing::AssertionFailure() << "addends " << OperandA << ", " << OperandB;
    if (RowTopA != (OperandA < 6 ? 70 : 45) || RowTopB != (OperandB < 6 ? 70 : 45))
        return ::testing::AssertionFailure() << "row tops " << RowTopA << ", " << RowTopB;
    if (Stage <= 3) {
        const int expected = Stage == 1 ? OperandA : Stage == 2 ? OperandB : Sum;
        if (DigitPos > static_cast<int>(std::to_string(expected).size()))
            return ::testing::AssertionFailure() << "DigitPos " << DigitPos << " past " << expected;
    }
    return ::testing::AssertionSuccess();
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }
constexpr std::size_t kHeapSlack = 64 * 1024;

TEST_F(ExerciseTest, ALongRandomSessionKeepsTheStateSoundAndMemoryFlat) {
    FixedTwister draws;
    const platform::ScopedRandom draws_in_place(draws);
    const char* env = std::getenv("COUNTUP_SOAK_EVENTS");
    const int events = env ? std::atoi(env) : 200000;
    std::mt19937 pick(20261212);
    auto chance = [&](int percent) { return static_cast<int>(pick() % 100) < percent; };

    // The focus ring keeps a copy of its window's pixels while it shows, and a
    // random Tab may have shown it; a right-button press hides it and does
    // nothing else, so both measurements see the windows without it.
    const auto hide_focus_ring = [&] {
        const std::int64_t t = backend.NowMs() + 1;
        if (FormPlus->Visible())
            backend.PostClick(FormPlus->Handle(), kBackground, platform::MouseButton::Right, t);
        else
            backend.PostClick(Form1->Handle(), {5, 5}, platform::MouseButton::Right, t);
        Settle();
    };
    bool started = false;
    std::size_t heap_at_half = 0;
    int solved = 0;
    for (int i = 0; i < events; ++i) {
        if (i % 1000 == 0) backend.ClearSoundCalls();  // the log keeps every clip
        if (i == events / 2) {
            backend.ClearSoundCalls();
            hide_focus_ring();
            heap_at_half = HeapInUse();
        }
        const std::int64_t t = backend.NowMs() + 1 + static_cast<int>(pick() % 700);
        if (!FormPlus->Visible()) {
            if (chance(90))
                backend.PostClick(Form1->Handle(), Middle(Form1->Imgplay.Bounds()), platform::MouseButton::Left, t);
            else
                backend.PostClick(Form1->Handle(), Middle(Form1->Imgminus.Bounds()), platform::MouseButton::Left, t);
            if (chance(10))
                backend.PostClick(Form1->Handle(), Middle(Form1->Imgplus.Bounds()), platform::MouseButton::Left, t);
        } else if (Stage <= 3 && chance(60)) {
            // Mostly the right next digit, so that problems get solved.
            const int expected = Stage == 1 ? OperandA : Stage == 2 ? OperandB : Sum;
            const std::string text = std::to_string(expected);
            const int digit = chance(85) && started ? text[DigitPos - 1] - '0' : static_cast<int>(pick() % 10);
            backend.PostClick(FormPlus->Handle(), DigitButton(digit), platform::MouseButton::Left, t);
        } else {
            const int kind = static_cast<int>(pick() % 10);
            const platform::MouseButton button =
                chance(80) ? platform::MouseButton::Left : platform::MouseButton::Right;
            switch (kind) {
                case 0: backend.PostClick(FormPlus->Handle(), kBackground, button, t); break;
                case 1: backend.PostKey({platform::SpecialKey::None, 'a', false}, t); break;
                case 2: backend.PostKey({platform::SpecialKey::Tab, 0, false}, t); break;
                case 3: backend.PostClick(FormPlus->Handle(), Middle(FormPlus->Imglev_up.Bounds()), button, t); break;
                case 4: backend.PostClick(FormPlus->Handle(), Middle(FormPlus->Imglev_dn.Bounds()), button, t); break;
                case 5:
                    backend.PostMouseDown(FormPlus->Handle(), Middle(FormPlus->Imglev_up.Bounds()), button, t);
                    backend.PostMouseUp(FormPlus->Handle(), {500, 500}, button, t + 30);
                    break;
                case 6:
                    if (chance(20))
                        backend.PostClick(FormPlus->Handle(), Middle(FormPlus->ImgClose.Bounds()), button, t);
                    break;
                case 7: backend.PostExpose(FormPlus->Handle(), {100, 100, 400, 300}, t); break;
                default:
                    backend.PostClick(FormPlus->Handle(), DigitButton(static_cast<int>(pick() % 10)), button, t);
                    break;
            }
        }
        const int stage_before = Stage;
        Settle();
        if (OperandA != 0) started = true;
        if (stage_before <= 3 && Stage == 5) ++solved;
        ASSERT_TRUE(StateMakesSense(started)) << "after event " << i;
    }
    EXPECT_GT(solved, events / 100);
    EXPECT_TRUE(backend.Messages().empty());
    backend.ClearSoundCalls();
    hide_focus_ring();
#if !defined(__SANITIZE_ADDRESS__)
    // A few kilobytes of slack for the allocator's own bookkeeping.
    EXPECT_LT(HeapInUse(), heap_at_half + kHeapSlack);
#endif
}

}  // namespace
}  // namespace countup_test
