/*
 * Encodes a Raster to JPEG in memory through libjpeg, turning its errors into exceptions. Decoding
 * goes through the program's own platform decoder, so the generator works with the pixels the
 * screens will show. WriteJpeg and ReadJpeg join these to whole-file I/O.
 */
#include "jpeg_writer.h"

// jpeglib.h needs these declared first.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <cstdlib>
#include <stdexcept>

#include "file_io.h"
#include "platform/jpeg_decoder.h"

namespace artgen {
namespace {

// libjpeg's default error handler calls exit(); ours jumps back and throws.
struct ErrorManager {
    // pub must stay first: OnError casts the library's error-manager pointer back to the whole
    // ErrorManager.
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
    auto* mgr = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, mgr->message);
    // Jumps back to EncodeJpeg's setjmp with 1, so control never returns into libjpeg.
    std::longjmp(mgr->jump, 1);
}

}  // namespace

std::vector<std::uint8_t> EncodeJpeg(const Raster& image, JpegMode mode, int quality) {
    jpeg_compress_struct info{};
    ErrorManager err{};
    info.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = OnError;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // setjmp gives 0 on the first pass and nonzero after OnError's jump. The compressor and any
    // partly filled output are then freed before the library's message is thrown.
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        throw std::runtime_error(std::string("libjpeg: ") + err.message);
    }
    jpeg_CreateCompress(&info, JPEG_LIB_VERSION, sizeof(info));
    // libjpeg allocates buffer and updates size as output grows; the buffer is released with free
    // below.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.Width());
    info.image_height = static_cast<JDIMENSION>(image.Height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults are what the library stores: JFIF marker, YCbCr, 4:2:0, one scan.
    jpeg_set_defaults(&info);
    // TRUE limits the quantisation table entries to baseline range.
    jpeg_set_quality(&info, quality, TRUE);
    info.dct_method = JDCT_ISLOW;
    if (mode == JpegMode::kProgressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    // Rows are read as tightly packed RGB, 3 bytes per pixel; a 634-wide raster gives 1902 bytes
    // per row.
    const auto rowBytes = static_cast<std::size_t>(image.Width()) * 3;
    while (info.next_scanline < info.image_height) {
        // JSAMPROW is non-const; libjpeg only reads the row.
        JSAMPROW row = const_cast<JSAMPROW>(image.Bytes().data() + info.next_scanline * rowBytes);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

void WriteJpeg(const std::string& path, const Raster& image, JpegMode mode) {
    WriteFile(path, EncodeJpeg(image, mode));
}

Raster ReadJpeg(const std::string& path) { return DecodeJpeg(ReadFile(path)); }

Raster DecodeJpeg(const std::vector<std::uint8_t>& bytes) {
    // The program's own decoder, strict as it is for built-in pictures.
    const platform::Bitmap decoded = platform::DecodeJpeg(bytes, platform::JpegStrictness::Strict);
    Raster out(decoded.Width(), decoded.Height());
    // Copies pixel by pixel from the platform bitmap into the generator's Raster.
    for (int y = 0; y < decoded.Height(); ++y)
        for (int x = 0; x < decoded.Width(); ++x) out.Set(x, y, decoded.Pixel(x, y));
    return out;
}

}  // namespace artgen
