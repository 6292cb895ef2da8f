// The small routines: the rule-text and address checks, the filter condition and the mode check.
#include "FilterRules.h"
#include "modPublic.h"
#include "modPublicEmail.h"
#include "RegistryValues.h"
#include "RequestsSettings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(IsLettersAndDigits, AcceptsOnlyBlanksDigitsLettersAndTheAccentedVowels)
{
    struct Case {
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {"", false},
        {"Ana María Ñúñez 42", true},
        {"ÁÉÍÓÚ àèìòù ñ Ñ 09 az AZ", true},
        {"Peña Muñoz", true},
        {"O'Brien", false},
        {"guion-medio", false},
        {"Pingüino", false},
        {"50%", false},
        {"a_b", false},
        {"tab\there", false},
    };
    for (const Case& c : cases) {
        QString msg = "old";
        const QString text = QString::fromUtf8(c.text);
        const bool expected = c.ok;
        EXPECT_EQ(IsLettersAndDigits(text, msg), expected) << c.text;
        EXPECT_EQ(msg, expected ? QString() : QString::fromUtf8("Solo está permitido escribir letras y números."))
            << c.text;
    }
}

TEST(IsValidEmail, LengthAtSignAndFullStopRules)
{
    const QString shortMsg = QString::fromUtf8("El correo electrónico está mal escrito. Es muy corto.");
    const QString longMsg = QString::fromUtf8("El correo electrónico está mal escrito. Es demasiado largo.");
    const QString atMsg = QString::fromUtf8("El correo electrónico está mal escrito. Debe contener un @.");
    const QString syntaxMsg = QString::fromUtf8("El correo electrónico está mal escrito. Sintaxis incorrecta.");
    struct Case {
        QString address;
        QString msg;
    };
    const Case cases[] = {
        {"", QString::fromUtf8("Debe teclear el correo electrónico...")},
        {"ab@c.d", {}},
        {"abc@d.", {}},  // full stop two places after the at sign, as last character
        {"a@b.c", shortMsg},
        {"abcdef", atMsg},
        {"a@b@c.d", atMsg},
        {"abc@.de", syntaxMsg},
        {"abc@def", syntaxMsg},
        {"a.b@cde", syntaxMsg},
        {QString(248, 'a') + "@b.com", {}},   // 254
        {QString(249, 'a') + "@b.com", longMsg},  // 255
    };
    for (const Case& c : cases) {
        QString msg = "old";
        EXPECT_EQ(IsValidEmail(c.address, msg), c.msg.isEmpty()) << c.address.toStdString();
        EXPECT_EQ(msg, c.msg) << c.address.toStdString();
    }
}

void SetRow(int row, bool active, int cond, const QString& value = {})
{
    ParamZudedavo.ItemActive[row] = active;
    ParamZudedavo.ItemCond[row] = cond;
    ParamZudedavo.ItemValue[row] = value;
}

TEST(BuildFilterSQL, TermsJoinedByTheKindOfTheRules)
{
    ParamZudedavo = TParamZudedavo();
    ParamZudedavo.FilterActive = true;
    ParamZudedavo.FilterKind = 2;
    SetRow(1, true, 1, "Ana");
    SetRow(5, true, 1);
    SetRow(6, true, 3, "never");  // rows 6 to 9 never take part
    BuildFilterSQL();
    EXPECT_EQ(ParamZudedavo.FilterSQL, "(Users.UserName like '%Ana%') OR (Request.Urgent = -1)");

    ParamZudedavo = TParamZudedavo();
    ParamZudedavo.FilterActive = true;
    ParamZudedavo.FilterKind = 1;
    SetRow(2, true, 3, "Ventas");
    SetRow(3, false, 2, "ignored");
    SetRow(4, true, 6, " fuga ");
    BuildFilterSQL();
    EXPECT_EQ(ParamZudedavo.FilterSQL, "(Users.Department = 'Ventas') AND (Request.Description like '% fuga ')");

    struct Case {
        int cond;
        const char* term;
    };
    const Case conds[] = {
        {1, "(Users.Group2 like '%x%')"},  {2, "(NOT Users.Group2 like '%x%')"}, {3, "(Users.Group2 = 'x')"},
        {4, "(NOT Users.Group2 = 'x')"},   {5, "(Users.Group2 like 'x%')"},      {6, "(Users.Group2 like '%x')"},
    };
    for (const Case& c : conds) {
        ParamZudedavo = TParamZudedavo();
        ParamZudedavo.FilterActive = true;
        ParamZudedavo.FilterKind = 1;
        SetRow(3, true, c.cond, "x");
        SetRow(5, true, 0);
        BuildFilterSQL();
        EXPECT_EQ(ParamZudedavo.FilterSQL, QString(c.term) + " AND (Request.Urgent = 0)") << c.cond;
    }

    // an apostrophe stays inside its literal; the filter off gives nothing
    ParamZudedavo = TParamZudedavo();
    ParamZudedavo.FilterActive = true;
    ParamZudedavo.FilterKind = 1;
    SetRow(1, true, 3, "O'Brien");
    BuildFilterSQL();
    EXPECT_EQ(ParamZudedavo.FilterSQL, "(Users.UserName = 'O''Brien')");
    ParamZudedavo.FilterActive = false;
    BuildFilterSQL();
    EXPECT_EQ(ParamZudedavo.FilterSQL, "");
}

