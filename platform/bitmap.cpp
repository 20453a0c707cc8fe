/*
 * Stores a width × height grid of 32-bit pixel words, with a clip rectangle that limits every
 * write and a dirty rectangle. Each write that lands widens the dirty rectangle, and TakeDirty
 * hands it over and empties it. Sizes are checked, and rejected with Error, before any storage is
 * made. Draw copies another bitmap onto this one, either every pixel or all but those of the
 * source's key colour.
 */
#include "platform/bitmap.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/error.h"

namespace platform {

namespace {

std::string SizeText(int width, int height) { return std::to_string(width) + " × " + std::to_string(height); }

// The part of a width × height block placed at (x, y) that lies inside `clip`.
// Computed in 64 bits: a caller may place a block far outside, and x + width
// must not wrap round into the surface.
Rect PlacedInside(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height, const Rect& clip) {
    // Example: a block 30 wide placed at x = -10 on a clip spanning 0 to 800 gives left 0 and
    // right 20.
    const std::int64_t left = std::max<std::int64_t>(x, clip.left);
    const std::int64_t top = std::max<std::int64_t>(y, clip.top);
    const std::int64_t right = std::min<std::int64_t>(x + width, clip.right);
    const std::int64_t bottom = std::min<std::int64_t>(y + height, clip.bottom);
    // A block wholly outside, or of zero width or height, yields an empty Rect, so callers return
    // early.
    if (right <= left || bottom <= top) return Rect{};
    return Rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom)};
}

}  // namespace

namespace {

// Zero sides pass; the 64-bit product keeps a huge width × height from wrapping before the pixel
// limit is compared.
void CheckSize(int width, int height) {
    if (width < 0 || height < 0) throw Error("a bitmap cannot have a negative size (" + SizeText(width, height) + ")");
    if (width > Bitmap::kMaxSide || height > Bitmap::kMaxSide ||
        std::int64_t{width} * std::int64_t{height} > Bitmap::kMaxPixels)
        throw Error("a bitmap of " + SizeText(width, height) + " pixels is too large");
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill) {
    CheckSize(width, height);
    width_ = width;
    height_ = height;
    clip_ = Bounds();
    words_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill.Word());
}

// The words are resized but not filled, so the caller must write every pixel before reading any.
Bitmap Bitmap::Uninitialised(int width, int height) {
    CheckSize(width, height);
    Bitmap b;
    b.width_ = width;
    b.height_ = height;
    b.clip_ = b.Bounds();
    b.words_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    return b;
}

// The bottom-left pixel is the key colour; an empty bitmap has no pixel, so black stands in.
Color Bitmap::KeyColor() const {
    if (width_ == 0 || height_ == 0) return kBlack;
    return Color::FromWord(Row(height_ - 1)[0]);
}

Color Bitmap::Pixel(int x, int y) const {
    if (!Bounds().Contains(Point{x, y}))
        throw Error("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") lies outside the " +
                    SizeText(width_, height_) + " bitmap");
    return Color::FromWord(Row(y)[x]);
}

void Bitmap::SetPixel(int x, int y, Color c) {
    // Writes outside the clip, not only outside the bitmap, are dropped silently, unlike Pixel,
    // which throws.
    if (!clip_.Contains(Point{x, y})) return;
    MutableRow(y)[x] = c.Word();
    dirty_ = dirty_.Union(Rect{x, y, x + 1, y + 1});
}

void Bitmap::Fill(const Rect& area, Color c) {
    const Rect r = area.Intersect(clip_);
    if (r.Empty()) return;
    const std::uint32_t word = c.Word();
    for (int y = r.top; y < r.bottom; ++y) {
        std::uint32_t* row = MutableRow(y);
        std::fill(row + r.left, row + r.right, word);
    }
    dirty_ = dirty_.Union(r);
}

void Bitmap::Draw(int x, int y, const Bitmap& src, DrawMode mode) {
    if (&src == this) {
        // Drawing a bitmap onto itself at an offset would read pixels it has
        // already overwritten; work from a snapshot instead.
        const Bitmap snapshot = src;  // NOLINT(performance-unnecessary-copy-initialization): the copy is the point
        Draw(x, y, snapshot, mode);
        return;
    }
    const Rect r = PlacedInside(x, y, src.width_, src.height_, clip_);
    if (r.Empty()) return;
    // How far the visible part starts into the source: in the example above, 0 - (-10) = 10
    // columns in.
    const int src_left = r.left - x;
    const std::size_t count = static_cast<std::size_t>(r.Width());
    if (mode == DrawMode::Opaque) {
        for (int row = r.top; row < r.bottom; ++row)
            std::memcpy(MutableRow(row) + r.left, src.Row(row - y) + src_left, count * sizeof(std::uint32_t));
    } else {
        // Transparent mode leaves the destination pixel wherever the source pixel equals the
        // source's key colour.
        const std::uint32_t key = src.KeyColor().Word();
        for (int row = r.top; row < r.bottom; ++row) {
            const std::uint32_t* from = src.Row(row - y) + src_left;
            std::uint32_t* to = MutableRow(row) + r.left;
            for (std::size_t i = 0; i < count; ++i)
                if (from[i] != key) to[i] = from[i];
        }
    }
    dirty_ = dirty_.Union(r);
}

// Returns the union of all writes since the last call and starts again from empty.
Rect Bitmap::TakeDirty() {
    const Rect taken = dirty_;
    dirty_ = Rect{};
    return taken;
}

}  // namespace platform
