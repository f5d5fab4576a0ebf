// Any bytes give no document or one whose style keeps its bounds; that document written and read
// again is the same document, and its frame list splits within the frame limit.
#include "maker/core/FrameList.h"
#include "maker/core/MakerStyle.h"
#include "tests/core/CodePages.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Compares every field that a write and read must keep, with labels matched pairwise by index, so
// the same labels in another order count as a different style.
bool SameStyle(const rolva::MakerStyle& a, const rolva::MakerStyle& b)
{
    if (a.face != b.face || a.bold != b.bold || a.text != b.text || a.background != b.background ||
        a.frameLine != b.frameLine || a.led != b.led || a.ledPitch != b.ledPitch || a.otherLabels != b.otherLabels ||
        a.labels.size() != b.labels.size())
        return false;
    // The size check above has already failed on unequal counts, so index i is valid in b.labels
    // as well.
    for (std::size_t i = 0; i < a.labels.size(); ++i) {
        if (a.labels[i].label != b.labels[i].label || a.labels[i].colour != b.labels[i].colour)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Bytes that do not decode end the run without any check; only a document that is accepted
    // must meet the bounds below.
    const auto document = rolva::DecodeMakerFile(bytes);
    if (!document)
        return 0;
    const rolva::MakerStyle& style = document->style;
    // The face name must be non-empty and shorter than 32 UTF-16 units: 31 passes, 32 fails.
    ROLVA_FUZZ_CHECK(!style.face.empty() && rolva::Utf16Length(style.face) < 32);
    ROLVA_FUZZ_CHECK(style.ledPitch >= rolva::kMinLedPitch && style.ledPitch <= rolva::kMaxLedPitch);
    ROLVA_FUZZ_CHECK(static_cast<int>(style.led) >= 0 && static_cast<int>(style.led) < rolva::kLedLookCount);
    // Each colour must fit in 24 bits, so 0xFFFFFF is the largest value allowed.
    ROLVA_FUZZ_CHECK(style.text <= 0xFFFFFF && style.background <= 0xFFFFFF && style.otherLabels <= 0xFFFFFF);
    for (const rolva::LabelColour& entry : style.labels)
        ROLVA_FUZZ_CHECK(!entry.label.empty() && entry.colour <= 0xFFFFFF);

    // Writing the document and reading it back must succeed and give the same style and list text.
    const auto again = rolva::DecodeMakerFile(rolva::EncodeMakerFile(*document));
    ROLVA_FUZZ_CHECK(again.has_value());
    ROLVA_FUZZ_CHECK(SameStyle(style, again->style));
    ROLVA_FUZZ_CHECK(again->listText == document->listText);

    // The list is split with the code page 932 lead-byte test, so a double-byte character is not
    // cut in two.
    const rolva::FrameList list = rolva::ParseFrameList(document->listText, rolva::test::IsLeadByte932);
    ROLVA_FUZZ_CHECK(list.frames.size() <= rolva::kMaxMakerFrames);
    // Either each line became one frame, or the list reports that it has too many.
    ROLVA_FUZZ_CHECK(list.frames.size() == list.lineCount || list.TooMany());
    return 0;
}
