; Quenzar! setup: a per-user install that needs no administrator rights.
; It installs into the user's own programs folder, adds a Start menu
; shortcut, registers the .qzr type for the current user (as the program
; does) and adds an entry to the user's installed-programs list. The
; uninstaller removes only what still names this installed copy, the
; Startup folder's shortcuts to it among them.
;
; The uninstaller proper is uninstall-core.exe; uninstall.exe (packaging/
; uninstall) runs it in place and returns when the removal is done.
;
; The build passes: VERSION (1.2.0), RELEASE (1.2), STAGE (the staged files),
; UNINSTALL (the built uninstall.exe), ICON and OUTFILE.

Target amd64-unicode
Unicode true
RequestExecutionLevel user
SetCompressor /SOLID lzma
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define PRODUCT "Quenzar!"
!define PUBLISHER "The Quenzar! project"
!define EXE "quenzar.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINSTALL_CORE "uninstall-core.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quenzar"
!define LIST_TYPE "Quenzar.LaunchList"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"

Name "${PRODUCT}"
Caption "${PRODUCT} ${RELEASE} Setup"
OutFile "${OUTFILE}"
; The user's local programs folder; an earlier install is upgraded in place.
InstallDir "$LOCALAPPDATA\Programs\Quenzar"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow
; No line naming the installer's maker at the foot of the pages.
BrandingText " "

; The program names no copyright holder.
!pragma warning disable 9100
VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey ProductName "${PRODUCT}"
VIAddVersionKey ProductVersion "${RELEASE}"
VIAddVersionKey FileVersion "${RELEASE}"
VIAddVersionKey FileDescription "${PRODUCT} ${RELEASE} Setup"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Waits until the installed program is not running: its file cannot be
; opened for writing while it runs. Asks the user to close it and retry;
; Cancel (the answer of a silent run) stops before anything is changed.
!macro DEFINE_WAIT_UNTIL_CLOSED PREFIX WHAT
Function ${PREFIX}WaitUntilClosed
    ${Do}
        ${IfNot} ${FileExists} "$INSTDIR\${EXE}"
            Return
        ${EndIf}
        ClearErrors
        FileOpen $0 "$INSTDIR\${EXE}" a
        ${IfNot} ${Errors}
            FileClose $0
            Return
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
            "${PRODUCT} is running from $INSTDIR.$\r$\n$\r$\nClose it, then press Retry to ${WHAT}, or press Cancel to stop." \
            /SD IDCANCEL IDRETRY +2
        Abort "${PRODUCT} is running."
    ${Loop}
FunctionEnd
!macroend
!insertmacro DEFINE_WAIT_UNTIL_CLOSED "" "install it"
!insertmacro DEFINE_WAIT_UNTIL_CLOSED "un." "remove it"

; Asked before the first page, and again when the work starts, in case the
; program was started in between.
Function .onInit
    Call WaitUntilClosed
FunctionEnd

Function un.onInit
    Call un.WaitUntilClosed
FunctionEnd

; Writes the default value $R1 of the classes key $R0 for the current user
; and, where the system's merged view of the classes does not show it there
; (Wine keeps the per-user classes out of that view), through that view as
; well, as the program does.
Function RegisterClassRow
    WriteRegStr HKCU "Software\Classes\$R0" "" $R1
    ReadRegStr $0 HKCR $R0 ""
    ${If} $0 != $R1
        WriteRegStr HKCR $R0 "" $R1
    ${EndIf}
FunctionEnd

!macro REGISTER_CLASS_ROW KEY VALUE
    StrCpy $R0 `${KEY}`
    StrCpy $R1 `${VALUE}`
    Call RegisterClassRow
!macroend

