// velmora-calc's standard output: a character cut between two writes waits for its rest (what
// a Windows console, which is written characters, needs), and a file gets the bytes as given.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "cli/output.h"

using velmora::cli::CheckedOutput;
using velmora::cli::Whole_utf8;

namespace {

TEST(WholeUtf8, AnIncompleteLastCharacterWaits) {
    const struct {
        std::string text;
        std::size_t whole;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"a\xE3", 1},                 // the lead byte of あ alone
        {"a\xE3\x81", 1},             // two of its three bytes
        {"a\xE3\x81\x82", 4},         // あ whole
        {"\xC3", 0},                  // é cut after its lead
        {"\xC3\xA9", 2},              // é whole
        {"\xF0\x9F\x98", 0},          // three of a four-byte character
        {"\xF0\x9F\x98\x80", 4},      // and whole
        {"\x80\x80", 2},              // continuation bytes of no character
        {"\xC3\xA9\x80", 3},          // one too many after a whole character
        {"\xFF", 1},                  // no character starts with it
        {"\xE6\xB0\x97\xE4\xBD", 3},  // 気 whole, then 体 cut
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Whole_utf8(c.text.data(), c.text.size()), c.whole)
            << testing::PrintToString(c.text);
    }
}

// A file (as a pipe) gets every byte in order, however the text was cut into writes.
TEST(CheckedOutput, AFileGetsTheBytesAsGivenWhereverTheWritesAreCut) {
    const std::string text = "気体A：N2\t1.0000E-05 m\r\n";
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        {
            CheckedOutput buffer(file);
            std::ostream out(&buffer);
            out << text.substr(0, cut);
            out << text.substr(cut);
            out.flush();
            EXPECT_TRUE(buffer.failure().empty()) << buffer.failure();
        }
        std::rewind(file);
        std::string back(text.size() + 8, '\0');
        back.resize(std::fread(back.data(), 1, back.size(), file));
        std::fclose(file);
        EXPECT_EQ(back, text) << "cut at " << cut;
    }
}

}  // namespace
