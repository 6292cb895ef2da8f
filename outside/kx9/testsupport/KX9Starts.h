// Reading what the stand-in main product (outside/kx9) recorded of its starts.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kx9_test {

struct TKX9Start {
    QString Program;    // argv[0]
    QStringList Args;   // the arguments after it
    QString Cwd;        // working folder
    qint64 Pid = 0;
};

// The starts recorded in `RecordFile` (none when it does not exist), in the order they came.
QList<TKX9Start> ReadStarts(const QString& RecordFile);

// Waits until `RecordFile` holds at least `Count` starts (they come from detached processes);
// the starts read at the end.
QList<TKX9Start> WaitForStarts(const QString& RecordFile, int Count, int TimeoutMs = 10000);

// Ends a stand-in that was told to stay ($KX9_HOLD_MS), by its PID, once /proc shows that the
// PID still runs the recorded program (never another process that got the number since).
void EndStart(const TKX9Start& Start);

// The stand-in's executable in the build's bin folder ($KX_BIN_DIR): "KX9.exe" or "KX9.EXE".
QString StandInPath(const QString& Name = QStringLiteral("KX9.exe"));

}  // namespace kx9_test
