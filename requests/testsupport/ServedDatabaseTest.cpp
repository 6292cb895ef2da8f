#include "ServedDatabaseTest.h"

#include "Ado.h"
#include "modCreaBaseSolicitudes.h"

namespace soapkx_test {

void ServedDatabaseTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    dbFile = dir.filePath(QStringLiteral("Requests.mdb"));
    QString msg;
    ASSERT_TRUE(CreateRequestsDatabase(dbFile, QStringLiteral("clave"), msg)) << qPrintable(msg);
    ASSERT_TRUE(server.start(dbFile, &msg, extraArguments(), dir.filePath(QStringLiteral("soapKX.log"))))
        << qPrintable(msg);
}

std::unique_ptr<ado::Connection> ServedDatabaseTest::connect() const
{
    auto cn = std::make_unique<ado::Connection>(ado::jetConnectionString(dbFile));
    cn->open();
    return cn;
}

qint64 ServedDatabaseTest::count(const QString& sql) const
{
    const ado::ResultSet rs = connect()->query(sql);
    return rs.rows.isEmpty() ? -1 : rs.rows.first().value(0).toLongLong();
}

}  // namespace soapkx_test
