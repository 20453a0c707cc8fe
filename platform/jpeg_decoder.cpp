#include "platform/jpeg_decoder.h"

// jpeglib.h uses FILE and size_t without including their headers.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <cstdint>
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

// Kept out of the function that holds the setjmp, where the compiler must keep
// variables in memory and this loop runs several times slower.
[[gnu::noinline]] void StoreRow(const std::uint8_t* rgb, std::uint32_t* dst, int width) {
    for (int x = 0; x < width; ++x, rgb += 3) dst[x] = Color{rgb[0], rgb[1], rgb[2]}.Word();
}

// The two functions below hold the setjmp. A longjmp skips the destructors of
// everything between it and the setjmp, so they keep no local object that has
// one; all such objects live in their callers.

bool ReadHeader(Session& s, std::span<const std::uint8_t> bytes) {
    if (setjmp(s.failure.jump) != 0) return false;
    jpeg_create_decompress(&s.cinfo);
    jpeg_mem_src(&s.cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&s.cinfo, TRUE);
    return true;
}

bool ReadPixels(Session& s, Bitmap& out, std::uint8_t* row) {
    if (setjmp(s.failure.jump) != 0) return false;
    s.cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&s.cinfo);
    while (s.cinfo.output_scanline < s.cinfo.output_height) {
        const int y = static_cast<int>(s.cinfo.output_scanline);
        JSAMPROW rows[1] = {row};
        // Reading from memory never suspends; should a row still not come,
        // finishing below reports the image as cut short.
        if (jpeg_read_scanlines(&s.cinfo, rows, 1) != 1) break;
        StoreRow(row, out.MutableRow(y), out.Width());
    }
    jpeg_finish_decompress(&s.cinfo);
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
    Bitmap out(info.size.width, info.size.height);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(info.size.width) * 3);
    if (!ReadPixels(s, out, row.data())) s.Throw();
    return out;
}

}  // namespace platform
