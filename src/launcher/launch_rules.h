// The launcher's own rules for what an entry is, each written here once. The
// string table lists the same texts for the program's other parts
// (IDS_EXECEXTS, IDS_PROGRAMEXTS, IDS_DEFVIEWER, IDS_MARKER): quenzar.rc
// includes this file, so it holds plain definitions, which the resource
// compiler reads too.
#pragma once

// An entry that ends so starts as a program as it stands: its last four
// characters, in any letter case, occur in this text.
#define LAUNCH_PROGRAM_ENDINGS ".bat.pif.exe.com"

// The extensions of the program files an entry may begin with, each with
// its point.
#define LAUNCH_PROGRAM_EXTENSIONS ".exe.com.bat.cmd.pif"

// The viewer of a document that nothing else opens.
#define LAUNCH_DEFAULT_VIEWER "notepad.exe"

// What stands for the document in a WIN.INI [Extensions] opener, followed by
// the document's extension.
#define LAUNCH_OPENER_MARKER "^."
