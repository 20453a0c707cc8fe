// A rectangle of 24-bit pixels and every drawing operation the program uses.
// Pure data: no window is needed, so all of it is testable on small bitmaps.
//
// Every operation that writes is clipped twice: to the bitmap and to its clip
// rectangle (a window's paint handler draws only into the part being repainted).
// Writes also grow the bitmap's dirty rectangle, which a window presents later.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"

namespace platform {

// Leaves new elements uninitialised, so a bitmap that is about to be overwritten
// whole is not filled first, and pages no drawing reaches are never touched.
template <class T>
struct DefaultInitAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = DefaultInitAllocator<U>;
    };
    DefaultInitAllocator() = default;
    template <class U>
    DefaultInitAllocator(const DefaultInitAllocator<U>&) noexcept {}
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        if constexpr (sizeof...(Args) == 0)
            ::new (static_cast<void*>(p)) U;
        else
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

enum class DrawMode {
    Opaque,  // every source pixel replaces the one below
    Keyed,   // source pixels of the key colour (its own bottom-left pixel) leave the surface alone
};

class Bitmap {
public:
    // The largest bitmap the layer makes. Far beyond any picture the program
    // holds; it keeps a damaged header from asking for gigabytes.
    static constexpr int kMaxSide = 16384;
    static constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;

    Bitmap() = default;
    // Throws Error for a negative size or one too large to hold.
    Bitmap(int width, int height, Color fill = kBlack);
    // A bitmap whose pixels are undefined until written, for one that a decoder
    // fills whole at once. Throws as the constructor does.
    static Bitmap Uninitialised(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Size GetSize() const { return Size{width_, height_}; }
    Rect Bounds() const { return Rect{0, 0, width_, height_}; }

    // How this bitmap draws when drawn onto another surface.
    DrawMode Mode() const { return mode_; }
    void SetMode(DrawMode mode) { mode_ = mode; }
    // The colour of the bottom-left pixel; black for an empty bitmap.
    Color KeyColor() const;

    // Reading outside the bitmap throws Error; writing outside it, or outside the
    // clip rectangle, changes nothing.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    void Fill(const Rect& area, Color c);

    // Draws src with its top-left corner at (x, y), at its own size; x and y may be
    // negative, which cuts one cell out of a larger sheet onto a small bitmap.
    void Draw(int x, int y, const Bitmap& src, DrawMode mode);
    void Draw(int x, int y, const Bitmap& src) { Draw(x, y, src, src.Mode()); }

    // Drawing outside the clip changes nothing. Narrow it with a ClipScope, which
    // puts it back however the drawing ends.
    Rect Clip() const { return clip_; }
    void SetClip(const Rect& clip) { clip_ = clip.Intersect(Bounds()); }
    void ResetClip() { clip_ = Bounds(); }

    // Counts `area` (within the clip) as written, for a writer that fills rows
    // through MutableRow itself.
    void MarkWritten(const Rect& area) { dirty_ = dirty_.Union(area.Intersect(clip_)); }

    // The part written since the last call, and forget it.
    Rect TakeDirty();
    Rect Dirty() const { return dirty_; }

    const std::uint32_t* Row(int y) const { return words_.data() + static_cast<std::size_t>(y) * width_; }
    std::uint32_t* MutableRow(int y) { return words_.data() + static_cast<std::size_t>(y) * width_; }
    std::span<const std::uint32_t> Words() const { return words_; }

    // Same size and the same pixels; mode, clip and dirty state do not count.
    bool SamePixels(const Bitmap& other) const {
        return width_ == other.width_ && height_ == other.height_ && words_ == other.words_;
    }

private:
    friend class ClipScope;
    int width_ = 0;
    int height_ = 0;
    DrawMode mode_ = DrawMode::Opaque;
    Rect clip_{};
    Rect dirty_{};
    std::vector<std::uint32_t, DefaultInitAllocator<std::uint32_t>> words_;
};

// Narrows a bitmap's clip to `area` for the scope's lifetime (never widens it,
// so scopes nest) and then restores the clip it had, also when a handler throws.
class ClipScope {
public:
    ClipScope(Bitmap& bitmap, const Rect& area) : bitmap_(bitmap), saved_(bitmap.clip_) {
        bitmap_.clip_ = saved_.Intersect(area);
    }
    ~ClipScope() { bitmap_.clip_ = saved_; }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    Bitmap& bitmap_;
    Rect saved_;
};

}  // namespace platform
