#!/usr/bin/env python3
"""Applies small faults to the engine and the reader one at a time, rebuilds the test programs
that see the faulty file (those labelled with its room in CTest) and runs them; every fault
must make at least one test fail.

Run from the source tree after a first build: python3 tests/golden/mutants.py [NAME_PART]
(--check only tells whether every fault still applies to the sources, without building.)
"""

import json
import os
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BUILD = os.path.join(ROOT, "build")
K = "engine/physics/kinetics.cpp"
M = "engine/physics/models.cpp"
C = "engine/physics/conditions.cpp"
N = "engine/text/number_text.cpp"
D = "engine/text/display_format.cpp"
I = "gasdb/db_items.cpp"
L = "gasdb/load_db.cpp"
P = "engine/front/calculate.cpp"
LAM = "Num(F32(mu)) * Sqrt(Num(F32(R_s)) * kHalfPi * T) / P"

MUTANTS = [
    # Rounding points taken away: the next step continues from the double.
    ("R_s not rounded", K, [("const float R_s = Round32(Num(kR) / (Num(kGramToKg) * M_a));",
                             "const double R_s = (Num(kR) / (Num(kGramToKg) * M_a)).value();"),
                            ("Num(F32(R_s)) * kHalfPi", "Num(R_s) * kHalfPi"),
                            ("Num(F32(R_s)) * 8", "Num(R_s) * 8")]),
    ("omega not rounded", M, [("const float omega = Round32(", "const double omega = ("),
                              ("Num(kE) * Exp(-(Num(kF) * t_star)));",
                               "Num(kE) * Exp(-(Num(kF) * t_star))).value();"),
                              ("F32(omega)", "omega")]),
    ("q not rounded", M, [("const float q = Round32(", "const double q = ("),
                          ("/ kRootPiAvogadro);\n    return", "/ kRootPiAvogadro).value();\n    return"),
                          ("Sqrt(F32(q))", "Sqrt(q)")]),
    ("hard-sphere viscosity from the unrounded diameter", M,
     [("const Num d = F32(out.d_eff);", "const Num d = Num(F32(gas.Hs_dia)) * kAngstrom;")]),
    ("tau from the unrounded lambda", K,
     [("r.Rslt_mft = Round32(Num(F32(r.Rslt_path)) / F32(r.Rslt_mspd));",
       "r.Rslt_mft = Round32(" + LAM + " / F32(r.Rslt_mspd));")]),
    ("tau from the unrounded mean speed", K,
     [("r.Rslt_mft = Round32(Num(F32(r.Rslt_path)) / F32(r.Rslt_mspd));",
       "r.Rslt_mft = Round32(Num(F32(r.Rslt_path)) / Sqrt(Num(F32(R_s)) * 8 * T / kPi));")]),
    ("nu from the unrounded tau", K,
     [("Round32(Num(1) / F32(r.Rslt_mft))",
       "Round32(Num(1) / (Num(F32(r.Rslt_path)) / F32(r.Rslt_mspd)))")]),
    ("Kn from the unrounded lambda", K,
     [("Round32(Num(F32(r.Rslt_path)) / F32(cond.Cndt_lng))",
       "Round32(" + LAM + " / F32(cond.Cndt_lng))")]),
    ("self m_AB not rounded", K, [("float m_ab = 0.0f;", "double m_ab = 0.0;"),
                                  ("m_ab = Round32(Num(0.5) * M_a * kGramToKg);",
                                   "m_ab = (Num(0.5) * M_a * kGramToKg).value();"),
                                  ("Num(F32(m_ab))", "Num(m_ab)")]),
    ("mutual m_AB not rounded", K, [("float m_ab = 0.0f;", "double m_ab = 0.0;"),
                                    ("m_ab = Round32(Num(M_a) * M_b / (Num(M_a) + M_b) * kGramToKg);",
                                     "m_ab = (Num(M_a) * M_b / (Num(M_a) + M_b) * kGramToKg).value();"),
                                    ("m_ab = Round32(Num(0.5) * M_a * kGramToKg);",
                                     "m_ab = F32(Round32(Num(0.5) * M_a * kGramToKg));"),
                                    ("Num(F32(m_ab))", "Num(m_ab)")]),
    ("mutual d_AB not rounded", K, [("float d_ab = 0.0f;", "double d_ab = 0.0;"),
                                    ("d_ab = Round32((Num(F32(d_b)) + F32(d_a)) * 0.5);",
                                     "d_ab = ((Num(F32(d_b)) + F32(d_a)) * 0.5).value();"),
                                    ("const Num d = F32(d_ab);", "const Num d = d_ab;")]),
    ("mutual d_AB as the float sum", K, [("d_ab = Round32((Num(F32(d_b)) + F32(d_a)) * 0.5);",
                                          "d_ab = Round32(Num(F32(d_b + d_a)) * 0.5);")]),
    ("lower temperature bound in float arithmetic", C,
     [("Round32(Num(0.0001) - F32(unit.to_kelvin))", "0.0001f - unit.to_kelvin")]),
    ("lower temperature bound not rounded", C,
     [("const float lower =\n        box == kBoxTemperature ? Round32(Num(0.0001) - F32(unit.to_kelvin)) : kLower[box];",
       "const double lower =\n        box == kBoxTemperature ? 0.0001 - F32(unit.to_kelvin) : F32(kLower[box]);")]),
    # Rounding points added where the arithmetic stays double.
    ("T* rounded", M, [("const Num t_star = Num(F32(T)) / F32(gas.Lj_epsk);",
                        "const Num t_star = F32(Round32(Num(F32(T)) / F32(gas.Lj_epsk)));")]),
    ("sigma squared rounded", M, [("(sigma * sigma * F32(omega))",
                                   "(F32(Round32(sigma * sigma)) * F32(omega))")]),
    ("root of M T rounded", M, [("Sqrt(Num(M) * F32(T))", "F32(Round32(Sqrt(Num(M) * F32(T))))")]),
    ("reference root rounded", M, [("Sqrt(Num(F32(T)) / F32(gas.Ref_tmp))",
                                    "F32(Round32(Sqrt(Num(F32(T)) / F32(gas.Ref_tmp))))")]),
    ("root of m k T rounded", M, [("return Sqrt(Num(kGramToKg) * M * kBoltzmann * F32(T));",
                                   "return F32(Round32(Sqrt(Num(kGramToKg) * M * kBoltzmann * F32(T))));")]),
    ("product under the mean free path root rounded", K,
     [("Sqrt(Num(F32(R_s)) * kHalfPi * T) / P", "Sqrt(F32(Round32(Num(F32(R_s)) * kHalfPi * T))) / P")]),
    ("mean speed root argument rounded", K, [("Round32(Sqrt(Num(F32(R_s)) * 8 * T / kPi))",
                                              "Round32(Sqrt(F32(Round32(Num(F32(R_s)) * 8 * T / kPi))))")]),
    ("first factor of D rounded", K, [("T * kThreeK / (P * 16 * d * d)",
                                       "F32(Round32(T * kThreeK / (P * 16 * d * d)))")]),
    ("root of 2 T k N_A rounded", K, [("Sqrt(Num(2) * T * kBoltzmann * kAvogadro)",
                                       "F32(Round32(Sqrt(Num(2) * T * kBoltzmann * kAvogadro)))")]),
    ("molar mass text read as a float", M, [("const NumberText<double> n = Parse_double(m.text);",
                                             "NumberText<double> n = Parse_double(m.text);\n"
                                             "            n.value = static_cast<float>(n.value);")]),
    ("molar mass item read as a float", L, [("? MolarMass::Of_number(n.value)",
                                             "? MolarMass::Of_number(static_cast<float>(n.value))")]),
    # 32-bit constants taken at double precision, and the other way round.
    ("R in double", K, [("F32(8.314511f)", "8.314511")]),
    ("gram factor in double (kinetics)", K, [("constexpr double kGramToKg = F32(0.001f);",
                                              "constexpr double kGramToKg = 0.001;")]),
    ("pi in double", K, [("F32(3.1415927f)", "3.1415927")]),
    ("pi/2 from the double pi", K, [("= 1.5707963705062866;", "= 1.5707963267948966;")]),
    ("k in double (diffusion)", K, [("F32(1.380658e-23f)", "1.380658e-23")]),
    ("N_A in double", K, [("F32(6.0221367e23f)", "6.0221367e23")]),
    ("3k in double", K, [("F32(4.141974e-23f)", "4.141974e-23")]),
    ("3k as three times k", K, [("constexpr double kThreeK = F32(4.141974e-23f);",
                                 "constexpr double kThreeK = 3 * F32(1.380658e-23f);")]),
    ("k in double (models)", M, [("F32(1.380658e-23f)", "1.380658e-23")]),
    ("pi N_A in double", M, [("F32(1.89191e24f)", "1.89191e24")]),
    ("gram factor in double (models)", M, [("F32(0.001f)", "0.001")]),
    ("angstrom in double", M, [("F32(1e-10f)", "1e-10")]),
    ("Neufeld A in double", M, [("F32(1.16145f)", "1.16145")]),
    ("Neufeld B in double", M, [("F32(0.14874f)", "0.14874")]),
    ("Neufeld C in double", M, [("F32(0.52487f)", "0.52487")]),
    ("Neufeld D in double", M, [("F32(0.77320f)", "0.77320")]),
    ("Neufeld E in double", M, [("F32(2.16178f)", "2.16178")]),
    ("Neufeld F in double", M, [("F32(2.43787f)", "2.43787")]),
    ("Chapman-Enskog coefficient as a float", M, [("= 2.669e-6;", "= F32(2.669e-6f);")]),
    ("Torr factor in double", C, [("F32(prs->to_pa)", "(Unit_prs == 1 ? 133.322 : F32(prs->to_pa))")]),
    ("Celsius offset in double (conversion)", C,
     [("Num(reading.number[kBoxTemperature].value) + F32(tmp->to_kelvin)",
       "Num(reading.number[kBoxTemperature].value) + (Unit_tmp == 1 ? 273.15 : 0.0)")]),
    ("Celsius offset in double (check)", C, [("Num(0.0001) - F32(unit.to_kelvin)",
                                              "Num(0.0001) - (unit.to_kelvin != 0.0f ? 273.15 : 0.0)")]),
    ("range bounds in double", C, [("constexpr std::array<float, 3> kLower{1e-6f, 0.0f",
                                    "constexpr std::array<double, 3> kLower{1e-6, 0.0"),
                                   ("1e-9f};", "1e-9};"),
                                   # The plot's pressure bounds still match the check's, taken as floats.
                                   ("static_assert(kLower[kBoxPressure] ==",
                                    "static_assert(static_cast<float>(kLower[kBoxPressure]) =="),
                                   ("const float lower =", "const double lower =")]),
    ("regime bound 0.01 in double", K, [("kn < 0.01f", "kn < 0.01")]),
    ("regime bound 0.1 in double", K, [("kn < 0.1f", "kn < 0.1")]),
    # Comparisons moved by one.
    ("continuum up to 0.01 inclusive", K, [("kn < 0.01f", "kn <= 0.01f")]),
    ("slip up to 0.1 inclusive", K, [("kn < 0.1f", "kn <= 0.1f")]),
    ("free molecular from above 10", K, [("kn >= 10.0f", "kn > 10.0f")]),
    ("lower range end exclusive", C, [("n.value < lower ||", "n.value <= lower ||")]),
    ("upper range end exclusive", C, [("n.value > kUpper", "n.value >= kUpper")]),
    # Conversion path and check order.
    ("text through a double to float", N,
     [("const auto c = Convert<T>(num);",
       "const auto cd = Convert<double>(num);\n"
       "    Converted<T> c{static_cast<T>(cd.value), cd.overflow || (sizeof(T) < sizeof(double) && "
       "std::fabs(cd.value) > 3.4028234663852886e38)};")]),
    ("boxes checked last to first", C, [("for (int box = 0; box < 3; ++box) {",
                                         "for (int box = 2; box >= 0; --box) {")]),
    ("temperature unit checked after the boxes", C,
     [("    if (!unit) return Rejected(kBoxPressure, msg::kTitleError, msg::kIndexOutOfRange);\n", ""),
      ("reading.empty[box], *unit)", "reading.empty[box], unit ? *unit : kTmpUnits[1])"),
      ("            return refused;\n        }\n    }\n",
       "            return refused;\n        }\n    }\n"
       "    if (!unit) return Rejected(kBoxPressure, msg::kTitleError, msg::kIndexOutOfRange);\n")]),
    ("conversion before the check", P,
     [("    if (auto refused = Check_cndt(reading, request.Unit_tmp)) return std::move(*refused);\n", ""),
      ("    if (!cndt.ok()) return Refused(cndt.failure());\n",
       "    if (!cndt.ok()) return Refused(cndt.failure());\n"
       "    if (auto refused = Check_cndt(reading, request.Unit_tmp)) return std::move(*refused);\n")]),
    ("blank text counts as empty", C,
     [("reading.empty[box] = text.empty();",
       "reading.empty[box] = text.find_first_not_of(' ') == std::string_view::npos;")]),
    ("a box read again keeps its emptiness", C,
     [("reading.empty[box] = text.empty();", "reading.empty[box] = reading.empty[box] || text.empty();")]),
    ("converted conditions not kept after a failed computation", P,
     [("        outcome.converted_ = cndt.value();\n", "")]),
    ("overflow reported as out of range", C,
     [("return Rejected(box, msg::kTitleError, msg::kOverflow);",
       "return Rejected(box, msg::kTitleInput, msg::kOutOfRange);")]),
    # Model choice.
    ("Lennard-Jones needs only one of the pair", M,
     [("gas.Lj_sigma != 0.0f && gas.Lj_epsk != 0.0f", "gas.Lj_sigma != 0.0f || gas.Lj_epsk != 0.0f")]),
    ("reference model needs a positive T0", M, [("gas.Ref_tmp != 0.0f", "gas.Ref_tmp > 0.0f")]),
    ("hard sphere needs a positive d", M, [("gas.Hs_dia != 0.0f", "gas.Hs_dia > 0.0f")]),
    ("reference model before Lennard-Jones", M,
     [("    if (gas.Lj_sigma != 0.0f && gas.Lj_epsk != 0.0f) return Model::LennardJones;\n", ""),
      ("    if (gas.Hs_dia != 0.0f) return Model::HardSphere;",
       "    if (gas.Lj_sigma != 0.0f && gas.Lj_epsk != 0.0f) return Model::LennardJones;\n"
       "    if (gas.Hs_dia != 0.0f) return Model::HardSphere;")]),
    ("self diffusion only by name", K, [("if (gas_a == gas_b) {",
                                         "if (a.Gas_name == table.records.at(gas_b).Gas_name) {")]),
    # Display.
    ("display: exactly halfway goes down", D, [("tail = d[5] >= '5' ? 5001 : 4999;",
                                                "tail = d[5] > '5' ? 5001 : 4999;")]),
    ("display: the shortest digits decide a tail of 5000", D,
     [("    if (tail == 5000) {\n        e = Scientific_digits(value, 120, d);",
       "    if (tail == 5000 && false) {\n        e = Scientific_digits(value, 120, d);")]),
    ("display: subnormals by their shortest digits", D,
     [("const bool normal = std::fabs(value) >= std::numeric_limits<float>::min();",
       "const bool normal = std::fabs(value) >= 0.0f;")]),
    ("display: five digits by to_chars of the double", D,
     [("    char d[121];", "    {\n        char t[32];\n        std::snprintf(t, sizeof t, \"%.4E\", "
       "static_cast<double>(value));\n        return Copy(out, t);\n    }\n    char d[121];")]),
    # The reader.
    ("tab is not a blank", I, [("return c == ' ' || c == '\\t';", "return c == ' ';")]),
    ("blanks after an unquoted item kept", I,
     [("while (end > start && Is_blank(text_[end - 1])) --end;", "")]),
    ("text after a closing quote kept as the next item", I,
     [("        while (pos_ < text_.size() && !Ends_item(text_[pos_])) ++pos_;\n    } else {",
       "        return item;\n    } else {")]),
    ("unclosed quote runs to the end", I,
     [("            pos_ = text_.size();\n            return std::nullopt;",
       "            item.quoted = true;\n            item.text.assign(text_.substr(open));\n"
       "            pos_ = text_.size();\n            return item;")]),
    ("CR LF counts as two line ends", I,
     [("c == '\\r' && pos_ < text_.size() && text_[pos_] == '\\n'",
       "c == '\\n' && pos_ < text_.size() && text_[pos_] == '\\r'")]),
    ("blanks not skipped before an item", I,
     [("    while (pos_ < text_.size() && Is_blank(text_[pos_])) ++pos_;\n    if (pos_ >= text_.size()) return std::nullopt;",
       "    if (pos_ >= text_.size()) return std::nullopt;")]),
    ("quoted molar mass read as a number", L, [("    if (item.quoted) {\n        field = MolarMass::Of_text(item.text);\n        return true;\n    }\n", "")]),
    ("quoted number item is 0", L, [("const NumberText<float> n = Parse_float(item.text);",
                                     "const NumberText<float> n = Parse_float(item.quoted ? \"\" : item.text);")]),
    ("empty molar mass text accepted", L, [("(m.kind == MolarMass::Kind::Text && m.text.empty())",
                                            "false")]),
    ("molar mass beyond double range accepted", L,
     [("Parse_double(item.text);\n    if (n.status == NumberStatus::Overflow) return false;",
       "Parse_double(item.text);")]),
    ("number beyond float range read as 0", L,
     [("Parse_float(item.text);\n    if (n.status == NumberStatus::Overflow) return false;",
       "Parse_float(item.text);")]),
    ("201 records loaded", L, [("if (i == GasTable::kMaxLoaded) break;", "if (i == GasTable::kMaxLoaded + 1) break;")]),
    ("199 records loaded", L, [("if (i == GasTable::kMaxLoaded) break;", "if (i == GasTable::kMaxLoaded - 1) break;")]),
    ("trailing blanks end the file", L, [("while (!reader.At_end()) {",
                                          "while (!reader.At_end() && "
                                          "text.find_first_not_of(\" \\t\", text.size() - 2) "
                                          "!= std::string_view::npos) {")]),
    ("a cut record is kept", L, [("if (!item) return RowEnd::Cut;", "if (!item) return RowEnd::Read;")]),
    ("an empty molar mass is checked after the count", L,
     [("        if (Molar_mass_missing(gas.Mol_wt)) return LoadOutcome::Status::Invalid;\n        ++i;",
       "        ++i;\n        if (Molar_mass_missing(gas.Mol_wt) && i > 1) return LoadOutcome::Status::Invalid;")]),
]


