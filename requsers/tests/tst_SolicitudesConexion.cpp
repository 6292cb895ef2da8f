#include "ProfileFile.h"
#include "RecordingPresenter.h"
#include "RequsersTesting.h"
#include "ServiceIdentity.h"
#include "SoapKxTestServer.h"
#include "modDataBusinessSOAP.h"
#include "RequestsSettings.h"
#include "modSolicitudesConexion.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace requsers_test;

namespace {

const QString NoMode = QStringLiteral("Seleccione el modo de conexión con el módulo de \"Solicitudes de Servicio\".");
const QString BadPath = QStringLiteral("La ruta de acceso no es válida...");

// The keys of Requests.cfg in file order, as "SECTION/Key=value".
QStringList Keys(const QString& Folder)
{
    const kx::ProfileFile ini(Folder + "/Requests.cfg");
    QStringList out;
    for (const QString& section : ini.sections()) {
        for (const QString& key : ini.keys(section)) {
            out << section + "/" + key + "=" + ini.readString(section, key);
        }
    }
    return out;
}

class ConexionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        EnsureApplication();
        RegisterSoapAccessCheck();
    }
    void SetUp() override
    {
        qputenv("KX_INSTALL_ROOT", (root.path()).toLocal8Bit());
        cfgGenKX9.PathBasesDefault = folder.Path() + "/BasesMDB";
    }
    void TearDown() override { qunsetenv("KX_INSTALL_ROOT"); }

    static void Open(TfrmSolicitudesConexion& D)
    {
        D.open();
        QApplication::processEvents();
    }

    QTemporaryDir root;  // stands for the drive of the Windows folders
    TDataFolder folder;
    TRecordingPresenter recorder;
};

