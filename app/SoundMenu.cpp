/*
 * Builds the sound submenu and keeps its checks and first label in line with the current sound
 * settings. Each command copies the settings, changes one field, hands them to ChangeSoundSettings
 * and redraws the checks.
 */
#include "app/SoundMenu.h"

#include "app/MenuIds.h"
#include "base/ProgramText.h"
#include "sound/SignSounds.h"
#include "sound/SoundOutput.h"

namespace rolva {

namespace {

constexpr int kVolumeSteps = 5;  // 20 % apart
constexpr const char* kSoundOnLabel = "音を鳴らす(&O)";
constexpr const char* kSoundOnNoOutputLabel = "音を鳴らす(&O)（出力できる装置がありません）";

// Volume ids map to steps. The first id gives 1 * 100 / 5 = 20, the fifth gives 100.
int VolumeOf(int id) { return (id - kCommandSoundVolumeFirst + 1) * 100 / kVolumeSteps; }

void AppendItem(HMENU menu, UINT id, const char* label)
{
    AppendMenuW(menu, MF_STRING, id, WideText(label).c_str());
}

}  // namespace

HMENU BuildSoundMenu()
{
    HMENU sound = CreatePopupMenu();
    AppendItem(sound, kCommandSoundOn, kSoundOnLabel);
    AppendMenuW(sound, MF_SEPARATOR, 0, nullptr);
    // The labels follow the ids from kCommandSoundVolumeFirst in order, matching VolumeOf.
    const char* const volumes[kVolumeSteps] = {"音量 20%(&1)", "音量 40%(&2)", "音量 60%(&3)", "音量 80%(&4)",
                                               "音量 100%(&5)"};
    for (int i = 0; i < kVolumeSteps; ++i)
        AppendItem(sound, kCommandSoundVolumeFirst + i, volumes[i]);
    AppendMenuW(sound, MF_SEPARATOR, 0, nullptr);
    AppendItem(sound, kCommandSoundLedClick, "LED風の幕の切り替えでクリック音(&L)");
    return sound;
}

void UpdateSoundMenu(HMENU sound)
{
    const SoundSettings& settings = CurrentSoundSettings();
    // The no-output label appears only while sound is on and output has failed; once sound is
    // turned off, the plain label returns.
    const char* label = settings.on && SoundOutputFailed() ? kSoundOnNoOutputLabel : kSoundOnLabel;
    // The text alone: ModifyMenu would drop the check mark too.
    std::wstring text = WideText(label);
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_STRING;
    item.dwTypeData = text.data();
    // FALSE means the item is found by its command id, not by its position.
    SetMenuItemInfoW(sound, kCommandSoundOn, FALSE, &item);
    CheckMenuItem(sound, kCommandSoundOn, MF_BYCOMMAND | (settings.on ? MF_CHECKED : MF_UNCHECKED));
    const int last = kCommandSoundVolumeFirst + kVolumeSteps - 1;
    // A volume from the file between two steps checks none of them.
    for (int id = kCommandSoundVolumeFirst; id <= last; ++id)
        CheckMenuItem(sound, id, MF_BYCOMMAND | (VolumeOf(id) == settings.volume ? MF_CHECKED : MF_UNCHECKED));
    CheckMenuItem(sound, kCommandSoundLedClick, MF_BYCOMMAND | (settings.ledClick ? MF_CHECKED : MF_UNCHECKED));
}

bool RunSoundCommand(int id, HMENU sound)
{
    SoundSettings settings = CurrentSoundSettings();
    // Exactly one field changes per command; any other id returns false before anything is stored
    // or redrawn.
    if (id == kCommandSoundOn)
        settings.on = !settings.on;
    else if (id >= kCommandSoundVolumeFirst && id < kCommandSoundVolumeFirst + kVolumeSteps)
        settings.volume = VolumeOf(id);
    else if (id == kCommandSoundLedClick)
        settings.ledClick = !settings.ledClick;
    else
        return false;
    // The new settings are stored first so that UpdateSoundMenu reads them back through
    // CurrentSoundSettings.
    ChangeSoundSettings(settings);
    UpdateSoundMenu(sound);
    return true;
}

}  // namespace rolva
