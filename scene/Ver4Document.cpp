/*
 * Reads and writes the program's own format. Reading decodes into a Ver4Scene and applies the
 * fields read through ApplyDecodedFile. Only for a whole file does it then reload the background,
 * show each sign by its kind, set the regions and reset both signs. Writing copies the scene on
 * screen into a Ver4Scene and lets SceneForFile rewrite the names the file cannot hold. It asks
 * before saving when some names would be lost, writes through WriteUserFile, and reports both a
 * failed write and any shortened names.
 */
#include "scene/Ver4Document.h"

#include <windows.h>

#include "base/FileMessages.h"
#include "base/FileStreams.h"
#include "base/WindowText.h"
#include "base/WindowRegistry.h"
#include "display/RollAnimation.h"
#include "display/SignWindows.h"
#include "document/SceneText.h"
#include "document/SignDocument.h"
#include "document/core/LiveLookBlock.h"
#include "document/core/Ver4File.h"
#include "panel/PanelFields.h"
#include "panel/SignRequests.h"
#include "scene/DocumentApply.h"

namespace rolva {

namespace {

std::string PathLines(const std::vector<std::string>& paths)
{
    // Each path is ended by CRLF, so each stands on its own line in the message box.
    std::string lines;
    for (const std::string& path : paths)
        lines += path + "\r\n";
    return lines;
}

// Asked before the file is replaced: a name with no short name would be stored broken, and the
// file it replaces may still hold it whole.
bool SaveWithLostNames(const std::vector<std::string>& paths)
{
    // MB_DEFBUTTON2 makes Cancel the default, so pressing Enter keeps the old file rather than
    // saving names that would be lost.
    const std::string text = "次の名前にはシーンのファイルに書けない文字があり、短い名前もないため、"
                             "保存すると、開いたときにこの絵は表示されません：\r\n\r\n" +
                             PathLines(paths) + "\r\n名前を変えてから保存すると、どのコンピューターでも開けます。"
                                                "このまま保存しますか？";
    return ShowMessageBox(gApp.form, text, "保存", MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2) == IDOK;
}

// Saved, but a name the scene file cannot hold is kept as its short name, which opens on this
// computer only.
void ShowShortenedMessage(const std::vector<std::string>& paths)
{
    const std::string text = "次の名前にはシーンのファイルに書けない文字があるため、短い名前で保存しました。"
                             "このコンピューターでは開けますが、ほかのコンピューターでは絵が見つからないことがあります："
                             "\r\n\r\n" +
                             PathLines(paths) + "\r\n名前を変えてから保存すると、どのコンピューターでも開けます。";
    ShowMessageBox(gApp.form, text, "保存", MB_OK | MB_ICONWARNING);
}

// Applies fields 1..fieldsRead of a decoded file in file order, as if each were applied the
// moment it was read, then the live look after them (the defaults when the file has none).
void ApplyVer4Scene(const Ver4Scene& scene, int fieldsRead)
{
    const Ver4Record& record = scene.fields;
    // A field counts as read when its number is at most fieldsRead. With fieldsRead 4, fields 1 to
    // 4 apply and the rest keep the document's values.
    auto read = [fieldsRead](int field) { return field <= fieldsRead; };
    if (read(kVer4BackgroundPathField))
        gDocument.backgroundPath = record.backgroundPath;
    if (read(kVer4FormWidthField))
        SetFormOuterWidth(record.formWidth);
    if (read(kVer4FormHeightField))
        SetFormOuterHeight(record.formHeight);

    for (int sign = 0; sign < kSignCount; ++sign) {
        const SignRecord& s = record.signs[sign];
        auto signRead = [&](Ver4SignField field) { return read(Ver4SignFieldNumber(sign, field)); };
        SignSlot& slot = gDocument.signs[sign];
        if (signRead(Ver4SignField::Kind))
            slot.kind = static_cast<std::uint8_t>(s.kind);
        if (signRead(Ver4SignField::Left))
            SetSignLeft(sign, s.left);
        if (signRead(Ver4SignField::Top))
            SetSignTop(sign, s.top);
        if (signRead(Ver4SignField::Width))
            SetSignWidth(sign, s.width);
        if (signRead(Ver4SignField::Height))
            SetSignHeight(sign, s.height);
        if (signRead(Ver4SignField::Speed))
            SetSpeedField(sign, s.speed);
        if (signRead(Ver4SignField::Interval))
            SetIntervalField(sign, s.interval);
        if (signRead(Ver4SignField::CornerRadius))
            slot.cornerRadius = s.cornerRadius;
        if (signRead(Ver4SignField::PicturePath))
            slot.picturePath = s.picturePath;
        // Unlike the fields above, this is not checked against fieldsRead: even a broken file
        // replaces each sign's live look with what the decoder left in scene.live.
        slot.liveLook = scene.live.signs[sign];
    }
}

void ShowFirstSignByKind()
{
    // The old picture is freed for every kind, so a sign that is now LED or hidden keeps no strip
    // from the scene before.
    ClearSignPicture(0);
    switch (static_cast<SignKind>(gDocument.signs[0].kind)) {
    case SignKind::Roll:
        ReloadSignStrip(0);
        ShowSign(0, 1);
        break;
    case SignKind::Led:
        // An LED sign loads no strip: its control goes back to the top, its display reads 0, and
        // StartSign runs it.
        MoveSignPictureHome(0);
        SetNumberDisplay(0, "0");
        StartSign(0);
        ShowSign(0, 1);
        break;
    // Any other kind, Hidden included, hides the first sign; the panel is fitted only by the
    // second sign's kind.
    default:
        ShowSign(0, 0);
        break;
    }
}

void ShowSecondSignByKind()
{
    ClearSignPicture(1);
    switch (static_cast<SignKind>(gDocument.signs[1].kind)) {
    case SignKind::Roll:
        ReloadSignStrip(1);
        ShowSign(1, 1);
        // The panel fit follows the second sign: both keypads while it is shown, one while it is
        // hidden.
        FitPanelToSigns(true);
        break;
    case SignKind::Led:
        MoveSignPictureHome(1);
        ShowSign(1, 1);
        SetNumberDisplay(1, "0");
        StartSign(1);
        FitPanelToSigns(true);
        break;
    case SignKind::Hidden:
        ShowSign(1, 0);
        FitPanelToSigns(false);
        break;
    default:
        // A kind no version writes: the sign and the panel stay as they were.
        break;
    }
}

}  // namespace

FileReadOutcome ReadVer4File(const std::string& path)
{
    Ver4Scene scene;
    ReadResult result;
    // A file that cannot be opened returns NotRead with no message, as ReadAndApply does for the
    // older formats.
    if (!DecodeFile(path, DecodeVer4Scene, &scene, &result))
        return FileReadOutcome::NotRead;
    return ShowVer4Scene(path, scene, result);
}

FileReadOutcome ShowVer4Scene(const std::string& path, const Ver4Scene& scene, const ReadResult& result)
{
    const FileReadOutcome outcome = ApplyDecodedFile(path, scene, result, ApplyVer4Scene);
    if (outcome != FileReadOutcome::Whole)
        return outcome;

    ReloadBackground();
    ShowFirstSignByKind();
    ShowSecondSignByKind();
    for (int sign = 0; sign < kSignCount; ++sign)
        ApplySignRegion(sign);
    // Both signs are reset last, after every sign's kind, picture and region is in place.
    for (int sign = 0; sign < kSignCount; ++sign)
        ResetSign(sign);
    return outcome;
}

void SceneOnScreen(Ver4Scene* onScreen)
{
    Ver4Scene& scene = *onScreen;
    // Starts from a default scene, so nothing from the out-parameter's earlier contents is
    // written.
    scene = Ver4Scene{};
    Ver4Record& record = scene.fields;
    record.backgroundPath = gDocument.backgroundPath;
    // The form size comes from the form record, each sign's position and size from its window, and
    // the rest from the document slot.
    record.formWidth = gApp.formRecord.Width();
    record.formHeight = gApp.formRecord.Height();
    for (int sign = 0; sign < kSignCount; ++sign) {
        const SignSlot& slot = gDocument.signs[sign];
        SignRecord& s = record.signs[sign];
        s.kind = static_cast<SignKind>(slot.kind);
        s.left = SignLeft(sign);
        s.top = SignTop(sign);
        s.width = SignWidth(sign);
        s.height = SignHeight(sign);
        s.speed = slot.speed;
        s.interval = slot.interval;
        s.cornerRadius = slot.cornerRadius;
        s.picturePath = slot.picturePath;
        scene.live.signs[sign] = slot.liveLook;
    }
}

bool WriteVer4File(const std::string& path)
{
    Ver4Scene onScreen;
    SceneOnScreen(&onScreen);
    SceneNamesNotKept notKept;
    // The scene as it will be stored, with notKept listing the names that were shortened and those
    // lost for want of a short name.
    const Ver4Scene scene = SceneForFile(onScreen, &notKept);
    // Lost names are asked about first; Cancel returns false before the file is touched.
    if (!notKept.lost.empty() && !SaveWithLostNames(notKept.lost))
        return false;
    // The lambda gives 0 when the encoder succeeded and its error code otherwise, and
    // WriteUserFile returns nonzero when the file was not written.
    const std::uint32_t error = WriteUserFile(path, [&scene](ByteSink& sink) {
        const WriteResult written = EncodeVer4Scene(scene, sink);
        return written.ok ? 0 : written.errorCode;
    });
    // Saying nothing here would let the user believe the scene was saved.
    if (error != 0) {
        ShowSaveErrorMessage(error);
        return false;
    }
    // Shortened names are reported only after a successful write, because only then does the file
    // hold them in that form.
    if (!notKept.shortened.empty())
        ShowShortenedMessage(notKept.shortened);
    return true;
}

}  // namespace rolva
