// A writer process for the concurrency tests:
//   insert FILE N WRITER   N rows numbered "largest + 1", each in its own transaction
//   hang FILE              changes rows inside a transaction, says "ready", then waits to be killed
#include "Ado.h"

#include <cstdio>
#include <thread>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    ado::Connection cn(ado::jetConnectionString(QString::fromLocal8Bit(argv[2])));
    try {
        if (mode == u"insert") {
            // Opening reads the schema, which can outwait the busy timeout as a turn can (below).
            for (int attempt = 1;; ++attempt) {
                try {
                    cn.open();
                    break;
                } catch (const ado::Error& e) {
                    if (attempt >= 10 || !e.message().contains(QLatin1String("locked")))
                        throw;
                }
            }
        } else {
            cn.open();
        }
        if (mode == u"insert" && argc == 5) {
            const int n = atoi(argv[3]);
            const int writer = atoi(argv[4]);
            for (int i = 0; i < n; ++i) {
                // On a machine loaded far beyond its CPUs a writer can wait out the busy
                // timeout before its turn; the transaction has written nothing then, so it
                // may begin again. What is checked is that no id is lost or doubled.
                for (int attempt = 1;; ++attempt) {
                    try {
                        cn.beginTrans();
                        break;
                    } catch (const ado::Error& e) {
                        if (attempt >= 10 || !e.message().contains(QLatin1String("locked")))
                            throw;
                    }
                }
                const ado::ResultSet rs = cn.query(QStringLiteral("SELECT Max(Id_Request) AS MaxId FROM Request "));
                const qint64 next = rs.rows[0][0].isValid() ? rs.rows[0][0].toLongLong() + 1 : 1;
                cn.execute(QStringLiteral("INSERT INTO Request (Id_Request, Id_User) VALUES (:id, :w)"), {next, writer});
                for (int attempt = 1;; ++attempt) {
                    try {
                        cn.commitTrans();  // a busy commit keeps its transaction: try again
                        break;
                    } catch (const ado::Error& e) {
                        if (attempt >= 10 || !e.message().contains(QLatin1String("locked")) || !cn.inTransaction())
                            throw;
                    }
                }
            }
            return 0;
        }
        if (mode == u"hang") {
            // A tiny page cache makes SQLite write changed pages into the file before the
            // commit, so the kill leaves a hot journal that the next open must play back.
            cn.execute(QStringLiteral("PRAGMA cache_size = 2"));
            cn.beginTrans();
            cn.execute(QStringLiteral("DELETE FROM Request"));
            const QString filler(4000, u'x');
            for (int i = 100; i < 300; ++i)
                cn.execute(QStringLiteral("INSERT INTO Request (Id_Request, Id_User, Note) VALUES (:id, 0, :n)"), {i, filler});
            std::puts("ready");
            std::fflush(stdout);
            for (;;)
                std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    } catch (const ado::Error& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(e.className()), e.what());
        return 1;
    }
    return 2;
}
