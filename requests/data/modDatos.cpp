#include "modDatos.h"

#include "FileLock.h"
#include "Paths.h"
#include "DataFolder.h"
#include "FileError.h"
#include "RequestsSettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <optional>
#include <typeinfo>

TDatos* Datos = nullptr;

QString ErrorClassName(const std::exception& E)
{
    if (auto* adoError = dynamic_cast<const ado::Error*>(&E))
        return adoError->className();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(E).name(), nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 && name ? name.get() : typeid(E).name());
}

QString ErrorMessage(const std::exception& E)
{
    if (auto* adoError = dynamic_cast<const ado::Error*>(&E))
        return adoError->message();
    return QString::fromLocal8Bit(E.what());
}

namespace {

QString logFileIn(const QString& Folder)
{
    return AddPathDelimiter(Folder.isEmpty() ? kx::ownFilesFolder() : Folder) + QStringLiteral("error.log");
}

void appendToLog(const QString& fileName, const std::exception& E);

}  // namespace

void LogCurrentException() noexcept
{
    try {
        // Requsers' module where it exists; the other programs have none.
        const QString fileName = Datos ? Datos->LogFileName() : logFileIn(QString());
        try {
            throw;
        } catch (const std::exception& E) {
            appendToLog(fileName, E);
        } catch (...) {
            appendToLog(fileName, ado::Error(QStringLiteral("Exception"), QStringLiteral("unknown exception")));
        }
    } catch (const std::exception& E) {
        qWarning("%s", qPrintable(ErrorMessage(E)));
    } catch (...) {
        qWarning("error.log cannot be written");
    }
}

TDatos::TDatos(QObject* owner)
    : QObject(owner)
{
    dsTmp.setConnection(&AdoCn);
    ADOcmdSelect.setConnection(&AdoCn);
    DataModuleCreate();
}

TDatos::~TDatos()
{
    DataModuleDestroy();
    if (Datos == this)
        Datos = nullptr;
}

void TDatos::DataModuleCreate()
{
    CloseConnections();
}

void TDatos::DataModuleDestroy()
{
    dsTmp.close();
    CloseConnections();
}

void TDatos::CloseConnections()
{
    for (ado::Connection* connection : {&AdoCn, &CnSolicitud}) {
        if (connection->connected())
            connection->close();
        connection->setConnectionString(QString());
    }
}

QString TDatos::BuildConnectionString(TConnectionParams Params)
{
    if (Params.Provider != JetProvider || !DatabaseExists(Params.DataSource))
        return QString();
    return ado::jetConnectionString(Params.DataSource, Params.UserID, Params.Password, Params.Provider);
}

bool TDatos::OpenConnection(ado::Connection& Connection, TConnectionParams Params)
{
    const QString text = BuildConnectionString(Params);
    if (text.isEmpty())
        return false;
    try {
        Connection.close();
        Connection.setConnectionString(text);
        Connection.open();
        return Connection.connected();
    } catch (const std::exception& e) {
        Connection.close();
        // The answer is a Boolean: a log that cannot be written must not turn it into an error.
        try {
            LogError(e);
        } catch (const std::exception& logError) {
            qWarning("%s", qPrintable(ErrorMessage(logError)));
        }
        return false;
    }
}

bool TDatos::OpenRequestsDatabase()
{
    TConnectionParams params;
    params.Provider = JetProvider;
    params.DataSource = cfgGenKX9.ArchivoSol;
    return OpenConnection(CnSolicitud, params);
}

QString TDatos::LogFileName() const
{
    return logFileIn(logFolder_);
}

void TDatos::LogError(const std::exception& E)
{
    appendToLog(LogFileName(), E);
}

