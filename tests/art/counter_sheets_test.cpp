// The counter sprite sheets: 80 different shapes, each on black with black
// corners and without holes, and their colours on lilac with no lilac at the rim.
#include <gtest/gtest.h>

#include <vector>

#include "art_files.h"

namespace art_test {
namespace {

constexpr int kCell = 50;
constexpr int kColumns = 10;
constexpr int kRows = 8;
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kLilac{226, 189, 232};

struct Sheets {
    Image mask = LoadPicture("Img_mskbmp");
    Image color = LoadPicture("Img_mskjpg");
};

const Sheets& TheSheets() {
    static const Sheets sheets;
    return sheets;
}

// The cell's white pixels, row by row.
std::vector<bool> ShapeOf(const Image& mask, int c, int r) {
    std::vector<bool> shape;
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) shape.push_back(mask.At(kCell * c + x, kCell * r + y) == kWhite);
    }
    return shape;
}

TEST(CounterSheets, TheMaskIsBlackAndWhiteOnly) {
    for (Rgb p : TheSheets().mask.pixels) ASSERT_TRUE(p == kBlack || p == kWhite);
}

TEST(CounterSheets, AllFourCornersOfEveryMaskCellAreBlack) {
    const Image& mask = TheSheets().mask;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            for (auto [dx, dy] : {std::pair{0, 0}, {kCell - 1, 0}, {0, kCell - 1}, {kCell - 1, kCell - 1}}) {
                EXPECT_EQ(mask.At(kCell * c + dx, kCell * r + dy), kBlack) << "cell (" << c << ", " << r << ")";
            }
        }
    }
}

TEST(CounterSheets, EveryCellHoldsAShapeAndNoTwoCellsAreAlike) {
    std::vector<std::vector<bool>> shapes;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            shapes.push_back(ShapeOf(TheSheets().mask, c, r));
            int white = 0;
            for (bool b : shapes.back()) white += b;
            // A counter must be big enough to see and count: at least a fifth of its cell.
            EXPECT_GE(white, kCell * kCell / 5) << "cell (" << c << ", " << r << ")";
        }
    }
    for (std::size_t a = 0; a < shapes.size(); ++a) {
        for (std::size_t b = a + 1; b < shapes.size(); ++b) {
            EXPECT_NE(shapes[a], shapes[b]) << "cells " << a << " and " << b;
        }
    }
}

TEST(CounterSheets, NoMaskCellHasAnEnclosedHole) {
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const std::vector<bool> shape = ShapeOf(TheSheets().mask, c, r);
            // Black pixels reachable from the cell's edge are surroundings; any other is a hole.
            std::vector<bool> reached(shape.size(), false);
            std::vector<int> stack;
            for (int i = 0; i < kCell; ++i) {
                for (int p : {i, (kCell - 1) * kCell + i, i * kCell, i * kCell + kCell - 1}) {
                    if (!shape[p] && !reached[p]) reached[p] = true, stack.push_back(p);
                }
            }
            while (!stack.empty()) {
                const int p = stack.back();
                stack.pop_back();
                const int x = p % kCell, y = p / kCell;
                for (auto [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                    if (nx < 0 || ny < 0 || nx >= kCell || ny >= kCell) continue;
                    const int q = ny * kCell + nx;
                    if (!shape[q] && !reached[q]) reached[q] = true, stack.push_back(q);
                }
            }
            int holes = 0;
            for (std::size_t p = 0; p < shape.size(); ++p) holes += !shape[p] && !reached[p];
            EXPECT_EQ(holes, 0) << "cell (" << c << ", " << r << ")";
        }
    }
}

// Whether the mask is black all around (x, y) within `reach` pixels.
bool FarFromShape(const Image& mask, int x, int y, int reach) {
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < mask.width && ny < mask.height && mask.At(nx, ny) == kWhite) return false;
        }
    }
    return true;
}

TEST(CounterSheets, TheColourSheetStandsOnPlainLilac) {
    const Sheets& s = TheSheets();
    ASSERT_EQ(s.color.width, s.mask.width);
    ASSERT_EQ(s.color.height, s.mask.height);
    // Clear of the figures and of most of their JPEG ringing, the ground is lilac:
    // on the whole within a level or two, nowhere far off.
    double sum = 0;
    int count = 0;
    for (int y = 0; y < s.mask.height; ++y) {
        for (int x = 0; x < s.mask.width; ++x) {
            if (!FarFromShape(s.mask, x, y, 8)) continue;
            const int d = Distance(s.color.At(x, y), kLilac);
            ASSERT_LE(d, 16) << "(" << x << ", " << y << ")";
            sum += d;
            ++count;
        }
    }
    ASSERT_GT(count, 1000);
    EXPECT_LE(sum / count, 2.0);
}

TEST(CounterSheets, NoLilacFringeShowsAtTheRimOfAKeyedCounter) {
    const Sheets& s = TheSheets();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            // The rim: shape pixels with a black neighbour, the ones the key leaves bare.
            int rim = 0, lilac = 0;
            for (int y = kCell * r + 1; y < kCell * (r + 1) - 1; ++y) {
                for (int x = kCell * c + 1; x < kCell * (c + 1) - 1; ++x) {
                    if (s.mask.At(x, y) != kWhite) continue;
                    if (s.mask.At(x - 1, y) == kWhite && s.mask.At(x + 1, y) == kWhite &&
                        s.mask.At(x, y - 1) == kWhite && s.mask.At(x, y + 1) == kWhite)
                        continue;
                    ++rim;
                    lilac += Distance(s.color.At(x, y), kLilac) <= 16;
                }
            }
            EXPECT_LE(lilac * 20, rim) << "cell (" << c << ", " << r << "): " << lilac << " of " << rim
                                       << " rim pixels are lilac";
        }
    }
}

}  // namespace
}  // namespace art_test
