/*
 * Holds the program's sound settings and loaded sounds, and keeps the output thread in step with
 * them. StartSignSounds reads the settings file, loads the sounds and then starts or stops output
 * to match. ChangeSoundSettings applies new settings and saves them. UseSoundFolder swaps in
 * another folder's sounds. The Report functions pass roll and LED events to the shared sound
 * board, which the output thread reads.
 */
#include "sound/SignSounds.h"

#include <string>

#include "base/OwnFiles.h"
#include "base/WindowText.h"
#include "sound/SoundFiles.h"
#include "sound/SoundOutput.h"

namespace rolva {

namespace {

constexpr const char* kSettingsEnding = ".sound";
// A file of the few lines this program writes is far shorter; anything longer is not its.
constexpr std::size_t kSettingsMaxBytes = 4096;

SoundSettings gSettings;
LoadedSounds gLoaded;
std::string gFolder;
bool gFolderChosen = false;
bool gProblemsShown = false;

SoundSettings ReadSettingsFile() { return DecodeSoundSettings(ReadOwnFileText(kSettingsEnding, kSettingsMaxBytes)); }

void WriteSettingsFile(const SoundSettings& settings) { WriteOwnFileText(kSettingsEnding, EncodeSoundSettings(settings)); }

// The folder beside the executable is worked out on first use only; once UseSoundFolder has set a
// folder, that one is kept.
const std::string& SoundFolder()
{
    if (!gFolderChosen) {
        gFolder = SoundFolderBesideExecutable();
        gFolderChosen = true;
    }
    return gFolder;
}

void ApplyOutput()
{
    // Sound off stops any output but keeps the loaded sounds for when it is turned on again.
    if (!gSettings.on) {
        StopSoundOutput();
        return;
    }
    if (!gLoaded.sounds)
        gLoaded = LoadSounds(SoundFolder());
    // An output already running only takes the new volume and is not restarted.
    if (SoundOutputRunning())
        SetSoundOutputVolume(gSettings.volume);
    else
        StartSoundOutput(gLoaded.sounds, gSettings.volume);
}

}  // namespace

void ReportRollMoving(int sign, std::int32_t speedMs) { TheSoundBoard().Moving(sign, speedMs); }
void ReportFrameStop(int sign) { TheSoundBoard().FrameStop(sign); }
void ReportRollEnded(int sign) { TheSoundBoard().Halted(sign); }
void ReportRollCut(int sign) { TheSoundBoard().Cut(sign); }

void ReportLedFrameChange(int sign)
{
    // LED frames change on the user-interface thread, which owns the settings.
    if (gSettings.ledClick)
        TheSoundBoard().Click(sign);
}

void StartSignSounds()
{
    gSettings = ReadSettingsFile();
    gLoaded = LoadSounds(SoundFolder());
    ApplyOutput();
}

void EndSignSounds() { StopSoundOutput(); }

void UseSoundFolder(const std::string& folder)
{
    gFolder = folder;
    gFolderChosen = true;
    gLoaded = LoadSounds(folder);
    // New files bring their own problems, so the next ShowSoundFileProblems may show its message
    // again.
    gProblemsShown = false;
    // Only a running output restarts with the new sounds; with sound off, the next ApplyOutput
    // starts with them.
    if (SoundOutputRunning())
        StartSoundOutput(gLoaded.sounds, gSettings.volume);
}

void ShowSoundFileProblems(HWND owner)
{
    // The message is shown at most once per loaded set, and not at all when every file loaded.
    if (gProblemsShown || gLoaded.problems.empty())
        return;
    gProblemsShown = true;
    const std::string text = SoundProblemsMessage(gLoaded.problems);
    ShowMessageBox(owner, text, "読み込みエラー", MB_OK | MB_ICONEXCLAMATION);
}

const SoundSettings& CurrentSoundSettings() { return gSettings; }

void ChangeSoundSettings(const SoundSettings& settings)
{
    gSettings = settings;
    ApplyOutput();
    // The settings take effect before they are written.
    WriteSettingsFile(settings);
}

std::shared_ptr<const SoundSet> CurrentSounds()
{
    if (!gLoaded.sounds)
        gLoaded = LoadSounds(SoundFolder());
    return gLoaded.sounds;
}

}  // namespace rolva
