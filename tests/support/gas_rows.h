// The gases the tests, the benchmarks and the picture maker share: the window's database text
// and an in-memory table with two gases of each viscosity model.
#pragma once

#include "engine/gas_record.h"

namespace velmora::test {

// A header line, then N2 and Ar with Lennard-Jones data and He with a reference viscosity.
inline constexpr char kThreeGases[] =
    "Name,MolarMass,Sigma,EpsK,T0,Mu0,D\r\n"
    "N2,28.0,3.8,70.0,0,0,0\r\n"
    "Ar,39.9,3.418,124,0,0,0\r\n"
    "He,4.0026,0,0,273.15,1.87E-05,0\r\n";

// A row of the models' data; a datum of 0 is not given.
inline GasRecord Gas_row(double M, float sigma, float epsk, float t0, float mu0, float d) {
    GasRecord g;
    g.Gas_name = "gas";
    g.Mol_wt = MolarMass::Of_number(M);
    g.Lj_sigma = sigma;
    g.Lj_epsk = epsk;
    g.Ref_tmp = t0;
    g.Ref_vis = mu0;
    g.Hs_dia = d;
    return g;
}

// Two gases of each model, so that a mutual pair can join two different rows of one model:
// 0 and 3 Lennard-Jones, 1 and 4 a reference viscosity, 2 and 5 a hard sphere.
inline GasTable Model_table() {
    GasTable t;
    auto add = [&t](double M, float sigma, float epsk, float t0, float mu0, float d) {
        t.records[t.Gas_count++] = Gas_row(M, sigma, epsk, t0, mu0, d);
    };
    add(28.0134, 3.798f, 71.4f, 0, 0, 0);
    add(4.0282, 0, 0, 273.15f, 1.1823e-5f, 0);
    add(4.0026, 0, 0, 0, 0, 2.1732f);
    add(39.948, 3.542f, 93.3f, 0, 0, 0);
    add(2.0159, 0, 0, 273.15f, 8.411e-6f, 0);
    add(20.180, 0, 0, 0, 0, 2.5888f);
    return t;
}

}  // namespace velmora::test
