#include "platform/scaled_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// Weights are whole 4096ths: their sums and products with 8-bit colours are
// exact in a float, so a flat area keeps its colour to the last bit.
constexpr int kWeightOne = 4096;
// How far beyond a changed logical pixel the filter reaches.
constexpr int kReach = 2;

// Catmull-Rom's cubic, for a point `t` of the way from one source pixel to the next.
std::array<double, 4> CubicWeights(double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    return {(-t3 + 2 * t2 - t) / 2, (3 * t3 - 5 * t2 + 2) / 2, (-3 * t3 + 4 * t2 + t) / 2, (t3 - t2) / 2};
}

}  // namespace

std::vector<ScaledView::Taps> ScaledView::TapsFor(int physical_count, Scale scale, int source_count) {
    std::vector<Taps> taps(static_cast<std::size_t>(std::max(physical_count, 0)));
    const double step = static_cast<double>(scale.den) / static_cast<double>(scale.num);
    for (int p = 0; p < physical_count; ++p) {
        // Pixel centres line up: the centre of physical p lies at this source point.
        const double u = (p + 0.5) * step - 0.5;
        const double base = std::floor(u);
        const std::array<double, 4> w = CubicWeights(u - base);
        Taps& t = taps[static_cast<std::size_t>(p)];
        std::array<long, 4> whole{};
        long sum = 0;
        int largest = 0;
        for (int k = 0; k < 4; ++k) {
            // Beyond the picture's edge the edge pixel repeats, so the edge keeps its colour.
            t.index[k] = std::clamp(static_cast<int>(base) - 1 + k, 0, std::max(source_count - 1, 0));
            whole[k] = std::lround(w[k] * kWeightOne);
            sum += whole[k];
            if (whole[k] > whole[largest]) largest = k;
        }
        // Rounding must not tint a flat area: the weights add up to one exactly.
        whole[largest] += kWeightOne - sum;
        for (int k = 0; k < 4; ++k) t.weight[k] = static_cast<float>(whole[k]) / kWeightOne;
    }
    return taps;
}

void ScaledView::Reset(const Presentation& layout) {
    layout_ = layout;
    const Rect picture = layout.Picture();
    across_ = TapsFor(picture.Width(), layout.scale, layout.logical.width);
    down_ = TapsFor(picture.Height(), layout.scale, layout.logical.height);
    view_ = Bitmap::Uninitialised(layout.window.width, layout.window.height);
    margin_.clear();
    FillMargins();
}

bool ScaledView::SideMargins() const {
    const Rect picture = layout_.Picture();
    return picture.left > 0 || picture.right < layout_.window.width;
}

void ScaledView::FillMargins() {
    const Rect picture = layout_.Picture();
    const Rect all = view_.Bounds();
    const Rect parts[] = {Rect{all.left, all.top, all.right, picture.top},
                          Rect{all.left, picture.bottom, all.right, all.bottom},
                          Rect{all.left, picture.top, picture.left, picture.bottom},
                          Rect{picture.right, picture.top, all.right, picture.bottom}};
    const bool side = SideMargins();
    for (const Rect& part : parts) {
        const Rect r = part.Intersect(all);
        if (r.Empty()) continue;
        if (margin_.empty()) {
            view_.Fill(r, kButtonFace);
            continue;
        }
        const int last = static_cast<int>(margin_.size()) - 1;
        for (int y = r.top; y < r.bottom; ++y) {
            std::uint32_t* row = view_.MutableRow(y);
            if (side) {
                const int line = std::clamp(layout_.scale.Logical(y - layout_.offset.y), 0, last);
                std::fill(row + r.left, row + r.right, margin_[static_cast<std::size_t>(line)].Word());
            } else {
                for (int x = r.left; x < r.right; ++x) {
                    const int line = std::clamp(layout_.scale.Logical(x - layout_.offset.x), 0, last);
                    row[x] = margin_[static_cast<std::size_t>(line)].Word();
                }
            }
        }
    }
}

