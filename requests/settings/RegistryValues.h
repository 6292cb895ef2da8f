// String values of the registry as the request programs read and write them.
#pragma once

#include "Registry.h"  // reg::RegistryError, raised by the reads

#include <QString>
#include <QtGlobal>

inline const QString RegistryKeyKX9 = QStringLiteral("\\Software\\KXSoftware\\KX9\\");

// 0 "Configuration", 1 "COMPANY", 2 "USER", 3 "OTConfiguration", 4 "KXINTERFACE", 5 "Report",
// 6 "GENERAL"; empty for other numbers.
QString SectionName(quint8 Section);

// The string value Name of Key ("\Software\..."), from the local machine first, then from the
// current user (only there with UserOnly); each key is opened with creation. Empty when
// neither gives one. Throws reg::RegistryError for a value that is not a string.
void ReadRegistryValue(const QString& Key, const QString& Name, bool UserOnly, QString& Value);
// The same; answers whether either key could be opened.
bool ReadRegistryValueOpened(const QString& Key, const QString& Name, bool UserOnly, QString& Value);
// Under the current user, creating the key; answer True in every case.
bool WriteRegistryValue(const QString& Key, const QString& Name, const QString& Value);
bool DeleteRegistryValue(const QString& Key, const QString& Name);