TEST(CheckAccessMode, RefusesWithoutAMode)
{
    ParamZudedavo = TParamZudedavo();
    QString msg;
    EXPECT_FALSE(CheckAccessMode(msg));
    EXPECT_TRUE(msg.endsWith("\"Virozizeraviv id Oderavovira\". ")) << msg.toStdString();
    ParamZudedavo.RequestsAccessMode = maSOAPAccess;
    EXPECT_TRUE(CheckAccessMode(msg));
    EXPECT_EQ(msg, "");
}

}  // namespace

namespace {

// The data folder from PathRedApplication (local machine first, then current user, else the
// program folder), and the mode of its Requests.cfg compared with case.
TEST(InitParams, DataFolderAndModeFromRegistryAndRequestsCfg)
{
    const QString Key = "\\Software\\KXSoftware\\KX9\\Configuration";
    QTemporaryDir Exe, Data;
    auto Cfg = [](const QString& Folder, const QString& Mode) {
        QFile F(Folder + "/Requests.cfg");
        ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
        F.write(("[DATABASE]\r\nMode=" + Mode + "\r\nPath=" + Folder + "\r\n").toUtf8());
    };
    DeleteRegistryValue(Key, "PathRedApplication");
    Cfg(Exe.path(), "maSOAPAccess");
    InitParams(Exe.path());
    EXPECT_EQ(ParamZudedavo.PathAplicacion, Exe.path());
    EXPECT_EQ(ParamZudedavo.GrtFile, Exe.path() + "/Zudedavo.grt");
    EXPECT_EQ(ParamZudedavo.CdsFile, Exe.path() + "/Zudedavo.cds");
    EXPECT_EQ(ParamZudedavo.RequestsAccessMode, maSOAPAccess);

    // only the current user holds the value: it is taken as stored, trailing delimiter and all
    WriteRegistryValue(Key, "PathRedApplication", Data.path() + "/");
    Cfg(Data.path(), "maDirectAccess");
    InitParams(Exe.path());
    EXPECT_EQ(ParamZudedavo.PathAplicacion, Data.path() + "/");
    EXPECT_EQ(ParamZudedavo.RequestsAccessMode, maDirectAccess);
    EXPECT_EQ(ParamZudedavo.ArchivoSol, Data.path() + "/Requests.mdb");
    EXPECT_EQ(ParamZudedavo.ProveedorOLEDB, "Microsoft.Jet.OLEDB.4.0");

    Cfg(Data.path(), "MADIRECTACCESS");
    InitParams(Exe.path());
    QString Msg;
    EXPECT_FALSE(CheckAccessMode(Msg)) << "another letter case is no mode";
    DeleteRegistryValue(Key, "PathRedApplication");
}

// The settings record checks what the configuration window entered: the first problem wins,
// in the window's order, each with the setting (and rule row) it is on.
TEST(ParamValidate, FindsTheFirstProblemAndItsSetting)
{
    auto Good = [] {
        TParamZudedavo P;
        P.SendPopup = true;
        P.SendEmail = true;
        P.EmailTo = " jefe@example.com ";
        P.TimeOpen = 1;
        P.TimeReload = 180;
        P.FilterActive = true;
        P.FilterKind = 1;
        P.ItemActive[2] = true;
        P.ItemCond[2] = 3;
        P.ItemValue[2] = " Ventas ";
        P.ItemActive[5] = true;
        P.ItemCond[5] = 0;
        return P;
    };
    struct Case {
        const char* name;
        void (*change)(TParamZudedavo&);
        bool account;
        TParamProblem::TSetting setting;
        int row;
        const char* start;
    };
    using P_ = TParamZudedavo;
    const Case cases[] = {
        {"none wrong", [](P_&) {}, true, TParamProblem::None, 0, ""},
        {"no medium", [](P_& P) { P.SendPopup = P.SendEmail = false; P.TimeOpen = 0; }, false,
         TParamProblem::Medium, 0, "Debe seleccionar algún medio"},
        {"no account", [](P_& P) { P.EmailTo.clear(); }, false, TParamProblem::None, 0, "Está mal"},
        {"no address", [](P_& P) { P.EmailTo = "  "; }, true, TParamProblem::EmailTo, 0, "Debe teclear el correo"},
        {"bad address", [](P_& P) { P.EmailTo = "jefe"; }, true, TParamProblem::None, 0, ""},
        {"open below", [](P_& P) { P.TimeOpen = 0; }, true, TParamProblem::TimeOpen, 0, "El tiempo para \"Mantener"},
        {"open above", [](P_& P) { P.TimeOpen = 6; }, true, TParamProblem::TimeOpen, 0, "El tiempo para \"Mantener"},
        {"reload below", [](P_& P) { P.TimeReload = 4; }, true, TParamProblem::TimeReload, 0, "El tiempo para \"Verificar"},
        {"reload above", [](P_& P) { P.TimeReload = 181; }, true, TParamProblem::TimeReload, 0, "El tiempo para \"Verificar"},
        {"no kind", [](P_& P) { P.FilterKind = -1; }, true, TParamProblem::FilterKind, 0, "Debe seleccionar como"},
        {"no condition", [](P_& P) { P.ItemCond[2] = -1; }, true, TParamProblem::ItemCond, 2, "Debe seleccionar el tipo de condición que aplicará al Grupo 1."},
        {"no text", [](P_& P) { P.ItemValue[2] = "   "; }, true, TParamProblem::ItemValue, 2, "Debe teclear el texto que se usará para filtrar el Grupo 1."},
        {"bad text", [](P_& P) { P.ItemValue[2] = "a-b"; }, true, TParamProblem::ItemValue, 2, "Solo está permitido"},
        {"no priority", [](P_& P) { P.ItemCond[5] = -1; }, true, TParamProblem::Priority, 0, "Debe seleccionar el tipo de prioridad."},
        {"rules off", [](P_& P) { P.FilterActive = false; P.FilterKind = -1; P.ItemCond[2] = -1; }, true, TParamProblem::None, 0, ""},
        {"mail off", [](P_& P) { P.SendEmail = false; P.EmailTo = "jefe"; }, false, TParamProblem::None, 0, ""},
    };
    for (const Case& c : cases) {
        TParamZudedavo P = Good();
        c.change(P);
        int Asked = 0;
        TParamProblem Problem;
        const bool Ok = P.Validate([&] { ++Asked; return c.account; }, Problem);
        // "bad address" is the one problem of no setting with the address check's own text
        const bool Expected = !*c.start && c.setting == TParamProblem::None && std::string(c.name) != "bad address";
        EXPECT_EQ(Ok, Expected) << c.name;
        EXPECT_EQ(Asked, P.SendEmail ? 1 : 0) << c.name << ": the account is read only with mail on";
        if (Ok)
            continue;
        EXPECT_EQ(Problem.Setting, c.setting) << c.name;
        EXPECT_EQ(Problem.Row, c.row) << c.name;
        EXPECT_TRUE(Problem.Message.startsWith(QString::fromUtf8(c.start))) << c.name << Problem.Message.toStdString();
        EXPECT_FALSE(Problem.Message.isEmpty()) << c.name;
    }
}

}  // namespace
