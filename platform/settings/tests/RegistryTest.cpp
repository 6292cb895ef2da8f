#include "ProfileFile.h"
#include "Registry.h"
#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kxtest::readFile;
using kxtest::ScopedEnv;
using kxtest::writeFile;
using reg::RegistryError;
using reg::RegistryKey;
using reg::Root;

namespace {

const QString ConfigKey = QStringLiteral("\\Software\\KXSoftware\\KX9\\Configuration");

class RegistryTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScopedEnv home{"XDG_CONFIG_HOME", dir.filePath("home")};
    ScopedEnv dirs{"XDG_CONFIG_DIRS", dir.filePath("etc") + ":" + dir.filePath("etc2")};
};

TEST_F(RegistryTest, FilesFollowTheXdgFolders)
{
    EXPECT_EQ(reg::registryFile(Root::CurrentUser), dir.filePath("home/kxsoftware/registry.ini"));
    EXPECT_EQ(reg::registryFile(Root::LocalMachine), dir.filePath("etc/kxsoftware/registry.ini"));
    EXPECT_EQ(reg::autostartFolder(Root::CurrentUser), dir.filePath("home/autostart"));
    EXPECT_EQ(reg::autostartFolder(Root::LocalMachine), dir.filePath("etc/autostart"));
}

TEST_F(RegistryTest, KeysAndNamesIgnoreCaseAndDelimiters)
{
    RegistryKey key;
    EXPECT_FALSE(key.open(Root::CurrentUser, ConfigKey, false));
    ASSERT_TRUE(key.open(Root::CurrentUser, ConfigKey, true));
    EXPECT_EQ(readFile(reg::registryFile(Root::CurrentUser)), "[Software\\KXSoftware\\KX9\\Configuration]\n");
    ASSERT_TRUE(key.writeString("PathRedApplication", "/srv/KXsoftSv"));

    RegistryKey other;
    ASSERT_TRUE(other.open(Root::CurrentUser, "software\\kxsoftware\\kx9\\CONFIGURATION\\", false));
    EXPECT_EQ(other.readString("pathredapplication"), "/srv/KXsoftSv");
    EXPECT_EQ(other.readString("Missing"), std::nullopt);
    EXPECT_EQ(other.valueNames(), QStringList{"PathRedApplication"});
    EXPECT_TRUE(other.open(Root::CurrentUser, "\\SOFTWARE\\KXSoftware", false)) << "a parent key exists";
    EXPECT_FALSE(other.open(Root::CurrentUser, "\\Software\\KXSoft", false));
    EXPECT_FALSE(other.open(Root::LocalMachine, ConfigKey, false));

    ASSERT_TRUE(other.open(Root::CurrentUser, ConfigKey, false));
    EXPECT_TRUE(other.deleteValue("PATHREDAPPLICATION"));
    EXPECT_FALSE(other.deleteValue("PathRedApplication"));
    EXPECT_EQ(key.readString("PathRedApplication"), std::nullopt);
}

TEST_F(RegistryTest, StringsSurviveWhateverTheyHold)
{
    RegistryKey key;
    ASSERT_TRUE(key.open(Root::CurrentUser, "\\Software\\Borland\\Locales", true));
    const QString names[] = {"/opt/KXsoft/Requsers", "a=b", "100%", "[x]", " padded ", ";semi"};
    const QString values[] = {"",          "ENU",        " lead",           "trail ",     "\"quoted\"",
                              "dword:1",   "@Variant(x)", "line1\nline2\r", "C:\\KXsoftSv", "tab\there\\n"};
    for (const QString& name : names) {
        for (const QString& value : values) {
            SCOPED_TRACE((name + " = " + value).toStdString());
            ASSERT_TRUE(key.writeString(name, value));
            EXPECT_EQ(key.readString(name), value);
        }
    }
    QStringList sorted = key.valueNames();
    sorted.sort();
    QStringList expected(std::begin(names), std::end(names));
    expected.sort();
    EXPECT_EQ(sorted, expected);
}

