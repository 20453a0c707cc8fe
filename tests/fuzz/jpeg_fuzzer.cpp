// Any bytes given to the JPEG decoder, in either strictness, end in a bitmap or
// an Error, never in a crash, an exit or a hang.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/error.h"
#include "platform/jpeg_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    bool has_info = false;
    platform::JpegInfo info{};
    try {
        info = platform::ReadJpegInfo(bytes);
        has_info = true;
    } catch (const platform::Error&) {}
    for (platform::JpegStrictness strictness : {platform::JpegStrictness::Lenient, platform::JpegStrictness::Strict}) {
        try {
            const platform::Bitmap b = platform::DecodeJpeg(bytes, strictness);
            if (!has_info || b.GetSize() != info.size) __builtin_trap();
        } catch (const platform::Error&) {}
    }
    return 0;
}
