// A fresh request database file per test, opened through the Jet provider.
#pragma once

#include "Ado.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace adotest {

inline QString jetConnectionString(const QString& file)
{
    return ado::jetConnectionString(file, QStringLiteral("Admin"), QString());
}

class DbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("Requests.mdb"));
        ado::createJetDatabase(file);
        cn.setConnectionString(jetConnectionString(file));
        cn.open();
    }

    QVariant scalar(const QString& sql, const QVariantList& params = {})
    {
        const ado::ResultSet rs = cn.query(sql, params);
        return rs.rows.isEmpty() ? QVariant() : rs.rows[0].value(0);
    }

    QTemporaryDir dir;
    QString file;
    ado::Connection cn;
};

// Runs f, which must throw an ado::Error of className; returns its message.
template <typename F>
QString expectError(F&& f, const char* className)
{
    try {
        f();
    } catch (const ado::Error& e) {
        EXPECT_EQ(e.className().toStdString(), className) << e.message().toStdString();
        return e.message();
    }
    ADD_FAILURE() << "no ado::Error raised";
    return {};
}

}  // namespace adotest