TEST_F(RegistryTest, ValuesOfAnotherTypeThrow)
{
    QDir().mkpath(dir.filePath("home/kxsoftware"));
    writeFile(reg::registryFile(Root::CurrentUser), "[Software\\KXSoftware\\KX9\\Configuration]\n"
                                                    "Count=dword:00000001\n"
                                                    "Blob=hex:01,02\n"
                                                    "Qt=@Variant(\\0\\0\\0\\x7f)\n"
                                                    "Plain=C:\\KXsoftSv\\\n"
                                                    "Quoted=\"dword:1\"\n");
    RegistryKey key;
    ASSERT_TRUE(key.open(Root::CurrentUser, ConfigKey, false));
    for (const char* name : {"Count", "Blob", "Qt"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(key.readString(name), RegistryError);
    }
    EXPECT_EQ(key.readString("Plain"), "C:\\KXsoftSv\\");
    EXPECT_EQ(key.readString("Quoted"), "dword:1");
}

TEST_F(RegistryTest, UnwritableLocalMachineIsAKeyWithoutRights)
{
    // A folder that cannot exist (below a regular file): works as root too.
    writeFile(dir.filePath("file"), "x");
    {
        ScopedEnv blocked("XDG_CONFIG_DIRS", dir.filePath("file/etc"));
        RegistryKey key;
        EXPECT_FALSE(key.open(Root::LocalMachine, ConfigKey, true));
        EXPECT_FALSE(key.isOpen());
        EXPECT_EQ(key.readString("PathRedApplication"), std::nullopt);
        EXPECT_FALSE(key.writeString("PathRedApplication", "x"));
    }
    // A read-only file: readable, but not with full access.
    QDir().mkpath(dir.filePath("etc/kxsoftware"));
    const QString file = reg::registryFile(Root::LocalMachine);
    writeFile(file, "[Software\\KXSoftware\\KX9\\Configuration]\nPathRedApplication=/srv/data\n");
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    RegistryKey key;
    EXPECT_FALSE(key.open(Root::LocalMachine, ConfigKey, true));
    EXPECT_FALSE(key.open(Root::LocalMachine, "\\Software\\New", true));
    ASSERT_TRUE(key.open(Root::LocalMachine, ConfigKey, false));
    EXPECT_EQ(key.readString("PathRedApplication"), "/srv/data");
    EXPECT_FALSE(key.writeString("PathRedApplication", "x"));
    EXPECT_EQ(readFile(file), "[Software\\KXSoftware\\KX9\\Configuration]\nPathRedApplication=/srv/data\n");
}

TEST_F(RegistryTest, RunKeyIsTheAutostartFolder)
{
    RegistryKey key;
    EXPECT_FALSE(key.open(Root::CurrentUser, "\\Software\\Microsoft\\Windows\\CurrentVersion\\Run", false));
    ASSERT_TRUE(key.open(Root::CurrentUser, "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\run\\", true));
    ASSERT_TRUE(key.writeString("KXCloud", "/opt/KXsoft/Reqmobile"));
    const QString entry = dir.filePath("home/autostart/KXCloud.desktop");
    EXPECT_EQ(readFile(entry), "[Desktop Entry]\nType=Application\nName=KXCloud\nExec=/opt/KXsoft/Reqmobile\n");
    EXPECT_FALSE(QFileInfo::exists(reg::registryFile(Root::CurrentUser))) << "Run values live only in autostart";

    // An entry that the desktop edited keeps its other lines when the value changes.
    writeFile(entry, "[Desktop Entry]\nType=Application\nName=KXCloud\nExec=old\nX-GNOME-Autostart-enabled=true\n");
    RegistryKey again;
    ASSERT_TRUE(again.open(Root::CurrentUser, "\\Software\\Microsoft\\Windows\\CurrentVersion\\Run", false));
    ASSERT_TRUE(again.writeString("kxcloud", "/opt/KXsoft/Reqmobile -x"));
    EXPECT_EQ(readFile(entry),
              "[Desktop Entry]\nType=Application\nName=KXCloud\nExec=\"/opt/KXsoft/Reqmobile -x\"\n"
              "X-GNOME-Autostart-enabled=true\n");
    EXPECT_EQ(again.readString("KXCLOUD"), "/opt/KXsoft/Reqmobile -x");
    EXPECT_EQ(again.readString("ZudedavoKX"), std::nullopt);
    EXPECT_EQ(again.valueNames(), QStringList{"KXCloud"});

    EXPECT_FALSE(again.writeString("../escape", "x"));
    EXPECT_FALSE(again.writeString("KXCloud", "a\nHidden=true"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("home/escape.desktop")));

    EXPECT_TRUE(again.deleteValue("KXCloud"));
    EXPECT_FALSE(QFileInfo::exists(entry));
    EXPECT_FALSE(again.deleteValue("KXCloud"));

    RegistryKey machine;
    ASSERT_TRUE(machine.open(Root::LocalMachine, "\\Software\\Microsoft\\Windows\\CurrentVersion\\Run", true));
    ASSERT_TRUE(machine.writeString("ZudedavoKX", "/opt/KXsoft/Zudedavo"));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("etc/autostart/ZudedavoKX.desktop")));
}

