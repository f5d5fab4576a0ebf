// A picture file's first bytes, read at offsets each checked against their size: a read past the
// end gives 0 and sets ok() to false for good, so a header is read field by field and judged once.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rolva {

class HeaderBytes {
public:
    HeaderBytes(const std::uint8_t* bytes, std::size_t size) : bytes_(bytes), size_(size) {}

    bool ok() const { return ok_; }
    bool Has(std::size_t at, std::size_t count) const { return at <= size_ && count <= size_ - at; }

    std::uint32_t Byte(std::size_t at) { return Take(at, 1) ? bytes_[at] : 0u; }
    std::uint32_t Le16(std::size_t at) { return Take(at, 2) ? Pair(bytes_[at + 1], bytes_[at]) : 0u; }
    std::uint32_t Be16(std::size_t at) { return Take(at, 2) ? Pair(bytes_[at], bytes_[at + 1]) : 0u; }
    std::uint32_t Le32(std::size_t at) { return Take(at, 4) ? Le16(at + 2) << 16 | Le16(at) : 0u; }
    std::uint32_t Be32(std::size_t at) { return Take(at, 4) ? Be16(at) << 16 | Be16(at + 2) : 0u; }
    // A signature test: never a read past the end, so a short file is simply not of that format.
    bool StartsWith(const char* text, std::size_t count) const
    {
        if (!Has(0, count))
            return false;
        for (std::size_t i = 0; i < count; ++i) {
            if (bytes_[i] != static_cast<std::uint8_t>(text[i]))
                return false;
        }
        return true;
    }

private:
    static std::uint32_t Pair(std::uint32_t high, std::uint32_t low) { return high << 8 | low; }

    bool Take(std::size_t at, std::size_t count)
    {
        ok_ = ok_ && Has(at, count);
        return ok_;
    }

    const std::uint8_t* bytes_;
    std::size_t size_;
    bool ok_ = true;
};

}  // namespace rolva
