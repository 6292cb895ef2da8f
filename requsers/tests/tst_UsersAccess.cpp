// Requsers' data access, one body for both implementations: on a real database directly and
// through the stand-in service. The next id across languages, the copies into the other
// languages, the deletion checks, the all-or-nothing store of direct mode, the login's
// connection and administrators, the reminder's password and the e-mail history.
#include "RecordingPresenter.h"
#include "RequsersTesting.h"
#include "TUsersAccess.h"
#include "UsersAccessFactory.h"
#include "UsersFixture.h"
#include "modDataBusinessSOAP.h"

#include <gtest/gtest.h>

using namespace requsers_test;

namespace {

class UsersAccessTest : public ::testing::TestWithParam<TRequestsAccessMode>, public TUsersFixture {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    void SetUp() override { Prepare(GetParam()); }
    void TearDown() override
    {
        if (Access)
            Access->Close();
        Access.reset();
        Release();
    }
    TUsersAccess& Open()
    {
        Access = std::unique_ptr<TUsersAccess>(CreateUsersAccess(GetParam()));
        EXPECT_TRUE(Access->Open());
        return *Access;
    }
    ado::DataSet& Users() { return *Access->DataSourceUsers(); }

    // The fourteen copied columns and the language of every row of the user, by language.
    QStringList Rows(int Id) const
    {
        QStringList Out;
        const ado::ResultSet Rs = Query(QStringLiteral(
            "SELECT Id_Language, Id_User, UserName, Password, Administrator, Email, Phone, Department, Photo, "
            "Question, Answer, Group2, PhoneCode, Movil, SendEmail, RequestGetDays FROM Users WHERE Id_User = %1 "
            "ORDER BY Id_Language").arg(Id));
        for (const ado::Row& R : Rs.rows) {
            QStringList Cells;
            for (const QVariant& V : R)
                Cells << (V.isNull() ? QStringLiteral("-")
                                     : V.typeId() == QMetaType::QByteArray ? QString::number(V.toByteArray().size()) + "B"
                                                                           : V.toString());
            Out << Cells.join('|');
        }
        return Out;
    }

