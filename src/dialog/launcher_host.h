// What the main window asks of the application that makes it: the stored
// state of its "Quit after opening the programs" box, and the shortcut that
// starts the open list at sign-in. The application hands itself in at the
// window's construction, so the window's code includes none of the
// application's.
#pragma once

#include "dialog/start_options.h"

#include <windows.h>

class CLauncherHost {
public:
    virtual ~CLauncherHost() = default;

    // The stored state of the check box, as the window shows it at its start.
    virtual int ReadQuitAfterRunSetting() const = 0;
    // Stores the state of the check box, as Quit does before its prompt.
    virtual void StoreQuitAfterRunSetting(int nState) const = 0;

    // TRUE when the Startup folder holds a shortcut that starts the list at
    // sign-in.
    virtual BOOL StartsAtSignIn(const char* pszListPath) const = 0;

    // TRUE, with the options of the list's first such shortcut, when the list
    // starts at sign-in; FALSE, with the options of a new shortcut, when not.
    virtual BOOL ReadSignInOptions(const char* pszListPath, StartOptions& options) const = 0;

    // The changes below tell what failed in a box that names it.
    // Makes the list start at sign-in with a new shortcut's options, unless
    // a shortcut starts it already.
    virtual void MakeSignInShortcut(const char* pszListPath) const = 0;
    // Makes the list start at sign-in with these options, through its one
    // shortcut, rewritten in place or new.
    virtual void WriteSignInShortcut(const char* pszListPath,
                                     const StartOptions& options) const = 0;
    // Takes away every shortcut that starts the list at sign-in.
    virtual void RemoveSignInShortcuts(const char* pszListPath) const = 0;
};
