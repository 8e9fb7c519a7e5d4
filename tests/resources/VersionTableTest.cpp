// The version table of the resource tool: what it takes as written, and the lines it refuses.
#include "VersionTable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

const std::string complete = "file-version = 1.2.3.4\n"
                             "product-version = 5.6.7.8\n"
                             "flags-mask = 0x3F\n"
                             "flags = 0\n"
                             "os = 4\n"
                             "file-type = 1\n"
                             "file-subtype = 0\n"
                             "file-date = 0x100000002\n"
                             "language = 0x0419\n"
                             "code-page = 1251\n";

TEST(VersionTable, ReadsTheFixedPartAndStringsInOrder)
{
    // A comment line ending in CR LF and an empty line come first and must be accepted; string
    // values keep their doubled and trailing spaces exactly as written.
    rt::resources::VersionValues values =
        parseVersionTable("# comment\r\n\n" + complete + "string B = two  words  \nstring A = 1\n");
    EXPECT_EQ(values.fixed.fileVersionMs, 0x00010002u);
    EXPECT_EQ(values.fixed.fileVersionLs, 0x00030004u);
    EXPECT_EQ(values.fixed.productVersionLs, 0x00070008u);
    EXPECT_EQ(values.fixed.flagsMask, 0x3Fu);
    // The 64-bit date 0x100000002 splits into its high 32 bits, 1, and its low 32 bits, 2.
    EXPECT_EQ(values.fixed.dateMs, 1u);
    EXPECT_EQ(values.fixed.dateLs, 2u);
    EXPECT_EQ(values.translation, (rt::resources::Translation{0x0419, 1251}));
    // Strings come back in input order, B before A, not sorted by key.
    EXPECT_EQ(values.strings,
        (std::vector<rt::resources::VersionString>{{"B", "two  words  "}, {"A", "1"}}));
}

TEST(VersionTable, RefusedLines)
{
    // Each row pairs an input with a fragment its error must contain. Version parts are capped at
    // 65535 and plain numbers at 4294967295. The last row drops the first line, so the missing
    // name is reported without a line number.
    const std::pair<std::string, const char*> rows[] = {
        {complete + "colour = 1\n", "line 11: unknown name \"colour\""},
        {complete + "os = 4\n", "line 11: \"os\" is given twice"},
        {complete + "string = x\n", "line 11: a string needs a key"},
        {complete + "no equals sign\n", "line 11: expected \"name = value\""},
        {"file-version = 1.0.0\n", "line 1: a version is four numbers joined by dots"},
        {"file-version = 1.0.0.65536\n", "line 1: \"65536\" is not a number up to 65535"},
        {"os = 0x100000000\n", "line 1: \"100000000\" is not a number up to 4294967295"},
        {"os = four\n", "line 1: \"four\" is not a number"},
        {complete.substr(complete.find('\n') + 1), "\"file-version\" is missing"},
    };
    for (const auto& [text, error] : rows) {
        SCOPED_TRACE(error);
        try {
            parseVersionTable(text);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            // Matching a substring lets the message carry more text around the expected fragment.
            EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << e.what();
        }
    }
}

}
