// Every golden calculation through velmora-calc, over a database written from the case's own
// gas rows, compared byte for byte with what the command prints.
#include <QDateTime>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "cli/args.h"
#include "cli/run.h"
#include "golden_table.h"

namespace {

// Nine significant digits tell every float from its neighbours, so the decimal text in the
// database still names exactly the value the case holds.
std::string Number(float f) {
    char t[32];
    std::snprintf(t, sizeof t, "%.9g", static_cast<double>(f));
    return t;
}

// The molar mass is the one column of two kinds: a text goes in quotes, so that a comma in it does
// not split the row, and a number gets the seventeen digits that pin down a double. The gas name
// is written bare and must hold no comma.
std::string Csv_row(const velmora::GasRecord& g) {
    std::string mass;
    if (g.Mol_wt.kind == velmora::MolarMass::Kind::Text) {
        mass = "\"" + g.Mol_wt.text + "\"";
    } else {
        char t[40];
        std::snprintf(t, sizeof t, "%.17g", g.Mol_wt.number);
        mass = t;
    }
    // The order of the columns must stay that of the header the test writes: σ, ε/k, T0, μ0, d
    // after name and mass.
    return g.Gas_name + "," + mass + "," + Number(g.Lj_sigma) + "," + Number(g.Lj_epsk) + "," +
           Number(g.Ref_tmp) + "," + Number(g.Ref_vis) + "," + Number(g.Hs_dia) + "\r\n";
}

// Builds standard output in the order the command prints it: four lines that are always there,
// then the Knudsen number with its regime on a line of its own, the viscosity and the diffusion.
// The seventh label is empty because the diffusion line takes its label from the case's caption.
std::string Expected_out(const golden::CalcCase& c) {
    static const char* const line[7] = {"平均自由行程(m): ",
                                        "平均自由時間(s): ",
                                        "平均分子速度(m/s): ",
                                        "衝突周波数(1/s): ",
                                        "クヌーセン数(-): ",
                                        "粘性係数(Pa･s): ",
                                        ""};
    std::string out;
    for (int i = 0; i < 4; ++i) out += line[i] + c.shown[i] + "\n";
    if (c.knudsen) out += line[4] + c.shown[4] + "\n" + c.regime + "\n";
    if (c.viscosity) out += line[5] + c.shown[5] + "\n";
    if (c.diffusion) {
        // The cut counts bytes, not characters: the caption's last three bytes go, and the unit
        // and colon follow in their place.
        const std::string caption = c.diffusion_caption.substr(0, c.diffusion_caption.size() - 3);
        out += caption + "(m2/s): " + c.shown[6] + "\n";
    }
    return out;
}

// The window's message, the database named as --db gave it.
std::string Expected_err(const golden::CalcCase& c, const std::string& db) {
    static const char* const box[3] = {"圧力", "温度", "代表寸法"};
    std::string message = c.message;
    const auto named = message.find("'gasprop.csv'");
    // 13 is the length of the name with both its quotes, 11 + 2; only the first mention is
    // replaced.
    if (named != std::string::npos) message.replace(named, 13, "'" + db + "'");
    std::string err = "velmora-calc: " + c.title + ": " + message;
    // The box is looked up for an input error alone, so other refusals need no valid box index.
    if (c.title == "入力エラー") err += std::string(" (") + box[c.box] + ")";
    return err + "\n";
}

}  // namespace

TEST(GoldenCli, EveryCalculationPrintsTheReferenceTexts) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string db = dir.path().toStdString() + "/gasprop.csv";
    int walked = 0;
    for (const golden::CalcCase& c : golden::Calc_cases()) {
        if (!c.cli) continue;
        SCOPED_TRACE(c.name);
        {
            // The inner block closes the stream, so the rows are on disk before the command opens
            // the file. Binary mode keeps "\r\n" as written on every platform, and truncating
            // drops the rows of the case before.
            std::ofstream f(db, std::ios::binary | std::ios::trunc);
            f << "気体,分子量,σ,ε/k,T0,μ0,d\r\n";
            for (const auto& g : c.gases) f << Csv_row(g);
        }
        static const char* const prs[3] = {"Pa", "Torr", "atm"};
        std::vector<std::string> args = {"--db",
                                         db,
                                         "--unit-pressure",
                                         prs[c.unit_prs],
                                         "--unit-temperature",
                                         c.unit_tmp == 0 ? "K" : "C",
                                         "--gas-index",
                                         "0",
                                         "--gas-b-index",
                                         std::to_string(c.gas_b)};
        if (c.knudsen) args.insert(args.end(), {"--knudsen", c.text[2]});
        if (c.viscosity) args.push_back("--viscosity");
        if (c.diffusion) args.push_back("--diffusion");
        // The "--" ends the options, so that a pressure or temperature text such as "-5" is taken
        // as a value.
        args.insert(args.end(), {"--", c.text[0], c.text[1]});
        const velmora::cli::Parsed p = velmora::cli::Parse_args(args);
        ASSERT_EQ(p.error, "");
        std::ostringstream out, err;
        const int code = velmora::cli::Run(p.options, dir.path().toStdString() + "/",
                                           velmora::cli::ReportTime{}, out, err);
        if (c.ok) {
            EXPECT_EQ(code, 0);
            // Nothing, or the one warning of a path shorter than ten diameters, naming the
            // path as the result line shows it.
            const std::string warning =
                "velmora-calc: 警告: 希薄気体モデルの適用外: 平均自由行程 " + c.shown[0] +
                " m が有効分子直径の10倍 ";
            if (!err.str().empty()) {
                EXPECT_EQ(err.str().compare(0, warning.size(), warning), 0) << err.str();
                // The first line break is also the last byte: exactly one line was printed.
                EXPECT_EQ(err.str().find('\n'), err.str().size() - 1);
            }
            EXPECT_EQ(out.str(), Expected_out(c));
        } else {
            EXPECT_EQ(code, 1);
            EXPECT_EQ(err.str(), Expected_err(c, db));
            EXPECT_EQ(out.str(), "");
        }
        ++walked;
    }
    // Guards against a pass that compared nothing, as when the table comes up empty or few of its
    // cases are marked for the command.
    EXPECT_GT(walked, 200);
}
