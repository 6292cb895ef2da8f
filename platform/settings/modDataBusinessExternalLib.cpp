#include "modDataBusinessExternalLib.h"

#include <QString>

#include <iterator>

void TDataBusinessExternalLib::GetDefaultDirectory(quint8 Kind, QVariant& Value)
{
    static const char* const texts[] = {"/BasesMDB",    "/Reports",     "/Backup",   nullptr,     "/Temp",
                                        "Requests.mdb", "Requests.cfg", "error.log", "DllsLN.dat"};
    if (Kind < std::size(texts) && texts[Kind]) {
        Value = QString::fromLatin1(texts[Kind]);
    }
}
