// The command line as CLI11 reads it: both value forms, units in any case, operands that look
// like negative numbers, exclusive options and the one-line errors.
#include <gtest/gtest.h>

#include "cli/args.h"

using namespace velmora::cli;

// Each row gives a command line and the unit numbers expected from it, numbered as in Settings: 0
// Pa, 1 Torr, 2 atm, and 0 K, 1 ℃. A unit that the row leaves out is expected at 0.
TEST(CliArgs, ValuesTakeEitherFormAndUnitsAnyCase) {
    struct Case {
        std::vector<std::string> args;
        int unit_prs, unit_tmp;
    };
    // The last row gives --unit-pressure twice, Pa and then atm, and expects 2: a repeated option
    // is no error and its later value wins.
    const Case cases[] = {
        {{"--unit-pressure", "torr", "1", "300"}, 1, 0},
        {{"--unit-pressure=TORR", "1", "300"}, 1, 0},
        {{"--unit-pressure=Torr", "1", "300"}, 1, 0},
        {{"--unit-pressure", "pa", "--unit-temperature", "k", "1", "300"}, 0, 0},
        {{"--unit-pressure", "ATM", "--unit-temperature=c", "1", "300"}, 2, 1},
        {{"--unit-temperature", "C", "1", "300"}, 0, 1},
        {{"--unit-temperature", "℃", "1", "300"}, 0, 1},
        {{"--unit-pressure", "Pa", "--unit-pressure", "atm", "1", "300"}, 2, 0},  // the last
    };
    for (const Case& c : cases) {
        const Parsed p = Parse_args(c.args);
        // A parse error ends the test here, before the options are compared, so later rows do not
        // run. args[0] labels the failure, so a row must hold at least one argument.
        ASSERT_EQ(p.error, "") << c.args[0];
        EXPECT_EQ(p.options.unit_prs, c.unit_prs) << c.args[0];
        EXPECT_EQ(p.options.unit_tmp, c.unit_tmp) << c.args[0];
    }
    const Parsed p = Parse_args(
        {"--gas=N2", "--gas-b-index=2", "--knudsen=0.01", "--db=x.csv", "--sweep=1:2:3", "300"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.gas_a.name, "N2");
    EXPECT_EQ(p.options.gas_b.index, 2);
    // The length and the sweep's end stay as text, here "0.01" and "2", while the count is already
    // a number.
    EXPECT_EQ(p.options.length, "0.01");
    EXPECT_EQ(p.options.db, "x.csv");
    ASSERT_TRUE(p.options.sweep);
    EXPECT_EQ(p.options.sweep->to, "2");
    EXPECT_EQ(p.options.sweep->count, 3);
}

// A temperature in ℃ may be negative: a dash before a digit, a point or a blank is a sign, and
// every argument after "--" is an operand; the operands keep their order among the options.
TEST(CliArgs, OperandsKeepTheirOrderAndTheirSigns) {
    // Each row is a pair: the arguments, then the operands expected from them. In the second row
    // -1e-3 and -100 follow switches, which take no value, so both remain operands. In the sixth
    // only the first "--" is dropped; the second comes after it and is kept as an operand.
    const std::vector<std::string> cases[][2] = {
        {{"1", "-.5"}, {"1", "-.5"}},
        {{"--viscosity", "-1e-3", "--diffusion", "-100"}, {"-1e-3", "-100"}},
        {{"-", "- 5"}, {"-", "- 5"}},
        {{"", " "}, {"", " "}},
        {{"--", "-h", "--gas"}, {"-h", "--gas"}},
        {{"1", "--", "--"}, {"1", "--"}},
    };
    for (const auto& c : cases) {
        const Parsed p = Parse_args(c[0]);
        EXPECT_EQ(p.error, "") << c[0][0];
        EXPECT_EQ(p.options.positional, c[1]) << c[0][0];
    }
    // A dash before a point is a sign in an option's value as well: --knudsen takes -.5 instead of
    // reporting its LENGTH missing.
    EXPECT_EQ(Parse_args({"--knudsen", "-.5", "1", "300"}).options.length, "-.5");
    // A signed infinity or not-a-number is a number's text too, for the number check to refuse.
    for (const char* t : {"-inf", "-INF", "-Infinity", "-nan"}) {
        const Parsed p = Parse_args({"1", t});
        EXPECT_EQ(p.error, "") << t;
        EXPECT_EQ(p.options.positional, (std::vector<std::string>{"1", t}));
    }
    // The whole word has to match: -info begins like -inf, yet it is read as an option and
    // refused.
    EXPECT_EQ(Parse_args({"1", "-info"}).error, "unknown option: -info");
}

// The values that scripts give in their ordinary forms, and the digits of every number box.
TEST(CliArgs, ValuesOfTheNewOptionsAndFullWidthCounts) {
    // The upper-case .PDF must pass the check of the picture's ending. With --plot a sweep needs
    // both operands, 1 and 300, where a sweep alone takes only the temperature.
    const Parsed p =
        Parse_args({"--plot", "a.PDF", "--size=1600x1000", "--sweep", "1:10:１２", "1", "300"});
    ASSERT_EQ(p.error, "");
    ASSERT_TRUE(p.options.size);
    EXPECT_EQ(p.options.size->width, 1600);
    EXPECT_EQ(p.options.size->height, 1000);
    EXPECT_EQ(p.options.sweep->count, 12);
    EXPECT_EQ(Parse_args({"--format", "JSON", "1", "300"}).options.format, Format::Json);
    EXPECT_EQ(Parse_args({"--format=tsv", "--list"}).options.format, Format::Tsv);
    EXPECT_EQ(Parse_args({"1", "300"}).options.format, Format::Text);
    // An empty value after "--" is an operand, as any argument there.
    EXPECT_EQ(Parse_args({"--", "--gas=", "1"}).options.positional,
              (std::vector<std::string>{"--gas=", "1"}));
    EXPECT_EQ(Parse_args({"--gas-index", "２", "1", "300"}).options.gas_a.index, 2);
    // The first 1 is the index, the second the pressure. --gas-b-index passes without --diffusion,
    // whereas a row of the last test has --gas-b refused without it.
    EXPECT_EQ(Parse_args({"--gas-b-index", "1", "1", "300"}).error, "");
}

// A request for help wins over the faults of its line: no operands are required, and even the
// unknown --bogus, refused in the last test, leaves the error empty when --help follows it.
TEST(CliArgs, HelpAndVersionNeedNothingElse) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"-h"}, {"--help"}, {"--gas", "N2", "-h"}, {"--bogus", "--help"}}) {
        const Parsed p = Parse_args(args);
        EXPECT_EQ(p.error, "") << args[0];
        EXPECT_TRUE(p.options.help) << args[0];
    }
    EXPECT_TRUE(Parse_args({"--version"}).options.version);
    EXPECT_EQ(Version_text(),
              "velmora-calc (Velmora) Version 2.13\nCopyright (C) 2026 Velmora developers\n");
    const std::string help = Help_text();
    // Each entry is searched with two spaces before it and one after, so it must stand in the help
    // as an indented item with its value's name; a mention with a single space before it does not
    // count.
    for (const char* option :
         {"-h,--help", "--version", "--db FILE", "--gas NAME", "--gas-index N", "--gas-b NAME",
          "--gas-b-index N", "--unit-pressure UNIT", "--unit-temperature UNIT", "--knudsen LENGTH",
          "--viscosity", "--diffusion", "--report", "--boundaries", "--sweep FROM:TO:N", "--list"})
        EXPECT_NE(help.find(std::string("  ") + option + " "), std::string::npos) << option;
    // Given 200, rfind looks for a start at offset 200 or before. A start one past the first
    // newline makes the usage line the second line of the text; were it missing, rfind would
    // return npos and the check would fail.
    EXPECT_EQ(help.rfind("Usage: velmora-calc [OPTIONS] PRESSURE TEMPERATURE\n", 200),
              help.find('\n') + 1);
}

