#include "TUsersAccess.h"

#include "RequestsSettings.h"
#include "RequestsSqlText.h"

const QStringList TUsersAccess::UserFields = {
    QStringLiteral("Id_User"),  QStringLiteral("UserName"),   QStringLiteral("Password"), QStringLiteral("Administrator"),
    QStringLiteral("Email"),    QStringLiteral("Phone"),      QStringLiteral("Department"), QStringLiteral("Photo"),
    QStringLiteral("Question"), QStringLiteral("Answer"),     QStringLiteral("Group2"),   QStringLiteral("PhoneCode"),
    QStringLiteral("Movil"),    QStringLiteral("SendEmail"),  QStringLiteral("Id_Language"),
};

const QStringList TUsersAccess::Languages = {
    QStringLiteral("ES"), QStringLiteral("EN"), QStringLiteral("FR"), QStringLiteral("IT"), QStringLiteral("PT"),
};

int TUsersAccess::FieldSize(const QString& Field)
{
    static const QHash<QString, int> Sizes = {
        {QStringLiteral("username"), 60}, {QStringLiteral("password"), 10}, {QStringLiteral("email"), 50},
        {QStringLiteral("phone"), 50},    {QStringLiteral("department"), 50}, {QStringLiteral("question"), 100},
        {QStringLiteral("answer"), 100},  {QStringLiteral("group2"), 50},   {QStringLiteral("phonecode"), 5},
        {QStringLiteral("movil"), 50},    {QStringLiteral("id_language"), 4},
    };
    return Sizes.value(Field.toLower(), 0);
}

TUsersAccess::TUsersAccess(QObject* Owner) : QObject(Owner) {}

TUsersAccess::~TUsersAccess() = default;

QString TUsersAccess::LanguageFilter(const QString& Code)
{
    // The code comes from the settings: a quote in it stays inside the literal.
    return QStringLiteral("Where Id_Language = '%1' ").arg(QString(Code).replace(QLatin1Char('\''), QLatin1String("''")));
}

QString TUsersAccess::UserFilter(int IdUser) { return QStringLiteral(" WHERE Id_User = %1 ").arg(IdUser); }

QString TUsersAccess::AdministratorsFilter()
{
    return QStringLiteral(" WHERE Administrator = %1 And Id_Language = '%2' ")
        .arg(AdministratorTrueText(), cfgGenKX9.Idioma.IdIdioma);
}

int TUsersAccess::SetPasswordOfEveryRow(ado::DataSet& Rows, const QString& Password)
{
    int Count = 0;
    for (Rows.first(); !Rows.eof(); Rows.next()) {
        Rows.edit();
        Rows.setValue(QStringLiteral("Password"), Password);
        Rows.post();
        ++Count;
    }
    return Count;
}

QVariantList TUsersAccess::EnteredValues(const ado::DataSet& U)
{
    QVariantList Entered;
    for (const QString& F : UserFields)
        Entered.append(U.fieldIndex(F) >= 0 ? U.value(F) : QVariant());
    return Entered;
}

bool TUsersAccess::OtherAdministratorExists() const
{
    const ado::DataSet* U = DataSourceUsers_;
    if (!U || !U->active() || U->isEmpty())
        return false;
    const int IdField = U->fieldIndex(QStringLiteral("Id_User"));
    const int AdminField = U->fieldIndex(QStringLiteral("Administrator"));
    if (IdField < 0 || AdminField < 0)
        return false;
    const QVariant Selected = U->value(IdField);
    // The loaded rows are read in place: the cursor and the grid stay where they are.
    for (const ado::Row& Row : U->rows())
        if (Row.value(AdminField).toBool() && Row.value(IdField).toLongLong() != Selected.toLongLong())
            return true;
    return false;
}

void TUsersAccess::ReenterRow(int Mode, const QVariantList& Entered)
{
    ado::DataSet& U = UsersDataSet();
    if (Mode == 2 && U.locate(QStringLiteral("Id_User"), Entered.value(0)))
        U.edit();
    else
        U.append();
    for (int F = 0; F < UserFields.size(); ++F)
        if (U.fieldIndex(UserFields[F]) >= 0)
            U.setValue(UserFields[F], Entered[F]);
}

void TUsersAccess::ReplicateToLanguages(int Mode)
{
    const QString Current = cfgGenKX9.Idioma.IdIdioma;
    for (const QString& Code : Languages) {
        if (Code == Current)
            continue;
        ado::DataSet* Temp = nullptr;
        // A language without any user gets no copy.
        if (UsersOfLanguage(Code, Temp) && Temp)
            CopyToLanguage(Mode, Code, *Temp);
    }
}

void TUsersAccess::CopyToLanguage(int Mode, const QString& Code, ado::DataSet& Temp)
{
    const ado::DataSet& U = UsersDataSet();
    if (Mode == 1) {
        Temp.append();
    } else {
        Temp.first();
        if (Temp.locate(QStringLiteral("Id_User"), U.value(QStringLiteral("Id_User"))))
            Temp.edit();
        else
            Temp.append();
    }
    for (const QString& F : UserFields) {
        if (U.fieldIndex(F) < 0 || Temp.fieldIndex(F) < 0)
            continue;
        if (F.toUpper() == QLatin1String("ID_LANGUAGE"))
            Temp.setValue(F, Code);
        else
            Temp.setValue(F, U.value(F));
    }
    StoreCopy(Temp);
}
