// The filter rules of ParamZudedavo turned into the SQL condition of the poll.
#pragma once

#include <QString>

// The column of rule rows 1 to 5.
QString FilterColumn(int Row);

// FilterSQL from the rule fields of ParamZudedavo; empty while the filter is off.
void BuildFilterSQL();

// The rules as read from a settings file are checked again before BuildFilterSQL: a rule in
// force whose text fails IsLettersAndDigits (or whose condition is unknown) is taken out of force,
// and Report gets one line per rule dropped.
void CheckStoredFilterRules(void (*Report)(const QString& Line));
