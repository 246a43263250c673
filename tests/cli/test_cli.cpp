#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "cli/args.h"
#include "cli/run.h"

using namespace velmora::cli;

namespace {

class Cli : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        Write("gasprop.csv",
              "気体,分子量,σ,ε/k,T0,μ0,d\r\n"
              "N2,28.0,3.8,70.0,0,0,0\r\n"
              "He,4,0,0,0,0,2.6\r\n"
              "nodata,10,0,0,0,0,0\r\n");
    }
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::string Path(const std::string& name) const {
        return dir_.path().toStdString() + "/" + name;
    }
    int Call(std::vector<std::string> args) {
        const Parsed p = Parse_args(args);
        out_.str("");
        err_.str("");
        if (!p.error.empty()) return 2;
        const ReportTime at{2002, 5, 1, 10, 30, 0};
        return velmora::cli::Run(p.options, dir_.path().toStdString() + "/", at, out_, err_);
    }

    QTemporaryDir dir_;
    std::ostringstream out_, err_;
};

}  // namespace

TEST_F(Cli, EveryItemOnPrintsEachResultLineWithItsRegimeAndCaption) {
    // The numbers hang together: 4.9794E-05 m over the length 0.01 m is the Knudsen number
    // 4.9794E-03, below the 0.01 bound and so continuum flow. Gas B is not named, hence the
    // self-diffusion caption.
    ASSERT_EQ(Call({"--unit-pressure", "Torr", "--knudsen", "0.01", "--viscosity", "--diffusion",
                    "1", "300"}),
              0);
    EXPECT_EQ(out_.str(),
              "平均自由行程(m): 4.9794E-05\n"
              "平均自由時間(s): 1.0455E-07\n"
              "平均分子速度(m/s): 4.7629E+02\n"
              "衝突周波数(1/s): 9.5651E+06\n"
              "クヌーセン数(-): 4.9794E-03\n"
              "流れの領域 - 連続流\n"
              "粘性係数(Pa･s): 1.7747E-05\n"
              "自己拡散係数(m2/s): 1.4230E-02\n");
}

TEST_F(Cli, ReportPrintsTheWholeReport) {
    ASSERT_EQ(Call({"--unit-pressure", "Torr", "--knudsen", "0.01", "--viscosity", "--diffusion",
                    "--report", "1", "300"}),
              0);
    // Unlike the plain output, the report repeats the conditions as entered and in the chosen
    // unit, and has no flow regime line.
    EXPECT_EQ(out_.str(),
              "Velmora  Version 2.13\n2002/05/01 10:30:00\n\n[計算条件]\n気体A: N2\n"
              "圧力(Torr): 1\n温度(K): 300\n代表寸法(m): 0.01\n気体B: N2\n\n[計算結果]\n"
              "平均自由行程(m): 4.9794E-05\n平均自由時間(s): 1.0455E-07\n"
              "平均分子速度(m/s): 4.7629E+02\n衝突周波数(1/s): 9.5651E+06\n"
              "クヌーセン数(-): 4.9794E-03\n粘性係数(Pa･s): 1.7747E-05\n"
              "自己拡散係数(m2/s): 1.4230E-02\n");
}

