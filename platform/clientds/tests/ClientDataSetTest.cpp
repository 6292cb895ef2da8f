#include "ClientDataSet.h"

#include <gtest/gtest.h>

using namespace ado;

namespace {

// A provider over one in-memory table keyed by Id; changes whose new Name is "bad" fail.
class FakeProvider : public ProviderConnection {
public:
    ResultSet table;
    QString lastProvider, lastCommand;
    QVector<Delta> sent;

    FakeProvider()
    {
        FieldDef id, name;
        id.name = "Id";
        id.type = FieldType::Integer;
        name.name = "Name";
        name.type = FieldType::Text;
        table.fields = {id, name};
        table.rows = {{qint64(1), QString("uno")}, {qint64(2), QString("dos")}, {qint64(3), QString("tres")}};
    }

    ResultSet getRecords(const QString& provider, const QString& command) override
    {
        lastProvider = provider;
        lastCommand = command;
        if (command.contains("broken"))
            throw Error("EOleException", "Syntax error");
        return table;
    }

    ApplyResult applyUpdates(const QString&, const Delta& delta, int maxErrors) override
    {
        sent.append(decodeDelta(encodeDelta(delta)));  // what would travel
        ApplyResult r;
        ResultSet next = table;
        for (int i = 0; i < delta.changes.size(); ++i) {
            const Change& c = delta.changes[i];
            if (c.kind != ChangeKind::Delete && c.newRow[1].toString() == "refuse all") {
                r.errors = {{-1, "Cambios rechazados", c}};  // the provider applied none of them
                r.errorCount = 1;
                return r;
            }
            if (c.kind != ChangeKind::Delete && c.newRow[1].toString() == "bad") {
                r.errors.append({i, "Valor no permitido", c});
                continue;
            }
            if (c.kind != ChangeKind::Insert)
                next.rows.removeOne(c.oldRow);
            if (c.kind != ChangeKind::Delete)
                next.rows.append(c.newRow);
        }
        r.errorCount = int(r.errors.size());
        if (maxErrors < 0 || r.errorCount <= maxErrors)
            table = next;
        return r;
    }
};

class ClientDataSetTest : public ::testing::Test {
protected:
    FakeProvider provider;
    ClientDataSet ds;
    void SetUp() override
    {
        ds.setRemoteServer(&provider);
        ds.setProviderName("dspKXUsers");
        ds.setCommandText("SELECT * FROM Users ");
        ds.open();
    }
    void setName(const char* name)
    {
        ds.edit();
        ds.setValue("Name", QString(name));
        ds.post();
    }
    void appendRow(qint64 id, const char* name)
    {
        ds.append();
        ds.setValue("Id", id);
        ds.setValue("Name", QString(name));
        ds.post();
    }
};

}  // namespace

TEST_F(ClientDataSetTest, OpensRowsOfTheProviderAndCommand)
{
    EXPECT_EQ(provider.lastProvider, "dspKXUsers");
    EXPECT_EQ(provider.lastCommand, "SELECT * FROM Users ");
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(ds.asString("name"), "uno");
    EXPECT_EQ(ds.changeCount(), 0);

    ClientDataSet lone;
    lone.setCommandText("SELECT 1");
    EXPECT_THROW(lone.open(), Error);
    EXPECT_FALSE(lone.active());
}

