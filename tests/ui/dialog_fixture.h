// What the command tests on the real dialog share: the program started in
// this process, WIN.INI and QNZAR.INI as they were before the test, a
// responder for the boxes the dialog opens and a folder of the test's own.
#pragma once

#include <gtest/gtest.h>

#include "support/box_responder.h"
#include "support/saved_win_ini.h"
#include "support/test_paths.h"
#include "support/ui_app.h"

namespace testing_support {

// The question before a changed list is replaced, and its box type.
inline constexpr char kChanged[] = "The file was changed, would you like to save it?";
inline constexpr UINT kPromptType = MB_YESNOCANCEL | MB_ICONEXCLAMATION;

class DialogCommandTest : public ::testing::Test {
protected:
    // The responder answers boxes only, never the main dialog itself.
    DialogCommandTest() { m_responder.Ignore(m_dlg.m_hWnd); }

    SavedFile m_settings{WindowsFile("QNZAR.INI")};
    SavedWinIni m_winIni;
    SavedListFileType m_listFileType;
    BoxResponder m_responder;
    CLauncherDlg& m_dlg = StartProgram();
    TempDir m_dir;
};

} // namespace testing_support
