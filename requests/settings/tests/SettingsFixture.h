// The fixture of the settings tests: a private registry (both roots) and a data folder.
#pragma once

#include "RequestsSettings.h"
#include "Registry.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kxsettingstest {

using kxtest::ScopedEnv;

inline const QString ConfigKey = QStringLiteral("\\Software\\KXSoftware\\KX9\\Configuration");

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cfgGenKX9 = TcfgGenKX9();
        SetSoapAccessCheck(nullptr);
        QDir().mkpath(data());
    }
    void TearDown() override { SetSoapAccessCheck(nullptr); }

    QString data() const { return dir.filePath("data"); }
    QString cfg() const { return data() + "/Requests.cfg"; }

    static void setValue(reg::Root root, const QString& name, const QString& value)
    {
        reg::RegistryKey key;
        ASSERT_TRUE(key.open(root, ConfigKey, true));
        ASSERT_TRUE(key.writeString(name, value));
    }

    QTemporaryDir dir;
    ScopedEnv home{"XDG_CONFIG_HOME", dir.filePath("home")};
    ScopedEnv dirs{"XDG_CONFIG_DIRS", dir.filePath("etc")};
};

}  // namespace kxsettingstest
