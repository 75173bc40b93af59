// code_page_probe.exe: a tiny program whose exit code is the code page its
// ...A functions speak (GetACP). It carries no manifest of its own, so a test
// can give a copy of it the manifest of another program and ask what code
// page a process with that manifest gets.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return static_cast<int>(GetACP());
}
