// The class library's text rules, which stored answers, passwords and codes are compared by.
#pragma once

#include <QString>

// Without the blanks and control characters (code 32 and below) at both ends.
QString TrimBlanks(const QString& Text);
// Only the letters a to z upper-cased, every other character as it is.
QString UpperCaseAZ(const QString& Text);
