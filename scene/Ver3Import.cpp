/*
 * Imports the two earlier formats. Each file is decoded through ReadAndApply, whose apply step
 * copies every field read, in file order, onto the document, the form and the sign controls. Only
 * a whole file then goes on to redraw and start the signs. The Ver3 reader keeps two roll signs
 * and the keypad layout the file names. The digital reader fills the first sign only, makes it an
 * LED sign and hides the second. Both drop any live look, since these formats hold none.
 */
#include "scene/Ver3Import.h"

#include <windows.h>

#include "display/RollAnimation.h"
#include "display/SignWindows.h"
#include "document/SignDocument.h"
#include "document/core/Ver3File.h"
#include "panel/PanelFields.h"
#include "panel/SignRequests.h"
#include "scene/DocumentApply.h"

namespace rolva {

namespace {

// Values as the file stores them: a signOff entry of 1 hides that sign, and a keypadCount of 2
// shows both keypads.
constexpr std::int16_t kSignOff = 1;
constexpr std::int16_t kBothKeypads = 2;

// Older files know no live look: their signs take the defaults.
void ResetLiveLooks()
{
    for (SignSlot& slot : gDocument.signs)
        slot.liveLook = SignLiveLook{};
}

void ApplyVer3Fields(const Ver3Record& record, int fieldsRead)
{
    ResetLiveLooks();
    // A field counts as read when its number is at most fieldsRead. With fieldsRead 5, fields
    // numbered up to 5 apply and the rest keep their old values.
    auto read = [fieldsRead](int element) { return element <= fieldsRead; };
    if (read(kVer3BackgroundPathElement))
        gDocument.backgroundPath = record.backgroundPath;
    if (read(kVer3FormHeightElement))
        SetFormOuterHeight(record.formHeight);
    if (read(kVer3FormWidthElement))
        SetFormOuterWidth(record.formWidth);

    for (int sign = 0; sign < kSignCount; ++sign) {
        const Ver3SignRecord& s = record.signs[sign];
        // Each sign's elements have their own field numbers, so the second sign's fields apply
        // only when the break came after them.
        auto signRead = [&](Ver3SignElement element) { return read(Ver3SignElementNumber(sign, element)); };
        SignSlot& slot = gDocument.signs[sign];
        if (signRead(Ver3SignElement::PicturePath))
            slot.picturePath = s.picturePath;
        if (signRead(Ver3SignElement::Left))
            SetSignLeft(sign, s.left);
        if (signRead(Ver3SignElement::Top))
            SetSignTop(sign, s.top);
        if (signRead(Ver3SignElement::Height))
            SetSignHeight(sign, s.height);
        if (signRead(Ver3SignElement::Width))
            SetSignWidth(sign, s.width);
        if (signRead(Ver3SignElement::CornerRadius))
            slot.cornerRadius = s.cornerRadius;
        if (signRead(Ver3SignElement::Speed))
            SetSpeedField(sign, s.speed);
        if (signRead(Ver3SignElement::Interval))
            SetIntervalField(sign, s.interval);
    }

    if (read(Ver3SignOffElementNumber(0))) {
        // An off value of 1 hides the first sign's window, yet its kind still becomes Roll, unlike
        // the second sign's kind, which follows the off value.
        ShowSign(0, record.signOff[0] == kSignOff ? 0 : 1);
        gDocument.signs[0].kind = static_cast<std::uint8_t>(SignKind::Roll);
    }
    if (read(Ver3SignOffElementNumber(1))) {
        const bool off = record.signOff[1] == kSignOff;
        ShowSign(1, off ? 0 : 1);
        gDocument.signs[1].kind = static_cast<std::uint8_t>(off ? SignKind::Hidden : SignKind::Roll);
    }
}

void ApplyDigitalVer3Fields(const DigitalVer3Record& record, int fieldsRead)
{
    ResetLiveLooks();
    auto read = [fieldsRead](int element) { return element <= fieldsRead; };
    // The single sign of this format is numbered as the first sign's elements.
    auto signRead = [&](Ver3SignElement element) { return read(Ver3SignElementNumber(0, element)); };
    if (read(kVer3BackgroundPathElement))
        gDocument.backgroundPath = record.backgroundPath;
    if (read(kVer3FormHeightElement))
        SetFormOuterHeight(record.formHeight);
    if (read(kVer3FormWidthElement))
        SetFormOuterWidth(record.formWidth);
    // The folder of frame pictures is kept where a roll sign keeps its strip path.
    if (signRead(Ver3SignElement::PicturePath))
        gDocument.signs[0].picturePath = record.folderPath;
    if (signRead(Ver3SignElement::Left))
        SetSignLeft(0, record.left);
    if (signRead(Ver3SignElement::Top))
        SetSignTop(0, record.top);
    if (signRead(Ver3SignElement::Height))
        SetSignHeight(0, record.height);
    if (signRead(Ver3SignElement::Width))
        SetSignWidth(0, record.width);
    if (signRead(Ver3SignElement::CornerRadius))
        gDocument.signs[0].cornerRadius = record.cornerRadius;
}

}  // namespace

FileReadOutcome ReadVer3File(const std::string& path)
{
    Ver3Record record;
    // A partly read file has its fields applied and then returns here, so the redraw below runs
    // only for a whole file.
    const FileReadOutcome outcome = ReadAndApply(path, DecodeVer3, ApplyVer3Fields, &record);
    if (outcome != FileReadOutcome::Whole)
        return outcome;

    ReloadBackground();
    // Strips are loaded for both signs, including one the file hid.
    for (int sign = 0; sign < kSignCount; ++sign)
        ReloadSignStrip(sign);
    // Both keypads only when the file says 2; any other value fits the panel to one keypad.
    FitPanelToSigns(record.keypadCount == kBothKeypads);
    for (int sign = 0; sign < kSignCount; ++sign)
        ApplySignRegion(sign);
    // The signs start last, once pictures, panel and regions are in place.
    for (int sign = 0; sign < kSignCount; ++sign)
        StartSign(sign);
    return outcome;
}

FileReadOutcome ReadDigitalVer3File(const std::string& path)
{
    DigitalVer3Record record;
    const FileReadOutcome outcome = ReadAndApply(path, DecodeDigitalVer3, ApplyDigitalVer3Fields, &record);
    if (outcome != FileReadOutcome::Whole)
        return outcome;

    // The kinds are set here, after a whole read, not in the apply step, so a broken file leaves
    // them as they were.
    ShowSign(0, 1);
    gDocument.signs[0].kind = static_cast<std::uint8_t>(SignKind::Led);
    ShowSign(1, 0);
    gDocument.signs[1].kind = static_cast<std::uint8_t>(SignKind::Hidden);
    // The hidden second sign keeps no picture path from the scene before.
    gDocument.signs[1].picturePath.clear();

    ReloadBackground();
    for (int sign = 0; sign < kSignCount; ++sign) {
        // No strip is loaded for either sign. Each picture is freed, its control goes back to the
        // top and its display reads 0 before the signs start.
        ClearSignPicture(sign);
        MoveSignPictureHome(sign);
        SetNumberDisplay(sign, "0");
    }
    // One keypad, because only the first sign is shown.
    FitPanelToSigns(false);
    for (int sign = 0; sign < kSignCount; ++sign)
        ApplySignRegion(sign);
    for (int sign = 0; sign < kSignCount; ++sign)
        StartSign(sign);
    return outcome;
}

}  // namespace rolva
