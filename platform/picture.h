// A picture of a library: its stored bytes, its size and how it draws.
// Making one reads only its header, which is checked whole (for a BMP, every
// header field and the length of its pixel data). The image is decoded at the
// first draw and kept for every later draw; a copy keeps its own decoded image,
// so a copy decodes at its own first draw. A JPEG that is not to be kept decodes
// straight onto whatever it is drawn on, at every draw, and holds nothing.
//
// A picture may carry patches: smaller JPEGs laid over its image wherever it is
// decoded, so that a variant of a picture (its words in another language) costs
// only the bytes of what differs.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace platform {

enum class PictureFormat { Bmp, Jpeg };

class Picture {
public:
    Picture() = default;
    Picture(Picture&&) = default;
    Picture& operator=(Picture&&) = default;
    // Copying is explicit (Copy), since a copy must not share the decoded image.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    // The format is told by the bytes. Throws Error naming the picture when the
    // bytes are not a picture, or when a JPEG is asked to be keyed. The bytes are
    // not copied: they must outlive the picture and its copies (built-in files do).
    static Picture FromBytes(std::string name, std::span<const std::uint8_t> bytes, DrawMode mode);

    const std::string& Name() const { return name_; }
    PictureFormat Format() const { return format_; }
    int Width() const { return size_.width; }
    int Height() const { return size_.height; }
    DrawMode Mode() const { return mode_; }
    bool Empty() const { return size_.width == 0; }

    // Lays a JPEG over the image, its top-left corner at `at` in the picture, at
    // every decode from now on (and in every copy made after). Throws Error naming
    // the picture when the bytes are not a JPEG or the patch does not lie wholly
    // inside the picture. The bytes are not copied, as for FromBytes.
    void AddPatch(Point at, std::span<const std::uint8_t> jpeg);
    std::size_t PatchCount() const { return patches_.size(); }

    // Draws at its own size with its top-left corner at (x, y), clipped, by its mode.
    void Draw(Bitmap& dst, int x, int y) const;
    // The decoded pixels (decoding a JPEG now if it has not been drawn yet).
    const Bitmap& Pixels() const;

    Picture Copy() const;
    // How often this picture (not its copies) has been decoded: 1 at most, unless
    // it is not kept.
    int DecodeCount() const { return decode_count_; }
    // For a picture drawn whole onto a window's pixels that keep it anyway (a
    // screen's background): not keeping the image saves its memory, at the cost
    // of a decode at each draw. Pixels() still decodes and keeps it.
    void KeepDecoded(bool keep) { keep_ = keep; }

private:
    struct Patch {
        Point at;
        std::span<const std::uint8_t> bytes;
    };
    // Lays every patch onto `dst`, where the picture's top-left corner is at (x, y).
    void DrawPatches(Bitmap& dst, int x, int y) const;

    std::string name_;
    PictureFormat format_ = PictureFormat::Bmp;
    DrawMode mode_ = DrawMode::Opaque;
    Size size_{};
    std::span<const std::uint8_t> bytes_;
    std::vector<Patch> patches_;
    mutable std::unique_ptr<Bitmap> decoded_;
    mutable int decode_count_ = 0;
    bool keep_ = true;
};

}  // namespace platform
