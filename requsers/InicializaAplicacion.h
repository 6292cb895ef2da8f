// Requsers' start: single instance, language and title, data folder and configuration, the
// access check (with the connection dialog when it fails), the data modules, the user, and the
// main window.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kx {
class SingleInstance;
}

// The names by which two starts of Requsers find each other.
inline const QString RequsersMutexName = QStringLiteral("Requsers_Mutex");
inline const QString RequsersMessageName = QStringLiteral("Requsers_Message");

// The running instance's single-instance object; the main window installs its reaction to
// later starts on it. Null outside the program (tests may set one).
kx::SingleInstance* RequsersInstance();
void SetRequsersInstance(kx::SingleInstance* Instance);

// The text by which the main product starts Requsers for its signed-in user without the login:
// the registry value AccessWord under \Software\KXSoftware\KX9\Configuration (local machine
// first, then current user), else DefaultAccessWord. Compared exactly, case included. None
// when a value is stored that cannot be read as text: then no word opens the door.
inline const QString DefaultAccessWord = QStringLiteral("hQZbWeNuvIlaqKoTrepuyGAmexi");
std::optional<QString> AccessWord();

// The application title, in the current language.
QString RequsersTitle();

// InitApplication with the executable's full name, then CheckAccess.
bool StartUp(const QString& ExeName);
void InitApplication(const QString& ExeName);
bool CheckAccess();
// Runs the connection settings dialog; True unless it was cancelled.
bool ShowConnectionDialog();
// Identifies the user from the arguments after the program name (access word, user id, user
// name): through the login unless the access word matches; True when a user is identified.
bool IdentifyUser(const QStringList& Arguments);

// The program's main block; gives the exit code.
int RunRequsers(int argc, char** argv);
