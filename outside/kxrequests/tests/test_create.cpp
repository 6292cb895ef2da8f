// Runs the real kxrequests binary.
#include "Ado.h"
#include "modDatos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

QString tool() { return QDir(qEnvironmentVariable("KX_BIN_DIR")).filePath(QStringLiteral("kxrequests")); }

// Runs in the language given (the Spanish source texts unless told).
ToolRun kxrequests(const QStringList& args, const QByteArray& input = {}, const QString& language = "C.UTF-8")
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), language);
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    p.setProcessEnvironment(env);
    p.start(tool(), args);
    if (!p.waitForStarted())
        return {};
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QString adminPassword(const QString& file)
{
    ado::Connection cn(ado::jetConnectionString(file));
    cn.open();
    return cn.query(QStringLiteral("SELECT Password FROM Users WHERE Id_User = 1 AND Administrator = -1"))
        .rows.value(0).value(0).toString();
}

QByteArray contents(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class CreateToolTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file() const { return dir.filePath(QStringLiteral("Requests.mdb")); }
};

}  // namespace

TEST_F(CreateToolTest, CreatesTheDatabaseWithThePasswordGiven)
{
    const ToolRun r = kxrequests({"create", dir.path(), "--admin-password", "Secreta1"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Requests.mdb")));
    EXPECT_FALSE(r.out.contains(QStringLiteral("Secreta1")));
    EXPECT_EQ(adminPassword(file()), QStringLiteral("Secreta1"));
}

TEST_F(CreateToolTest, ReadsThePasswordFromStandardInput)
{
    const ToolRun r = kxrequests({"create", dir.path(), "--admin-password", "-"}, "de entrada\r\nsecond line\n");
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(adminPassword(file()), QStringLiteral("de entrada"));
}

TEST_F(CreateToolTest, NeverOverwritesAnExistingFile)
{
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep me");
    f.close();
    const ToolRun r = kxrequests({"create", dir.path(), "--admin-password", "x"});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_FALSE(r.err.isEmpty());
    EXPECT_EQ(contents(file()), QByteArray("keep me"));
}

TEST_F(CreateToolTest, RefusesAMissingFolderOrPassword)
{
    const QStringList cases[] = {
        {"create", dir.filePath(QStringLiteral("nowhere/deeper")), "--admin-password", "x"},  // no parent
        {"create", dir.path()},
        {"create", dir.path(), "--admin-password"},
        {"create", dir.path(), "--admin-password", ""},
        {"create", "--admin-password", "x"},
    };
    for (const QStringList& args : cases) {
        const ToolRun r = kxrequests(args);
        EXPECT_NE(r.exitCode, 0) << args.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty()) << args.join(' ').toStdString();
    }
    const ToolRun empty = kxrequests({"create", dir.path(), "--admin-password", "-"}, "");
    EXPECT_NE(empty.exitCode, 0);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(CreateToolTest, RefusesAFolderThatCannotBeWritten)
{
    // Root writes any folder whatever its mode; /proc refuses new files even to root.
    QString ro = QStringLiteral("/proc");
    if (::geteuid() != 0) {
        QDir(dir.path()).mkdir(QStringLiteral("ro"));
        ro = dir.filePath(QStringLiteral("ro"));
        QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    const ToolRun r = kxrequests({"create", ro, "--admin-password", "x"});
    QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_FALSE(r.err.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(ro + QStringLiteral("/Requests.mdb")));
}

TEST_F(CreateToolTest, HelpPrintsTheUsageAndSucceeds)
{
    for (const QStringList& args : {QStringList{"--help"}, QStringList{"-h"}, QStringList{"create", "-h"},
                                    QStringList{"upgrade", "--help"}}) {
        const ToolRun r = kxrequests(args);
        EXPECT_EQ(r.exitCode, 0) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("kxrequests create"))) << r.out.toStdString();
        EXPECT_TRUE(r.err.isEmpty());
    }
    EXPECT_EQ(kxrequests({}).exitCode, 2);
}

TEST_F(CreateToolTest, MakesAMissingFolderAndRemovesItWhenItFails)
{
    const QString made = dir.filePath(QStringLiteral("nueva"));
    ToolRun r = kxrequests({"create", made, "--admin-password", "x"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(adminPassword(made + QStringLiteral("/Requests.mdb")), QStringLiteral("x"));

    // Its parent must exist; a run that fails leaves no folder of its own behind.
    r = kxrequests({"create", dir.filePath(QStringLiteral("a/b")), "--admin-password", "x"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("a"))));
    r = kxrequests({"create", dir.filePath(QStringLiteral("c")), "--admin-password", "demasiado larga"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("c"))));
}

TEST_F(CreateToolTest, WorkFilesOfAKilledRunGoWithTheNextOne)
{
    for (const char* left : {".Requests.mdb.new-0badf00d", ".Requests.mdb.new-0badf00d-journal"}) {
        QFile f(dir.filePath(QLatin1String(left)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half made");
    }
    const ToolRun r = kxrequests({"create", dir.path(), "--admin-password", "x"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Requests.mdb")});
}

TEST_F(CreateToolTest, FolderNamesNeedNotBeUtf8)
{
    // Through a shell: a QString argument could not carry the byte 0xFF.
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.start(QStringLiteral("/bin/sh"), {"-c", "exec \"$0\" create \"$(printf 'datos\\377')\" --admin-password x", tool()});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QByteArray file = QFile::encodeName(dir.path()) + "/datos\xff/Requests.mdb";
    struct stat st {};
    ASSERT_EQ(::stat(file.constData(), &st), 0);
    EXPECT_GT(st.st_size, 0);
    QByteArray journal = file + "-journal";
    EXPECT_NE(::stat(journal.constData(), &st), 0);
}

TEST_F(CreateToolTest, RefusesAPasswordThatIsNotUtf8)
{
    const ToolRun r = kxrequests({"create", dir.path(), "--admin-password", "-"}, "clave\xff\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("UTF-8"))) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file()));
}

TEST_F(CreateToolTest, MessagesFollowTheUsersLanguage)
{
    struct Case {
        const char* language;
        const char* text;
    };
    const Case cases[] = {
        {"C", "falta la carpeta"},
        {"es_ES.UTF-8", "falta la carpeta"},
        {"en_US.UTF-8", "the folder is missing"},
        {"pt_BR.UTF-8", "falta a pasta"},
        {"fr_FR.UTF-8", "le dossier manque"},
        {"it_IT.UTF-8", "manca la cartella"},
    };
    for (const Case& c : cases) {
        const ToolRun r = kxrequests({"create", "--admin-password", "x"}, {}, QLatin1String(c.language));
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.text))) << c.language << ": " << r.err.toStdString();
    }
    // The data layer's own texts come in the same language.
    const ToolRun r = kxrequests({"create", dir.path(), "--admin-password", "demasiado larga"}, {}, "en_US.UTF-8");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(r.err.contains(QStringLiteral("contraseña"))) << r.err.toStdString();
}
