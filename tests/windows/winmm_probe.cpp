// A program that imports winmm.dll the ordinary way, as countup.exe did before
// it delay-loaded it: it shows that Wine, told to prefer a native winmm.dll,
// loads one planted beside a program, so that the plant's missing mark on
// countup.exe means something.
#include <windows.h>

#include <cstdio>

int main() {
    std::printf("%lu\n", static_cast<unsigned long>(timeGetTime()));
    return 0;
}
