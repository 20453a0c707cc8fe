#include "platform/jpeg_decoder.h"

// jpeglib.h uses FILE and size_t without including their headers.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/error.h"

namespace platform {

namespace {

// libjpeg reports a fatal error by calling error_exit, which by default ends the
// process. Ours jumps back to the function that started the libjpeg call, and
// that function turns the jump into a C++ exception once it has returned.
struct Failure {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    bool strict = false;
    int warnings = 0;
    char message[JMSG_LENGTH_MAX] = {};
};

Failure& FailureOf(j_common_ptr cinfo) { return *static_cast<Failure*>(cinfo->client_data); }

[[noreturn]] void ExitWithError(j_common_ptr cinfo) {
    Failure& f = FailureOf(cinfo);
    cinfo->err->format_message(cinfo, f.message);
    std::longjmp(f.jump, 1);
}

void EmitMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) return;  // trace output, not a warning
    // A warning means damaged data that libjpeg would paper over with filler.
    Failure& f = FailureOf(cinfo);
    ++f.warnings;
    if (f.strict) {
        cinfo->err->format_message(cinfo, f.message);
        std::longjmp(f.jump, 1);
    }
}

// Owns the decompressor so that it is destroyed however the decode ends.
struct Session {
    jpeg_decompress_struct cinfo{};
    Failure failure;

    explicit Session(JpegStrictness strictness) {
        failure.strict = strictness == JpegStrictness::Strict;
        cinfo.err = jpeg_std_error(&failure.manager);
        failure.manager.error_exit = ExitWithError;
        failure.manager.emit_message = EmitMessage;
        cinfo.client_data = &failure;
    }
    // Safe on a decompressor that was never created: it frees nothing then.
    ~Session() { jpeg_destroy_decompress(&cinfo); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    [[noreturn]] void Throw() const { throw Error(std::string("JPEG cannot be decoded: ") + failure.message); }
};

// libjpeg-turbo writes each pixel as a whole word in the bitmap's own layout, so
// no row is copied afterwards; only the filler byte it sets must go, since the
// bitmap's words keep their top byte clear.
void ClearFillerBytes(std::uint32_t* row, int width) {
    // Two pixels at a time: half the work of a loop the compiler leaves scalar.
    int x = 0;
    for (; x + 1 < width; x += 2) {
        std::uint64_t pair = 0;
        std::memcpy(&pair, row + x, sizeof pair);
        pair &= 0x00FFFFFF00FFFFFFull;
        std::memcpy(row + x, &pair, sizeof pair);
    }
    if (x < width) row[x] &= 0x00FFFFFFu;
}

constexpr J_COLOR_SPACE kWordLayout = std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// The rows of an image, for the functions below that hold a setjmp.
// Every call made directly in a function that holds one is guarded, and where
// setjmp is emulated rather than native each such call leaves the compiled code
// and comes back. Out of line, an image costs one guarded call instead of one a
// row. Like the setjmp holders, they keep no local object with a destructor.
[[gnu::noinline]] void ReadRows(Session& s, Bitmap& out) {
    while (s.cinfo.output_scanline < s.cinfo.output_height) {
        std::uint32_t* row = out.MutableRow(static_cast<int>(s.cinfo.output_scanline));
        JSAMPROW rows[1] = {reinterpret_cast<JSAMPROW>(row)};
        // Reading from memory never suspends; should a row still not come,
        // finishing below reports the image as cut short.
        if (jpeg_read_scanlines(&s.cinfo, rows, 1) != 1) break;
        ClearFillerBytes(row, out.Width());
    }
}

// The rows [area.top, area.bottom) of an image placed at (x, y), columns
// [area.left, area.right), onto dst. A row that spans the image's whole width is
// written in place; a narrower one goes through `row`, one image row long.
// False when the image was cut short.
[[gnu::noinline]] bool ReadRowsOnto(Session& s, Bitmap& dst, int x, int y, const Rect& area, std::uint32_t* row) {
    const int width = static_cast<int>(s.cinfo.output_width);
    const bool whole_rows = area.left == x && area.Width() == width;
    if (area.top > y) jpeg_skip_scanlines(&s.cinfo, static_cast<JDIMENSION>(area.top - y));
    for (int target = area.top; target < area.bottom; ++target) {
        std::uint32_t* out = whole_rows ? dst.MutableRow(target) + area.left : row;
        JSAMPROW rows[1] = {reinterpret_cast<JSAMPROW>(out)};
        if (jpeg_read_scanlines(&s.cinfo, rows, 1) != 1) return false;
        if (whole_rows) {
            ClearFillerBytes(out, width);
        } else {
            ClearFillerBytes(row + (area.left - x), area.Width());
            std::memcpy(dst.MutableRow(target) + area.left, row + (area.left - x),
                        static_cast<std::size_t>(area.Width()) * sizeof(std::uint32_t));
        }
    }
    return true;
}

// The three functions below hold the setjmp. A longjmp skips the destructors of
// everything between it and the setjmp, so they keep no local object that has
// one; all such objects live in their callers.

bool ReadHeader(Session& s, std::span<const std::uint8_t> bytes) {
    if (setjmp(s.failure.jump) != 0) return false;
    jpeg_create_decompress(&s.cinfo);
    jpeg_mem_src(&s.cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&s.cinfo, TRUE);
    return true;
}

bool ReadPixels(Session& s, Bitmap& out) {
    if (setjmp(s.failure.jump) != 0) return false;
    s.cinfo.out_color_space = kWordLayout;
    jpeg_start_decompress(&s.cinfo);
    ReadRows(s, out);
    jpeg_finish_decompress(&s.cinfo);
    return true;
}

bool ReadPixelsOnto(Session& s, Bitmap& dst, int x, int y, const Rect& area, std::uint32_t* row) {
    if (setjmp(s.failure.jump) != 0) return false;
    s.cinfo.out_color_space = kWordLayout;
    jpeg_start_decompress(&s.cinfo);
    if (!ReadRowsOnto(s, dst, x, y, area, row)) {
        // Memory never suspends; a row that does not come is a cut-short image.
        jpeg_finish_decompress(&s.cinfo);
        return true;
    }
    // What lies below the clip is never shown; the rest of the image is not read.
    jpeg_abort_decompress(&s.cinfo);
    return true;
}

JpegInfo HeaderInfo(Session& s, std::span<const std::uint8_t> bytes) {
    if (!ReadHeader(s, bytes)) s.Throw();
    const std::int64_t width = s.cinfo.image_width;
    const std::int64_t height = s.cinfo.image_height;
    if (width > Bitmap::kMaxSide || height > Bitmap::kMaxSide || width * height > Bitmap::kMaxPixels)
        throw Error("JPEG is too large: " + std::to_string(width) + " × " + std::to_string(height));
    return JpegInfo{Size{static_cast<int>(width), static_cast<int>(height)},
                    jpeg_has_multiple_scans(&s.cinfo) != FALSE};
}

}  // namespace

