#include "DataFolder.h"

#include "Paths.h"
#include "RegistryValues.h"

void ReadPathRedApplication(QString& Value)
{
    ReadRegistryValue(RegistryKeyKX9 + SectionName(0), QStringLiteral("PathRedApplication"), false, Value);
}

QString ReadDataFolder(TDataFolderRule Rule)
{
    QString folder;
    ReadPathRedApplication(folder);
    if (folder.isEmpty()) {
        return kx::executableFolder();
    }
    if (Rule == TDataFolderRule::RemoveTrailingDelimiter && folder.endsWith(kx::PathDelim)) {
        folder.chop(1);
    }
    return folder;
}

QString AddPathDelimiter(const QString& Path)
{
    return Path.endsWith(kx::PathDelim) ? Path : Path + kx::PathDelim;
}
