#include "PrincipalForm.h"

#include "InicializaAplicacion.h"
#include "SingleInstance.h"
#include "modPublicModule.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

TfrmMain* frmMain = nullptr;

TfrmMain::TfrmMain(QWidget* Parent) : QMainWindow(Parent)
{
    setObjectName(QStringLiteral("frmMain"));
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    if (kx::SingleInstance* instance = RequsersInstance()) {
        instance->SetMessageHandler({});
    }
}

void TfrmMain::FormCreate()
{
    setWindowTitle(RequsersTitle());
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* heading = new QLabel(RequsersTitle(), central);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading->setFont(bold);
    layout->addWidget(heading);
    layout->addStretch(1);
    setCentralWidget(central);
    resize(728, 328);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }

    lbUser = new QLabel(cfgGenKX9.Usuario.UserName, this);
    lbUser->setObjectName(QStringLiteral("lbUser"));
    lbDataBase = new QLabel(cfgGenKX9.ArchivoSol, this);
    lbDataBase->setObjectName(QStringLiteral("lbDataBase"));
    statusBar()->addWidget(lbUser);
    statusBar()->addWidget(lbDataBase, 1);

    if (kx::SingleInstance* instance = RequsersInstance()) {
        instance->SetMessageHandler([this] { AppMessage(); });
    }
}

void TfrmMain::AppMessage()
{
    if (isMinimized()) {
        showNormal();
    }
    raise();
    activateWindow();
}
