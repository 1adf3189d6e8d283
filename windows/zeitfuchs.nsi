; The installer of Zeitfuchs for Windows, made by windows/installer.sh, which
; defines VERSION, GROESSE_KB, LISTEN (the folder with installieren.nsh,
; entfernen.nsh, the icon and the licence) and AUSGABE.
;
; It installs for the user alone without administrator rights, or for all
; users: an administrator chooses on the first page (all users by default),
; anyone else installs for themselves. Silently: /S, with /CurrentUser or
; /AllUsers to choose. The uninstaller removes every file and key it made.

; A 64-bit installer for the 64-bit program: it writes the registry's and the
; file system's native views, and a 32-bit Windows refuses it at once.
Target amd64-unicode
SetCompressor /SOLID lzma

!define NAME "Zeitfuchs"
!define HERSTELLER "Quellwerk Software"
!define DEINSTALLATION "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${NAME}"
; Where an earlier install went, for an update in the same place.
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${DEINSTALLATION}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${DEINSTALLATION}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh

Name "${NAME} ${VERSION}"
OutFile "${AUSGABE}"
BrandingText "${NAME} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1031 "CompanyName" "${HERSTELLER}"
VIAddVersionKey /LANG=1031 "FileDescription" "${NAME} ${VERSION} Setup"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "Copyright (c) 2026 Quellwerk"

!define MUI_ICON "${LISTEN}\zeitfuchs.ico"
!define MUI_UNICON "${LISTEN}\zeitfuchs.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\zeitfuchs.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LISTEN}\LICENSE.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "German"

Function .onInit
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Zeitfuchs"
    !include "${LISTEN}\installieren.nsh"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; One entry in the Start menu's list of programs, with the program's icon.
    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\zeitfuchs.exe" "" "$INSTDIR\zeitfuchs.exe" 0

    ; The entry in Windows' list of installed programs, for this user (HKCU)
    ; or all (HKLM), as the install mode set SHCTX. The uninstaller is told
    ; the mode, so that it removes the keys where they were written.
    WriteRegStr SHCTX "${DEINSTALLATION}" "DisplayName" "${NAME}"
    WriteRegStr SHCTX "${DEINSTALLATION}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${DEINSTALLATION}" "Publisher" "${HERSTELLER}"
    WriteRegStr SHCTX "${DEINSTALLATION}" "DisplayIcon" "$INSTDIR\zeitfuchs.exe,0"
    WriteRegStr SHCTX "${DEINSTALLATION}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${DEINSTALLATION}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${DEINSTALLATION}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegStr SHCTX "${DEINSTALLATION}" "URLInfoAbout" "http://quellwerk.example/"
    WriteRegDWORD SHCTX "${DEINSTALLATION}" "EstimatedSize" ${GROESSE_KB}
    WriteRegDWORD SHCTX "${DEINSTALLATION}" "NoModify" 1
    WriteRegDWORD SHCTX "${DEINSTALLATION}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${NAME}.lnk"
    !include "${LISTEN}\entfernen.nsh"
    Delete "$INSTDIR\uninstall.exe"
    ; Only when empty: files a user put there stay.
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${DEINSTALLATION}"
SectionEnd
