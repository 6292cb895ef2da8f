// A fixture: a fresh request database (administrator password "clave") in a folder of the
// test's own, served by the real soapKX on 127.0.0.1 (its standard error in soapKX.log beside it).
#pragma once

#include "SoapKxTestServer.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace ado {
class Connection;
}

namespace soapkx_test {

class ServedDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Given to the service after --database and --listen.
    virtual QStringList extraArguments() const { return {}; }

    // A connection of the test's own to the database, open.
    std::unique_ptr<ado::Connection> connect() const;
    // The first value of the first row of a select (a count); -1 when there is no row.
    qint64 count(const QString& sql) const;

    QTemporaryDir dir;
    QString dbFile;
    SoapKxTestServer server;
};

}  // namespace soapkx_test