TEST_F(Cli, FailuresPrintTheSystemsTitleAndMessage) {
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    // "--" ends the options, so "-1" is read as a pressure. -273.15 C is 0 K, already out of
    // range, and 1e39 is beyond the largest 32-bit float, about 3.4E+38. The escaped bytes are
    // overlong UTF-8 forms of digits, which must not pass as numbers. One literal is split because
    // a hex escape would otherwise swallow the "0" after it.
    const Case cases[] = {
        {{"", "300"}, 1, "入力エラー: 値を入力してください。 (圧力)\n"},
        {{"--", "-1", "300"}, 1, "入力エラー: 範囲を越えています。 (圧力)\n"},
        {{"1", " "}, 1, "入力エラー: 数値を入力してください。 (温度)\n"},
        {{"--knudsen", "0", "1", "300"}, 1, "入力エラー: 範囲を越えています。 (代表寸法)\n"},
        {{"--unit-temperature", "C", "1", "-273.15"},
         1,
         "入力エラー: 範囲を越えています。 (温度)\n"},
        {{"1e39", "300"}, 1, "エラー: オーバーフローしました。\n"},
        {{"\xc0\xb1", "300"}, 1, "入力エラー: 数値を入力してください。 (圧力)\n"},
        {{"\xe0\x80\xb1", "300"}, 1, "入力エラー: 数値を入力してください。 (圧力)\n"},
        {{"1",
          "3\xf0\x80\x80\xb0"
          "0"},
         1,
         "入力エラー: 数値を入力してください。 (温度)\n"},
        {{"--gas", "nodata", "1", "300"},
         1,
         "リードエラー: データベース'gasprop.csv'に分子データが登録されていません。\n"},
        {{"--gas-b", "nodata", "--diffusion", "1", "300"},
         1,
         "リードエラー: データベース'gasprop.csv'に分子データが登録されていません。\n"},
        {{"--db", "/nonexistent/gasprop.csv", "1", "300"},
         1,
         "リードエラー: データベース'/nonexistent/gasprop.csv'がないか、あるいは不正です。\n"},
        {{"--db", "gases.csv", "1", "300"},
         1,
         "リードエラー: データベース'gases.csv'がないか、あるいは不正です。\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Call(c.args), c.code) << c.args.front();
        EXPECT_EQ(err_.str(), "velmora-calc: " + c.err) << c.args.front();
        EXPECT_EQ(out_.str(), "");
    }
}

TEST_F(Cli, GasBWithoutDataMattersOnlyForDiffusion) {
    EXPECT_EQ(Call({"--gas-b-index", "2", "1", "300"}), 0);
    ASSERT_EQ(Call({"--gas-b", "He", "--diffusion", "1", "300"}), 0);
    EXPECT_NE(out_.str().find("相互拡散係数(m2/s): "), std::string::npos);
}

// What a command line leaves out is the first gas for gas A, gas A for gas B, pascals and
// kelvins: each pair prints the same bytes.
TEST_F(Cli, DefaultsAreTheFirstGasGasAPascalsAndKelvins) {
    struct Case {
        std::vector<std::string> implicit, given;
    };
    // The He pair with --diffusion shows that gas B follows gas A and not the first gas: a default
    // of N2 would print a mutual coefficient instead.
    const Case cases[] = {
        {{"--diffusion", "1", "300"},
         {"--gas-index", "0", "--gas-b", "N2", "--diffusion", "1", "300"}},
        {{"--gas", "He", "--diffusion", "1", "300"},
         {"--gas", "He", "--gas-b", "He", "--diffusion", "1", "300"}},
        {{"--gas", "He", "--viscosity", "2e5", "300"},
         {"--gas", "He", "--unit-pressure", "Pa", "--viscosity", "2e5", "300"}},
        {{"--gas-index", "1", "--report", "1", "300"},
         {"--gas-index", "1", "--unit-temperature", "K", "--report", "1", "300"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Call(c.implicit), 0) << err_.str();
        // Copied because the next Call clears out_.
        const std::string implicit = out_.str();
        ASSERT_EQ(Call(c.given), 0) << err_.str();
        EXPECT_EQ(implicit, out_.str()) << c.given[1];
    }
    // Self-diffusion of gas A unless gas B is named.
    ASSERT_EQ(Call({"--gas", "He", "--diffusion", "1", "300"}), 0);
    EXPECT_NE(out_.str().find("自己拡散係数(m2/s): "), std::string::npos);
}

TEST_F(Cli, UsageErrors) {
    // A sweep takes the place of the pressure, so "1" and "300" after it are one value too many.
    // Counts of 0 and -1 are usage errors here, while a count of 1 is refused later as out of
    // range, with exit code 1.
    const std::vector<std::string> cases[] = {
        {"1"},
        {"1", "2", "3"},
        {"--bogus", "1", "300"},
        {"--unit-pressure", "bar", "1", "300"},
        {"--gas-index"},
        {"--sweep", "1:2", "300"},
        {"--sweep", "1:2:3", "1", "300"},
        {"--sweep", "1:2:0", "300"},
        {"--sweep", "1:2:-1", "300"},
        {"--sweep", "1:2:9223372036854775808", "300"},  // beyond a 64-bit count
    };
    for (const auto& args : cases) EXPECT_EQ(Call(args), 2) << args.front();
    // A name not in the table is a usage error, unlike nodata, which is in the table but cannot be
    // calculated and gives 1.
    EXPECT_EQ(Call({"--gas", "Xe", "1", "300"}), 2);
    // An index names a gas of the table only: past its last gas, or below 0, for either gas.
    const std::vector<std::string> beyond[] = {
        {"--gas-index", "3", "1", "300"},
        {"--gas-index", "-1", "1", "300"},
        {"--gas-b-index", "3", "--diffusion", "1", "300"},
    };
    for (const auto& args : beyond) {
        EXPECT_EQ(Call(args), 2) << args[1];
        EXPECT_EQ(err_.str(),
                  "velmora-calc: no gas at index " + args[1] + "; see velmora-calc --list\n");
        EXPECT_EQ(out_.str(), "");
    }
}

TEST_F(Cli, ListShowsEveryGasWithItsModel) {
    ASSERT_EQ(Call({"--list"}), 0);
    // A gas without data is still listed, so the number shown stays the one --gas-index takes.
    EXPECT_EQ(out_.str(), "0\tN2\t28\tLennard-Jones\n1\tHe\t4\thard sphere\n2\tnodata\t10\tnone\n");
}

TEST_F(Cli, SweepPrintsOneRowPerPressure) {
    ASSERT_EQ(Call({"--knudsen", "0.01", "--sweep", "1e-3:1e3:4", "300"}), 0);
    std::istringstream lines(out_.str());
    std::string header, line;
    std::getline(lines, header);
    EXPECT_EQ(header,
              "圧力(Pa),平均自由行程(m),平均自由時間(s),平均分子速度(m/s),衝突周波数(1/s),"
              "クヌーセン数(-),流れの領域");
    std::vector<std::string> rows;
    while (std::getline(lines, line)) rows.push_back(line);
    ASSERT_EQ(rows.size(), 4u);
    // The ends can be checked by hand from 4.9794E-03 at 1 Torr, or 133.322 Pa, since the Knudsen
    // number goes as 1/pressure: about 664 at 0.001 Pa, free molecular, and 6.6E-04 at 1000 Pa,
    // continuum.
    EXPECT_EQ(rows[0].substr(0, 6), "0.001,");
    EXPECT_EQ(rows[3].substr(0, 5), "1000,");
    EXPECT_NE(rows[0].find(",自由分子流"), std::string::npos);
    EXPECT_NE(rows[3].find(",連続流"), std::string::npos);
    // No row limit: the count is any a 64-bit integer holds.
    EXPECT_EQ(Parse_args({"--sweep", "1:2:9223372036854775807", "300"}).options.sweep->count,
              9223372036854775807LL);
    ASSERT_EQ(Call({"--sweep", "1e-3:1e3:100001", "300"}), 0);
    const std::string many = out_.str();
    // One newline for each of the 100001 rows and one for the header.
    EXPECT_EQ(std::count(many.begin(), many.end(), '\n'), 100002);
    // The search starts before the final newline, so it finds the one that ends the row before
    // last; the last row begins right after it.
    EXPECT_EQ(many.substr(many.rfind('\n', many.size() - 2) + 1, 5), "1000,");
}

// The range is checked as the plot checks its boxes, by the same function, before any row.
TEST_F(Cli, SweepRefusesARangeAsThePlotDoes) {
    const struct {
        const char* range;
        const char* err;
    } cases[] = {
        {"1:1e7:3", "入力エラー: 範囲を越えています。 (圧力の上限)\n"},
        {"0:1:3", "入力エラー: 範囲を越えています。 (圧力の下限)\n"},
        {"2:2.0:3", "入力エラー: 範囲を越えています。 (圧力の上限)\n"},
        {"1e40:1:3", "エラー: オーバーフローしました。 (圧力の下限)\n"},
        {"x:1:3", "入力エラー: 数値を入力してください。 (圧力の下限)\n"},
        {":1:3", "入力エラー: 値を入力してください。 (圧力の下限)\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Call({"--sweep", c.range, "300"}), 1) << c.range;
        EXPECT_EQ(err_.str(), std::string("velmora-calc: ") + c.err) << c.range;
        EXPECT_EQ(out_.str(), "") << c.range;
    }
}

// The pressures where the regime changes, in the unit asked for: worked out apart from the
// engine (P_b = mu sqrt(pi R_s T / 2) / (L Kn_b)) they are 0.497944, 0.0497944 and 0.000497944
// Torr for N2 at 300 K and L = 0.01 m, and those times 133.322 / 101325 in atm.
TEST_F(Cli, BoundariesPrintThePressuresWhereTheRegimeChanges) {
    ASSERT_EQ(Call({"--unit-pressure", "Torr", "--knudsen", "0.01", "--boundaries", "1", "300"}),
              0);
    // Each line is the given pressure times its Knudsen number over the bound: 1 × 4.9794E-03 /
    // 0.01 = 0.49794 Torr, then the same over 0.1 and over 10.
    EXPECT_EQ(out_.str(),
              "連続流/滑り流: 4.9794E-01\n"
              "滑り流/遷移流: 4.9794E-02\n"
              "遷移流/自由分子流: 4.9794E-04\n");
    // From another pressure of the same gas and temperature: the same boundaries.
    ASSERT_EQ(Call({"--unit-pressure", "atm", "--knudsen", "0.01", "--boundaries", "2", "300"}), 0);
    EXPECT_EQ(out_.str(),
              "連続流/滑り流: 6.5519E-04\n"
              "滑り流/遷移流: 6.5519E-05\n"
              "遷移流/自由分子流: 6.5519E-07\n");
    // The conditions are checked as for one calculation.
    EXPECT_EQ(Call({"--knudsen", "0", "--boundaries", "1", "300"}), 1);
    EXPECT_EQ(err_.str(), "velmora-calc: 入力エラー: 範囲を越えています。 (代表寸法)\n");
}

// A gas whose boundary pressures leave the range the display format shows: the window's
// overflow message and exit 1, nothing on the standard output.
TEST_F(Cli, BoundariesBeyondTheDisplayedRangeAreAnOverflow) {
    // The row gives a reference viscosity in place of σ or d. At 1e30 the boundary pressures can
    // pass the float limit while the Knudsen number itself still fits.
    Write("huge.csv",
          "気体,分子量,σ,ε/k,T0,μ0,d\r\n"
          "huge,28.0,0,0,273.15,1e30,0\r\n");
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string out;
    };
    // A boundary pressure goes as 1/length: in Torr, 1e-6 m gives 2.9405E+38, just within a float,
    // and 1e-7 m ten times that, which is too much. The high starting pressures keep the Knudsen
    // number finite, so that the boundaries are what overflows.
    const Case cases[] = {
        {{"--knudsen", "1e-9", "--boundaries", "1e6", "300"}, 1, ""},
        {{"--unit-pressure", "Torr", "--knudsen", "1e-7", "--boundaries", "1e5", "300"}, 1, ""},
        {{"--unit-pressure", "atm", "--knudsen", "1e-9", "--boundaries", "1e3", "300"}, 1, ""},
        {{"--unit-pressure", "Torr", "--knudsen", "1e-6", "--boundaries", "1e4", "300"},
         0,
         "連続流/滑り流: 2.9405E+38\n滑り流/遷移流: 2.9405E+37\n"
         "遷移流/自由分子流: 2.9405E+35\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--db", Path("huge.csv")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // The last argument but one is the pressure, which differs in each case and so identifies
        // it.
        EXPECT_EQ(Call(args), c.code) << c.args[c.args.size() - 2];
        EXPECT_EQ(err_.str(),
                  c.code == 1 ? "velmora-calc: エラー: オーバーフローしました。\n" : "");
        EXPECT_EQ(out_.str(), c.out);
    }
}

// A sweep whose lowest pressure overflows writes no row at all, not the rows before it.
TEST_F(Cli, ASweepThatOverflowsAtItsEndWritesNothing) {
    Write("huge.csv",
          "気体,分子量,σ,ε/k,T0,μ0,d\r\n"
          "huge,28.0,0,0,273.15,1e30,0\r\n");
    // At 1e-9 m the Knudsen number is about 3.9E+35 at 1e6 Pa, but 3.9E+41 at 1 Pa, beyond a
    // float. The first range therefore fails on its last row and the second on its first, and
    // neither may leave a header or rows behind.
    for (const char* range : {"1e6:1:9", "1:1e6:9"}) {
        EXPECT_EQ(Call({"--db", Path("huge.csv"), "--knudsen", "1e-9", "--sweep", range, "300"}),
                  1);
        EXPECT_EQ(out_.str(), "") << range;
        EXPECT_NE(err_.str().find("エラー: オーバーフローしました。"), std::string::npos) << range;
    }
}

// These rules belong to the parser, so neither a gas table nor the fixture is needed. The length
// is given in the later cases so that its own message does not come first, and the last case shows
// that the accepted form gives no error.
TEST(CliArgs, BoundariesNeedTheLengthAndStandAlone) {
    EXPECT_EQ(Parse_args({"--boundaries", "1", "300"}).error,
              "--boundaries needs --knudsen LENGTH");
    EXPECT_EQ(Parse_args({"--knudsen", "0.01", "--boundaries", "--report", "1", "300"}).error,
              "--boundaries goes with neither --sweep nor --report");
    EXPECT_EQ(Parse_args({"--knudsen", "0.01", "--boundaries", "--sweep", "1:2:3", "300"}).error,
              "--boundaries goes with neither --sweep nor --report");
    EXPECT_EQ(Parse_args({"--knudsen", "0.01", "--boundaries", "1", "300"}).error, "");
}

// Outside the dilute-gas limit the results are still printed as computed, with one warning line
// on standard error; inside it, nothing on standard error.
TEST_F(Cli, ADenseGasGetsOneWarningLineAndTheSameOutput) {
    const struct {
        std::vector<std::string> args;
        bool warned;
    } cases[] = {
        {{"--unit-pressure", "atm", "--knudsen", "1e-9", "1000", "300"}, true},
        {{"--unit-pressure", "atm", "--knudsen", "1e-9", "--report", "1000", "300"}, true},
        {{"--unit-pressure", "atm", "--knudsen", "1e-9", "--boundaries", "1000", "300"}, true},
        {{"--unit-temperature", "C", "1", "-273.1499"}, true},
        {{"--gas", "He", "--unit-pressure", "atm", "3000", "300"}, true},
        {{"--unit-pressure", "Torr", "--knudsen", "0.01", "1", "300"}, false},
        {{"--gas", "He", "--unit-pressure", "atm", "10", "300"}, false},
    };
    const std::string kWarning = "velmora-calc: 警告: 希薄気体モデルの適用外: 平均自由行程 ";
    for (const auto& c : cases) {
        const std::string& t = c.args[c.args.size() - 1];
        ASSERT_EQ(Call(c.args), 0) << t;
        const std::string out = out_.str(), err = err_.str();
        if (c.warned) {
            EXPECT_EQ(err.compare(0, kWarning.size(), kWarning), 0) << err;
            EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
        } else {
            EXPECT_EQ(err, "") << t;
        }
        EXPECT_EQ(out.find("警告"), std::string::npos) << t;
        EXPECT_FALSE(out.empty());
    }
    // A sweep is judged by its densest row, whichever end it is at, with one line after the
    // rows that names the pressure above which they are outside; the rows stay as they are. A
    // single result just either side of that pressure agrees.
    const std::string kRows =
        "velmora-calc: 警告: 希薄気体モデルの適用外: 圧力 1.7646E+01 atm より高い行では"
        "平均自由行程 6.5519E-11 m が有効分子直径の10倍 3.7130E-09 m より短く、分子が衝突の"
        "合間に自由に飛ぶという前提が成り立ちません（値はモデルの計算値です）\n";
    const struct {
        std::vector<std::string> args;
        std::string err;
    } sweeps[] = {
        {{"--unit-pressure", "atm", "--sweep", "1:1000:4", "300"}, kRows},
        {{"--unit-pressure", "atm", "--sweep", "1000:1:4", "300"}, kRows},
        {{"--unit-pressure", "atm", "--sweep", "1e-6:1:4", "300"}, ""},
        {{"--unit-pressure", "atm", "17.64", "300"}, ""},
    };
    for (const auto& c : sweeps) {
        ASSERT_EQ(Call(c.args), 0) << c.args[3];
        EXPECT_EQ(err_.str(), c.err) << c.args[3];
        EXPECT_EQ(out_.str().find("警告"), std::string::npos) << c.args[3];
    }
    ASSERT_EQ(Call({"--unit-pressure", "atm", "17.65", "300"}), 0);
    EXPECT_EQ(err_.str().compare(0, kWarning.size(), kWarning), 0) << err_.str();
    ASSERT_EQ(Call(cases[0].args), 0);
    EXPECT_EQ(
        out_.str(),
        "平均自由行程(m): 6.5519E-11\n平均自由時間(s): 1.3756E-13\n平均分子速度(m/s): 4.7629E+02\n"
        "衝突周波数(1/s): 7.2695E+12\nクヌーセン数(-): 6.5519E-02\n流れの領域 - 滑り流\n");
}

// A name is matched as given, else without regard to the case of ASCII letters when exactly one
// gas matches so; names are shown with their control characters escaped.
TEST_F(Cli, GasNamesMatchTheirCaseWhenOneGasDoes) {
    Write("case.csv",
          "気体,分子量,σ,ε/k,T0,μ0,d\r\n"
          "Ar,39.9,3.4,124,0,0,0\r\nAR,40,3.4,124,0,0,0\r\nN2,28.0,3.8,70.0,0,0,0\r\n"
          "\"x\ny\",28.0,3.8,70.0,0,0,0\r\n");
    const std::string db = Path("case.csv");
    const struct {
        const char* name;
        int code;
        const char* gas;  // the gas A the report names, or the error
    } cases[] = {
        {"N2", 0, "N2"},
        {"n2", 0, "N2"},
        {"Ar", 0, "Ar"},
        {"AR", 0, "AR"},
        {"ar", 2,
         "velmora-calc: gas name ar matches Ar and AR but for case; give the exact name or "
         "--gas-index; see velmora-calc --list\n"},
        {"n2 ", 2, "velmora-calc: no gas named n2 ; see velmora-calc --list\n"},
        {"X\nY", 0, "x\ny"},
        {"x\r", 2, "velmora-calc: no gas named x\\r; see velmora-calc --list\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Call({"--db", db, "--gas", c.name, "--report", "1", "300"}), c.code) << c.name;
        if (c.code == 0) {
            EXPECT_NE(out_.str().find(std::string("\n気体A: ") + c.gas + "\n"), std::string::npos)
                << c.name;
        } else {
            EXPECT_EQ(err_.str(), c.gas);
            EXPECT_EQ(out_.str(), "");
        }
    }
    ASSERT_EQ(Call({"--db", db, "--list"}), 0);
    EXPECT_EQ(out_.str(),
              "0\tAr\t39.9\tLennard-Jones\n1\tAR\t40\tLennard-Jones\n2\tN2\t28\tLennard-Jones\n"
              "3\tx\\ny\t28\tLennard-Jones\n");
}

// The records for scripts hold the default output's values under ASCII keys, with SI units.
TEST_F(Cli, RecordsForScripts) {
    ASSERT_EQ(Call({"--format=json", "--gas", "He", "--knudsen", "0.01", "--viscosity",
                    "--diffusion", "--gas-b", "N2", "1", "300"}),
              0);
    const std::string json = out_.str();
    ASSERT_EQ(Call({"--gas", "He", "--knudsen", "0.01", "--viscosity", "--diffusion", "--gas-b",
                    "N2", "1", "300"}),
              0);
    std::istringstream lines(out_.str());
    std::string line;
    std::vector<std::string> shown;
    while (std::getline(lines, line))
        if (line.find("): ") != std::string::npos)
            shown.push_back(line.substr(line.find(": ") + 2));
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_EQ(json,
              "{\"gas\":\"He\",\"pressure_Pa\":1,\"temperature_K\":300,\"length_m\":0.01,"
              "\"mean_free_path_m\":" +
                  shown[0] + ",\"mean_free_time_s\":" + shown[1] +
                  ",\"mean_molecular_speed_m_per_s\":" + shown[2] +
                  ",\"collision_frequency_per_s\":" + shown[3] + ",\"knudsen_number\":" + shown[4] +
                  ",\"regime\":\"transition\",\"viscosity_Pa_s\":" + shown[5] +
                  ",\"diffusion_coefficient_m2_per_s\":" + shown[6] +
                  ",\"gas_b\":\"N2\",\"diffusion\":\"mutual\",\"outside_dilute_limit\":false,"
                  "\"ten_diameters_m\":2.6000E-09}\n");
    // A gas without a diameter says nothing of the limit; a name is a JSON string.
    Write("odd.csv", "気体,分子量,σ,ε/k,T0,μ0,d\r\na\"b\\,28.0,0,0,0,0,0\r\n");
    ASSERT_EQ(Call({"--db", Path("odd.csv"), "--format=json", "--list"}), 0);
    EXPECT_EQ(out_.str(),
              "{\"gases\":[{\"index\":0,\"name\":\"a\\\"b\\\\\",\"molar_mass_g_per_mol\":"
              "28,\"model\":\"none\"}]}\n");
    ASSERT_EQ(Call({"--format=tsv", "--list"}), 0);
    EXPECT_EQ(out_.str(),
              "index\tname\tmolar_mass_g_per_mol\tmodel\n0\tN2\t28\tLennard-Jones\n"
              "1\tHe\t4\thard sphere\n2\tnodata\t10\tnone\n");
    ASSERT_EQ(Call({"--format=tsv", "--unit-pressure", "Torr", "--knudsen", "0.01", "--boundaries",
                    "1", "300"}),
              0);
    std::istringstream tsv(out_.str());
    std::string header, first;
    std::getline(tsv, header);
    std::getline(tsv, first);
    EXPECT_EQ(header.substr(header.find("\tdenser")),
              "\tdenser\tthinner\tknudsen_number\tpressure\tpressure_unit\tpressure_Pa");
    // The boundary in pascals is the one a calculation in pascals prints.
    ASSERT_EQ(Call({"--knudsen", "0.01", "--boundaries", "133.322", "300"}), 0);
    const std::string pascals = out_.str().substr(out_.str().find(": ") + 2, 10);
    EXPECT_EQ(first.substr(first.rfind("\tcontinuum\tslip")),
              "\tcontinuum\tslip\t0.01\t4.9794E-01\tTorr\t" + pascals);
}

// Over a database of the header alone every command that needs a gas is refused with one line
// and prints nothing, whatever names the gas (the default, an index, a name) or is asked of it;
// the list is empty.
TEST_F(Cli, ADatabaseWithNoGasRefusesEveryCommandThatNeedsOne) {
    Write("empty.csv", "a,b,c,d,e,f,g\r\n");
    const std::vector<std::vector<std::string>> needing = {
        {"1", "300"},
        {"--gas-index", "0", "1", "300"},
        {"--gas", "N2", "1", "300"},
        {"--diffusion", "--gas-b-index", "0", "1", "300"},
        {"--report", "1", "300"},
        {"--sweep", "1:10:3", "300"},
        {"--knudsen", "0.01", "--boundaries", "1", "300"},
    };
    for (std::vector<std::string> args : needing) {
        args.insert(args.begin(), {"--db", Path("empty.csv")});
        SCOPED_TRACE(args[2] + " " + args[3]);
        EXPECT_EQ(Call(args), 2);
        EXPECT_EQ(out_.str(), "");
        const std::string err = err_.str();
        EXPECT_EQ(err.rfind("velmora-calc: ", 0), 0u) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("--list"), std::string::npos) << err;
    }
    EXPECT_EQ(Call({"--db", Path("empty.csv"), "--list"}), 0);
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(err_.str(), "");
}
