// The committed formula pictures as the tests see them: raw bytes and one test case per picture.
#pragma once

#include "FormulaLayout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include "FileBytes.h"
#include <string>
#include <vector>

namespace formulatest {

inline std::vector<uint8_t> readCommitted(const formulas::Picture& picture)
{
    return files::readBytes(std::string(FORMULA_DIR) + "/" + std::string(picture.file));
}

// Test cases take a picture's index and are named after its file: "image1" to "image4".
class EachPicture : public testing::TestWithParam<size_t> {
protected:
    const formulas::Picture& picture() const { return formulas::pictures[GetParam()]; }
};

inline std::string pictureName(const testing::TestParamInfo<size_t>& info)
{
    const std::string_view file = formulas::pictures[info.param].file;
    return std::string(file.substr(0, file.find('.')));
}

}  // namespace formulatest
