; Quenzar! setup: a per-user install that needs no administrator rights.
; It installs into the user's own programs folder, adds a Start menu
; shortcut, registers the .qzr type for the current user and adds an entry
; to the user's installed-programs list. The uninstaller removes only what
; still names this installed copy.
;
; The build passes: VERSION (1.2.0), RELEASE (1.2), STAGE (the staged files),
; ICON and OUTFILE.

Target amd64-unicode
Unicode true
RequestExecutionLevel user
SetCompressor /SOLID lzma
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define PRODUCT "Quenzar!"
!define EXE "quenzar.exe"
!define UNINSTALLER "uninstall.exe"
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

Section "Install"
    Call WaitUntilClosed

    SetOutPath "$INSTDIR"
    File "${STAGE}\${EXE}"
    File "${STAGE}\QNZAR_10.HLP"
    File "${STAGE}\Quenzar_Help.html"
    File "${STAGE}\README.txt"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    CreateShortcut "${SHORTCUT}" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0 \
        SW_SHOWNORMAL "" "Programs Launcher"

    ; The same per-user keys the program writes at every start.
    WriteRegStr HKCU "Software\Classes\.qzr" "" "${LIST_TYPE}"
    WriteRegStr HKCU "Software\Classes\${LIST_TYPE}" "" "${PRODUCT} Launch List"
    WriteRegStr HKCU "Software\Classes\${LIST_TYPE}\DefaultIcon" "" '"$INSTDIR\${EXE}",0'
    WriteRegStr HKCU "Software\Classes\${LIST_TYPE}\shell\open\command" "" '"$INSTDIR\${EXE}" "%1"'
    WriteRegStr HKCU "Software\Classes\${LIST_TYPE}\shell\run" "" "&Run"
    WriteRegStr HKCU "Software\Classes\${LIST_TYPE}\shell\run\command" "" '"$INSTDIR\${EXE}" /run "%1"'
    ; Tell Explorer the associations changed (SHCNE_ASSOCCHANGED).
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${RELEASE}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\${EXE}",0'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; $0: the target of the shortcut ${SHORTCUT}, or "" when it cannot be read.
Function un.ShortcutTarget
    StrCpy $0 ""
    ; CLSID_ShellLink, IID_IShellLinkW
    System::Call 'ole32::CoCreateInstance(g "{00021401-0000-0000-C000-000000000046}", p 0, i 1, g "{000214F9-0000-0000-C000-000000000046}", *p .r1) i .r2'
    ${If} $2 = 0
        ; IPersistFile: QueryInterface, then Load (method 5)
        System::Call '$1->0(g "{0000010B-0000-0000-C000-000000000046}", *p .r3) i .r2'
        ${If} $2 = 0
            System::Call '$3->5(w "${SHORTCUT}", i 0) i .r2'
            ${If} $2 = 0
                ; IShellLinkW::GetPath (method 3)
                System::Call '$1->3(w .r0, i ${NSIS_MAX_STRLEN}, p 0, i 0) i'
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

    Call un.ShortcutTarget
    ${If} $0 == "$INSTDIR\${EXE}"
        Delete "${SHORTCUT}"
    ${EndIf}

    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == "$INSTDIR"
        DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ${EndIf}

    ; Only the files we installed: list files and a launch log the user keeps
    ; in this folder stay, and so does the folder then.
    Delete "$INSTDIR\${EXE}"
    Delete "$INSTDIR\QNZAR_10.HLP"
    Delete "$INSTDIR\Quenzar_Help.html"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
SectionEnd
