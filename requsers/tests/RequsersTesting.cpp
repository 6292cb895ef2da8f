#include "RequsersTesting.h"
#include "TestApplication.h"

#include "modPublicIdioma.h"

#include <gtest/gtest.h>

#include "modCreaBaseSolicitudes.h"
#include "modDataBusinessADOActualizaSOL.h"
#include "modDatos.h"
#include "RequestsConfig.h"
#include "modPublicStyle.h"

#include <QApplication>
#include <QProcess>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QFile>
#include <QPixmap>
#include <QTimer>

namespace requsers_test {

void EnsureApplication()
{
    if (QApplication::instance()) {
        return;
    }
    kxtest::EnsureApplication("Requsers");
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    if (!frmPublicStyle) {
        frmPublicStyle = new TfrmPublicStyle(QApplication::instance());
    }
}

QString SaveScreenshot(QWidget* Window, const QString& Name)
{
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(KX_SCREENSHOT_DIR));
    const QString file = QStringLiteral(KX_SCREENSHOT_DIR "/") + Name + QStringLiteral(".png");
    return Window->grab().save(file) ? file : QString();
}

void SaveScreenshots(QWidget* Window, const QString& Name)
{
    EXPECT_FALSE(SaveScreenshot(Window, Name).isEmpty()) << Name.toStdString();
    const QString exe = qEnvironmentVariable("KX_BIN_DIR") + QStringLiteral("/Requsers");
    EXPECT_TRUE(SwitchLanguage(exe, QStringLiteral("EN")));
    Spin(50);  // the layouts settle on the new texts
    EXPECT_FALSE(SaveScreenshot(Window, Name + QStringLiteral("_EN")).isEmpty()) << Name.toStdString();
    EXPECT_TRUE(SwitchLanguage(exe, QStringLiteral("ES")));
    QApplication::processEvents();
}

void Spin(int Ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < Ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

void EndProgram(QProcess& Program)
{
    if (Program.state() == QProcess::NotRunning)
        return;
    Program.terminate();
    if (!Program.waitForFinished(5000)) {
        Program.kill();
        Program.waitForFinished(5000);
    }
}

TModalAnswerer::TModalAnswerer(int DeadlineMs) : deadline_(DeadlineMs)
{
    timer_ = startTimer(10);
}

TModalAnswerer::~TModalAnswerer()
{
    killTimer(timer_);
}

void TModalAnswerer::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        current_.clear();
        return;
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (modal != current_) {
        current_ = modal;
        since_ = now;
        if (!actions_.empty()) {
            auto action = std::move(actions_.front());
            actions_.pop_front();
            ++answered_;
            // Run from an event of its own: an action that opens another modal window must not
            // hold up this timer, which answers that one too.
            QTimer::singleShot(0, modal, [action = std::move(action), modal] { action(modal); });
        }
        return;
    }
    if (now - since_ > deadline_) {
        ++unanswered_;
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        current_.clear();
    }
}

void ResetSettings(const QString& PathAplicacion)
{
    cfgGenKX9 = TcfgGenKX9{};
    cfgGenKX9.PathAplicacion = PathAplicacion;
    cfgGenKX9.PathEXE = PathAplicacion;
    cfgGenKX9.DatabaseKind = 3;
    cfgGenKX9.Idioma.IdIdioma = QStringLiteral("ES");
}

TDataFolder::TDataFolder()
{
    ResetSettings(dir_.path());
    datos_ = std::make_unique<TDatos>();
    datos_->SetLogFolder(dir_.path());
    Datos = datos_.get();
}

TDataFolder::~TDataFolder()
{
    if (Datos == datos_.get()) {
        Datos = nullptr;
    }
    datos_.reset();
    ResetSettings();
}

bool TDataFolder::MakeDatabase(QString* Error, bool Upgrade)
{
    QString message;
    if (!CreateRequestsDatabase(DatabaseFile(), QStringLiteral("clave"), message)) {
        if (Error) {
            *Error = message;
        }
        return false;
    }
    if (Upgrade) {
        TDataBusinessADOActualizaSOL engine;
        if (!engine.ActualizaEstructuraBD(ado::jetConnectionString(DatabaseFile()), message)) {
            if (Error) {
                *Error = message;
            }
            return false;
        }
    }
    Execute(QStringLiteral("DELETE FROM Users"));
    return true;
}

void TDataFolder::UseDirectAccess()
{
    kx::ProfileFile ini = RequestsConfig(Path());
    ini.writeStrings(QStringLiteral("DATABASE"),
                     {{QStringLiteral("Mode"), QStringLiteral("maDirectAccess")}, {QStringLiteral("Path"), Path() + '/'}});
    LoadRequestsConfig();
}

void TDataFolder::AddUser(int Id, const QString& Name, const QString& Password, bool Administrator,
                          const QString& Language, const QString& Question, const QString& Answer)
{
    ado::Connection cn(ado::jetConnectionString(DatabaseFile()));
    cn.open();
    cn.execute(QStringLiteral("INSERT INTO Users (Id_User, UserName, [Password], [Administrator], Id_Language, "
                              "Question, Answer) VALUES (:a, :b, :c, :d, :e, :f, :g)"),
               {Id, Name, Password.isNull() ? QVariant() : QVariant(Password), Administrator, Language,
                Question.isNull() ? QVariant() : QVariant(Question), Answer.isNull() ? QVariant() : QVariant(Answer)});
}

int TDataFolder::Execute(const QString& Sql)
{
    ado::Connection cn(ado::jetConnectionString(DatabaseFile()));
    cn.open();
    return cn.execute(Sql);
}

ado::ResultSet TDataFolder::Query(const QString& Sql)
{
    ado::Connection cn(ado::jetConnectionString(DatabaseFile()));
    cn.open();
    return cn.query(Sql);
}

QString TDataFolder::ConfigText() const
{
    QFile f(dir_.filePath(QStringLiteral("Requests.cfg")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace requsers_test