TEST(CliArgs, WrongCommandLinesGetOneLine) {
    struct Case {
        std::vector<std::string> args;
        // Empty means that some error is expected, whatever its wording; it does not mean success.
        std::string error;
    };
    // Where a line has several faults, its row fixes which one is reported: in --plot x 1 300 5
    // the picture's name comes before the extra operand 5. In --plot 1 300 the option takes 1 as
    // its file name, so the complaint is about that name and not a missing operand.
    // 9223372036854775808 is one above the largest signed 64-bit number and must get the same
    // range message as a count of 1 or 0.
    const Case cases[] = {
        {{"--gas", "N2", "--gas-index", "3", "1", "300"}, "--gas excludes --gas-index"},
        {{"--gas-index=3", "--gas=N2", "1", "300"}, "--gas excludes --gas-index"},
        {{"--gas-b", "N2", "--gas-b-index", "3", "1", "300"}, "--gas-b excludes --gas-b-index"},
        {{"--bogus", "1", "300"}, "unknown option: --bogus"},
        {{"1", "300", "-x"}, "unknown option: -x"},
        {{"--vis", "1", "300"}, "unknown option: --vis"},
        {{"--gas"}, "--gas: 1 required NAME missing"},
        {{"1", "300", "--knudsen"}, "--knudsen: 1 required LENGTH missing"},
        {{"--unit-pressure", "bar", "1", "300"},
         "--unit-pressure: bar is no pressure unit (Pa, Torr, atm)"},
        {{"--unit-temperature=F", "1", "300"},
         "--unit-temperature: F is no temperature unit (K, C, ℃)"},
        {{"--gas-index", "x", "1", "300"}, "--gas-index needs an integer"},
        {{"--gas-index", "010x", "1", "300"}, "--gas-index needs an integer"},
        {{"--viscosity=maybe", "1", "300"}, ""},  // CLI11's own text: only its one line matters
        {{"1"}, "PRESSURE and TEMPERATURE are needed"},
        {{"1", "2", "3"}, "unexpected operand 3 (PRESSURE and TEMPERATURE are the only operands)"},
        {{"--sweep", "1:2:3", "1", "300"},
         "unexpected operand 300 (--sweep takes one TEMPERATURE)"},
        {{"--sweep", "1:2:3"}, "--sweep takes one TEMPERATURE"},
        {{"--list", "1", "300"}, "unexpected operand 1 (--list takes none)"},
        {{"--sweep", "1:2", "300"}, "--sweep needs FROM:TO:N, not 1:2"},
        {{"--sweep", "1:2:9223372036854775808", "300"},
         "--sweep 1:2:9223372036854775808: N is from 2 to 9223372036854775807"},
        // Too few points is one mistake, whatever the count.
        {{"--sweep", "1:10:1", "300"}, "--sweep 1:10:1: N is from 2 to 9223372036854775807"},
        {{"--sweep", "1:10:0", "300"}, "--sweep 1:10:0: N is from 2 to 9223372036854775807"},
        {{"--sweep", "1:10:-3", "300"}, "--sweep 1:10:-3: N is from 2 to 9223372036854775807"},
        {{"--sweep", "1:10:2.5", "300"}, "--sweep 1:10:2.5: N is from 2 to 9223372036854775807"},
        // A switch takes no value, in any form.
        {{"--viscosity=1", "1", "300"}, "--viscosity takes no value"},
        {{"--list=", "1", "300"}, "--list takes no value"},
        {{"--report=0", "1", "300"}, "--report takes no value"},
        // An empty --opt= is an empty value, never the next argument.
        {{"--gas=", "N2", "1", "300"}, "--gas needs a NAME"},
        {{"--plot=", "x.png", "1", "300"}, "--plot needs a FILE"},
        {{"--db=", "--list"}, "--db needs a FILE"},
        {{"--gas-index=", "1", "1", "300"}, "--gas-index needs an integer"},
        {{"--unit-pressure=", "1", "300"}, "--unit-pressure:  is no pressure unit (Pa, Torr, atm)"},
        {{"--gas-b", "Ar", "1", "300"}, "--gas-b goes only with --diffusion"},
        // The picture's name and size are checked before anything is computed.
        {{"--plot", "1", "300"}, "--plot 1: a picture is written as .png, .svg or .pdf"},
        {{"--plot", "x", "1", "300", "5"}, "--plot x: a picture is written as .png, .svg or .pdf"},
        {{"--plot", "x.jpg", "1", "300"},
         "--plot x.jpg: a picture is written as .png, .svg or .pdf"},
        {{"--plot", "\xfe.png", "1", "300"}, "--plot \\xfe.png: the file name is not UTF-8"},
        {{"--size", "800x600", "1", "300"}, "--size goes only with --plot"},
        {{"--plot", "a.png", "--size", "800", "1", "300"},
         "--size needs WIDTHxHEIGHT in pixels, not 800"},
        {{"--plot", "a.png", "--size", "100x600", "1", "300"},
         "--size: the picture's width and height are from 200 to 10000 pixels"},
        {{"--format", "xml", "1", "300"}, "--format: xml is no format (json, tsv)"},
        {{"--format=json", "--sweep", "1:2:3", "300"},
         "--format goes with neither --report, --sweep nor --plot"},
        // Control characters of an argument are shown, never written.
        {{"--a\nvelmora-calc: b", "1", "300"}, "unknown option: --a\\nvelmora-calc: b"},
        {{"--gas", "N2", "--gas-index", "1", "1", "300", "x\ty"}, "--gas excludes --gas-index"},
        {{"--sweep", "1:2:3", "--report", "300"}, "--report and --sweep do not go together"},
        {{"--plot", "a.png", "300"}, "PRESSURE and TEMPERATURE are needed"},
        {{"--plot", "a.png", "--sweep", "1:2:3", "300"}, "PRESSURE and TEMPERATURE are needed"},
        {{"--plot", "a.png", "--report", "1", "300"},
         "--plot goes with neither --report nor --boundaries"},
        {{"--plot", "", "1", "300"}, "--plot needs a FILE"},
        {{"1", "300", "--plot"}, "--plot: 1 required FILE missing"},
    };
    for (const Case& c : cases) {
        const std::string error = Parse_args(c.args).error;
        if (c.error.empty()) {
            EXPECT_NE(error, "") << c.args[0];
        } else {
            EXPECT_EQ(error, c.error) << c.args[0];
        }
        // This holds for both kinds of row. The option name with a newline in it is the hardest
        // case: printed raw, it would split the message into two lines.
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.args[0];
    }
}
