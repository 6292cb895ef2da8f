#include "AdoError.h"

namespace ado {

Error::Error(QString className, QString message)
    : className_(std::move(className)), message_(std::move(message)), what_(message_.toUtf8())
{
}

}  // namespace ado
