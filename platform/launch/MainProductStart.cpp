#include "MainProductStart.h"

#include "Paths.h"
#include "Registry.h"

#include <QFileInfo>
#include <QProcess>

namespace kx {

QString RequestModeArgument()
{
    for (reg::Root Root : {reg::Root::LocalMachine, reg::Root::CurrentUser}) {
        reg::RegistryKey Key;
        if (!Key.open(Root, QLatin1String(RequestModeKey), false))
            continue;
        try {
            const std::optional<QString> Value = Key.readString(QLatin1String(RequestModeValueName));
            if (Value && !Value->isEmpty())
                return *Value;
        } catch (const reg::RegistryError&) {
            // A value of another type counts as none: the start must not fail over it.
        }
    }
    return QLatin1String(DefaultRequestModeArgument);
}

QString JoinPath(const QString& Folder, const QString& Name)
{
    QString F = Folder;
    while (F.size() > 1 && F.endsWith(PathDelim))
        F.chop(1);
    if (F.isEmpty())
        return Name;
    return F.endsWith(PathDelim) ? F + Name : F + PathDelim + Name;
}

TMainProductStart ReqlaunchStart()
{
    return {QStringLiteral("KX9.exe"), QString()};
}

TMainProductStart ZudedavoStart(const QString& ProgramFolder)
{
    return {JoinPath(ProgramFolder, QStringLiteral("KX9.EXE")), ProgramFolder};
}

QString ReqmobileMainProductFile(const QString& ProgramFolder)
{
    for (const QString& Folder : {ProgramFolder, windowsFolder(QStringLiteral("C:\\KXsoft"))}) {
        const QString File = JoinPath(Folder, QStringLiteral("KX9.EXE"));
        if (QFileInfo(File).isFile())
            return File;
    }
    return QString();
}

TMainProductStart ReqmobileStart(const QString& MainProductFile, const QString& ProgramFolder)
{
    return {MainProductFile, ProgramFolder};
}

bool StartMainProduct(const TMainProductStart& Start)
{
    if (Start.File.isEmpty())
        return false;
    // One argv entry, no shell in between: the argument arrives exactly as configured.
    return QProcess::startDetached(Start.File, {RequestModeArgument()}, Start.WorkingFolder);
}

}  // namespace kx
