// The File menu's Open, Save As and Save, and opening a data file by its ending (also used for
// the file named on the command line, a drop and the recent files).
#pragma once

#include <windows.h>

#include <string>

#include "scene/DataFiles.h"

namespace rolva {

void OpenCommand();
void SaveAsCommand();

// The File menu's 上書き保存: the scene's own Ver4 file is written again with the Save As
// writer; a scene from an older format or from no file asks for a name as Save As does.
void SaveCommand();

// Reads a data file with the reader its ending names; other endings do nothing.
void OpenDataFile(const std::string& path);

// Opens a data file as the Open command does once its dialog has given a path: nothing while a
// sign rolls, the control panel disabled meanwhile and given the focus after.
void OpenSceneFile(const std::string& path);

// Who opens a scene pack (.rvp): the room that knows packs gives it at start-up; until then a
// pack is a file of no known kind.
using PackOpener = FileReadOutcome (*)(const std::string& path);
void SetPackOpener(PackOpener opener);

}  // namespace rolva
