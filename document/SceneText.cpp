#include "document/SceneText.h"

#include <windows.h>

#include "base/ProgramText.h"

namespace rolva {

namespace {

void FromFile(std::string* text)
{
    *text = TextFromShiftJis(*text);
}

// The short name of a whole path that names something, in Shift-JIS; "" when there is none
// that Shift-JIS holds (short names may be off on the drive).
std::string ShortShiftJisName(const std::string& path)
{
    const std::wstring wide = WideText(path);
    if (wide.size() < 3 || wide[1] != L':' || (wide[2] != L'\\' && wide[2] != L'/'))
        return {};  // only a full path names one file whatever the current folder
    const DWORD needed = GetShortPathNameW(wide.c_str(), nullptr, 0);
    if (needed == 0)
        return {};
    std::wstring shortName(needed, L'\0');
    const DWORD length = GetShortPathNameW(wide.c_str(), shortName.data(), needed);
    if (length == 0 || length >= needed)
        return {};
    shortName.resize(length);
    std::string bytes;
    return ShiftJisFromText(NarrowText(shortName), &bytes) ? bytes : std::string();
}

void ForFile(std::string* text, std::vector<std::string>* notTravelling)
{
    std::string bytes;
    if (ShiftJisFromText(*text, &bytes)) {
        *text = bytes;
        return;
    }
    notTravelling->push_back(*text);
    const std::string shortName = ShortShiftJisName(*text);
    *text = shortName.empty() ? bytes : shortName;
}

}  // namespace

void TextFromFile(Ver4Scene* scene)
{
    FromFile(&scene->fields.backgroundPath);
    for (SignRecord& sign : scene->fields.signs)
        FromFile(&sign.picturePath);
}

void TextFromFile(Ver3Record* record)
{
    FromFile(&record->backgroundPath);
    for (Ver3SignRecord& sign : record->signs)
        FromFile(&sign.picturePath);
}

void TextFromFile(DigitalVer3Record* record)
{
    FromFile(&record->backgroundPath);
    FromFile(&record->folderPath);
}

Ver4Scene SceneForFile(const Ver4Scene& scene, std::vector<std::string>* notTravelling)
{
    Ver4Scene stored = scene;
    ForFile(&stored.fields.backgroundPath, notTravelling);
    for (SignRecord& sign : stored.fields.signs)
        ForFile(&sign.picturePath, notTravelling);
    return stored;
}

}  // namespace rolva
