#include "ProfileFile.h"
#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <vector>

using kx::FileError;
using kx::ProfileFile;
using kxtest::readFile;
using kxtest::writeFile;

namespace {

class ProfileFileTest : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("Requests.cfg")) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(ProfileFileTest, FindsSectionsAndKeysWhateverTheirCase)
{
    writeFile(path(), "\xEF\xBB\xBF[DataBase]\n"
                      "; Mode=commented\n"
                      "  mode =  maDirectAccess  \n"
                      "Path=\n"
                      "MODE=second\n"
                      "[GENERAL]\n"
                      "CustomURL=http://Host/X\n"
                      "[database]\n"
                      "Other=ignored, first section wins\n");
    const ProfileFile ini(path());
    EXPECT_EQ(ini.readString("DATABASE", "Mode", "d"), "maDirectAccess");
    EXPECT_EQ(ini.readString("database", "PATH", "d"), "");  // present but empty: not the default
    EXPECT_EQ(ini.readString("DATABASE", "Other", "d"), "d");
    EXPECT_EQ(ini.readString("general", "customurl"), "http://Host/X");
    EXPECT_EQ(ini.readString("SOAPSERVER", "SOAPURL", "d"), "d");
    EXPECT_FALSE(ini.value("DATABASE", "Missing").has_value());
    EXPECT_EQ(ini.sections(), QStringList({"DataBase", "GENERAL", "database"}));
    EXPECT_EQ(ini.keys("DATABASE"), QStringList({"mode", "Path", "MODE"}));
}

TEST_F(ProfileFileTest, WriteChangesOnlyItsOwnLine)
{
    const QByteArray original = "; written by hand\n"
                                "[DATABASE]\n"
                                "mode=maNone\n"
                                "; keep me\n"
                                "\n"
                                "[GENERAL]\n"
                                "CustomURL=\n";
    writeFile(path(), original);
    ProfileFile ini(path());

    ini.writeString("DATABASE", "Mode", "maSOAPAccess");  // existing key: its line, its spelling
    ini.writeString("database", "Path", "http://host");   // new key: end of its section
    ini.writeString("SOAPSERVER", "SOAPURL", "http://host/soapKX.exe/soap");  // new section: end of file

    EXPECT_EQ(readFile(path()), "; written by hand\n"
                                "[DATABASE]\n"
                                "mode=maSOAPAccess\n"
                                "; keep me\n"
                                "Path=http://host\n"
                                "\n"
                                "[GENERAL]\n"
                                "CustomURL=\n"
                                "\n"
                                "[SOAPSERVER]\n"
                                "SOAPURL=http://host/soapKX.exe/soap\n");
}

TEST_F(ProfileFileTest, NewFileAndCrLfFilesKeepTheirShape)
{
    ProfileFile fresh(path("new.cfg"));
    fresh.writeString("DATABASE", "Mode", "");
    fresh.writeString("DATABASE", "Path", "");
    EXPECT_EQ(readFile(path("new.cfg")), "[DATABASE]\nMode=\nPath=\n");

    writeFile(path(), "[DATABASE]\r\nMode=maNone\r\n[GENERAL]\r\nCustomURL=x");  // no final line break
    ProfileFile crlf(path());
    crlf.writeString("DATABASE", "Path", "/data/");
    crlf.writeString("GENERAL", "ServiceGUID", "G");
    EXPECT_EQ(readFile(path()), "[DATABASE]\r\nMode=maNone\r\nPath=/data/\r\n[GENERAL]\r\nCustomURL=x\r\nServiceGUID=G\r\n");
    EXPECT_EQ(crlf.readString("GENERAL", "CustomURL"), "x");
    EXPECT_EQ(crlf.readString("DATABASE", "Path"), "/data/");
}

TEST_F(ProfileFileTest, SaveIsAtomicAndKeepsPermissions)
{
    writeFile(path(), "[A]\nx=1\n");
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &before), 0);

    ProfileFile(path()).writeString("A", "y", "2");

    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino) << "replaced by rename, not rewritten in place";
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Requests.cfg"});
}

