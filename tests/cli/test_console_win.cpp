// velmora-calc's output to a Windows console: a console of this test's own, at code page 932,
// is written characters, so its screen holds the Japanese text as it was meant, also where a
// character was cut between two writes; the same text written as bytes would be read in the
// console's code page.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

#include "cli/output.h"
#include "platform/process.h"

using velmora::cli::CheckedOutput;

namespace {

// The characters of the console's first `n` cells of row `row`.
std::wstring Row(HANDLE console, SHORT row, DWORD n) {
    std::wstring text(n, L'\0');
    DWORD read = 0;
    if (!::ReadConsoleOutputCharacterW(console, text.data(), n, COORD{0, row}, &read)) return {};
    text.resize(read);
    return text;
}

TEST(ConsoleOutput, AConsoleAtCodePage932IsWrittenItsCharacters) {
    ::FreeConsole();
    ASSERT_TRUE(::AllocConsole());
    // Wine makes a console only where it has a display; the run on a virtual X server
    // (VELMORA_CONSOLE_TEST=1, tests/cli/console_under_x.sh) must have one.
    if (::GetConsoleOutputCP() == 0 &&
        !::GetEnvironmentVariableW(L"VELMORA_CONSOLE_TEST", nullptr, 0))
        GTEST_SKIP() << "no console can be made here";
    if (::GetConsoleOutputCP() != 932) {
        ASSERT_TRUE(::SetConsoleOutputCP(932)) << "code page " << ::GetConsoleOutputCP();
    }
    const HANDLE console =
        ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(console, INVALID_HANDLE_VALUE);
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(console), _O_BINARY);
    ASSERT_GE(fd, 0);
    std::FILE* file = ::_fdopen(fd, "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(velmora::Is_console(file));

    const std::string line = "流れの領域 - 遷移流\r\n";
    {
        CheckedOutput buffer(file);
        std::ostream out(&buffer);
        out << line.substr(0, 4);  // 流 whole and the first byte of れ
        out << line.substr(4);
        out.flush();
        EXPECT_TRUE(buffer.failure().empty()) << buffer.failure();
    }
    // A wide character takes two cells of the screen, which a console may read back as the
    // character twice: the blanks and the repeats aside, the row reads the text.
    auto plain = [](std::wstring text) {
        text.erase(std::remove(text.begin(), text.end(), L' '), text.end());
        text.erase(std::unique(text.begin(), text.end()), text.end());
        return text;
    };
    const std::wstring want = plain(L"流れの領域 - 遷移流");
    const std::wstring shown = plain(Row(console, 0, 40));
    EXPECT_EQ(shown.substr(0, want.size()), want);
    // Files and pipes are no consoles.
    std::FILE* other = std::tmpfile();
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(velmora::Is_console(other));
    std::fclose(other);
    std::fclose(file);
    ::FreeConsole();
}

}  // namespace