// Per logical row (beside the picture) or column (above and below it): the
// average of the outermost pixels on both sides over a stretch around it.
std::vector<Color> ScaledView::EdgeColours(const Bitmap& pixels) const {
    constexpr int kSoftening = 12;
    const int w = std::min(layout_.logical.width, pixels.Width());
    const int h = std::min(layout_.logical.height, pixels.Height());
    if (w <= 0 || h <= 0) return {};
    const bool side = SideMargins();
    const int count = side ? h : w;
    auto edge = [&](int i, int which) {
        return side ? pixels.Row(i)[which == 0 ? 0 : w - 1] : pixels.Row(which == 0 ? 0 : h - 1)[i];
    };
    std::vector<Color> colours(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::int64_t r = 0, g = 0, b = 0, n = 0;
        for (int j = std::max(0, i - kSoftening); j <= std::min(count - 1, i + kSoftening); ++j)
            for (int which = 0; which < 2; ++which) {
                const std::uint32_t word = edge(j, which);
                r += (word >> 16) & 0xFF;
                g += (word >> 8) & 0xFF;
                b += word & 0xFF;
                ++n;
            }
        colours[static_cast<std::size_t>(i)] =
            Color{static_cast<std::uint8_t>((r + n / 2) / n), static_cast<std::uint8_t>((g + n / 2) / n),
                  static_cast<std::uint8_t>((b + n / 2) / n)};
    }
    return colours;
}

Rect ScaledView::Update(const Bitmap& pixels, const Rect& area) {
    const Rect logical_bounds =
        Rect{0, 0, std::min(layout_.logical.width, pixels.Width()), std::min(layout_.logical.height, pixels.Height())};
    const Rect a = area.Intersect(logical_bounds);
    if (a.Empty()) return Rect{};
    const Rect picture = layout_.Picture().Intersect(view_.Bounds());
    const Rect reach{a.left - kReach, a.top - kReach, a.right + kReach, a.bottom + kReach};
    const Rect out = layout_.ToPhysical(reach).Intersect(picture);
    Rect changed = out;

    const bool has_margin = picture != view_.Bounds();
    const bool touches_edge =
        a.left == 0 || a.top == 0 || a.right == logical_bounds.right || a.bottom == logical_bounds.bottom;
    if (has_margin && touches_edge) {
        std::vector<Color> edge = EdgeColours(pixels);
        if (edge != margin_) {
            margin_ = std::move(edge);
            FillMargins();
            changed = view_.Bounds();
        }
    }
    if (out.Empty()) return changed;

    const int width = out.Width();
    const int first_column = out.left - layout_.offset.x;
    // The first pass's rows, one per source row a physical row reads, channel
    // after channel; the rows a physical row reads are consecutive, so four
    // slots never collide. Floats, so that the second pass runs several pixels
    // at once on any processor.
    const auto row_length = static_cast<std::size_t>(width) * 3;
    if (rows_.size() < row_length * 5) rows_.assign(row_length * 5, 0.0f);
    std::array<int, 4> row_of{-1, -1, -1, -1};
    auto across = [&](int source_y) -> const float* {
        const auto slot = static_cast<std::size_t>(source_y & 3);
        float* dst = rows_.data() + slot * row_length;
        if (row_of[slot] == source_y) return dst;
        row_of[slot] = source_y;
        const std::uint32_t* src = pixels.Row(source_y);
        for (int x = 0; x < width; ++x) {
            const Taps& t = across_[static_cast<std::size_t>(first_column + x)];
            float r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; ++k) {
                const std::uint32_t word = src[t.index[k]];
                r += t.weight[k] * static_cast<float>((word >> 16) & 0xFF);
                g += t.weight[k] * static_cast<float>((word >> 8) & 0xFF);
                b += t.weight[k] * static_cast<float>(word & 0xFF);
            }
            dst[x] = r;
            dst[width + x] = g;
            dst[2 * width + x] = b;
        }
        return dst;
    };

    float* sum = rows_.data() + 4 * row_length;
    for (int y = out.top; y < out.bottom; ++y) {
        const Taps& t = down_[static_cast<std::size_t>(y - layout_.offset.y)];
        const float* r0 = across(t.index[0]);
        const float* r1 = across(t.index[1]);
        const float* r2 = across(t.index[2]);
        const float* r3 = across(t.index[3]);
        const float w0 = t.weight[0], w1 = t.weight[1], w2 = t.weight[2], w3 = t.weight[3];
        for (std::size_t i = 0; i < row_length; ++i) sum[i] = w0 * r0[i] + w1 * r1[i] + w2 * r2[i] + w3 * r3[i];
        std::uint32_t* dst = view_.MutableRow(y) + out.left;
        for (int x = 0; x < width; ++x) {
            const auto channel = [&](int c) {
                const float v = sum[c * width + x] + 0.5f;
                return static_cast<std::uint32_t>(v <= 0.0f ? 0 : v >= 255.0f ? 255 : static_cast<int>(v));
            };
            dst[x] = (channel(0) << 16) | (channel(1) << 8) | channel(2);
        }
    }
    return changed;
}

}  // namespace platform
