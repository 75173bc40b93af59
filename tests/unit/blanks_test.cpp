// What counts as a blank: the space and the tab, in a character and in a
// whole text.
#include "platform/blanks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Blanks, OnlySpacesAndTabsAreBlank) {
    const struct {
        const char* name;
        std::string text;
        bool blank;
    } kRows[] = {
        {"empty", "", true},
        {"a space", " ", true},
        {"a tab", "\t", true},
        {"spaces and tabs", " \t \t  ", true},
        {"a letter among blanks", "  x ", false},
        {"a line feed", " \n", false},
        {"a carriage return", "\r", false},
        {"a no-break space of Windows-1252", "\xA0", false},
        {"a NUL is no blank", std::string(" \0 ", 3), false},
        {"vertical tab and form feed", "\v\f", false},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(platform::IsBlank(row.text), row.blank);
        if (row.text.size() == 1) {
            EXPECT_EQ(platform::IsBlank(row.text[0]), row.blank);
        }
    }
}

} // namespace
