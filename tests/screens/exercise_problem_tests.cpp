// Setting up a problem: the addends drawn for each level, the counters that show
// them, and the wipe of everything the previous problem left on the screen.
#include <gtest/gtest.h>

#include "assets/Unitimage.h"
#include "exercise/layout.h"
#include "tests/screens/exercise_fixture.h"

namespace countup_test {
namespace {

using platform::Point;
using platform::Rect;

// The counter panel's area, starting where Img_zapl is drawn at (40, 40); counter comparisons look
// only inside it.
const Rect kPanels{40, 40, 674, 154};

struct DrawCase {
    const char* name;
    int level;
    std::vector<int> draws;
    int a, b;
    int row_top_a, row_top_b;
    // Each addend is its draw plus one, so draws of {1, 2} give 2 + 3.
    std::vector<int> asked;  // the n of each of the problem's four draws
};

class ProblemDrawTest : public ExerciseTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(ProblemDrawTest, AddendsComeFromFourDrawsInTheirOrder) {
    const DrawCase& c = GetParam();
    Play();
    // Level 1 is the starting level, so level − 1 clicks on the up arrow reach the wanted level,
    // which only the next problem uses.
    for (int i = 1; i < c.level; ++i) Click(FormPlus, Middle(FormPlus->Imglev_up.Bounds()));
    Solve();
    // Cleared after Solve, so that asked holds only the new problem's four draws.
    random.asked.clear();
    for (int d : c.draws) random.Push({d});
    ClickBackground();
    EXPECT_EQ(OperandA, c.a);
    EXPECT_EQ(OperandB, c.b);
    EXPECT_EQ(Sum, c.a + c.b);
    EXPECT_EQ(RowTopA, c.row_top_a);
    EXPECT_EQ(RowTopB, c.row_top_b);
    EXPECT_EQ(random.asked, c.asked);
}

// In Level1Middle the second draw's range is 3, which is 5 − 2: at level 1 it shrinks with the
// first addend. In all cases the last two draws range over 10 and 8. The row tops are 70 for five
// counters or fewer and 45 for six or more.
INSTANTIATE_TEST_SUITE_P(Levels, ProblemDrawTest,
                         ::testing::Values(DrawCase{"Level1Smallest", 1, {0, 0, 0, 0}, 1, 1, 70, 70, {4, 4, 10, 8}},
                                           DrawCase{"Level2Smallest", 2, {0, 0, 0, 0}, 1, 1, 70, 70, {9, 9, 10, 8}},
                                           DrawCase{"Level3Smallest", 3, {0, 0, 0, 0}, 1, 1, 70, 70, {10, 10, 10, 8}},
                                           // With 4 first, the second addend can only be 1, yet its draw is made.
                                           DrawCase{"Level1Largest", 1, {3, 0, 9, 7}, 4, 1, 70, 70, {4, 1, 10, 8}},
                                           DrawCase{"Level2Largest", 2, {8, 0, 9, 7}, 9, 1, 45, 70, {9, 1, 10, 8}},
                                           DrawCase{"Level3Largest", 3, {9, 9, 9, 7}, 10, 10, 45, 45, {10, 10, 10, 8}},
                                           DrawCase{"Level1Middle", 1, {1, 2, 3, 3}, 2, 3, 70, 70, {4, 3, 10, 8}},
                                           DrawCase{"Level2FiveAndSix", 2, {4, 4, 0, 0}, 5, 5, 70, 70, {9, 5, 10, 8}},
                                           DrawCase{
                                               "Level3FiveAndSix", 3, {4, 5, 0, 0}, 5, 6, 70, 45, {10, 10, 10, 8}}),
                         [](const auto& p) { return std::string(p.param.name); });

// The counter of cell (column, row) as it should look keyed onto `below`: the
// colour sheet where the mask is white, `below` where it is black.
platform::Bitmap CounterOver(const platform::Bitmap& below, int column, int row, Point at) {
    // Starts as a copy of below, so pixels outside the 50×50 counter stay as they were.
    platform::Bitmap out = below;
    const platform::Bitmap& mask = FormImage->Img_mskbmp.Pixels();
    const platform::Bitmap& colour = FormImage->Img_mskjpg.Pixels();
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            if (mask.Pixel(50 * column + x, 50 * row + y) != platform::kBlack)
                out.SetPixel(at.x + x, at.y + y, colour.Pixel(50 * column + x, 50 * row + y));
    return out;
}

struct PlaceCase {
    int a, b;
    std::vector<Point> places;  // group A's counters, then group B's
};

class CounterPlaceTest : public ExerciseTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(CounterPlaceTest, CountersStandAtTheirPlacesOverThePlainPanel) {
    const PlaceCase& c = GetParam();
    Play();
    // The down arrow wraps level 1 round to level 3, which the next problem uses.
    Click(FormPlus, Middle(FormPlus->Imglev_dn.Bounds()));  // level 3 allows any pair
    Solve();
    // The addends a and b come from draws a − 1 and b − 1, and every counter uses cell (4, 2).
    random.Push({c.a - 1, c.b - 1, 4, 2});
    ClickBackground();
    // The expected picture is the current screen with the plain panel drawn over it; the counters
    // are then keyed on one by one.
    platform::Bitmap expected = DrawnOver(Screen(FormPlus), FormImage->Img_zapl, {40, 40});
    for (const Point& p : c.places) expected = CounterOver(expected, 4, 2, p);
    EXPECT_TRUE(SameIn(Screen(FormPlus), expected, kPanels));
}

INSTANTIATE_TEST_SUITE_P(
    GroupSizes, CounterPlaceTest,
    ::testing::Values(PlaceCase{1, 5, {{60, 70}, {390, 70}, {445, 70}, {500, 70}, {555, 70}, {610, 70}}},
                      PlaceCase{6, 1, {{60, 45}, {115, 45}, {170, 45}, {225, 45}, {280, 45}, {65, 100}, {390, 70}}},
                      PlaceCase{
                          10, 10, {{60, 45},   {115, 45},  {170, 45},  {225, 45},  {280, 45},  {65, 100}, {120, 100},
                                   {175, 100}, {230, 100}, {285, 100}, {390, 45},  {445, 45},  {500, 45}, {555, 45},
                                   {610, 45},  {395, 100}, {450, 100}, {505, 100}, {560, 100}, {615, 100}}}));

TEST_F(ExerciseTest, TheCellComesFromTheThirdAndFourthDraws) {
    struct Cell {
        int column, row;
    };
    // These are the corners of the cell draws' ranges, 10 columns by 8 rows.
    for (const Cell cell : {Cell{0, 0}, Cell{9, 7}}) {
        Play({0, 0, cell.column, cell.row});
        const platform::Bitmap panel = DrawnOver(Screen(FormPlus), FormImage->Img_zapl, {40, 40});
        const platform::Bitmap expected =
            CounterOver(CounterOver(panel, cell.column, cell.row, {60, 70}), cell.column, cell.row, {390, 70});
        EXPECT_TRUE(SameIn(Screen(FormPlus), expected, kPanels)) << "cell " << cell.column << ", " << cell.row;
        // Closing lets the next Play set up a fresh problem from the next four draws.
        CloseScreen();
    }
}

TEST_F(ExerciseTest, ANewProblemLeavesEmptyFieldsAndAnEmptyRewardBox) {
    Play();
    Click(FormPlus, Middle(FormPlus->Imglev_up.Bounds()));
    Solve();
    random.Push({8, 0, 0, 0});  // level 2: 9 + 1 = 10, two digits in the sum
    ClickBackground();
    Solve();
    // The two-digit sum makes sure the fields held more than one digit before the wipe.
    ASSERT_EQ(Stage, 5);
    const platform::Bitmap& background = FormImage->Imagefonplus.Pixels();
    // The reward has to differ from the background here, or the later check on the strip would
    // prove nothing.
    ASSERT_FALSE(SameIn(Screen(FormPlus), background, layout::kRewardBox)) << "a reward should be showing";
    random.Push({0, 0, 0, 0});
    ClickBackground();
    const platform::Bitmap& screen = Screen(FormPlus);
    // Each field must match its empty image, 66×50, at x 39, 150 and 263 on the row at y 168.
    EXPECT_TRUE(SameIn(screen, DrawnOver(screen, FormImage->Img_foncf1, {39, 168}), Rect::FromSize(39, 168, 66, 50)));
    EXPECT_TRUE(SameIn(screen, DrawnOver(screen, FormImage->Img_foncf2, {150, 168}), Rect::FromSize(150, 168, 66, 50)));
    EXPECT_TRUE(SameIn(screen, DrawnOver(screen, FormImage->Img_fonres, {263, 168}), Rect::FromSize(263, 168, 66, 50)));
    EXPECT_TRUE(SameIn(screen, background, layout::kStrip));
}

}  // namespace
}  // namespace countup_test
