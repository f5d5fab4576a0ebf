// Steps the data-file readers share when they put what they read into the document and onto
// the windows.
#pragma once

#include <string>

#include "base/FileMessages.h"
#include "base/FileStreams.h"
#include "display/LedSign.h"
#include "document/FileDecoding.h"
#include "document/ScenePaths.h"
#include "scene/DataFiles.h"

namespace rolva {

void SetFormOuterWidth(int width);
void SetFormOuterHeight(int height);

// Replaces the background bitmap with the picture of the document's background path.
void ReloadBackground();

// Frees the sign's picture and leaves its control showing nothing, so no freed bitmap is drawn.
void ClearSignPicture(int sign);
// Loads the sign's strip from its picture path and shows it at the top.
void ReloadSignStrip(int sign);
// Puts the sign's picture control back at the top without touching its picture.
void MoveSignPictureHome(int sign);

// Applies the fields of the data file at path that were decoded whole, in file order. Whole
// when the whole file was read; otherwise after the message the failure calls for (nothing
// applied for a file of another kind).
template <typename Record, typename Apply>
FileReadOutcome ApplyDecodedFile(const std::string& path, const Record& record, const ReadResult& result, Apply apply)
{
    if (result.status == ReadStatus::WrongMagic) {
        ShowWrongMagicMessage();
        return FileReadOutcome::NotRead;
    }
    SetSceneFolderFrom(path);
    apply(record, result.fieldsRead);
    ReleaseLedFolderWatches();  // a folder the scene no longer shows is let go at once
    if (result.status != ReadStatus::Ok) {
        ShowReadErrorMessage(result.errorCode);
        return FileReadOutcome::Partly;
    }
    return FileReadOutcome::Whole;
}

// Decodes a data file and applies it as ApplyDecodedFile does; NotRead, with no message, for a
// file that could not be opened.
template <typename Record, typename Decoder, typename Apply>
FileReadOutcome ReadAndApply(const std::string& path, Decoder decode, Apply apply, Record* record)
{
    ReadResult result;
    if (!DecodeFile(path, decode, record, &result))
        return FileReadOutcome::NotRead;
    return ApplyDecodedFile(path, *record, result, apply);
}

}  // namespace rolva
