#include "counter_cell.h"

#include <vector>

#include "canvas.h"
#include "palette.h"
#include "shapes.h"

namespace artgen {
namespace {

constexpr int N = kCellSize;
// Coverage from which a pixel belongs to the shape: half, so that the shape keeps
// the figure's outline where its edge is antialiased.
constexpr unsigned kShapeAlpha = 128;
// Separate bits of shape smaller than this are crumbs of thin lines (strings,
// whiskers) that would show as loose dots on the screen.
constexpr int kSmallestPart = 8;

bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < N && y < N; }

// Labels the 4-connected regions of the cells where `set` equals `value`.
std::vector<int> Regions(const std::array<bool, N * N>& set, bool value, std::vector<int>& sizes) {
    std::vector<int> label(N * N, -1);
    std::vector<int> stack;
    for (int start = 0; start < N * N; ++start) {
        if (set[start] != value || label[start] >= 0) continue;
        const int id = static_cast<int>(sizes.size());
        sizes.push_back(0);
        stack.push_back(start);
        label[start] = id;
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            ++sizes[id];
            const int x = p % N, y = p / N;
            const int nx[4] = {x - 1, x + 1, x, x};
            const int ny[4] = {y, y, y - 1, y + 1};
            for (int k = 0; k < 4; ++k) {
                if (!Inside(nx[k], ny[k])) continue;
                const int q = ny[k] * N + nx[k];
                if (set[q] == value && label[q] < 0) {
                    label[q] = id;
                    stack.push_back(q);
                }
            }
        }
    }
    return label;
}

// Background regions that do not touch the cell's edge are holes: a keyed
// counter would show specks of the panel through them.
void FillHoles(CounterCell& cell) {
    std::vector<int> groundSizes;
    const std::vector<int> groundLabel = Regions(cell.shape, false, groundSizes);
    std::vector<bool> open(groundSizes.size(), false);
    for (int i = 0; i < N; ++i) {
        for (int p : {i, (N - 1) * N + i, i * N, i * N + N - 1}) {
            if (groundLabel[p] >= 0) open[groundLabel[p]] = true;
        }
    }
    for (int p = 0; p < N * N; ++p) {
        if (groundLabel[p] >= 0 && !open[groundLabel[p]]) {
            cell.shape[p] = true;
            ++cell.holesFilled;
        }
    }
}

// The pixels outside `inside` that touch it, diagonals included.
std::vector<bool> RingAround(const std::vector<bool>& inside) {
    std::vector<bool> ring(N * N, false);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            if (inside[y * N + x]) continue;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (Inside(x + dx, y + dy) && inside[(y + dy) * N + x + dx]) ring[y * N + x] = true;
                }
            }
        }
    }
    return ring;
}

// Grows the known colours into the wanted pixels a ring at a time, each new pixel
// the mean of its known neighbours of the ring before. Returns what stayed unknown.
std::vector<bool> Grow(CounterCell& cell, std::vector<bool> known, std::vector<bool> wanted) {
    for (bool grew = true; grew;) {
        grew = false;
        std::vector<bool> next = known;
        for (int y = 0; y < N; ++y) {
            for (int x = 0; x < N; ++x) {
                const int p = y * N + x;
                if (!wanted[p]) continue;
                unsigned r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (!Inside(x + dx, y + dy) || !known[(y + dy) * N + x + dx]) continue;
                        const Rgb c = cell.color[(y + dy) * N + x + dx];
                        r += c.r, g += c.g, b += c.b, ++n;
                    }
                }
                if (n == 0) continue;
                cell.color[p] =
                    Rgb{static_cast<std::uint8_t>((r + n / 2) / n), static_cast<std::uint8_t>((g + n / 2) / n),
                        static_cast<std::uint8_t>((b + n / 2) / n)};
                next[p] = true;
                wanted[p] = false;
                grew = true;
            }
        }
        known = std::move(next);
    }
    return wanted;
}

// How much of the outline's colour is dark ink, the rest the figure's own colour
// beside it: dark enough to stand out of both pale panels, tinted so that it
// reads as the figure's edge rather than a black frame.
constexpr double kOutlineInk = 0.72;

}  // namespace

CounterCell MakeCounterCell(EmojiFont& font, char32_t codepoint, Rgb ground) {
    Canvas canvas(N, N, "counter");
    font.DrawFitted(canvas.cr(), codepoint, N / 2.0, N / 2.0, kCounterSize);
    canvas.Check();
    cairo_surface_flush(canvas.Surface());
    const unsigned char* data = cairo_image_surface_get_data(canvas.Surface());
    const int stride = cairo_image_surface_get_stride(canvas.Surface());
    auto pixel = [&](int x, int y) {
        return reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x];
    };

    CounterCell cell;
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) cell.shape[y * N + x] = (pixel(x, y) >> 24) >= kShapeAlpha;
    }
    FillHoles(cell);
    std::vector<int> partSizes;
    const std::vector<int> partLabel = Regions(cell.shape, true, partSizes);
    for (int p = 0; p < N * N; ++p) {
        if (partLabel[p] >= 0 && partSizes[partLabel[p]] < kSmallestPart) {
            cell.shape[p] = false;
            ++cell.specksDropped;
        }
    }

    // A one-pixel outline all round, part of the shape: without it a pale figure
    // (a snowman, a star, a sheep) melts into the pale panels it is counted on.
    const std::vector<bool> figure(cell.shape.begin(), cell.shape.end());
    const std::vector<bool> outline = RingAround(figure);
    for (int p = 0; p < N * N; ++p) {
        if (outline[p]) cell.shape[p] = true;
    }
    FillHoles(cell);  // the outline may close a narrow gap of the figure

    // Known colours: the figure's own, without the premultiplied fade toward
    // transparency, wherever it is mostly opaque and inside the figure.
    std::vector<bool> known(N * N, false);
    std::vector<bool> wanted(N * N, false);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const int p = y * N + x;
            const std::uint32_t v = pixel(x, y);
            const unsigned a = v >> 24;
            cell.color[p] = ground;
            if (cell.shape[p] && !outline[p] && a >= kShapeAlpha) {
                auto un = [a](unsigned c) { return static_cast<std::uint8_t>(std::min(255u, (c * 255 + a / 2) / a)); };
                cell.color[p] = Rgb{un((v >> 16) & 0xFF), un((v >> 8) & 0xFF), un(v & 0xFF)};
                known[p] = true;
            }
            wanted[p] = cell.shape[p] && !known[p];
        }
    }
    // Inside the shape every pixel takes the figure colour nearest to it; the
    // outline's pixels then darken theirs toward the ink.
    Grow(cell, known, wanted);
    for (int p = 0; p < N * N; ++p) {
        if (outline[p]) cell.color[p] = Mix(cell.color[p], kInk, kOutlineInk);
    }
    // The outline's colour spreads one pixel beyond the shape, so that keying the
    // JPEG colour sheet leaves no ground colour at the rim.
    const std::vector<bool> shape(cell.shape.begin(), cell.shape.end());
    const std::vector<bool> unknown = Grow(cell, outline, RingAround(shape));
    for (int p = 0; p < N * N; ++p) {
        if (unknown[p]) cell.color[p] = ground;
    }
    return cell;
}

}  // namespace artgen
