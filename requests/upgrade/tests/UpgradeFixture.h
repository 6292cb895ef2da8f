// Request databases at a chosen package level, in a temporary folder, and a direct
// connection of the test's own to shape and read them.
#pragma once

#include "Ado.h"
#include "modCreaBaseSolicitudes.h"
#include "modDataBusinessADOActualizaSOL.h"
#include "modDatos.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

inline QString jetConnection(const QString& file)
{
    return ado::jetConnectionString(file);
}

// The engine with its protected probes reachable, and a log of what it sent.
class MotorPrueba : public TDataBusinessADOActualizaSOL {
public:
    explicit MotorPrueba(int ultimo = UltimoPaqueteKX) : TDataBusinessADOActualizaSOL(ultimo)
    {
        setObservador([this](const QString& sql, const QVariantList&, bool) { enviadas << sql; });
    }
    using TDataBusinessADOActualizaSOL::ADOCnSolicitud;
    using TDataBusinessADOActualizaSOL::ExisteCampo;
    using TDataBusinessADOActualizaSOL::ExisteRegistro;
    using TDataBusinessADOActualizaSOL::ExisteTabla;
    using TDataBusinessADOActualizaSOL::ObtenValor;
    using TDataBusinessADOActualizaSOL::ServicePackAplicado;

    QStringList enviadas;
};

class UpgradeFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db = dir.filePath(QStringLiteral("Requests.mdb"));
        QString msg;
        ASSERT_TRUE(CreateRequestsDatabase(db, QStringLiteral("clave"), msg)) << msg.toStdString();
        cn = std::make_unique<ado::Connection>(jetConnection(db));
        cn->open();
    }

    // Runs the engine through package `ultimo`; returns the result, fills `msg`.
    bool actualiza(int ultimo = 7, QString* msg = nullptr, QStringList* enviadas = nullptr)
    {
        MotorPrueba motor(ultimo);
        QString texto;
        const bool ok = motor.ActualizaEstructuraBD(jetConnection(db), texto);
        if (msg)
            *msg = texto;
        if (enviadas)
            *enviadas = motor.enviadas;
        return ok;
    }
    void nivel(int ultimo)
    {
        QString msg;
        ASSERT_TRUE(actualiza(ultimo, &msg)) << msg.toStdString();
    }

    void sql(const QString& texto) { cn->execute(texto); }
    ado::ResultSet filas(const QString& texto) { return cn->query(texto); }
    QVariant valor(const QString& texto)
    {
        const ado::ResultSet rs = cn->query(texto);
        return rs.rows.isEmpty() ? QVariant() : rs.rows.first().value(0);
    }
    qint64 cuenta(const QString& tabla, const QString& condicion = QString())
    {
        return valor(QStringLiteral("SELECT Count(*) FROM ") + tabla +
                     (condicion.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicion))
            .toLongLong();
    }
    bool tieneColumna(const QString& tabla, const QString& columna)
    {
        try {
            cn->query(QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0").arg(columna, tabla));
            return true;
        } catch (const ado::Error&) {
            return false;
        }
    }
    QStringList claves(const QString& idioma = QString())
    {
        QStringList out;
        for (const ado::Row& r : filas(QStringLiteral("SELECT DISTINCT spClave FROM kxservicepack") +
                                       (idioma.isEmpty() ? QString() : " WHERE Id_Language = '" + idioma + "'") +
                                       QStringLiteral(" ORDER BY spClave"))
                                     .rows)
            out << r.value(0).toString();
        return out;
    }

    QTemporaryDir dir;
    QString db;
    std::unique_ptr<ado::Connection> cn;
};
