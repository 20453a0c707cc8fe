#include "platform/picture.h"

#include <utility>

#include "platform/bmp_decoder.h"
#include "platform/error.h"
#include "platform/jpeg_decoder.h"

namespace platform {

namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, std::uint8_t first, std::uint8_t second) {
    return bytes.size() >= 2 && bytes[0] == first && bytes[1] == second;
}

}  // namespace

Picture Picture::FromBytes(std::string name, std::span<const std::uint8_t> bytes, DrawMode mode) {
    Picture p;
    p.name_ = std::move(name);
    p.mode_ = mode;
    p.bytes_ = bytes;
    try {
        if (StartsWith(bytes, 'B', 'M')) {
            p.format_ = PictureFormat::Bmp;
            p.size_ = ReadBmpSize(bytes);
        } else if (StartsWith(bytes, 0xFF, 0xD8)) {
            p.format_ = PictureFormat::Jpeg;
            // Keying takes its colour from one exact pixel, and JPEG does not
            // keep exact pixels.
            if (mode == DrawMode::Keyed) throw Error("a JPEG picture cannot be drawn keyed");
            p.size_ = ReadJpegInfo(bytes).size;
        } else {
            throw Error("neither a BMP nor a JPEG picture");
        }
    } catch (const Error& e) {
        throw Error("picture " + p.name_ + ": " + e.what());
    }
    return p;
}

const Bitmap& Picture::Pixels() const {
    if (!decoded_) {
        if (bytes_.empty()) {
            // A picture that holds nothing (made empty, or moved from) draws nothing.
            static const Bitmap kNothing;
            return kNothing;
        }
        try {
            // Every JPEG is a built-in picture, so any damage is a fault of the build.
            Bitmap image =
                format_ == PictureFormat::Bmp ? DecodeBmp(bytes_) : DecodeJpeg(bytes_, JpegStrictness::Strict);
            DrawPatches(image, 0, 0);
            decoded_ = std::make_unique<Bitmap>(std::move(image));
        } catch (const Error& e) {
            throw Error("picture " + name_ + ": " + e.what());
        }
        decoded_->SetMode(mode_);
        ++decode_count_;
    }
    return *decoded_;
}

void Picture::Draw(Bitmap& dst, int x, int y) const {
    if (!keep_ && !decoded_ && format_ == PictureFormat::Jpeg && !bytes_.empty()) {
        try {
            if (DecodeJpegOnto(bytes_, JpegStrictness::Strict, dst, x, y)) ++decode_count_;
            DrawPatches(dst, x, y);
        } catch (const Error& e) {
            throw Error("picture " + name_ + ": " + e.what());
        }
        return;
    }
    dst.Draw(x, y, Pixels(), mode_);
}

Picture Picture::Copy() const {
    Picture p;
    p.name_ = name_;
    p.format_ = format_;
    p.mode_ = mode_;
    p.size_ = size_;
    p.bytes_ = bytes_;
    p.keep_ = keep_;
    p.patches_ = patches_;
    return p;
}

void Picture::AddPatch(Point at, std::span<const std::uint8_t> jpeg) {
    try {
        if (!StartsWith(jpeg, 0xFF, 0xD8)) throw Error("a patch that is not a JPEG");
        const Size patch = ReadJpegInfo(jpeg).size;
        if (at.x < 0 || at.y < 0 || at.x + patch.width > size_.width || at.y + patch.height > size_.height)
            throw Error("a patch that reaches outside the picture");
    } catch (const Error& e) {
        throw Error("picture " + name_ + ": " + e.what());
    }
    patches_.push_back({at, jpeg});
}

void Picture::DrawPatches(Bitmap& dst, int x, int y) const {
    // The patches were checked to lie inside the picture, so laying them within the
    // picture's own footprint never draws beyond what the picture would cover.
    for (const Patch& patch : patches_)
        DecodeJpegOnto(patch.bytes, JpegStrictness::Strict, dst, x + patch.at.x, y + patch.at.y);
}

}  // namespace platform
