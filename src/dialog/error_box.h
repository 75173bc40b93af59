// The error box shared by the commands that open or create files.
#pragma once

#include "framework/cstring.h"

namespace error_box_detail {

inline const char* PrintfArg(const CString& str) {
    return str;
}
inline const char* PrintfArg(const char* psz) {
    return psz;
}
template <typename T> T PrintfArg(T value) {
    return value;
}

// Shows the formatted message, owned by the main window when there is one,
// with the application path as caption.
short ShowErrorBox(UINT nType, const CString& strMessage);

} // namespace error_box_detail

// Loads string nIDPrompt, fills its placeholders with the values and shows
// it. The message is shown whole, however long the path in it.
template <typename... Args> short ErrorBox(UINT nType, UINT nIDPrompt, const Args&... args) {
    CString strFormat = LoadResourceString(nIDPrompt);
    return error_box_detail::ShowErrorBox(
        nType, FormatText(strFormat, error_box_detail::PrintfArg(args)...));
}

// Shows a message already put together, as ErrorBox shows its own.
inline short ErrorBoxText(UINT nType, const CString& strMessage) {
    return error_box_detail::ShowErrorBox(nType, strMessage);
}
