#include "clip/ClipExport.h"

#include <algorithm>
#include <optional>

#include "base/FileStreams.h"
#include "clip/ClipSoundTrack.h"
#include "clip/GifEncoder.h"
#include "clip/core/ClipMemory.h"
#include "clip/core/ClipPixels.h"
#include "clip/core/GifBytes.h"

namespace rolva {

namespace {

constexpr std::size_t kMostColours = 256;

ClipResult Failure(ClipOutcome outcome)
{
    ClipResult result;
    result.outcome = outcome;
    return result;
}

ClipResult EncoderFailure(HRESULT hr)
{
    ClipResult result = Failure(ClipOutcome::EncoderFailed);
    result.encoderError = hr;
    return result;
}

std::size_t PixelCount(const ClipScene& scene)
{
    return static_cast<std::size_t>(scene.Width()) * static_cast<std::size_t>(scene.Height());
}

// The result that ends an export before its file is written; nothing while it goes on.
using ClipStop = std::optional<ClipResult>;

// One export, in the steps ExportClip takes in turn.
class ClipWriter {
public:
    ClipWriter(const ClipRequest& request, ClipProgress& progress) : request_(request), progress_(progress) {}

    // The scene and its frame times; a clip whose GIF might not fit in the memory at hand is
    // refused before anything is drawn.
    ClipStop Plan();
    // First pass: every colour the clip shows, made into its palette. A sign on its own keeps
    // one entry for its corners, which show whatever lies behind the picture.
    ClipStop ChoosePalette();
    // Second pass: every frame drawn again and encoded.
    ClipStop EncodeFrames();
    // The encoder's bytes made into the clip, with its delays, places and loop.
    ClipStop FinishGif();
    // The clip written over path, and its sound track beside it when one was asked for.
    ClipResult Save(const std::string& path);

private:
    // Whether the progress lets frame k of the first pass (0) or the second (1) be drawn: each
    // drawing is a step of it.
    bool MayDraw(int pass, std::size_t k);
    // The next frame's picture encoded where it differs from the one shown before; unchanged,
    // it lengthens the one before instead.
    ClipStop AddPicture(std::vector<std::uint8_t> picture, const ClipFrame& frame);

