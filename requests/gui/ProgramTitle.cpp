#include "ProgramTitle.h"

#include <QCoreApplication>

namespace {
QString& Stored()
{
    static QString Title;
    return Title;
}
}  // namespace

void SetProgramTitle(const QString& Title) { Stored() = Title; }

QString ProgramTitle()
{
    return Stored().isEmpty() ? QCoreApplication::applicationName() : Stored();
}
