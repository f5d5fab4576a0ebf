// Runs the tests of the real windows: the program's start-up runs once, without its message
// loop; each test pumps messages itself.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <string>

#include "SharedState.h"
#include "TestSupport.h"
#include "app/RecentFiles.h"
#include "app/Startup.h"
#include "base/WindowRegistry.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // The folder comes from the wide command line: argv holds it in the system's code page.
    int count = 0;
    if (LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count)) {
        const std::wstring option = L"--fixtures=";
        for (int i = 1; i < count; ++i) {
            const std::wstring argument = arguments[i];
            if (argument.compare(0, option.size(), option) == 0)
                rolva::test::SetFixtureFolder(rolva::NarrowText(argument.substr(option.size())));
        }
        LocalFree(arguments);
    }
    // A settings file left by an earlier run would move the windows away from their start-up
    // places, and a list of recent files would add to the File menu.
    DeleteFileW(rolva::WideText(rolva::test::SettingsFileOfThisProgram()).c_str());
    DeleteFileW(rolva::WideText(rolva::RecentFilesPath()).c_str());
    if (!rolva::StartApplication(GetModuleHandleW(nullptr))) {
        fprintf(stderr, "the Form could not be created\n");
        return 1;
    }
    rolva::test::PumpMessages();
    rolva::test::RememberStartupPlaces();
    // The start-up splash keeps the Form and the panel disabled for five seconds; the tests want
    // them as a person finds them afterwards. The splash tests make splashes of their own.
    SendMessageW(rolva::gApp.splash, WM_CLOSE, 0, 0);
    rolva::test::PumpMessages();
    rolva::test::RememberStartState();
    testing::UnitTest::GetInstance()->listeners().Append(new rolva::test::SharedStateListener);
    return RUN_ALL_TESTS();
}
