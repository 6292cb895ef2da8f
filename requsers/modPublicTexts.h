// Text rules of the login and the password reminder.
#pragma once

#include <QString>

// Only the letters a to z in upper case; every other character as it is.
QString UpperCaseAZ(const QString& Text);
// Without the blanks and control characters (code 32 and below) at both ends.
QString TrimBlanks(const QString& Text);
