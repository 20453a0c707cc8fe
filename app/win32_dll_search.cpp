// countup.exe is often started from a Downloads folder or a USB stick, where
// anything may lie beside it. For a DLL that is not one of its protected system
// DLLs, Windows looks in the program's own folder first, so a stranger's
// winmm.dll there would run inside countup. The build delay-loads every such DLL
// the program imports (tools/windows/CMakeLists.txt); this limits every later
// load, those and the ones SDL makes by name, to System32.
#include <windows.h>

namespace {

// Before any other initializer and before main, so that nothing can load a DLL
// by name earlier. Looked up rather than imported: a Windows 7 without its 2011
// loader update lacks the function, and countup should still start there.
[[gnu::constructor(101)]] void LimitDllSearchToSystem32() {
    using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    if (kernel == nullptr) return;
    FARPROC found = GetProcAddress(kernel, "SetDefaultDllDirectories");
    if (found == nullptr) return;
    auto set_default_dll_directories =
        reinterpret_cast<SetDefaultDllDirectoriesFunction>(reinterpret_cast<void (*)()>(found));
    set_default_dll_directories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

}  // namespace
