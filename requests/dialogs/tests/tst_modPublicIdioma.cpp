#include "modPublicIdioma.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <memory>

namespace {

QString Warning()
{
    return QCoreApplication::translate("modPublicDialogs", "Advertencia");
}

void WriteFile(const QString& Path, const QByteArray& Data)
{
    QFile F(Path);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Data);
}

// A folder that stands for an installation: an executable's path, the request catalogues
// beside it and, on request, a DllsLN.dat.
class LanguageSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        static int Argc = 1;
        static char Name[] = "test";
        static char* Argv[] = {Name, nullptr};
        App = std::make_unique<QCoreApplication>(Argc, Argv);
        ASSERT_TRUE(Root.isValid());
    }
    void TearDown() override
    {
        SwitchLanguage(Root.filePath("reset"), "ES");
        App.reset();
    }

    // The executable `Program` in the folder `Sub`, with the catalogues copied beside it.
    QString Install(const QString& Sub, const QString& Program = "zudedavo")
    {
        const QString Folder = Root.filePath(Sub);
        QDir().mkpath(Folder);
        const QString Bin = qEnvironmentVariable("KX_BIN_DIR", QStringLiteral(KX_TEST_BIN_DIR));
        for (const char* Code : {"en", "pt", "fr", "it"}) {
            const QString Qm = QString("requests_%1.qm").arg(Code);
            EXPECT_TRUE(QFile::copy(Bin + "/" + Qm, Folder + "/" + Qm)) << qPrintable(Bin + "/" + Qm);
        }
        return Folder + "/" + Program;
    }

    std::unique_ptr<QCoreApplication> App;
    QTemporaryDir Root;
};

TEST_F(LanguageSetup, LanguageFileIsTrimmedAndRaised)
{
    const struct {
        QByteArray Text;
        QString Code;
    } Cases[] = {
        {"en\n", "EN"},
        {"  pt \r\n\r\n", "PT"},
        {"\tfr", "FR"},
        {"", ""},
        {"ñe", "ñE"},  // only a to z are raised
        {"es\r\nx", "ES\nX"},
        // A byte-order mark is no part of the text, as when the file is loaded as text lines.
        {"\xEF\xBB\xBFit\r\n", "IT"},
        {QByteArray("\xFF\xFEp\0t\0\r\0\n\0", 10), "PT"},
    };
    const QString Folder = Root.path();
    for (const auto& C : Cases) {
        WriteFile(Folder + "/DllsLN.dat", C.Text);
        EXPECT_EQ(ReadLanguageFile(Folder), C.Code) << C.Text.constData();
        EXPECT_EQ(ReadLanguageFile(Folder + "/"), C.Code);
    }
    EXPECT_EQ(ReadLanguageFile(Root.filePath("missing")), "");
}

TEST_F(LanguageSetup, KnownLanguageCodes)
{
    for (const char* Known : {"EN", "es", "Pt", "FR", "IT", "ENU", "esp", "PTB"})
        EXPECT_TRUE(IsKnownLanguageCode(Known)) << Known;
    for (const char* Unknown : {"", "E", "XX", "ENGL", "E1", "ÑA", "QQQ"})
        EXPECT_FALSE(IsKnownLanguageCode(Unknown)) << Unknown;
}

TEST_F(LanguageSetup, FirstRunStoresTheLanguageAndSwitchesAtOnce)
{
    const struct {
        const char* File;  // nullptr: no DllsLN.dat
        QString Code;
        QString Stored;
        QString Text;
        QLocale::Language Locale;
    } Cases[] = {
        {"en\n", "EN", "EN", "Warning", QLocale::English},
        {nullptr, "", "ES", "Advertencia", QLocale::Spanish},
        // Stored although no locale has it; there is no translation for it either.
        {"xx", "XX", "XX", "Advertencia", QLocale::Spanish},
    };
    int Run = 0;
    for (const auto& C : Cases) {
        SwitchLanguage(Root.filePath("reset"), "ES");
        const QString Exe = Install(QString::number(++Run));
        if (C.File)
            WriteFile(Root.filePath(QString::number(Run) + "/DllsLN.dat"), C.File);
        QString Code = "stale";
        SetupLanguage(Exe, true, Code);

        EXPECT_EQ(Code, C.Code) << Run;
        EXPECT_EQ(ReadLanguage(Exe), C.Stored) << Run;
        EXPECT_EQ(Warning(), C.Text) << Run;
        EXPECT_EQ(QLocale().language(), C.Locale) << Run;
    }
}

TEST_F(LanguageSetup, LaterRunKeepsTheStoredLanguageAndReturnsTheFileCode)
{
    const QString Exe = Install("a");
    WriteFile(Root.filePath("a/DllsLN.dat"), "EN");
    WriteLanguage(Exe, "PT");  // changed outside the module
    QString Code;
    SetupLanguage(Exe, true, Code);

    EXPECT_EQ(Code, "EN");
    EXPECT_EQ(ReadLanguage(Exe), "PT");
    EXPECT_EQ(Warning(), "Aviso");
}

TEST_F(LanguageSetup, WithoutLanguageFileTheCallersKnownCodeIsUsed)
{
    const QString Exe = Install("a");
    WriteFile(Root.filePath("a/DllsLN.dat"), "EN");
    QString Code = "it";
    SetupLanguage(Exe, false, Code);
    EXPECT_EQ(Code, "it");
    EXPECT_EQ(ReadLanguage(Exe), "it");
    EXPECT_EQ(Warning(), "Avviso");

    const QString Other = Install("b");
    QString Unknown = "zz";
    SetupLanguage(Other, false, Unknown);
    EXPECT_EQ(ReadLanguage(Other), "ES");
}

TEST_F(LanguageSetup, CopiesInDifferentFoldersKeepTheirOwnValue)
{
    const QString A = Install("a");
    const QString B = Install("b");
    WriteFile(Root.filePath("a/DllsLN.dat"), "en");
    WriteFile(Root.filePath("b/DllsLN.dat"), "fr");
    QString Code;
    SetupLanguage(A, true, Code);
    SetupLanguage(B, true, Code);

    EXPECT_EQ(ReadLanguage(A), "EN");
    EXPECT_EQ(ReadLanguage(B), "FR");
    EXPECT_EQ(Warning(), "Avertissement");  // the last switch wins
}

TEST_F(LanguageSetup, ProgramCatalogueIsLoadedAndTakesPrecedence)
{
    const QString Exe = Install("a", "Zudedavo.exe");
    EXPECT_EQ(ProgramTranslationName(Exe), "zudedavo");
    // A program catalogue that says something else than the request library's.
    ASSERT_TRUE(QFile::copy(Root.filePath("a/requests_it.qm"), Root.filePath("a/zudedavo_en.qm")));
    ASSERT_TRUE(SwitchLanguage(Exe, "ENU"));
    EXPECT_EQ(Warning(), "Avviso");
    // Switching again replaces what the first switch loaded.
    ASSERT_TRUE(SwitchLanguage(Exe, "PT"));
    EXPECT_EQ(Warning(), "Aviso");
    EXPECT_TRUE(SwitchLanguage(Exe, "ES"));
    EXPECT_EQ(Warning(), "Advertencia");
}

}  // namespace
