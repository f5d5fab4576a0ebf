// The data file the scene on screen belongs to: the one it was last read from whole or saved to,
// where 上書き保存 writes without asking when it is a Ver4 file. Every file read whole or saved
// is also told to the listener (the File menu's recent files).
#pragma once

#include <string>

#include "scene/DataFiles.h"

namespace rolva {

// "" when the scene came from no file, or from one that broke off while it was read.
const std::string& SceneFilePath();

// Called with each file the scene was read whole from or saved to; NULL calls nothing.
using SceneFileListener = void (*)(const std::string& path);
void SetSceneFileListener(SceneFileListener listener);

// After a reader ran: a whole file becomes the scene's file; a file that broke off leaves a
// scene that is neither the old one nor the new one, which then belongs to no file; a file not
// read changes nothing.
void NoteSceneRead(const std::string& path, FileReadOutcome outcome);
void NoteSceneSaved(const std::string& path);

}  // namespace rolva
