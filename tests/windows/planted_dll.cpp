// A stranger's DLL, planted beside countup.exe under the name of a DLL it uses:
// if anything loads it, it leaves a file "<its own path>.loaded" as a mark.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID /*reserved*/) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    std::wstring path(MAX_PATH, L'\0');
    const DWORD length = GetModuleFileNameW(self, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0 || length >= path.size()) return TRUE;
    path.resize(length);
    path += L".loaded";
    HANDLE mark = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (mark != INVALID_HANDLE_VALUE) CloseHandle(mark);
    return TRUE;
}

// What the probe imports, so that a program that imports it can start with the
// planted copy.
extern "C" __declspec(dllexport) DWORD WINAPI timeGetTime() { return 0; }