// A program folder with a blank, a '%' or a shell character: the entry is valid, reads back as
// written, and the desktop (GLib's launcher) starts that very program.
TEST_F(RegistryTest, RunValuesInFoldersWithBlanksAndPercentsStartTheirProgram)
{
    const QString Marker = dir.filePath("started");
    for (const char* Name : {"KXCloud", "ZudedavoKX"}) {
        for (const char* Folder : {"Mi KX", "KX 100%", "a\"$`\\'b"}) {
            const QString Program = dir.filePath(QStringLiteral("bin/%1/%2").arg(QLatin1String(Folder), QLatin1String(Name)));
            QDir().mkpath(QFileInfo(Program).absolutePath());
            writeFile(Program, "#!/bin/sh\necho \"$0\" > '" + Marker.toUtf8() + "'\n");
            QFile::setPermissions(Program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

            RegistryKey key;
            ASSERT_TRUE(key.open(Root::CurrentUser, "\\Software\\Microsoft\\Windows\\CurrentVersion\\Run\\", true));
            ASSERT_TRUE(key.writeString(Name, Program));
            EXPECT_EQ(key.readString(Name), Program) << Folder;
            const QString Entry = dir.filePath(QStringLiteral("home/autostart/%1.desktop").arg(QLatin1String(Name)));

            QProcess Validate;
            Validate.start("desktop-file-validate", {Entry});
            ASSERT_TRUE(Validate.waitForFinished(10000)) << "desktop-file-validate (desktop-file-utils) is missing";
            EXPECT_EQ(Validate.exitCode(), 0) << Folder << ": " << Validate.readAllStandardOutput().toStdString()
                                              << readFile(Entry).toStdString();
            // GLib looks for the program before it expands "%%": it cannot start one from a folder with '%'.
            if (QByteArray(Folder).contains('%'))
                continue;
            QFile::remove(Marker);
            QProcess Launch;
            Launch.start("gio", {"launch", Entry});
            ASSERT_TRUE(Launch.waitForFinished(10000)) << "gio (libglib2.0-bin) is missing";
            EXPECT_EQ(Launch.exitCode(), 0) << Folder << ": " << Launch.readAllStandardError().toStdString();
            for (int I = 0; I < 200 && !QFileInfo::exists(Marker); ++I)
                QThread::msleep(10);
            EXPECT_EQ(QString::fromUtf8(readFile(Marker)).trimmed(), Program) << Folder;
        }
    }
}

}  // namespace
