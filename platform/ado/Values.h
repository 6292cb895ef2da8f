// Which QVariant types the layer treats as numbers.
#pragma once

#include <QMetaType>

namespace ado {

inline bool isIntegerType(int typeId)
{
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

inline bool isFloatType(int typeId) { return typeId == QMetaType::Double || typeId == QMetaType::Float; }

}  // namespace ado
