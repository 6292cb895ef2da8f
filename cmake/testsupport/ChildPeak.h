// Memory bounds shown by a child process: the work runs in a fork whose address space is
// capped, so a bound that does not hold shows as the child's peak and not as the machine's.
#pragma once

#include <QByteArray>

#include <functional>

struct TChildRun {
    bool Finished = false;  // the child ran the work to its end and reported
    QByteArray Output;      // what the work gave
    qint64 GrowthMb = -1;   // the child's peak resident memory (VmHWM) above what it began with
};

// Runs Work in a child process that may map HeadroomMb more than the parent has mapped.
TChildRun RunInChild(const std::function<QByteArray()>& Work, qint64 HeadroomMb = 1536);