# Faults that give the same value for every input, so no test can see them: the sum of two
# floats halved rounds as the exact sum halved; 3 times the 32-bit k is the 32-bit 3k; no float
# lies between 0.1 and its 32-bit value, which is above it; the lower temperature bound comes
# out as the same float whichever precision its two operands have.
EQUIVALENT = {
    "mutual d_AB as the float sum",
    "3k as three times k",
    "regime bound 0.1 in double",
    "lower temperature bound in float arithmetic",
    "Celsius offset in double (check)",
}


def run(cmd):
    return subprocess.run(cmd, cwd=BUILD, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)


def programs_by_label():
    """{label: test programs (paths under the build folder)} from CTest: every test program's
    tests carry as LABELS the rooms whose code they exercise (tests/*/CMakeLists.txt)."""
    listing = subprocess.run(["ctest", "--show-only=json-v1"], cwd=BUILD, check=True,
                             stdout=subprocess.PIPE).stdout
    programs = {}
    for test in json.loads(listing)["tests"]:
        command = test.get("command") or []
        if not command:
            continue
        program = os.path.relpath(command[0], BUILD)
        if program.startswith(".."):
            continue  # a script or a program outside the build (python3, bash)
        for prop in test.get("properties", []):
            if prop["name"] == "LABELS":
                for label in prop["value"]:
                    programs.setdefault(label, set()).add(program)
    return programs


