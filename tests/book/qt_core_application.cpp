#include <gtest/gtest.h>

#include <QCoreApplication>

// Qt SQL loads its SQLite driver as a plug-in, which needs an application
// object: one for the whole test program.
namespace qt_core_application {

class Application : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QCoreApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[10] = "test_book";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> app_;
};

const ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new Application);

}  // namespace qt_core_application
