// The string table, byte for byte, as the program loads it.
#include <gtest/gtest.h>

#include <string>

#include "framework/cstring.h"
#include "resource.h"

namespace {

// One expected string: the resource id and the exact text it must load as.
struct StringRow {
    UINT nID;
    const char* pszText;
};

// Placeholders such as %s and %u are compared as plain characters; nothing is formatted here. Line
// ends are single line feeds, without carriage returns. A deliberate change to a text in the
// resources needs the same change here.
const StringRow kStrings[] = {
    {IDS_NOSELECTION, "You must first select a program name to delete..."},
    {IDS_NOSELECTION_CAPTION, "Delete... What?"},
    {IDS_DEFEXT, "qzr"},
    {IDS_NOTSAVED, "An error was reported, the file '%s' was not saved, please try again."},
    {IDS_HELPFILE, "QNZAR_10.HLP"},
    {IDS_CHANGED, "The file was changed, would you like to save it?"},
    {IDS_NOTOPENED, "An error was reported, the file '%s' was not opened, please try again."},
    {IDS_LOGFILE, "QNZAR_10.LOG"},
    // 55 characters, the last two of them line feeds.
    {IDS_LOGLINE, "Launching : %s, Return value is : %u (OK if above 32)\n\n"},
    {IDS_EXECEXTS, ".bat.pif.exe.com"},
    {IDS_PROGRAMEXTS, ".exe.com.bat.cmd.pif"},
    {IDS_DEFVIEWER, "notepad.exe"},
    {IDS_MARKER, "^."},
    {IDS_PROGFILTER, "Programs|*.exe;*.com;*.pif;*.bat;*.lnk|All Files (*.*)|*.*||"},
    {IDS_LISTFILTER, "Quenzar! (*.QZR)|*.qzr|Text Files (*.TXT)|*.txt|All Files (*.*)|*.*||"},
    {IDS_INISECTION, "PARAMETRES"},
    {IDS_INIKEY, "Quit_after_Running"},
    {IDS_INIFILE, "QNZAR.INI"},
    {IDS_NEWNAME, "New.qzr"},
    {IDS_HELPPAGE, "Quenzar_Help.html"},
    {IDS_INIFOLDER, "Quenzar"},
    {IDS_EMPTYENTRY, "An entry cannot be empty."},
    {IDS_ENTRYLINEBREAK,
     "An entry cannot hold a line break: the list file keeps one entry on each line."},
    {IDS_LOGSKIPPED, "Skipping : %s, already running\n\n"},
    {IDS_RUNNOTICE, "%u of %u entries of %s did not start"},
    {IDS_LOGFILENUMBERED, "QNZAR_10-%d.LOG"},
    {IDS_LOGSTOPPED, "Stopped : %d of %d entries\n\n"},
    {IDS_CMDLINE_WRONG, "The command line was not understood: %s\n\n"},
    // One string of more than 255 characters, loaded whole.
    {IDS_CMDLINE_USAGE,
     "quenzar.exe [options] [/run] LIST.qzr\n"
     "  /run: run the list at once\n"
     "  /skiprunning: leave out programs already running\n"
     "  /pause SECONDS: wait after each start (0 to 3600)\n"
     "  /delay SECONDS: wait once, before the first start (0 to 3600)\n"
     "  /waitready [SECONDS]: wait until each started program is ready, at most SECONDS (30)\n"
     "  /quit: quit after the Run\n"
     "  /quiet: no notice of entries that did not start\n"
     "quenzar.exe /startup LIST.qzr (or /nostartup): run the list at sign-in, or no longer"},
};

TEST(StringTable, HoldsEveryTextByteForByte) {
    for (const StringRow& row : kStrings) {
        // Names the failing row by its numeric id, since the IDS_ names do not survive into the
        // running test.
        SCOPED_TRACE(row.nID);
        CString text;
        // An ASSERT, so the first string that fails to load ends the whole test and later rows go
        // unchecked; a wrong text below lets the loop go on.
        ASSERT_TRUE(text.LoadString(row.nID));
        // Built from GetLength, not up to the first zero byte, so extra bytes or a wrong length in
        // the loaded string also fail.
        EXPECT_EQ(std::string(text.GetString(), static_cast<size_t>(text.GetLength())),
                  row.pszText);
    }
}

// Ids 2 and 99 must stay unused in the string table; giving either a text breaks this test.
TEST(StringTable, MissingIdLeavesTheTargetAsItWas) {
    // Starts with a text of its own, because an empty target could not show whether a failed load
    // had cleared it.
    CString text("unchanged");
    EXPECT_FALSE(text.LoadString(2));
    EXPECT_FALSE(text.LoadString(99));
    EXPECT_EQ(text, "unchanged");
}

} // namespace
