// Resident memory of Zudedavo idle behind its tray icon (after its first poll of an empty
// request database) against a bare Qt program with one tray icon, both started here and
// measured after they settled. Run it on a desktop with a tray host:
//   build/tests/kx_desktop_run build/bin/bench_zudedavo_memory
// Goal: Zudedavo's resident set at most 1.4 times the bare program's. Exits non-zero when missed.
#include "Ado.h"
#include "BenchSupport.h"
#include "modCreaBaseSolicitudes.h"
#include "modDataBusinessADOActualizaSOL.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv)
{
    QTemporaryDir Dir;
    PrivateEnvironment(Dir.path());  // both programs get the run's own registry and runtime folders
    QCoreApplication App(argc, argv);
    const QString Bin = QCoreApplication::applicationDirPath();
    const QString Db = Dir.filePath(QStringLiteral("Requests.mdb"));
    QString Msg;
    TDataBusinessADOActualizaSOL Upgrade;
    if (!CreateRequestsDatabase(Db, QStringLiteral("clave"), Msg) ||
        !Upgrade.ActualizaEstructuraBD(ado::jetConnectionString(Db), Msg)) {
        std::fprintf(stderr, "%s\n", qPrintable(Msg));
        return 2;
    }
    QFile Cfg(Dir.filePath(QStringLiteral("Requests.cfg")));
    if (!Cfg.open(QIODevice::WriteOnly) ||
        Cfg.write(("[DATABASE]\r\nMode=maDirectAccess\r\nPath=" + Dir.path() + "\r\n").toUtf8()) <= 0)
        return 2;
    Cfg.close();
    const QString Exe = Dir.filePath(QStringLiteral("Zudedavo"));
    if (!QFile::copy(Bin + QStringLiteral("/Zudedavo"), Exe))
        return 2;

    QProcess Zud, Bare;
    for (QProcess* P : {&Zud, &Bare}) {
        P->setStandardInputFile(QProcess::nullDevice());
        P->setStandardOutputFile(QProcess::nullDevice());
        P->setStandardErrorFile(QProcess::nullDevice());
    }
    Zud.setWorkingDirectory(Dir.path());
    Zud.start(Exe, {});
    Bare.start(Bin + QStringLiteral("/bench_tray_bare"), {});
    if (!Zud.waitForStarted(10000) || !Bare.waitForStarted(10000))
        return 2;
    // settled: Zudedavo has written its settings file and neither resident set has moved for a
    // second (a fixed wait measured a start not yet done on a loaded machine)
    qint64 ZudKb = -1, BareKb = -1;
    int Still = 0;
    QElapsedTimer Waited;
    Waited.start();
    while (Still < 5 && Waited.elapsed() < 60000) {
        QThread::msleep(200);
        const qint64 Z = ResidentKb(Zud.processId()), B = ResidentKb(Bare.processId());
        const bool Ready = QFile::exists(Dir.filePath(QStringLiteral("Zudedavo.grt"))) && Waited.elapsed() >= 1000;
        Still = Ready && Z == ZudKb && B == BareKb ? Still + 1 : 0;
        ZudKb = Z;
        BareKb = B;
    }
    for (QProcess* P : {&Zud, &Bare}) {
        P->kill();
        P->waitForFinished(5000);
    }
    if (ZudKb <= 0 || BareKb <= 0) {
        std::fprintf(stderr, "a program ended before it was measured\n");
        return 2;
    }
    const double Ratio = double(ZudKb) / double(BareKb);
    std::printf("resident memory idle behind the tray icon: Zudedavo %lld KiB, bare Qt tray program %lld KiB; ratio %.2f "
                "(goal 1.40 or less)%s\n",
                ZudKb, BareKb, Ratio, qEnvironmentVariableIsEmpty("DISPLAY") ? " [no desktop: no tray]" : "");
    return Ratio <= 1.4 ? 0 : 1;
}