    TRecordingPresenter Presenter;
    std::unique_ptr<TUsersAccess> Access;
};

TEST_P(UsersAccessTest, NewUserTakesTheNextIdOfEveryLanguageAndIsCopiedWhereUsersExist)
{
    AddUser(1, "Ana", "ES", true);
    AddUser(1, "Ana", "EN", true);
    AddUser(7, "Otto", "EN");  // the highest id lives in another language only
    AddUser(4, "Fanny", "FR");
    // IT and PT hold no user at all.
    Open();
    ASSERT_EQ(Users().recordCount(), 1);
    EXPECT_EQ(Access->NextUserId(), 8);

    ado::DataSet& U = Users();
    U.append();
    U.setValue("UserName", "Bea");
    U.setValue("Password", "Secreta1");
    U.setValue("Administrator", false);
    U.setValue("Email", "bea@kx.es");
    U.setValue("Department", "Ventas");
    U.setValue("Photo", QByteArray(3000, '\x7f'));
    U.setValue("Question", "¿Color?");
    U.setValue("Answer", "Azul");
    U.setValue("SendEmail", true);
    ASSERT_TRUE(Access->StoreUser(1));

    const QString Same = "|8|Bea|Secreta1|false|bea@kx.es|-|Ventas|3000B|¿Color?|Azul|-|-|-|true|-";
    EXPECT_EQ(Rows(8), QStringList({"EN" + Same, "ES" + Same, "FR" + Same}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Users WHERE Id_Language IN ('IT', 'PT')"), 0);
    EXPECT_EQ(Presenter.Count(), 0);
}

TEST_P(UsersAccessTest, ChangeUpdatesEveryLanguageKeepsOtherColumnsAndAppendsAMissingRow)
{
    AddUser(3, "Luis", "ES", false, "Almacén");
    AddUser(3, "Luis", "EN", false, "Almacén");
    Exec("UPDATE Users SET RequestGetDays = 30 WHERE Id_Language = 'EN'");
    AddUser(9, "Fanny", "FR");  // FR has users, but not Luis
    Open();
    ado::DataSet& U = Users();
    ASSERT_TRUE(U.locate("Id_User", 3));
    U.edit();
    U.setValue("UserName", "Luis María");
    U.setValue("Group2", "Norte");
    ASSERT_TRUE(Access->StoreUser(2));
    EXPECT_EQ(Rows(3), QStringList({
                           "EN|3|Luis María|clave|false|-|-|Almacén|-|-|-|Norte|-|-|-|30",
                           "ES|3|Luis María|clave|false|-|-|Almacén|-|-|-|Norte|-|-|-|-",
                           "FR|3|Luis María|clave|false|-|-|Almacén|-|-|-|Norte|-|-|-|-",
                       }));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Users"), 4);
}

TEST_P(UsersAccessTest, DeletionChecksAndRemoval)
{
    AddUser(1, "Ana", "ES", true);
    AddUser(1, "Ana", "EN", true);
    AddUser(2, "Eve", "EN", true);  // an administrator of another language only
    AddUser(3, "Luis", "ES");
    AddUser(3, "Luis", "PT");
    AddUser(5, "Rita", "ES", true);
    Exec("INSERT INTO Request (Id_Request, Description, Id_Req_Status, Id_User) VALUES (1, 'Fuga', 0, 5)");
    Exec("INSERT INTO HistEmail (Id_HistEmail, Id_User, Email) VALUES (1, 3, 'luis@kx.es')");
    Exec("INSERT INTO HistMovil (Id_HistMovil, Id_User, Name) VALUES (1, 3, 'Luis')");
    Open();
    EXPECT_FALSE(Access->UserWithoutRequests(5));
    EXPECT_TRUE(Access->UserWithoutRequests(3));

    ado::DataSet& U = Users();
    ASSERT_TRUE(U.locate("Id_User", 1));
    EXPECT_TRUE(Access->OtherAdministratorExists());  // Rita
    EXPECT_EQ(U.asInteger("Id_User"), 1);            // the cursor stays
    Exec("UPDATE Users SET Administrator = 0 WHERE Id_User = 5");
    Access->LoadUsers();
    ASSERT_TRUE(Users().locate("Id_User", 1));
    EXPECT_FALSE(Access->OtherAdministratorExists());  // Eve is an administrator in EN only

    ASSERT_TRUE(Access->RemoveUser(3));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Users WHERE Id_User = 3"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM HistEmail"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM HistMovil"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Users"), 4);
}

TEST_P(UsersAccessTest, EmptyTableGivesTheFirstIdAndALanguageWithoutUsersShowsNone)
{
    Open();
    EXPECT_EQ(Users().recordCount(), 0);
    EXPECT_EQ(Access->NextUserId(), 1);
    ado::DataSet* Temp = nullptr;
    EXPECT_FALSE(Access->UsersOfLanguage("FR", Temp));
    ASSERT_NE(Temp, nullptr);
    EXPECT_TRUE(Temp->isEmpty());
}

TEST_P(UsersAccessTest, ACopyThatFailsStoresNothingDirectlyAndOnlyThatLanguageThroughTheService)
{
    AddUser(1, "Ana", "ES", true);
    AddUser(1, "Ana", "EN", true);
    AddUser(1, "Ana", "FR", true);
    Exec("CREATE TRIGGER RefuseFrench BEFORE INSERT ON Users WHEN NEW.Id_Language = 'FR' "
         "BEGIN SELECT RAISE(ABORT, 'no more French users'); END");
    Open();
    ado::DataSet& U = Users();
    U.append();
    U.setValue("UserName", "Bea");
    U.setValue("Password", "x");
    U.setValue("Administrator", false);
    if (GetParam() == maDirectAccess) {
        EXPECT_THROW(Access->StoreUser(1), ado::Error);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Users WHERE Id_User = 2"), 0);  // neither ES nor EN
        // The entered row waits in its edit state for another try.
        ASSERT_EQ(Users().state(), ado::DataSetState::Insert);
        EXPECT_EQ(Users().asString("UserName"), "Bea");
        EXPECT_EQ(Users().recordCount(), 1);
        Exec("DROP TRIGGER RefuseFrench");
        ASSERT_TRUE(Access->StoreUser(1));
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Users WHERE Id_User = 2"), 3);
    } else {
        ASSERT_TRUE(Access->StoreUser(1));  // the other languages go on, silently
        EXPECT_EQ(Rows(2).size(), 2);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Users WHERE Id_User = 2 AND Id_Language = 'FR'"), 0);
        EXPECT_EQ(Presenter.Count(), 0);
    }
}

TEST_P(UsersAccessTest, AChangeTheDatabaseRefusesIsShownOrRaisedAndCopiedNowhere)
{
    AddUser(1, "Ana", "ES", true);
    AddUser(1, "Ana", "EN", true);
    Exec("CREATE TRIGGER RefuseSpanish BEFORE UPDATE ON Users WHEN NEW.Id_Language = 'ES' "
         "BEGIN SELECT RAISE(ABORT, 'read only'); END");
    Open();
    ado::DataSet& U = Users();
    U.edit();
    U.setValue("UserName", "Anita");
    if (GetParam() == maDirectAccess) {
        EXPECT_THROW(Access->StoreUser(2), ado::Error);
        EXPECT_EQ(U.state(), ado::DataSetState::Edit);
    } else {
        EXPECT_FALSE(Access->StoreUser(2));
        ASSERT_EQ(Presenter.Count(), 1);  // the reconcile handler's error dialog
        EXPECT_EQ(Presenter.Last().Kind, 1);
        EXPECT_TRUE(Presenter.Last().Content.contains("read only")) << Presenter.Last().Content.toStdString();
        EXPECT_EQ(U.asString("UserName"), "Ana");  // the change was cancelled
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Users WHERE UserName = 'Anita'"), 0);
}

TEST_P(UsersAccessTest, AStoreThatDoesNotReachTheServiceKeepsTheEnteredRowForAnotherTry)
{
    if (GetParam() != maSOAPAccess)
        GTEST_SKIP() << "a service only";
    AddUser(1, "Ana", "ES", true);
    AddUser(2, "Luis", "ES");
    Open();
    ado::DataSet& U = Users();
    ASSERT_TRUE(U.locate("Id_User", 2));
    U.edit();
    U.setValue("UserName", "Luis María");
    Server.stop();
    EXPECT_ANY_THROW(Access->StoreUser(2));
    // Nothing waits unsent, and the entries are there to be sent again or cancelled.
    EXPECT_EQ(static_cast<ado::ClientDataSet&>(U).changeCount(), 0);
    ASSERT_EQ(U.state(), ado::DataSetState::Edit);
    EXPECT_EQ(U.asInteger("Id_User"), 2);
    EXPECT_EQ(U.asString("UserName"), "Luis María");
    U.cancel();
    EXPECT_EQ(U.asString("UserName"), "Luis");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Users WHERE UserName = 'Luis María'"), 0);
}

TEST_P(UsersAccessTest, TheLoginConnectsBringsTheSchemaUpAndListsTheAdministratorsOfTheLanguageByName)
{
    AddUser(3, "Zoe", "ES", true);
    AddUser(1, "ana", "ES", true);
    AddUser(2, "Luis", "ES");        // no administrator
    AddUser(4, "Beto", "EN", true);  // another language
    Access.reset(CreateUsersAccess(GetParam()));
    QString Message;
    ASSERT_TRUE(Access->Connect(Message)) << qPrintable(Message);
    EXPECT_EQ(Access->Source(), GetParam() == maDirectAccess ? DbFile : Server.baseUrl());
    QString MsgError = "old";
    EXPECT_TRUE(Access->UpdateSchema(MsgError));
    EXPECT_TRUE(MsgError.isEmpty()) << qPrintable(MsgError);
    Access->LoadAdministrators();
    ado::DataSet& U = Users();
    QStringList Names;
    for (U.first(); !U.eof(); U.next())
        Names << U.asString("UserName");
    EXPECT_EQ(Names, (QStringList{"ana", "Zoe"}));
}

TEST_P(UsersAccessTest, AdministratorsThatCannotBeReadAfterTheConnectionAreRaisedNotListedAsNone)
{
    AddUser(1, "ana", "ES", true);
    Access.reset(CreateUsersAccess(GetParam()));
    QString Message;
    ASSERT_TRUE(Access->Connect(Message)) << qPrintable(Message);
    if (GetParam() == maSOAPAccess) {
        Server.stop();
    } else {
        // The table out of the way, the views left as they are.
        const auto Cn = Db();
        Cn->execute(QStringLiteral("PRAGMA legacy_alter_table = ON"));
        Cn->execute(QStringLiteral("ALTER TABLE Users RENAME TO UsersAside"));
    }
    EXPECT_THROW(Access->LoadAdministrators(), ado::Error);
    EXPECT_EQ(Access->DataSourceUsers(), nullptr);
}

TEST_P(UsersAccessTest, AnAccessThatDoesNotConnectAnswersTheLoginsWords)
{
    if (GetParam() == maDirectAccess)
        cfgGenKX9.ArchivoSol = Path() + "/missing/Requests.mdb";
    else
        Server.stop();
    Access.reset(CreateUsersAccess(GetParam()));
    QString Message;
    EXPECT_FALSE(Access->Connect(Message));
    EXPECT_EQ(Message, GetParam() == maDirectAccess ? "Error abriendo la base:" + cfgGenKX9.ArchivoSol
                                                    : "Ocurrió un error al intentar conectar con el servicio web.");
    Access.reset();
}

TEST_P(UsersAccessTest, TheRemindersPasswordGoesIntoEveryLanguageRowAndAMissingUserChangesNothing)
{
    AddUser(4, "Ana", "ES", true);
    AddUser(4, "Ana", "EN", true);
    AddUser(5, "Luis", "ES");
    Open();
    int Rows = -1;
    QString Reason = "old";
    ASSERT_TRUE(Access->StorePassword(4, "nueva", Rows, Reason));
    EXPECT_EQ(Rows, 2);
    EXPECT_TRUE(Reason.isEmpty());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Users WHERE Password = 'nueva' AND Id_User = 4"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Users WHERE Password = 'clave' AND Id_User = 5"), 1);

