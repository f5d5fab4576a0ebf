#include "base/ExecutableFiles.h"

#include <windows.h>

#include <vector>

#include "base/ProgramText.h"

namespace rolva {

std::string FileBesideExecutable(const char* ending)
{
    std::vector<wchar_t> buffer(MAX_PATH, L'\0');
    DWORD length = 0;
    // Grown until the whole path fits, so an executable deep in a long path is named right.
    while ((length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()))) >=
               buffer.size() &&
           buffer.size() < 32768)
        buffer.resize(buffer.size() * 2);
    std::string path = NarrowText(std::wstring_view(buffer.data(), length));
    if (path.size() >= 4)
        path.resize(path.size() - 4);
    return path + ending;
}

}  // namespace rolva