TEST_F(ClientDataSetTest, PostsStayLocalAsAChangeLogUntilApplied)
{
    setName("one");      // row 1 changed
    ds.next();
    ds.deleteRecord();   // row 2 gone
    appendRow(4, "cuatro");
    appendRow(5, "cinco");
    ds.last();
    ds.deleteRecord();   // a new row deleted again leaves no trace
    ds.first();
    setName("ONE");      // a second edit of the same row is one change

    EXPECT_TRUE(provider.sent.isEmpty());
    const Delta d = ds.delta();
    ASSERT_EQ(d.changes.size(), 3);
    EXPECT_EQ(d.changes[0].kind, ChangeKind::Delete);
    EXPECT_EQ(d.changes[0].oldRow, (Row{qint64(2), QString("dos")}));
    EXPECT_EQ(d.changes[1].kind, ChangeKind::Update);
    EXPECT_EQ(d.changes[1].oldRow, (Row{qint64(1), QString("uno")}));
    EXPECT_EQ(d.changes[1].newRow, (Row{qint64(1), QString("ONE")}));
    EXPECT_EQ(d.changes[2].kind, ChangeKind::Insert);
    EXPECT_EQ(d.changes[2].newRow, (Row{qint64(4), QString("cuatro")}));

    EXPECT_EQ(ds.applyUpdates(-1), 0);
    EXPECT_EQ(ds.changeCount(), 0);
    EXPECT_EQ(provider.table.rows.size(), 3);
    EXPECT_TRUE(provider.table.rows.contains(Row{qint64(1), QString("ONE")}));
    EXPECT_EQ(ds.applyUpdates(-1), 0);  // nothing left to send
    EXPECT_EQ(provider.sent.size(), 1);
}

TEST_F(ClientDataSetTest, CancelUpdatesRestoresTheFetchedRowsInOrder)
{
    setName("x");
    ds.next();
    ds.deleteRecord();
    appendRow(9, "nueve");
    ds.cancelUpdates();
    EXPECT_EQ(ds.rows(), provider.table.rows);
    EXPECT_EQ(ds.changeCount(), 0);
    EXPECT_TRUE(provider.sent.isEmpty());
}

TEST_F(ClientDataSetTest, FailedRowsAreReportedWithMessagesAndStayPending)
{
    QVector<UpdateError> reconciled;
    ds.setReconcileHandler([&](const UpdateError& e) { reconciled.append(e); });
    setName("bad");           // fails
    ds.next();
    setName("two");           // succeeds
    appendRow(7, "siete");    // succeeds

    EXPECT_EQ(ds.applyUpdates(-1), 1);
    ASSERT_EQ(reconciled.size(), 1);
    EXPECT_EQ(reconciled[0].message, "Valor no permitido");
    EXPECT_EQ(reconciled[0].row.newRow, (Row{qint64(1), QString("bad")}));
    EXPECT_EQ(ds.updateErrors().size(), 1);
    EXPECT_EQ(ds.changeCount(), 1);
    EXPECT_TRUE(provider.table.rows.contains(Row{qint64(2), QString("two")}));
    EXPECT_TRUE(provider.table.rows.contains(Row{qint64(7), QString("siete")}));

    // only the failed change goes again; cancelling it keeps what was applied
    EXPECT_EQ(ds.applyUpdates(-1), 1);
    EXPECT_EQ(provider.sent.last().changes.size(), 1);
    ds.cancelUpdates();
    EXPECT_EQ(ds.rows(), (QVector<Row>{{qint64(1), QString("uno")}, {qint64(2), QString("two")},
                                       {qint64(3), QString("tres")}, {qint64(7), QString("siete")}}));
}

TEST_F(ClientDataSetTest, TooManyErrorsKeepTheWholeLog)
{
    setName("bad");
    ds.next();
    setName("two");
    EXPECT_EQ(ds.applyUpdates(0), 1);
    EXPECT_EQ(ds.changeCount(), 2);
    EXPECT_FALSE(provider.table.rows.contains(Row{qint64(2), QString("two")}));
}

TEST_F(ClientDataSetTest, ARefusalOfTheWholeDeltaKeepsTheWholeLog)
{
    // One error, within maxErrors, but of change -1: nothing was applied.
    setName("two");
    ds.next();
    setName("refuse all");
    EXPECT_EQ(ds.applyUpdates(5), 1);
    EXPECT_EQ(ds.changeCount(), 2);
    ASSERT_EQ(ds.updateErrors().size(), 1);
    EXPECT_EQ(ds.updateErrors()[0].change, -1);
}

TEST_F(ClientDataSetTest, CloseDropsRowsAndChangesWithoutSending)
{
    setName("x");
    ds.close();
    EXPECT_FALSE(ds.active());
    EXPECT_EQ(ds.changeCount(), 0);
    EXPECT_TRUE(provider.sent.isEmpty());
    ds.setCommandText("broken");
    EXPECT_THROW(ds.open(), Error);
    EXPECT_FALSE(ds.active());
}