JpegInfo ReadJpegInfo(std::span<const std::uint8_t> bytes) {
    Session s(JpegStrictness::Lenient);
    return HeaderInfo(s, bytes);
}

Bitmap DecodeJpeg(std::span<const std::uint8_t> bytes, JpegStrictness strictness) {
    Session s(strictness);
    const JpegInfo info = HeaderInfo(s, bytes);
    Bitmap out = Bitmap::Uninitialised(info.size.width, info.size.height);
    if (!ReadPixels(s, out)) s.Throw();
    return out;
}

bool DecodeJpegOnto(std::span<const std::uint8_t> bytes, JpegStrictness strictness, Bitmap& dst, int x, int y) {
    Session s(strictness);
    const JpegInfo info = HeaderInfo(s, bytes);
    // In 64 bits: a far-off place must not wrap round into the bitmap.
    const Rect clip = dst.Clip();
    const std::int64_t left = std::max<std::int64_t>(x, clip.left);
    const std::int64_t top = std::max<std::int64_t>(y, clip.top);
    const std::int64_t right = std::min<std::int64_t>(std::int64_t{x} + info.size.width, clip.right);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{y} + info.size.height, clip.bottom);
    if (right <= left || bottom <= top) return false;
    const Rect area{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom)};
    std::vector<std::uint32_t> row(area.Width() == info.size.width ? 0 : static_cast<std::size_t>(info.size.width));
    if (!ReadPixelsOnto(s, dst, x, y, area, row.data())) s.Throw();
    dst.MarkWritten(area);
    return true;
}

}  // namespace platform
