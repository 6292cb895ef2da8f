#include "TWaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

TWaitCursor::TWaitCursor()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        Shown_ = true;
    }
}

TWaitCursor::~TWaitCursor()
{
    if (Shown_)
        QGuiApplication::restoreOverrideCursor();
}
