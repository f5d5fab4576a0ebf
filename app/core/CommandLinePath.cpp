#include "app/core/CommandLinePath.h"

#include <cstddef>

#include "base/core/PathText.h"

namespace rolva {

namespace {

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";  // U+3000 in UTF-8

std::string_view WithoutQuotePair(std::string_view text)
{
    if (text.empty() || text.front() != '"')
        return text;
    text.remove_prefix(1);
    if (!text.empty())
        text.remove_suffix(1);
    return text;
}

// Bytes in the blank at position i (1 or 3), or 0 when no blank starts there. 0xE3 only ever
// starts a UTF-8 sequence, so the ideographic space is whole wherever it is found.
std::size_t BlankAt(std::string_view text, std::size_t i)
{
    if (text[i] == ' ')
        return 1;
    if (text.substr(i, kIdeographicSpace.size()) == kIdeographicSpace)
        return kIdeographicSpace.size();
    return 0;
}

// Walks forward character by character, as the path's own splitting does.
std::string_view TrimBlanks(std::string_view text, LeadByteTest isLeadByte)
{
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t blank = BlankAt(text, begin);
        if (blank == 0)
            break;
        begin += blank;
    }
    std::size_t end = begin;
    for (std::size_t i = begin; i < text.size();) {
        const std::size_t blank = BlankAt(text, i);
        const std::size_t length = blank != 0 ? blank : CharacterLength(text, i, isLeadByte);
        i += length;
        if (blank == 0)
            end = i;
    }
    return text.substr(begin, end - begin);
}

}  // namespace

std::string CommandLinePath(std::string_view arguments, LeadByteTest isLeadByte)
{
    std::string_view text = TrimBlanks(WithoutQuotePair(arguments), isLeadByte);
    return std::string(WithoutQuotePair(text));
}

}  // namespace rolva
