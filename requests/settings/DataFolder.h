// The data folder of the request programs, as PathRedApplication in the registry gives it.
#pragma once

#include <QString>
#include <QtGlobal>

// PathRedApplication under "\Software\KXSoftware\KX9\Configuration". Throws reg::RegistryError
// for a value that is not a string.
void ReadPathRedApplication(QString& Value);

// How each program takes the data folder from PathRedApplication.
enum class TDataFolderRule : quint8 {
    RemoveTrailingDelimiter,  // Requsers
    KeepRegistryText,         // Zudedavo, Reqmobile
};
// PathRedApplication when it is not empty, else the folder of the executable.
QString ReadDataFolder(TDataFolderRule Rule);

// Path with one "/" appended unless it ends with one; "" gives "/".
QString AddPathDelimiter(const QString& Path);
