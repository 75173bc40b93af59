#include "dialog/program_icon.h"

namespace {

// The name of the icon among the program file's resources.
const char kIconName[] = "ApplIcon";

} // namespace

// Both icons are the system's shared copies: nobody destroys them.
HICON ProgramIcon() {
    return ::LoadIconA(::GetModuleHandleA(nullptr), kIconName);
}

HICON ProgramSmallIcon() {
    return static_cast<HICON>(::LoadImageA(::GetModuleHandleA(nullptr), kIconName, IMAGE_ICON,
                                           ::GetSystemMetrics(SM_CXSMICON),
                                           ::GetSystemMetrics(SM_CYSMICON), LR_SHARED));
}
