#include "display/core/BmpCompleteness.h"

#include "display/core/HeaderBytes.h"

namespace rolva {

namespace {

constexpr std::size_t kInfo = 14;              // the info header, after the file header
constexpr std::uint32_t kCoreHeaderSize = 12;  // BITMAPCOREHEADER: 16-bit width and height
constexpr std::uint32_t kRgb = 0;              // uncompressed
constexpr std::uint32_t kBitFields = 3;        // uncompressed with colour masks

}  // namespace

bool IsCutShortBmp(const std::uint8_t* bytes, std::size_t size)
{
    HeaderBytes in(bytes, size);
    if (!in.StartsWith("BM", 2))
        return false;
    const std::uint64_t pixelOffset = in.Le32(10);
    const bool core = in.Le32(kInfo) == kCoreHeaderSize;

    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint64_t bitsPerPixel = 0;
    std::uint32_t compression = kRgb;
    std::uint64_t storedSize = 0;
    if (core) {
        width = in.Le16(kInfo + 4);
        height = in.Le16(kInfo + 6);
        bitsPerPixel = in.Le16(kInfo + 10);
    } else {
        const auto signedWidth = static_cast<std::int32_t>(in.Le32(kInfo + 4));
        const auto signedHeight = static_cast<std::int32_t>(in.Le32(kInfo + 8));
        width = signedWidth < 0 ? 0 : static_cast<std::uint64_t>(signedWidth);
        // A negative height is a top-down picture of that many rows.
        height = signedHeight < 0 ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(signedHeight))
                                  : static_cast<std::uint64_t>(signedHeight);
        bitsPerPixel = in.Le16(kInfo + 14);
        compression = in.Le32(kInfo + 16);
        storedSize = in.Le32(kInfo + 20);
    }
    if (!in.ok())
        return true;  // the headers end before their fields do

    std::uint64_t pixelBytes = storedSize;
    if (compression == kRgb || compression == kBitFields) {
        const std::uint64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;  // rows end on 4 bytes
        if (rowBytes != 0 && height > (UINT64_MAX - pixelOffset) / rowBytes)
            return true;  // more than any file holds
        pixelBytes = rowBytes * height;
    } else if (storedSize == 0) {
        return false;  // compressed, of a size only the decoder finds out
    }
    return size < pixelOffset + pixelBytes;
}

}  // namespace rolva
