// A fresh request database in a temporary folder, with the connection module on it.
#pragma once

#include "Ado.h"
#include "modCreaBaseSolicitudes.h"
#include "modDatos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

inline QString jetConnectionString(const QString& file)
{
    return ado::jetConnectionString(file);
}

inline QByteArray readAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Makes a base database at `file`; fails the test when it cannot.
inline void makeDatabase(const QString& file)
{
    QString msg;
    ASSERT_TRUE(CreateRequestsDatabase(file, QStringLiteral("clave"), msg)) << msg.toStdString();
}

class DataFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        dbFile = dir.filePath(QStringLiteral("Requests.mdb"));
        makeDatabase(dbFile);
        datos = std::make_unique<TDatos>();
        datos->SetLogFolder(dir.path());
        Datos = datos.get();
    }
    void TearDown() override
    {
        Datos = nullptr;
        datos.reset();
    }

    QString logFile() const { return dir.filePath(QStringLiteral("error.log")); }

    // A direct connection of the test's own, to prepare and check rows.
    std::unique_ptr<ado::Connection> connect(const QString& file) const
    {
        auto cn = std::make_unique<ado::Connection>(jetConnectionString(file));
        cn->open();
        return cn;
    }
    qint64 count(const QString& sql) const
    {
        const ado::ResultSet rs = connect(dbFile)->query(sql);
        return rs.rows.isEmpty() ? -1 : rs.rows.first().value(0).toLongLong();
    }

    QTemporaryDir dir;
    QString dbFile;
    std::unique_ptr<TDatos> datos;
};
