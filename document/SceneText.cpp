#include "document/SceneText.h"

#include <windows.h>

#include "base/FileStreams.h"
#include "base/ProgramText.h"

namespace rolva {

namespace {

// A path that names one place whatever the current folder: a drive's root or a share.
bool IsFullPath(const std::wstring& path)
{
    return (path.size() >= 3 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/')) ||
           (path.size() >= 2 && path[0] == L'\\' && path[1] == L'\\');
}

bool Exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The long name of a full path that exists, so that a path saved by its short name reads as the
// user named it (and the strip maker finds its list beside it); else the path as it stands.
std::wstring LongName(const std::wstring& path)
{
    if (path.find(L'~') == std::wstring::npos || !IsFullPath(path) || !Exists(path))
        return path;  // every short name has a '~'
    const std::wstring longName = LongPathNameOf(path);
    return longName.empty() ? path : longName;
}

void FromFile(std::string* text)
{
    std::wstring wide = WideText(TextFromShiftJis(*text));
    // Versions before this one wrote the system's code page: on a Western system a full path
    // that names nothing in Shift-JIS may name its file in that code page.
    const UINT systemCodePage = GetACP();
    if (systemCodePage != kShiftJisCodePage && IsFullPath(wide) && !Exists(wide)) {
        const std::wstring asSystem = WideText(*text, systemCodePage);
        if (Exists(asSystem))
            wide = asSystem;
    }
    *text = NarrowText(LongName(wide));
}

// The short name of a full path that names something, in Shift-JIS; "" when there is none
// that Shift-JIS holds (short names may be off on the drive).
std::string ShortShiftJisName(const std::string& path)
{
    const std::wstring wide = WideText(path);
    if (!IsFullPath(wide))
        return {};
    const std::wstring shortName = ShortPathNameOf(wide);
    if (shortName.empty())
        return {};
    std::string bytes;
    return ShiftJisFromText(NarrowText(shortName), &bytes) ? bytes : std::string();
}

void ForFile(std::string* text, SceneNamesNotKept* notKept)
{
    std::string bytes;
    if (ShiftJisFromText(*text, &bytes)) {
        *text = bytes;
        return;
    }
    const std::string shortName = ShortShiftJisName(*text);
    (shortName.empty() ? notKept->lost : notKept->shortened).push_back(*text);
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

Ver4Scene SceneForFile(const Ver4Scene& scene, SceneNamesNotKept* notKept)
{
    Ver4Scene stored = scene;
    ForFile(&stored.fields.backgroundPath, notKept);
    for (SignRecord& sign : stored.fields.signs)
        ForFile(&sign.picturePath, notKept);
    return stored;
}

}  // namespace rolva