TEST_F(ProfileFileTest, DeleteKeyAndAddSection)
{
    writeFile(path(), "[A]\nx=1\ny=2\n");
    ProfileFile ini(path());
    EXPECT_TRUE(ini.deleteKey("a", "X"));
    EXPECT_FALSE(ini.deleteKey("a", "X"));
    EXPECT_FALSE(ini.deleteKey("B", "y"));
    ini.addSection("a");  // present: nothing changes
    ini.addSection("B");
    EXPECT_EQ(readFile(path()), "[A]\ny=2\n\n[B]\n");
    EXPECT_TRUE(ini.sectionExists("b"));
    EXPECT_FALSE(ini.sectionExists("C"));
}

// Bad files read as empty and never crash; a write over one we cannot read fails rather
// than replace what it holds.
TEST_F(ProfileFileTest, BadFilesReadAsEmpty)
{
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        bool writeFails;
    };
    const Case cases[] = {
        {"binary garbage",
         [](const QString& p) {
             QByteArray junk;
             for (int i = 0; i < 4096; ++i) {
                 junk.append(char((i * 7919) % 256));
             }
             writeFile(p, junk);
         },
         false},
        {"NUL bytes", [](const QString& p) { writeFile(p, QByteArray("[DATA\0BASE]\nMode\0=x\n", 21)); }, false},
        {"directory", [](const QString& p) { QDir().mkpath(p); }, true},
        {"FIFO", [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); }, true},
        {"oversized", [](const QString& p) { writeFile(p, QByteArray(ProfileFile::MaxFileSize + 1, 'x')); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString p = path(QString::fromLatin1(c.name));
        c.make(p);
        ProfileFile ini(p);
        EXPECT_EQ(ini.readString("DATABASE", "Mode", "none"), "none");
        const QByteArray before = QFileInfo(p).isFile() && QFileInfo(p).size() < 100000 ? readFile(p) : QByteArray();
        if (c.writeFails) {
            EXPECT_THROW(ini.writeString("DATABASE", "Mode", "maNone"), FileError);
        } else {
            ini.writeString("DATABASE", "Mode", "maNone");
            EXPECT_TRUE(readFile(p).startsWith(before)) << "untouched bytes stay as they were";
            EXPECT_EQ(ini.readString("DATABASE", "Mode"), "maNone");
        }
    }
}

TEST_F(ProfileFileTest, TenMegabyteLineDoesNotHideTheOtherKeys)
{
    writeFile(path(), "[DATABASE]\nMode=maNone\n" + QByteArray(10 * 1024 * 1024, 'A') + "\nPath=/data\n");
    ProfileFile ini(path());
    EXPECT_EQ(ini.readString("DATABASE", "Path"), "/data");
    ini.writeString("DATABASE", "Mode", "maDirectAccess");
    EXPECT_EQ(ini.readString("DATABASE", "Mode"), "maDirectAccess");
    EXPECT_EQ(QFileInfo(path()).size(), 10 * 1024 * 1024 + 43);
}