    ASSERT_TRUE(Access->StorePassword(9, "otra", Rows, Reason));
    EXPECT_EQ(Rows, 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Users WHERE Password = 'otra'"), 0);
}

TEST_P(UsersAccessTest, TheHistoryOfOneUserIsSelectedByAddressAndDeletedByTheTwoConditions)
{
    AddUser(3, "Luis", "ES");
    AddUser(4, "Rita", "ES");
    Exec("INSERT INTO HistEmail (Id_HistEmail, Id_User, Email) VALUES (1, 3, 'zeta@kx.es')");
    Exec("INSERT INTO HistEmail (Id_HistEmail, Id_User, Email) VALUES (2, 3, 'alba@kx.es')");
    Exec("INSERT INTO HistEmail (Id_HistEmail, Id_User, Email) VALUES (3, 4, 'rita@kx.es')");
    Open();
    auto Mails = [this] {
        QStringList Out;
        ado::DataSet& H = Access->HistEmail();
        for (H.first(); !H.eof(); H.next())
            Out << H.asString("Email");
        return Out;
    };
    ASSERT_TRUE(Access->SelectHistEmail(3));
    EXPECT_EQ(Mails(), (QStringList{"alba@kx.es", "zeta@kx.es"}));
    EXPECT_TRUE(Access->DeleteHistEmail(" WHERE Id_HistEmail = 2"));
    ASSERT_TRUE(Access->SelectHistEmail(3));
    EXPECT_EQ(Mails(), (QStringList{"zeta@kx.es"}));
    EXPECT_TRUE(Access->DeleteHistEmail(" WHERE Id_User = 3"));
    EXPECT_FALSE(Access->SelectHistEmail(3));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM HistEmail"), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, UsersAccessTest, ::testing::Values(maDirectAccess, maSOAPAccess),
                         [](const auto& Info) { return std::string(ModeName(Info.param)); });

}  // namespace
