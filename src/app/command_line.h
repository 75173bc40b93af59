// What the command line asks of the program at start: a launch-list file to
// load, whether to run it at once, the options every Run of this start
// follows, or a Startup-folder shortcut to make or remove.
#pragma once

#include "dialog/start_options.h"
#include "framework/cstring.h"

// A Startup-folder shortcut for the list: made, removed, or neither.
enum class StartupSwitch { None, Make, Remove };

// What the window is to do (the list, /run and the options), and what the
// application does before any window.
struct CommandLineRequest : DialogStart {
    StartupSwitch startup = StartupSwitch::None;
    // A command line that is not understood loads and runs nothing, and
    // makes no shortcut; strWrong says what is wrong, in words.
    BOOL bWrong = FALSE;
    CString strWrong;
};

// The grammar: [options] [/run] LIST, options and switches in any order and
// letter case, written with "/" or "-":
//   /delay SECONDS, /skiprunning, /pause SECONDS, /waitready [SECONDS],
//   /quit, /quiet;
//   /startup LIST and /nostartup LIST, alone with the list.
// SECONDS is 0 to 3600, a decimal point allowed; a repeated option counts
// with its last value. A quoted word is never an option. A line that does
// not begin with "/" or "-", or whose first word is no option and which
// names an existing file whole, is the path of a list to load, as the shell
// hands it over. After the options, an unquoted rest of several words is
// the path of one list, whether or not the file exists, unless one of its
// words is an option or begins with "/" and the whole does not name an
// existing file.
CommandLineRequest ParseCommandLine(const char* pszCmdLine);

// The text of the box for a command line that is not understood: what is
// wrong, then the options.
CString WrongCommandLineText(const CommandLineRequest& request);
