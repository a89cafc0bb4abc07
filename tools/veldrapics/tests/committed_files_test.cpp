// The committed picture files are exactly what the generator draws now, and the CMake list
// hands every one of them to the module under its resource number.
#include "picture_files.h"
#include "pictures.h"
#include "unit_layout.h"
#include "whole_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

// Lists plain file names in the folder only, of any kind. Subfolders are not entered.
std::set<std::string> FileNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A read failure is recorded as a non-fatal failure, and the result is an empty vector.
std::vector<uint8_t> Bytes(const std::filesystem::path& path) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadFile(path.string(), bytes)) << path;
    return bytes;
}

TEST(CommittedPictures, AreWhatTheGeneratorDrawsByteForByte) {
    // A fresh folder, so files from an earlier run cannot make the comparison pass.
    TempFolder fresh("veldrapics-regenerated");
    std::string error;
    // ASSERT stops the test here, because comparing against a half-written folder would only
    // produce noise.
    ASSERT_TRUE(WritePictureFiles(fresh.Path().string(), MakeVeldraPictures(), error)) << error;

    const std::filesystem::path committed = VELDRA_PICTURES_DIR;
    const std::set<std::string> drawn = FileNames(fresh.Path());
    // A stale file left from an earlier set would be missed by a one-way comparison.
    EXPECT_EQ(FileNames(committed), drawn)
        << "cdu/pictures differs from the generator's set: rebuild target veldrapics_update";
    for (const std::string& name : drawn) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Bytes(fresh.Path() / name) == Bytes(committed / name))
            << "stale picture: rebuild target veldrapics_update and commit cdu/pictures";
    }
}

TEST(CommittedPictures, CmakeListPairsEveryFileWithItsNumber) {
    std::ifstream file(std::string(VELDRA_PICTURES_DIR) + "/pictures.cmake");
    std::stringstream text;
    text << file.rdbuf();
    const std::string body = text.str();
    ASSERT_NE(body.find("set(VELDRA_BITMAPS"), std::string::npos);

    // Captures the listed number and the number at the start of the file name. For example, "5
    // ${CMAKE_CURRENT_LIST_DIR}/5-a-b.bmp" gives groups "5" and "5".
    const std::regex pair(R"((\d+) \$\{CMAKE_CURRENT_LIST_DIR\}/(\d+)-[a-z0-9-]+\.bmp)");
    std::set<int> numbers;
    for (std::sregex_iterator it(body.begin(), body.end(), pair), end; it != end; ++it) {
        const std::smatch& match = *it;
        EXPECT_EQ(match[1].str(), match[2].str()) << "file listed under another number";
        // The variable text holds no '/', so the first '/' is the one just before the file name.
        const std::string name = match.str().substr(match.str().find('/') + 1);
        EXPECT_TRUE(std::filesystem::exists(std::string(VELDRA_PICTURES_DIR) + "/" + name)) << name;
        // set::insert reports false for a number already seen, which catches duplicate entries.
        EXPECT_TRUE(numbers.insert(std::stoi(match[1].str())).second) << "twice: " << match[1];
    }
    // The list must name exactly 36 distinct numbers.
    EXPECT_EQ(numbers.size(), 36u);
    std::set<int> laidOut;
    // Collects the numbers the layout declares, so the list and the layout must agree in both
    // directions.
    for (const unit::PictureSize& picture : unit::AllPictures())
        laidOut.insert(picture.Number);
    EXPECT_EQ(numbers, laidOut) << "the list and the unit's layout name other pictures";
}

} // namespace