TEST_F(ConexionTest, DirectChoiceWritesEveryKeyInOrderAndTestsTheFolder)
{
    // A database of another name in some folder: the folder is stored, Requests.mdb is looked for.
    QDir(folder.Path()).mkpath("datos");
    QFile other(folder.Path() + "/datos/Otra.mdb");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    TfrmSolicitudesConexion d;
    Open(d);
    EXPECT_TRUE(d.cxButtonAceptar()->isEnabled());
    d.rbDirectAccess->click();
    d.teRequestPath->setText(folder.Path() + "/datos/Otra.mdb");
    QTest::mouseClick(d.cxButtonAceptar(), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(recorder.Count(), 1);
    EXPECT_EQ(recorder.Last().Content, BadPath);
    EXPECT_EQ(recorder.Last().Kind, 1);
    EXPECT_EQ(recorder.Last().Owner, &d);
    const QString datos = folder.Path() + "/datos/";
    EXPECT_EQ(Keys(folder.Path()),
              (QStringList{"DATABASE/Mode=maDirectAccess", "DATABASE/Path=" + datos, "GENERAL/CustomURL=",
                           "GENERAL/ServiceGUID=", "SOAPSERVER/SOAPURL=", "SOAPINTERFACE/WSDLADDR=",
                           "SOAPINTERFACE/SOAPADDR="}));
    EXPECT_EQ(cfgGenKX9.RequestsAccessMode, maDirectAccess);
    EXPECT_EQ(cfgGenKX9.PathDataBase, datos);
    EXPECT_EQ(cfgGenKX9.ArchivoSol, datos + "Requests.mdb");

    ASSERT_TRUE(folder.MakeDatabase(nullptr));
    d.teRequestPath->setText(folder.DatabaseFile());
    QTest::mouseClick(d.cxButtonAceptar(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.Cancelled());
    EXPECT_EQ(recorder.Count(), 1);
    EXPECT_EQ(cfgGenKX9.ArchivoSol, folder.DatabaseFile());
}

TEST_F(ConexionTest, SoapChoiceKeepsTheAddressAsTypedAndChecksTheServiceIdentity)
{
    ASSERT_TRUE(folder.MakeDatabase(nullptr));
    soapkx_test::SoapKxTestServer server;
    QString error;
    ASSERT_TRUE(server.start(folder.DatabaseFile(), &error, {"--service-guid", "OTRO-SERVICIO"})) << error.toStdString();

    TfrmSolicitudesConexion d;
    Open(d);
    d.rbSOAPAccess->click();
    EXPECT_TRUE(d.teRequestURL->isVisible());
    EXPECT_FALSE(d.teRequestPath->isVisible());
    EXPECT_EQ(d.teRequestURL->text(), "http://");
    const QString u = server.baseUrl() + "/";  // a trailing "/" is kept: "//soapKX.exe"
    d.teRequestURL->setText(u);
    QTest::mouseClick(d.cxButtonAceptar(), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());  // the service answers another identity
    ASSERT_GE(recorder.Count(), 1);
    EXPECT_EQ(recorder.Last().Content, BadPath);
    const QString guid = QString::fromLatin1(kxservice::DefaultServiceGUID);
    EXPECT_EQ(Keys(folder.Path()),
              (QStringList{"DATABASE/Mode=maSOAPAccess", "DATABASE/Path=" + u, "GENERAL/CustomURL=" + u,
                           "GENERAL/ServiceGUID=" + guid, "SOAPSERVER/SOAPURL=" + u + "/soapKX.exe/soap",
                           "SOAPINTERFACE/WSDLADDR=" + u + "/soapKX.exe/wsdl/IsoapdmKX9",
                           "SOAPINTERFACE/SOAPADDR=" + u + "/soapKX.exe/soap/IsoapdmKX9"}));
    EXPECT_EQ(cfgGenKX9.ArchivoSol, u);
    server.stop();

    // The service with our identity: accepted.
    ASSERT_TRUE(server.start(folder.DatabaseFile(), &error)) << error.toStdString();
    recorder.Clear();
    d.teRequestURL->setText(server.baseUrl());
    QTest::mouseClick(d.cxButtonAceptar(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible()) << (recorder.Count() ? recorder.Last().Content.toStdString() : "");
    EXPECT_FALSE(d.Cancelled());
    EXPECT_EQ(cfgGenKX9.RequestsAccessMode, maSOAPAccess);
    EXPECT_EQ(cfgGenKX9.PathDataBase, server.baseUrl());
    EXPECT_EQ(server.stop(), 0);
}

TEST_F(ConexionTest, AnIdentityTextOfTheInstallationIsWrittenAndAnsweredAlike)
{
    ASSERT_TRUE(folder.MakeDatabase(nullptr));
    const QString own = "0B1C2D3E-4F50-6172-8394-A5B6C7D8E9F0";
    // The service (started with this environment) and the dialog both read it.
    qputenv("KX_SERVICE_GUID", own.toLatin1());
    struct TUnset {
        ~TUnset() { qunsetenv("KX_SERVICE_GUID"); }
    } unset;
    soapkx_test::SoapKxTestServer server;
    QString error;
    ASSERT_TRUE(server.start(folder.DatabaseFile(), &error)) << error.toStdString();
    TfrmSolicitudesConexion d;
    Open(d);
    d.rbSOAPAccess->click();
    d.teRequestURL->setText(server.baseUrl());
    QTest::mouseClick(d.cxButtonAceptar(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible()) << (recorder.Count() ? recorder.Last().Content.toStdString() : "");
    EXPECT_TRUE(Keys(folder.Path()).contains("GENERAL/ServiceGUID=" + own));
    EXPECT_EQ(server.stop(), 0);
}

TEST_F(ConexionTest, NoModeWarnsAndWritesEmptyKeys)
{
    TfrmSolicitudesConexion d;
    Open(d);
    EXPECT_FALSE(d.rbDirectAccess->isChecked());
    EXPECT_FALSE(d.rbSOAPAccess->isChecked());
    EXPECT_FALSE(d.teRequestPath->isVisible());
    EXPECT_FALSE(d.teRequestURL->isVisible());
    EXPECT_TRUE(d.lblRequestsPathCaption->text().isEmpty());
    EXPECT_TRUE(d.lblRequestsHint->text().isEmpty());
    EXPECT_TRUE(d.imgRequestsOption->pixmap().isNull());
    QTest::mouseClick(d.cxButtonAceptar(), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(recorder.Count(), 1);
    EXPECT_EQ(recorder.Last().Content, NoMode);
    EXPECT_EQ(recorder.Last().Kind, 0);
    EXPECT_EQ(Keys(folder.Path()),
              (QStringList{"DATABASE/Mode=maNone", "DATABASE/Path=", "GENERAL/CustomURL=", "GENERAL/ServiceGUID=",
                           "SOAPSERVER/SOAPURL=", "SOAPINTERFACE/WSDLADDR=", "SOAPINTERFACE/SOAPADDR="}));
}

TEST_F(ConexionTest, OpensOnTheStoredSettings)
{
    {
        // SOAP: the address in its box; direct then shows the same value + "/Requests.mdb".
        cfgGenKX9.RequestsAccessMode = maSOAPAccess;
        cfgGenKX9.PathDataBase = "http://servidor:8080/kx";
        TfrmSolicitudesConexion d;
        Open(d);
        EXPECT_TRUE(d.rbSOAPAccess->isChecked());
        EXPECT_TRUE(d.teRequestURL->isVisible());
        EXPECT_EQ(d.teRequestURL->text(), "http://servidor:8080/kx");
        EXPECT_EQ(d.lblRequestsPathCaption->text(), "Ruta de acceso al servicio remoto (SolicitudesKX.dll)");
        EXPECT_TRUE(d.lblRequestsHint->text().startsWith("Ejemplos:\n"));
        EXPECT_EQ(d.imgRequestsOption->pixmap().toImage(), d.ilRequests[1].toImage());
        SaveScreenshot(&d, "TfrmSolicitudesConexion_SOAP");
        d.rbDirectAccess->click();
        EXPECT_TRUE(d.teRequestPath->isVisible());
        EXPECT_FALSE(d.teRequestURL->isVisible());
        EXPECT_EQ(d.teRequestPath->text(), "http://servidor:8080/kx/Requests.mdb");
        EXPECT_EQ(d.imgRequestsOption->pixmap().toImage(), d.ilRequests[0].toImage());
        EXPECT_NE(d.ilRequests[0].toImage(), d.ilRequests[1].toImage());
    }
    {
        // No mode, the default installation's database present: the path points at it.
        cfgGenKX9.RequestsAccessMode = maNone;
        cfgGenKX9.PathDataBase.clear();
        QDir(root.path()).mkpath("KXsoftSv/BasesMDB");
        QFile mdb(root.path() + "/KXsoftSv/BasesMDB/Requests.mdb");
        ASSERT_TRUE(mdb.open(QIODevice::WriteOnly));
        mdb.close();
        TfrmSolicitudesConexion d;
        EXPECT_EQ(d.teRequestPath->text(), root.path() + "/KXsoftSv/BasesMDB/Requests.mdb");
        EXPECT_EQ(d.InitialDir(), root.path() + "/KXsoftSv/BasesMDB");
        QFile::remove(mdb.fileName());
        TfrmSolicitudesConexion without;
        EXPECT_EQ(without.InitialDir(), cfgGenKX9.PathBasesDefault);
        EXPECT_EQ(without.teRequestPath->text(), cfgGenKX9.PathBasesDefault + "/Requests.mdb");
    }
}

TEST_F(ConexionTest, DirectModeScreenshotAndFileChooser)
{
    ASSERT_TRUE(folder.MakeDatabase(nullptr));
    cfgGenKX9.RequestsAccessMode = maDirectAccess;
    cfgGenKX9.PathDataBase = folder.Path() + "/nada";
    TfrmSolicitudesConexion d;
    Open(d);
    EXPECT_EQ(d.lblRequestsPathCaption->text(),
              "Carpeta en donde se localiza la base de datos de solicitudes (Requests.mdb)");
    EXPECT_TRUE(d.lblRequestsHint->text().startsWith("Ejemplos de instalación por omisión:\n"));
    SaveScreenshot(&d, "TfrmSolicitudesConexion_Direct");

    TModalAnswerer answer;
    QString filter;
    answer.Then([&](QWidget* m) {
        auto* chooser = qobject_cast<QFileDialog*>(m);
        ASSERT_NE(chooser, nullptr);
        filter = chooser->nameFilters().join(';');
        EXPECT_EQ(chooser->fileMode(), QFileDialog::ExistingFile);
        EXPECT_TRUE(chooser->testOption(QFileDialog::DontResolveSymlinks));
        chooser->setDirectory(folder.Path());
        chooser->selectFile(folder.DatabaseFile());
        static_cast<QDialog*>(chooser)->accept();  // as the Open button does
    });
    QAction* ellipsis = d.teRequestPath->findChild<QAction*>("teRequestPathButton");
    ASSERT_NE(ellipsis, nullptr);
    ellipsis->trigger();
    EXPECT_EQ(answer.Answered(), 1);
    EXPECT_EQ(filter, "Base de datos de Solicitudes (*.mdb)");
    EXPECT_EQ(d.teRequestPath->text(), folder.DatabaseFile());
}

TEST_F(ConexionTest, CancelarAndEscCancelOtherClosesAccept)
{
    for (int way = 0; way < 3; ++way) {
        TfrmSolicitudesConexion d;
        Open(d);
        if (way == 0) {
            QTest::mouseClick(d.cxButtonCancelar(), Qt::LeftButton);
        } else if (way == 1) {
            QTest::keyClick(&d, Qt::Key_Escape);
        } else {
            d.close();
        }
        EXPECT_FALSE(d.isVisible()) << way;
        EXPECT_EQ(d.Cancelled(), way < 2) << way;
    }
    EXPECT_EQ(recorder.Count(), 0);
    EXPECT_FALSE(QFile::exists(folder.Path() + "/Requests.cfg"));  // nothing written
}

TEST_F(ConexionTest, UnwritableConfigurationShowsTheErrorAndStaysOpen)
{
    QFile cfg(folder.Path() + "/Requests.cfg");
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    cfg.write("[DATABASE]\nMode=maNone\n");
    cfg.close();
    QFile::setPermissions(folder.Path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(cfg.fileName(), QFileDevice::ReadOwner);
    TfrmSolicitudesConexion d;
    Open(d);
    d.rbDirectAccess->click();
    QTest::mouseClick(d.cxButtonAceptar(), Qt::LeftButton);
    QFile::setPermissions(folder.Path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(recorder.Count(), 1);
    EXPECT_EQ(recorder.Last().Kind, 1);
    // The write's own error, not the access test's message.
    EXPECT_TRUE(recorder.Last().Content.startsWith("No se puede escribir el archivo \"" + cfg.fileName() + "\""))
        << recorder.Last().Content.toStdString();
    EXPECT_EQ(cfgGenKX9.RequestsAccessMode, maNone);  // nothing taken over from a write that failed
}

}  // namespace
