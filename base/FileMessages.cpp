/*
 * Builds and shows the program's file error message boxes, each owned by the main form and given
 * the same caption. A system error code is turned into the system's own description and added
 * after a blank line. A failed save also names the files where the new and old contents were left,
 * taken from the record of the last save on this thread.
 */
#include "base/FileMessages.h"

#include <windows.h>

#include <string>

#include "base/FileStreams.h"
#include "base/ProgramText.h"
#include "base/WindowRegistry.h"
#include "base/WindowText.h"

namespace rolva {

namespace {

const char kCaption[] = "読み込みエラー";

std::string SystemText(std::uint32_t errorCode)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr,
        errorCode, 0x400, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // An unknown code yields empty text, so the message then ends with the blank line.
    std::string result = length && text ? NarrowText(std::wstring_view(text, length)) : std::string();
    if (text)
        LocalFree(text);
    return result;
}


void ShowErrorWithSystemText(const char* sentence, std::uint32_t errorCode)
{
    ShowMessageBox(gApp.form, ErrorWithSystemText(sentence, errorCode), kCaption, MB_ICONERROR);
}

}  // namespace

std::string ErrorWithSystemText(const std::string& sentence, std::uint32_t errorCode)
{
    return sentence + "\r\n\r\n" + SystemText(errorCode);
}

void ShowWrongMagicMessage()
{
    ShowMessageBox(gApp.form, "このファイルはRolvaのデータではありません", kCaption, MB_ICONERROR);
}

void ShowReadErrorMessage(std::uint32_t errorCode)
{
    ShowErrorWithSystemText("ファイルを読み込み中に、以下のエラーが発生しました。", errorCode);
}

std::string FilesLeftText()
{
    const FilesLeft& left = FilesLeftByLastSave();
    std::string text;
    // Each part appears only when the save left that file; the second part gets a line break
    // before it only when the first part is present.
    if (!left.newContents.empty())
        text += "保存先のファイルを置き換えられなかったため、新しい内容は次のファイルに残しました：\r\n" +
                left.newContents;
    if (!left.oldContents.empty())
        text += std::string(text.empty() ? "" : "\r\n") + "元の内容は次のファイルに残っています：\r\n" +
                left.oldContents;
    return text;
}

std::string SaveErrorText(std::uint32_t errorCode)
{
    std::string text = ErrorWithSystemText("ファイルを保存中に、以下のエラーが発生しました。", errorCode);
    // The list of leftover files follows the system text on a new line, and only when there is
    // one.
    if (const std::string left = FilesLeftText(); !left.empty())
        text += "\r\n" + left;
    return text;
}

void ShowSaveErrorMessage(std::uint32_t errorCode)
{
    ShowMessageBox(gApp.form, SaveErrorText(errorCode), kCaption, MB_ICONERROR);
}

void ShowMissingRecentFileMessage(const std::string& path)
{
    const std::string message =
        "ファイルが見つかりません。\r\n\r\n" + path + "\r\n\r\n最近使ったファイルの一覧から削除しました。";
    ShowMessageBox(gApp.form, message, kCaption, MB_ICONEXCLAMATION);
}

}  // namespace rolva