// Runs the current test again in a copy of this program as the user nobody (setpriv), in a
// folder of nobody's own: for cases that root, who reads any file, would pass for nothing.
void RunCurrentTestAsNobody()
{
    const passwd* Nobody = ::getpwnam("nobody");
    const group* NoGroup = ::getgrnam("nogroup");
    ASSERT_TRUE(Nobody && NoGroup) << "no user nobody or group nogroup";
    QTemporaryDir Scratch;
    ASSERT_TRUE(Scratch.isValid());
    ASSERT_EQ(::chown(QFile::encodeName(Scratch.path()).constData(), Nobody->pw_uid, NoGroup->gr_gid), 0);
    const QString Copy = Scratch.filePath(QStringLiteral("tests"));
    ASSERT_TRUE(QFile::copy(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")), Copy));
    const ::testing::TestInfo* Test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess Child;
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    Env.insert(QStringLiteral("TMPDIR"), Scratch.path());
    Child.setProcessEnvironment(Env);
    Child.setProcessChannelMode(QProcess::MergedChannels);
    Child.start(QStringLiteral(KXSETTINGS_SETPRIV),
                {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups"),
                 QStringLiteral("--"), Copy,
                 QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromUtf8(Test->test_suite_name()),
                                                             QString::fromUtf8(Test->name()))});
    ASSERT_TRUE(Child.waitForFinished(60000)) << Child.errorString().toStdString();
    const QByteArray Output = Child.readAll();
    EXPECT_EQ(Child.exitCode(), 0) << Output.toStdString();
    EXPECT_TRUE(Output.contains("[  PASSED  ] 1 test.")) << Output.toStdString();
}

TEST_F(ProfileFileTest, UnreadableFileReadsAsEmpty)
{
    if (::geteuid() == 0) {
        RunCurrentTestAsNobody();
        return;
    }
    writeFile(path(), "[DATABASE]\nMode=maDirectAccess\n");
    QFile::setPermissions(path(), QFileDevice::WriteOwner);
    ProfileFile ini(path());
    EXPECT_EQ(ini.readString("DATABASE", "Mode", "none"), "none");
    EXPECT_THROW(ini.writeString("DATABASE", "Path", "x"), FileError);
}

TEST_F(ProfileFileTest, WritesThatCannotBeMadeThrowNamingTheFile)
{
    writeFile(path("readonly.cfg"), "[A]\nx=1\n");
    QFile::setPermissions(path("readonly.cfg"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    const QString missingFolder = path("missing/Requests.cfg");

    for (const QString& p : {missingFolder, path("readonly.cfg")}) {
        SCOPED_TRACE(p.toStdString());
        try {
            ProfileFile(p).writeString("DATABASE", "Mode", "");
            ADD_FAILURE() << "no error";
        } catch (const FileError& e) {
            EXPECT_EQ(e.fileName(), p);
            EXPECT_TRUE(QString::fromStdString(e.what()).contains(p));
            EXPECT_FALSE(e.reason().isEmpty());
        }
    }
    EXPECT_EQ(readFile(path("readonly.cfg")), "[A]\nx=1\n");
    EXPECT_FALSE(ProfileFile(path("readonly.cfg")).canWrite());
    EXPECT_FALSE(ProfileFile(missingFolder).canWrite());
    EXPECT_TRUE(ProfileFile(path("fresh.cfg")).canWrite());
}

TEST_F(ProfileFileTest, RejectsNamesAndValuesThatWouldChangeOtherLines)
{
    writeFile(path(), "[DATABASE]\nMode=maNone\n");
    ProfileFile ini(path());
    EXPECT_THROW(ini.writeString("DATABASE", "Path", "x\n[GENERAL]\nServiceGUID=forged"), FileError);
    EXPECT_THROW(ini.writeString("DATABASE", "Pa=th", "x"), FileError);
    EXPECT_THROW(ini.writeString("DATA]BASE", "Path", "x"), FileError);
    EXPECT_THROW(ini.writeString("DATABASE", "", "x"), FileError);
    EXPECT_EQ(readFile(path()), "[DATABASE]\nMode=maNone\n");
}

TEST_F(ProfileFileTest, WritersInSeveralProcessesLoseNothing)
{
    // Four programs share Requests.cfg and the registry files.
    writeFile(path(), "[DATABASE]\nMode=maDirectAccess\n");
    constexpr int kWriters = 4;
    constexpr int kKeys = 100;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.push_back(std::make_unique<QProcess>());
        writers.back()->start(QStringLiteral(KXSETTINGS_PROFILE_WRITER),
                              {path(), QStringLiteral("GENERAL"), QStringLiteral("W%1_").arg(w), QString::number(kKeys)});
    }
    for (auto& p : writers) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    const ProfileFile ini(path());
    EXPECT_EQ(ini.keys("GENERAL").size(), kWriters * kKeys);
    EXPECT_EQ(ini.readString("DATABASE", "Mode"), "maDirectAccess");
    EXPECT_EQ(ini.readString("GENERAL", "W3_99"), "99");
    EXPECT_FALSE(QFileInfo::exists(path() + ".lock"));

}

}  // namespace
