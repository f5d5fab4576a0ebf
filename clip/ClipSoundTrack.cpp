/*
 * Writes a WAV file beside the GIF, named by SoundTrackPath. The file holds the sign sounds mixed
 * along the same timelines the clip was drawn from, so sound and picture last equally long.
 */
#include "clip/ClipSoundTrack.h"

#include <windows.h>

#include "base/FileStreams.h"
#include "base/ProgramText.h"
#include "clip/core/ClipSoundCues.h"
#include "sound/SignSounds.h"
#include "sound/core/WavFile.h"

namespace rolva {

std::string SoundTrackPath(const std::string& gifPath)
{
    const std::size_t size = gifPath.size();
    // A case-insensitive ".gif" ending is replaced, so "a.GIF" becomes "a.wav". Any other name
    // gets ".wav" appended: "a.png" becomes "a.png.wav".
    if (size >= 4 && lstrcmpiW(WideText(std::string_view(gifPath).substr(size - 4)).c_str(), L".gif") == 0)
        return gifPath.substr(0, size - 4) + ".wav";
    return gifPath + ".wav";
}

std::vector<std::int16_t> RenderClipSoundTrack(const ClipScene& scene)
{
    std::vector<TimedSoundEvent> events;
    int sign = 0;
    // Signs are numbered in PlacedTimelines order.
    for (const PlacedTimeline& placed : scene.PlacedTimelines())
        AppendTimelineCues(*placed.timeline, sign++, placed.place.height, CurrentSoundSettings().ledClick, &events);
    SoundMixer mixer(CurrentSounds());
    return RenderTrack(mixer, events, scene.LengthMs());
}

std::uint32_t WriteClipSoundTrack(const ClipScene& scene, const std::string& path)
{
    const std::vector<std::int16_t> track = RenderClipSoundTrack(scene);
    // Returns WriteUserFile's error code, and the track is mono.
    return WriteUserFile(path, [&track](ByteSink& sink) {
        return EncodeWav(track.data(), track.size(), kSoundRate, 1, sink);
    });
}

}  // namespace rolva
