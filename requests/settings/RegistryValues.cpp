#include "RegistryValues.h"

#include <iterator>

namespace {

// One root: opens the key with creation and reads the value (empty when missing).
bool ReadFrom(reg::Root Root, const QString& Key, const QString& Name, QString& Value)
{
    reg::RegistryKey key;
    if (!key.open(Root, Key, true)) {
        return false;
    }
    Value = key.readString(Name).value_or(QString());
    return true;
}

}  // namespace

QString SectionName(quint8 Section)
{
    static const char* const names[] = {"Configuration", "COMPANY", "USER",   "OTConfiguration",
                                        "KXINTERFACE",   "Report",  "GENERAL"};
    return Section < std::size(names) ? QString::fromLatin1(names[Section]) : QString();
}

bool ReadRegistryValueOpened(const QString& Key, const QString& Name, bool UserOnly, QString& Value)
{
    Value.clear();
    bool opened = false;
    if (!UserOnly) {
        opened = ReadFrom(reg::Root::LocalMachine, Key, Name, Value);
    }
    if (UserOnly || Value.isEmpty()) {
        opened = ReadFrom(reg::Root::CurrentUser, Key, Name, Value) || opened;
    }
    return opened;
}

void ReadRegistryValue(const QString& Key, const QString& Name, bool UserOnly, QString& Value)
{
    ReadRegistryValueOpened(Key, Name, UserOnly, Value);
}

bool WriteRegistryValue(const QString& Key, const QString& Name, const QString& Value)
{
    reg::RegistryKey key;
    return key.open(reg::Root::CurrentUser, Key, true) && key.writeString(Name, Value);
}

bool DeleteRegistryValue(const QString& Key, const QString& Name)
{
    // True when the value is gone afterwards, also when there was none.
    reg::RegistryKey key;
    if (!key.open(reg::Root::CurrentUser, Key, true)) {
        return false;
    }
    if (key.deleteValue(Name)) {
        return true;
    }
    for (const QString& existing : key.valueNames()) {
        if (existing.compare(Name, Qt::CaseInsensitive) == 0) {
            return false;
        }
    }
    return true;
}
