// The message map: each window class keeps a static table of the messages it
// handles, chained to its base class's table. A window looks a message up in
// its own table first, then in each base's, and calls the handler it finds.
#pragma once

#include <windows.h>
#include <shellapi.h>

class CWnd;

// Calls one handler on a window; answers the message's result.
typedef LRESULT (*MessageHandlerThunk)(CWnd* pWnd, WPARAM wParam, LPARAM lParam);

struct MessageMapEntry {
    UINT nMessage; // 0 ends the table
    UINT nCode;    // WM_COMMAND only: the notification code
    UINT nID;      // WM_COMMAND: the control id; WM_SYSCOMMAND: the command;
                   // WM_TIMER: the timer
    MessageHandlerThunk pfnThunk;
};

struct MessageMap {
    const MessageMap* pBaseMap;
    const MessageMapEntry* pEntries;
};

namespace message_map_detail {

template <typename T> struct MemberOf;
template <typename C, typename R, typename... A> struct MemberOf<R (C::*)(A...)> {
    using Class = C;
};

template <auto Handler> LRESULT CallVoidHandler(CWnd* pWnd, WPARAM, LPARAM) {
    using Class = typename MemberOf<decltype(Handler)>::Class;
    (static_cast<Class*>(pWnd)->*Handler)();
    return 0;
}

template <auto Handler> LRESULT CallMessageHandler(CWnd* pWnd, WPARAM wParam, LPARAM lParam) {
    using Class = typename MemberOf<decltype(Handler)>::Class;
    return (static_cast<Class*>(pWnd)->*Handler)(wParam, lParam);
}

template <auto Handler> LRESULT CallDropHandler(CWnd* pWnd, WPARAM wParam, LPARAM) {
    using Class = typename MemberOf<decltype(Handler)>::Class;
    (static_cast<Class*>(pWnd)->*Handler)(reinterpret_cast<HDROP>(wParam));
    return 0;
}

template <auto Handler> LRESULT CallContextMenuHandler(CWnd* pWnd, WPARAM wParam, LPARAM lParam) {
    using Class = typename MemberOf<decltype(Handler)>::Class;
    // Screen coordinates, signed: a screen left of or above the first one
    // has negative ones; (-1, -1) comes from the keyboard.
    POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    (static_cast<Class*>(pWnd)->*Handler)(reinterpret_cast<HWND>(wParam), point);
    return 0;
}

template <auto Handler> LRESULT CallInitMenuPopupHandler(CWnd* pWnd, WPARAM wParam, LPARAM lParam) {
    using Class = typename MemberOf<decltype(Handler)>::Class;
    (static_cast<Class*>(pWnd)->*Handler)(reinterpret_cast<HMENU>(wParam), LOWORD(lParam),
                                          HIWORD(lParam) != 0);
    return 0;
}

} // namespace message_map_detail

// In the class declaration.
#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const MessageMap* GetThisMessageMap();                                                  \
    const MessageMap* GetMessageMap() const override;                                              \
                                                                                                   \
public:

// In the class's source file: BEGIN_MESSAGE_MAP, the entries, END_MESSAGE_MAP.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const MessageMap* theClass::GetMessageMap() const {                                            \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const MessageMap* theClass::GetThisMessageMap() {                                              \
        typedef theClass ThisClass;                                                                \
        typedef baseClass TheBaseClass;                                                            \
        static const MessageMapEntry s_entries[] = {

#define END_MESSAGE_MAP()                                                                          \
    { 0, 0, 0, nullptr }                                                                           \
    }                                                                                              \
    ;                                                                                              \
    static const MessageMap s_map = {TheBaseClass::GetThisMessageMap(), s_entries};                \
    return &s_map;                                                                                 \
    }

// A window message whose handler takes nothing: void memberFxn().
#define ON_MESSAGE_VOID(message, memberFxn)                                                        \
    {message, 0, 0, &message_map_detail::CallVoidHandler<&ThisClass::memberFxn>},

// A window message with its parameters: LRESULT memberFxn(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn)                                                             \
    {message, 0, 0, &message_map_detail::CallMessageHandler<&ThisClass::memberFxn>},

// WM_DROPFILES to void OnDropFiles(HDROP).
#define ON_WM_DROPFILES()                                                                          \
    {WM_DROPFILES, 0, 0, &message_map_detail::CallDropHandler<&ThisClass::OnDropFiles>},

// A button click (also IDOK/IDCANCEL from the dialog manager) to void memberFxn().
#define ON_BN_CLICKED(id, memberFxn)                                                               \
    {WM_COMMAND, BN_CLICKED, static_cast<UINT>(id),                                                \
     &message_map_detail::CallVoidHandler<&ThisClass::memberFxn>},

// A command of a menu (code 0) or of an accelerator key (code 1) to
// void memberFxn().
#define ON_COMMAND(id, memberFxn)                                                                  \
    {WM_COMMAND, 0, static_cast<UINT>(id),                                                         \
     &message_map_detail::CallVoidHandler<&ThisClass::memberFxn>},                                 \
        {WM_COMMAND, 1, static_cast<UINT>(id),                                                     \
         &message_map_detail::CallVoidHandler<&ThisClass::memberFxn>},

// WM_CONTEXTMENU to void OnContextMenu(HWND hWnd, POINT screenPoint).
#define ON_WM_CONTEXTMENU()                                                                        \
    {WM_CONTEXTMENU, 0, 0, &message_map_detail::CallContextMenuHandler<&ThisClass::OnContextMenu>},

// A message registered at run time (the expression gives its number) to
// LRESULT memberFxn(WPARAM, LPARAM).
#define ON_REGISTERED_MESSAGE(messageExpr, memberFxn)                                              \
    {static_cast<UINT>(messageExpr), 0, 0,                                                         \
     &message_map_detail::CallMessageHandler<&ThisClass::memberFxn>},

// A command of the window menu (WM_SYSCOMMAND with this id, whose low four
// bits Windows keeps for itself) to void memberFxn(). The window menu's own
// commands (Move, Close, ...) keep their default handling.
#define ON_SYSCOMMAND(id, memberFxn)                                                               \
    {WM_SYSCOMMAND, 0, static_cast<UINT>(id),                                                      \
     &message_map_detail::CallVoidHandler<&ThisClass::memberFxn>},

// One timer of the window (WM_TIMER with this id) to void memberFxn().
#define ON_TIMER(id, memberFxn)                                                                    \
    {WM_TIMER, 0, static_cast<UINT>(id),                                                           \
     &message_map_detail::CallVoidHandler<&ThisClass::memberFxn>},

// WM_INITMENUPOPUP to void OnInitMenuPopup(HMENU, UINT nIndex, BOOL bSysMenu).
#define ON_WM_INITMENUPOPUP()                                                                      \
    {WM_INITMENUPOPUP, 0, 0,                                                                       \
     &message_map_detail::CallInitMenuPopupHandler<&ThisClass::OnInitMenuPopup>},