    const ClipRequest& request_;
    ClipProgress& progress_;
    ClipScene scene_;
    std::vector<ClipFrame> frames_;
    int scale_ = 1;
    int width_ = 0;                      // the clip's picture, scaled
    int height_ = 0;
    bool cutOut_ = false;                // a sign on its own: its corners are transparent
    std::vector<std::uint32_t> palette_;
    std::uint8_t outsideIndex_ = 0;      // the corners' palette entry
    std::optional<GifEncoder> encoder_;  // made once the palette is known
    GifEdit edit_;
    std::vector<std::uint8_t> shown_;    // the whole picture as the clip shows it so far
    std::vector<std::uint8_t> clip_;     // the finished GIF
};

ClipStop ClipWriter::Plan()
{
    std::string problem;
    if (!scene_.Prepare(request_, &problem)) {
        ClipResult result = Failure(ClipOutcome::NotRecordable);
        result.problem = problem;
        return result;
    }
    frames_ = PlanClipFrames(scene_.LengthMs(), request_.fps);
    scale_ = request_.scale == 2 ? 2 : 1;
    const ClipMemoryNeed memory = ReckonClipMemory(
        ClipSize{scene_.Width(), scene_.Height(), scale_}, frames_,
        ChangingPixelsPerFrame(scene_.PlacedTimelines(), frames_, scene_.Width(), scene_.Height()),
        gClipMemoryBudget());
    if (!memory.fits) {
        ClipResult result = Failure(ClipOutcome::TooLong);
        result.longestMs = memory.longestMs;
        return result;
    }
    width_ = scene_.Width() * scale_;
    height_ = scene_.Height() * scale_;
    cutOut_ = !scene_.InsideMask().empty();
    return std::nullopt;
}

bool ClipWriter::MayDraw(int pass, std::size_t k)
{
    const auto count = static_cast<std::int64_t>(frames_.size());
    return progress_.Continue(pass * count + static_cast<std::int64_t>(k), count * 2);
}

ClipStop ClipWriter::ChoosePalette()
{
    const std::size_t pixelCount = PixelCount(scene_);
    ColorTally tally;
    for (std::size_t k = 0; k < frames_.size(); ++k) {
        if (!MayDraw(0, k))
            return Failure(ClipOutcome::Cancelled);
        tally.Add(scene_.DrawAt(frames_[k].timeMs), pixelCount);
    }
    palette_ = tally.Palette(cutOut_ ? kMostColours - 1 : kMostColours);
    outsideIndex_ = static_cast<std::uint8_t>(palette_.size());
    if (cutOut_)
        palette_.push_back(0xFFFFFF);
    return std::nullopt;
}

ClipStop ClipWriter::EncodeFrames()
{
    PaletteIndexer indexer(palette_);
    encoder_.emplace();
    if (const HRESULT hr = encoder_->Begin(palette_); FAILED(hr))
        return EncoderFailure(hr);
    edit_.loopForever = request_.loopForever;
    if (cutOut_)
        edit_.transparentIndex = outsideIndex_;
    edit_.screenWidth = static_cast<std::uint16_t>(width_);
    edit_.screenHeight = static_cast<std::uint16_t>(height_);

    const std::size_t pixelCount = PixelCount(scene_);
    std::vector<std::uint8_t> indexed(pixelCount);
    for (std::size_t k = 0; k < frames_.size(); ++k) {
        if (!MayDraw(1, k))
            return Failure(ClipOutcome::Cancelled);
        indexer.Index(scene_.DrawAt(frames_[k].timeMs), cutOut_ ? scene_.InsideMask().data() : nullptr,
                      outsideIndex_, pixelCount, indexed.data());
        if (ClipStop stop = AddPicture(ScalePixels(indexed, scene_.Width(), scene_.Height(), scale_), frames_[k]))
            return stop;
    }
    return std::nullopt;
}

ClipStop ClipWriter::AddPicture(std::vector<std::uint8_t> picture, const ClipFrame& frame)
{
    PixelRect rect{0, 0, width_, height_};
    if (!shown_.empty()) {
        const std::optional<PixelRect> changed = ChangedRect(shown_, picture, width_, height_);
        // Unchanged: the picture before shows longer. 16 bits of delay at most per frame.
        if (!changed && edit_.frames.back().delayCs + frame.delayCs <= 0xFFFF) {
            edit_.frames.back().delayCs = static_cast<std::uint16_t>(edit_.frames.back().delayCs + frame.delayCs);
            return std::nullopt;
        }
        if (changed)
            rect = *changed;
    }
    const HRESULT hr = encoder_->AddFrame(
        rect.width == width_ && rect.height == height_ ? picture : CropPixels(picture, width_, rect), rect.width,
        rect.height);
    if (FAILED(hr))
        return EncoderFailure(hr);
    edit_.frames.push_back(GifFrameEdit{static_cast<std::uint16_t>(frame.delayCs),
                                        static_cast<std::uint16_t>(rect.left), static_cast<std::uint16_t>(rect.top)});
    shown_ = std::move(picture);
    return std::nullopt;
}

ClipStop ClipWriter::FinishGif()
{
    std::vector<std::uint8_t> encoded;
    if (const HRESULT hr = encoder_->Finish(&encoded); FAILED(hr))
        return EncoderFailure(hr);
    std::optional<std::vector<std::uint8_t>> clip = FinishClipGif(encoded, edit_);
    if (!clip)
        return EncoderFailure(E_UNEXPECTED);
    clip_ = std::move(*clip);
    return std::nullopt;
}

ClipResult ClipWriter::Save(const std::string& path)
{
    // A read-only target is refused by the writer before any new file is made (ERROR_ACCESS_DENIED).
    if (const std::uint32_t error = WriteUserFileBytes(path, clip_.data(), clip_.size())) {
        ClipResult result = Failure(ClipOutcome::WriteFailed);
        result.writeError = error;
        return result;
    }
    ClipResult result;
    result.gifFrames = static_cast<std::int32_t>(edit_.frames.size());
    result.bytes = clip_.size();
    // From the scene the GIF was drawn from, so picture and sound cannot part.
    if (request_.soundTrack)
        result.soundError = WriteClipSoundTrack(scene_, SoundTrackPath(path));
    return result;
}

}  // namespace

std::uint64_t ClipMemoryAvailable()
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status))
        return 0;
    // The address space left (2 GB for a 32-bit program, 4 GB when large-address-aware under
    // 64-bit Windows) or the memory the system can still commit (RAM and page file), whichever
    // is less. A quarter of it, and 64 MB, stay for
    // the rest of the program and for the gaps between blocks: a GIF's bytes want one block.
    constexpr std::uint64_t kKeptForTheProgram = 64ull << 20;
    const std::uint64_t free = std::min<std::uint64_t>(status.ullAvailVirtual, status.ullAvailPageFile);
    const std::uint64_t usable = free - free / 4;
    return usable > kKeptForTheProgram ? usable - kKeptForTheProgram : 0;
}

std::uint64_t (*gClipMemoryBudget)() = ClipMemoryAvailable;

ClipResult ExportClip(const ClipRequest& request, const std::string& path, ClipProgress& progress)
{
    ClipWriter writer(request, progress);
    if (ClipStop stop = writer.Plan())
        return *stop;
    if (ClipStop stop = writer.ChoosePalette())
        return *stop;
    if (ClipStop stop = writer.EncodeFrames())
        return *stop;
    if (ClipStop stop = writer.FinishGif())
        return *stop;
    return writer.Save(path);
}

}  // namespace rolva
