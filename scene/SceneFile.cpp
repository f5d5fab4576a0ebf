/*
 * Keeps the path of the scene's data file in one string and tells the optional listener whenever a
 * whole read or a save makes a path current.
 */
#include "scene/SceneFile.h"

namespace rolva {

namespace {

std::string gSceneFile;
SceneFileListener gListener = nullptr;

void TellListener(const std::string& path)
{
    if (gListener)
        gListener(path);
}

}  // namespace

const std::string& SceneFilePath() { return gSceneFile; }

void SetSceneFileListener(SceneFileListener listener) { gListener = listener; }

void NoteSceneRead(const std::string& path, FileReadOutcome outcome)
{
    switch (outcome) {
    case FileReadOutcome::Whole:
        gSceneFile = path;
        TellListener(path);
        break;
    case FileReadOutcome::Partly:
        // Cleared rather than kept, because the scene now mixes the old one with the broken file's
        // first fields, and the listener is not told.
        gSceneFile.clear();
        break;
    case FileReadOutcome::NotRead:
        break;
    }
}

void NoteSceneSaved(const std::string& path)
{
    gSceneFile = path;
    TellListener(path);
}

}  // namespace rolva
