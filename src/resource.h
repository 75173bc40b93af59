// Resource ids of the dialogs, their controls and the string table.
#pragma once

// Windows names a cursor IDC_HELP; here it is the Help button, so the
// Windows headers come first and their name is taken back.
#include <windows.h>
#ifdef IDC_HELP
#undef IDC_HELP
#endif

// Dialog templates
#define IDD_ABOUT 650
#define IDD_MAIN 651
#define IDD_EDITENTRY 700
#define IDD_SIGNINOPTIONS 720

// Main dialog controls (IDOK is Run, IDCANCEL is Quit)
#define IDC_LISTLABEL 107
#define IDC_LISTFRAME 108
#define IDC_OPEN 601
#define IDC_SAVEAS 602
#define IDC_ADD 603
#define IDC_DELETE 604
#define IDC_HELP 605
#define IDC_ABOUT 606
#define IDC_PROGRAMS 607
#define IDC_QUITAFTERRUN 608
#define IDC_TITLE 652
#define IDC_APPICON 653

// Commands of the dialog's window menu (the system menu); Windows keeps the
// low four bits of such ids for itself.
#define IDM_STARTATSIGNIN 0x0110
#define IDM_SHOWLAUNCHLOG 0x0120
#define IDM_SIGNINOPTIONS 0x0130

// About box controls
#define IDC_ABOUTFRAME 201

// "Edit entry" box controls (IDOK and IDCANCEL are its buttons)
#define IDC_ENTRYLABEL 701
#define IDC_ENTRYTEXT 702

// "Sign-in options" box controls (IDOK and IDCANCEL are its buttons)
#define IDC_SIGNIN_START 721
#define IDC_SIGNIN_DELAYLABEL 722
#define IDC_SIGNIN_DELAY 723
#define IDC_SIGNIN_DELAYUNIT 724
#define IDC_SIGNIN_PAUSELABEL 725
#define IDC_SIGNIN_PAUSE 726
#define IDC_SIGNIN_PAUSEUNIT 727
#define IDC_SIGNIN_WAITREADY 728
#define IDC_SIGNIN_SKIPRUNNING 729

// The list's context menu and the list's own keys
#define IDR_LISTMENU 710
#define IDR_LISTKEYS 711

// Commands of the list's context menu and keys; its Delete item and the
// Delete key send IDC_DELETE, as the button does.
#define ID_MOVEUP 0x0200
#define ID_MOVEDOWN 0x0201
#define ID_EDITENTRY 0x0202
#define ID_TURNOFFORON 0x0203 // turns the selected entry off, or on again

// String table
#define IDS_NOSELECTION 3
#define IDS_NOSELECTION_CAPTION 4
#define IDS_DEFEXT 5
#define IDS_NOTSAVED 6
#define IDS_HELPFILE 7
#define IDS_CHANGED 8
#define IDS_NOTOPENED 9
#define IDS_LOGFILE 10
#define IDS_LOGLINE 11
#define IDS_EXECEXTS 12
#define IDS_DEFVIEWER 13
#define IDS_MARKER 14
#define IDS_PROGFILTER 15
#define IDS_LISTFILTER 16
#define IDS_INISECTION 17
#define IDS_INIKEY 18
#define IDS_INIFILE 19
#define IDS_NEWNAME 20
#define IDS_HELPPAGE 21
#define IDS_INIFOLDER 22
#define IDS_STOP 30
#define IDS_RUN 31
#define IDS_TITLE 32
#define IDS_RUNPROGRESS 33
#define IDS_NOTSTARTED 34
#define IDS_STARTERROR 35
#define IDS_PROGRAMEXTS 36
#define IDS_EMPTYENTRY 40
#define IDS_ENTRYLINEBREAK 41

// The command line's options and an unattended Run's notice
#define IDS_CMDLINE_WRONG 50
#define IDS_CMDLINE_USAGE 51
#define IDS_LOGSKIPPED 52
#define IDS_CMDLINE_UNKNOWN 53
#define IDS_CMDLINE_BADVALUE 54
#define IDS_CMDLINE_NOVALUE 55
#define IDS_CMDLINE_AFTERLIST 56
#define IDS_CMDLINE_COMBINE 57
#define IDS_CMDLINE_NOLIST 58
#define IDS_RUNNOTICE 59

// The window menu's start at sign-in, its shortcut and the launch log
#define IDS_STARTATSIGNIN 60
#define IDS_SHOWLAUNCHLOG 61
#define IDS_STARTUPLINK 62
#define IDS_STARTUPDESC 63
#define IDS_NOSTARTUPFOLDER 64
#define IDS_STARTUPNOTWRITTEN 65
#define IDS_STARTUPNOTREMOVED 66
#define IDS_NOLAUNCHLOG 67
#define IDS_LOGNOTSHOWN 68

// The window menu's sign-in options
#define IDS_SIGNINOPTIONS 81

// The launch log beside another copy's, and the end of a stopped Run
#define IDS_LOGFILENUMBERED 90
#define IDS_LOGSTOPPED 91

// Entries turned off and on again
#define IDS_TURNOFF 120
#define IDS_TURNON 121
#define IDS_CANNOTTURNON 122
#define IDS_ENTRYMARK 123
#define IDS_LOGTURNEDOFF 124

// What the rows of the list tell in words: what an entry's icon shows, and
// what the last Run did with it
#define IDS_ROWPROGRAM 140
#define IDS_ROWDOCUMENT 141
#define IDS_ROWFOLDER 142
#define IDS_ROWSHORTCUT 143
#define IDS_ROWLINK 144
#define IDS_ROWMISSING 145
#define IDS_ROWTURNEDOFF 146
#define IDS_ROWSTARTED 147
#define IDS_ROWSKIPPEDRUNNING 148
#define IDS_ROWSKIPPEDOFF 149
#define IDS_ROWNOTSTARTED 150
#define IDS_ROWNOTREACHED 151

// Private window messages
#define WM_RUNPROGRESS (WM_APP + 0x10) // a Run starts entry wParam (from 1)
#define WM_RUNENDED (WM_APP + 0x11)    // the Run numbered wParam is over
#define WM_ROWICONS (WM_APP + 0x40)    // to the list: icons of its rows were found
#define WM_ROWMARKS (WM_APP + 0x41)    // to the list: a Run tells what it did with entries
#define WM_RUNNOTICE                                                                               \
    (WM_APP + 0x20) // the notice of an unattended Run: wParam its icon, lParam the event

// Timers
#define IDT_BALLOON 0x21   // closes the balloon of a Run's failed starts
#define IDT_RUNNOTICE 0x31 // takes the notice of an unattended Run down
#define IDT_SHOWN 0x41     // the window is shown: the work held for it begins

// Notification-area icons
#define IDI_RUNNOTICE 0x23 // the notice of an unattended Run