namespace {

void appendToLog(const QString& fileName, const std::exception& E)
{
    // Time and date in the fixed forms "hh:nn am/pm" and "mm/dd/yy".
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale c = QLocale::c();
    const QString stamp = c.toString(now.time(), QStringLiteral("hh:mm ap")) + QStringLiteral(" on ")
        + c.toString(now.date(), QStringLiteral("MM/dd/yy"));
    const QString lines[] = {
        QCoreApplication::translate("TDatos", "Tiempo que ocurrió el error: ") + stamp,
        QCoreApplication::translate("TDatos", "  Clase de Error: ") + ErrorClassName(E),
        QCoreApplication::translate("TDatos", "Mensaje de Error: ") + ErrorMessage(E),
    };
    QByteArray text;
    for (const QString& line : lines) {
        // A message spanning lines must not break the three-line record.
        QString flat = line;
        flat.replace(QLatin1String("\r\n"), QLatin1String(" "));
        flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
        flat.replace(QLatin1Char('\r'), QLatin1Char(' '));
        text += flat.toUtf8() + "\r\n";
    }

    const auto cannot = [&fileName](const QString& reason) {
        return ado::Error(QStringLiteral("EFCreateError"),
                          QCoreApplication::translate("TDatos", "No se puede crear el archivo \"%1\". %2").arg(fileName, reason));
    };
    // One append under the log's lock: the entries of several processes neither mix nor
    // get lost, and the cost does not grow with the log.
    std::optional<kx::FileLock> lock;
    try {
        lock.emplace(fileName);
    } catch (const kx::FileError& e) {
        throw cannot(e.reason());
    }
    QFile log(fileName);
    if (!log.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        throw cannot(log.errorString());
    if (log.size() > 0 && log.seek(log.size() - 1)) {
        char last = 0;
        if (log.getChar(&last) && last != '\n')
            text.prepend("\r\n");  // a last line without its end keeps apart from the entry
    }
    if (log.write(text) != text.size() || !log.flush())
        throw cannot(log.errorString());
}

}  // namespace

bool LogErrorIn(const QString& Folder, const std::exception& E) noexcept
{
    try {
        appendToLog(logFileIn(Folder), E);
        return true;
    } catch (...) {
        return false;
    }
}

bool TDatos::DatabaseExists(const QString& FileName)
{
    return !FileName.isEmpty() && QFileInfo(FileName).isFile();
}

bool TDatos::OpenQuery(const QString& SQL, ado::DataSet* DataSet)
{
    ado::DataSet* ds = DataSet ? DataSet : &dsTmp;
    ds->close();
    if (!ds->connection())
        ds->setConnection(&AdoCn);
    ds->setCommandText(SQL);
    ds->open();
    return !ds->isEmpty();
}

bool TDatos::OpenTable(const QString& Table, const QString& Where, const QString& Order,
                       ado::DataSet* DataSet, ado::Connection* Connection)
{
    ado::DataSet* ds = DataSet ? DataSet : &dsTmp;
    ds->setConnection(Connection ? Connection : &AdoCn);
    return OpenQuery(QStringLiteral("SELECT * FROM ") + Table + QLatin1Char(' ') + Where + QLatin1Char(' ') + Order, ds);
}

bool TDatos::OpenCommand(const QString& SQL, const QVariantList& Params, ado::DataSet* DataSet)
{
    ado::DataSet* ds = DataSet ? DataSet : &dsTmp;
    CloseDataSet(ds);
    ADOcmdSelect.setConnection(ds->connection() ? ds->connection() : &AdoCn);
    ADOcmdSelect.setCommandText(SQL);
    const int declared = ADOcmdSelect.parameterNames().size();
    if (Params.size() < declared)
        throw ado::Error(QStringLiteral("EOleException"),
                         QCoreApplication::translate("TDatos", "Faltan valores para uno o más parámetros de la consulta."));
    for (int i = 0; i < declared; ++i)
        ADOcmdSelect.setParameter(i, Params.at(i));
    ds->setResult(ADOcmdSelect.executeQuery());
    return !ds->isEmpty();
}

void TDatos::CloseDataSet(ado::DataSet* DataSet)
{
    if (DataSet)
        DataSet->close();
}
