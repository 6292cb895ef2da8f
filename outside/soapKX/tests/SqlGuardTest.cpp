#include "GuardCases.h"
#include "SqlGuard.h"

#include <gtest/gtest.h>

using namespace soapkx;
using namespace soapkx_test;

namespace {

// The tables the providers read, in their final shape.
Schema requestSchema()
{
    Schema s;
    s.addTable("Request", {"Id_Request", "Description", "Id_Req_Status", "Id_User", "Urgent", "RepairNotice",
                           "EsMovilizer", "Foto1"});
    s.addTable("Request_Status", {"Id_Req_Status", "Id_Request", "Id_Status", "Status_dt", "Comments",
                                  "Id_UserStatus", "UserNameKX", "StatusType"});
    s.addTable("Status", {"Id_Status", "Description", "Id_Language"});
    s.addTable("Users", {"Id_User", "UserName", "Password", "Administrator", "Email", "Phone", "Department", "Photo",
                         "RequestGetDays", "Question", "Answer", "Group2", "PhoneCode", "Movil", "SendEmail",
                         "SendSMS", "Id_Language", "MovilizerName", "MovilizerPhoneNumber", "MovilizerUserID"});
    s.addTable("HistEmail", {"Id_HistEmail", "Id_User", "Email"});
    s.addTable("kxsmtp", {"Idsmtp", "Servidor", "Usuario", "Pwd", "Puerto"});
    return s;
}

GuardResult check(const char* provider, const QString& sql)
{
    const auto rule = providerRule(provider);
    if (!rule)
        return {};
    return checkSelect(sql, *rule, requestSchema());
}

}  // namespace

TEST(SqlGuard, AcceptsEveryTextTheProgramsSend)
{
    for (const ProviderText& c : acceptedTexts()) {
        const GuardResult r = check(c.provider, c.sql);
        EXPECT_TRUE(r.ok) << c.provider << ": " << qPrintable(c.sql) << "\n  -> " << qPrintable(r.error);
    }
}

TEST(SqlGuard, RefusesEverythingElse)
{
    for (const ProviderText& c : refusedTexts()) {
        const GuardResult r = check(c.provider, c.sql);
        EXPECT_FALSE(r.ok) << c.provider << ": " << qPrintable(c.sql) << "\n  -> " << qPrintable(r.sql);
    }
}

TEST(SqlGuard, RefusalNamesTheReason)
{
    const struct {
        const char* sql;
        const char* reason;
    } cases[] = {
        {"SELECT * FROM Users; DELETE FROM Users", "una sentencia"},
        {"SELECT * FROM Users -- x", "Comentario"},
        {"SELECT * FROM Users WHERE Id_User IN (SELECT 1)", "'IN'"},
        {"SELECT * FROM Users WHERE Id_User = (SELECT 1)", "Subconsulta"},
        {"SELECT * FROM Users WHERE lower(UserName) = 'a'", "función"},
        {"SELECT * FROM kxsmtp", "Tabla no permitida: kxsmtp"},
        {"SELECT * FROM Users WHERE Nope = 1", "Columna desconocida: Nope"},
    };
    for (const auto& c : cases) {
        const GuardResult r = check("dspKXUsers", c.sql);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.reason))) << c.sql << " -> " << qPrintable(r.error);
    }
}

TEST(SqlGuard, ReEmitsTextsAndLiteralsAsWritten)
{
    const GuardResult r = check("dspKXUsers", "select *\r\n from users\twhere UserName like 'O''Bri -- ; en%' "
                                              "and not Id_User = -3 or Email is not null order by [UserName] desc");
    ASSERT_TRUE(r.ok) << qPrintable(r.error);
    EXPECT_EQ(r.sql, "SELECT * FROM Users WHERE UserName LIKE 'O''Bri -- ; en%' AND NOT Id_User = -3 OR Email IS "
                     "NOT NULL ORDER BY [UserName] DESC");
}

TEST(SqlGuard, QualifiesTheJoinsColumnsAsJetResolvesThem)
{
    const GuardResult r = check("dspViewSolicitudes", pollJoin(kPollWhere));
    ASSERT_TRUE(r.ok) << qPrintable(r.error);
    // Only Status is joined when the unqualified language column is met, so it is Status's.
    EXPECT_TRUE(r.sql.contains("Status.Id_Status = Status.Id_Status AND Status.Id_Language = 'ES' )"))
        << qPrintable(r.sql);
    EXPECT_TRUE(r.sql.contains("AND Users.Id_Language = 'ES' )")) << qPrintable(r.sql);
    EXPECT_TRUE(r.sql.endsWith("ORDER BY Request.Id_Request")) << qPrintable(r.sql);

    // Outside an ON condition all four tables are in scope: the name is ambiguous.
    const GuardResult ambiguous = check("dspViewSolicitudes", pollJoin("WHERE Id_Language = 'ES' "));
    EXPECT_FALSE(ambiguous.ok);
    EXPECT_TRUE(ambiguous.error.contains("ambigua")) << qPrintable(ambiguous.error);

    // A column that one table alone holds is qualified, so SQLite cannot take it elsewhere.
    const GuardResult single = check("dspViewSolicitudes", pollJoin("WHERE UserName = 'a' "));
    ASSERT_TRUE(single.ok) << qPrintable(single.error);
    EXPECT_TRUE(single.sql.contains("WHERE Users.UserName = 'a'")) << qPrintable(single.sql);
}

TEST(SqlGuard, HistEmailDeleteTakesOnlyTheTwoForms)
{
    const struct {
        const char* where;
        const char* emitted;
    } accepted[] = {
        {" WHERE Id_HistEmail = 12", " WHERE Id_HistEmail = 12"},
        {" WHERE Id_User = 3", " WHERE Id_User = 3"},
        {"where id_user=-1 ", " WHERE Id_User = -1"},
        {"", ""},
        {"  ", ""},
    };
    for (const auto& c : accepted) {
        const GuardResult r = checkHistEmailCondition(c.where);
        EXPECT_TRUE(r.ok) << c.where;
        EXPECT_EQ(r.sql, c.emitted);
    }
    for (const QString& where : refusedDeleteConditions())
        EXPECT_FALSE(checkHistEmailCondition(where).ok) << qPrintable(where);
}

// A hostile client nests far deeper than any program does; the checker must refuse that
// before its recursion runs out of stack, and still take the nesting programs write.
TEST(SqlGuard, DeepNestingIsRefusedNotACrash)
{
    const int deep = 200000;
    const struct {
        QString sql;
        bool ok;
    } cases[] = {
        {"SELECT * FROM Users WHERE " + QString(20, '(') + "Id_User = 1" + QString(20, ')'), true},
        {"SELECT * FROM Users WHERE " + QString(deep, '(') + "Id_User = 1" + QString(deep, ')'), false},
        {"SELECT * FROM Users WHERE " + QStringLiteral("NOT ").repeated(deep) + "Id_User = 1", false},
        {"SELECT * FROM Users WHERE " + QStringLiteral("NOT (").repeated(deep) + "Id_User = 1" + QString(deep, ')'),
         false},
    };
    for (const auto& c : cases) {
        const GuardResult r = check("dspKXUsers", c.sql);
        EXPECT_EQ(r.ok, c.ok) << qPrintable(c.sql.left(60)) << " -> " << qPrintable(r.error);
    }
    const QString joins = "SELECT * FROM " + QString(deep, '(') + "Request";
    const GuardResult r = check("dspViewSolicitudes", joins);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains("Anidamiento")) << qPrintable(r.error);
}
