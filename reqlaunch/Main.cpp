#include "Main.h"

#include "MainProductStart.h"

#include <QCoreApplication>
#include <QFont>
#include <QMetaObject>

TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* Parent)
    : QWidget(Parent)
{
    setWindowTitle(QStringLiteral("Form5"));
    resize(284, 101);
    setFont(QFont(QStringLiteral("Tahoma")));
    FormCreate();
}

void TForm5::FormCreate()
{
    // Whatever becomes of the start, Reqlaunch ends: nothing is reported.
    kx::StartMainProduct(kx::ReqlaunchStart());
    // Queued, so that the message loop, which has not started yet, ends as soon as it runs.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    close();
}
