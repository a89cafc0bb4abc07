// Gives every test case a working folder of its own, so that tests running at once (CTest -j)
// never see or delete each other's files.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// Each test starts in <folder the program was started in>/<Suite.Name>, emptied of what the
// same test left on an earlier run; no other test uses that folder.
class OwnTestFolder : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo& test) override {
        const std::filesystem::path folder = Base / FolderName(test);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    void OnTestEnd(const ::testing::TestInfo&) override { std::filesystem::current_path(Base); }

  private:
    static std::string FolderName(const ::testing::TestInfo& test) {
        std::string name = std::string(test.test_suite_name()) + "." + test.name();
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-')
                c = '_';
        return name;
    }

    const std::filesystem::path Base = std::filesystem::current_path();
};

const bool Registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new OwnTestFolder);
    return true;
}();

} // namespace
