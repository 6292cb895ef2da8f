#include "FilterRules.h"

#include "modPublic.h"

#include <QCoreApplication>

QString FilterColumn(int Row)
{
    static const char* const Columns[] = {"", "Users.UserName", "Users.Department", "Users.Group2",
                                          "Request.Description", "Request.Urgent"};
    return Row >= 1 && Row <= FilterRuleCount ? QLatin1String(Columns[Row]) : QString();
}

namespace {

QString Term(int Row)
{
    const TParamZudedavo& P = ParamZudedavo;
    const QString Column = FilterColumn(Row);
    const QString& Value = P.ItemValue[Row];
    auto Q = [](const QString& V) { return QuotedStr(V); };
    switch (P.ItemCond[Row]) {
    case 1: return QStringLiteral("(%1 like %2)").arg(Column, Q(QLatin1Char('%') + Value + QLatin1Char('%')));
    case 2: return QStringLiteral("(NOT %1 like %2)").arg(Column, Q(QLatin1Char('%') + Value + QLatin1Char('%')));
    case 3: return QStringLiteral("(%1 = %2)").arg(Column, Q(Value));
    case 4: return QStringLiteral("(NOT %1 = %2)").arg(Column, Q(Value));
    case 5: return QStringLiteral("(%1 like %2)").arg(Column, Q(Value + QLatin1Char('%')));
    case 6: return QStringLiteral("(%1 like %2)").arg(Column, Q(QLatin1Char('%') + Value));
    default: return {};
    }
}

}  // namespace

void BuildFilterSQL()
{
    TParamZudedavo& P = ParamZudedavo;
    QString Result;
    if (!P.FilterActive) {
        P.FilterSQL.clear();
        return;
    }
    const QString Joiner = P.FilterKind == 1 ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
    auto Add = [&](const QString& T) {
        if (T.isEmpty())
            return;
        Result += Result.isEmpty() ? T : Joiner + T;
    };
    for (int Row = 1; Row <= 4; ++Row)
        if (P.ItemActive[Row])
            Add(Term(Row));
    if (P.ItemActive[5])
        Add((P.ItemCond[5] != 0 ? QStringLiteral("(%1 = -1)") : QStringLiteral("(%1 = 0)")).arg(FilterColumn(5)));
    P.FilterSQL = Result;
}

void CheckStoredFilterRules(void (*Report)(const QString& Line))
{
    TParamZudedavo& P = ParamZudedavo;
    for (int Row = 1; Row <= 4; ++Row) {
        if (!P.ItemActive[Row])
            continue;
        QString Msg;
        const bool CondOk = P.ItemCond[Row] >= 1 && P.ItemCond[Row] <= 6;
        if (CondOk && IsLettersAndDigits(P.ItemValue[Row].trimmed(), Msg))
            continue;
        P.ItemActive[Row] = false;
        if (Report)
            Report(QCoreApplication::translate("FilterRules", "Zudedavo.grt: la regla %1 del filtro se descartó: %2")
                       .arg(Row)
                       .arg(CondOk ? Msg : QCoreApplication::translate("FilterRules", "condición desconocida.")));
    }
}
