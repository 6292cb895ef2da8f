// Runs the real kxrequests binary.
#include "Ado.h"
#include "modDatos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

ToolRun kxrequests(const QStringList& args, const QByteArray& input = {})
{
    QProcess p;
    p.start(QDir(qEnvironmentVariable("KX_BIN_DIR")).filePath(QStringLiteral("kxrequests")), args);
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
    ado::Connection cn(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%1;").arg(ado::quoteConnectionValue(file)));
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
        {"create", dir.filePath(QStringLiteral("nowhere")), "--admin-password", "x"},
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
