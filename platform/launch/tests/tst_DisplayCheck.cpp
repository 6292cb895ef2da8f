// The tray programs started where no display can be reached: a line on standard error and exit
// code 1, not Qt's abort.
#include "NoDisplay.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

TEST(DisplayCheck, TrayProgramsWithoutADisplayEndWithAMessage)
{
    for (const char* Program : {"Zudedavo", "Reqmobile"}) {
        ASSERT_TRUE(QFileInfo::exists(qEnvironmentVariable("KX_BIN_DIR") + "/" + Program)) << Program;
        for (const char* Display : kxtest::NoDisplays) {
            QProcess P;
            P.setProcessEnvironment(kxtest::WithoutDisplay(QProcessEnvironment::systemEnvironment(), Display));
            P.start(qEnvironmentVariable("KX_BIN_DIR") + "/" + Program, {});
            ASSERT_TRUE(P.waitForFinished(20000)) << Program;
            const QString Err = QString::fromLocal8Bit(P.readAllStandardError());
            EXPECT_EQ(P.exitStatus(), QProcess::NormalExit) << Program << " " << Display << ": " << Err.toStdString();
            EXPECT_EQ(P.exitCode(), 1) << Program << " " << Display;
            EXPECT_TRUE(Err.contains(QStringLiteral("%1: no display").arg(QLatin1String(Program))))
                << Program << " " << Display << ": " << Err.toStdString();
        }
    }
}

}  // namespace
