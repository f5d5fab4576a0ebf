/*
 * Turns a picture path stored in a scene into one that exists, relative to the scene's folder. A
 * relative path is first tried inside that folder. A missing path is then tried by its file name
 * alone in that folder. When nothing is found, the stored text comes back unchanged.
 * SetSceneFolderFrom stores the folder in the document for ExistingScenePath, so it must run
 * first. ExistingScenePathFor takes the folder from a given data file instead.
 */
#include "document/ScenePaths.h"

#include <windows.h>

#include "base/FileStreams.h"
#include "base/ProgramText.h"
#include "base/core/PathText.h"
#include "document/SignDocument.h"

namespace rolva {

namespace {

bool Exists(const std::string& path)
{
    return FileAttributesOf(path) != INVALID_FILE_ATTRIBUTES;
}

std::string SceneFolderOf(const std::string& dataFilePath)
{
    return std::string(PathFolder(dataFilePath, IsTextLeadByte));
}

std::string ExistingPathFrom(const std::string& sceneFolder, const std::string& storedPath)
{
    // A relative path (a pack's scene names its pictures so) is taken from the scene's own
    // folder, never from the program's current folder.
    const bool relative = IsRelativePath(storedPath);
    if (!sceneFolder.empty() && relative) {
        const std::string inScene = JoinFolderPath(sceneFolder, storedPath, IsTextLeadByte);
        if (Exists(inScene))
            return inScene;
    }
    // The stored path stays as it is when it is empty, when it is absolute and present, or when no
    // scene folder is known.
    if (storedPath.empty() || (!relative && Exists(storedPath)) || sceneFolder.empty())
        return storedPath;
    // Example: a missing C:\old\a.bmp in a scene whose folder is D:\scene is tried as
    // D:\scene\a.bmp.
    const std::string_view name = PathName(storedPath, IsTextLeadByte);
    if (name.empty())
        return storedPath;
    const std::string beside = JoinFolderPath(sceneFolder, name, IsTextLeadByte);
    return Exists(beside) ? beside : storedPath;
}

}  // namespace

void SetSceneFolderFrom(const std::string& dataFilePath) { gDocument.sceneFolder = SceneFolderOf(dataFilePath); }

std::string ExistingScenePath(const std::string& storedPath)
{
    return ExistingPathFrom(gDocument.sceneFolder, storedPath);
}

std::string ExistingScenePathFor(const std::string& dataFilePath, const std::string& storedPath)
{
    return ExistingPathFrom(SceneFolderOf(dataFilePath), storedPath);
}

}  // namespace rolva
