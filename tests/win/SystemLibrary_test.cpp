// System DLLs come from the system folder only: a DLL of the same name beside the exe (the
// folder a bare name is looked for in first) is never loaded.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "TestSupport.h"
#include "base/Handles.h"
#include "base/SystemLibrary.h"

namespace rolva {
namespace {

using test::ModulePath;
using test::SystemFolder;
using Loader = HMODULE (*)(const char*);

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string ExeFolder()
{
    const std::string exe = ModulePath(nullptr);
    return exe.substr(0, exe.find_last_of('\\'));
}

TEST(SystemLibrary, LoadsTheSystemsOwnHelpViewerAndGdiplus)
{
    for (Loader load : {LoadSystemLibrary, LoadSystemLibraryByPath}) {
        for (const char* name : {"hhctrl.ocx", "Gdiplus.dll"}) {
            SCOPED_TRACE(name);
            ModuleHandle module(load(name));
            ASSERT_TRUE(module);
            EXPECT_EQ(Lower(SystemFolder() + "\\" + name), Lower(ModulePath(module.Get())));
        }
    }
}

// A DLL planted beside the exe under a name the system folder does not have: a bare-name load
// finds it there, the system loaders do not.
TEST(SystemLibrary, NeverLoadsADllPlantedBesideTheExe)
{
    const char name[] = "rolva_planted_test.dll";
    const std::string planted = ExeFolder() + "\\" + name;
    ASSERT_TRUE(CopyFileW(WideText(ModulePath(nullptr)).c_str(), WideText(planted).c_str(), FALSE)) << planted;
    {
        ModuleHandle bare(LoadLibraryW(WideText(name).c_str()));
        EXPECT_TRUE(bare) << "a bare name no longer finds the exe's folder: this test shows nothing";
    }
    for (Loader load : {LoadSystemLibrary, LoadSystemLibraryByPath}) {
        ModuleHandle module(load(name));
        EXPECT_FALSE(module) << ModulePath(module.Get());
    }
    DeleteFileW(WideText(planted).c_str());
}

}  // namespace
}  // namespace rolva
