; Tidewick's installer: for the player alone, no administrator needed, under
; %LOCALAPPDATA%\Programs\Tidewick, with a Start-menu entry. The uninstaller
; keeps the player's settings and saves (%APPDATA%\Tidewick) unless asked:
; with its box ticked, or with /REMOVEPLAYERFILES when silent (/S).
; makensis -DVERSION=... -DSTAGE=folder -DICON=file.ico -DFILES=list.nsh -DOUTFILE=setup.exe installer.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "Sections.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tidewick"

Name "Tidewick"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Tidewick"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "Tidewick"
VIAddVersionKey "FileDescription" "Tidewick setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 the Tidewick developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\tidewick.exe"
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  SetShellVarContext current
FunctionEnd

Section "Tidewick"
  SetOutPath "$INSTDIR"
  File "${STAGE}/*"
  ; Its presence tells the game it is installed, and writes to %APPDATA%\Tidewick.
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Tidewick.lnk" "$INSTDIR\tidewick.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tidewick"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Tidewick developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tidewick.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "-un.Tidewick"
  !include "${FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Tidewick.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

Section /o "un.Remove my settings and saved outing" RemovePlayerFiles
  RMDir /r "$APPDATA\Tidewick"
SectionEnd

Function un.onInit
  SetShellVarContext current
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/REMOVEPLAYERFILES" $1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${RemovePlayerFiles}
  ${EndIf}
FunctionEnd
