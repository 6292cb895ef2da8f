// The QApplication of a test program, made once however many tests and fixtures ask for it.
#pragma once

#include <gtest/gtest.h>

class QApplication;

namespace kxtest {

// The process's QApplication, made on the first call with Name as the program's name
// (offscreen unless QT_QPA_PLATFORM says otherwise: the test main sets it).
QApplication& EnsureApplication(const char* Name);

// Makes the application before the first test and deletes it after the last:
//   const auto* const Environment =
//       ::testing::AddGlobalTestEnvironment(new kxtest::ApplicationEnvironment("name"));
class ApplicationEnvironment : public ::testing::Environment {
public:
    explicit ApplicationEnvironment(const char* Name) : Name_(Name) {}
    void SetUp() override;
    void TearDown() override;

private:
    const char* Name_;
};

}  // namespace kxtest
