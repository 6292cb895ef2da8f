#include "TextRules.h"

QString TrimBlanks(const QString& Text)
{
    qsizetype first = 0;
    qsizetype last = Text.size();
    while (first < last && Text.at(first).unicode() <= 32) {
        ++first;
    }
    while (last > first && Text.at(last - 1).unicode() <= 32) {
        --last;
    }
    return Text.mid(first, last - first);
}

QString UpperCaseAZ(const QString& Text)
{
    QString result = Text;
    for (QChar& c : result) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
            c = QChar(c.unicode() - 'a' + 'A');
        }
    }
    return result;
}
