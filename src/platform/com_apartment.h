// COM on a thread, as the shell's handlers for some file types need it: a
// single-threaded apartment without the old OLE 1 DDE. ole32 is loaded at
// the first use, not at the program's start.
#pragma once

namespace platform {

// Sets COM up on the calling thread for its lifetime and takes it down again
// when it goes. A thread that does long work with the shell holds one.
class CComApartment {
public:
    CComApartment();
    ~CComApartment();

    CComApartment(const CComApartment&) = delete;
    CComApartment& operator=(const CComApartment&) = delete;

private:
    bool m_bInitialized = false;
};

// Sets COM up on the calling thread unless it already is, and keeps it until
// the thread ends: for a thread that holds no CComApartment.
void EnsureComApartment();

} // namespace platform
