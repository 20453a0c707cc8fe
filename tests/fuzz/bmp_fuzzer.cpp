// Any bytes given to the BMP decoder end in a bitmap or an Error, never in a
// crash, a read past the bytes or a hang.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/bmp_decoder.h"
#include "platform/error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    bool sized = false;
    platform::Size size_from_header{};
    try {
        size_from_header = platform::ReadBmpSize(bytes);
        sized = true;
    } catch (const platform::Error&) {}
    try {
        const platform::Bitmap b = platform::DecodeBmp(bytes);
        // Whatever decodes must have had a readable header of the same size.
        if (!sized || b.GetSize() != size_from_header) __builtin_trap();
    } catch (const platform::Error&) {}
    return 0;
}
