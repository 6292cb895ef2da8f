#include "modPublicIdioma.h"

#include "Registry.h"
#include "TextRules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

const QString LocalesKey = QStringLiteral("\\Software\\Borland\\Locales");
const QString LanguageFileName = QStringLiteral("DllsLN.dat");
const QString SourceLanguage = QStringLiteral("ES");

// The translators of the current language, so that a switch replaces them.
std::vector<std::unique_ptr<QTranslator>>& InstalledTranslators()
{
    static std::vector<std::unique_ptr<QTranslator>> Translators;
    return Translators;
}

void RemoveTranslators()
{
    for (const auto& T : InstalledTranslators())
        QCoreApplication::removeTranslator(T.get());
    InstalledTranslators().clear();
}

bool InstallTranslator(const QString& FileName, const QString& Folder)
{
    auto T = std::make_unique<QTranslator>();
    if (!T->load(FileName, Folder) || !QCoreApplication::installTranslator(T.get()))
        return false;
    InstalledTranslators().push_back(std::move(T));
    return true;
}

bool IsAsciiLetter(QChar C)
{
    return (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z');
}

}  // namespace

QString ReadLanguage(const QString& ModulePath)
{
    reg::RegistryKey Key;
    if (!Key.open(reg::Root::CurrentUser, LocalesKey, true))
        return {};
    return Key.readString(ModulePath).value_or(QString());
}

void WriteLanguage(const QString& ModulePath, const QString& Language)
{
    reg::RegistryKey Key;
    if (Key.open(reg::Root::CurrentUser, LocalesKey, true))
        Key.writeString(ModulePath, Language);
}

QString ReadLanguageFile(const QString& Folder)
{
    QString Path = Folder;
    if (!Path.endsWith(QLatin1Char('/')))
        Path += QLatin1Char('/');
    QFile File(Path + LanguageFileName);
    if (!File.open(QIODevice::ReadOnly))
        return {};
    // Loaded as text: a byte-order mark tells UTF-16 or UTF-8 and is dropped; UTF-8 otherwise.
    const QByteArray Data = File.readAll();
    QStringDecoder Decoder(QStringConverter::encodingForData(Data).value_or(QStringConverter::Utf8));
    QString Text = Decoder(Data);
    Text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return UpperCaseAZ(TrimBlanks(Text));
}

bool IsKnownLanguageCode(const QString& Code)
{
    if (Code.size() != 2 && Code.size() != 3)
        return false;
    for (QChar C : Code)
        if (!IsAsciiLetter(C))
            return false;
    return QLocale::codeToLanguage(Code.left(2).toLower(), QLocale::ISO639Part1) != QLocale::AnyLanguage;
}

QString ProgramTranslationName(const QString& ModulePath)
{
    QString Name = QFileInfo(ModulePath).fileName().toLower();
    if (Name.endsWith(QLatin1String(".exe")))
        Name.chop(4);
    return Name;
}

bool SwitchLanguage(const QString& ModulePath, const QString& Code)
{
    if (!IsKnownLanguageCode(Code) || !QCoreApplication::instance())
        return false;
    const QString Language = Code.left(2).toLower();
    RemoveTranslators();
    QLocale::setDefault(QLocale(Language));
    InstallTranslator(QStringLiteral("qtbase_") + Language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (Code.left(2).compare(SourceLanguage, Qt::CaseInsensitive) == 0)
        return true;

    const QString Folder = QFileInfo(ModulePath).absolutePath();
    const QString Program = ProgramTranslationName(ModulePath);
    bool Loaded = InstallTranslator(QStringLiteral("requests_") + Language, Folder);
    if (Program != QLatin1String("requests"))
        Loaded = InstallTranslator(Program + QLatin1Char('_') + Language, Folder) || Loaded;
    return Loaded;
}

void SetupLanguage(const QString& ModulePath, bool UseLanguageFile, QString& LanguageCode)
{
    if (UseLanguageFile)
        LanguageCode = ReadLanguageFile(QFileInfo(ModulePath).absolutePath());

    QString Current = ReadLanguage(ModulePath);
    if (!Current.isEmpty()) {
        // On Windows the class library loads the stored language before the program runs.
        SwitchLanguage(ModulePath, Current);
        return;
    }

    if (UseLanguageFile)
        Current = LanguageCode;
    if (Current.isEmpty())
        Current = SourceLanguage;
    if (!LanguageCode.isEmpty() && IsKnownLanguageCode(LanguageCode))
        Current = LanguageCode;
    WriteLanguage(ModulePath, Current);
    SwitchLanguage(ModulePath, Current);
}
