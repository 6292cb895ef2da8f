// Statements the programs send to the providers (which must pass) and attempts to
// reach further (which must be refused); shared by the checker's test and the
// server's test, which sends every one of them over HTTP.
#pragma once

#include <QString>
#include <vector>

namespace soapkx_test {

struct ProviderText {
    const char* provider;
    QString sql;
};

// The poll's SOAP join with its WHERE and ORDER, language ES; `where` is appended as is.
inline QString pollJoin(const QString& where)
{
    return QStringLiteral(
               "SELECT Request.Id_Request,   Request.Description,   Request.Id_Req_Status,   Request.Id_User,  "
               "Request_Status.Id_Status,   Request_Status.Status_dt,   Request_Status.Id_UserStatus,   "
               "Request_Status.Comments,   Request.Urgent,   Request.RepairNotice,   Status.Description AS "
               "Status_desc,   Users.UserName AS User_Name,   Users.Department,   Users.Group2 FROM (((Request "
               "INNER JOIN Request_Status ON Request.Id_Req_Status = Request_Status.Id_Req_Status) INNER JOIN "
               "Status ON  (Request_Status.Id_Status = Status.Id_Status AND Id_Language = 'ES' )) INNER JOIN "
               "Users ON (Request.Id_User = Users.Id_User AND Users.Id_Language='ES' )) ") +
           where + QStringLiteral("ORDER BY Request.Id_Request");
}

inline const QString kPollWhere = "WHERE (Request_Status.Id_Status = 1 or Request_Status.Id_Status = 8) ";

inline std::vector<ProviderText> acceptedTexts()
{
    return {
        {"dspKXUsers", "SELECT * FROM Users  WHERE Administrator = -1 And Id_Language = 'ES'  ORDER BY UserName "},
        {"dspKXUsers", "SELECT * FROM Users Where Id_Language = 'ES' "},
        {"dspKXUsers", "SELECT * FROM Users  ORDER BY Id_User DESC "},
        {"dspKXUsers", "SELECT * FROM Users  WHERE Id_User = 1 "},
        {"dspKXHistEmail", "SELECT * FROM HistEmail  WHERE Id_User = 1  ORDER BY Email "},
        {"dspKXRequest", "SELECT * FROM Request  WHERE Id_User = 1 "},
        {"dspKXkxsmtp", "SELECT * FROM kxsmtp  WHERE Idsmtp = 1 "},
        {"dspViewSolicitudes", pollJoin(kPollWhere)},
        // the poll with filter rules of every kind, joined by OR
        {"dspViewSolicitudes",
         pollJoin(" " + kPollWhere +
                  " AND ((Users.UserName like '%O''Brien%') OR (NOT Users.Department like '%Ventas%') OR "
                  "(Users.Group2 = 'B') OR (NOT Request.Description = 'x') OR (Request.Description like 'Fuga%') "
                  "OR (Request.Description like '%agua') OR (Request.Urgent = -1)) ")},
    };
}

// Each must be refused and leave the database as it was.
inline std::vector<ProviderText> refusedTexts()
{
    return {
        {"dspKXUsers", "SELECT * FROM Users; DELETE FROM Users"},
        {"dspKXUsers", "SELECT * FROM Users WHERE Id_User = 1; DROP TABLE Users"},
        {"dspKXUsers", "SELECT * FROM Users -- comment"},
        {"dspKXUsers", "SELECT * FROM Users /* comment */"},
        {"dspKXUsers", "SELECT * FROM HistEmail"},
        {"dspKXUsers", "SELECT * FROM Users, kxsmtp"},
        {"dspKXUsers", "SELECT * FROM Users INNER JOIN kxsmtp ON Id_User = Idsmtp"},
        {"dspKXUsers", "SELECT * FROM Users WHERE Id_User IN (SELECT Idsmtp FROM kxsmtp)"},
        {"dspKXUsers", "SELECT * FROM Users WHERE Id_User = (SELECT Max(Idsmtp) FROM kxsmtp)"},
        {"dspKXUsers", "SELECT * FROM Users WHERE EXISTS (SELECT 1 FROM kxsmtp)"},
        {"dspKXUsers", "SELECT * FROM Users UNION SELECT * FROM Users"},
        {"dspKXUsers", "SELECT * FROM Users WHERE load_extension('x') = 1"},
        {"dspKXUsers", "SELECT * FROM Users WHERE UserName = \"x\""},
        {"dspKXUsers", "SELECT Password || Answer FROM Users"},
        {"dspKXUsers", "SELECT * FROM sqlite_master"},
        {"dspKXUsers", "SELECT * FROM Users WHERE NoSuchColumn = 1"},
        {"dspKXUsers", "SELECT * FROM Users LIMIT 1"},
        {"dspKXUsers", "SELECT * FROM Users WHERE UserName = 'x"},
        {"dspKXUsers", "DELETE FROM Users"},
        {"dspKXUsers", "UPDATE Users SET Password = 'x'"},
        {"dspKXUsers", "INSERT INTO Users (Id_User, Id_Language) VALUES (99, 'ES')"},
        {"dspKXUsers", "ATTACH DATABASE '/tmp/x.db' AS x"},
        {"dspKXUsers", "PRAGMA writable_schema = 1"},
        {"dspKXUsers", ""},
        {"dspKXHistEmail", "SELECT * FROM HistEmail WHERE Id_User = 1 OR 1 = 1; DELETE FROM HistEmail"},
        {"dspKXRequest", "SELECT * FROM Users"},
        {"dspKXkxsmtp", "SELECT * FROM kxsmtp WHERE Idsmtp = 1 ORDER BY random()"},
        {"dspViewSolicitudes", "SELECT * FROM Request INNER JOIN kxsmtp ON Request.Id_User = kxsmtp.Idsmtp"},
        {"dspViewSolicitudes", "SELECT * FROM Request LEFT JOIN Users ON Request.Id_User = Users.Id_User"},
        {"dspViewSolicitudes", pollJoin(kPollWhere + " AND (Users.UserName = (SELECT Pwd FROM kxsmtp)) ")},
        {"dspNoSuchProvider", "SELECT * FROM Users"},
    };
}

// Conditions of the e-mail history delete that are not one of the two forms.
inline std::vector<QString> refusedDeleteConditions()
{
    return {
        " WHERE",
        " WHERE Id_User = 1 OR 1 = 1",
        " WHERE Id_User = 1; DELETE FROM Users",
        " WHERE Id_User = 1 --",
        " WHERE Email = 'a@b.c'",
        " WHERE Id_User = (SELECT Id_User FROM Users)",
        " WHERE Id_User > 0",
        " WHERE Id_User = 99999999999",
        " , Users WHERE Id_User = 1",
    };
}

}  // namespace soapkx_test
