// Where the Windows folders and the path delimiter of the programs land on this system.
#pragma once

#include <QChar>
#include <QString>

namespace kx {

// The path delimiter of the programs.
inline constexpr QChar PathDelim = QLatin1Char('/');

// The folder that stands for the drive of the Windows folders ("C:\KXsoftSv", "C:\KXsoft"):
// $KX_INSTALL_ROOT when set, else "/opt".
QString installRoot();

// "C:\KXsoftSv" -> installRoot() + "/KXsoftSv"; deeper paths likewise ("C:\KXsoft\Bin" ->
// installRoot() + "/KXsoft/Bin"), case kept. A path without a drive letter comes back with
// "\" turned into "/".
QString windowsFolder(const QString& windowsPath);

// The folder of the running executable, without trailing delimiter.
QString executableFolder();

// Where a program keeps the files it writes beside itself: `exeFolder` while this user may
// write there; an installed program's folder is not the user's, so then
// $XDG_DATA_HOME/kxsoftware (default ~/.local/share/kxsoftware), made when missing.
QString ownFilesFolder(const QString& exeFolder = executableFolder());

}  // namespace kx
