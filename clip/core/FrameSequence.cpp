/*
 * Turns the typed frame list into numbers and builds the every-frame list. It also counts the
 * frames in a picture strip.
 */
#include "clip/core/FrameSequence.h"

#include <algorithm>

namespace rolva {

namespace {

// Full-width forms in the program's UTF-8 text: the ideographic space (E3 80 80), the comma
// (EF BC 8C) and the digits 0-9 (EF BC 90 to EF BC 99).
constexpr std::string_view kWideSpace = "\xE3\x80\x80";
constexpr std::string_view kWideComma = "\xEF\xBC\x8C";
constexpr std::string_view kWideDigitStart = "\xEF\xBC";
constexpr unsigned char kWideDigitZero = 0x90;

bool IsSeparator(unsigned char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<std::vector<std::int32_t>> ParseFrameSequence(std::string_view text)
{
    std::vector<std::int32_t> frames;
    // A number ends at a separator or at the end of the text. Repeated separators add nothing,
    // since endNumber ignores -1.
    std::int64_t number = -1;  // -1 while between numbers
    auto endNumber = [&]() {
        if (number < 0)
            return true;
        // A number past kHighestClipFrame, or one more than kMostClipFrames allows, rejects the
        // whole text.
        if (number > kHighestClipFrame || frames.size() >= kMostClipFrames)
            return false;
        frames.push_back(static_cast<std::int32_t>(number));
        number = -1;
        return true;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::string_view rest = text.substr(i);
        const unsigned char third = rest.size() > 2 ? static_cast<unsigned char>(rest[2]) : 0;
        int digit = -1;
        bool separator = IsSeparator(c);
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (rest.substr(0, 2) == kWideDigitStart && third >= kWideDigitZero && third < kWideDigitZero + 10) {
            digit = third - kWideDigitZero;
            // Skips the rest of the three-byte character; the loop's ++i steps past the last byte.
            i += 2;
        } else if (rest.substr(0, 3) == kWideSpace || rest.substr(0, 3) == kWideComma) {
            separator = true;
            i += 2;
        }
        if (digit >= 0) {
            // Capped so a long run of digits cannot overflow; the cap is past every valid frame.
            number = std::min<std::int64_t>((number < 0 ? 0 : number) * 10 + digit, kHighestClipFrame + 1);
        } else if (separator) {
            if (!endNumber())
                return std::nullopt;
        } else {
            // Any other character, such as '-', rejects the text, so "-3" gives no list.
            return std::nullopt;
        }
    }
    // Text with no number at all, even when it is only spaces, gives no list.
    if (!endNumber() || frames.empty())
        return std::nullopt;
    return frames;
}

std::vector<std::int32_t> EveryFrameInTurn(std::int32_t count)
{
    // Never empty and never past the highest frame: a count of 0 still gives {0}.
    count = std::clamp<std::int32_t>(count, 1, kHighestClipFrame + 1);
    std::vector<std::int32_t> frames(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i)
        frames[static_cast<std::size_t>(i)] = i;
    return frames;
}

std::int32_t StripFrameCount(std::int32_t stripHeight, std::int32_t frameHeight)
{
    // A strip shorter than one frame still counts as one frame. Otherwise partial frames are
    // dropped: a 100-pixel strip with 32-pixel frames gives 3.
    if (frameHeight <= 0 || stripHeight < frameHeight)
        return 1;
    return stripHeight / frameHeight;
}

}  // namespace rolva
