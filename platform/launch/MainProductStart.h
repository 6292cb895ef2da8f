// The start of the main product, KX9.exe, in its request-processing mode: the one shell
// "open" that Zudedavo, Reqmobile and Reqlaunch make. The main product gets one argument, the
// mode argument, and nothing else; where it lies and its working folder depend on the starter.
// No starter looks at the result or waits for the started process.
//
// The mode argument is a setting that the three starters share: the string value
// "ModoSolicitudes" under "\Software\KXSoftware\KX9\Configuration" (local machine first, then
// current user), "vEnTaNaQuIrOpAlo" when neither holds a text.
#pragma once

#include <QString>

namespace kx {

// Registry key and value of the mode argument, and its value when none is set.
inline constexpr const char* RequestModeKey = "\\Software\\KXSoftware\\KX9\\Configuration";
inline constexpr const char* RequestModeValueName = "ModoSolicitudes";
inline constexpr const char* DefaultRequestModeArgument = "vEnTaNaQuIrOpAlo";

// The mode argument as configured, case and every character kept.
QString RequestModeArgument();

// What a starter hands to the shell besides the mode argument.
struct TMainProductStart {
    QString File;           // a full path, or a bare name searched on PATH
    QString WorkingFolder;  // empty: the starter's own current folder
};

// `Folder` and `Name` with exactly one delimiter between them.
QString JoinPath(const QString& Folder, const QString& Name);

// Reqlaunch: the bare name "KX9.exe", no working folder.
TMainProductStart ReqlaunchStart();
// Zudedavo: "KX9.EXE" in its program folder, which is also the working folder; whether the
// file exists is not looked at.
TMainProductStart ZudedavoStart(const QString& ProgramFolder);
// Reqmobile's main product file, found once when its main window is made: "KX9.EXE" in its
// program folder when that exists, else in the folder that stands for "C:\KXsoft", else empty
// (then Reqmobile offers no start).
QString ReqmobileMainProductFile(const QString& ProgramFolder);
// Reqmobile: that file, with its program folder as working folder.
TMainProductStart ReqmobileStart(const QString& MainProductFile, const QString& ProgramFolder);

// Starts `Start.File` with the mode argument alone, detached; true when a process started.
// Starters ignore the result: a missing or refusing main product is not reported.
bool StartMainProduct(const TMainProductStart& Start);

}  // namespace kx
