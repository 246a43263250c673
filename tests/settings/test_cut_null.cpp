// Cut_null: a text as a fixed-size character buffer holds it.
#include <gtest/gtest.h>

#include <QString>
#include <utility>

#include "settings/cut_null.h"
#include "tests/support/qt_print.h"

using namespace velmora;

namespace {

// Cut_null keeps what stands before the first NUL and returns a text without one unchanged; the
// explicit lengths keep each NUL and its tail inside the QString.
TEST(CutNull, CutsAtTheFirstNul) {
    const std::pair<QString, QString> cases[] = {
        {"abc", "abc"},
        {QString::fromUtf16(u"12\0  ", 5), "12"},
        {QString::fromUtf16(u"\0x", 2), ""},
        {QString::fromUtf16(u"a\0b\0", 4), "a"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Cut_null(text), expected) << text.size();
}

}  // namespace