def tests_of_room(path):
    """The test programs that see a source file: those labelled with its room (engine/,
    settings/, ...)."""
    programs = programs_by_label()
    room = path.split("/")[0]
    if room not in programs:
        raise SystemExit("no test program carries the label " + room)
    return sorted(programs[room])


def applicable(mutants):
    """Whether every fault still applies to the sources as they are: the texts it replaces
    are there. A change of the code a fault names must change the fault with it; the suite
    checks this (Mutants.*), which costs no build."""
    ok = True
    for name, path, edits in mutants:
        text = open(os.path.join(ROOT, path), encoding="utf-8").read()
        for old, new in edits:
            if old not in text:
                print("NOT APPLICABLE  %s (%s): %r" % (name, path, old[:60]))
                ok = False
                break
            text = text.replace(old, new)
    print("%d faults, %s" % (len(mutants), "each applies" if ok else "some no longer apply"))
    return 0 if ok else 1


def campaign(mutants, equivalent, tests_of, only=""):
    """Applies each mutant (name, path, edits) alone, rebuilds the test programs that
    tests_of(path) names (paths under the build folder) and runs them. Returns the exit status:
    1 when a mutant outside `equivalent` survived or one could not be applied or built."""
    survivors, broken, counted, killed = [], [], 0, 0
    touched = set()
    for name, path, edits in mutants:
        if only not in name:
            continue
        counted += 1
        tests = tests_of(path)
        targets = [os.path.basename(t) for t in tests]
        touched.update(targets)
        full = os.path.join(ROOT, path)
        original = open(full, encoding="utf-8").read()
        text = original
        for old, new in edits:
            if old not in text:
                broken.append(name)
                print("NOT APPLIED  %s: %r" % (name, old[:60]))
                break
            text = text.replace(old, new)
        else:
            try:
                open(full, "w", encoding="utf-8").write(text)
                b = run(["make", "-j4"] + targets)
                if b.returncode != 0:
                    print("DOES NOT BUILD %s" % name)
                    print(b.stdout.decode()[-1500:])
                    broken.append(name)
                    continue
                failed = [t for t in tests if run(["./" + t, "--gtest_brief=1"]).returncode != 0]
                print("%-8s %s  %s" % ("killed" if failed else "SURVIVED", name,
                                       " ".join(os.path.basename(t) for t in failed)), flush=True)
                if failed:
                    killed += 1
                elif name not in equivalent:
                    survivors.append(name)
            finally:
                open(full, "w", encoding="utf-8").write(original)
    if touched:
        run(["make", "-j4"] + sorted(touched))
    print("\n%d mutants, %d killed, %d equivalent (listed with their reasons), %d others survived,"
          " %d not applied or not built"
          % (counted, killed, sum(only in e for e in equivalent), len(survivors), len(broken)))
    for s in survivors:
        print("  survived: " + s)
    return 1 if survivors or broken else 0


def main():
    if sys.argv[1:] == ["--check"]:
        return applicable(MUTANTS)
    only = sys.argv[1] if len(sys.argv) > 1 else ""
    return campaign(MUTANTS, EQUIVALENT, tests_of_room, only)


if __name__ == "__main__":
    sys.exit(main())
