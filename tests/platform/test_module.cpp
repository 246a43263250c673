// The one loader of the plot's modules: the module's whole path in the platform's own form, its
// entry, and the words both front ends say when either cannot be had.
#include <gtest/gtest.h>

#include <QDir>
#include <string>

#include "platform/module.h"
#include "tests/support/temp_folder.h"

using namespace velmora;
using velmora::test::TempFolder;

namespace {

std::string Missing_text(const QString& path) {
    return "グラフを表示できません。部品 " + QDir::toNativeSeparators(path).toStdString() +
           " を読み込めませんでした。";
}

TEST(PlotEntry, AModuleThatCannotBeLoadedIsNamedByItsWholePath) {
    TempFolder folder;
    folder.Write("not_a_module.so", "not a shared object\n");
    const std::string dir = folder.Dir().toStdString();
    struct Case {
        std::string folder;  // as a front end hands it over
        const char* file;
    };
    const Case cases[] = {{dir, "none.so"}, {dir + "/", "none.so"}, {dir, "not_a_module.so"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder + " " + c.file);
        const PlotEntry entry = Plot_entry(c.folder, c.file, "velmora_plot_window");
        EXPECT_EQ(entry.address, nullptr);
        EXPECT_EQ(entry.missing.title, "エラー");
        EXPECT_EQ(entry.missing.icon, MsgIcon::Error);
        EXPECT_EQ(entry.missing.text, Missing_text(folder.Path(QString::fromLatin1(c.file))));
        EXPECT_FALSE(entry.why.empty());
    }
}

// A library every system has stands for a module: its entry found, or the same words for an
// entry it lacks.
TEST(PlotEntry, TheEntryOfALoadedModuleOrTheWordsForOneItLacks) {
#ifdef _WIN32
    const std::string folder = QDir::rootPath().toStdString() + "windows/system32";
    const char* const file = "kernel32.dll";
    const char* const present = "GetLastError";
#else
    const std::string folder = "/lib/x86_64-linux-gnu";
    const char* const file = "libm.so.6";
    const char* const present = "cos";
#endif
    const PlotEntry found = Plot_entry(folder, file, present);
    EXPECT_NE(found.address, nullptr) << found.why;
    EXPECT_TRUE(found.missing.text.empty());
    const PlotEntry lacking = Plot_entry(folder, file, "velmora_plot_window");
    EXPECT_EQ(lacking.address, nullptr);
    EXPECT_EQ(lacking.missing.text,
              Missing_text(QString::fromStdString(folder) + QLatin1Char('/') + file));
    EXPECT_FALSE(lacking.why.empty());
}

}  // namespace