Section "Install"
    Call WaitUntilClosed

    SetOutPath "$INSTDIR"
    File "${STAGE}\${EXE}"
    File "${STAGE}\QNZAR_10.HLP"
    File "${STAGE}\Quenzar_Help.html"
    ; The help page's pictures, as this release has them: an earlier
    ; release's go first. A build made without pictures has none.
    Delete "$INSTDIR\Quenzar_Help_*.png"
    File /nonfatal "${STAGE}\Quenzar_Help_*.png"
    File "${STAGE}\README.txt"
    File "/oname=${UNINSTALLER}" "${UNINSTALL}"
    WriteUninstaller "$INSTDIR\${UNINSTALL_CORE}"
    ; The user starts uninstall.exe; the core is out of sight.
    SetFileAttributes "$INSTDIR\${UNINSTALL_CORE}" HIDDEN

    CreateShortcut "${SHORTCUT}" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0 \
        SW_SHOWNORMAL "" "Programs Launcher"

    ; The same keys the program writes at every start, so that a list file
    ; opens from Explorer before the program has first started.
    !insertmacro REGISTER_CLASS_ROW ".qzr" "${LIST_TYPE}"
    !insertmacro REGISTER_CLASS_ROW "${LIST_TYPE}" "${PRODUCT} Launch List"
    !insertmacro REGISTER_CLASS_ROW "${LIST_TYPE}\DefaultIcon" '"$INSTDIR\${EXE}",0'
    !insertmacro REGISTER_CLASS_ROW "${LIST_TYPE}\shell\open\command" '"$INSTDIR\${EXE}" "%1"'
    !insertmacro REGISTER_CLASS_ROW "${LIST_TYPE}\shell\run" "&Run"
    !insertmacro REGISTER_CLASS_ROW "${LIST_TYPE}\shell\run\command" '"$INSTDIR\${EXE}" /run "%1"'
    ; Tell Explorer the associations changed (SHCNE_ASSOCCHANGED).
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${RELEASE}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\${EXE}",0'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; $0: the target of the shortcut file named in $0, or "" when it cannot be read.
Function un.ShortcutTarget
    StrCpy $4 $0
    StrCpy $0 ""
    ; CLSID_ShellLink, IID_IShellLinkW
    System::Call 'ole32::CoCreateInstance(g "{00021401-0000-0000-C000-000000000046}", p 0, i 1, g "{000214F9-0000-0000-C000-000000000046}", *p .r1) i .r2'
    ${If} $2 = 0
        ; IPersistFile: QueryInterface, then Load (method 5)
        System::Call '$1->0(g "{0000010B-0000-0000-C000-000000000046}", *p .r3) i .r2'
        ${If} $2 = 0
            System::Call '$3->5(w r4, i 0) i .r2'
            ; The path is taken from the link's item list, in UTF-16: Wine
            ; reads a link's 8-bit path in the reader's code page, which
            ; need not be the one its writer used (the program writes UTF-8).
            ${If} $2 = 0
                ; IShellLinkW::GetIDList (method 4)
                System::Call '$1->4(*p .r7) i .r2'
            ${EndIf}
            ${If} $2 = 0
                System::Call 'shell32::SHGetPathFromIDListW(p r7, w .r0) i'
                System::Call 'ole32::CoTaskMemFree(p r7)'
            ${EndIf}
            System::Call '$3->2()'
        ${EndIf}
        System::Call '$1->2()'
    ${EndIf}
FunctionEnd

; Removes the type registration under ROOT\PREFIX when it opens lists with
; this installed copy; .qzr goes only when it names our type and that is gone.
!macro UNREGISTER_LIST_TYPE ROOT PREFIX
    ReadRegStr $0 ${ROOT} "${PREFIX}${LIST_TYPE}\shell\open\command" ""
    ${If} $0 == '"$INSTDIR\${EXE}" "%1"'
        DeleteRegKey ${ROOT} "${PREFIX}${LIST_TYPE}"
    ${EndIf}
    ClearErrors
    EnumRegKey $0 ${ROOT} "${PREFIX}${LIST_TYPE}" 0
    ${If} ${Errors}
        ReadRegStr $0 ${ROOT} "${PREFIX}.qzr" ""
        ${If} $0 == "${LIST_TYPE}"
            DeleteRegValue ${ROOT} "${PREFIX}.qzr" ""
            DeleteRegKey /ifempty ${ROOT} "${PREFIX}.qzr"
        ${EndIf}
    ${EndIf}
!macroend

Section "Uninstall"
    Call un.WaitUntilClosed

    ; Per-user keys first; then the copies the program writes through
    ; HKEY_CLASSES_ROOT on systems that do not merge the per-user ones into it.
    !insertmacro UNREGISTER_LIST_TYPE HKCU "Software\Classes\"
    !insertmacro UNREGISTER_LIST_TYPE HKCR ""
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    ; The program's WIN.INI [Extensions] entry, quoted or not.
    System::Call 'kernel32::GetProfileStringW(w "Extensions", w "qzr", w "", w .r0, i ${NSIS_MAX_STRLEN}) i'
    ${If} $0 == '$INSTDIR\${EXE} ^.qzr'
    ${OrIf} $0 == '"$INSTDIR\${EXE}" ^.qzr'
        System::Call 'kernel32::WriteProfileStringW(w "Extensions", w "qzr", p 0) i'
    ${EndIf}

    StrCpy $0 "${SHORTCUT}"
    Call un.ShortcutTarget
    ${If} $0 == "$INSTDIR\${EXE}"
        Delete "${SHORTCUT}"
    ${EndIf}

    ; Every shortcut of the user's Startup folder that starts this copy: left
    ; behind, each would bring up a "cannot find" box at every sign-in. The
    ; user's shortcuts to anything else stay.
    FindFirst $5 $6 "$SMSTARTUP\*.lnk"
    ${DoWhile} $6 != ""
        StrCpy $0 "$SMSTARTUP\$6"
        Call un.ShortcutTarget
        ${If} $0 == "$INSTDIR\${EXE}"
            Delete "$SMSTARTUP\$6"
        ${EndIf}
        FindNext $5 $6
    ${Loop}
    FindClose $5

    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == "$INSTDIR"
        DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ${EndIf}

    ; Only the files we installed: list files and a launch log the user keeps
    ; in this folder stay, and so does the folder then.
    Delete "$INSTDIR\${EXE}"
    Delete "$INSTDIR\QNZAR_10.HLP"
    Delete "$INSTDIR\Quenzar_Help.html"
    Delete "$INSTDIR\Quenzar_Help_*.png"
    Delete "$INSTDIR\README.txt"
    ; Run in place by uninstall.exe, which then takes both away, neither can
    ; be deleted here; run on its own, from its copy, it takes both.
    Delete "$INSTDIR\${UNINSTALLER}"
    Delete "$INSTDIR\${UNINSTALL_CORE}"
    RMDir "$INSTDIR"
SectionEnd
